// Start values, bounds and the resets of the shared puzzle state.
#include "common/testing.h"

#include "model/globals.h"
#include "platform/errors.h"

using namespace Globals;

namespace {

TEST(GlobalsStart, ValuesBeforeTheWindowOpens)
{
    ResetState();
    EXPECT_EQ(Pworksheet, 2);
    EXPECT_TRUE(printhtmlsol);
    EXPECT_EQ(worksheet, 0);
    EXPECT_EQ(xzone, 0);
    EXPECT_EQ(totalwords, 0);
    EXPECT_TRUE(list(200).isEmpty());
    EXPECT_EQ(HeaderColour, QColor(0, 0, 0));
    for (int i = 0; i <= 10; ++i)
        EXPECT_EQ(Colourit(i), QColor(0, 0, 0)) << i;
    EXPECT_FALSE(Buffpicture);
    EXPECT_TRUE(savevolfile.isEmpty());
}

TEST(GlobalsBounds, CheckedAccessThrowsIndexError)
{
    ResetState();
    EXPECT_NO_THROW(letter(0, 0));
    EXPECT_NO_THROW(letter(25, 20));
    EXPECT_THROW(letter(26, 1), platform::IndexError);
    EXPECT_THROW(letter(1, 21), platform::IndexError);
    EXPECT_THROW(letter(-1, 1), platform::IndexError);
    // The shape mask is (row, column): 20 x 25 the other way round.
    EXPECT_NO_THROW(shapegrid(20, 25));
    EXPECT_THROW(shapegrid(21, 1), platform::IndexError);
    EXPECT_THROW(list(201), platform::IndexError);
    EXPECT_NO_THROW(fill(50, 50));
    EXPECT_EQ(wordir.ubound(), 3);
    // The letter code holds A to Z, or as many letters of another alphabet as one table holds.
    EXPECT_EQ(solet.ubound(), kCodeLettersMax);
    EXPECT_GE(kCodeLettersMax, 26);
    EXPECT_THROW(solet(kCodeLettersMax + 1), platform::IndexError);
    // Growable arrays have no element at start.
    EXPECT_EQ(ranlist.ubound(), -1);
    EXPECT_THROW(ranlist(0), platform::IndexError);
    ranlist.redim(3);
    EXPECT_NO_THROW(ranlist(3));
    EXPECT_EQ(Jword.ubound(), 30);
}

class GlobalsLifecycle : public vpxtest::ProgramTest {};

TEST_F(GlobalsLifecycle, StartUpAndNoPreferencesDefaults)
{
    EXPECT_EQ(xzone, 25);
    EXPECT_EQ(yzone, 20);
    EXPECT_EQ(wordir(0), 2);
    EXPECT_EQ(wordir(1), 4);
    EXPECT_EQ(wordir(2), 8);
    EXPECT_EQ(lettercase, 1);
    EXPECT_EQ(pad, "     ");
    EXPECT_EQ(oldx, 800);
    EXPECT_EQ(oldy, 540);
    EXPECT_TRUE(ShowHelp);
    EXPECT_TRUE(answerlength);
    EXPECT_EQ(acrosstitle, "Across Clues");
    EXPECT_EQ(downtitle, "Down Clues");
    EXPECT_EQ(cluesize, 12);
    EXPECT_EQ(cluecolumns, 2);
    EXPECT_EQ(borderthickness, 2);
    EXPECT_TRUE(prego);
    // The title colour and colour slot 1 each keep their own default.
    EXPECT_EQ(HeaderColour, QColor(43, 34, 168));
    EXPECT_EQ(ColourPit(1), QColor(169, 9, 56));
    EXPECT_EQ(ColourPit(8), QColor(39, 95, 212));
    EXPECT_EQ(ColourPit(9), QColor(200, 200, 200));
    // Filler letters A..Z in every cell.
    for (int c = 0; c <= 25; ++c)
        for (int r = 0; r <= 20; ++r) {
            ASSERT_EQ(fill(c, r).length(), 1);
            ASSERT_TRUE(fill(c, r) >= "A" && fill(c, r) <= "Z");
        }
}

} // namespace

namespace {
TEST(GlobalsBounds, BooleanGridElementsAreAssignable)
{
    ResetState();
    GridSelected(3, 4) = true;
    EXPECT_TRUE(GridSelected(3, 4));
    EXPECT_FALSE(GridSelected(4, 3));
    bool& cell = GridSelected(20, 25);
    cell = true;
    EXPECT_TRUE(GridSelected(20, 25));
}
} // namespace
