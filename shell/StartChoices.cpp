// Settling the language and the child lock before anything is said.
#include "shell/StartChoices.h"

#include "rules/SettingsTable.h"
#include "shell/CommandLine.h"
#include "windows/Language.h"

#include <QFileInfo>

#include <vector>

namespace tandoro {

namespace {

// Merges the command line's options into the settings read from the store and the computer's
// files, then loads a language and words the notes in it. The order matters: options must be
// applied before the language is known, and refusals wait as untranslated text until it is loaded.
const char* const WordsContext = "tandoro::CommandLine";

QString ProgramName(const QStringList& arguments)
{
    // first() needs a non-empty list; "/opt/bin/game" gives "game", and a path ending in a slash
    // gives an empty name, which takes the fallback.
    const QString name = arguments.isEmpty() ? QString() : QFileInfo(arguments.first()).fileName();
    return name.isEmpty() ? QStringLiteral("tandoro") : name;
}

}  // namespace

StartChoices SettleStart(const QStringList& arguments, const MachineFile& machine,
                         const std::filesystem::path& playerFile, const QStringList& desktopLanguages)
{
    Settings start = ReadStartSettings(playerFile, machine);
    const CommandLine line(arguments);
    StartChoices choices;
    std::vector<const char*> refused;
    for (const SettingRow& row : SettingsTable()) {
        const QString option =
            QString::fromLatin1(row.Option.data(), static_cast<qsizetype>(row.Option.size()));
        if (!row.SetsBy(ByOption) || !line.isSet(option))
            continue;
        // An option that takes no value counts as "1", so it passes the empty check below.
        const QString value = row.OptionValueName != nullptr ? line.value(option) : QStringLiteral("1");
        // An empty --language asks for nothing.
        if (value.isEmpty())
            continue;
        if (!ApplyOption(start, row.Id, value.toStdString(), machine.Fixed())) {
            if (row.OptionRefused != nullptr)
                refused.push_back(row.OptionRefused);
            continue;
        }
        // Reached only when the option was accepted, so a stored full screen value alone leaves
        // this false.
        if (row.Id == SettingId::FullScreen)
            choices.FullScreen = true;
    }
    choices.ChildLock = start.ChildLock;

    const QString language = QString::fromStdString(start.Language);
    // Empty counts as known to keep the note away, though it loads the desktop's list just as an
    // unknown language does.
    const bool known = language.isEmpty() || SpeaksLanguage(language);
    LoadLanguage(known && !language.isEmpty() ? QStringList{language} : desktopLanguages);

    // Said in the language just loaded.
    const QString program = ProgramName(arguments) + QStringLiteral(": ");
    for (const std::string& problem : machine.Problems())
        choices.Notes += program + QString::fromStdString(problem) + QLatin1Char('\n');
    for (const char* note : refused)
        choices.Notes += program + Translate(WordsContext, note) + QLatin1Char('\n');
    // The language goes in after translation, because the lookup needs the source text with %1
    // intact.
    if (!known)
        choices.Notes += program
            + Translate(WordsContext,
                        QT_TRANSLATE_NOOP("tandoro::CommandLine",
                                          "Tandoro does not speak the language '%1', so it "
                                          "speaks the desktop's language."))
                  .arg(language)
            + QLatin1Char('\n');
    return choices;
}

}  // namespace tandoro
