// The program's numbered cursors: a slot holds a loaded cursor or nothing.
#pragma once

#include <QCursor>

#include <map>

namespace tandoro {

class CursorTable {
public:
    void set(int slot, const QCursor& cursor) { m_cursors.insert_or_assign(slot, cursor); }
    bool has(int slot) const { return m_cursors.count(slot) != 0; }
    // The cursor in the slot; the default arrow for a slot that holds none.
    QCursor cursor(int slot) const;

private:
    std::map<int, QCursor> m_cursors;
};

}  // namespace tandoro
