// Making colour choosers whose custom colours are never read from or written to a file.
#include "toolkit/ColorChooser.h"

#include "toolkit/Forms.h"

#include <QColorDialog>
#include <QSettings>

namespace tandoro {

namespace {

// A file, never a folder, so no settings file can be made or found beneath it.
const char* const NoFolder = "/dev/null";

void KeepQtUserSettingsOffDisk()
{
    static const bool kept = [] {
        // On Linux the native format is the INI one; both are set, as Qt maps one to the other.
        for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
            QSettings::setPath(format, QSettings::UserScope, QString::fromLatin1(NoFolder));
        return true;
    }();
    (void)kept;
}

}  // namespace

QColorDialog* NewColorChooser(QWidget* parent)
{
    KeepQtUserSettingsOffDisk();
    auto* chooser = new QColorDialog(parent);
    UseGameFont(*chooser);
    return chooser;
}

}  // namespace tandoro
