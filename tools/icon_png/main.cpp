// Tool: writes the program's icon as a PNG of the given size, for the desktop's icon theme.
// Usage: icon_png INPUT OUTPUT.png SIZE, SIZE a whole multiple of the input's side.
#include "IconMagnify.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QString>

#include <cstdio>
#include <cstdlib>

namespace {

int fail(const QString& message)
{
    std::fprintf(stderr, "icon_png: %s\n", qPrintable(message));
    return EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 4)
        return fail(QStringLiteral("usage: icon_png INPUT OUTPUT.png SIZE"));
    const QString input = QString::fromLocal8Bit(argv[1]);
    const QString output = QString::fromLocal8Bit(argv[2]);
    bool isNumber = false;
    const int size = QString::fromLocal8Bit(argv[3]).toInt(&isNumber);

    const QImage picture(input);
    if (picture.isNull())
        return fail(QStringLiteral("cannot read the picture %1").arg(input));
    const QImage icon = tandoro::MagnifyIcon(picture, isNumber ? size : 0);
    if (icon.isNull())
        return fail(
            QStringLiteral("cannot magnify %1 (%2 × %3 pixels) to %4 pixels: the picture must be square "
                           "and the size a whole multiple of its side")
                .arg(input)
                .arg(picture.width())
                .arg(picture.height())
                .arg(QString::fromLocal8Bit(argv[3])));
    if (!QDir().mkpath(QFileInfo(output).absolutePath()) || !icon.save(output, "PNG"))
        return fail(QStringLiteral("cannot write %1").arg(output));
    return EXIT_SUCCESS;
}
