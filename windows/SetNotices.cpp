// The notices of a picture set's files, in the player's language.
#include "windows/SetNotices.h"

#include <QCoreApplication>
#include <QStringList>

namespace tandoro {

QString NoticeText(const SetNotice& notice)
{
    const QString file = QString::fromStdString(notice.File.string());
    switch (notice.Reason) {
    case SetNotice::Why::Unreadable:
        //: %1 is a file of a family's picture set
        return QCoreApplication::translate("tandoro::SetNotices", "\"%1\" is not used: it cannot be read.")
            .arg(file);
    case SetNotice::Why::TooLarge:
        //: %1 is a file of a family's picture set
        return QCoreApplication::translate("tandoro::SetNotices", "\"%1\" is not used: it is too large.")
            .arg(file);
    case SetNotice::Why::ReachesOutside:
        //: %1 is a drawing (SVG) of a family's picture set that refers to other files
        return QCoreApplication::translate("tandoro::SetNotices",
                                           "\"%1\" is not used: it refers to files outside itself.")
            .arg(file);
    case SetNotice::Why::NotSound:
        //: %1 is a recording of a family's picture set
        return QCoreApplication::translate("tandoro::SetNotices",
                                           "\"%1\" is not used: it is not a recording.")
            .arg(file);
    case SetNotice::Why::NoSuchSet:
        //: %1 is the name of a picture set the settings ask for
        return QCoreApplication::translate(
                   "tandoro::SetNotices",
                   "There is no picture set \"%1\", so the game's own pictures are shown.")
            .arg(file);
    case SetNotice::Why::TooFewPictures:
        //: %1 is the name of a picture set
        return QCoreApplication::translate(
                   "tandoro::SetNotices",
                   "The picture set \"%1\" has fewer than 4 pictures that can be shown, so "
                   "the game's own pictures are shown.")
            .arg(file);
    case SetNotice::Why::TooMany:
        //: %1 is a picture of a family's picture set that holds more pictures than are read
        return QCoreApplication::translate("tandoro::SetNotices",
                                           "\"%1\" is not used: the set has too many pictures.")
            .arg(file);
    }
    return file;
}

QString NoticesText(const std::vector<SetNotice>& notices)
{
    constexpr std::size_t Shown = 8;
    QStringList lines;
    for (std::size_t i = 0; i < notices.size() && i < Shown; ++i)
        lines << NoticeText(notices[i]);
    if (notices.size() > Shown) {
        const int more = static_cast<int>(notices.size() - Shown);
        //: After the first notices of a picture set's files that are not used: how many more there are
        lines << QCoreApplication::translate("tandoro::SetNotices", "And %n more.", nullptr, more);
    }
    return lines.join(QLatin1Char('\n'));
}

}  // namespace tandoro
