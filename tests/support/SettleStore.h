// Waiting, in a test, for the operations on the store that the game window has said.
#pragma once

#include "shell/StoreOperations.h"

#include <QCoreApplication>

namespace tandoro::test {

// Until every operation said so far has ended and the window has shown its outcome, with
// whatever that opened closed again. Events go on meanwhile, as in the program.
inline void SettleStore(const StoreOperations& operations)
{
    while (operations.pending() > 0)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

}  // namespace tandoro::test
