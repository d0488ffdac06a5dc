// F11 and its complete frame: the window going full screen on a 1920 × 1080 screen with the
// design scaled to fit, and back, each painted whole before the clock stops; also from the key,
// with a store file of any size and its lock held by another program.
#include "SettleStore.h"
#include "ShownGame.h"
#include "toolkit/DrawGrid.h"
#include "toolkit/MessageDlg.h"
#include "windows/FullScreen.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <memory>
#include <string>
#include <sys/file.h>
#include <unistd.h>

namespace tandoro::bench {
namespace {

// The toggle as F11 makes it, then the whole window painted at its new scale.
void Toggle(ShownGame& game)
{
    game.form->fullScreen().Toggle();
    QApplication::processEvents();
    game.form->repaint();
}

// Argument 1: into full screen; 0: back to the window.
void BM_FullScreenToggleFrame(benchmark::State& run)
{
    ShownGame game;
    if (!game.exposed) {
        run.SkipWithError("the window was not exposed");
        return;
    }
    const bool into = run.range(0) == 1;
    for (auto _ : run) {
        if (into == game.form->fullScreen().isOn()) {
            run.PauseTiming();
            Toggle(game);
            run.ResumeTiming();
        }
        Toggle(game);
    }
    run.counters["scale"] = game.form->fullScreen().isOn() ? game.form->fullScreen().scale() : 1.0;
}
BENCHMARK(BM_FullScreenToggleFrame)->ArgName("into")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// A store file of about that many bytes: the game's key, and a key of other values to fill it,
// each line 100 bytes long.
void WriteStore(const std::filesystem::path& file, std::size_t bytes)
{
    std::string text =
        "Windows Registry Editor Version 5.00\r\n\r\n[HKEY_CURRENT_USER\\Tandoro\\Settings]\r\n"
        "\"Cols\"=\"4\"\r\n\"Rows\"=\"4\"\r\n\r\n[HKEY_CURRENT_USER\\Tandoro\\Export]\r\n";
    for (int i = 0; text.size() + 100 <= bytes; ++i) {
        std::string line = "\"Value" + std::to_string(i) + "\"=\"";
        line.append(100 - line.size() - 3, 'x');
        text += line + "\"\r\n";
    }
    std::FILE* out = std::fopen(file.c_str(), "wb");
    if (out == nullptr)
        return;
    std::fwrite(text.data(), 1, text.size(), out);
    std::fclose(out);
}

// F11 pressed into full screen, to the new frame painted whole, with a store file of the first
// argument's size in bytes, its lock held by another program when the second is 1 (each save
// then fails after its wait, with one box). The save, after the frame, is not timed: between
// iterations it ends and F11 leaves full screen again. Counters: the file's size, and the boxes
// per press.
void BM_FullScreenKeyFrame(benchmark::State& run)
{
    const auto bytes = static_cast<std::size_t>(run.range(0));
    ShownGame game([bytes](const std::filesystem::path& file) { WriteStore(file, bytes); });
    if (!game.exposed) {
        run.SkipWithError("the window was not exposed");
        return;
    }
    int boxes = 0;
    const MessageDlgHook before = SetMessageDlgHook([&boxes](QMessageBox&) {
        ++boxes;
        return mrOK;
    });
    int held = -1;
    if (run.range(1) == 1) {
        const std::filesystem::path lock = game.state.store.FilePath().string() + ".lock";
        held = ::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (held < 0 || ::flock(held, LOCK_EX) != 0) {
            run.SkipWithError("the lock could not be held");
            return;
        }
    }
    for (auto _ : run) {
        QTest::keyClick(game.form->GameGrid, Qt::Key_F11);
        QApplication::processEvents();
        game.form->repaint();
        run.PauseTiming();
        test::SettleStore(*game.operations);
        QTest::keyClick(game.form->GameGrid, Qt::Key_F11);
        QApplication::processEvents();
        test::SettleStore(*game.operations);
        run.ResumeTiming();
    }
    if (held >= 0)
        ::close(held);
    SetMessageDlgHook(before);
    run.counters["file_bytes"] = static_cast<double>(std::filesystem::file_size(game.state.store.FilePath()));
    // Two presses an iteration, each with its save.
    run.counters["boxes_per_press"] = benchmark::Counter(boxes / 2.0, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_FullScreenKeyFrame)
    ->ArgNames({"bytes", "held"})
    ->ArgsProduct({{1 << 10, 1 << 20, (16 << 20) - (64 << 10)}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

}  // namespace
}  // namespace tandoro::bench
