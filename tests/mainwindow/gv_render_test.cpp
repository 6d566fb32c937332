// The grid view's render and the selected-word outline, read back from the recording
// graphics context of the off-screen picture.
#include "common/testing.h"

#include "mainwindow/gv_measures.h"
#include "mainwindow/mainwindow1.h"
#include "model/globals.h"
#include "platform/graphics.h"

#include <QApplication>
#include <QPalette>

#include <algorithm>
#include <cmath>
#include <iterator>

using namespace Globals;
using platform::GraphicsOp;

namespace {

// Drives the main window's grid drawing with small hand-made puzzles and checks the drawing
// operations it leaves behind, so most checks compare numbers and colours instead of screen
// pixels. Recording is switched on for new graphics contexts before a test body runs; a test then
// fills the global puzzle state, calls render, and looks operations up by position or kind. The
// derived fixture skips the render and sets up a picture and cell positions by hand to test the
// word outline alone. The window, the puzzle globals and the application palette are shared
// between tests, so whatever a test changes there has to be put back.
class GridRenderTest : public vpxtest::ProgramTest {
protected:
    void SetUp() override
    {
        vpxtest::ProgramTest::SetUp();
        savedPalette = QApplication::palette();
        // A context records only if the flag is on when it is created, so this must come before
        // the first render makes its picture.
        platform::Graphics::setRecordNewContexts(true);
    }
    void TearDown() override
    {
        platform::Graphics::setRecordNewContexts(false);
        QApplication::setPalette(savedPalette);
        // The window is a singleton, so a size left over from one test would shift every cell
        // position in the next.
        MainWindow1::instance().Canvas1->resize(508, 464);
        vpxtest::ProgramTest::TearDown();
    }

    // A 5 x 5 grid holding CAT across row 1 and CUP down column 1, CAT selected.
    void smallPuzzle()
    {
        xzone = 5;
        yzone = 5;
        newbmp = 0;
        const char* across = "CAT";
        // The loop writes the C at (1, 1) as well, which CUP shares; that is why only U and P are
        // added below.
        for (int i = 0; i < 3; ++i)
            letter(1 + i, 1) = QString(QChar(across[i]));
        letter(1, 2) = "U";
        letter(1, 3) = "P";
        list(1) = "CAT";
        listx(1) = 1;
        listy(1) = 1;
        // Direction 2 runs across and 1 runs down, so CAT covers (1..3, 1) and CUP covers (1,
        // 1..3).
        listd(1) = 2;
        list(2) = "CUP";
        listx(2) = 1;
        listy(2) = 1;
        listd(2) = 1;
        totalwords = 2;
        pick = 1;
        // Marks the grid as rebuilt, so the highlight has no earlier outline to paint out and the
        // recording holds only the new one.
        regen = 1;
    }

    // Sizes the canvas first because the render derives cell size and picture size from it. The
    // operations come back as a copy, so a test can render again and still compare the earlier
    // list.
    std::vector<GraphicsOp> render(int w, int h)
    {
        MainWindow1& win = MainWindow1::instance();
        win.Canvas1->resize(w, h);
        win.drawgrid4();
        return Buffpicture->graphics().ops();
    }

    // Collects, in drawing order, the operations whose corner is exactly at the given point. Exact
    // comparison works because cells start on whole pixels. The selected-word outline starts one
    // pixel further in, so it does not add to a cell's count.
    static std::vector<GraphicsOp> at(const std::vector<GraphicsOp>& ops, double x, double y)
    {
        std::vector<GraphicsOp> out;
        for (const auto& op : ops)
            if (op.x == x && op.y == y)
                out.push_back(op);
        return out;
    }

    // Replaces the application palette with a light or dark window colour, which the render's
    // choice of background and cell colours follows. The highlight is fixed as well, so the
    // expected outline colour does not depend on the machine running the test.
    static void setDark(bool dark)
    {
        QPalette p = QApplication::palette();
        p.setColor(QPalette::Window, dark ? QColor(30, 30, 30) : QColor(240, 240, 240));
        p.setColor(QPalette::Highlight, QColor(100, 150, 200));
        QApplication::setPalette(p);
    }

