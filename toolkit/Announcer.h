// A window's voice to assistive technology: short messages a screen reader speaks as they come.
#pragma once

#include <QAccessible>
#include <QString>
#include <QWidget>

namespace tandoro {

// For what changes without a key press, which a screen reader would otherwise not notice. It
// takes no room and no focus and shows nothing; to assistive technology it is a notification
// whose name is the last message, shown anew with each one. A message given before the
// platform's bridge to a screen reader is active, as the first game's is at start-up, is shown
// again once it is, unless a newer one has come.
class Announcer : public QWidget, private QAccessible::ActivationObserver {
    Q_OBJECT

public:
    explicit Announcer(QWidget* parent);
    ~Announcer() override;

    void announce(const QString& message);
    // The last message; empty before the first.
    const QString& message() const { return m_message; }

private:
    void accessibilityActiveChanged(bool active) override;
    void Show();

    QString m_message;
    // The last message was given while no reader could hear it.
    bool m_unheard = false;
};

}  // namespace tandoro
