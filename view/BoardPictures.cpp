// Loading the board's icons by name.
#include "view/BoardPictures.h"

#include "toolkit/Resources.h"

#include <QString>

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
