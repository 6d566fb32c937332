// The window's new puzzle and the shared puzzle state it resets.
#include "common/testing.h"

#include "mainwindow/mainwindow1.h"
#include "model/globals.h"
#include "platform/picture.h"

using namespace Globals;

namespace {

class GlobalsLifecycle : public vpxtest::ProgramTest {};

// Sets values that differ from those a new puzzle leaves, so each expectation after newfw() shows
// a real change, or, for the f-prefixed second grid, that nothing was touched.
TEST_F(GlobalsLifecycle, NewPuzzleEmptiesCrosswordButKeepsSecondGrid)
{
    MainWindow1& w = MainWindow1::instance();
    letter(3, 3) = "A";
    grid(25, 20) = 2;
    shapegrid(20, 25) = 2;
    list(200) = "X";
    clisttemp(5) = "c";
    wcnt = 4;
    totalwords = 2;
    // With the size cut to 10 by 7, grid(25, 20) lies outside the current puzzle; a clear bounded
    // by these sizes would miss it.
    xzone = 10;
    yzone = 7;
    gsavecrossword = true;
    savevolfile = "/tmp/x.vpxtext";
    fletter(4, 4) = "Q";
    fwords(1) = "KEEP";
    ftotalwords = 1;
    w.ListBox1->AddRow("A");
    w.ListBox2->AddRow("B");

    w.newfw();

    EXPECT_TRUE(letter(3, 3).isEmpty());
    EXPECT_EQ(grid(25, 20), 0);
    EXPECT_EQ(shapegrid(20, 25), 0);
    EXPECT_TRUE(list(200).isEmpty());
    EXPECT_TRUE(clisttemp(5).isEmpty());
    EXPECT_EQ(wcnt, 0);
    EXPECT_EQ(totalwords, 0);
    EXPECT_EQ(xzone, 25);
    EXPECT_EQ(yzone, 20);
    EXPECT_FALSE(gsavecrossword);
    EXPECT_TRUE(savevolfile.isEmpty());
    EXPECT_EQ(Puzzletitle, "Crossword Puzzle");
    EXPECT_EQ(savepuzzletitle, "Crossword Puzzle");
    EXPECT_EQ(instructions, "Instructions: Fill in each answer by using the clues below.");
    // Compares two variables, which is enough because the line above has pinned instructions to
    // its literal text.
    EXPECT_EQ(saveinstructions, instructions);
    EXPECT_EQ(newbmp, 2);
    EXPECT_EQ(regen, 1);
    EXPECT_EQ(w.ListBox1->ListCount(), 0);
    EXPECT_EQ(w.ListBox2->ListCount(), 0);
    EXPECT_EQ(fletter(4, 4), "Q");
    EXPECT_EQ(fwords(1), "KEEP");
    EXPECT_EQ(ftotalwords, 1);
}

TEST_F(GlobalsLifecycle, NewPuzzleDropsPictureOnlyWhenGridNotRebuilt)
{
    MainWindow1& w = MainWindow1::instance();
    auto pic = std::make_shared<platform::Picture>(10, 10);

    // regen at 1 makes newfw() keep both the picture and its position code.
    Clipart = pic;
    newbmp = 1;
    regen = 1;
    gposition = 3;
    w.newfw();
    EXPECT_EQ(Clipart, pic);
    EXPECT_EQ(gposition, 3);

    // The first newfw() changed newbmp and regen, so both are set again. Clipart and gposition
    // still hold pic and 3 from the first half, which makes their clearing below a real change.
    newbmp = 1;
    regen = 0;
    w.newfw();
    EXPECT_FALSE(Clipart);
    EXPECT_EQ(gposition, 0);
    EXPECT_EQ(newbmp, 2);
    EXPECT_EQ(regen, 1);
}

} // namespace
