// The sound module's player: the effects through QSoundEffect, the phrases synthesised into
// memory and played through a QAudioSink.
#pragma once

#include "sound/Speech.h"
#include "sound/SoundOutput.h"

#include <QByteArray>
#include <QBuffer>
#include <QObject>

#include <array>
#include <memory>

class QAudioSink;
class QSoundEffect;

namespace tandoro {

class TSoundPlayer : public QObject, public SoundOutput {
    Q_OBJECT

public:
    TSoundPlayer();
    ~TSoundPlayer() override;

    void Play(SoundEffect effect) override;
    void SetLanguage(const std::string& language) override;
    void Say(const std::string& sentence) override;

private:
    // Made at the first phrase, for the synthesiser's sample rate.
    bool MakeSink(int sampleRate);

    // Index SoundEffect - 1; each loaded from the built-in WAV at creation.
    std::array<QSoundEffect*, 3> m_effects{};
    Speech m_speech;
    QAudioSink* m_sink = nullptr;
    int m_sinkRate = 0;
    QByteArray m_samples;
    QBuffer m_buffer;
};

}  // namespace tandoro
