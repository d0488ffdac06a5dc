// A game's use of the store from a separate process: load, then save both parts, reporting
// each outcome on standard output. Run by the tests as a user without rights.
#include "rules/BestScores.h"
#include "rules/Settings.h"
#include "store/SettingsStore.h"

#include <cstdio>
#include <iostream>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: store_helper FILE\n";
        return 2;
    }
    tandoro::SettingsStore store(argv[1]);
    tandoro::Settings settings;
    tandoro::BestScoreTable scores;
    for (const std::string& error : store.LoadSettings(settings, scores))
        std::cout << "load error: " << error << '\n';
    std::cout << "loaded Rows=" << settings.Rows << '\n';
    settings.Rows = 1;
    scores.SetEntry(4, 3, "Helper");
    const tandoro::StoreSaveResult savedSettings = store.SaveSettings(settings);
    std::cout << "settings: " << (savedSettings.Ok ? "saved" : savedSettings.Message) << '\n';
    const tandoro::StoreSaveResult savedScores = store.SaveScores(scores);
    std::cout << "scores: " << (savedScores.Ok ? "saved" : savedScores.Message) << '\n';
    return 0;
}