    // Width and height of a text as the render measures it.
    static std::pair<double, double> measure(const QString& text, double size)
    {
        // A scratch picture supplies a graphics context of the same kind the render uses; its size
        // plays no part in the measurements.
        platform::Picture pic(10, 10);
        platform::Graphics& g = pic.graphics();
        g.TextFont = "Arial";
        g.TextSize = size;
        return {g.StringWidth(text), g.StringHeight(text, 0)};
    }

    QPalette savedPalette;
};

// One canvas size and palette with the layout expected from it. The corner figures centre the 5 x
// 5 grid and drop the fraction: (508 - 5 * 19) / 2 = 206.5 gives 206, and (464 - 5 * 23) / 2 =
// 174.5 gives 174. The text size is 0.6 of the shorter cell side: 19 gives 11.4 and 30 gives 18.0.
struct CanvasCase {
    int w, h;
    bool dark;
    Integer xbox, ybox, left, top;
    double textSize;
    QColor background, letterCell;
};

// Follows one puzzle through the whole drawing order: background, letter cell, letter, empty cell,
// outline. The light and dark rows of a size differ only in colours, so a layout that depended on
// the palette would fail here.
TEST_F(GridRenderTest, SmallPuzzleAtTwoSizesInLightAndDark)
{
    const QColor lightBg(209, 234, 255), darkBg(80, 115, 170);
    const CanvasCase cases[] = {
        {508, 464, false, 19, 23, 206, 174, 11.4, lightBg, QColor(255, 255, 255)},
        {508, 464, true, 19, 23, 206, 174, 11.4, darkBg, QColor(220, 220, 220)},
        {800, 600, false, 31, 30, 322, 225, 18.0, lightBg, QColor(255, 255, 255)},
        {800, 600, true, 31, 30, 322, 225, 18.0, darkBg, QColor(220, 220, 220)},
    };
    for (const CanvasCase& k : cases) {
        SCOPED_TRACE(::testing::Message() << k.w << "x" << k.h << (k.dark ? " dark" : " light"));
        smallPuzzle();
        setDark(k.dark);
        const auto ops = render(k.w, k.h);
        EXPECT_EQ(xbox, k.xbox);
        EXPECT_EQ(ybox, k.ybox);
        EXPECT_EQ(gridx(1, 1), k.left);
        EXPECT_EQ(gridy(1, 1), k.top);
        EXPECT_EQ(gridx(5, 5), k.left + 4 * k.xbox);
        EXPECT_EQ(gridy(5, 5), k.top + 4 * k.ybox);
        EXPECT_EQ(Buffpicture->Width(), k.w);
        EXPECT_EQ(Buffpicture->Height(), k.h);

        ASSERT_FALSE(ops.empty());
        // The background has to be the first operation and cover the full canvas, since anything
        // drawn before it would be hidden.
        EXPECT_EQ(ops[0].kind, GraphicsOp::FillRect);
        EXPECT_EQ(ops[0].w, k.w);
        EXPECT_EQ(ops[0].h, k.h);
        EXPECT_EQ(ops[0].color, k.background);

        // Letter cell (2, 1) "A": fill, frame, then the letter centred by its measures.
        const double x = k.left + k.xbox, y = k.top;
        const auto cell = at(ops, x, y);
        ASSERT_EQ(cell.size(), 2u);
        EXPECT_EQ(cell[0].kind, GraphicsOp::FillRect);
        EXPECT_EQ(cell[0].color, k.letterCell);
        EXPECT_EQ(cell[0].w, k.xbox);
        EXPECT_EQ(cell[0].h, k.ybox);
        EXPECT_EQ(cell[1].kind, GraphicsOp::Rect);
        EXPECT_EQ(cell[1].color, QColor(90, 90, 90));
        // A frame is one pixel larger than its cell, so neighbours share a line: at 19 pixels
        // wide, the frame starting at 225 ends on pixel 244, where the next one begins.
        EXPECT_EQ(cell[1].w, k.xbox + 1);
        EXPECT_EQ(cell[1].h, k.ybox + 1);
        EXPECT_EQ(cell[1].penWidth, 1);
        const auto [tw, th] = measure("A", k.textSize);
        // Without this flag the loop would pass silently if no A had been drawn at all.
        bool found = false;
        for (const auto& op : ops)
            if (op.kind == GraphicsOp::Text && op.text == "A") {
                found = true;
                EXPECT_DOUBLE_EQ(op.size, k.textSize);
                EXPECT_EQ(op.font, "Arial");
                EXPECT_EQ(op.color, QColor(0, 0, 255));
                // The letter is centred by its measured width and then moved one pixel left.
                EXPECT_DOUBLE_EQ(op.x, x + (k.xbox - tw) / 2 - 1);
                // Half the spare height plus 2 is taken off the cell's bottom edge. A text 13 high
                // in a cell of 23 leaves 10 spare, so its y is 23 - (5 + 2) = 16 below the cell's
                // top.
                EXPECT_DOUBLE_EQ(op.y, y + k.ybox - ((k.ybox - th) / 2 + 2));
            }
        EXPECT_TRUE(found);

        // An empty cell with no picture in use: its frame alone.
        const auto empty = at(ops, k.left + 4 * k.xbox, k.top + 4 * k.ybox);
        ASSERT_EQ(empty.size(), 1u);
        EXPECT_EQ(empty[0].kind, GraphicsOp::Rect);

        // The outline of CAT: one 2-pixel rectangle inside each cell, anti-aliasing off, in
        // the system highlight colour made fully saturated.
        std::vector<GraphicsOp> outline;
        for (const auto& op : ops)
            if (op.kind == GraphicsOp::Rect && op.penWidth == 2)
                outline.push_back(op);
        ASSERT_EQ(outline.size(), 3u);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(outline[i].x, k.left + i * k.xbox + 1);
            EXPECT_EQ(outline[i].y, k.top + 1);
            EXPECT_EQ(outline[i].w, k.xbox - 1);
            EXPECT_EQ(outline[i].h, k.ybox - 1);
            EXPECT_EQ(outline[i].penHeight, 2);
            EXPECT_FALSE(outline[i].antiAlias);
            // The palette's (100, 150, 200) has its hue and brightest channel kept while the
            // lowest channel drops to 0. The middle channel lies halfway between the other two, so
            // it becomes 100.
            EXPECT_EQ(outline[i].color, QColor(0, 100, 200));
        }
        // The outline turned anti-aliasing off for itself; it must be back on for whatever draws
        // on this picture next.
        EXPECT_TRUE(Buffpicture->graphics().AntiAlias());
        // The row, direction and length of the outlined word are remembered, because the next
        // highlight needs them to paint this outline out.
        EXPECT_EQ(oldpick, 1);
        EXPECT_EQ(Oldir, 2);
        EXPECT_EQ(OldL, 3);
        // Clears the program state between cases, so that the next size starts without this one's
        // puzzle.
        vpxtest::resetProgram();
    }
}

