// The sound module's player: the effects through QSoundEffect, the phrases synthesised into
// memory and played through a QAudioSink.
#pragma once

#include "sound/SoundOutput.h"
#include "sound/Speech.h"

#include <QBuffer>
#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>

#include <array>
#include <cstdint>
#include <memory>

class QAudioSink;
class QSoundEffect;

namespace tandoro {

class SoundPlayer : public QObject, public SoundOutput {
    Q_OBJECT

public:
    SoundPlayer();
    ~SoundPlayer() override;

    void Play(SoundEffect effect) override;
    void SetLanguage(const std::string& language) override;
    void Say(const std::string& sentence) override;

private:
    // A new sink for the next phrase, at the synthesiser's sample rate; false without a device.
    bool MakeSink(int sampleRate);
    // Cuts off the phrase playing, if any, and lets go of its sink.
    void EndPhrase();

    // Index SoundEffect - 1; each loaded from the built-in WAV at creation.
    std::array<QSoundEffect*, 3> m_effects{};
    Speech m_speech;
    // The phrase's sink, while it plays; null before the first and after each has ended.
    QAudioSink* m_sink = nullptr;
    QByteArray m_samples;
    QBuffer m_buffer;
    // The phrase playing: its length and the time since it started.
    qint64 m_phraseMs = 0;
    QElapsedTimer m_phraseClock;
};

}  // namespace tandoro
