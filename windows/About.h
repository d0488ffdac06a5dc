// The about box: the program's picture, its name and version, and a button that closes it.
#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class QShowEvent;

namespace tandoro {

class TGlyphButton;

// Built once and shown modally any number of times; it holds no state, so every showing looks
// the same. Its geometry is in pixels and is never scaled for the screen's text size.
class TAboutBox : public QDialog {
    Q_OBJECT

public:
    explicit TAboutBox(QWidget* parent = nullptr);

    // Parents first: ProgramIcon, ProductName and Version lie on pnlProductInfo.
    QFrame* const pnlProductInfo;
    QLabel* const ProgramIcon;
    QLabel* const ProductName;
    QLabel* const Version;
    TGlyphButton* const OKButton;

protected:
    // Centres the box on its screen and gives the Close button the focus, at every showing.
    void showEvent(QShowEvent* event) override;

private:
    void OKButtonClick();
};

}  // namespace tandoro
