// Reading the picture set in play on a thread of its own, so that no window waits for its files.
#pragma once

#include "view/SetPictures.h"

#include <QObject>

#include <functional>
#include <memory>
#include <string>

class QThread;

namespace tandoro {

// Reads one set at a time; a set asked for while another is read is read after it, and only
// the set last asked for is handed back.
class SetLoader : public QObject {
    Q_OBJECT

public:
    using Loaded = std::function<void(std::shared_ptr<const LoadedSet>)>;
    // done runs on the loader's thread (the window's) with each set read.
    SetLoader(Loaded done, QObject* parent);
    ~SetLoader() override;

    // Reads the set of that name for at most count items, in the language.
    void Load(const std::string& name, const std::string& language, std::size_t count);
    // Whether a read is under way.
    bool busy() const { return m_busy; }

private:
    void StartNext();

    Loaded m_done;
    bool m_busy = false;
    // The set asked for while another was read.
    bool m_pending = false;
    std::string m_name;
    std::string m_language;
    std::size_t m_count = 0;
    QThread* m_thread = nullptr;
};

}  // namespace tandoro
