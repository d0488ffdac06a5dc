// The report: finding each store, reading its players' histories, and the text and CSV forms.
#include "shell/Report.h"

#include "rules/History.h"
#include "rules/PlayerName.h"
#include "store/History.h"
#include "store/RegistryFile.h"
#include "windows/Language.h"

#include <QFileInfo>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

namespace tandoro {
namespace {

// Said without an application object, through Translate, like the command line's texts.
const char* const WordsContext = "tandoro::Report";

QString Say(const char* text)
{
    return Translate(WordsContext, text);
}

const char* const OnePlayerText = QT_TRANSLATE_NOOP("tandoro::Report", "Everyone on this account");

std::filesystem::path PathOf(const QString& text)
{
    return std::filesystem::path(text.toLocal8Bit().toStdString());
}

// A path as the report shows it: a control character in a name is no escape to the terminal.
QString Shown(const std::filesystem::path& path)
{
    return QString::fromStdString(EnteredName(path.string()));
}

// The store's file for what was given: the file itself, or the first found in a folder.
std::filesystem::path StoreFileOf(const std::filesystem::path& given)
{
    std::error_code error;
    if (!std::filesystem::is_directory(given, error))
        return given;
    for (const char* inside : {".config/Tandoro/Tandoro.reg", "Tandoro/Tandoro.reg", "Tandoro.reg"}) {
        const std::filesystem::path candidate = given / inside;
        if (std::filesystem::exists(candidate, error))
            return candidate;
    }
    return given / ".config/Tandoro/Tandoro.reg";
}

QString PlayerLabel(const HistoryPlayer& player)
{
    if (player.Number == 0)
        return Say(OnePlayerText);
    const QString name = QString::fromStdString(EnteredName(player.Name)).trimmed();
    return name.isEmpty() ? Say(QT_TRANSLATE_NOOP("tandoro::Report", "Player %1")).arg(player.Number) : name;
}

QString BoardText(const BoardShape& shape)
{
    //: A board size in the report: columns x rows
    return Say(QT_TRANSLATE_NOOP("tandoro::Report", "%1 x %2")).arg(shape.Smaller).arg(shape.Larger);
}

// A CSV field as RFC 4180 quotes it; one a spreadsheet would read as a formula is made text.
QString CsvField(QString field)
{
    if (!field.isEmpty() && QStringLiteral("=+-@").contains(field.front()))
        field.prepend(QLatin1Char('\''));
    if (field.contains(QLatin1Char(',')) || field.contains(QLatin1Char('"'))
        || field.contains(QLatin1Char('\n')) || field.contains(QLatin1Char('\r'))) {
        field.replace(QStringLiteral("\""), QStringLiteral("\"\""));
        field = QLatin1Char('"') + field + QLatin1Char('"');
    }
    return field;
}

QString CsvLine(const QStringList& fields)
{
    QStringList quoted;
    for (const QString& field : fields)
        quoted << CsvField(field);
    return quoted.join(QLatin1Char(',')) + QLatin1Char('\n');
}

// One store's players and their histories, added to the output.
void ReportStore(const std::filesystem::path& file, bool csv, bool mayBeMissing, ReportOutput& output)
{
    int error = 0;
    std::vector<HistoryPlayer> players = StoredPlayers(file, &error);
    std::error_code missing;
    const bool exists = std::filesystem::exists(file, missing);
    if (error != 0 || (!exists && !mayBeMissing)) {
        const QString reason = error != 0
            ? QString::fromStdString(RegistryReadErrorText(error))
            : Say(QT_TRANSLATE_NOOP("tandoro::Report", "there is no such file"));
        //: %1 is the file, %2 why it could not be read ("there is no such file")
        output.Problems +=
            Say(QT_TRANSLATE_NOOP("tandoro::Report", "%1 could not be read (%2).")).arg(Shown(file), reason)
            + QLatin1Char('\n');
        output.Status = 1;
        return;
    }
    // The one player's games come first: with players, only when there are any (the games of
    // before players were made).
    const GameHistory ownGames = ReadHistory(file, 0);
    if (players.empty() || !ownGames.Boards.empty() || ownGames.Damaged > 0)
        players.insert(players.begin(), HistoryPlayer{0, {}});
    if (!csv)
        output.Text += Shown(file) + QLatin1Char('\n');
    for (const HistoryPlayer& player : players) {
        const GameHistory history = player.Number == 0 ? ownGames : ReadHistory(file, player.Number);
        const QString label = PlayerLabel(player);
        if (history.Damaged > 0) {
            //: %1 is the file, %2 how many lines, %3 the player
            output.Problems +=
                Say(QT_TRANSLATE_NOOP("tandoro::Report",
                                      "%1: lines of the history of %3 that could not be read: %2. "
                                      "They were skipped, and the file keeps them as they are."))
                    .arg(Shown(file))
                    .arg(history.Damaged)
                    .arg(label)
                + QLatin1Char('\n');
        }
        if (!csv)
            output.Text += QStringLiteral("  ") + label + QLatin1Char('\n');
        bool any = false;
        for (const BoardShape& shape : BoardShapes()) {
            const std::span<const GameRecord> games = history.GamesOf(shape.Squares());
            if (games.empty())
                continue;
            any = true;
            const BoardFigures figures = FiguresOf(games);
            const QString best = figures.Best > 0 ? QString::number(figures.Best) : QString();
            const QString median = figures.RecentCount > 0
                ? QString::fromStdString(HalfText(figures.RecentMedianTimesTwo))
                : QString();
            if (csv) {
                output.Text += CsvLine({Shown(file), QString::number(player.Number), label,
                                        QStringLiteral("%1x%2").arg(shape.Smaller).arg(shape.Larger),
                                        QString::number(shape.Squares()), QString::number(figures.Games),
                                        QString::number(figures.Games - figures.Finished), best, median,
                                        QString::number(figures.RecentCount)});
                continue;
            }
            const int stopped = figures.Games - figures.Finished;
            if (figures.Finished == 0) {
                //: %1 the board, %2 the games played, %3 those stopped by the must-win rule
                output.Text += QStringLiteral("    ")
                    + Say(QT_TRANSLATE_NOOP("tandoro::Report", "%1: games %2, stopped %3, none finished"))
                          .arg(BoardText(shape))
                          .arg(figures.Games)
                          .arg(stopped)
                    + QLatin1Char('\n');
                continue;
            }
            //: %1 the board, %2 the games played, %3 those stopped by the must-win rule, %4 the
            //: fewest tries, %5 the median tries of the newest finished games, %6 how many
            output.Text += QStringLiteral("    ")
                + Say(QT_TRANSLATE_NOOP("tandoro::Report",
                                        "%1: games %2, stopped %3, best %4, median of the last %6: %5"))
                      .arg(BoardText(shape))
                      .arg(figures.Games)
                      .arg(stopped)
                      .arg(best, median)
                      .arg(figures.RecentCount)
                + QLatin1Char('\n');
        }
        if (!any && csv) {
            output.Text += CsvLine({Shown(file), QString::number(player.Number), label, QString(), QString(),
                                    QStringLiteral("0"), QStringLiteral("0"), QString(), QString(),
                                    QStringLiteral("0")});
        } else if (!any) {
            output.Text += QStringLiteral("    ") + Say(QT_TRANSLATE_NOOP("tandoro::Report", "no games yet"))
                + QLatin1Char('\n');
        }
    }
}

}  // namespace

ReportOutput MakeReport(const QStringList& stores, bool csv, const QString& defaultStore)
{
    ReportOutput output;
    if (csv) {
        // The columns' names stay as they are in every language, for the programs that read them.
        output.Text +=
            QStringLiteral("file,player,name,board,squares,games,stopped,best,recent_median,recent_games\n");
    }
    if (stores.isEmpty()) {
        ReportStore(PathOf(defaultStore), csv, true, output);
        return output;
    }
    for (qsizetype i = 0; i < stores.size(); ++i) {
        if (i > 0 && !csv)
            output.Text += QLatin1Char('\n');
        ReportStore(StoreFileOf(PathOf(stores[i])), csv, false, output);
    }
    return output;
}

}  // namespace tandoro
