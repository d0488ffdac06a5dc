// A game's use of the store from a separate process, reporting each outcome on standard output.
// Run by the tests as a user without rights, and as a second game on one store.
//   store_helper FILE                  load, then save the settings and the scores
//   store_helper FILE finish N TRIES NAME [GO]
//                                      a game on a board of N squares (N = 2 × rows) finished in
//                                      TRIES; while the name prompt is open, "asked" is printed
//                                      and, when GO is given, the name waits until GO exists
//   store_helper FILE games COUNT SEED a run of COUNT games on 2 × 2 with tries from SEED, each
//                                      named after this process and its tries
//   store_helper FILE reset            a confirmed Reset
//   store_helper FILE history COUNT FIRST
//                                      COUNT games on 2 × 2 finished in FIRST, FIRST + 1, ...
//                                      tries, each kept in the history as the game window does
#include "rules/BestScores.h"
#include "rules/Settings.h"
#include "store/History.h"
#include "store/SettingsStore.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <iostream>
#include <random>
#include <string>
#include <thread>
#include <unistd.h>

namespace {

// A finished game as the game window plays it: the score, then the name for a new best.
struct Finished {
    bool NewBest = false;
    tandoro::StoreSaveResult Saved;
};
Finished FinishGame(tandoro::SettingsStore& store, tandoro::BestScoreTable& scores,
                    const tandoro::Settings& settings, std::int32_t tries,
                    const std::function<std::string()>& askName)
{
    const tandoro::RecordedScore score = store.RecordScore(scores, settings, tries);
    Finished game{score.NewBest, score.Saved};
    if (score.NewBest) {
        const tandoro::StoreSaveResult named = store.RecordName(scores, score, askName());
        if (game.Saved.Ok)
            game.Saved = named;
    }
    return game;
}

tandoro::Settings Board(int squares)
{
    tandoro::Settings settings = tandoro::Settings::Defaults();
    settings.Cols = 1;
    settings.Rows = squares / 2 - 1;
    return settings;
}

void Report(const char* what, const tandoro::StoreSaveResult& saved)
{
    std::cout << what << ": " << (saved.Ok ? "saved" : saved.Message) << std::endl;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::cerr << "usage: store_helper FILE [finish N TRIES NAME [GO] | games COUNT SEED | history COUNT "
                     "FIRST | reset]\n";
        return 2;
    }
    tandoro::SettingsStore store(argv[1]);
    tandoro::Settings settings;
    tandoro::BestScoreTable scores;
    for (const std::string& error : store.LoadSettings(settings, scores))
        std::cout << "load error: " << error << '\n';
    const std::string mode = argc > 2 ? argv[2] : "";
    if (mode == "finish" && argc >= 6) {
        const std::filesystem::path go = argc > 6 ? argv[6] : "";
        const Finished game = FinishGame(store, scores, Board(std::stoi(argv[3])), std::stoi(argv[4]), [&] {
            std::cout << "asked" << std::endl;
            while (!go.empty() && !std::filesystem::exists(go))
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            return std::string(argv[5]);
        });
        std::cout << (game.NewBest ? "new best" : "no new best") << std::endl;
        Report("scores", game.Saved);
        return 0;
    }
    if (mode == "games" && argc == 5) {
        std::mt19937 random(static_cast<unsigned>(std::stoul(argv[4])));
        const std::string me = std::to_string(::getpid());
        for (int k = 0; k < std::stoi(argv[3]); ++k) {
            const int tries = 4 + static_cast<int>(random() % 200);
            const Finished game =
                FinishGame(store, scores, Board(4), tries, [&] { return me + "/" + std::to_string(tries); });
            if (!game.Saved.Ok)
                Report("scores", game.Saved);
            if (game.NewBest)
                std::cout << "best " << tries << std::endl;
        }
        return 0;
    }
    if (mode == "history" && argc == 5) {
        const int first = std::stoi(argv[4]);
        for (int k = 0; k < std::stoi(argv[3]); ++k) {
            const int tries = first + k;
            FinishGame(store, scores, Board(4), tries, [] { return std::string(); });
            const tandoro::StoreSaveResult kept =
                tandoro::RecordGame(argv[1], 0, tandoro::GameRecord{"2027-01-04 17:50", 2, 2, tries, false});
            if (!kept.Ok)
                Report("history", kept);
        }
        return 0;
    }
    if (mode == "reset") {
        Report("reset", store.ClearScores(scores));
        return 0;
    }
    std::cout << "loaded Rows=" << settings.Rows << '\n';
    settings.Rows = 1;
    scores.SetEntry(4, 3, "Helper");
    Report("settings", store.SaveSettings(settings));
    Report("scores", store.SaveScores(scores));
    return 0;
}
