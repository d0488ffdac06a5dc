// The benchmarks' entry: a QApplication on the offscreen platform, then Google Benchmark.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>

namespace {
const char* const FamilyScreen =
    R"({"screens": [{"name": "Bench", "x": 0, "y": 0, "width": 1920, "height": 1080, "logicalDpi": 96}]})";
}  // namespace

int main(int argc, char** argv)
{
    // Painted on the offscreen platform, so no figure depends on a display or its server, on a
    // screen of 1920 × 1080 as families have, which full screen fills.
    QTemporaryDir screens;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        QFile screen(screens.filePath(QStringLiteral("screen.json")));
        if (screens.isValid() && screen.open(QIODevice::WriteOnly) && screen.write(FamilyScreen) > 0) {
            screen.close();
            qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + screen.fileName()).toLocal8Bit());
        } else {
            qputenv("QT_QPA_PLATFORM", "offscreen");
        }
    }
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return EXIT_FAILURE;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return EXIT_SUCCESS;
}
