// A group box drawn as the windows' layouts expect: an etched frame whose top line runs through
// the middle of the caption.
#pragma once

#include <QGroupBox>

namespace tandoro {

// The layouts place the controls of a group box in its own coordinates, counting from the top
// of the caption, with the frame's top line half a caption high; the platform's own group box
// draws its caption above the frame instead, so its frame would cut through those controls.
// Frame: a shadow rectangle from (0, h / 2 - 1) to the bottom-right corner less one pixel,
// with a highlight rectangle one pixel to its lower right, h being the font's height. Caption:
// at x 8, y 0, on the window colour.
class TGroupBox : public QGroupBox {
    Q_OBJECT

public:
    static constexpr int CaptionLeft = 8;

    explicit TGroupBox(const QString& caption, QWidget* parent = nullptr);

    // The y of the frame's top (shadow) line.
    int frameTop() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace tandoro
