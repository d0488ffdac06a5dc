// main() for the window and painting tests: a QApplication on the offscreen platform, and
// XDG_CONFIG_HOME, HOME, XDG_RUNTIME_DIR and XDG_CONFIG_DIRS pointing into a temporary folder
// of this process's own, so no test meets this machine's own settings for every user.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

#include <cstdlib>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    if (!home.isValid())
        return EXIT_FAILURE;
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toLocal8Bit());
    qputenv("XDG_CONFIG_DIRS", (home.path() + "/machine").toLocal8Bit());
    // The temporary folder is the user's alone (0700), as a runtime folder must be.
    qputenv("XDG_RUNTIME_DIR", home.path().toLocal8Bit());
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
