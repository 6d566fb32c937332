// Clue numbering of the crossword (cluenum) and of the second grid (cluefnum).
#include "common/testing.h"
#include "print/crossword_fixture.h"

#include "mainwindow/mainwindow1.h"
#include "model/globals.h"

#include <utility>
#include <vector>

namespace {

using namespace Globals;
using printtest::layWords;
using printtest::Placed;

struct Numbered {
    Integer x, y, n;
};
using Entries = std::vector<std::pair<Integer, Integer>>; // clue number, word index

std::vector<Numbered> numberedCells()
{
    std::vector<Numbered> out;
    for (Integer y = 0; y <= 20; ++y)
        for (Integer x = 0; x <= 25; ++x)
            if (clnum(x, y) != 0)
                out.push_back({x, y, clnum(x, y)});
    return out;
}

Entries across()
{
    Entries out;
    for (Integer n = 1; n <= ac; ++n)
        out.emplace_back(aq(n), acl(n));
    return out;
}

Entries down()
{
    Entries out;
    for (Integer n = 1; n <= dc; ++n)
        out.emplace_back(dq(n), dcl(n));
    return out;
}

bool operator==(const Numbered& a, const Numbered& b) { return a.x == b.x && a.y == b.y && a.n == b.n; }
std::ostream& operator<<(std::ostream& os, const Numbered& c)
{
    return os << "(" << c.x << "," << c.y << ")=" << c.n;
}

class ClueNumbering : public vpxtest::ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        // Numbers of an earlier, larger grid everywhere: each run must clear them.
        for (Integer x = 1; x <= 25; ++x)
            for (Integer y = 1; y <= 20; ++y)
                clnum(x, y) = 77;
    }
};

struct Case {
    const char* name;
    Integer xzone, yzone;
    std::vector<Placed> words;
    std::vector<Numbered> cells;
    Entries across, down;
};

TEST_F(ClueNumbering, NumbersStartCellsInReadingOrder)
{
    const Case cases[] = {
        // Worked by hand: (1,1) starts CAT and COW, (3,1) TOE, (1,3) WOE; row 1 before row 3.
        {"five by five",
         5, 5,
         {{"CAT", 1, 1, 2}, {"COW", 1, 1, 1}, {"TOE", 3, 1, 1}, {"WOE", 1, 3, 2}},
         {{1, 1, 1}, {3, 1, 2}, {1, 3, 3}},
         {{1, 1}, {3, 4}},
         {{1, 2}, {2, 3}}},
        // The same words placed the other way round: the same numbers, other word indexes.
        {"placed in reverse",
         5, 5,
         {{"WOE", 1, 3, 2}, {"TOE", 3, 1, 1}, {"COW", 1, 1, 1}, {"CAT", 1, 1, 2}},
         {{1, 1, 1}, {3, 1, 2}, {1, 3, 3}},
         {{1, 4}, {3, 1}},
         {{1, 3}, {2, 2}}},
        {"no placed words", 5, 5, {}, {}, {}, {}},
        // Words starting in the last column and row of a 25 x 20 grid.
        {"far corner",
         25, 20,
         {{"ARK", 23, 20, 2}, {"INK", 25, 18, 1}},
         {{25, 18, 1}, {23, 20, 2}},
         {{2, 1}},
         {{1, 2}}},
        // A word starting beyond the grid in use is never numbered, even on a cell with text.
        {"start outside a 15 x 15 grid",
         15, 15,
         {{"EEL", 1, 1, 2}, {"ELK", 16, 1, 1}},
         {{1, 1, 1}},
         {{1, 1}},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        layWords(c.xzone, c.yzone, c.words);
        MainWindow1::instance().cluenum();
        EXPECT_EQ(numberedCells(), c.cells);
        EXPECT_EQ(across(), c.across);
        EXPECT_EQ(down(), c.down);
    }
}

TEST_F(ClueNumbering, AWordWhoseFirstCellWasEmptiedDropsOut)
{
    printtest::layFiveByFive();
    letter(3, 1) = QString(); // TOE's T gone (CAT keeps its place in the tables)
    MainWindow1::instance().cluenum();
    EXPECT_EQ(numberedCells(), (std::vector<Numbered>{{1, 1, 1}, {1, 3, 2}}));
    EXPECT_EQ(across(), (Entries{{1, 1}, {2, 4}}));
    EXPECT_EQ(down(), (Entries{{1, 2}}));

    // A blocked cell holds text but no word starts there: no number.
    letter(5, 5) = QStringLiteral("~");
    MainWindow1::instance().cluenum();
    EXPECT_EQ(clnum(5, 5), 0);
}

TEST_F(ClueNumbering, EntriesBeyondTheCountsKeepEarlierValues)
{
    printtest::layFiveByFive();
    MainWindow1::instance().cluenum();
    layWords(5, 5, {{"CAT", 1, 1, 2}});
    MainWindow1::instance().cluenum();
    EXPECT_EQ(ac, 1);
    EXPECT_EQ(dc, 0);
    // Readers stop at the counts; what lies past them is the earlier run's.
    EXPECT_EQ(aq(2), 3);
    EXPECT_EQ(acl(2), 4);
    EXPECT_EQ(dq(1), 1);
    EXPECT_EQ(dcl(2), 3);
}

TEST_F(ClueNumbering, SecondGridRunReplacesTheCrosswordsResults)
{
    printtest::layFiveByFive();
    MainWindow1::instance().cluenum();

    // A 15 x 15 second grid with one Down word in column 15.
    fxzone = 15;
    fyzone = 15;
    for (Integer r = 1; r <= 3; ++r)
        fletter(15, r) = QString(QStringLiteral("OWL").at(r - 1));
    ftotalwords = 2;
    flist(1) = QStringLiteral("ZZZ"); // starts on an empty cell: not numbered
    flistx(1) = 2;
    flisty(1) = 2;
    flistd(1) = 2;
    flist(2) = QStringLiteral("OWL");
    flistx(2) = 15;
    flisty(2) = 1;
    flistd(2) = 1;
    MainWindow1::instance().cluefnum();
    EXPECT_EQ(numberedCells(), (std::vector<Numbered>{{15, 1, 1}}));
    EXPECT_EQ(across(), Entries{});
    EXPECT_EQ(down(), (Entries{{1, 2}}));

    // And the crossword's run puts its own numbering back.
    MainWindow1::instance().cluenum();
    EXPECT_EQ(numberedCells(), (std::vector<Numbered>{{1, 1, 1}, {3, 1, 2}, {1, 3, 3}}));
}

} // namespace
