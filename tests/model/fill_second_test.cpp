// The second grids: the find-a-word grid and the clueless crossword.
#include "common/testing.h"

#include "model/fill.h"
#include "model/globals.h"
#include "platform/random.h"

#include <set>

using namespace Globals;

namespace {

// Loads the find-a-word input, entries 1 to fwcnt. Entries past fwcnt keep whatever a longer list
// left there, so fwcnt alone marks the end. Each clue is built from its word, which lets a test
// check after the fill that the two stayed together.
void setFwords(std::initializer_list<const char*> ws)
{
    fwcnt = 0;
    for (const char* w : ws) {
        fwcnt += 1;
        fwords(fwcnt) = QString::fromLatin1(w);
        fclues(fwcnt) = QStringLiteral("clue ") + QString::fromLatin1(w);
    }
}

// Column and row step for each direction number, so flistd(n) can index it directly: 1 is down, 2
// across, 3 up, 4 left, 5 to 8 the diagonals. Entry 0 is a filler, because directions count from
// 1.
const int kStep[9][2] = {{0, 0}, {0, 1}, {1, 0}, {0, -1}, {-1, 0}, {-1, -1}, {1, -1}, {1, 1}, {-1, 1}};

// Every placed word reads back from the grid along its direction and stays inside it.
void expectWordsInGrid(Qt::CaseSensitivity cs = Qt::CaseSensitive)
{
    for (Integer n = 1; n <= ftotalwords; ++n) {
        const QString w = flist(n);
        // A word's letter k stands k steps from its start: CAT at column 3, row 4 in direction 7
        // is read from (3,4), (4,5) and (5,6).
        const int* s = kStep[flistd(n)];
        QString read;
        for (int k = 0; k < w.length(); ++k) {
            const Integer c = flistx(n) + k * s[0], r = flisty(n) + k * s[1];
            // The bounds are checked before the cell is read. A failure here leaves only this
            // helper, and the calling test carries on.
            ASSERT_TRUE(c >= 1 && c <= fxzone && r >= 1 && r <= fyzone) << w.toStdString();
            read += fletter(c, r);
        }
        EXPECT_EQ(read.compare(w, cs), 0) << w.toStdString() << " read " << read.toStdString();
    }
}

class SecondGridTest : public vpxtest::ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        fxzone = 15;
        fyzone = 15;
        worksheet = 5;
    }
};

// Runs 20 seeds of 16 words for each choice, so 320 placements have to bring up every direction
// the choice allows.
TEST_F(SecondGridTest, DirectionChoiceLimitsTheDirections)
{
    setFwords({"APPLE", "PEAR", "PLUM", "GRAPE", "LEMON", "MANGO", "KIWI", "MELON", "PEACH", "LIME", "FIG",
               "DATE", "OLIVE", "BERRY", "GUAVA", "PAPAYA"});
    for (Integer choice : {0, 1, 2}) {
        std::set<Integer> seen;
        for (int seed = 1; seed <= 20; ++seed) {
            platform::random().seed(seed);
            direction = choice;
            SetFwords();
            EXPECT_EQ(ftotalwords, 16) << "every word is tried and fits";
            expectWordsInGrid();
            for (Integer n = 1; n <= ftotalwords; ++n) {
                seen.insert(flistd(n));
                // Placed words are numbered in their own table, so the clue is compared with the
                // word at the same placed number, not with the input entry.
                EXPECT_EQ(currfclues(n), QStringLiteral("clue ") + flist(n)) << n;
            }
        }
        const Integer dirs = wordir(choice);
        // The set must hold exactly dirs values, with 1 the smallest and dirs the largest;
        // together the three checks leave no gap in 1..dirs.
        EXPECT_EQ(static_cast<Integer>(seen.size()), dirs) << "choice " << choice;
        EXPECT_EQ(*seen.begin(), 1);
        EXPECT_EQ(*seen.rbegin(), dirs);
    }
}

