// Recording a family's sentence and playing it back.
#include "sound/Recorder.h"

#include "sound/Recording.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSource>
#include <QMediaDevices>
#include <QMediaFormat>
#include <QUrl>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace tandoro {

// Records the default audio input to a file and plays recordings back. Record starts the recorder,
// a level meter on the same source and the time limit. Stop, called directly or by the limit, only
// asks the recorder to stop; the recorder's signals then lead to Ended, which hands the result to
// the callback. Play is separate: it decodes a file and passes the samples to the playback stream.
Recorder::Recorder() : m_playback(new SoundStream(this))
{
    m_session.setAudioInput(&m_input);
    m_session.setRecorder(&m_recorder);
    QMediaFormat format;
    format.setFileFormat(QMediaFormat::Wave);
    format.setAudioCodec(QMediaFormat::AudioCodec::Wave);
    m_recorder.setMediaFormat(format);
    m_limit.setSingleShot(true);
    connect(&m_limit, &QTimer::timeout, this, &Recorder::Stop);
    connect(&m_recorder, &QMediaRecorder::recorderStateChanged, this,
            [this](QMediaRecorder::RecorderState state) {
                if (state == QMediaRecorder::StoppedState && m_recording)
                    Ended(m_recorder.error() == QMediaRecorder::NoError);
            });
    connect(&m_recorder, &QMediaRecorder::errorOccurred, this, [this] {
        if (m_recording)
            Ended(false);
    });
}

Recorder::~Recorder()
{
    // Cleared before stop(), whose state change would otherwise reach Ended and run the callback
    // from inside the destructor.
    m_ended = nullptr;
    m_recorder.stop();
    StopMeter();
}

bool Recorder::Record(const std::string& file, int maxMilliseconds)
{
    if (m_recording)
        return false;
    const QAudioDevice source = QMediaDevices::defaultAudioInput();
    if (source.isNull())
        return false;
    m_input.setDevice(source);
    m_recorder.setOutputLocation(QUrl::fromLocalFile(QString::fromStdString(file)));
    // Set before record(), because the signal handlers ignore whatever arrives while it is false.
    m_recording = true;
    m_level = 0;
    m_recorder.record();
    if (m_recorder.error() != QMediaRecorder::NoError) {
        m_recording = false;
        return false;
    }
    QAudioFormat format;
    format.setSampleRate(16000);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    m_meter = new QAudioSource(source, format, this);
    m_meterDevice = m_meter->start();
    if (m_meterDevice != nullptr) {
        connect(m_meterDevice, &QIODevice::readyRead, this, [this] {
            const QByteArray bytes = m_meterDevice->readAll();
            for (qsizetype at = 0; at + 1 < bytes.size(); at += 2) {
                std::int16_t sample = 0;
                std::memcpy(&sample, bytes.constData() + at, sizeof sample);
                // Keeps the peak since the last TakeLevel, from 0 to 1: a sample of -16384 gives
                // 0.5. Widening to int first lets -32768 become 32768, which 16 bits cannot hold.
                m_level = std::max(m_level, std::abs(static_cast<int>(sample)) / 32768.0);
            }
        });
    }
    m_limit.start(maxMilliseconds);
    return true;
}

void Recorder::Stop()
{
    m_limit.stop();
    if (m_recording)
        m_recorder.stop();
    StopMeter();
}

// Taking the level resets it, so a call reports the peak since the one before.
double Recorder::TakeLevel()
{
    const double level = m_level;
    m_level = 0;
    return level;
}

bool Recorder::Play(const std::string& file)
{
    const DecodedRecording recording = DecodeRecording(file);
    if (recording.Samples.empty())
        return false;
    // QByteArray copies the samples here, as the decoded recording ends with this function.
    return m_playback->Start(
        QByteArray(reinterpret_cast<const char*>(recording.Samples.data()),
                   static_cast<qsizetype>(recording.Samples.size() * sizeof(std::int16_t))),
        recording.SampleRate);
}

// Stop and then Ended may both come here for one recording; the null check makes the second call
// do nothing.
void Recorder::StopMeter()
{
    if (m_meter == nullptr)
        return;
    m_meter->stop();
    m_meter->deleteLater();
    m_meter = nullptr;
    m_meterDevice = nullptr;
}

void Recorder::Ended(bool written)
{
    // Cleared before the callback, so a later signal of the same recording is not reported twice
    // and the callback finds the recorder free to record again.
    m_recording = false;
    m_limit.stop();
    StopMeter();
    if (m_ended)
        m_ended(written);
}

}  // namespace tandoro

// Called on the dialog's thread, which then owns the recorder.
extern "C" Q_DECL_EXPORT tandoro::SoundRecorder* tandoro_make_sound_recorder()
{
    return new tandoro::Recorder();
}
