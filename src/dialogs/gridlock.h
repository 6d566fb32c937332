#pragma once
// The cell grid of the shape editor: a grid of cells that are on (coloured) or off, switched
// by a click and by dragging on with the button held. It keeps no cells of its own: it
// draws Globals::GridSelected and writes every change into GridSelected and
// Globals::shapegrid (2 on, 1 off) the moment it is made. Both are indexed (row, column).
#include "platform/graphics.h"

#include <QColor>
#include <QWidget>

#include <functional>
#include <memory>

namespace platform {
struct DropItem;
}

class GridLock : public QWidget {
public:
    explicit GridLock(QWidget* parent = nullptr);

    // Pixel size of one cell, grid line included; renewed at every paint, 0 before the first.
    qint64 CellWidth = 0;
    qint64 CellHeight = 0;
    // Where the mouse went down; fixed for the whole press.
    qint64 LastClickX = 0;
    qint64 LastClickY = 0;
    // Written again at every paint, so they act as constants.
    QColor ColorOn = QColor(150, 150, 150);
    QColor ColorOff = QColor(209, 234, 255);
    // The state the last click gave its cell; a drag gives it to the cells it enters.
    bool LastClickedCellSetting = false;
    bool AllowDragging = false;

    qint64 RowCount() const { return mRowCount; }
    qint64 ColumnCount() const { return mColumnCount; }
    // The off-screen picture the grid is drawn into (nil before DefineGrid).
    const platform::Picture* GridImage() const { return mmGridImage.get(); }

    // ---- events raised to the owner (unset: not handled) ----
    std::function<void()> onOpen;
    // Before a click or drag step changes a cell; true leaves the cell untouched.
    std::function<bool(qint64 row, qint64 column)> onCellClicked;
    std::function<void(qint64 row, qint64 column)> onCellChanged;
    // Passed on untouched.
    std::function<void(int x, int y)> onMouseUp;
    std::function<void(const platform::DropItem& item)> onDropObject;
    bool IsEventImplemented(const QString& name) const;

    // The control's open handling: fixed colours, dragging allowed, 20 x 25 cells, then Open.
    void Event_Open();

    // At most 20 rows and 25 columns: the mask has no room for more.
    virtual void DefineGrid(qint64 rows, qint64 columns);
    // Every cell off in the mask (not called by the editor, whose Clear does its own).
    virtual void Clear();
    // The click or drag step at (x, y).
    virtual void TrackClick(qint64 x, qint64 y, bool dragging);
    virtual void Resize();

    qint64 GetRowFromY(qint64 y) const { return CellFromCoordinate(y, CellHeight); }
    qint64 GetColumnFromX(qint64 x) const { return CellFromCoordinate(x, CellWidth); }
    // The hit test: 1 up to and including one cell's size (0 and negative values too), then
    // one more for every further cell begun, so a grid line belongs to the cell before it.
    static qint64 CellFromCoordinate(qint64 v, qint64 cellSize);

    // Draws the grid into the off-screen picture, then the picture onto `g`.
    void DrawGrid(platform::Graphics& g);
    void CreateImage();

    // Mouse handling in the control's own pixels (the Qt events land here).
    bool MouseDown(qint64 x, qint64 y);
    void MouseDrag(qint64 x, qint64 y);

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dropEvent(QDropEvent* e) override;

private:
    void setColours();
    void invalidate();
    qint64 mRowCount = 0;
    qint64 mColumnCount = 0;
    std::unique_ptr<platform::Picture> mmGridImage;
    bool pressed_ = false;
};
