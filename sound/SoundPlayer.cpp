// Playing the effects and the phrases, each on a fresh sink.
#include "sound/SoundPlayer.h"

#include "sound/Recording.h"
#include "sound/ServerMessages.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QFile>
#include <QMediaDevices>
#include <QTimer>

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
    ":/tandoro/sounds/found.wav",
    ":/tandoro/sounds/newbest.wav",
    ":/tandoro/sounds/gameover.wav",
};

// The samples of a built-in WAV file of mono 16-bit samples, as the build renders the effects;
// none for a file that is not one.
QByteArray ReadWave(const QString& path, int& sampleRate)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray wave = file.readAll();
    const auto number = [&wave](qsizetype at, int bytes) {
        quint32 value = 0;
        for (int i = bytes - 1; i >= 0; --i)
            value = value << 8 | static_cast<quint8>(wave[at + i]);
        return value;
    };
    sampleRate = 0;
    for (qsizetype at = 12; at + 8 <= wave.size();) {
        const QByteArray id = wave.mid(at, 4);
        const quint32 size = number(at + 4, 4);
        if (id == "fmt " && at + 24 <= wave.size()) {
            const bool mono16 = number(at + 8, 2) == 1 && number(at + 10, 2) == 1 && number(at + 22, 2) == 16;
            sampleRate = mono16 ? static_cast<int>(number(at + 12, 4)) : 0;
        } else if (id == "data" && sampleRate > 0) {
            return wave.mid(at + 8, size);
        }
        at += 8 + size + (size & 1);
    }
    return {};
}

}  // namespace

SoundStream::~SoundStream()
{
    if (m_sink != nullptr)
        m_sink->stop();
}

bool SoundStream::Start(QByteArray samples, int sampleRate)
{
    // A sink stopped and started again in Qt 6.4 stays silent on PulseAudio now and then (so
    // does QSoundEffect, which reuses its own), so each sound has a sink of its own, and the
    // one before it goes with what it still plays.
    End();
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull() || samples.isEmpty())
        return false;
    QAudioFormat format;
    format.setSampleRate(sampleRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    m_sink = new QAudioSink(device, format, this);
    m_sink->setBufferSize(format.bytesForDuration(SinkBufferMs * 1000));
    // A sound played to its end lets go of the server's stream, which would otherwise stay
    // open and keep the sink's timer waking the thread. The sink is idle once it has handed the
    // server the last samples, which the server may play for a while yet: it is let go once
    // the sound has had its time.
    connect(m_sink, &QAudioSink::stateChanged, this, [this, sink = m_sink](QAudio::State state) {
        if (state != QAudio::IdleState || sink != m_sink)
            return;
        const qint64 left = m_soundMs - m_clock.elapsed() + ReleaseAfterEndMs;
        QTimer::singleShot(std::max<qint64>(left, 0), sink, [this, sink] {
            if (sink == m_sink && sink->state() == QAudio::IdleState)
                End();
        });
    });
    m_samples = std::move(samples);
    m_buffer.setBuffer(&m_samples);
    m_buffer.open(QIODevice::ReadOnly);
    m_soundMs = static_cast<qint64>(m_samples.size() / 2) * 1000 / sampleRate;
    m_clock.start();
    m_sink->start(&m_buffer);
    return true;
}

void SoundStream::End()
{
    if (m_sink == nullptr)
        return;
    m_sink->stop();
    m_sink->deleteLater();
    m_sink = nullptr;
    m_buffer.close();
}

SoundPlayer::SoundPlayer() : m_effectStream(new SoundStream(this)), m_phraseStream(new SoundStream(this))
{
    // Connects to the sound server now, on this thread, rather than at the first sound.
    (void)QMediaDevices::defaultAudioOutput();
    for (std::size_t i = 0; i < m_effects.size(); ++i) {
        Effect& effect = m_effects[i];
        effect.Samples = ReadWave(QString::fromLatin1(EffectFiles[i]), effect.SampleRate);
        effect.Milliseconds = effect.SampleRate > 0
            ? static_cast<int>(effect.Samples.size() / 2 * 1000 / effect.SampleRate)
            : 0;
    }
}

int SoundPlayer::Play(SoundEffect effect)
{
    if (effect == SoundEffect::None)
        return 0;
    const Effect& sound = m_effects[static_cast<std::size_t>(effect) - 1];
    // A server without a device, or none at all, leaves the effect silent.
    return m_effectStream->Start(sound.Samples, sound.SampleRate) ? sound.Milliseconds : 0;
}

void SoundPlayer::SetLanguage(const std::string& language)
{
    m_speech.SetVoice(VoiceFor(language));
}

void SoundPlayer::Say(const std::string& sentence)
{
    SpokenSamples spoken = m_speech.Say(sentence);
    if (spoken.Samples.empty())
        return;
    m_phraseStream->Start(QByteArray(reinterpret_cast<const char*>(spoken.Samples.data()),
                                     static_cast<qsizetype>(spoken.Samples.size() * sizeof(std::int16_t))),
                          spoken.SampleRate);
}

bool SoundPlayer::PlayRecording(const std::string& file)
{
    const DecodedRecording recording = DecodeRecording(file);
    if (recording.Samples.empty())
        return false;
    m_phraseStream->Start(QByteArray(reinterpret_cast<const char*>(recording.Samples.data()),
                                     static_cast<qsizetype>(recording.Samples.size() * sizeof(std::int16_t))),
                          recording.SampleRate);
    return true;
}

}  // namespace tandoro

// Called on the sound thread, which then owns the player.
extern "C" Q_DECL_EXPORT tandoro::SoundOutput* tandoro_make_sound_output()
{
    tandoro::HushNoSoundServerWarnings();
    return new tandoro::SoundPlayer();
}
