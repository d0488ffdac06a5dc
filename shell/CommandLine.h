// The program's command line: its own options, such as --help and --version, beside Qt's.
#pragma once

#include <QByteArray>
#include <QCommandLineParser>
#include <QString>
#include <QStringList>

#include <vector>

namespace tandoro {

// The whole line is read at once, before anything looks for a display, so that an option the
// program does not take is refused wherever the program is started. Options are read as Qt
// reads its own: a single dash or two before a word ("-version" is "--version"), "-h" and "-v"
// the short forms. Qt's options (-platform, -display, -style, -reverse, ...) are known by name,
// those of every platform, so that one meant for X (-display) is no fault on Wayland; the
// application object takes them out of the line it is given (qtLine).
class CommandLine {
public:
    // The arguments as the program got them, its name first.
    explicit CommandLine(const QStringList& arguments);

    // What to print on standard output, ending in a line break, for --help or --version, which
    // need no display and end the program at once; empty when neither was asked. Help wins.
    // Given even when another argument is refused.
    QString answer() const;

    // Empty when every argument is one of the program's or Qt's options, each with its value;
    // else what to say on standard error of what is not, ending in a line break. The game takes
    // no file or other argument; only --report takes the stores to report on.
    QString refusal() const;

    // The line to give the application object, the program's name first: the arguments as
    // given, but a Qt option's value joined to it by '=' ("--style=Fusion") given as the next
    // argument, as Qt reads it, and -geometry and -qwindowgeometry with their place only. The
    // game window has the one size its board is laid out for, so a size there is dropped (one
    // of 99999999x99999999 would have Qt make a window of 32767 × 32767 pixels).
    const QStringList& qtLine() const { return m_qtLine; }

    // With --report, the stores given after the options (files or folders); empty for the
    // user's own, and without --report.
    QStringList reportStores() const;

    // Whether the program's option of this name (its long name: "help") was given.
    bool isSet(const QString& name) const;

    // The value given to the program's option of this name; empty when it was not given.
    QString value(const QString& name) const;

private:
    QCommandLineParser m_parser;
    QString m_program;
    QStringList m_qtLine;
    QString m_refusal;
};

// The exit status for a command line the program does not take.
constexpr int UsageError = 2;

// The version, as the build gives it: major.minor.patch.
QString ProgramVersion();

// A line of arguments as main() receives them, for the application object, which keeps argc
// and argv and reads them after it is made: this object must outlive it.
class ArgumentVector {
public:
    explicit ArgumentVector(const QStringList& arguments);
    ArgumentVector(const ArgumentVector&) = delete;
    ArgumentVector& operator=(const ArgumentVector&) = delete;

    int& argc() { return m_argc; }
    char** argv() { return m_pointers.data(); }

private:
    std::vector<QByteArray> m_bytes;
    std::vector<char*> m_pointers;  // into m_bytes, then a null pointer, as C's argv
    int m_argc = 0;
};

}  // namespace tandoro