// One word and then two catch a loop that stops short of the last entry. The second count is 2 and
// not 3, so a new fill must also start its count afresh.
TEST_F(SecondGridTest, EveryWordOfTheListIsTried)
{
    setFwords({"CAT"});
    SetFwords();
    EXPECT_EQ(ftotalwords, 1);
    setFwords({"CAT", "DOG"});
    SetFwords();
    EXPECT_EQ(ftotalwords, 2);
    EXPECT_TRUE(fwordsLeftOut().isEmpty());
}

TEST_F(SecondGridTest, WordsMayEndInTheLastRowAndColumn)
{
    fxzone = 5;
    fyzone = 5;
    direction = 0;
    for (int seed = 1; seed <= 30; ++seed) {
        platform::random().seed(seed);
        setFwords({"HELLO"});
        SetFwords();
        ASSERT_EQ(ftotalwords, 1) << seed;
        // Five letters on five cells leave a single start along the word's direction: across it
        // begins in column 1 and its O lands in column 5, down it does the same with rows.
        if (flistd(1) == 2) {
            EXPECT_EQ(flistx(1), 1);
            EXPECT_EQ(fletter(5, flisty(1)), "O");
        } else {
            EXPECT_EQ(flisty(1), 1);
            EXPECT_EQ(fletter(flistx(1), 5), "O");
        }
    }
}

TEST_F(SecondGridTest, FullGridWordsAreAllPlaced)
{
    // Five 5-letter words can only fill the 5 x 5 grid row by row or column by column
    // (or cross where letters agree): the ordered pass finds what the random tries miss.
    fxzone = 5;
    fyzone = 5;
    direction = 0;
    // No two words share a letter, so none may cross. AAAAA across row 1 takes a cell of every
    // column and shuts out every down word, so all five must run the same way.
    setFwords({"AAAAA", "BBBBB", "CCCCC", "DDDDD", "EEEEE"});
    for (int seed = 1; seed <= 10; ++seed) {
        platform::random().seed(seed);
        SetFwords();
        EXPECT_EQ(ftotalwords, 5) << seed;
        expectWordsInGrid();
    }
}

TEST_F(SecondGridTest, WordLongerThanTheGridIsLeftOutAndNamed)
{
    fxzone = 5;
    fyzone = 5;
    direction = 2;
    // Eight letters exceed even the diagonal of a 5 x 5 grid. The blank entry is neither placed
    // nor reported, and DOG, input entry 4, becomes placed word 2.
    setFwords({"CAT", "ELEPHANT", "", "DOG"});
    SetFwords();
    EXPECT_EQ(ftotalwords, 2);
    EXPECT_EQ(flist(1), "CAT");
    EXPECT_EQ(flist(2), "DOG");
    EXPECT_EQ(fwordsLeftOut(), QStringList{"ELEPHANT"});
}

TEST_F(SecondGridTest, ClueFindAWordHoldsAtMostThirty)
{
    worksheet = 6;
    fxzone = 18;
    fyzone = 18;
    // Room is not what stops the fill: 35 two-letter words need at most 70 of the 324 cells, so
    // the five left over come from the limit of 30.
    fwcnt = 35;
    for (int i = 1; i <= 35; ++i)
        fwords(i) = QStringLiteral("AB");
    SetFwords();
    EXPECT_EQ(ftotalwords, 30);
    EXPECT_EQ(fwordsLeftOut().size(), 5);
}

TEST_F(SecondGridTest, CrossingOnlyOnEqualLettersAndNeverOnBlockedCells)
{
    Puzzleshape = 1;
    fxzone = 6;
    fyzone = 6;
    direction = 2;
    // With row 3 blocked, rows 1 and 2 and rows 4 to 6 remain, so a four-letter word fits only
    // along a row. The number placed may vary by seed and is not checked.
    for (int c = 1; c <= 6; ++c)
        fletter(c, 3) = "~"; // a blocked row
    fletter(1, 1) = "Q";     // a stale letter is cleared
    setFwords({"ABCD", "DCBA", "AXA", "BOB"});
    for (int seed = 1; seed <= 20; ++seed) {
        platform::random().seed(seed);
        SetFwords();
        // A word laid over a different letter would make the earlier word read back wrongly here.
        expectWordsInGrid();
        for (int c = 1; c <= 6; ++c)
            EXPECT_EQ(fletter(c, 3), "~");
    }
    EXPECT_NE(fletter(1, 1), "Q");
}

