// Boards the benchmarks play and paint: a model of its own, and the looks a board can take.
#pragma once

#include "SeededRandom.h"
#include "rules/BestScores.h"
#include "rules/BoardModel.h"
#include "rules/Settings.h"

#include <cstdint>

namespace tandoro::bench {

enum class Look {
    Covered,                  // every square face down: the logo on grey
    PicturesAndText,          // every square shown: picture over its letter and number
    ColorsHatchesAndLetters,  // every square shown: its colour, every other one hatched, its letter
};

// A model with settings, scores and a generator of its own, dealt on a side × side board.
struct BenchBoard {
    explicit BenchBoard(int side = 5)
    {
        settings = Settings::Defaults();
        settings.Cols = side - 1;
        settings.Rows = side - 1;
        model.NewGame();
    }

    // The look on every square of the board dealt.
    void Apply(Look look)
    {
        settings.ShowPictures = look == Look::PicturesAndText;
        settings.ShowLetters = look != Look::Covered;
        settings.ShowNumbers = look == Look::PicturesAndText;
        settings.ShowColors = look == Look::ColorsHatchesAndLetters;
        for (int item = 0; item < ItemCount; ++item)
            settings.Styles[item] = item % 2 == 0 ? bsSolid : bsBDiagonal;
        for (std::int32_t cell = 0; cell <= model.LastCell; ++cell)
            model.CellState[cell] = look == Look::Covered ? CellStatus::Covered : CellStatus::Shown;
    }

    Settings settings;
    BestScoreTable scores;
    test::SeededRandom random{20240611};
    BoardModel model{settings, scores, random};
};

}  // namespace tandoro::bench
