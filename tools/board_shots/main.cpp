// Renders the board in every size and cell state to PNG files, or shows one board in a window.
//   board_shots FOLDER    writes board-<cols>x<rows>-<look>.png and find-boxes.png there
//   board_shots --show    a 600 × 450 window with a 5 × 5 board and its Find box; clicks pick,
//                         and the pointer over the board is the hand
//   board_shots --help    the usage
#include "rules/BestScores.h"
#include "rules/BoardModel.h"
#include "rules/Random.h"
#include "toolkit/CursorTable.h"
#include "toolkit/DrawGrid.h"
#include "toolkit/Resources.h"
#include "view/BoardPictures.h"
#include "view/BoardView.h"

#include <QApplication>
#include <QDir>
#include <QFontInfo>
#include <QLabel>
#include <QPainter>
#include <QPixmap>

#include <cstdio>
#include <functional>
#include <optional>
#include <string>

namespace {

using namespace tandoro;

// A board, its view and the game window's board grid as designed.
struct Rig {
    // The grid gets its design and its pointer before SetUpBoard takes it over. When no HANDCURSOR
    // resource loads, slot 1 stays unset and cursor(1) still yields a pointer, the arrow.
    Rig()
    {
        view.DesignBoardGrid(grid);
        if (const std::optional<QCursor> hand = LoadCursor(QStringLiteral("HANDCURSOR")))
            cursors.set(1, *hand);
        grid.setCursor(cursors.cursor(1));
        view.SetUpBoard(grid);
        // Every third item hatched, so the shots show both fills.
        for (int i = 0; i < ItemCount; i += 3)
            settings.Styles[i] = bsBDiagonal;
    }

    // Takes counts of columns and rows, while the settings hold one less of each: a 5 × 5 board is
    // stored as 4 and 4. The sizes must be set before NewGame, which is handed the layout step as
    // a callback. The Find box is painted last, from the new game's target.
    void Deal(int cols, int rows)
    {
        settings.Cols = cols - 1;
        settings.Rows = rows - 1;
        model.NewGame([this] { view.LayOutBoard(grid); });
        view.PaintTarget(model.TargetItem());
    }

