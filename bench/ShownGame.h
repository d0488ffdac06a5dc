// A shown game window for the benchmarks that play it or toggle its full screen.
#pragma once

#include "SeededRandom.h"
#include "StoreAndPlay.h"
#include "shell/StoreOperations.h"
#include "toolkit/DrawGrid.h"
#include "windows/GameForm.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>

namespace tandoro::bench {

// The game window shown on a 5 × 5 board, with the store in a folder of its own, kept as the
// program keeps it. prepareStore, when given, writes the store's file before the window reads it.
struct ShownGame {
    using PrepareStore = std::function<void(const std::filesystem::path& file)>;

    explicit ShownGame(const PrepareStore& prepareStore = {})
        : shellStore(std::filesystem::path(dir.filePath(QStringLiteral("Tandoro.reg")).toStdString())),
          form(std::make_unique<TGameForm>(std::make_unique<test::SeededRandom>(20240611))),
          state(shellStore, form->play())
    {
        if (prepareStore)
            prepareStore(shellStore.FilePath());
        operations = std::make_unique<StoreOperations>(shellStore);
        operations->Serve(*form);
        // The benchmarks tick it themselves.
        form->Timer->stop();
        form->show();
        exposed = QTest::qWaitForWindowExposed(form.get());
        state.settings.Cols = 4;
        state.settings.Rows = 4;
        form->NewGame();
        QApplication::processEvents();
        form->GameGrid->setFocus();
    }

    QPoint CellPoint(std::int32_t cell) const
    {
        const int rows = state.settings.Rows + 1;
        return form->GameGrid->cellRect(cell / rows, cell % rows).center()
            + QPoint(TDrawGrid::BorderWidth, TDrawGrid::BorderWidth);
    }
    void Pick(std::int32_t cell) { QTest::mouseClick(form->GameGrid, Qt::LeftButton, {}, CellPoint(cell)); }

    QTemporaryDir dir;
    SettingsStore shellStore;  // the shell's in the program
    std::unique_ptr<TGameForm> form;
    test::StoreAndPlay state;
    // Declared after the form: it ends first, every operation said done.
    std::unique_ptr<StoreOperations> operations;
    bool exposed = false;
};

}  // namespace tandoro::bench