// Checks cells that depart from the plain letter cell, plus the lower-case setting. The blocked
// cell shows the layering: white fill, grey overlay, then the frame on top, hence three operations
// instead of two.
TEST_F(GridRenderTest, CellKindsAndLayers)
{
    smallPuzzle();
    letter(3, 3) = " ";   // a single space
    letter(5, 5) = "~";   // the blocked mark is drawn as a letter
    grid(2, 1) = 1;       // a blocked letter cell without a picture: grey overlay
    lettercase = 0;
    const auto ops = render(508, 464);
    const auto blocked = at(ops, 206 + 19, 174);
    ASSERT_EQ(blocked.size(), 3u);
    EXPECT_EQ(blocked[1].kind, GraphicsOp::FillRect);
    EXPECT_EQ(blocked[1].color, QColor(220, 220, 220));
    const auto space = at(ops, 206 + 2 * 19, 174 + 2 * 23);
    ASSERT_FALSE(space.empty());
    // A cell holding a space counts as filled, but gets its own pale blue instead of the white of
    // a letter cell.
    EXPECT_EQ(space[0].color, QColor(204, 226, 255));
    const auto texts = Buffpicture->graphics().texts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), QString("c")), texts.end()) << "lower-cased";
    EXPECT_NE(std::find(texts.begin(), texts.end(), QString("~")), texts.end());
}

