// Reading a picture set's pictures within their bounds.
#include "view/SetPictures.h"

#include <QImageReader>

#include <algorithm>

namespace tandoro {

std::vector<std::string> PictureExtensions()
{
    std::vector<std::string> extensions;
    for (const QByteArray& format : QImageReader::supportedImageFormats()) {
        const std::string name = format.toLower().toStdString();
        if (name != "svgz")
            extensions.push_back(name);
    }
    // JPEG files are as often .jpg as .jpeg; Qt names both.
    return extensions;
}

QImage ReadBoundedPicture(const QString& file, int maxSide, SetNotice::Why* why)
{
    const auto refuse = [why](SetNotice::Why reason) {
        if (why != nullptr)
            *why = reason;
        return QImage();
    };
    QImageReader reader(file);
    reader.setAutoTransform(true);
    const bool vector = reader.format() == "svg";
    // Read from the file's header, before a pixel is decoded.
    const QSize size = reader.size();
    if (!size.isValid() || size.isEmpty())
        return refuse(SetNotice::Why::Unreadable);
    // A vector picture is drawn at the size it is shown at, whatever size it claims.
    if (!vector
        && (size.width() > MaxPictureSide || size.height() > MaxPictureSide
            || static_cast<std::int64_t>(size.width()) * size.height() > MaxPicturePixels))
        return refuse(SetNotice::Why::TooLarge);
    if (size.width() > maxSide || size.height() > maxSide || vector)
        reader.setScaledSize(size.scaled(maxSide, maxSide, Qt::KeepAspectRatio));
    QImage image = reader.read();
    if (image.isNull())
        return refuse(SetNotice::Why::Unreadable);
    // A reader that ignored the scaled size (and a turned photo) is brought to the bound here.
    if (image.width() > maxSide || image.height() > maxSide)
        image = image.scaled(maxSide, maxSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

LoadedSet LoadSetPictures(const std::string& name, const std::string& language, std::size_t count)
{
    LoadedSet loaded;
    loaded.Name = name;
    const std::optional<std::filesystem::path> folder = FindPictureSet(name, PictureSetFolders());
    if (!folder) {
        loaded.Unusable = true;
        loaded.Notices.push_back({name, SetNotice::Why::NoSuchSet});
        return loaded;
    }
    PictureSetContent set = ReadPictureSet(*folder, PictureExtensions());
    // Decoded in order until count could be read; those that cannot are dropped from the set.
    PictureSetContent shown = set;
    shown.Pictures.clear();
    for (const SetPicture& picture : set.Pictures) {
        if (shown.Pictures.size() >= count)
            break;
        SetNotice::Why why = SetNotice::Why::Unreadable;
        QImage image = ReadBoundedPicture(QString::fromStdString(picture.File.string()), MaxShownSide, &why);
        if (image.isNull()) {
            set.Notices.push_back({picture.File, why});
            continue;
        }
        loaded.Images.push_back(std::move(image));
        shown.Pictures.push_back(picture);
    }
    loaded.Notices = set.Notices;
    loaded.Shown = InLanguage(shown, language, count);
    if (loaded.Images.size() < 4) {
        loaded.Unusable = true;
        loaded.Notices.push_back({name, SetNotice::Why::TooFewPictures});
    }
    return loaded;
}

}  // namespace tandoro
