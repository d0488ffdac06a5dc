// The sound module's player: the effects and the phrases, synthesised into memory, each played
// through a QAudioSink of its own.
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

namespace tandoro {

// One sound at a time on a stream of the server's: a new one cuts off the one before it.
class SoundStream : public QObject {
    Q_OBJECT

public:
    explicit SoundStream(QObject* parent) : QObject(parent) {}
    ~SoundStream() override;

    // Mono 16-bit samples at sampleRate per second; false without a device.
    bool Start(QByteArray samples, int sampleRate);
    // Cuts off the sound playing, if any, and lets go of its sink.
    void End();

private:
    // The sound's sink, while it plays; null before the first and after each has ended.
    QAudioSink* m_sink = nullptr;
    QByteArray m_samples;
    QBuffer m_buffer;
    // The sound playing: its length and the time since it started.
    qint64 m_soundMs = 0;
    QElapsedTimer m_clock;
};

class SoundPlayer : public QObject, public SoundOutput {
    Q_OBJECT

public:
    SoundPlayer();

    int Play(SoundEffect effect) override;
    void SetLanguage(const std::string& language) override;
    void Say(const std::string& sentence) override;
    bool PlayRecording(const std::string& file) override;

private:
    // A built-in effect: its samples and their rate.
    struct Effect {
        QByteArray Samples;
        int SampleRate = 0;
        int Milliseconds = 0;
    };

    // Index SoundEffect - 1; each read from the built-in WAV at creation.
    std::array<Effect, 3> m_effects{};
    Speech m_speech;
    SoundStream* m_effectStream;
    SoundStream* m_phraseStream;
};

}  // namespace tandoro
