// A window's voice to assistive technology: short messages a screen reader speaks as they come.
#pragma once

#include <QString>
#include <QWidget>

namespace tandoro {

// For what changes without a key press, which a screen reader would otherwise not notice. It
// takes no room and no focus and shows nothing; to assistive technology it is a notification
// whose name is the last message, shown anew with each one.
class Announcer : public QWidget {
    Q_OBJECT

public:
    explicit Announcer(QWidget* parent);

    void announce(const QString& message);
    // The last message; empty before the first.
    const QString& message() const { return m_message; }

private:
    QString m_message;
};

}  // namespace tandoro
