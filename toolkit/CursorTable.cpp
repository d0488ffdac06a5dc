// The program's numbered cursors.
#include "toolkit/CursorTable.h"

namespace tandoro {

QCursor CursorTable::cursor(int slot) const
{
    const auto found = m_cursors.find(slot);
    return found == m_cursors.end() ? QCursor(Qt::ArrowCursor) : found->second;
}

}  // namespace tandoro
