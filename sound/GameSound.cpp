// The sound thread, the module's loading and the cues' way to it.
#include "sound/GameSound.h"

#include "sound/ServerProbe.h"
#include "sound/SoundModule.h"
#include "sound/SoundOutput.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QLibrary>
#include <QLoggingCategory>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <string>

// Each cue as it is made and as it is played, with the monotonic clock's milliseconds, for
// timing the sound against what caused it, and each phrase's markup, for checking a recording
// against what was said: QT_LOGGING_RULES="tandoro.sound.debug=true".
Q_LOGGING_CATEGORY(SoundLog, "tandoro.sound", QtInfoMsg)

namespace tandoro {

namespace {

// An effect that cannot start within this many milliseconds of its event belongs to a moment
// gone by, as after a sound server that answered late.
constexpr qint64 StaleEffectMs = 500;
// From the first frame to the loading of the module.
constexpr int SettleMs = 1000;
// How long the sound thread waits for a sound server's answer, and how long after a server
// that did not answer it asks again, at the next sound: one may have started since.
constexpr std::chrono::milliseconds ServerAnswerWithin{500};
constexpr qint64 AskServerAgainMs = 5000;

const char* EventName(SoundEvent event)
{
    switch (event) {
    case SoundEvent::GameStarted: return "started";
    case SoundEvent::TargetFound: return "found";
    case SoundEvent::AllFound: return "allfound";
    case SoundEvent::NewBest: return "newbest";
    case SoundEvent::GameStopped: return "stopped";
    case SoundEvent::WrongPick: return "wrong";
    case SoundEvent::FindAsked: return "asked";
    }
    return "none";
}

const char* EffectName(SoundEffect effect)
{
    switch (effect) {
    case SoundEffect::None: return "none";
    case SoundEffect::Found: return "found";
    case SoundEffect::NewBest: return "newbest";
    case SoundEffect::GameOver: return "gameover";
    }
    return "none";
}

// Milliseconds of the monotonic clock (CLOCK_MONOTONIC), which other programs read too.
qint64 Now()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

}  // namespace

// Lives on the sound thread; loads the module at the first request, once, and keeps it.
class SoundWorker : public QObject {
public:
    SoundWorker(QString language, std::shared_ptr<const std::atomic<std::uint64_t>> newestPhrase,
                std::shared_ptr<const std::atomic<bool>> screenReader)
        : m_language(std::move(language)),
          m_newestPhrase(std::move(newestPhrase)),
          m_screenReader(std::move(screenReader))
    {
    }
    ~SoundWorker() override { m_output.reset(); }

    void Play(SoundEffect effect, qint64 madeAt)
    {
        if (Now() - madeAt > StaleEffectMs || !Load())
            return;
        const qint64 now = Now();
        const int length = m_output->Play(effect);
        m_effectEndsAt = std::max(m_effectEndsAt, now + length);
        qCDebug(SoundLog, "play %s at %lld for %d ms", EffectName(effect), static_cast<long long>(now),
                length);
    }

    // Said once the effect sounding has ended, so that the phrase follows it, and only while
    // it is still the newest and no screen reader speaks: one that started since the phrase was
    // asked for, as at start-up, announces the same news itself.
    // A recording, when given, is played in the phrase's place; one that cannot be played
    // leaves the phrase to the synthesiser.
    void Say(const std::string& phrase, const std::string& recording, std::uint64_t number)
    {
        if (number != m_newestPhrase->load() || m_screenReader->load() || !Load())
            return;
        if (const qint64 wait = m_effectEndsAt - Now(); wait > 0) {
            QTimer::singleShot(std::chrono::milliseconds(wait), this,
                               [this, phrase, recording, number] { Say(phrase, recording, number); });
            return;
        }
        if (!recording.empty() && m_output->PlayRecording(recording)) {
            qCDebug(SoundLog, "play recording at %lld: %s", static_cast<long long>(Now()), recording.c_str());
            return;
        }
        if (!recording.empty())
            qCInfo(SoundLog, "\"%s\" is not played: it is not a recording.", recording.c_str());
        qCDebug(SoundLog, "say at %lld: %s", static_cast<long long>(Now()), phrase.c_str());
        m_output->Say(phrase);
    }