// The cells hold capitals, as the filler letters around them are, whatever the input's case;
// the list entry takes the crossword's case.
TEST_F(SecondGridTest, LettersAreCapitalsAndTheListTheCrosswordsCase)
{
    lettercase = 0;
    // Mixed case tests both conversions: the grid must raise the "a" to "A", while the list must
    // lower the "C" to "c".
    setFwords({"Cat"});
    SetFwords();
    ASSERT_EQ(ftotalwords, 1);
    EXPECT_EQ(flist(1), "cat");
    const int* s = kStep[flistd(1)];
    EXPECT_EQ(fletter(flistx(1), flisty(1)), "C");
    EXPECT_EQ(fletter(flistx(1) + s[0], flisty(1) + s[1]), "A");
}

// ---- clueless crossword ----

class CluelessTest : public vpxtest::ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        // The clueless dialog's preparation: save the crossword's size, borrow 15 x 15.
        oldxzone = 25;
        oldyzone = 20;
        // Must differ from the saved 25 x 20, or the tests could not tell whether SetCWords gave
        // the size back.
        xzone = yzone = fxzone = fyzone = 15;
    }
};

TEST_F(CluelessTest, BuildsACrosswordOnTheSecondGridAndGivesTheSizeBack)
{
    // The crossword stays as it is, resume point included.
    letter(2, 2) = "K";
    list(1) = "KEEP";
    totalwords = 1;
    // Three different values, so a reset or a mix-up among them would show.
    relnum = 4;
    renlet = 5;
    reolet = 6;
    setFwords({"CROSSWORD", "ACORN", "NOTE", "ZEBU", "XYLYL", "BOW"});
    for (int seed = 1; seed <= 20; ++seed) {
        platform::random().seed(seed);
        // The previous pass put 25 x 20 back, so the smaller size has to be borrowed again before
        // each fill.
        xzone = yzone = 15;
        SetCWords();
        EXPECT_EQ(xzone, 25);
        EXPECT_EQ(yzone, 20);
        ASSERT_GE(ftotalwords, 1);
        EXPECT_EQ(flist(1), "CROSSWORD");
        EXPECT_GE(flistx(1), 1);
        // Nine letters on 15 cells can start no later than 7 along the word's own direction; the
        // limit of 8 also covers the other coordinate.
        EXPECT_LE(flistx(1), 8);
        EXPECT_GE(flisty(1), 1);
        EXPECT_LE(flisty(1), 8);
        for (Integer n = 1; n <= ftotalwords; ++n) {
            EXPECT_TRUE(flistd(n) == 1 || flistd(n) == 2);
            EXPECT_NE(flist(n), "XYLYL"); // shares no letter: left out
        }
        // expectWordsInGrid takes its bounds from these two, so they are set to the size the fill
        // worked with.
        fxzone = fyzone = 15;
        expectWordsInGrid();
    }
    EXPECT_EQ(letter(2, 2), "K");
    EXPECT_EQ(list(1), "KEEP");
    EXPECT_EQ(relnum, 4);
    EXPECT_EQ(renlet, 5);
    EXPECT_EQ(reolet, 6);
}

TEST_F(CluelessTest, SecondWordTakesTheFirstCrossingInOrder)
{
    platform::random().seed(3);
    // EGG's first letter meets LEVEL's second. If LEVEL runs down from (5,4), EGG goes across from
    // (5,5); if LEVEL runs across from there, EGG goes down from (6,4).
    setFwords({"LEVEL", "EGG"});
    SetCWords();
    ASSERT_EQ(ftotalwords, 2);
    // EGG crosses LEVEL at its first E.
    const bool down = flistd(1) == 1;
    EXPECT_EQ(flistd(2), down ? 2 : 1);
    EXPECT_EQ(flistx(2), down ? flistx(1) : flistx(1) + 1);
    EXPECT_EQ(flisty(2), down ? flisty(1) + 1 : flisty(1));
}

