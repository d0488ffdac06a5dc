// A window that start-up makes when it is first asked for, then keeps for the run.
#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace tandoro {

// Holds at most one T: made by the factory at the first get(), the same one after that, and
// destroyed with the holder. Neither copied nor moved, since factories refer to their
// neighbours by address.
template <typename T> class MadeOnFirstUse {
public:
    explicit MadeOnFirstUse(std::function<std::unique_ptr<T>()> make) : m_make(std::move(make)) {}
    MadeOnFirstUse(const MadeOnFirstUse&) = delete;
    MadeOnFirstUse& operator=(const MadeOnFirstUse&) = delete;

    T* get()
    {
        if (!m_made)
            m_made = m_make();
        return m_made.get();
    }
    T& operator*() { return *get(); }
    T* operator->() { return get(); }
    // Null until the first get(); makes nothing.
    T* ifMade() const { return m_made.get(); }

private:
    std::function<std::unique_ptr<T>()> m_make;
    std::unique_ptr<T> m_made;
};

}  // namespace tandoro