    // Drops the player on the thread that made it.
    void Close() { m_output.reset(); }

    // The module, loaded once a sound server answers; false while none does. A missing
    // module is looked for once.
    bool Load()
    {
        if (m_output != nullptr)
            return true;
        if (m_moduleMissing || (m_askedServerAt != 0 && Now() - m_askedServerAt < AskServerAgainMs))
            return false;
        m_askedServerAt = Now();
        if (AskSoundServer(ServerAnswerWithin) == ServerAnswer::None) {
            qCDebug(SoundLog, "no sound server answers at %lld: the module is not loaded",
                    static_cast<long long>(Now()));
            return false;
        }
        for (const QString& path : SoundModulePaths()) {
            QLibrary module(path);
            // Qt Multimedia keeps threads and handlers of its own: never unloaded.
            module.setLoadHints(QLibrary::PreventUnloadHint);
            auto make = reinterpret_cast<MakeSoundOutputFunction>(module.resolve(MakeSoundOutputSymbol));
            if (make == nullptr)
                continue;
            m_output.reset(make());
            m_output->SetLanguage(m_language.toStdString());
            return true;
        }
        m_moduleMissing = true;
        qCInfo(SoundLog, "The sound module was not found: the game plays silently.");
        return false;
    }

private:
    QString m_language;
    std::shared_ptr<const std::atomic<std::uint64_t>> m_newestPhrase;
    std::shared_ptr<const std::atomic<bool>> m_screenReader;
    bool m_moduleMissing = false;
    // When a sound server was last asked for, on the clock of Now; 0 before the first time.
    qint64 m_askedServerAt = 0;
    std::unique_ptr<SoundOutput> m_output;
    // When the last effect started ends, on the clock of Now; 0 before the first.
    qint64 m_effectEndsAt = 0;
};

// Keeps the flag that tells the sound thread whether a screen reader runs: Qt's bridge to it
// turns active some time after start-up, and again whenever a reader comes or goes.
class ScreenReaderWatch : public QAccessible::ActivationObserver {
public:
    explicit ScreenReaderWatch(std::shared_ptr<std::atomic<bool>> active) : m_active(std::move(active))
    {
        m_active->store(QAccessible::isActive());
        QAccessible::installActivationObserver(this);
    }
    ~ScreenReaderWatch() override { QAccessible::removeActivationObserver(this); }
    ScreenReaderWatch(const ScreenReaderWatch&) = delete;
    ScreenReaderWatch& operator=(const ScreenReaderWatch&) = delete;

