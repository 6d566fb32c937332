// The fit test's rules in their order, and placing a word on the grid.
#include "common/testing.h"

#include "model/globals.h"
#include "model/placement.h"
#include "platform/system.h"

using namespace Globals;

namespace {

// Writes a word into the grid directly (no tables), as an earlier placement would have.
void put(const QString& word, Integer x, Integer y, Integer dir)
{
    for (int i = 0; i < word.length(); ++i)
        letter(dir == 1 ? x : x + i, dir == 1 ? y + i : y) = word.mid(i, 1);
}

struct FitCase {
    const char* name;
    const char* word;
    Integer x, y, dir;
    Integer check, section;
    std::function<void()> setup;
};

// gtest prints a case through this (the test list, failures): its name, not its bytes.
void PrintTo(const FitCase& c, std::ostream* os) { *os << c.name; }

class CheckfitTest : public vpxtest::ProgramTest, public ::testing::WithParamInterface<FitCase> {};

TEST_P(CheckfitTest, RuleDecides)
{
    const FitCase& c = GetParam();
    if (c.setup)
        c.setup();
    currword = QString::fromLatin1(c.word);
    pdir = c.dir;
    check = 7; // the test must overwrite it
    checkfit(c.x, c.y);
    EXPECT_EQ(check, c.check) << c.name;
    EXPECT_EQ(section, c.section) << c.name;
}

auto shapeAll(Integer state)
{
    return [state] {
        applyshape = 1;
        for (int col = 1; col <= 25; ++col)
            for (int row = 1; row <= 20; ++row)
                grid(col, row) = state;
    };
}

const FitCase kFitCases[] = {
    // Length against the puzzle's edges (xzone 25, yzone 20 unless set).
    {"down ends on last row", "CAT", 5, 18, 1, 1, 0, nullptr},
    {"down one past last row", "CAT", 5, 19, 1, 0, 1, nullptr},
    {"across ends on last column", "CAT", 23, 5, 2, 1, 0, nullptr},
    {"across one past last column", "CAT", 24, 5, 2, 0, 2, nullptr},
    {"small grid down edge", "CAT", 1, 4, 1, 0, 1, [] { yzone = 5; }},
    {"small grid across edge", "CAT", 4, 1, 2, 0, 2, [] { xzone = 5; }},
    // Rule 3/6: a letter before the word would extend another word.
    {"down letter above start", "CAT", 5, 5, 1, 0, 3, [] { letter(5, 4) = "X"; }},
    {"down letter above even when letters match", "CAT", 5, 5, 1, 0, 3, [] { put("XCAT", 5, 4, 1); }},
    {"across letter left of start", "CAT", 5, 5, 2, 0, 6, [] { letter(4, 5) = "X"; }},
    // Rules 4/5/7/8: beside the first letter only when it is a crossing.
    {"down left of first letter", "CAT", 5, 5, 1, 0, 4, [] { letter(4, 5) = "X"; }},
    {"down right of first letter", "CAT", 5, 5, 1, 0, 5, [] { letter(6, 5) = "X"; }},
    {"down first letter crossing with side letters", "CAT", 5, 5, 1, 1, 0, [] { put("SCR", 4, 5, 2); }},
    {"across above first letter", "CAT", 5, 5, 2, 0, 7, [] { letter(5, 4) = "X"; }},
    {"across below first letter", "CAT", 5, 5, 2, 0, 8, [] { letter(5, 6) = "X"; }},
    {"across first letter crossing", "CAT", 5, 5, 2, 1, 0, [] { put("SCR", 5, 4, 1); }},
    // Rules 9-12: side neighbours of later letters.
    {"across above later letter", "CAT", 5, 5, 2, 0, 9, [] { letter(6, 4) = "X"; }},
    {"across below later letter", "CAT", 5, 5, 2, 0, 10, [] { letter(7, 6) = "X"; }},
    {"down left of later letter", "CAT", 5, 5, 1, 0, 11, [] { letter(4, 6) = "X"; }},
    {"down right of later letter", "CAT", 5, 5, 1, 0, 12, [] { letter(6, 7) = "X"; }},
    {"across later crossing", "CAT", 5, 5, 2, 1, 0, [] { put("BAD", 6, 4, 1); }},
    // Rules 13/14: two crossings in a row; a word lying along another.
    {"down two crossings in a row", "CAT", 5, 5, 1, 0, 13, [] { put("CA", 5, 5, 1); }},
    {"across along an existing word", "CAT", 5, 5, 2, 0, 14, [] { put("CAT", 5, 5, 2); }},
    // Rule 15: a clash.
    {"across clash", "CAT", 5, 5, 2, 0, 15, [] { letter(6, 5) = "O"; }},
    {"down clash on first cell", "CAT", 5, 5, 1, 0, 15, [] { letter(5, 5) = "Z"; }},
    // Rule 16: the cell after the word.
    {"down letter after word", "CAT", 5, 5, 1, 0, 16, [] { letter(5, 8) = "X"; }},
    {"across letter after word", "CAT", 5, 5, 2, 0, 16, [] { letter(8, 5) = "X"; }},
    {"last letter a crossing: cell after gives 14", "CAT", 5, 5, 2, 0, 14,
     [] { put("OTX", 7, 4, 1); letter(8, 5) = "Q"; }},
    {"ends at last row: no cell after", "CAT", 5, 18, 1, 1, 0, [] { letter(5, 21 - 1) = ""; }},
    // Lower-case letters on the grid match an upper-case word.
    {"crossing ignores letter case", "CAT", 5, 5, 1, 1, 0, [] { put("bad", 4, 6, 2); }},
    // Shape: refused with section 0 before any neighbour is looked at.
    {"shape cell outside", "CAT", 5, 5, 1, 0, 0,
     [] { shapeAll(2)(); grid(5, 6) = 1; letter(5, 4) = "X"; }},
    {"shape all inside", "CAT", 5, 5, 1, 1, 0, shapeAll(2)},
    {"shape reserved block", "CAT", 5, 5, 2, 0, 0, shapeAll(1)},
};

INSTANTIATE_TEST_SUITE_P(Rules, CheckfitTest, ::testing::ValuesIn(kFitCases),
                         [](const auto& info) {
                             std::string n = info.param.name;
                             for (char& ch : n)
                                 if (!isalnum(static_cast<unsigned char>(ch)))
                                     ch = '_';
                             return n;
                         });

class TrywordTest : public vpxtest::ProgramTest {};

TEST_F(TrywordTest, OutsideGridOrShapeIsRefusedSilently)
{
    currword = "CAT";
    pdir = 1;
    Tryword(1, 19); // would end on row 21
    EXPECT_EQ(check, 0);
    pdir = 2;
    Tryword(24, 1);
    EXPECT_EQ(check, 0);

    applyshape = 1;
    for (int c = 1; c <= 25; ++c)
        for (int r = 1; r <= 20; ++r)
            grid(c, r) = 2;
    grid(3, 1) = 1;
    Tryword(1, 1);
    EXPECT_EQ(check, 0);
    EXPECT_EQ(totalwords, 0);
    EXPECT_TRUE(letter(1, 1).isEmpty());
    EXPECT_TRUE(platform::Dialogs::asked().empty()); // no message for these
}

TEST_F(TrywordTest, RefusedByFitTestBeepsAndTells)
{
    currword = "CAT";
    pdir = 2;
    Tryword(2, 2);
    ASSERT_EQ(check, 1);
    const long long beeps = platform::beepCount();
    platform::Dialogs::script({platform::DialogAnswer::press("OK")});
    Tryword(2, 2); // the same place again
    EXPECT_EQ(check, 0);
    EXPECT_EQ(platform::beepCount(), beeps + 1);
    ASSERT_EQ(platform::Dialogs::asked().size(), 1u);
    const auto& r = platform::Dialogs::asked()[0];
    EXPECT_EQ(r.message, "Word Entry Error");
    EXPECT_EQ(r.explanation, "The Word will not fit in the chosen location! Try again.");
    EXPECT_EQ(r.captions(), QStringList{"OK"});
    EXPECT_EQ(totalwords, 1);
}

TEST_F(TrywordTest, StartCellOutsideArraysIsReportedAsPuzzleError)
{
    currword = "CAT";
    pdir = 1;
    yzone = 20;
    platform::Dialogs::script({platform::DialogAnswer::press("OK")});
    Tryword(26, 1); // column 26 is outside the grid arrays
    ASSERT_EQ(platform::Dialogs::asked().size(), 1u);
    EXPECT_EQ(platform::Dialogs::asked()[0].message, "Puzzle Error");
    EXPECT_EQ(platform::Dialogs::asked()[0].explanation,
              "There has been a problem trying to place the words in the puzzle. Try clicking the REGENERATE "
              "button.(6)");
    EXPECT_EQ(totalwords, 0);
}

} // namespace
