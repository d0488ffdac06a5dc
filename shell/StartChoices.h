// What start-up settles before it says anything: the language, the child lock and full screen,
// from the command line, the player's store and the computer's files.
#pragma once

#include "store/MachineFile.h"

#include <QString>
#include <QStringList>

#include <filesystem>

namespace tandoro {

struct StartChoices {
    bool ChildLock = false;
    // --fullscreen was given and no policy beats it.
    bool FullScreen = false;
    // The lines for standard error, each ending in a line break, in the language loaded.
    QString Notes;
};

// Every setting that has an option, in one order: a policy of the computer's files, then the
// option, then the player's stored value, then the computer's default, then the game's own. A
// policy beats an option with a note, but --child-lock may lock a game a policy leaves
// unlocked. Loads the language so chosen; empty or unknown (nothing the program speaks) is the
// desktop's list, an unknown one with a note. Each problem of the computer's files is a note
// too. Reads the player's store without making or writing anything.
StartChoices SettleStart(const QStringList& arguments, const MachineFile& machine,
                         const std::filesystem::path& playerFile, const QStringList& desktopLanguages);

}  // namespace tandoro
