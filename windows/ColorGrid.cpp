// The setup dialog's colour grid: its cells, the colour menu and the colour chooser.
#include "windows/ColorGrid.h"

#include "rules/BoardLayout.h"
#include "rules/ItemLook.h"
#include "rules/ItemWords.h"
#include "toolkit/Canvas.h"
#include "toolkit/ColorChooser.h"
#include "toolkit/DesignScale.h"
#include "toolkit/Forms.h"
#include "view/BoardPictures.h"
#include "view/ItemPainter.h"

#include <QActionGroup>
#include <QColorDialog>
#include <QCoreApplication>
#include <QMenu>
#include <QPainter>

#include <vector>

namespace tandoro {

namespace {

// The grid shows every item, five columns of five, column by column.
constexpr int GridSide = 5;

// The grid's texts are the setup dialog's, in its translation context.
const char* const Context = "tandoro::TdlgSetup";
const char* const GridHint = QT_TRANSLATE_NOOP("tandoro::TdlgSetup", "Click a color to change it");

QAction* MakeRadioItem(QMenu* menu, QActionGroup* group, const QString& caption)
{
    QAction* item = menu->addAction(caption);
    item->setCheckable(true);
    group->addAction(item);
    return item;
}

std::int32_t ItemAt(int col, int row)
{
    if (col < 0 || row < 0 || row >= GridSide || col * GridSide + row >= ItemCount)
        return -1;
    return col * GridSide + row;
}

}  // namespace

TColorGrid::TColorGrid(Settings& work, const BoardPictures& pictures, QWidget* parent)
    : TDrawGrid(parent), m_work(work), m_pictures(pictures)
{
    setColCount(4);
    setRowCount(4);
    setDefaultColWidth(40);
    setDefaultRowHeight(40);
    setRangeSelect(false);
    setToolTip(QCoreApplication::translate(Context, GridHint));
    setOnDrawCell([this](QPainter& canvas, int col, int row, const QRect& rect) {
        ColorsGridDrawCell(canvas, col, row, rect);
    });
    setOnCellName([this](int col, int row) { return ColorsGridCellName(col, row); });
    connect(this, &TDrawGrid::clicked, this, [this] { ColorsGridClick(); });
    connect(
        this, &TDrawGrid::mouseDown, this,
        [this](Qt::MouseButton, Qt::KeyboardModifiers, const QPoint& point) { ColorsGridMouseDown(point); });

    // The menu and the chooser belong to the dialog, as its own windows.
    puColor = new QMenu(window());
    puColor->setObjectName(QStringLiteral("puColor"));
    UseGamePalette(*puColor);
    UseGameFont(*puColor);
    menuColor = puColor->addAction(QCoreApplication::translate("tandoro::TdlgSetup", "Color..."));
    menuSeparator = puColor->addSeparator();
    auto* fills = new QActionGroup(puColor);
    fills->setExclusive(true);
    menuSolid = MakeRadioItem(puColor, fills, QCoreApplication::translate("tandoro::TdlgSetup", "Solid"));
    menuHatch = MakeRadioItem(puColor, fills, QCoreApplication::translate("tandoro::TdlgSetup", "Hatch"));
    menuColor->setObjectName(QStringLiteral("menuColor"));
    menuSeparator->setObjectName(QStringLiteral("menuSeparator"));
    menuSolid->setObjectName(QStringLiteral("menuSolid"));
    menuHatch->setObjectName(QStringLiteral("menuHatch"));
    // The menu at the dialog's scale, before it takes its size.
    connect(puColor, &QMenu::aboutToShow, this, [this] { ShowDesignAtScale(*puColor, DesignScale(*this)); });
    connect(menuColor, &QAction::triggered, this, [this] { menuColorClick(); });
    connect(menuSolid, &QAction::triggered, this, [this] { menuSolidClick(); });
    connect(menuHatch, &QAction::triggered, this, [this] { menuHatchClick(); });
}

void TColorGrid::KeepLaidOutSize()
{
    InitialGridWidth = width();
    InitialGridHeight = height();
}

void TColorGrid::LayOutCells()
{
    setColCount(GridSide);
    setRowCount(GridSide);
    const BoardLayout layout =
        LayOutSizes(GridSide - 1, GridSide - 1, InitialGridWidth, InitialGridHeight, gridLineWidth());
    SetDesignSize(*this, QSize(layout.GridWidth, layout.GridHeight));
    for (int r = 0; r < GridSide; ++r)
        setRowHeight(r, layout.RowHeight);
    for (int c = 0; c < GridSide; ++c)
        setColWidth(c, layout.ColWidth);
}

void TColorGrid::SearchChoicesChanged()
{
    refresh();
    setToolTip(m_work.ShowColors ? QCoreApplication::translate(Context, GridHint) : QString());
}

void TColorGrid::ColorsGridDrawCell(QPainter& canvas, int col, int row, const QRect& rect) const
{
    const std::int32_t item = ItemAt(col, row);
    if (item < 0)
        return;
    // Arial 10 points, bold.
    canvas.setFont(ArialFont(13, true));
    // The cells are the pictures' own size, so a picture fills its cell.
    PaintItem(canvas, rect, item, ShowingOf(m_work, item), m_pictures.Pictures[item], HatchGround::Kept,
              m_pictures.SetPicture(item));
}

QString TColorGrid::ColorsGridCellName(int col, int row) const
{
    const std::int32_t item = ItemAt(col, row);
    if (item < 0)
        return QString();
    return QString::fromStdString(ItemWords(item, ShowingOf(m_work, item), FillWording::SolidSaid));
}

void TColorGrid::ColorsGridMouseDown(const QPoint& clientPoint)
{
    const QPoint screenPoint = clientToGlobal(clientPoint);
    PopupX = screenPoint.x();
    PopupY = screenPoint.y();
}

std::int32_t TColorGrid::CurrentItem() const
{
    return col() * GridSide + row();
}

void TColorGrid::ColorsGridClick()
{
    const std::int32_t item = CurrentItem();
    if (!m_work.ShowColors || (m_fixed.Has(SettingId::Colors, item) && m_fixed.Has(SettingId::Styles, item)))
        return;
    // What is set for this computer is shown, not offered.
    menuColor->setEnabled(!m_fixed.Has(SettingId::Colors, item));
    menuSolid->setEnabled(!m_fixed.Has(SettingId::Styles, item));
    menuHatch->setEnabled(!m_fixed.Has(SettingId::Styles, item));
    (m_work.Styles[item] != bsSolid ? menuHatch : menuSolid)->setChecked(true);
    // Modal: the command chosen runs after the menu has closed, before this returns.
    puColor->exec(QPoint(PopupX, PopupY));
}

void TColorGrid::menuColorClick()
{
    EditCellColor(col(), row());
}

void TColorGrid::EditCellColor(int col, int row)
{
    const std::int32_t item = col * GridSide + row;
    if (m_fixed.Has(SettingId::Colors, item))
        return;
    // Made at first use: building the chooser costs more than the rest of start-up together.
    if (ColorDialog == nullptr) {
        ColorDialog = NewColorChooser(window());
        ColorDialog->setObjectName(QStringLiteral("ColorDialog"));
        // The desktop's own chooser would take the desktop's colours, not the game's.
        ColorDialog->setOption(QColorDialog::DontUseNativeDialog);
        UseGamePalette(*ColorDialog);
    }
    ColorDialog->setCurrentColor(ColorOf(m_work.Colors[item]));
    // The custom colours are the application's, shared by every chooser: only a confirmed
    // chooser keeps those the player added.
    std::vector<QColor> customColors;
    for (int k = 0; k < QColorDialog::customCount(); ++k)
        customColors.push_back(QColorDialog::customColor(k));
    if (ColorDialog->exec() != QDialog::Accepted) {
        for (int k = 0; k < static_cast<int>(customColors.size()); ++k)
            QColorDialog::setCustomColor(k, customColors[static_cast<std::size_t>(k)]);
        return;
    }
    m_work.Colors[item] = ColorValue(ColorDialog->selectedColor());
    // At once, so the new colour shows as the chooser closes.
    refresh();
}

void TColorGrid::menuSolidClick()
{
    menuSolid->setChecked(true);
    m_work.Styles[CurrentItem()] = bsSolid;
    refresh();
}

void TColorGrid::menuHatchClick()
{
    menuHatch->setChecked(true);
    m_work.Styles[CurrentItem()] = bsBDiagonal;
    refresh();
}

}  // namespace tandoro