TEST_F(GridRenderTest, PictureBehindLettersWithShadowsAndNoEmptyCells)
{
    smallPuzzle();
    // State 1 means a picture is in use, and the render draws Clipart only then; setting Clipart
    // alone is not enough, as the end of this test shows.
    newbmp = 1;
    Clipart = std::make_shared<platform::Picture>(40, 30, QColor(255, 0, 0));
    stretch = false;
    const auto ops = render(508, 464);
    ASSERT_GE(ops.size(), 2u);
    EXPECT_EQ(ops[1].kind, GraphicsOp::Picture);
    // Over the used 3 x 3 cells as the page has them (65 x 65 units), on cells of 19 x 23
    // pixels from (206, 174): a block of 61.75 x 74.75 pixels, which the 4 : 3 picture fills
    // across, 61 x 46 whole pixels, 14 down.
    EXPECT_DOUBLE_EQ(ops[1].x, 206);
    // The height is 61 * 30 / 40 = 45.75, rounded to 46. The height left over, 74.75 - 46 = 28.75,
    // is halved to 14.375 and cut to 14 whole pixels.
    EXPECT_DOUBLE_EQ(ops[1].y, 174 + 14);
    EXPECT_DOUBLE_EQ(ops[1].w, 61);
    EXPECT_DOUBLE_EQ(ops[1].h, 46);
    EXPECT_EQ(ops[1].transparency, 60);
    // Transparency belongs to the picture alone and must be back to 0 for the next operation, or
    // the cells would be see-through too.
    EXPECT_EQ(ops[2].transparency, 0);
    // Shadow before the cell, 4 pixels right and down, in black.
    const auto shadow = at(ops, 206 + 4, 174 + 4);
    // This point lies inside the first cell and off every cell corner, so the shadow is the only
    // operation that can start there.
    ASSERT_EQ(shadow.size(), 1u);
    EXPECT_EQ(shadow[0].color, QColor(0, 0, 0));
    EXPECT_TRUE(at(ops, 206 + 4 * 19, 174 + 4 * 23).empty()) << "empty cells are not drawn";

    // A picture present while the picture state is not 1 is not drawn.
    newbmp = 0;
    const auto plain = render(508, 464);
    for (const auto& op : plain)
        EXPECT_NE(op.kind, GraphicsOp::Picture);
}

// Cells that are not square on screen (a wide or a tall canvas) keep a picture in proportion
// in its own shape, as the page does; a stretched one fills the block of used cells.
TEST_F(GridRenderTest, APictureInProportionKeepsItsShapeOnCellsThatAreNotSquare)
{
    struct Case {
        int canvasW, canvasH, pw, ph;
    } cases[] = {{760, 464, 50, 50}, {508, 700, 50, 50}, {760, 464, 80, 40}, {508, 464, 30, 90}};
    for (const Case& k : cases) {
        SCOPED_TRACE(::testing::Message() << k.pw << "x" << k.ph << " on " << k.canvasW << "x" << k.canvasH);
        smallPuzzle();
        newbmp = 1;
        Clipart = std::make_shared<platform::Picture>(k.pw, k.ph, QColor(255, 0, 0));
        stretch = false;
        const auto ops = render(k.canvasW, k.canvasH);
        ASSERT_GE(ops.size(), 2u);
        ASSERT_EQ(ops[1].kind, GraphicsOp::Picture);
        ASSERT_NE(xbox, ybox) << "the case's cells are not square";
        // The used 3 x 3 cells and the shadow's quarter cell, on these cells.
        const double blockW = 3.25 * static_cast<double>(xbox), blockH = 3.25 * static_cast<double>(ybox);
        const QRectF drawn(ops[1].x, ops[1].y, ops[1].w, ops[1].h);
        // The drawn size is rounded to whole pixels, so the ratio is only close: 61 / 46 is about
        // 1.326 for a 4 : 3 picture.
        EXPECT_NEAR(drawn.width() / drawn.height(), double(k.pw) / k.ph, 0.03) << "kept its shape";
        // Rounding can leave the filled side up to a pixel short of the block, so less than 1 is
        // the tolerance on whichever side limits the picture.
        EXPECT_TRUE(std::abs(drawn.width() - blockW) < 1 || std::abs(drawn.height() - blockH) < 1)
            << "fills the block one way";
        EXPECT_LE(drawn.width(), blockW);
        EXPECT_LE(drawn.height(), blockH);

        stretch = true;
        // The canvas is unchanged, so the cell size is too and the block computed above still
        // applies. A stretched picture takes the exact block, fractions included, with no rounding
        // to whole pixels.
        const auto stretched = render(k.canvasW, k.canvasH);
        ASSERT_EQ(stretched[1].kind, GraphicsOp::Picture);
        EXPECT_DOUBLE_EQ(stretched[1].w, blockW);
        EXPECT_DOUBLE_EQ(stretched[1].h, blockH);
    }
    stretch = false;
}