    // Members are built in the order they are declared, so settings, scores and random must stay
    // above model, and model and pictures above view. They are destroyed in reverse.
    Settings settings = Settings::Defaults();
    BestScoreTable scores;
    ClockRandom random;
    BoardModel model{settings, scores, random};
    BoardPictures pictures = LoadBoardPictures();
    BoardView view{model, pictures};
    CursorTable cursors;
    TDrawGrid grid;
};

// One way to show the board: the four flags are copied to the settings' Show fields, and state is
// asked once for each cell.
struct Look {
    const char* name;
    bool colors, letters, numbers, pictures;
    // The state of cell i of n.
    std::function<CellStatus(int i, int n)> state;
};

// The order matters: the Find box sheet takes entries 1 to 4 by index. In "mixed", cells 0, 1, 2,
// 3 get the status values 0, 1, 2, 0.
const Look Looks[] = {
    {"covered", true, true, true, false, [](int, int) { return CellStatus::Covered; }},
    {"shown-colours-text", true, true, true, false, [](int, int) { return CellStatus::Shown; }},
    {"shown-numbers-aqua", false, false, true, false, [](int, int) { return CellStatus::Shown; }},
    {"shown-pictures", false, false, false, true, [](int, int) { return CellStatus::Shown; }},
    {"shown-colours-pictures", true, false, false, true, [](int, int) { return CellStatus::Shown; }},
    {"mixed", true, true, false, false, [](int i, int) { return static_cast<CellStatus>(i % 3); }},
    {"cleared", true, true, true, false, [](int, int) { return CellStatus::Cleared; }},
};

// Reports a failed write on stderr itself, so callers only have to stop.
bool Save(const QImage& image, const QDir& folder, const QString& name)
{
    const QString path = folder.filePath(name);
    if (!image.save(path, "PNG")) {
        std::fprintf(stderr, "board_shots: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

// Returns the exit code: 0, or 1 at the first folder or file that fails, leaving the shots written
// before it in place.
int WriteShots(const QString& folderName)
{
    QDir folder(folderName);
    // Creates the folder itself with any missing parents, and succeeds if it already exists.
    if (!folder.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "board_shots: cannot make the folder %s\n", qPrintable(folderName));
        return 1;
    }
    // QFontInfo tells the family really in use, so a substituted font shows up here.
    std::printf("board font: %s, Find box font: %s\n", qPrintable(QFontInfo(BoardView::BoardFont()).family()),
                qPrintable(QFontInfo(BoardView::TargetFont()).family()));
    Rig rig;
    if (rig.cursors.has(1))
        std::printf("hand cursor: hot spot %d, %d\n", rig.cursors.cursor(1).hotSpot().x(),
                    rig.cursors.cursor(1).hotSpot().y());
    else
        std::printf("hand cursor: none, the arrow stands in\n");
    int written = 0;
    // Sixteen sizes times seven looks make 112 shots.
    for (int cols = 2; cols <= 5; ++cols) {
        for (int rows = 2; rows <= 5; ++rows) {
            // One deal serves all looks of a size, so those shots differ only in flags and cell
            // states.
            rig.Deal(cols, rows);
            for (const Look& look : Looks) {
                rig.settings.ShowColors = look.colors;
                rig.settings.ShowLetters = look.letters;
                rig.settings.ShowNumbers = look.numbers;
                rig.settings.ShowPictures = look.pictures;
                // LastCell is an index, not a count, hence the inclusive loop and the + 1 passed
                // as n.
                for (int i = 0; i <= rig.model.LastCell; ++i)
                    rig.model.CellState[i] = look.state(i, rig.model.LastCell + 1);
                const QString name = QStringLiteral("board-%1x%2-%3.png").arg(cols).arg(rows).arg(look.name);
                // grab() paints the widget without it being shown, so the new settings and states
                // need no event loop to appear.
                if (!Save(rig.grid.grab().toImage(), folder, name))
                    return 1;
                ++written;
            }
        }
    }
    // Every item in the Find box, one row per look, at twice its size.
    const int gap = 4;
    const int scale = 2;
    // Each box is followed by a gap to its right and below, doubled with the box: item 3 starts at
    // 3 * (TargetWidth + 4) * 2.
    QImage sheet((BoardView::TargetWidth + gap) * ItemCount * scale,
                 (BoardView::TargetHeight + gap) * 4 * scale, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter canvas(&sheet);
    for (int look = 0; look < 4; ++look) {
        // Row 0 is Looks[1], row 3 is Looks[4]; "covered" is skipped because its flags equal those
        // of row 0.
        const Look& l = Looks[look + 1];
        rig.settings.ShowColors = l.colors;
        rig.settings.ShowLetters = l.letters;
        rig.settings.ShowNumbers = l.numbers;
        rig.settings.ShowPictures = l.pictures;
        for (int item = 0; item < ItemCount; ++item) {
            // PaintTarget redraws the view's one target picture, so it has to be copied to the
            // sheet before the next item.
            rig.view.PaintTarget(item);
            canvas.drawImage(QRect(item * (BoardView::TargetWidth + gap) * scale,
                                   look * (BoardView::TargetHeight + gap) * scale,
                                   BoardView::TargetWidth * scale, BoardView::TargetHeight * scale),
                             rig.view.TargetPicture());
        }
    }
    canvas.end();
    if (!Save(sheet, folder, QStringLiteral("find-boxes.png")))
        return 1;
    std::printf("wrote %d board shots and find-boxes.png to %s\n", written,
                qPrintable(folder.absolutePath()));
    return 0;
}

int Show(QApplication& app)
{
    QWidget window;
    window.setWindowTitle(QStringLiteral("Board preview"));
    window.setFixedSize(600, 450);
    // Declared after window so that it is destroyed first: the grid then leaves its parent before
    // the window deletes its remaining children, which must not include a member of rig.
    Rig rig;
    rig.grid.setParent(&window);
    QLabel target(&window);
    target.setGeometry(448 + 56, 8 + 16, BoardView::TargetWidth, BoardView::TargetHeight);
    // Set before Deal, because Deal paints the Find box with the flags of that moment.
    rig.settings.ShowColors = true;
    rig.settings.ShowPictures = true;
    rig.Deal(5, 5);
    for (int i = 0; i <= rig.model.LastCell; ++i)
        rig.model.CellState[i] = static_cast<CellStatus>(i % 3);
    target.setPixmap(QPixmap::fromImage(rig.view.TargetPicture()));
    rig.grid.setOnSelectCell([&rig](int col, int row) {
        rig.model.PickCell(col, row);
        return true;
    });
    window.show();
    return app.exec();
}

const char Usage[] = "usage: board_shots FOLDER | --show | --help\n"
                     "  FOLDER   writes board-<cols>x<rows>-<look>.png and find-boxes.png there\n"
                     "  --show   opens one 5 x 5 board in a window\n"
                     "  --help   prints this and exits\n";

}  // namespace

int main(int argc, char** argv)
{
    // Help is looked for in all arguments and answered before QApplication exists, so it works
    // without a display.
    for (int i = 1; i < argc; ++i) {
        if (std::string(argv[i]) == "--help" || std::string(argv[i]) == "-h") {
            std::fputs(Usage, stdout);
            return 0;
        }
    }
    const bool show = argc == 2 && std::string(argv[1]) == "--show";
    // The platform is chosen while QApplication is constructed, so this must come first. Writing
    // files needs no screen; a platform already set in the environment is kept.
    if (!show && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt's own options (-platform, -style ...) are taken out of the arguments here.
    QApplication app(argc, argv);
    // A folder whose name starts with a dash is given as ./-name.
    const bool showing = argc == 2 && std::string(argv[1]) == "--show";
    // With no argument only the usage is printed; a lone -x is named as unknown first. Both exit
    // with 2, apart from the 1 of a failed write.
    if (argc != 2 || (argv[1][0] == '-' && !showing)) {
        if (argc == 2)
            std::fprintf(stderr, "board_shots: unknown option %s\n", argv[1]);
        std::fputs(Usage, stderr);
        return 2;
    }
    return showing ? Show(app) : WriteShots(QString::fromLocal8Bit(argv[1]));
}
