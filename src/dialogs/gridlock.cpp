/*
 * Lets the user paint cells of the puzzle's shape mask with the mouse. A press or move goes
 * through MouseDown or MouseDrag to TrackClick, which writes the shared mask and asks for a
 * repaint; DrawGrid then redraws everything from that mask. Painting also works out the cell size
 * that hit testing relies on, so clicks have no effect before the first paint. Event_Open gives
 * the grid its rows and columns, which are 0 until then.
 */
#include "dialogs/gridlock.h"

#include "model/globals.h"
#include "platform/windowcontrols.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

GridLock::GridLock(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    // The whole area is drawn from the off-screen picture: no background erase is needed.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// Names are compared exactly, case included; an unknown name counts as not handled.
bool GridLock::IsEventImplemented(const QString& name) const
{
    if (name == QLatin1String("Open"))
        return static_cast<bool>(onOpen);
    if (name == QLatin1String("CellClicked"))
        return static_cast<bool>(onCellClicked);
    if (name == QLatin1String("CellChanged"))
        return static_cast<bool>(onCellChanged);
    if (name == QLatin1String("MouseUp"))
        return static_cast<bool>(onMouseUp);
    if (name == QLatin1String("DropObject"))
        return static_cast<bool>(onDropObject);
    return false;
}

void GridLock::setColours()
{
    ColorOn = QColor(150, 150, 150);
    ColorOff = QColor(209, 234, 255);
}

void GridLock::invalidate() { update(); }

void GridLock::Event_Open()
{
    setColours();
    AllowDragging = true;
    DefineGrid(20, 25);
    // Raised last, so the owner's handler can still change the grid size or the dragging set
    // above.
    if (onOpen)
        onOpen();
}

void GridLock::DefineGrid(qint64 rows, qint64 columns)
{
    // Out-of-range sizes are pulled in rather than refused: with an upper bound of 20, 30 rows
    // become 20 and -3 become 0. Hit testing and drawing can therefore index the mask without
    // checks of their own.
    mRowCount = std::clamp<qint64>(rows, 0, Globals::GridSelected.ubound1());
    mColumnCount = std::clamp<qint64>(columns, 0, Globals::GridSelected.ubound2());
    // The mask belongs to the puzzle model and keeps its fixed bounds; its cells are kept.
    CreateImage();
    invalidate();
}

// The picture takes the widget's present size, at least 1 by 1 so that it is never empty. The old
// drawing is lost, and the next paint makes it anew.
void GridLock::CreateImage() { mmGridImage = std::make_unique<platform::Picture>(std::max(1, width()), std::max(1, height())); }

void GridLock::Resize()
{
    CreateImage();
    invalidate();
}

void GridLock::Clear()
{
    // Saved first because DefineGrid(0, 0) overwrites both counts.
    const qint64 rows = mRowCount, columns = mColumnCount;
    DefineGrid(0, 0);
    DefineGrid(rows, columns);
    for (int r = 1; r <= 20; ++r)
        for (int c = 1; c <= 25; ++c)
            Globals::shapegrid(r, c) = 1;
    repaint();
}

qint64 GridLock::CellFromCoordinate(qint64 v, qint64 cellSize)
{
    if (cellSize <= 0 || v <= cellSize)
        return 1;
    // With cells of 20, the values 1 to 20 give 1, 21 to 40 give 2 and 41 gives 3. A position
    // below count * cellSize never exceeds the count: 499 in 25 columns gives 25.
    return v / cellSize + (v % cellSize != 0 ? 1 : 0);
}

void GridLock::TrackClick(qint64 x, qint64 y, bool dragging)
{
    // Before the first paint there are no cells to hit.
    if (CellWidth <= 0 || CellHeight <= 0)
        return;
    // Cells have whole-pixel sizes, so a strip can remain at the right and bottom. A width of 510
    // with 25 columns gives cells of 20, and x from 500 on belongs to none.
    if (x >= mColumnCount * CellWidth || y >= mRowCount * CellHeight)
        return;
    const qint64 column = GetColumnFromX(x);
    const qint64 row = GetRowFromY(y);
    // Asked before anything is written, so a refused click also leaves LastClickedCellSetting as
    // it was.
    if (onCellClicked && onCellClicked(row, column))
        return;
    // A click flips its cell, while a drag repeats what the click did. Starting on an off cell
    // switches on each cell entered, those already on included, and starting on an on cell erases;
    // a drag never flips back and forth.
    const bool on = dragging ? LastClickedCellSetting : !Globals::GridSelected(row, column);
    const bool before = Globals::GridSelected(row, column);
    if (on) {
        if (!dragging)
            LastClickedCellSetting = true;
        Globals::GridSelected(row, column) = true;
        Globals::shapegrid(row, column) = 2;
    } else {
        Globals::shapegrid(row, column) = 1;
        if (!dragging)
            LastClickedCellSetting = false;
        Globals::GridSelected(row, column) = false;
    }
    // Dragging over a cell that already has the wanted state raises no change event.
    if (Globals::GridSelected(row, column) != before && onCellChanged)
        onCellChanged(row, column);
    invalidate();
}

bool GridLock::MouseDown(qint64 x, qint64 y)
{
    LastClickX = x;
    LastClickY = y;
    TrackClick(x, y, false);
    return true;
}

void GridLock::MouseDrag(qint64 x, qint64 y)
{
    // With dragging switched off only clicks change cells.
    if (!AllowDragging || CellWidth <= 0 || CellHeight <= 0)
        return;
    auto cell = [](qint64 v, qint64 size) { return v / size + (v % size != 0 ? 1 : 0); };
    // The comparison is with the cell pressed, not with the last one dragged over, so small
    // movements inside the pressed cell do nothing. Moving about in another cell calls TrackClick
    // again each time: the state stays the same, but onCellClicked is asked anew.
    if (cell(x, CellWidth) != cell(LastClickX, CellWidth) || cell(y, CellHeight) != cell(LastClickY, CellHeight))
        TrackClick(x, y, true);
}

void GridLock::DrawGrid(platform::Graphics& g)
{
    setColours();
    if (!mmGridImage)
        CreateImage();
    platform::Graphics& p = mmGridImage->graphics();
    p.ClearRect(0, 0, g.Width(), g.Height());
    // Renewed at each paint from the size drawn into, which keeps hit testing in step with what is
    // on screen. Without rows or columns the size is 0, and TrackClick and MouseDrag then return
    // early.
    CellWidth = mColumnCount > 0 ? static_cast<qint64>(g.Width()) / mColumnCount : 0;
    CellHeight = mRowCount > 0 ? static_cast<qint64>(g.Height()) / mRowCount : 0;
    p.PenWidth = 1;
    p.PenHeight = 1;
    const qint64 W = mColumnCount * CellWidth;
    const qint64 H = mRowCount * CellHeight;
    p.ForeColor = ColorOff;
    p.FillRect(0, 0, W, H);
    p.ForeColor = QColor(0, 0, 0);
    p.DrawLine(0, 0, W, 0);
    p.DrawLine(0, 0, 0, H);
    // A cell size of 0 would never step on: such a control shows no lines.
    if (CellWidth > 0 && CellHeight > 0) {
        for (qint64 x = CellWidth; x <= W; x += CellWidth)
            p.DrawLine(x, 0, x, H);
        for (qint64 y = CellHeight; y <= H; y += CellHeight)
            p.DrawLine(0, y, W, y);
    }
    p.ForeColor = ColorOn;
    for (qint64 r = 1; r <= mRowCount; ++r) {
        for (qint64 c = 1; c <= mColumnCount; ++c) {
            // The fill leaves the lines visible: with cells of 20, column 3 is filled from 41 to
            // 59, between the lines at 40 and 60.
            if (Globals::GridSelected(r, c))
                p.FillRect((c - 1) * CellWidth + 1, (r - 1) * CellHeight + 1, CellWidth - 1, CellHeight - 1);
        }
    }
    mmGridImage->flush();
    g.DrawPicture(*mmGridImage, 0, 0);
}

void GridLock::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    platform::Graphics g(&painter, width(), height());
    DrawGrid(g);
}

