// Reading the command line with Qt's parser, and the help and version texts.
#include "shell/CommandLine.h"

#include <QFileInfo>

namespace tandoro {

namespace {

const QCommandLineOption& HelpOption()
{
    static const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                         QStringLiteral("Show this help and exit."));
    return help;
}

const QCommandLineOption& VersionOption()
{
    static const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                            QStringLiteral("Show the program's version and exit."));
    return version;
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
    parser.setApplicationDescription(QStringLiteral(
        "Tandoro, a memory game for young children. It opens a window, on an X11 or Wayland display."));
    parser.addOption(HelpOption());
    parser.addOption(VersionOption());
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
    if (m_parser.isSet(HelpOption())) {
        QString text = m_parser.helpText();
        // Qt names the program only when an application object exists, which needs none here.
        text.replace(0, text.indexOf(QLatin1Char('\n')),
                     QStringLiteral("Usage: %1 [options]").arg(m_program));
        return text
            + QStringLiteral(
                   "\nQt's own options, such as -platform, -display, -style and -reverse, are taken too.\n");
    }
    if (m_parser.isSet(VersionOption()))
        return QStringLiteral("Tandoro %1\n").arg(ProgramVersion());
    return QString();
}

QString CommandLine::refusal(const QStringList& remaining)
{
    QCommandLineParser parser;
    describe(parser);
    const QString program = ProgramName(remaining);
    const QString help = QStringLiteral("See '%1 --help' for the options.\n").arg(program);
    if (!parser.parse(remaining))
        return QStringLiteral("%1: %2\n").arg(program, parser.errorText()) + help;
    if (!parser.positionalArguments().isEmpty())
        return QStringLiteral("%1: the game takes no arguments, but was given '%2'.\n")
                   .arg(program, parser.positionalArguments().first())
            + help;
    return QString();
}

}  // namespace tandoro
