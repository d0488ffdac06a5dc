// Qt Multimedia's warnings that there is no sound server or device, kept off standard error.
#include "sound/ServerMessages.h"

#include <QLoggingCategory>
#include <QString>
#include <QtGlobal>

#include <atomic>
#include <cstring>

// The same category as the sound thread's: one rule shows everything about the sound.
Q_LOGGING_CATEGORY(SoundServerLog, "tandoro.sound", QtInfoMsg)

namespace tandoro {

namespace {

std::atomic<QtMessageHandler> Previous{nullptr};
std::atomic<bool> Installed{false};

// Qt Multimedia 6.4 says these in its default category, from whichever thread meets the lack.
bool SaysThereIsNoServer(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type != QtWarningMsg
        || (context.category != nullptr && std::strcmp(context.category, "default") != 0))
        return false;
    return text.startsWith(QLatin1String("PulseAudioService: "))
        || text == QLatin1String("No audio device detected");
}

void Handle(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (SaysThereIsNoServer(type, context, text) && !SoundServerLog().isDebugEnabled())
        return;
    if (const QtMessageHandler previous = Previous.load())
        previous(type, context, text);
    else
        qt_message_output(type, context, text);
}

}  // namespace

void HushNoSoundServerWarnings()
{
    if (Installed.exchange(true))
        return;
    Previous.store(qInstallMessageHandler(Handle));
}

}  // namespace tandoro
