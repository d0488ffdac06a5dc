// The game's sound as the game window uses it: cues in, effects and phrases out, on a thread of
// their own, with the sound module loaded there at the first sound.
#pragma once

#include "rules/Settings.h"
#include "rules/SoundCues.h"

#include <QObject>
#include <QString>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

class QThread;

namespace tandoro {

class ScreenReaderWatch;
class SoundWorker;

// Nothing of it ever waits on the sound server: the module (Qt Multimedia, the synthesiser) is
// loaded on the sound thread, only once a sound server answers there, and a server that is
// missing or never answers holds up that thread alone. Cues made before Start wait for it; a
// phrase overtaken by a newer one is dropped unsaid, and an effect that could not start in time
// is dropped unplayed.
class GameSound : public QObject {
    Q_OBJECT

public:
    // muted: a run that makes no sound at all and loads nothing for it. language: the
    // translation the phrases are in ("de", "pt_BR"; empty for English).
    GameSound(bool muted, const QString& language, QObject* parent = nullptr);
    // Finish, waiting at most a moment.
    ~GameSound() override;

    // Lets the sound thread run a second after this call, made once the first frame is on the
    // screen: the module's memory (some 8 MB of Qt Multimedia, the sound server's client and the
    // voices) and its loading come once the window has settled, not while it starts, and not at
    // all while no sound server answers (it is asked again at a sound five seconds on). Cues
    // made until then wait; the first game's phrase is said as soon as the module is loaded.
    void Start();
    // What the event gives under the settings' switches, a muted run and a screen reader,
    // played and said. target: as CueFor takes it.
    void Cue(SoundEvent event, const Settings& settings, std::int32_t target);
    // The effect of find (TargetFound, AllFound or NewBest) at the press that uncovered the
    // thing sought, ahead of the tick that judges it: that find's Cue then says its phrase
    // alone, once the effect has ended.
    void FindUncovered(SoundEvent find, const Settings& settings);
    // A whole sentence said as it stands (a player's name in it kept from being read as
    // markup), when voice is on and no screen reader runs, which hears it from the window
    // instead; nothing in a muted run. It overtakes a phrase not yet said, as every phrase does.
    void SaySentence(const QString& sentence, bool voice);
    // Words of scanning and of playtime's end, as SSML content, said like a cue's phrase: with
    // the settings' voice on, no screen reader and no --mute; the next phrase cuts it off.
    void SayMarkup(const Settings& settings, const std::string& markup);
    // Ends the sound thread. False when it has not ended within the time, held up by a sound
    // server: the thread is then left to end with the process.
    bool Finish(std::chrono::milliseconds within);

    bool muted() const { return m_muted; }

    // The picture set in play, whose words and recordings the cues take from now on; null for
    // the game's own pictures.
    void SetPictureSet(std::shared_ptr<const SetInLanguage> set) { m_pictureSet = std::move(set); }

private:
    void Run();
    void SayPhrase(bool voice, const std::string& markup);
    // madeAt: when its event happened, in milliseconds of the monotonic clock.
    void PlayEffect(SoundEffect effect, qint64 madeAt);

    bool m_muted;
    std::shared_ptr<const SetInLanguage> m_pictureSet;
    QString m_language;
    QThread* m_thread = nullptr;
    SoundWorker* m_worker = nullptr;
    // The number of the newest phrase asked for; the sound thread says only that one.
    std::shared_ptr<std::atomic<std::uint64_t>> m_newestPhrase;
    // Whether a screen reader runs, judged again by the sound thread as each phrase is said.
    std::shared_ptr<std::atomic<bool>> m_screenReader;
    std::unique_ptr<ScreenReaderWatch> m_screenReaderWatch;
    // A press has played the effect of the find the next judgement makes.
    bool m_findEffectPlayed = false;
    bool m_started = false;
    bool m_finished = false;
    // The thread did not end when asked.
    bool m_stuck = false;
};

}  // namespace tandoro
