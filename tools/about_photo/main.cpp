// Build step: paints the about box's portrait into a 256-colour PNG.
// Usage: about_photo OUTPUT.png
#include "ChildPortrait.h"
#include "Indexed256.h"

#include <QImage>
#include <QString>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.png\n", argv[0]);
        return 2;
    }
    const QImage photo = tandoro::ToIndexed256(tandoro::PaintChildPortrait());
    if (!photo.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[1]);
        return 1;
    }
    return 0;
}
