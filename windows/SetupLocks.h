// The setup dialog's controls for the values set for this computer: shown as they are, but
// disabled, with the hint "Set for this computer".
#pragma once

#include "rules/SearchChoices.h"
#include "rules/SettingsTable.h"

#include <QString>

namespace tandoro {

class TdlgSetup;

// The hint of a control whose value the computer fixes.
QString FixedHint();

// A click on a search choice whose outcome by the rule (ToggleSearchChoice) would change a
// choice the computer fixes is refused: the boxes stay as they were.
bool ChangesAFixedChoice(SearchChoices before, SearchChoices after, const SettingSlots& fixed);

// Disables the spin edits, check boxes and pictures of the fixed values and gives them the
// hint, and has the colour grid's cell of an item with a fixed colour or fill say the hint
// where the pointer rests. Idempotent, so each showing may run it.
void LockFixedControls(TdlgSetup& dialog, const SettingSlots& fixed);

}  // namespace tandoro
