// Loading the board's icons by name.
#include "view/BoardPictures.h"

#include <QString>

#include "toolkit/Resources.h"

namespace tandoro {

BoardPictures LoadBoardPictures()
{
    BoardPictures pictures;
    pictures.LogoIcon = LoadIcon(QStringLiteral("LOGOICON"));
    for (int i = 0; i < ItemCount; ++i)
        pictures.Pictures[i] = LoadIcon(QStringLiteral("PICICON%1").arg(i + 1));
    return pictures;
}

}  // namespace tandoro
