// The grid picture: the reserved block of cells, Add Graphic and Remove Graphic; and the
// blank borders and picture fit that the printed layouts take from the grid.
#include "common/testing.h"

#include "mainwindow/gv_measures.h"
#include "mainwindow/mainwindow1.h"
#include "model/globals.h"
#include "platform/random.h"

#include <QImage>
#include <QTemporaryDir>

using namespace Globals;
using platform::DialogAnswer;
using platform::Dialogs;

namespace {

class GridPictureTest : public vpxtest::ProgramTest {
protected:
    // Writes a solid 30 by 20 PNG and returns its path. The width of 30 is how a later test
    // recognises the loaded picture. The file name is fixed, so a second call in one test
    // overwrites the first file.
    QString pictureFile()
    {
        QImage img(30, 20, QImage::Format_RGB32);
        img.fill(QColor(200, 30, 30));
        const QString path = dir.filePath("pic.png");
        img.save(path);
        return path;
    }
    // Counts the cells in state 1 within the current xzone by yzone; each comparison adds 0 or 1
    // to n.
    static int reserved()
    {
        int n = 0;
        for (Integer r = 1; r <= yzone; ++r)
            for (Integer c = 1; c <= xzone; ++c)
                n += grid(c, r) == 1;
        return n;
    }
    // Removes its folder when the fixture is destroyed, so a path from pictureFile() is good for
    // the running test and no longer.
    QTemporaryDir dir;
};

TEST_F(GridPictureTest, BlockCodesReserveTheirCells)
{
    // A full block is 7 columns by 8 rows: codes 1, 2, 4 and 5 take the corners, 3 the middle, 0
    // nothing. Centring puts an odd spare cell before the block: 24 columns leave 17 over, so it
    // starts at column 10 with 9 free before and 8 after. A grid narrower than the block clips it,
    // as 5 columns do with code 2.
    struct Case {
        Integer xz, yz, code;
        Integer c1, c2, r1, r2; // reserved block, both ends included; c1 0: none
    } cases[] = {
        {25, 20, 1, 1, 7, 1, 8},   {25, 20, 2, 19, 25, 1, 8}, {25, 20, 3, 10, 16, 7, 14},
        {25, 20, 4, 1, 7, 13, 20}, {15, 15, 5, 9, 15, 8, 15}, {15, 15, 3, 5, 11, 5, 12},
        {24, 19, 3, 10, 16, 7, 14}, {5, 10, 2, 1, 5, 1, 8},   {25, 20, 0, 0, 0, 0, 0},
    };
    MainWindow1& w = MainWindow1::instance();
    for (const Case& k : cases) {
        SCOPED_TRACE(::testing::Message() << k.xz << "x" << k.yz << " code " << k.code);
        // State 2 is neither result the call may leave inside the grid, so a cell that was skipped
        // shows up, and so does one written outside.
        grid.fill(2);
        xzone = k.xz;
        yzone = k.yz;
        gposition = k.code;
        newbmp = 0;
        w.SetGraphicLocation();
        EXPECT_EQ(newbmp, 1);
        for (Integer r = 1; r <= yzone; ++r)
            for (Integer c = 1; c <= xzone; ++c) {
                // A c1 of 0 makes this false for all cells, which is how the code 0 row expects an
                // empty reservation.
                const bool in = k.c1 > 0 && c >= k.c1 && c <= k.c2 && r >= k.r1 && r <= k.r2;
                ASSERT_EQ(grid(c, r), in ? 1 : 0) << "cell " << c << "," << r;
            }
        // Looks at the column just right of a narrower grid; at the full 25 columns it looks at
        // column 0 instead.
        EXPECT_EQ(grid(k.xz < 25 ? k.xz + 1 : 0, 1), 2) << "cells beyond the grid are not written";
    }
}

TEST_F(GridPictureTest, FixedLayoutOriginsAndOtherCodes)
{
    MainWindow1& w = MainWindow1::instance();
    gposition = 0;
    w.SetGraphicLocation();
    // Cells are 20 apart: 53 + 24 * 20 = 533 across and 90 + 19 * 20 = 470 down.
    EXPECT_EQ(gridx(1, 1), 53);
    EXPECT_EQ(gridy(1, 1), 90);
    EXPECT_EQ(gridx(25, 20), 533);
    EXPECT_EQ(gridy(25, 20), 470);
    xzone = 15;
    yzone = 15;
    w.SetGraphicLocation();
    // A smaller grid is centred in the space of the 25 by 20 one: ten columns fewer move it right
    // by 10 * 20 / 2 = 100, five rows fewer move it down by 50.
    EXPECT_EQ(gridx(1, 1), 153);
    EXPECT_EQ(gridy(1, 1), 140);

    // A code outside 0..6 leaves the cell states alone.
    grid(3, 3) = 2;
    gposition = 9;
    w.SetGraphicLocation();
    EXPECT_EQ(grid(3, 3), 2);

    // Random: only cells of the five blocks, each by its own draw.
    xzone = 25;
    yzone = 20;
    gposition = 6;
    // A fixed seed makes the draws repeatable, so the bounds on n below cannot fail by chance on
    // some runs.
    platform::random().seed(7);
    w.SetGraphicLocation();
    int n = 0;
    for (Integer r = 1; r <= 20; ++r)
        for (Integer c = 1; c <= 25; ++c)
            if (grid(c, r) == 1) {
                ++n;
                // The same five blocks as codes 1 to 5 give on a 25 by 20 grid. They do not
                // overlap, so together they hold 5 * 56 = 280 cells, and a count below that shows
                // some draws left a cell free.
                const bool inSome = (c <= 7 && r <= 8) || (c >= 19 && r <= 8) || (c >= 10 && c <= 16 && r >= 7 && r <= 14)
                    || (c <= 7 && r >= 13) || (c >= 19 && r >= 13);
                EXPECT_TRUE(inSome) << c << "," << r;
            }
    EXPECT_GT(n, 0);
    EXPECT_LT(n, 5 * 56);
}

TEST_F(GridPictureTest, AddGraphicWithAShapeInForce)
{
    MainWindow1& w = MainWindow1::instance();
    const QString file = pictureFile();
    applyshape = 1;
    // One cell in each non-zero state, each with a letter, to tell apart what dropping the shape
    // does to them: both states return to 0, but the "~" is blanked while the "Q" stays.
    grid(4, 4) = 1;
    grid(5, 5) = 2;
    letter(4, 4) = "~";
    letter(5, 5) = "Q";

    // The notice, then a cancelled dialog: the shape stays.
    Dialogs::script({DialogAnswer::press("OK"), DialogAnswer::cancel()});
    w.Loadgraphic();
    ASSERT_EQ(Dialogs::asked().size(), 2u);
    EXPECT_EQ(Dialogs::asked()[0].message, "Shape Crossword Error");
    EXPECT_EQ(Dialogs::asked()[1].kind, "openFile");
    EXPECT_EQ(Dialogs::asked()[1].title, "Add Graphic");
    EXPECT_EQ(Dialogs::asked()[1].message, "Open a Graphic File, JPEG, PNG.");
    EXPECT_EQ(applyshape, 1);
    EXPECT_FALSE(gsavecrossword);
    // Without this the dialogs of the cancelled attempt would still be counted in the size check
    // of 3 below.
    Dialogs::clear();

    // Proportional: the shape goes, the letters stay, the picture is placed.
    Dialogs::script({DialogAnswer::press("OK"), DialogAnswer::file(file), DialogAnswer::press("Proportional")});
    w.Loadgraphic();
    ASSERT_EQ(Dialogs::asked().size(), 3u);
    EXPECT_EQ(Dialogs::asked()[2].message, "Keep the background graphic proportional?");
    EXPECT_EQ(Dialogs::asked()[2].captions(), (QStringList{"Proportional", "Stretch"}));
    EXPECT_EQ(applyshape, 0);
    EXPECT_EQ(grid(5, 5), 0);
    EXPECT_EQ(letter(4, 4), "");
    EXPECT_EQ(letter(5, 5), "Q");
    ASSERT_TRUE(Clipart);
    EXPECT_EQ(Clipart->Width(), 30);
    EXPECT_FALSE(stretch);
    EXPECT_EQ(newbmp, 1);
    // Position code 0 reserves no cells, so the picture is placed while reserved() stays 0.
    EXPECT_EQ(gposition, 0);
    EXPECT_EQ(reserved(), 0);
    // Despite its name, this flag is true once a picture has been added; removegraphic() sets it
    // back to false.
    EXPECT_TRUE(w.nographicselected);
    EXPECT_TRUE(gsavecrossword);
    EXPECT_TRUE(srego);
    EXPECT_EQ(currentgdir, file);
}

TEST_F(GridPictureTest, StretchUnreadableFileAndClosedQuestion)
{
    MainWindow1& w = MainWindow1::instance();
    const QString file = pictureFile();
    // No shape is in force here, so no notice comes first and the script starts with the file
    // dialog.
    Dialogs::script({DialogAnswer::file(file), DialogAnswer::press("Stretch")});
    w.Loadgraphic();
    EXPECT_TRUE(stretch);
    // Keeps the pointer rather than the contents: the last step loads the same file again, and
    // only identity can tell the old picture from an equal new one.
    const platform::PicturePtr placed = Clipart;
    ASSERT_TRUE(placed);
    Dialogs::clear();

    // A file that holds no picture: an error, and the placed picture stays.
    const QString bad = dir.filePath("bad.png");
    QFile f(bad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("not a picture");
    // Closing flushes the bytes to disk before Loadgraphic() opens the file by its path.
    f.close();
    // The successful load has marked the puzzle as changed; clearing the mark lets the checks
    // below show that neither later attempt sets it.
    gsavecrossword = false;
    Dialogs::script({DialogAnswer::file(bad), DialogAnswer::press("OK")});
    w.Loadgraphic();
    // Two dialogs, the file dialog and the error, mean that the proportional question is not
    // reached for an unreadable file.
    ASSERT_EQ(Dialogs::asked().size(), 2u);
    EXPECT_EQ(Dialogs::asked()[1].message, "File Loading Error");
    EXPECT_EQ(Clipart, placed);
    EXPECT_FALSE(gsavecrossword);
    Dialogs::clear();

    // The question closed without a choice: nothing is committed.
    Dialogs::script({DialogAnswer::file(file), DialogAnswer::cancel()});
    w.Loadgraphic();
    EXPECT_EQ(Clipart, placed);
    // Still the answer from the first load; a closed question does not reset it.
    EXPECT_TRUE(stretch);
    EXPECT_FALSE(gsavecrossword);
}

TEST_F(GridPictureTest, RemoveGraphic)
{
    MainWindow1& w = MainWindow1::instance();
    // newbmp at 2 is the state newfw() leaves, with no picture to remove.
    newbmp = 2;
    Dialogs::script({DialogAnswer::press("OK")});
    w.removegraphic();
    ASSERT_EQ(Dialogs::asked().size(), 1u);
    EXPECT_EQ(Dialogs::asked()[0].message, "Error Alert");
    EXPECT_EQ(Dialogs::asked()[0].explanation, "There is no graphic to remove.");
    EXPECT_FALSE(gsavecrossword);
    EXPECT_FALSE(srego);

    newbmp = 1;
    Clipart = std::make_shared<platform::Picture>(10, 10);
    grid(2, 2) = 1;
    w.nographicselected = true;
    // Set to non-default values to show that removal leaves the stretch choice and the position
    // code as they were.
    stretch = true;
    gposition = 3;
    w.removegraphic();
    EXPECT_FALSE(Clipart);
    EXPECT_EQ(newbmp, 0);
    EXPECT_EQ(grid(2, 2), 0);
    EXPECT_FALSE(w.nographicselected);
    EXPECT_TRUE(gsavecrossword);
    EXPECT_TRUE(stretch);
    EXPECT_EQ(gposition, 3);
}

// ---- blank borders ----

class BlankBorderTest : public vpxtest::ProgramTest {};

// The x counts are blank rows above and below the content, the y counts blank columns left and
// right. Content in rows 3-5 of 8 gives 2 and 3. An empty grid puts the whole size in the top and
// left counts and 0 in the others.
TEST_F(BlankBorderTest, CountsFromTheCases)
{
    struct Case {
        const char* what;
        Integer xz, yz;
        std::function<void()> fill;
        bool shape;
        Integer top, bottom, left, right;
    } cases[] = {
        {"content in rows 3-5, columns 2-9", 10, 8,
         [] { for (int r = 3; r <= 5; ++r) for (int c = 2; c <= 9; ++c) letter(c, r) = "A"; }, false, 2, 3, 1, 1},
        {"rows 2 and 6 only", 10, 8, [] { letter(1, 2) = "A"; letter(10, 6) = "B"; }, false, 1, 2, 0, 0},
        {"edge to edge", 5, 5, [] { for (int r = 1; r <= 5; ++r) for (int c = 1; c <= 5; ++c) letter(c, r) = "X"; },
         false, 0, 0, 0, 0},
        {"empty", 25, 20, [] {}, false, 20, 0, 25, 0},
        {"shape rows 4-17, letters ignored", 25, 20,
         [] {
             // With a shape, only state 2 counts as content: the cells in state 1 stay blank, and
             // the "Z" in the corner, which would otherwise make the top and left counts 0, is
             // ignored.
             grid.fill(1);
             for (int r = 4; r <= 17; ++r) grid(12, r) = 2;
             letter(1, 1) = "Z";
         },
         true, 3, 3, 11, 13},
        {"cells beyond the grid never count", 6, 6, [] { letter(7, 7) = "Q"; letter(3, 3) = "A"; }, false, 2, 3, 2, 3},
    };
    platform::Graphics g(100, 100);
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // Clears the cells of the previous case. It has to come before the sizes and fill(), whose
        // values it would otherwise wipe.
        vpxtest::resetProgram();
        xzone = k.xz;
        yzone = k.yz;
        applyshape = k.shape ? 1 : 0;
        k.fill();
        // A stale count from an earlier call must be overwritten, not added to.
        xblankcntop = 99;
        CalculateRows(g);
        EXPECT_EQ(xblankcntop, k.top);
        EXPECT_EQ(xblankcntbottom, k.bottom);
        EXPECT_EQ(yblankcntop, k.left);
        EXPECT_EQ(yblankcntbottom, k.right);
        CalculateRows(g);
        EXPECT_EQ(xblankcntop, k.top) << "a second call gives the same counts";
    }
}

// ---- picture fit ----

TEST(PictureFitTest, ScaledInProportionAndCentred)
{
    // The smaller of the two ratios sets the scale, and the offsets come from the unrounded size,
    // with fractions dropped last. 45x80 into 200x100 scales by 1.25 to 56.25 wide: w is 56, and x
    // is (200 - 56.25) / 2 = 71.875, so 71, where the rounded width would give 72.
    struct Case {
        int pw, ph, W, H;
        int x, y, w, h;
    } cases[] = {
        {50, 40, 100, 100, 0, 10, 100, 80},  {45, 80, 200, 100, 71, 0, 56, 100},
        {300, 600, 200, 100, 75, 0, 50, 100}, {600, 50, 200, 100, 0, 41, 200, 16},
        {400, 300, 100, 200, 0, 62, 100, 75}, {90, 80, 200, 100, 43, 0, 112, 100},
        {1000, 200, 200, 100, 0, 30, 200, 40}, {200, 100, 200, 100, 0, 0, 200, 100},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(::testing::Message() << k.pw << "x" << k.ph << " into " << k.W << "x" << k.H);
        auto src = std::make_shared<platform::Picture>(k.pw, k.ph, QColor(0, 0, 255));
        // Recording has to be on before resizepicture() creates the context it draws in, and goes
        // off right after so that later contexts are not recorded.
        platform::Graphics::setRecordNewContexts(true);
        const PicturePtr out = resizepicture(src, k.W, k.H);
        platform::Graphics::setRecordNewContexts(false);
        ASSERT_TRUE(out);
        EXPECT_EQ(out->Width(), k.W);
        EXPECT_EQ(out->Height(), k.H);
        const auto& ops = out->graphics().ops();
        // One drawing operation is expected, so its rectangle is the whole fit.
        ASSERT_EQ(ops.size(), 1u);
        EXPECT_EQ(ops[0].kind, platform::GraphicsOp::Picture);
        EXPECT_EQ(ops[0].x, k.x);
        EXPECT_EQ(ops[0].y, k.y);
        EXPECT_EQ(ops[0].w, k.w);
        EXPECT_EQ(ops[0].h, k.h);
        // Never blank, never cropped: the centre is the picture, the scaled image lies
        // inside the box.
        EXPECT_EQ(out->image().pixelColor(k.W / 2, k.H / 2), QColor(0, 0, 255));
        EXPECT_GE(k.x, 0);
        EXPECT_GE(k.y, 0);
        EXPECT_LE(k.x + k.w, k.W);
        EXPECT_LE(k.y + k.h, k.H);
    }
}

TEST(PictureFitTest, NothingForZeroSizesOrNoPicture)
{
    // A valid source leaves the zero width or height as the sole reason for an empty result in the
    // first two calls.
    auto src = std::make_shared<platform::Picture>(10, 10);
    EXPECT_FALSE(resizepicture(src, 0, 10));
    EXPECT_FALSE(resizepicture(src, 10, 0));
    EXPECT_FALSE(resizepicture(nullptr, 10, 10));
}

} // namespace
