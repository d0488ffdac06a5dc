// What the player reads of a picture set's files that are not used.
#pragma once

#include "rules/PictureSet.h"

#include <QString>

#include <vector>

namespace tandoro {

// The notice for a file, or for the set, as the player reads it, naming it.
QString NoticeText(const SetNotice& notice);
// The notices as one box shows them: the first few, one a line, and how many more there are.
QString NoticesText(const std::vector<SetNotice>& notices);

}  // namespace tandoro
