// The resting picture at the end of playtime: "Time for a break!".
#pragma once

#include <QString>
#include <QWidget>

namespace tandoro {

// Covers the whole of the game window it is made in, above everything in it, and takes every
// input that comes to it: keys, presses, touches and the wheel end there. The game window
// keeps its own shortcuts (Ctrl+Shift+Q's question), so only a grown-up goes on. To assistive
// technology it is a picture named by its words.
class TRestPicture : public QWidget {
    Q_OBJECT

public:
    TRestPicture(QWidget& window, const QString& words);

    const QString& words() const { return m_words; }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString m_words;
};

}  // namespace tandoro