TEST_F(GridRenderTest, NewPuzzleShowsLogoOverTheBackdropFrames)
{
    // State 2 is how a fresh program starts, before any puzzle or picture; the rest of the test
    // depends on it.
    ASSERT_EQ(newbmp, 2);
    const auto ops = render(508, 464);
    // The backdrop replaced the picture: its background, the logo, and the empty grid's 500
    // frames over it, each drawn once.
    int frames = 0, framesUnderTheLogo = 0;
    const GraphicsOp* logo = nullptr;
    for (const auto& op : ops) {
        if (op.kind == GraphicsOp::Rect) {
            ++frames;
            // Adds one for each frame met before the logo, so a result of 0 proves the logo was
            // drawn first.
            framesUnderTheLogo += logo == nullptr;
        }
        if (op.kind == GraphicsOp::Picture)
            logo = &op;
    }
    EXPECT_EQ(frames, 25 * 20);
    EXPECT_EQ(framesUnderTheLogo, 0);
    ASSERT_NE(logo, nullptr);
    // The logo takes the middle third of the width, 508 / 3 = 169.33, and the middle half of the
    // height, from 464 / 4 = 116 for 232 pixels.
    EXPECT_NEAR(logo->x, 169.33, 0.01);
    EXPECT_DOUBLE_EQ(logo->y, 116);
    EXPECT_NEAR(logo->w, 169.33, 0.01);
    EXPECT_DOUBLE_EQ(logo->h, 232);
    EXPECT_EQ(logo->transparency, 80);
    // The full grid is 25 * 19 = 475 wide and 20 * 23 = 460 high, which leaves margins of 16.5,
    // cut to 16, and 2.
    EXPECT_EQ(gridx(1, 1), 16);
    EXPECT_EQ(gridy(1, 1), 2);

    // The grid as it was drawn before, the frames under the logo too, shows the same pixels:
    // the frames over the logo cover those under it.
    std::vector<GraphicsOp> twice;
    for (const auto& op : ops) {
        if (op.kind == GraphicsOp::Picture)
            std::copy_if(ops.begin(), ops.end(), std::back_inserter(twice),
                         [](const GraphicsOp& o) { return o.kind == GraphicsOp::Rect; });
        twice.push_back(op);
    }
    // Exactly one extra set of frames was inserted, which also proves that there is a single
    // picture operation.
    ASSERT_EQ(twice.size(), ops.size() + 25 * 20);
    platform::Picture before(508, 464);
    before.graphics().replay(twice);
    // Both pictures are flushed so that their images hold the finished drawing before they are
    // compared.
    before.flush();
    Buffpicture->flush();
    EXPECT_EQ(Buffpicture->image(), before.image());
}

TEST_F(GridRenderTest, ShapeCellsAndNoWords)
{
    smallPuzzle();
    applyshape = 1;
    // Marks (4, 4) as part of the shape. It has no letter, yet it is filled and framed, while an
    // unmarked empty cell is only framed.
    grid(4, 4) = 2;
    const auto ops = render(508, 464);
    const auto inside = at(ops, 206 + 3 * 19, 174 + 3 * 23);
    ASSERT_EQ(inside.size(), 2u);
    EXPECT_EQ(inside[0].color, QColor(89, 141, 217));
    EXPECT_EQ(at(ops, 206 + 4 * 19, 174).size(), 1u) << "outside the shape: frame only";

    // No placed words: frames only, whatever the cells hold.
    totalwords = 0;
    const auto bare = render(508, 464);
    // Starts at 1 to step over the background fill; the remaining 25 operations are the frames of
    // the 5 x 5 grid.
    for (std::size_t i = 1; i < bare.size(); ++i)
        EXPECT_EQ(bare[i].kind, GraphicsOp::Rect);
    EXPECT_EQ(bare.size(), 1u + 25);
}

