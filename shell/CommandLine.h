// The program's command line: its own options, --help, --version and --mute, beside Qt's.
#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QString>
#include <QStringList>

namespace tandoro {

// Options are read as Qt reads its own: a single dash or two before a word ("-version" is
// "--version"), "-h" and "-v" the short forms. Qt's options (-platform, -display, -style,
// -reverse, ...) are taken out of the arguments by the application object; until then they
// are no concern of this class, after it whatever is left must be the program's own.
class CommandLine {
public:
    // The arguments as the program got them, its name first.
    explicit CommandLine(const QStringList& arguments);

    // What to print on standard output, ending in a line break, for --help or --version, which
    // need no display and end the program at once; empty when neither was asked. Help wins.
    QString answer() const;
    // --mute: this run makes no sound, whatever the settings, and stores nothing of it.
    bool muted() const;

    // Arguments left once Qt has taken out its own, the program's name first: empty when they
    // are all the program's options, else what to say on standard error for the first one
    // that is not, ending in a line break. The game takes no file or other argument.
    static QString refusal(const QStringList& remaining);

private:
    static void describe(QCommandLineParser& parser);

    QCommandLineParser m_parser;
    QString m_program;
};

// The exit status for a command line the program does not take.
constexpr int UsageError = 2;

// The version, as the build gives it: major.minor.patch.
QString ProgramVersion();

}  // namespace tandoro
