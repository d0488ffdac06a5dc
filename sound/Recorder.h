// The sound module's recorder: Qt Multimedia's capture session and recorder writing a WAV file,
// with a meter reading the same source beside it.
#pragma once

#include "rules/SoundRecorder.h"
#include "sound/SoundPlayer.h"

#include <QAudioInput>
#include <QMediaCaptureSession>
#include <QMediaRecorder>
#include <QObject>
#include <QTimer>

class QAudioSource;
class QIODevice;

namespace tandoro {

class Recorder : public QObject, public SoundRecorder {
    Q_OBJECT

public:
    Recorder();
    ~Recorder() override;

    bool Record(const std::string& file, int maxMilliseconds) override;
    void Stop() override;
    bool recording() const override { return m_recording; }
    double TakeLevel() override;
    void SetOnEnded(std::function<void(bool written)> ended) override { m_ended = std::move(ended); }
    bool Play(const std::string& file) override;

private:
    void StopMeter();
    void Ended(bool written);

    QMediaCaptureSession m_session;
    QAudioInput m_input;
    QMediaRecorder m_recorder;
    QTimer m_limit;
    // Reads the source beside the recorder, for the level alone.
    QAudioSource* m_meter = nullptr;
    QIODevice* m_meterDevice = nullptr;
    double m_level = 0;
    bool m_recording = false;
    std::function<void(bool)> m_ended;
    SoundStream* m_playback;
};

}  // namespace tandoro
