// The shape editor's cell grid: its hit test, clicks and drags with real mouse events, and
// what it paints.
#include "common/testing.h"

#include "dialogs/gridlock.h"
#include "model/globals.h"

#include <QImage>
#include <QPixmap>
#include <QTest>

using namespace Globals;

namespace {

const QColor kOn(150, 150, 150);
const QColor kOff(209, 234, 255);

TEST(GridLockHitTest, CellsOf20By24Pixels)
{
    // A grid line belongs to the cell before it; 0 and values left of the grid are cell 1.
    const struct {
        qint64 v, size, cell;
    } cases[] = {
        {-7, 20, 1}, {0, 20, 1}, {1, 20, 1}, {20, 20, 1}, {21, 20, 2}, {40, 20, 2}, {41, 20, 3},
        {499, 20, 25}, {500, 20, 25}, {24, 24, 1}, {25, 24, 2}, {479, 24, 20}, {5, 0, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GridLock::CellFromCoordinate(c.v, c.size), c.cell) << c.v << " / " << c.size;
}

class GridLockTest : public vpxtest::ProgramTest {
protected:
    GridLock g;
    int changed = 0;
    void SetUp() override
    {
        vpxtest::ProgramTest::SetUp();
        g.resize(502, 481);
        g.onCellChanged = [this](qint64, qint64) { ++changed; };
        g.Event_Open();
        g.show();
        paint(); // the cell sizes come with the first paint
    }
    QImage paint() { return g.grab().toImage(); }
    // The middle of cell (row, column) of 20 x 24 pixels.
    static QPoint centre(int row, int column) { return QPoint((column - 1) * 20 + 10, (row - 1) * 24 + 12); }
};

TEST_F(GridLockTest, AClickTogglesTheCellInBothArraysAndOnScreen)
{
    EXPECT_EQ(g.CellWidth, 20);
    EXPECT_EQ(g.CellHeight, 24);
    EXPECT_EQ(g.RowCount(), 20);
    EXPECT_EQ(g.ColumnCount(), 25);
    EXPECT_EQ(paint().pixelColor(centre(3, 7)), kOff);

    QTest::mouseClick(&g, Qt::LeftButton, {}, centre(3, 7));
    EXPECT_TRUE(GridSelected(3, 7));
    EXPECT_EQ(shapegrid(3, 7), 2);
    EXPECT_EQ(changed, 1);
    QImage img = paint();
    EXPECT_EQ(img.pixelColor(centre(3, 7)), kOn);
    // Inside the cell's lines only: the lines stay black, the neighbour pale blue.
    EXPECT_EQ(img.pixelColor(6 * 20 + 1, 2 * 24 + 1), kOn);
    EXPECT_EQ(img.pixelColor(6 * 20, 2 * 24 + 5), QColor(0, 0, 0));
    EXPECT_EQ(img.pixelColor(centre(3, 8)), kOff);

    QTest::mouseClick(&g, Qt::LeftButton, {}, centre(3, 7));
    EXPECT_FALSE(GridSelected(3, 7));
    EXPECT_EQ(shapegrid(3, 7), 1);
    EXPECT_EQ(changed, 2);
    EXPECT_EQ(paint().pixelColor(centre(3, 7)), kOff);
}

TEST_F(GridLockTest, EdgesOfTheHitTestWithRealClicks)
{
    const struct {
        QPoint at;
        int row, column;
    } cases[] = {
        {{20, 24}, 1, 1}, {{21, 25}, 2, 2}, {{0, 0}, 1, 1}, {{499, 479}, 20, 25},
    };
    for (const auto& c : cases) {
        shapegrid.fill(0);
        GridSelected.fill(false);
        // QTest takes the point (0, 0) for the widget's centre: that press goes in directly.
        if (c.at.isNull())
            g.MouseDown(0, 0);
        else
            QTest::mouseClick(&g, Qt::LeftButton, {}, c.at);
        EXPECT_TRUE(GridSelected(c.row, c.column)) << c.at.x() << "," << c.at.y();
    }
    // The strip right of and below the grid changes nothing.
    shapegrid.fill(0);
    GridSelected.fill(false);
    changed = 0;
    for (QPoint p : {QPoint(500, 10), QPoint(501, 10), QPoint(10, 480)})
        QTest::mouseClick(&g, Qt::LeftButton, {}, p);
    EXPECT_EQ(changed, 0);
    for (int r = 0; r <= 20; ++r)
        for (int c = 0; c <= 25; ++c)
            ASSERT_EQ(shapegrid(r, c), 0) << r << "," << c;
}

TEST_F(GridLockTest, APressOnAnOnCellDraggedAcrossTenCellsTurnsThemAllOff)
{
    for (int c = 1; c <= 11; ++c) {
        GridSelected(5, c) = c % 2 == 1; // a mix of on and off
        shapegrid(5, c) = c % 2 == 1 ? 2 : 1;
    }
    QTest::mousePress(&g, Qt::LeftButton, {}, centre(5, 1));
    for (int c = 2; c <= 11; ++c)
        QTest::mouseMove(&g, centre(5, c));
    // Back into the pressed cell: nothing.
    QTest::mouseMove(&g, centre(5, 1) + QPoint(3, 0));
    QTest::mouseRelease(&g, Qt::LeftButton, {}, centre(5, 1));
    for (int c = 1; c <= 11; ++c) {
        EXPECT_FALSE(GridSelected(5, c)) << c;
        EXPECT_EQ(shapegrid(5, c), 1) << c;
    }
    EXPECT_FALSE(GridSelected(5, 12));
}

TEST_F(GridLockTest, ADragGivesThePressedStateAndRaisesChangesOnlyWhereItChanges)
{
    GridSelected(2, 3) = true;
    shapegrid(2, 3) = 2;
    QTest::mousePress(&g, Qt::LeftButton, {}, centre(2, 2)); // off → on
    EXPECT_EQ(changed, 1);
    QTest::mouseMove(&g, centre(2, 3)); // already on
    EXPECT_EQ(changed, 1);
    QTest::mouseMove(&g, centre(2, 4));
    EXPECT_EQ(changed, 2);
    // Out to the left: column 1 of the row under the pointer; out to the right: nothing.
    QTest::mouseMove(&g, QPoint(-15, centre(4, 1).y()));
    EXPECT_TRUE(GridSelected(4, 1));
    QTest::mouseMove(&g, QPoint(501, centre(6, 1).y()));
    QTest::mouseRelease(&g, Qt::LeftButton, {}, QPoint(501, centre(6, 1).y()));
    EXPECT_EQ(changed, 3);
    EXPECT_TRUE(GridSelected(2, 2) && GridSelected(2, 3) && GridSelected(2, 4));
}

TEST_F(GridLockTest, AnOwnerThatHandlesCellClickedKeepsEveryCell)
{
    g.onCellClicked = [](qint64, qint64) { return true; };
    QTest::mouseClick(&g, Qt::LeftButton, {}, centre(1, 1));
    QTest::mousePress(&g, Qt::LeftButton, {}, centre(2, 2));
    QTest::mouseMove(&g, centre(2, 5));
    QTest::mouseRelease(&g, Qt::LeftButton, {}, centre(2, 5));
    EXPECT_FALSE(GridSelected(1, 1));
    EXPECT_FALSE(GridSelected(2, 2));
    EXPECT_EQ(shapegrid(2, 5), 0);
    EXPECT_EQ(changed, 0);
}

TEST_F(GridLockTest, ClicksBeforeThePaintAndTinyControlsAreIgnored)
{
    GridLock fresh;
    fresh.resize(502, 481);
    fresh.Event_Open();
    fresh.MouseDown(-5, -5); // no cell size yet
    EXPECT_FALSE(GridSelected(1, 1));
    GridLock tiny;
    tiny.resize(10, 10);
    tiny.Event_Open();
    tiny.grab();
    EXPECT_EQ(tiny.CellWidth, 0);
    tiny.MouseDown(0, 0);
    tiny.MouseDrag(-3, -3);
    EXPECT_FALSE(GridSelected(1, 1));
    // More rows or columns than the mask holds are not taken.
    tiny.DefineGrid(40, 40);
    EXPECT_EQ(tiny.RowCount(), 20);
    EXPECT_EQ(tiny.ColumnCount(), 25);
}

TEST_F(GridLockTest, ChangesMadeElsewhereShowAtTheNextPaint)
{
    GridSelected(20, 25) = true;
    EXPECT_EQ(paint().pixelColor(centre(20, 25)), kOn);
    // The strip right of the grid stays clear.
    EXPECT_EQ(paint().pixelColor(501, 10), QColor(255, 255, 255));
}

} // namespace
