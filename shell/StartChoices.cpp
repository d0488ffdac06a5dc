// Settling the language and the child lock before anything is said.
#include "shell/StartChoices.h"

#include "shell/CommandLine.h"
#include "windows/Language.h"

#include <QFileInfo>

namespace tandoro {

namespace {

// Translation looks a text up by context as well as wording, so this must stay equal to the
// literal context in the QT_TRANSLATE_NOOP calls below.
const char* const WordsContext = "tandoro::CommandLine";

QString ProgramName(const QStringList& arguments)
{
    // Drops the folder: "/opt/bin/tandoro" gives "tandoro". An empty argument list or a path
    // ending in a slash leaves nothing, hence the fallback.
    const QString name = arguments.isEmpty() ? QString() : QFileInfo(arguments.first()).fileName();
    return name.isEmpty() ? QStringLiteral("tandoro") : name;
}

}  // namespace

StartChoices SettleStart(const QStringList& arguments, const MachineFile& machine,
                         const std::filesystem::path& playerFile, const QStringList& desktopLanguages)
{
    const StartOptions stored = ReadStartOptions(playerFile, machine);
    const CommandLine line(arguments);
    const QString asked = line.value(QStringLiteral("language"));
    const bool fixed = machine.Fixed().Language;
    // With "de" stored and "fr" asked for, this gives "fr", or "de" when the machine fixes the
    // language.
    const QString language = fixed || asked.isEmpty() ? QString::fromStdString(stored.Language) : asked;

    // Empty means no choice was made, so it counts as known and brings no note.
    const bool known = language.isEmpty() || SpeaksLanguage(language);
    // Comes before the notes are built, since Translate answers in the language loaded here.
    LoadLanguage(known && !language.isEmpty() ? QStringList{language} : desktopLanguages);

    StartChoices choices;
    // The command line can turn the lock on, but not lift a stored one.
    choices.ChildLock = stored.ChildLock || line.isSet(QStringLiteral("child-lock"));
    const QString program = ProgramName(arguments) + QStringLiteral(": ");
    if (!machine.Problem().empty())
        choices.Notes += program + QString::fromStdString(machine.Problem()) + QLatin1Char('\n');
    if (fixed && !asked.isEmpty())
        choices.Notes += program
            + Translate(WordsContext,
                        QT_TRANSLATE_NOOP(
                            "tandoro::CommandLine",
                            "the language is set for this computer, so --language is not used."))
            + QLatin1Char('\n');
    // The unknown name may be a stored one, not just one given with --language.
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
