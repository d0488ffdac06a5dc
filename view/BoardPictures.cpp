// Loading the board's icons by name.
#include "view/BoardPictures.h"

#include "toolkit/Resources.h"
#include "view/SetPictures.h"

#include <QString>

namespace tandoro {

BoardPictures LoadBoardPictures()
{
    BoardPictures pictures;
    // Each read when first drawn: a game's first frame shows the logo and one picture at most.
    pictures.LogoIcon = LoadIconOnFirstUse(QStringLiteral("LOGOICON"));
    for (int i = 0; i < ItemCount; ++i)
        pictures.Pictures[i] = LoadIconOnFirstUse(QStringLiteral("PICICON%1").arg(i + 1));
    return pictures;
}

const QImage* BoardPictures::SetPicture(std::int32_t item) const
{
    if (Set == nullptr || Set->Unusable || item < 0 || static_cast<std::size_t>(item) >= Set->Images.size())
        return nullptr;
    return &Set->Images[static_cast<std::size_t>(item)];
}

const std::vector<std::string>* BoardPictures::SetWords() const
{
    return SetPicture(0) != nullptr ? &Set->Shown.Words : nullptr;
}

const std::string* BoardPictures::SetWord(std::int32_t item) const
{
    if (SetPicture(item) == nullptr || static_cast<std::size_t>(item) >= Set->Shown.Words.size())
        return nullptr;
    return &Set->Shown.Words[static_cast<std::size_t>(item)];
}

}  // namespace tandoro
