// Hears the accessibility events the windows send, and reads what QAccessible shows of a widget.
#pragma once

#include "toolkit/AccessibleEvents.h"

#include <QAccessible>
#include <QString>
#include <QWidget>

#include <string>
#include <vector>

namespace tandoro::test {

// One event as a reader would have met it: what changed, and what the object said just then.
struct Heard {
    QAccessible::Event type;
    QAccessible::Role role;
    std::string name;
};

// Listens from construction to destruction.
class Listening {
public:
    Listening()
    {
        SetAccessibilityListener([this](QAccessibleEvent& event) {
            const QAccessibleInterface* object = event.accessibleInterface();
            heard.push_back({event.type(), object ? object->role() : QAccessible::NoRole,
                             object ? object->text(QAccessible::Name).toStdString() : std::string()});
        });
    }
    ~Listening() { SetAccessibilityListener({}); }
    Listening(const Listening&) = delete;
    Listening& operator=(const Listening&) = delete;

    bool Heard(QAccessible::Event type, const std::string& name) const
    {
        for (const test::Heard& h : heard)
            if (h.type == type && h.name == name)
                return true;
        return false;
    }
    // The names of the announcements, in order.
    std::vector<std::string> Announcements() const
    {
        std::vector<std::string> said;
        for (const test::Heard& h : heard)
            if (h.type == QAccessible::ObjectShow && h.role == QAccessible::Notification)
                said.push_back(h.name);
        return said;
    }

    std::vector<test::Heard> heard;
};

inline std::string Name(QWidget* widget)
{
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name).toStdString();
}

inline std::string Description(QWidget* widget)
{
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Description).toStdString();
}

}  // namespace tandoro::test