void GridLock::mousePressEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton)
        return;
    pressed_ = MouseDown(e->position().toPoint().x(), e->position().toPoint().y());
}

// The second press of a double click has already been taken as a click of its own.
void GridLock::mouseDoubleClickEvent(QMouseEvent*) {}

void GridLock::mouseMoveEvent(QMouseEvent* e)
{
    // Both conditions are needed: the press must have begun in this widget and the left button
    // must still be down.
    if (pressed_ && (e->buttons() & Qt::LeftButton))
        MouseDrag(e->position().toPoint().x(), e->position().toPoint().y());
}

void GridLock::mouseReleaseEvent(QMouseEvent* e)
{
    // The release of whichever button ends the drag; a new one needs another left press.
    pressed_ = false;
    if (onMouseUp)
        onMouseUp(e->position().toPoint().x(), e->position().toPoint().y());
}

void GridLock::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    // Qt repaints after a resize by itself, so this needs no invalidate() as Resize does.
    CreateImage();
}

void GridLock::dragEnterEvent(QDragEnterEvent* e)
{
    // Qt sends no drop to a widget that has not accepted the drag, so without a handler or without
    // URLs the drag is turned away here.
    if (onDropObject && e->mimeData()->hasUrls())
        e->acceptProposedAction();
}

void GridLock::dropEvent(QDropEvent* e)
{
    if (!onDropObject)
        return;
    onDropObject(platform::DropItemFromMime(e->mimeData()));
    e->acceptProposedAction();
}
