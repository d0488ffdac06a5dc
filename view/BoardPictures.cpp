// Loading the board's icons by name.
#include "view/BoardPictures.h"

#include "toolkit/Resources.h"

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

}  // namespace tandoro
