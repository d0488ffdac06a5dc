// The about box's components, laid out in pixels, and its closing.
#include "windows/About.h"

#include "toolkit/Forms.h"
#include "toolkit/GlyphButton.h"
#include "toolkit/Resources.h"

#include <QCoreApplication>
#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QMargins>
#include <QPixmap>
#include <QScreen>
#include <QShowEvent>
#include <QSysInfo>

namespace tandoro {

namespace {

constexpr int ClientWidth = 329;
constexpr int ClientHeight = 215;

// A one-line label as wide and high as its caption, on its parent's background.
void PlaceLabel(QLabel& label, int left, int top)
{
    label.move(left, top);
    label.resize(label.sizeHint());
}

// The version line in its old form ("Version 1.1  32 bit (Win 95)", two spaces after the
// number), telling the word size and the system this program was built for.
QString VersionLine()
{
#if defined(Q_OS_LINUX)
    const QString system = QStringLiteral("Linux");
#else
    const QString system = QSysInfo::kernelType();
#endif
    //: %1 is the version, major and minor ("1.1"), %2 the build's word size, %3 the system.
    return QCoreApplication::translate("tandoro::TAboutBox", "Version %1  %2 bit (%3)")
        .arg(QStringLiteral(TANDORO_VERSION_SHOWN), QString::number(QSysInfo::WordSize), system);
}

}  // namespace

TAboutBox::TAboutBox(QWidget* parent)
    : QDialog(parent,
              Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                  | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      pnlProductInfo(new QFrame(this)),
      ProgramIcon(new QLabel(pnlProductInfo)),
      ProductName(new QLabel(QStringLiteral("Tandoro"), pnlProductInfo)),
      Version(new QLabel(VersionLine(), pnlProductInfo)),
      OKButton(new TGlyphButton(this))
{
    setWindowTitle(tr("About Tandoro"));
    // For the grown-ups only, so it is a hint and no part of what the box shows.
    setToolTip(tr("For grown-ups: Ctrl+Shift+Q ends the game, also while the child lock hides Exit."));
    setFixedSize(ClientWidth, ClientHeight);
    setFont(ArialFont(13, false));
    UseGamePalette(*this);

    // A one-pixel lowered outer edge with a one-pixel raised edge inside it.
    pnlProductInfo->setFrameStyle(QFrame::Box | QFrame::Sunken);
    pnlProductInfo->setLineWidth(1);
    pnlProductInfo->setMidLineWidth(0);
    pnlProductInfo->setGeometry(8, 8, 313, 161);

    ProgramIcon->setPixmap(QPixmap::fromImage(LoadPicture(QStringLiteral("ABOUT_PHOTO"))));
    ProgramIcon->setScaledContents(true);
    ProgramIcon->setAccessibleName(tr("Photograph of a child"));
    ProgramIcon->setGeometry(8, 10, 107, 135);

    ProductName->setFont(ArialFont(16, true));
    SetTextColor(*ProductName, Qt::blue);
    PlaceLabel(*ProductName, 122, 7);

    Version->setFont(ArialFont(12, false));
    PlaceLabel(*Version, 122, 46);

    // No such face on Linux: the first sans-serif that is there stands in.
    QFont buttonFont;
    buttonFont.setFamilies(
        {QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    buttonFont.setStyleHint(QFont::SansSerif);
    buttonFont.setPixelSize(12);
    buttonFont.setBold(true);
    OKButton->setFont(buttonFont);
    OKButton->setText(tr("Close"));
    OKButton->setIcon(LoadGlyph(QStringLiteral("GLYPH_CLOSE")));
    OKButton->setIconSize(QSize(18, 18));
    OKButton->setMargin(2);
    OKButton->setSpacing(-1);
    OKButton->setDefault(true);
    OKButton->setGeometry(186, 176, 97, 33);
    connect(OKButton, &QPushButton::clicked, this, &TAboutBox::OKButtonClick);
}

void TAboutBox::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;
    CentreOnScreen(*this);
    OKButton->setFocus(Qt::ActiveWindowFocusReason);
}

void TAboutBox::OKButtonClick()
{
    accept();
}

}  // namespace tandoro
