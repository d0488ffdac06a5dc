// Each operation of the player's: the store's call on its thread, the outcome on the window's.
#include "shell/StoreOperations.h"

#include "rules/BestScores.h"
#include "rules/Settings.h"
#include "store/History.h"
#include "store/Players.h"
#include "store/SettingsStore.h"
#include "windows/GameForm.h"
#include "windows/Progress.h"
#include "windows/Scores.h"

#include <QPointer>

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tandoro {

namespace {

// The game as the history keeps it, stamped now.
GameRecord HistoryRecord(const Settings& settings, std::int32_t tries, bool stopped)
{
    return GameRecord{RecordTime(std::time(nullptr)), settings.Cols + 1, settings.Rows + 1, tries, stopped};
}

}  // namespace

StoreOperations::StoreOperations(SettingsStore& store, QObject* parent)
    : QObject(parent), m_store(store), m_worker(new QObject)
{
    m_thread.setObjectName(QStringLiteral("store"));
    m_worker->moveToThread(&m_thread);
    connect(&m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    m_thread.start();
}

StoreOperations::~StoreOperations()
{
    Finish();
}

void StoreOperations::Finish()
{
    if (!m_thread.isRunning())
        return;
    // Queued behind every operation said, so each of them runs first.
    QMetaObject::invokeMethod(
        m_worker, [this] { m_thread.quit(); }, Qt::QueuedConnection);
    m_thread.wait();
}

template <typename Work, typename Deliver> void StoreOperations::Run(Work work, Deliver deliver)
{
    if (!m_thread.isRunning())
        return;
    ++m_pending;
    QMetaObject::invokeMethod(
        m_worker,
        [this, work = std::move(work), deliver = std::move(deliver)]() mutable {
            auto result = work();
            QMetaObject::invokeMethod(
                this,
                [this, result = std::move(result), deliver = std::move(deliver)] {
                    --m_pending;
                    deliver(result);
                    emit operationEnded();
                },
                Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
}

void StoreOperations::Serve(TGameForm& form)
{
    m_form = &form;
    form.SetFullScreenFixed(m_store.Machine().Fixed().Has(SettingId::FullScreen));
    // The reads the window asks for are answered at once, on its thread, before its signal
    // returns; only the first comes before any operation is said.
    const auto read = [this] {
        StoreLoad load;
        const std::optional<PlayerId> player = m_form != nullptr ? m_form->player() : std::nullopt;
        const std::vector<std::string> errors = m_store.ReadSettings(
            load.Loaded, load.Scores, Settings::Defaults(), nullptr, player ? &*player : nullptr);
        if (!errors.empty())
            load.WrongTypes = m_store.WrongTypeMessage(errors);
        load.Notice = m_store.LoadNotice();
        return load;
    };
    connect(&form, &TGameForm::firstActivated, this, [this, read] {
        const StoreLoad load = read();
        if (m_form != nullptr)
            m_form->ShowLoaded(load);
    });
    connect(&form, &TGameForm::playerLoadWanted, this, [this, read] {
        const StoreLoad load = read();
        if (m_form != nullptr)
            m_form->ShowPlayerLoaded(load);
    });
    connect(&form, &TGameForm::storeKeyDue, this, [this] { m_store.CreateKey(); });
    connect(&form, &TGameForm::scoresViewed, this, [this](const BestScoreTable& scores) {
        BestScoreTable table = scores;
        const std::optional<PlayerId> player = m_form != nullptr ? m_form->player() : std::nullopt;
        m_store.ReadScores(table, player ? &*player : nullptr);
        if (m_form != nullptr)
            m_form->ShowStoredScores(table);
    });
    connect(&form, &TGameForm::setupChosen, this, [this](const Settings& chosen) {
        Run(
            [this, chosen, player = m_form->player()] {
                // On success the file's settings, another game's values of the rest included.
                Settings saving = chosen;
                StoreSaveResult saved =
                    m_store.SaveSettings(saving, SetupValues, player ? &*player : nullptr);
                return std::make_pair(saving, saved);
            },
            [this](const std::pair<Settings, StoreSaveResult>& result) {
                if (m_form != nullptr)
                    m_form->ShowSetupSaved(result.first, result.second);
            });
    });
    connect(&form, &TGameForm::fullScreenChosen, this, [this](const Settings& settings) {
        Run(
            [this, settings] {
                // The one value alone; what the copy takes of the file is not the game's.
                Settings saving = settings;
                return m_store.SaveSettings(saving, Only(SettingId::FullScreen));
            },
            [this](const StoreSaveResult& saved) {
                if (m_form != nullptr)
                    m_form->ShowFullScreenSaved(saved);
            });
    });
    connect(&form, &TGameForm::gameFinished, this,
            [this](const Settings& settings, std::int32_t tries, const BestScoreTable& scores) {
                Run(
                    [this, settings, tries, scores, player = m_form->player()] {
                        BestScoreTable table = scores;
                        RecordedScore score =
                            m_store.RecordScore(table, settings, tries, player ? &*player : nullptr);
                        const StoreSaveResult kept =
                            RecordGame(m_store.FilePath(), player ? player->Number : 0,
                                       HistoryRecord(settings, tries, false));
                        // One box for the game: a history that alone failed says so in the
                        // score's place; a score that failed has said why already.
                        if (score.Saved.Ok && !kept.Ok)
                            score.Saved = kept;
                        return std::make_pair(score, table);
                    },
                    [this](const std::pair<RecordedScore, BestScoreTable>& result) {
                        if (m_form != nullptr)
                            m_form->ShowScoreRecorded(result.first, result.second);
                    });
            });
    connect(&form, &TGameForm::gameStopped, this, [this](const Settings& settings, std::int32_t tries) {
        Run(
            [this, settings, tries, player = m_form->player()] {
                return RecordGame(m_store.FilePath(), player ? player->Number : 0,
                                  HistoryRecord(settings, tries, true));
            },
            [this](const StoreSaveResult& kept) {
                if (m_form != nullptr)
                    m_form->ShowGameKept(kept);
            });
    });
    connect(&form, &TGameForm::nameGiven, this,
            [this](const RecordedScore& score, const std::string& name, const BestScoreTable& scores) {
                Run(
                    [this, score, name, scores] {
                        BestScoreTable table = scores;
                        StoreSaveResult named = m_store.RecordName(table, score, name);
                        return std::make_pair(named, table);
                    },
                    [this](const std::pair<StoreSaveResult, BestScoreTable>& result) {
                        if (m_form != nullptr)
                            m_form->ShowNameRecorded(result.first, result.second);
                    });
            });
}

void StoreOperations::Serve(TdlgScores& dialog)
{
    const QPointer<TdlgScores> shown = &dialog;
    connect(&dialog, &TdlgScores::resetConfirmed, this, [this, shown](const BestScoreTable& scores) {
        Run(
            [this, scores] {
                BestScoreTable table = scores;
                StoreSaveResult cleared = m_store.ClearScores(table);
                return std::make_pair(cleared, table);
            },
            [this, shown](const std::pair<StoreSaveResult, BestScoreTable>& result) {
                // Only a saved reset changes the window's best; the dialog says a failure.
                if (m_form != nullptr && result.first.Ok)
                    m_form->ShowScoresCleared(result.second);
                if (shown != nullptr)
                    shown->ShowScoresCleared(result.first, result.second);
            });
    });
}

void StoreOperations::Serve(TdlgProgress& dialog)
{
    const QPointer<TdlgProgress> shown = &dialog;
    connect(&dialog, &TdlgProgress::boardTried, this, [this, shown](int player, int columns, int rows) {
        if (m_form == nullptr)
            return;
        const std::string name = shown != nullptr ? shown->playerName().toStdString() : std::string();
        const std::optional<PlayerId>& playing = m_form->player();
        const bool forPlaying = player == (playing ? playing->Number : 0);
        // Only the two values are written, so the rest of what the game holds stays the file's.
        Settings tried = m_form->play().settings;
        tried.Cols = columns - 1;
        tried.Rows = rows - 1;
        Run(
            [this, tried, player, name] {
                Settings saving = tried;
                if (player == 0)
                    return std::make_pair(
                        saving, m_store.SaveSettings(saving, Only(SettingId::Cols) | Only(SettingId::Rows)));
                // A child of the roster keeps the board as a value of their own; found in the
                // roster as the file holds it now, by number and name as another game may have
                // moved the children meanwhile.
                const PlayerId asked{player, name};
                const PlayerRoster roster = ReadPlayers(m_store.FilePath(), m_store.Machine());
                if (const Player* child = roster.Find(asked)) {
                    const PlayerId id = child->Id();
                    StoreSaveResult saved =
                        m_store.SaveSettings(saving, Only(SettingId::Cols) | Only(SettingId::Rows), &id);
                    return std::make_pair(saving, saved);
                }
                return std::make_pair(saving,
                                      StoreSaveResult{false, PlayerGoneMessage(asked, m_store.FilePath())});
            },
            [this, forPlaying](const std::pair<Settings, StoreSaveResult>& result) {
                if (m_form == nullptr)
                    return;
                // Another child's board is theirs for their next game; the one in play is dealt now.
                if (forPlaying)
                    m_form->ShowSetupSaved(result.first, result.second);
                else
                    m_form->ShowGameKept(result.second);
            });
    });
}

}  // namespace tandoro
