// The report for grown-ups, run as the program: text and CSV over stores with and without
// players, with no display, reading only.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

// A class's two pupils: Mia, a player of a game with players, whose store also keeps the games
// from before players; and a game without players, with a damaged line.
const char* const WithPlayers = "Windows Registry Editor Version 5.00\n\n"
                                "[HKEY_CURRENT_USER\\Tandoro\\History]\n"
                                "\"Game9.1\"=\"2027-01-02 10:00; 3 x 3; 30 tries; finished\"\n\n"
                                "[HKEY_CURRENT_USER\\Tandoro\\Players\\1]\n"
                                "\"Name\"=\"Mia\"\n\n"
                                "[HKEY_CURRENT_USER\\Tandoro\\Players\\1\\History]\n"
                                "\"Game4.1\"=\"2027-01-03 10:00; 2 x 2; 9 tries; finished\"\n"
                                "\"Game4.2\"=\"2027-01-03 10:05; 2 x 2; 6 tries; finished\"\n"
                                "\"Game6.1\"=\"2027-01-03 10:10; 3 x 2; 20 tries; stopped\"\n\n"
                                "[HKEY_CURRENT_USER\\Tandoro\\Players\\2]\n"
                                "\"Name\"=\"=Tom,\\\"T\\\"\x1b\"\n\n";
const char* const WithoutPlayers = "Windows Registry Editor Version 5.00\n\n"
                                   "[HKEY_CURRENT_USER\\Tandoro\\History]\n"
                                   "\"Game6.1\"=\"2027-01-03 10:00; 2 x 3; 12 tries; finished\"\n"
                                   "\"Game6.2\"=\"2027-01-03 10:05; 3 x 2; 8 tries; finished\"\n"
                                   "\"Game6.3\"=\"2027-01-03 10:09; 3 x 2; 9 tries; finished\"\n"
                                   "\"Game6.4\"=\"not a game\"\n"
                                   // A key line that cannot be read: the file is damaged, and
                                   // the report still copies nothing aside.
                                   "[HKEY_CURRENT_USER\\Tandoro\\\\Broken]\n";

struct Ended {
    bool finished = false;
    int code = -1;
    QString out;
    QString err;
};

// The program with no display at all, in English.
Ended Report(const QStringList& arguments, const QString& configHome)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "XDG_SESSION_TYPE",
                             "QT_QPA_PLATFORM", "LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
        env.remove(QString::fromLatin1(name));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome);
    QProcess program;
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(TANDORO_PROGRAM), QStringList{QStringLiteral("--report")} + arguments);
    Ended ended;
    ended.finished = program.waitForFinished(20000);
    if (!ended.finished) {
        program.kill();
        program.waitForFinished();
        return ended;
    }
    ended.code = program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1;
    ended.out = QString::fromUtf8(program.readAllStandardOutput());
    ended.err = QString::fromUtf8(program.readAllStandardError());
    return ended;
}

class ReportTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("mia/.config/Tandoro")));
        ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("own/Tandoro")));
        Write(Mia(), WithPlayers);
        Write(Other(), WithoutPlayers);
    }

    static void Write(const QString& path, const char* text)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    static QByteArray Bytes(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QString Mia() const { return dir.filePath(QStringLiteral("mia/.config/Tandoro/Tandoro.reg")); }
    QString Other() const { return dir.filePath(QStringLiteral("other.reg")); }
    QString OwnHome() const { return dir.filePath(QStringLiteral("own")); }

    QTemporaryDir dir;
};

TEST_F(ReportTest, TextListsEachPlayersBoardsAndSaysWhatCouldNotBeRead)
{
    // Mia's home folder, then a store's file.
    const Ended ended = Report({dir.filePath(QStringLiteral("mia")), Other()}, OwnHome());
    ASSERT_TRUE(ended.finished);
    EXPECT_EQ(ended.code, 0) << ended.err.toStdString();
    const QString expected = Mia()
        + QStringLiteral("\n"
                         "  Everyone on this account\n"
                         "    3 x 3: games 1, stopped 0, best 30, median of the last 1: 30\n"
                         "  Mia\n"
                         "    2 x 2: games 2, stopped 0, best 6, median of the last 2: 7.5\n"
                         "    2 x 3: games 1, stopped 1, none finished\n"
                         "  =Tom,\"T\"\n"
                         "    no games yet\n"
                         "\n")
        + Other()
        + QStringLiteral("\n"
                         "  Everyone on this account\n"
                         "    2 x 3: games 3, stopped 0, best 8, median of the last 3: 9\n");
    EXPECT_EQ(ended.out.toStdString(), expected.toStdString());
    EXPECT_EQ(
        ended.err.toStdString(),
        (Other()
         + QStringLiteral(": lines of the history of Everyone on this account that could not be read: 1. "
                          "They were skipped, and the file keeps them as they are.\n"))
            .toStdString());
}