// resetgrid recomputes cell positions without drawing, using the cell size of the last render.
// Code that reads positions between the two calls relies on both giving the same answer.
TEST_F(GridRenderTest, LayoutRefreshMatchesTheNextRender)
{
    MainWindow1::instance().Canvas1->resize(508, 464);
    MainWindow1::instance().drawgrid4();
    xzone = 15;
    yzone = 15;
    resetgrid();
    EXPECT_EQ(gridx(1, 1), 111);
    EXPECT_EQ(gridy(1, 1), 59);
    // Read before the render, which writes the same arrays again.
    const Integer x = gridx(15, 15), y = gridy(15, 15);
    MainWindow1::instance().drawgrid4();
    EXPECT_EQ(gridx(15, 15), x);
    EXPECT_EQ(gridy(15, 15), y);
}

// Gives the highlight a known picture, cell size and start position without going through the
// render, so the recorded rectangles come from highlightword alone.
class HighlightTest : public GridRenderTest {
protected:
    void fiveDown()
    {
        Buffpicture = std::make_shared<platform::Picture>(300, 300);
        Buffpicture->graphics().setRecording(true);
        xbox = 20;
        ybox = 24;
        totalwords = 2;
        list(1) = "HELLO";
        listx(1) = 3;
        listy(1) = 2;
        listd(1) = 1;
        // Only the shared start cell gets a position; the expected rectangles step from it by 20
        // across or 24 down.
        gridx(3, 2) = 100;
        gridy(3, 2) = 50;
        list(2) = "HE";
        listx(2) = 3;
        listy(2) = 2;
        listd(2) = 2;
    }
    std::vector<GraphicsOp> rects() const
    {
        std::vector<GraphicsOp> out;
        for (const auto& op : Buffpicture->graphics().ops())
            if (op.kind == GraphicsOp::Rect)
                out.push_back(op);
        return out;
    }
};

// Runs three highlights in a row, because each one depends on the row, direction and length the
// previous one left behind.
TEST_F(HighlightTest, DownWordGetsOneRectanglePerCellAndTheOldOneIsPaintedOut)
{
    setDark(false);
    fiveDown();
    pick = 1;
    regen = 1;
    MainWindow1::instance().highlightword();
    auto r = rects();
    ASSERT_EQ(r.size(), 5u) << "after a rebuild nothing is painted out";
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(r[k].x, 101);
        EXPECT_EQ(r[k].y, 51 + 24 * k);
        EXPECT_EQ(r[k].w, 19);
        EXPECT_EQ(r[k].h, 23);
        EXPECT_EQ(r[k].penWidth, 2);
    }
    // The rebuild mark is used up by one highlight, so the next call does paint the old outline
    // out.
    EXPECT_EQ(regen, 0);

    Buffpicture->graphics().clearOps();
    pick = 2;
    MainWindow1::instance().highlightword();
    r = rects();
    // Five white rectangles remove HELLO and two new ones outline HE. The old ones must come
    // first, since both words start in the same cell and white drawn later would erase part of the
    // new outline.
    ASSERT_EQ(r.size(), 7u);
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(r[k].color, QColor(255, 255, 255)) << "painted out";
        EXPECT_EQ(r[k].y, 51 + 24 * k);
    }
    EXPECT_EQ(r[5].x, 101);
    EXPECT_EQ(r[6].x, 121);
    EXPECT_EQ(r[6].y, 51);
    EXPECT_EQ(oldpick, 2);
    EXPECT_EQ(Oldir, 2);
    EXPECT_EQ(OldL, 2);

    // No row selected: the old outline goes, nothing new is drawn.
    Buffpicture->graphics().clearOps();
    pick = 0;
    MainWindow1::instance().highlightword();
    // These two are HE being painted out.
    EXPECT_EQ(rects().size(), 2u);
    EXPECT_EQ(oldpick, 0);
    EXPECT_EQ(Oldir, 0);
}

TEST_F(HighlightTest, NothingHappensWhileSavingOrWithoutWords)
{
    fiveDown();
    pick = 1;
    stophighlight = true;
    regen = 1;
    MainWindow1::instance().highlightword();
    EXPECT_TRUE(rects().empty());
    // An early return must leave the rebuild mark standing, so that the next real highlight still
    // knows there is no old outline on the picture.
    EXPECT_EQ(regen, 1);
    stophighlight = false;
    totalwords = 0;
    MainWindow1::instance().highlightword();
    EXPECT_TRUE(rects().empty());
    EXPECT_EQ(regen, 1);
    EXPECT_EQ(oldpick, 0);
}

