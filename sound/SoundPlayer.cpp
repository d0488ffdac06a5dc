// Playing the effects and the phrases.
#include "sound/SoundPlayer.h"

#include "sound/ServerMessages.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>

#include <algorithm>

namespace tandoro {

namespace {

// How much of a phrase the sound server is handed ahead, in milliseconds: small, so that a
// phrase starts soon and a new one cuts the old at once.
constexpr int SinkBufferMs = 60;
// After a phrase's own length, for the server's latency.
constexpr qint64 ReleaseAfterEndMs = 500;

// The effects' files, built in by the module, in SoundEffect order from Found.
constexpr std::array<const char*, 3> EffectFiles = {
    "qrc:/tandoro/sounds/found.wav",
    "qrc:/tandoro/sounds/newbest.wav",
    "qrc:/tandoro/sounds/gameover.wav",
};

}  // namespace

SoundPlayer::SoundPlayer()
{
    // Connects to the sound server now, on this thread, rather than at the first sound.
    (void)QMediaDevices::defaultAudioOutput();
    for (std::size_t i = 0; i < m_effects.size(); ++i) {
        auto* effect = new QSoundEffect(this);
        effect->setSource(QUrl(QString::fromLatin1(EffectFiles[i])));
        m_effects[i] = effect;
    }
}

SoundPlayer::~SoundPlayer()
{
    if (m_sink != nullptr)
        m_sink->stop();
}

void SoundPlayer::Play(SoundEffect effect)
{
    if (effect == SoundEffect::None)
        return;
    QSoundEffect* const sound = m_effects[static_cast<std::size_t>(effect) - 1];
    // A server without a device, or none at all, leaves the effect in its error state: silent.
    sound->play();
}

void SoundPlayer::SetLanguage(const std::string& language)
{
    m_speech.SetVoice(VoiceFor(language));
}

bool SoundPlayer::MakeSink(int sampleRate)
{
    // A sink stopped and started again in Qt 6.4 stays silent on PulseAudio, so each phrase has
    // a sink of its own, and the one before it goes with what it still plays.
    EndPhrase();
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull())
        return false;
    QAudioFormat format;
    format.setSampleRate(sampleRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    m_sink = new QAudioSink(device, format, this);
    m_sink->setBufferSize(format.bytesForDuration(SinkBufferMs * 1000));
    // A phrase said to its end lets go of the server's stream, which would otherwise stay
    // open and keep the sink's timer waking the thread. The sink is idle once it has handed the
    // server the last samples, which the server may play for a while yet: it is let go once
    // the phrase has had its time.
    connect(m_sink, &QAudioSink::stateChanged, this, [this, sink = m_sink](QAudio::State state) {
        if (state != QAudio::IdleState || sink != m_sink)
            return;
        const qint64 left = m_phraseMs - m_phraseClock.elapsed() + ReleaseAfterEndMs;
        QTimer::singleShot(std::max<qint64>(left, 0), sink, [this, sink] {
            if (sink == m_sink && sink->state() == QAudio::IdleState)
                EndPhrase();
        });
    });
    return true;
}

void SoundPlayer::EndPhrase()
{
    if (m_sink == nullptr)
        return;
    m_sink->stop();
    m_sink->deleteLater();
    m_sink = nullptr;
    m_buffer.close();
}

void SoundPlayer::Say(const std::string& sentence)
{
    SpokenSamples spoken = m_speech.Say(sentence);
    if (spoken.Samples.empty() || !MakeSink(spoken.SampleRate))
        return;
    m_samples = QByteArray(reinterpret_cast<const char*>(spoken.Samples.data()),
                           static_cast<qsizetype>(spoken.Samples.size() * sizeof(std::int16_t)));
    m_buffer.setBuffer(&m_samples);
    m_buffer.open(QIODevice::ReadOnly);
    m_phraseMs = static_cast<qint64>(spoken.Samples.size()) * 1000 / spoken.SampleRate;
    m_phraseClock.start();
    m_sink->start(&m_buffer);
}

}  // namespace tandoro

// Called on the sound thread, which then owns the player.
extern "C" Q_DECL_EXPORT tandoro::SoundOutput* tandoro_make_sound_output()
{
    tandoro::HushNoSoundServerWarnings();
    return new tandoro::SoundPlayer();
}
