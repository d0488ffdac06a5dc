// The chosen picture set's sample and its board.
#include "windows/SetupPictures.h"

#include "rules/PictureSet.h"
#include "view/SetPictures.h"
#include "windows/Language.h"

#include <QCoreApplication>

namespace tandoro {

SetSamples ReadSetSamples(const std::string& name)
{
    SetSamples samples;
    if (name.empty())
        return samples;
    const std::optional<std::filesystem::path> folder = FindPictureSet(name, PictureSetFolders());
    if (!folder)
        return samples;
    const PictureSetContent set = ReadPictureSet(*folder, PictureExtensions());
    // Count is the size of the whole set, not the number of samples read below.
    samples.Count = set.Pictures.size();
    // The size of Images, 3, is passed as the limit. The loop uses a place in shown.Words as the
    // index into both sample arrays and set.Pictures, so the words must not outnumber any of them.
    const SetInLanguage shown = InLanguage(set, LoadedLanguage().toStdString(), samples.Images.size());
    for (std::size_t i = 0; i < shown.Words.size(); ++i) {
        samples.Images[i] =
            ReadBoundedPicture(QString::fromStdString(set.Pictures[i].File.string()), MaxShownSide);
        samples.Words[i] = QString::fromStdString(shown.Words[i]);
    }
    return samples;
}

QString BoardFitNote(const std::string& name, std::int32_t cols, std::int32_t rows)
{
    if (name.empty())
        return {};
    const std::optional<std::filesystem::path> folder = FindPictureSet(name, PictureSetFolders());
    if (!folder)
        return {};
    const std::size_t count = ReadPictureSet(*folder, PictureExtensions()).Pictures.size();
    // The sides go in and come out as one less than the columns and rows, so they can be compared
    // with cols and rows directly.
    const BoardSides sides = FitBoardToPictures(cols, rows, count);
    // A set of fewer than four pictures gets no sentence, whatever the fitted sides are; nor does
    // a board whose sides both stay as asked.
    if (count < 4 || (sides.Cols == cols && sides.Rows == rows))
        return {};
    // translate takes the number as an int, puts it in for %n and picks the plural form by it. The
    // sides get one added for the reader: 3 and 2 are told as 4 by 3.
    const int pictures = static_cast<int>(count);
    //: %1 is the picture set's name, %n how many pictures it has, %2 and %3 the columns and rows of
    //: the largest board they fill
    return QCoreApplication::translate("tandoro::SetupPictures",
                                       "The picture set \"%1\" has %n pictures, so the board is %2 by %3.",
                                       nullptr, pictures)
        .arg(QString::fromStdString(name))
        .arg(sides.Cols + 1)
        .arg(sides.Rows + 1);
}

}  // namespace tandoro