TEST_F(HighlightTest, SaturatedHighlightColourKeepsHueAndValue)
{
    struct {
        // The second colour already has a channel at 0, which is full saturation, so it must come
        // through unchanged.
        QColor system, outline;
    } cases[] = {{QColor(100, 150, 200), QColor(0, 100, 200)}, {QColor(0, 120, 215), QColor(0, 120, 215)}};
    for (const auto& c : cases) {
        QPalette p = QApplication::palette();
        p.setColor(QPalette::Highlight, c.system);
        QApplication::setPalette(p);
        // Makes a new picture for each colour, so the first rectangle read below belongs to this
        // case; the rebuild mark keeps it from being a white one.
        fiveDown();
        pick = 1;
        regen = 1;
        MainWindow1::instance().highlightword();
        ASSERT_FALSE(rects().empty());
        EXPECT_EQ(rects()[0].color, c.outline) << c.system.name().toStdString();
    }
}

TEST_F(HighlightTest, MissingPictureIsANilObjectFailure)
{
    // At least one word is needed, because without words highlightword returns before it touches
    // the picture.
    totalwords = 1;
    Buffpicture.reset();
    EXPECT_THROW(MainWindow1::instance().highlightword(), platform::NilObjectError);
}

TEST_F(GridRenderTest, TheGridRenderedOnOpeningServesTheFirstPaintOnly)
{
    MainWindow1& w = MainWindow1::instance();
    platform::Picture screen(508, 464);
    const auto paint = [&] { w.Canvas1_Paint(screen.graphics()); };
    w.Canvas1->resize(508, 464);

    w.Event_Open();
    // Holding the pointer keeps the opened picture alive, so a newly rendered one cannot reuse its
    // address and pass for it.
    const platform::PicturePtr opened = Buffpicture;
    ASSERT_TRUE(opened);
    paint();
    EXPECT_EQ(Buffpicture, opened) << "the first paint renders the same grid again";
    paint();
    EXPECT_NE(Buffpicture, opened) << "a later paint renders anew";

    // A canvas resized, or a picture drawn on, since the opening: the paint renders.
    w.Event_Open();
    w.Canvas1->resize(400, 300);
    const platform::PicturePtr small = Buffpicture;
    paint();
    EXPECT_NE(Buffpicture, small);
    EXPECT_EQ(Buffpicture->Width(), 400);
    w.Canvas1->resize(508, 464);
    w.Event_Open();
    // Drawing on the picture after the opening is enough to end its reuse, even though the canvas
    // size still matches.
    w.highlightword();
    const platform::PicturePtr highlighted = Buffpicture;
    paint();
    EXPECT_NE(Buffpicture, highlighted);
}

TEST_F(GridRenderTest, PaintCopiesTheRenderedPictureAndAsksForNoFurtherPaint)
{
    MainWindow1& w = MainWindow1::instance();
    smallPuzzle();
    w.Canvas1->resize(508, 464);
    w.drawgrid4();
    platform::Picture screen(508, 464);
    platform::Graphics& g = screen.graphics();
    g.setRecording(true);
    w.Canvas1_Paint(g);
    // The grid's own operations go to the off-screen picture; the screen receives one copy of the
    // result, at the left edge and full width.
    ASSERT_EQ(g.ops().size(), 1u);
    EXPECT_EQ(g.ops()[0].kind, GraphicsOp::Picture);
    EXPECT_EQ(g.ops()[0].x, 0);
    EXPECT_EQ(g.ops()[0].w, 508);
    // The grabbed canvas shows the letter cell white and the background light blue.
    w.show();
    const QImage shot = w.Canvas1->grab().toImage();
    EXPECT_EQ(shot.pixelColor(2, 2), QColor(209, 234, 255));
    // Three pixels in from the left edge of cell (2, 1) is clear of the frame and the 2-pixel
    // outline, so the fill itself is sampled.
    EXPECT_EQ(shot.pixelColor(206 + 19 + 3, 174 + 20), QColor(255, 255, 255));
    w.hide();
}

} // namespace