TEST_F(CluelessTest, FitTestDoesNotReadTheCrosswordsCellStates)
{
    for (int c = 0; c <= 25; ++c)
        for (int r = 0; r <= 20; ++r)
            grid(c, r) = 1; // a shape or a picture block on the crossword
    // BAT across from column 4 puts its A on this cell, so the fit involves a real crossing as
    // well as empty cells.
    fletter(5, 5) = "A";
    currword = "BAT";
    pdir = 2;
    checkFfit(4, 5);
    EXPECT_EQ(check, 1);
}

TEST_F(CluelessTest, FitTestRules)
{
    // Each case changes one condition around CAT. A letter beside an empty cell refuses the word,
    // yet the same neighbour is accepted beside a crossing, where it can belong to the word being
    // crossed.
    struct Case {
        const char* name;
        std::function<void()> setup;
        const char* word;
        Integer x, y, dir, check;
    } cases[] = {
        {"ends on the last row", nullptr, "CAT", 3, 13, 1, 1},
        {"one past the last row", nullptr, "CAT", 3, 14, 1, 0},
        {"ends on the last column", nullptr, "CAT", 13, 3, 2, 1},
        {"letter before the word", [] { fletter(2, 3) = "X"; }, "CAT", 3, 3, 2, 0},
        {"side letter of a later letter", [] { fletter(4, 2) = "X"; }, "CAT", 3, 3, 2, 0},
        {"crossing with a side letter", [] { fletter(4, 3) = "A"; fletter(4, 2) = "X"; }, "CAT", 3, 3, 2, 1},
        {"two crossings in a row", [] { fletter(3, 3) = "C"; fletter(4, 3) = "A"; }, "CAT", 3, 3, 2, 0},
        {"clash", [] { fletter(4, 3) = "O"; }, "CAT", 3, 3, 2, 0},
        {"blocked cell", [] { fletter(4, 3) = "~"; }, "CAT", 3, 3, 2, 0},
        {"letter after the word", [] { fletter(3, 6) = "X"; }, "CAT", 3, 3, 1, 0},
        {"lower-case grid letter is a crossing", [] { fletter(3, 4) = "a"; }, "CAT", 3, 3, 1, 1},
    };
    for (const Case& c : cases) {
        fletter.fill(QString());
        // A nullptr setup is an empty std::function, which would throw if called; such a case runs
        // on the cleared grid.
        if (c.setup)
            c.setup();
        currword = QString::fromLatin1(c.word);
        pdir = c.dir;
        // Neither 0 nor 1, so a fit test that returned without setting its answer would fail the
        // case.
        check = 7;
        checkFfit(c.x, c.y);
        EXPECT_EQ(check, c.check) << c.name;
    }
}

// ABC would fit by itself but is not placed either: when the first word finds no start, the fill
// ends with an empty list and still gives the size back.
TEST_F(CluelessTest, FirstWordThatNeverFitsEndsWithNothingPlaced)
{
    setFwords({"ABCDEFGHIJKLMNOP", "ABC"}); // 16 letters on 15 x 15
    SetCWords();
    EXPECT_EQ(ftotalwords, 0);
    EXPECT_EQ(xzone, 25);
    EXPECT_EQ(yzone, 20);
}

TEST_F(CluelessTest, SizeComesBackWhenTheFillFails)
{
    setFwords({"CAT"});
    // The read past the table throws out of SetCWords, so the size has to be restored on the
    // exception path too, not just at a normal end.
    fwcnt = 201; // entry 201 does not exist
    EXPECT_THROW(SetCWords(), platform::IndexError);
    EXPECT_EQ(xzone, 25);
    EXPECT_EQ(yzone, 20);
}

} // namespace
