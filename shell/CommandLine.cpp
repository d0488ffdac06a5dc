// Reading the command line with Qt's parser beside Qt's own options, and the help and version
// texts.
#include "shell/CommandLine.h"

#include "rules/SettingsTable.h"
#include "windows/Language.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <iterator>
#include <optional>

namespace tandoro {

namespace {

// The texts are said before the application object exists, so through Translate, which the
// language loaded early answers without one.
const char* const WordsContext = "tandoro::CommandLine";

QString Say(const char* text)
{
    return Translate(WordsContext, text);
}

// The parser's refusal in the player's language. Qt's parser translates its errors through the
// application object's translators, and there is none yet: so the same texts are said here from
// Qt's own translation, which the language's early loading holds.
QString ParserError(const QCommandLineParser& parser)
{
    const QStringList unknown = parser.unknownOptionNames();
    if (unknown.size() == 1)
        return Translate("QCommandLineParser", "Unknown option '%1'.").arg(unknown.first());
    if (unknown.size() > 1)
        return Translate("QCommandLineParser", "Unknown options: %1.")
            .arg(unknown.join(QStringLiteral(", ")));
    // The errors Qt keeps as it meets them, in English: their option named again.
    const QString error = parser.errorText();
    for (const char* pattern : {"Missing value after '%1'.", "Unexpected value after '%1'."}) {
        const QString english = QString::fromLatin1(pattern);
        const qsizetype marker = english.indexOf(QStringLiteral("%1"));
        const QString before = english.left(marker);
        const QString after = english.mid(marker + 2);
        if (error.startsWith(before) && error.endsWith(after) && error.size() >= before.size() + after.size())
            return Translate("QCommandLineParser", pattern)
                .arg(error.mid(before.size(), error.size() - before.size() - after.size()));
    }
    return error;
}

// One of the program's own options that sets no setting; those that do are rows of the table
// of settings (SettingsTable), listed after these.
struct ProgramOption {
    const char* ShortName;  // nullptr when it has none
    const char* LongName;
    const char* Description;  // marked for translation in Context
    // The value's name in the help, marked in tandoro::CommandLine; nullptr for an option
    // without a value.
    const char* ValueName = nullptr;
    const char* Context = "tandoro::CommandLine";
};

// In the order --help lists them.
const ProgramOption ProgramOptions[] = {
    {"h", "help", QT_TRANSLATE_NOOP("tandoro::CommandLine", "Show this help and exit.")},
    {"v", "version", QT_TRANSLATE_NOOP("tandoro::CommandLine", "Show the program's version and exit.")},
    {nullptr, "mute",
     QT_TRANSLATE_NOOP("tandoro::CommandLine",
                       "Play without sound effects or speech this time; the settings stay as they are.")},
    {nullptr, "report",
     QT_TRANSLATE_NOOP("tandoro::ReportOption",
                       "Print each player's games, best and recent median per board, of the stores given "
                       "after the options (files, or home folders), else of your own, and exit. Needs no "
                       "display and changes no file."),
     nullptr, "tandoro::ReportOption"},
    {nullptr, "csv", QT_TRANSLATE_NOOP("tandoro::ReportOption", "With --report: print CSV instead of text."),
     nullptr, "tandoro::ReportOption"},
    {nullptr, "player",
     QT_TRANSLATE_NOOP("tandoro::CommandLine",
                       "Start the game of this player of the roster at once, without \"Who is playing?\"."),
     QT_TRANSLATE_NOOP("tandoro::CommandLine", "name")},
};

// One of Qt 6's own options, which the application object takes out of its line.
struct QtOption {
    const char* Name;
    bool TakesValue;  // as the next argument, or joined by '='
};

// Those every platform takes, then the widgets', then the X platform's, which elsewhere are
// left in the line and mean nothing. -geometry, -title and -icon are the X names of
// -qwindowgeometry, -qwindowtitle and -qwindowicon.
constexpr QtOption QtOptions[] = {
    {"platform", true},
    {"platformpluginpath", true},
    {"platformtheme", true},
    {"plugin", true},
    {"qwindowgeometry", true},
    {"qwindowtitle", true},
    {"qwindowicon", true},
    {"session", true},
    {"reverse", false},
    {"testability", false},
    {"qmljsdebugger", true},
    {"style", true},
    {"stylesheet", true},
    {"widgetcount", false},
    {"qdevel", false},
    {"qdebug", false},
    {"display", true},
    {"geometry", true},
    {"title", true},
    {"icon", true},
    {"name", true},
    {"visual", true},
    {"dograb", false},
    {"nograb", false},
};

const QtOption* FindQtOption(const QString& name)
{
    const auto found = std::find_if(std::begin(QtOptions), std::end(QtOptions), [&](const QtOption& option) {
        return name == QLatin1String(option.Name);
    });
    return found == std::end(QtOptions) ? nullptr : found;
}

bool IsGeometryOption(const QString& name)
{
    return name == QLatin1String("geometry") || name == QLatin1String("qwindowgeometry");
}

// The place part of an X geometry, [=][WIDTHxHEIGHT][+X[+Y]] ("+100+50", "-0-0", or empty when
// it gives none); nullopt when the text is no geometry at all.
std::optional<QString> PlaceOf(const QString& geometry)
{
    static const QRegularExpression form(QStringLiteral("^=?\\d*(?:[xX]\\d+)?((?:[+-]\\d+){0,2})$"));
    const QRegularExpressionMatch match = form.match(geometry);
    if (geometry.isEmpty() || !match.hasMatch())
        return std::nullopt;
    return match.captured(1);
}

QString ProgramName(const QStringList& arguments)
{
    const QString name = arguments.isEmpty() ? QString() : QFileInfo(arguments.first()).fileName();
    return name.isEmpty() ? QStringLiteral("tandoro") : name;
}

// Made anew for each line, so each is described in the language loaded at the time.
void Describe(QCommandLineParser& parser)
{
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(Say(QT_TRANSLATE_NOOP(
        "tandoro::CommandLine",
        "Tandoro, a memory game for young children. It opens a window, on an X11 or Wayland display.")));
    for (const ProgramOption& row : ProgramOptions) {
        QStringList names;
        if (row.ShortName != nullptr)
            names << QString::fromLatin1(row.ShortName);
        names << QString::fromLatin1(row.LongName);
        parser.addOption(QCommandLineOption(names, Translate(row.Context, row.Description),
                                            row.ValueName != nullptr ? Say(row.ValueName) : QString()));
    }
    for (const SettingRow& row : SettingsTable()) {
        if (!row.SetsBy(ByOption))
            continue;
        parser.addOption(QCommandLineOption(
            QString::fromLatin1(row.Option.data(), static_cast<qsizetype>(row.Option.size())),
            Say(row.OptionHelp), row.OptionValueName != nullptr ? Say(row.OptionValueName) : QString()));
    }
    // Only Qt's options that want a value and have none reach the parser, so it can say so.
    for (const QtOption& qt : QtOptions) {
        if (!qt.TakesValue)
            continue;
        QCommandLineOption option(QString::fromLatin1(qt.Name), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

}  // namespace

QString ProgramVersion()
{
    return QStringLiteral(TANDORO_VERSION);
}

CommandLine::CommandLine(const QStringList& arguments) : m_program(ProgramName(arguments))
{
    Describe(m_parser);
    const QString help =
        Say(QT_TRANSLATE_NOOP("tandoro::CommandLine", "See '%1 --help' for the options.")).arg(m_program)
        + QLatin1Char('\n');
    const QString first = arguments.isEmpty() ? QString() : arguments.first();
    QStringList own{first};
    m_qtLine = QStringList{first};
    // As the application object reads its options: one or two dashes before the word, a value
    // as the next argument, whatever it is; a value joined by '=' is read here too.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        const QString word = argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
        const qsizetype equals = word.indexOf(QLatin1Char('='));
        const QString name = word.left(equals);
        const QtOption* qt = argument.startsWith(QLatin1Char('-')) ? FindQtOption(name) : nullptr;
        if (qt != nullptr && !qt->TakesValue && equals >= 0)
            qt = nullptr;
        if (qt != nullptr && qt->TakesValue && equals < 0 && i + 1 == arguments.size())
            qt = nullptr;
        if (qt == nullptr) {
            own << argument;
            m_qtLine << argument;
            continue;
        }
        if (!qt->TakesValue) {
            m_qtLine << argument;
            continue;
        }
        QString value = equals >= 0 ? word.mid(equals + 1) : arguments[++i];
        if (IsGeometryOption(name)) {
            const std::optional<QString> place = PlaceOf(value);
            if (!place && m_refusal.isEmpty()) {
                //: %1 is what was given, %2 the option ("-geometry")
                m_refusal = QStringLiteral("%1: ").arg(m_program)
                    + Say(QT_TRANSLATE_NOOP("tandoro::CommandLine",
                                            "'%1' given to %2 is no place on the screen, such as +100+50."))
                          .arg(value, QLatin1Char('-') + name)
                    + QLatin1Char('\n') + help;
            }
            if (!place || place->isEmpty())
                continue;
            value = *place;
        }
        m_qtLine << QLatin1Char('-') + name << value;
    }
    if (!m_parser.parse(own)) {
        m_refusal = QStringLiteral("%1: %2\n").arg(m_program, ParserError(m_parser)) + help;
    } else if (m_parser.isSet(QStringLiteral("csv")) && !m_parser.isSet(QStringLiteral("report"))) {
        m_refusal = QStringLiteral("%1: ").arg(m_program)
            + Translate("tandoro::ReportOption",
                        QT_TRANSLATE_NOOP("tandoro::ReportOption", "--csv goes only with --report."))
            + QLatin1Char('\n') + help;
    } else if (!m_parser.positionalArguments().isEmpty() && !m_parser.isSet(QStringLiteral("report"))) {
        m_refusal = QStringLiteral("%1: ").arg(m_program)
            + Say(QT_TRANSLATE_NOOP("tandoro::CommandLine",
                                    "the game takes no arguments, but was given '%1'."))
                  .arg(m_parser.positionalArguments().first())
            + QLatin1Char('\n') + help;
    }
}

QString CommandLine::answer() const
{
    if (isSet(QStringLiteral("help"))) {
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
    if (isSet(QStringLiteral("version")))
        return QStringLiteral("Tandoro %1\n").arg(ProgramVersion());
    return QString();
}

QString CommandLine::refusal() const
{
    return m_refusal;
}

QStringList CommandLine::reportStores() const
{
    return m_parser.isSet(QStringLiteral("report")) ? m_parser.positionalArguments() : QStringList();
}

bool CommandLine::isSet(const QString& name) const
{
    // Also on a line the parser refused, which may have asked for help beside the fault.
    return m_parser.isSet(name);
}

QString CommandLine::value(const QString& name) const
{
    return m_parser.value(name);
}

ArgumentVector::ArgumentVector(const QStringList& arguments)
{
    for (const QString& argument : arguments)
        m_bytes.push_back(argument.toLocal8Bit());
    for (QByteArray& bytes : m_bytes)
        m_pointers.push_back(bytes.data());
    m_pointers.push_back(nullptr);
    m_argc = static_cast<int>(m_bytes.size());
}

}  // namespace tandoro
