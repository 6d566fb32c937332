// A grid of cell frames is the frames one by one: the same pixels on a picture, whichever
// way they are set, and the same rectangles recorded.
#include "platform/graphics.h"
#include "platform/picture.h"

#include <gtest/gtest.h>

#include <QColor>

#include <vector>

namespace {

// One grid to draw: `x` and `y` are its top left corner, `w` and `h` the step from one cell to the
// next; the frames themselves are a unit larger each way.
struct CellFramesCase {
    const char* what;
    double x, y, w, h;
    int columns, rows;
    double pen;
    QColor colour;
    double transparency;
};

// The reference the grid call is held to. Neighbours overlap by one unit: with x 16 and w 19 the
// first frame spans 16 to 36 and the second starts at 35.
void drawFramesOneByOne(platform::Graphics& g, const CellFramesCase& c)
{
    // Row by row, left to right: the recorded rectangles are compared by index, so this order is
    // part of what is tested.
    for (int r = 0; r < c.rows; ++r)
        for (int col = 0; col < c.columns; ++col)
            g.DrawRect(c.x + col * c.w, c.y + r * c.h, c.w + 1, c.h + 1);
}

// Has to run before the drawing, on both pictures alike, since colour, pen width and transparency
// are compared in each recorded rectangle.
void takeCaseState(platform::Graphics& g, const CellFramesCase& c)
{
    g.ForeColor = c.colour;
    g.PenWidth = c.pen;
    g.PenHeight = c.pen;
    g.Transparency = c.transparency;
}

TEST(CellFrames, AGridOfFramesIsEveryFrameDrawnOneByOne)
{
    // The translucent cases matter for shared edges, which the reference paints twice.
    const CellFramesCase cases[] = {
        {"the empty grid's frames", 16, 2, 19, 23, 25, 20, 1, QColor(90, 90, 90), 0},
        {"cut by the picture's edges", -7, -5, 11, 9, 9, 8, 1, QColor(0, 0, 200), 0},
        {"reaching past the right and bottom", 40, 30, 13, 12, 9, 9, 1, QColor(200, 0, 0), 0},
        {"one cell", 3, 4, 20, 12, 1, 1, 1, QColor(10, 20, 30), 0},
        {"a translucent colour", 5, 5, 10, 10, 6, 5, 1, QColor(0, 0, 255, 100), 0},
        {"see-through", 5, 5, 10, 10, 6, 5, 1, QColor(0, 128, 0), 40},
        {"a wider pen", 2, 2, 14, 11, 5, 4, 2, QColor(0, 0, 0), 0},
        {"between pixels", 2.5, 3.5, 12, 12, 4, 3, 1, QColor(0, 0, 0), 0},
    };
    for (const CellFramesCase& c : cases) {
        SCOPED_TRACE(c.what);
        platform::Picture framed(120, 100, QColor(209, 234, 255));
        takeCaseState(framed.graphics(), c);
        framed.graphics().setRecording(true);
        framed.graphics().DrawCellFrames(c.x, c.y, c.w, c.h, c.columns, c.rows);
        const std::vector<platform::GraphicsOp> got = framed.graphics().takeOps();
        framed.flush();

        platform::Picture oneByOne(120, 100, QColor(209, 234, 255));
        takeCaseState(oneByOne.graphics(), c);
        oneByOne.graphics().setRecording(true);
        drawFramesOneByOne(oneByOne.graphics(), c);
        const std::vector<platform::GraphicsOp> want = oneByOne.graphics().takeOps();
        oneByOne.flush();

        EXPECT_TRUE(framed.image() == oneByOne.image()) << "the frames set other pixels";
        // Frames outside the picture count too: the first case expects 25 * 20 = 500 rectangles,
        // though its seventh column already starts at 16 + 6 * 19 = 130 on a picture 120 wide.
        // Stopping here on a mismatch keeps the indexing below in range.
        ASSERT_EQ(got.size(), static_cast<std::size_t>(c.columns * c.rows));
        ASSERT_EQ(got.size(), want.size());
        for (std::size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].kind, platform::GraphicsOp::Rect);
            EXPECT_EQ(got[i].x, want[i].x);
            EXPECT_EQ(got[i].y, want[i].y);
            EXPECT_EQ(got[i].w, want[i].w);
            EXPECT_EQ(got[i].h, want[i].h);
            EXPECT_EQ(got[i].color, want[i].color);
            EXPECT_EQ(got[i].penWidth, want[i].penWidth);
            EXPECT_EQ(got[i].transparency, want[i].transparency);
        }
    }
}

TEST(CellFrames, NoCellsDrawAndRecordNothing)
{
    platform::Picture pic(30, 30, QColor(255, 255, 255));
    // A deep copy, so that later drawing cannot change it.
    const QImage before = pic.image().copy();
    platform::Graphics& g = pic.graphics();
    g.setRecording(true);
    // Black on white, so a stray frame would show.
    g.ForeColor = QColor(0, 0, 0);
    g.DrawCellFrames(2, 2, 5, 5, 0, 3);
    g.DrawCellFrames(2, 2, 5, 5, 3, 0);
    EXPECT_TRUE(g.ops().empty());
    pic.flush();
    EXPECT_TRUE(pic.image() == before) << "a grid of no cells drew";
}

} // namespace
