// The picture set's reading thread.
#include "windows/SetLoader.h"

#include <QThread>

namespace tandoro {

SetLoader::SetLoader(Loaded done, QObject* parent) : QObject(parent), m_done(std::move(done)) {}

SetLoader::~SetLoader()
{
    // A read is bounded (at most 25 pictures, each within the bounds): waited for, so that no
    // thread outlives the window.
    if (m_thread != nullptr) {
        m_thread->wait();
        delete m_thread;
    }
}

void SetLoader::Load(const std::string& name, const std::string& language, std::size_t count)
{
    m_name = name;
    m_language = language;
    m_count = count;
    m_pending = true;
    if (!m_busy)
        StartNext();
}

void SetLoader::StartNext()
{
    m_pending = false;
    m_busy = true;
    auto result = std::make_shared<LoadedSet>();
    QThread* thread = QThread::create([result, name = m_name, language = m_language, count = m_count] {
        *result = LoadSetPictures(name, language, count);
    });
    thread->setObjectName(QStringLiteral("pictures"));
    m_thread = thread;
    connect(thread, &QThread::finished, this, [this, thread, result] {
        thread->deleteLater();
        m_thread = nullptr;
        m_busy = false;
        if (m_pending) {
            StartNext();
            return;
        }
        if (m_done)
            m_done(result);
    });
    thread->start(QThread::LowPriority);
}

}  // namespace tandoro
