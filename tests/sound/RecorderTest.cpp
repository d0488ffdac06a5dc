// Recording a sentence through the sound module, against a real sound server: a PulseAudio of
// the test's own whose null sink's monitor is the default source, with a known tone played into
// the sink while the recorder listens; and decoding the recordings a set may hold.
#include "SetFolder.h"
#include "rules/SoundRecorder.h"
#include "sound/Recording.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLibrary>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <memory>

namespace tandoro {
namespace {

// The strength of one frequency in the samples (Goertzel), per sample.
double Strength(const DecodedRecording& sound, double hertz)
{
    const double w = 2.0 * M_PI * hertz / sound.SampleRate;
    double s1 = 0;
    double s2 = 0;
    for (const std::int16_t sample : sound.Samples) {
        const double s0 = sample + 2.0 * std::cos(w) * s1 - s2;
        s2 = s1;
        s1 = s0;
    }
    return std::sqrt(s1 * s1 + s2 * s2 - 2.0 * std::cos(w) * s1 * s2)
        / static_cast<double>(sound.Samples.size());
}

TEST(RecordingTest, AWaveOfOneOrTwoChannelsDecodesToOneAndWhatIsNoRecordingToNothing)
{
    test::SetFolder folder;
    const DecodedRecording mono =
        DecodeRecording(folder.Write("mono.wav", test::WaveBytes(16000, 8000, 440.0)));
    EXPECT_EQ(mono.SampleRate, 16000);
    ASSERT_EQ(mono.Samples.size(), 8000u);
    EXPECT_GT(Strength(mono, 440.0), 20 * Strength(mono, 1000.0));
    const DecodedRecording stereo =
        DecodeRecording(folder.Write("stereo.wav", test::WaveBytes(44100, 4410, 440.0, 2)));
    EXPECT_EQ(stereo.SampleRate, 44100);
    EXPECT_EQ(stereo.Samples.size(), 4410u);
    EXPECT_GT(Strength(stereo, 440.0), 20 * Strength(stereo, 1000.0));

    std::string cut = test::WaveBytes(16000, 8000);
    cut.resize(cut.size() / 2);
    EXPECT_EQ(DecodeRecording(folder.Write("cut.wav", cut)).Samples.size(), 3989u)
        << "a file cut short plays what it has";
    for (const char* name : {"text.wav", "fake.ogg", "missing.wav"}) {
        if (std::string(name) != "missing.wav")
            folder.Write(name,
                         std::string(name) == "fake.ogg" ? "OggS but nothing after" : "not a recording");
        const DecodedRecording none = DecodeRecording(folder.root() / name);
        EXPECT_TRUE(none.Samples.empty()) << name;
        EXPECT_EQ(none.SampleRate, 0) << name;
    }
    // A sentence, not a song.
    EXPECT_TRUE(DecodeRecording(folder.Write("long.wav", test::WaveBytes(8000, 8000 * 31))).Samples.empty());
}

// A PulseAudio of the test's own, its null sink the default sink and a source that hears the
// sink's monitor the default source, for this process.
class PrivateSoundServer {
public:
    PrivateSoundServer()
    {
        const QString folder = m_folder.path();
        m_server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), folder);
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder);
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), folder);
        environment.remove(QStringLiteral("PULSE_SERVER"));
        m_server.setProcessEnvironment(environment);
        m_server.setStandardErrorFile(QProcess::nullDevice());
        m_server.start(
            QStringLiteral("pulseaudio"),
            {QStringLiteral("-n"), QStringLiteral("--daemonize=no"), QStringLiteral("--exit-idle-time=-1"),
             QStringLiteral("--use-pid-file=no"), QStringLiteral("--load=module-null-sink sink_name=null"),
             // What a microphone would be: a source of its own (not a monitor, which
             // the desktop's list of inputs leaves out) that hears the sink.
             QStringLiteral("--load=module-remap-source master=null.monitor source_name=microphone"),
             QStringLiteral("--load=module-native-protocol-unix socket=%1/native auth-anonymous=1")
                 .arg(folder)});
        const QString address = QStringLiteral("unix:%1/native").arg(folder);
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < 10000) {
            if (QProcess::execute(QStringLiteral("pactl"),
                                  {QStringLiteral("--server"), address, QStringLiteral("info")})
                == 0) {
                m_ready = true;
                break;
            }
            QTest::qWait(100);
        }
        qputenv("PULSE_SERVER", address.toLocal8Bit());
        QProcess::execute(QStringLiteral("pactl"),
                          {QStringLiteral("--server"), address, QStringLiteral("set-default-source"),
                           QStringLiteral("microphone")});
    }
    ~PrivateSoundServer()
    {
        m_server.terminate();
        m_server.waitForFinished(5000);
    }
    bool ready() const { return m_ready; }

private:
    QTemporaryDir m_folder;
    QProcess m_server;
    bool m_ready = false;
};

TEST(RecorderTest, RecordsTheDefaultSourceIntoAFileThatHoldsTheToneItHeard)
{
    const PrivateSoundServer server;
    ASSERT_TRUE(server.ready()) << "pulseaudio (Debian package pulseaudio, pulseaudio-utils) did not start";
    QLibrary module(QStringLiteral(TANDORO_SOUND_MODULE_FILE));
    auto make = reinterpret_cast<MakeSoundRecorderFunction>(module.resolve(MakeSoundRecorderSymbol));
    ASSERT_NE(make, nullptr) << module.errorString().toStdString();
    std::unique_ptr<SoundRecorder> recorder(make());

    test::SetFolder folder;
    // 660 Hz for three seconds, longer than the recording, so that it sounds all through it.
    const std::filesystem::path tone = folder.Write("tone.wav", test::WaveBytes(16000, 48000, 660.0));
    const std::filesystem::path take = folder.root() / "take.wav";
    bool ended = false;
    bool written = false;
    recorder->SetOnEnded([&](bool ok) {
        ended = true;
        written = ok;
    });
    // The server's devices are listed a moment after the module connects.
    bool playing = false;
    for (QElapsedTimer listed; !playing && (!listed.isValid() || listed.elapsed() < 5000);
         QTest::qWait(100)) {
        if (!listed.isValid())
            listed.start();
        playing = recorder->Play(tone.string());
    }
    ASSERT_TRUE(playing) << "nothing plays into the null sink";
    ASSERT_TRUE(recorder->Record(take.string(), 1500)) << "the recorder did not start";
    double loudest = 0;
    QElapsedTimer waited;
    waited.start();
    while (!ended && waited.elapsed() < 10000) {
        QTest::qWait(50);
        loudest = std::max(loudest, recorder->TakeLevel());
    }
    ASSERT_TRUE(ended) << "the recording never ended on its own";
    ASSERT_TRUE(written);
    EXPECT_GT(loudest, 0.05) << "the level meter heard nothing";

    const DecodedRecording heard = DecodeRecording(take);
    ASSERT_GT(heard.SampleRate, 0) << "the take is no WAV of PCM samples";
    EXPECT_GT(heard.Samples.size(), static_cast<std::size_t>(heard.SampleRate) / 2);
    EXPECT_LT(heard.Samples.size(), static_cast<std::size_t>(heard.SampleRate) * 3) << "longer than its time";
    EXPECT_GT(Strength(heard, 660.0), 10 * Strength(heard, 440.0)) << "the tone is not in the take";
    EXPECT_GT(Strength(heard, 660.0), 10 * Strength(heard, 1000.0)) << "the tone is not in the take";
}

}  // namespace
}  // namespace tandoro