    void accessibilityActiveChanged(bool active) override { m_active->store(active); }

private:
    std::shared_ptr<std::atomic<bool>> m_active;
};

GameSound::GameSound(bool muted, const QString& language, QObject* parent)
    : QObject(parent),
      m_muted(muted),
      m_language(language),
      m_newestPhrase(std::make_shared<std::atomic<std::uint64_t>>(0)),
      m_screenReader(std::make_shared<std::atomic<bool>>(false))
{
    if (m_muted)
        return;
    m_screenReaderWatch = std::make_unique<ScreenReaderWatch>(m_screenReader);
    m_thread = new QThread();
    m_thread->setObjectName(QStringLiteral("sound"));
    m_worker = new SoundWorker(m_language, m_newestPhrase, m_screenReader);
    m_worker->moveToThread(m_thread);
}

GameSound::~GameSound()
{
    Finish(std::chrono::milliseconds(300));
}

void GameSound::Start()
{
    if (m_thread != nullptr)
        QTimer::singleShot(SettleMs, this, &GameSound::Run);
}

void GameSound::Run()
{
    if (m_thread == nullptr || m_started || m_finished)
        return;
    m_started = true;
    m_thread->start();
    // Loaded now, if a server answers, rather than at the first find, whose sound would then
    // come late.
    SoundWorker* const worker = m_worker;
    QMetaObject::invokeMethod(
        worker, [worker] { worker->Load(); }, Qt::QueuedConnection);
}

void GameSound::Cue(SoundEvent event, const Settings& settings, std::int32_t target)
{
    const qint64 now = Now();
    SoundCue cue = CueFor(event, settings, target, {m_muted, QAccessible::isActive()}, m_pictureSet.get());
    const bool find =
        event == SoundEvent::TargetFound || event == SoundEvent::AllFound || event == SoundEvent::NewBest;
    // The find's effect started at the press that uncovered it.
    if (find && m_findEffectPlayed)
        cue.Effect = SoundEffect::None;
    if (find || event == SoundEvent::GameStarted)
        m_findEffectPlayed = false;
    qCDebug(SoundLog, "event %s: effect %s, %s at %lld", EventName(event), EffectName(cue.Effect),
            cue.Phrase.empty() ? "nothing said" : "a phrase", static_cast<long long>(now));
    PlayEffect(cue.Effect, now);
    if (cue.Phrase.empty() || m_worker == nullptr || m_finished)
        return;
    SoundWorker* const worker = m_worker;
    const std::uint64_t number = ++*m_newestPhrase;
    QMetaObject::invokeMethod(
        worker,
        [worker, phrase = cue.Markup, recording = cue.Recording, number] {
            worker->Say(phrase, recording, number);
        },
        Qt::QueuedConnection);
}

void GameSound::SaySentence(const QString& sentence, bool voice)
{
    SayPhrase(voice, EscapeMarkup(sentence.toStdString()));
}

void GameSound::SayMarkup(const Settings& settings, const std::string& markup)
{
    SayPhrase(settings.Voice, markup);
}

void GameSound::SayPhrase(bool voice, const std::string& markup)
{
    if (m_muted || !voice || markup.empty() || QAccessible::isActive() || m_worker == nullptr || m_finished)
        return;
    qCDebug(SoundLog, "words at %lld", static_cast<long long>(Now()));
    SoundWorker* const worker = m_worker;
    const std::uint64_t number = ++*m_newestPhrase;
    QMetaObject::invokeMethod(
        worker, [worker, markup, number] { worker->Say(markup, std::string(), number); },
        Qt::QueuedConnection);
}

void GameSound::FindUncovered(SoundEvent find, const Settings& settings)
{
    const qint64 now = Now();
    const SoundEffect effect = CueFor(find, settings, -1, {m_muted, false}).Effect;
    qCDebug(SoundLog, "uncovered %s: effect %s at %lld", EventName(find), EffectName(effect),
            static_cast<long long>(now));
    PlayEffect(effect, now);
    m_findEffectPlayed = true;
}

void GameSound::PlayEffect(SoundEffect effect, qint64 madeAt)
{
    if (effect == SoundEffect::None || m_worker == nullptr || m_finished)
        return;
    SoundWorker* const worker = m_worker;
    // Before start-up lets the thread run, the effect would be stale when it could play.
    QMetaObject::invokeMethod(
        worker, [worker, effect, madeAt] { worker->Play(effect, madeAt); }, Qt::QueuedConnection);
}

bool GameSound::Finish(std::chrono::milliseconds within)
{
    if (m_finished || m_thread == nullptr) {
        m_finished = true;
        return !m_stuck;
    }
    m_finished = true;
    SoundWorker* const worker = m_worker;
    QThread* const thread = m_thread;
    if (!m_started) {
        delete worker;
        delete thread;
        m_worker = nullptr;
        m_thread = nullptr;
        return true;
    }
    // The worker ends its player, then itself, on its own thread, which then ends.
    QMetaObject::invokeMethod(
        worker,
        [worker] {
            worker->Close();
            delete worker;
            QThread::currentThread()->quit();
        },
        Qt::QueuedConnection);
    m_worker = nullptr;
    if (!thread->wait(QDeadlineTimer(within.count()))) {
        // Held up inside a sound server's library; a running thread must not be destroyed.
        m_thread = nullptr;
        m_stuck = true;
        return false;
    }
    delete thread;
    m_thread = nullptr;
    return true;
}

}  // namespace tandoro
