// What scanning and dwell show over the game window: the highlight's band and dwell's ring.
#pragma once

#include <QPointF>
#include <QRect>
#include <QWidget>

namespace tandoro {

// Lies over the whole window and takes no input: a press or a move goes to what is under it.
// The band is the keyboard's black and white band, thicker: BandWidth design pixels of black
// outside as many of white, round a rectangle in window pixels, scaled with the window's
// design. The ring is drawn round a point, its arc filling clockwise from the top as the
// dwell's wait passes.
class AccessMarks : public QWidget {
    Q_OBJECT

public:
    static constexpr int BandWidth = 4;
    static constexpr int RingRadius = 18;

    explicit AccessMarks(QWidget& window);

    // An empty rectangle shows no band.
    void ShowBand(const QRect& windowRect);
    // filled: 0 to 1; 0 shows no ring.
    void ShowRing(const QPointF& windowPoint, double filled);
    const QRect& band() const { return m_band; }
    double ringFilled() const { return m_filled; }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QRect m_band;
    QPointF m_ringAt;
    double m_filled = 0.0;
};

}  // namespace tandoro
