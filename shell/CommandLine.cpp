// Reading the command line with Qt's parser, and the help and version texts.
#include "shell/CommandLine.h"

#include "windows/Language.h"

#include <QFileInfo>

namespace tandoro {

namespace {

// The texts are said before the application object exists, so through Translate, which the
// language loaded early answers without one.
const char* const WordsContext = "tandoro::CommandLine";

QString Say(const char* text)
{
    return Translate(WordsContext, text);
}

// Made anew each time, so each is described in the language loaded at the time.
QCommandLineOption HelpOption()
{
    return QCommandLineOption({QStringLiteral("h"), QStringLiteral("help")},
                              Say(QT_TRANSLATE_NOOP("tandoro::CommandLine", "Show this help and exit.")));
}

QCommandLineOption VersionOption()
{
    return QCommandLineOption(
        {QStringLiteral("v"), QStringLiteral("version")},
        Say(QT_TRANSLATE_NOOP("tandoro::CommandLine", "Show the program's version and exit.")));
}

QCommandLineOption MuteOption()
{
    return QCommandLineOption(
        QStringLiteral("mute"),
        Say(QT_TRANSLATE_NOOP("tandoro::CommandLine",
                              "Play without sound effects or speech this time; the settings stay as they are.")));
}

QString ProgramName(const QStringList& arguments)
{
    const QString name = arguments.isEmpty() ? QString() : QFileInfo(arguments.first()).fileName();
    return name.isEmpty() ? QStringLiteral("tandoro") : name;
}

}  // namespace

QString ProgramVersion()
{
    return QStringLiteral(TANDORO_VERSION);
}

void CommandLine::describe(QCommandLineParser& parser)
{
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(Say(QT_TRANSLATE_NOOP(
        "tandoro::CommandLine",
        "Tandoro, a memory game for young children. It opens a window, on an X11 or Wayland display.")));
    parser.addOption(HelpOption());
    parser.addOption(VersionOption());
    parser.addOption(MuteOption());
}

CommandLine::CommandLine(const QStringList& arguments) : m_program(ProgramName(arguments))
{
    describe(m_parser);
    // Qt's options are still in the line and count as unknown here; only help and version
    // matter now, the rest is judged once Qt has taken its own.
    (void)m_parser.parse(arguments);
}

QString CommandLine::answer() const
{
    if (m_parser.isSet(QStringLiteral("help"))) {
        QString text = m_parser.helpText();
        // Qt names the program only when an application object exists, which needs none here,
        // and without one says its heading in English: both are said here instead.
        text.replace(0, text.indexOf(QLatin1Char('\n')),
                     Say(QT_TRANSLATE_NOOP("tandoro::CommandLine", "Usage: %1 [options]")).arg(m_program));
        text.replace(QStringLiteral("\nOptions:\n"),
                     QLatin1Char('\n') + Translate("QCommandLineParser", "Options:") + QLatin1Char('\n'));
        return text + QLatin1Char('\n')
            + Say(QT_TRANSLATE_NOOP("tandoro::CommandLine",
                                    "Qt's own options, such as -platform, -display, -style and -reverse, "
                                    "are taken too."))
            + QLatin1Char('\n');
    }
    if (m_parser.isSet(QStringLiteral("version")))
        return QStringLiteral("Tandoro %1\n").arg(ProgramVersion());
    return QString();
}

bool CommandLine::muted() const
{
    return m_parser.isSet(QStringLiteral("mute"));
}

QString CommandLine::refusal(const QStringList& remaining)
{
    QCommandLineParser parser;
    describe(parser);
    const QString program = ProgramName(remaining);
    const QString help =
        Say(QT_TRANSLATE_NOOP("tandoro::CommandLine", "See '%1 --help' for the options.")).arg(program)
        + QLatin1Char('\n');
    if (!parser.parse(remaining))
        return QStringLiteral("%1: %2\n").arg(program, parser.errorText()) + help;
    if (!parser.positionalArguments().isEmpty())
        return QStringLiteral("%1: ").arg(program)
            + Say(QT_TRANSLATE_NOOP("tandoro::CommandLine",
                                    "the game takes no arguments, but was given '%1'."))
                  .arg(parser.positionalArguments().first())
            + QLatin1Char('\n') + help;
    return QString();
}

}  // namespace tandoro
