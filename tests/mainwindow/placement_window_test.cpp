// Placing a word on the grid, as the window's lists show it.
#include "common/testing.h"

#include "mainwindow/mainwindow1.h"
#include "model/globals.h"
#include "model/placement.h"

using namespace Globals;

namespace {

// Calls Tryword directly, with no typing, and checks the grid, the word tables and the window's
// list. Its input is the globals currword, currentclue and pdir, set before the call, plus the
// start cell; check is 1 afterwards when the word was placed.
class TrywordTest : public vpxtest::ProgramTest {};

TEST_F(TrywordTest, PlacesWordAndFillsTables)
{
    MainWindow1& w = MainWindow1::instance();
    currword = "HOUSE";
    currentclue = "A home";
    // 2 lays the word across and 1 lays it down.
    pdir = 2;
    Tryword(3, 4);
    ASSERT_EQ(check, 1);
    EXPECT_EQ(totalwords, 1);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(letter(3 + i, 4), QString("HOUSE").mid(i, 1));
    EXPECT_EQ(list(1), "HOUSE");
    EXPECT_EQ(listx(1), 3);
    EXPECT_EQ(listy(1), 4);
    EXPECT_EQ(listd(1), 2);
    EXPECT_EQ(clist(1), "A home");
    EXPECT_EQ(manualmode, 0);
    ASSERT_EQ(w.ListBox1->ListCount(), 1);
    EXPECT_EQ(w.ListBox1->Cell(0, 0), "HOUSE");
    EXPECT_EQ(w.TabPanel1->Caption(0), "Wordlist (1)     ");

    // A second word crossing the first, Down through the "U".
    currword = "SUN";
    currentclue = "";
    pdir = 1;
    // HOUSE starts at column 3, so its U is at (5, 4); SUN started one row higher has its own U
    // there.
    Tryword(5, 3);
    ASSERT_EQ(check, 1);
    EXPECT_EQ(totalwords, 2);
    EXPECT_EQ(letter(5, 3), "S");
    EXPECT_EQ(letter(5, 4), "U");
    EXPECT_EQ(letter(5, 5), "N");
    EXPECT_EQ(clist(2), "");
    EXPECT_EQ(w.ListBox1->ListCount(), 2);
    EXPECT_EQ(w.TabPanel1->Caption(0), "Wordlist (2)     ");
}

TEST_F(TrywordTest, LowerCaseListKeepsGridCharacters)
{
    lettercase = 0;
    currword = "TREE";
    pdir = 1;
    Tryword(1, 1);
    ASSERT_EQ(check, 1);
    EXPECT_EQ(list(1), "tree");
    EXPECT_EQ(MainWindow1::instance().ListBox1->Cell(0, 0), "tree");
    EXPECT_EQ(letter(1, 1), "T");
}

} // namespace
