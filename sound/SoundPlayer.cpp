// Playing the effects and the phrases.
#include "sound/SoundPlayer.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

namespace tandoro {

namespace {

// How much of a phrase the sound server is handed ahead, in milliseconds: small, so that a
// phrase starts soon and a new one cuts the old at once.
constexpr int SinkBufferMs = 60;

// The effects' files, built in by the module, in SoundEffect order from Found.
constexpr std::array<const char*, 3> EffectFiles = {
    "qrc:/tandoro/sounds/found.wav",
    "qrc:/tandoro/sounds/newbest.wav",
    "qrc:/tandoro/sounds/gameover.wav",
};

}  // namespace

TSoundPlayer::TSoundPlayer()
{
    // Connects to the sound server now, on this thread, rather than at the first sound.
    (void)QMediaDevices::defaultAudioOutput();
    for (std::size_t i = 0; i < m_effects.size(); ++i) {
        auto* effect = new QSoundEffect(this);
        effect->setSource(QUrl(QString::fromLatin1(EffectFiles[i])));
        m_effects[i] = effect;
    }
}

TSoundPlayer::~TSoundPlayer()
{
    if (m_sink != nullptr)
        m_sink->stop();
}

void TSoundPlayer::Play(SoundEffect effect)
{
    if (effect == SoundEffect::None)
        return;
    QSoundEffect* const sound = m_effects[static_cast<std::size_t>(effect) - 1];
    // A server without a device, or none at all, leaves the effect in its error state: silent.
    sound->play();
}

void TSoundPlayer::SetLanguage(const std::string& language)
{
    m_speech.SetVoice(VoiceFor(language));
}

bool TSoundPlayer::MakeSink(int sampleRate)
{
    if (m_sink != nullptr && m_sinkRate == sampleRate)
        return true;
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull())
        return false;
    QAudioFormat format;
    format.setSampleRate(sampleRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    delete m_sink;
    m_sink = new QAudioSink(device, format, this);
    m_sink->setBufferSize(format.bytesForDuration(SinkBufferMs * 1000));
    m_sinkRate = sampleRate;
    return true;
}

void TSoundPlayer::Say(const std::string& sentence)
{
    SpokenSamples spoken = m_speech.Say(sentence);
    if (spoken.Samples.empty() || !MakeSink(spoken.SampleRate))
        return;
    // The sink reads the buffer as it plays: stopped first, it lets go of the old phrase.
    m_sink->stop();
    m_buffer.close();
    m_samples = QByteArray(reinterpret_cast<const char*>(spoken.Samples.data()),
                           static_cast<qsizetype>(spoken.Samples.size() * sizeof(std::int16_t)));
    m_buffer.setBuffer(&m_samples);
    m_buffer.open(QIODevice::ReadOnly);
    m_sink->start(&m_buffer);
}

}  // namespace tandoro

// Called on the sound thread, which then owns the player.
extern "C" Q_DECL_EXPORT tandoro::SoundOutput* tandoro_make_sound_output()
{
    return new tandoro::TSoundPlayer();
}