TEST_F(ReportTest, CsvHasAHeaderAndOneLinePerPlayerAndBoardQuotedForSpreadsheets)
{
    const Ended ended = Report({QStringLiteral("--csv"), Mia()}, OwnHome());
    ASSERT_TRUE(ended.finished);
    EXPECT_EQ(ended.code, 0) << ended.err.toStdString();
    const QString expected =
        QStringLiteral("file,player,name,board,squares,games,stopped,best,recent_median,recent_games\n")
        + Mia() + QStringLiteral(",0,Everyone on this account,3x3,9,1,0,30,30,1\n") + Mia()
        + QStringLiteral(",1,Mia,2x2,4,2,0,6,7.5,2\n") + Mia() + QStringLiteral(",1,Mia,2x3,6,1,1,,,0\n")
        + Mia()
        // The name that starts like a formula is text; its comma and quotes are quoted.
        + QStringLiteral(",2,\"'=Tom,\"\"T\"\"\",,,0,0,,,0\n");
    EXPECT_EQ(ended.out.toStdString(), expected.toStdString());
}

// With the lock held as a game's save holds it, the report still ends at once, and no store
// is changed, copied aside or made, not even the user's own, which it reads when given none.
TEST_F(ReportTest, ItReadsOnlyAndWaitsForNoLock)
{
    const int lock =
        ::open((Other() + QStringLiteral(".lock")).toLocal8Bit().constData(), O_RDWR | O_CREAT, 0600);
    ASSERT_GE(lock, 0);
    ASSERT_EQ(::flock(lock, LOCK_EX), 0);
    const QByteArray before = Bytes(Other());
    const QStringList filesBefore = QDir(dir.path()).entryList(QDir::Files);
    const Ended ended = Report({Other()}, OwnHome());
    ::close(lock);
    ASSERT_TRUE(ended.finished);
    EXPECT_EQ(ended.code, 0);
    EXPECT_NE(ended.out.indexOf(QStringLiteral("best 8")), -1) << ended.out.toStdString();
    EXPECT_EQ(Bytes(Other()), before);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), filesBefore);

    // The user's own store, missing: no games yet, and nothing made.
    const Ended own = Report({}, OwnHome());
    EXPECT_EQ(own.code, 0);
    EXPECT_EQ(
        own.out.toStdString(),
        (OwnHome() + QStringLiteral("/Tandoro/Tandoro.reg\n  Everyone on this account\n    no games yet\n"))
            .toStdString());
    EXPECT_TRUE(QDir(OwnHome() + QStringLiteral("/Tandoro")).isEmpty());
}

TEST_F(ReportTest, AStoreThatCannotBeReadIsNamedAndTheOthersStillReported)
{
    const QString missing = dir.filePath(QStringLiteral("nobody/Tandoro.reg"));
    const Ended ended = Report({missing, Other()}, OwnHome());
    ASSERT_TRUE(ended.finished);
    EXPECT_EQ(ended.code, 1);
    EXPECT_NE(ended.err.indexOf(missing + QStringLiteral(" could not be read (there is no such file).")), -1)
        << ended.err.toStdString();
    EXPECT_NE(ended.out.indexOf(QStringLiteral("best 8")), -1) << ended.out.toStdString();
    // --csv alone, without --report, is refused.
    QProcess alone;
    alone.start(QStringLiteral(TANDORO_PROGRAM), {QStringLiteral("--csv")});
    ASSERT_TRUE(alone.waitForFinished(20000));
    EXPECT_EQ(alone.exitCode(), 2);
}

}  // namespace
