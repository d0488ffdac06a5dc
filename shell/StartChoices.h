// What start-up settles before it says anything: the language and the child lock, from the
// command line, the player's store and the machine's file.
#pragma once

#include "store/MachineFile.h"

#include <QString>
#include <QStringList>

#include <filesystem>

namespace tandoro {

struct StartChoices {
    bool ChildLock = false;
    // The lines for standard error, each ending in a line break, in the language loaded.
    QString Notes;
};

// Loads the language: a policy of the machine's file, else --language, else the player's stored
// Language, else the machine's default; empty or unknown (nothing the program speaks) is the
// desktop's list, an unknown one with a note. The lock is on with --child-lock or a ChildLock
// value that is not 0. The machine's file's problem, if any, is a note too. Reads the player's
// store without making or writing anything.
StartChoices SettleStart(const QStringList& arguments, const MachineFile& machine,
                         const std::filesystem::path& playerFile, const QStringList& desktopLanguages);

}  // namespace tandoro
