// Removing the last word and relocating it through its possible places.
#include "common/givenlist.h"
#include "common/recordingview.h"
#include "common/testing.h"

#include "model/fill.h"
#include "model/globals.h"
#include "model/placement.h"

#include <vector>

using namespace Globals;

namespace {

using vpxtest::setList;

struct Where {
    Integer x, y, d;
    bool operator==(const Where&) const = default;
};

Where last() { return {listx(totalwords), listy(totalwords), listd(totalwords)}; }

// The Relocate command's steps around the fill's two routines: the window takes the last
// word off (remembered, its cells emptied but for the crossings, its entry cleared but its
// clue, its row out of the list), then the fill lays it at its next place.
void relocate(vpxtest::RecordingView& view)
{
    const Integer n = totalwords;
    currword = list(n);
    RememberRemovedWord(list(n), listx(n), listy(n), listd(n), clist(n));
    EmptyWordCells(list(n), listx(n), listy(n), listd(n));
    list(n).clear();
    listd(n) = 0;
    listx(n) = 0;
    listy(n) = 0;
    view.rowRemoved(static_cast<int>(n - 1));
    totalwords -= 1;
    relosearch2();
}

QString cells(const QString& word, Where w)
{
    QString s;
    for (int k = 0; k < word.length(); ++k)
        s += letter(w.d == 1 ? w.x : w.x + k, w.d == 1 ? w.y + k : w.y);
    return s;
}

class RelocateTest : public vpxtest::ProgramTest {
protected:
    vpxtest::RecordingView view;
    void relocate() { ::relocate(view); }
};

TEST_F(RelocateTest, RemovingTheOnlyWordIsRefused)
{
    startpos = 1;
    setList({{"CAT", ""}});
    resetwords2();
    platform::Dialogs::script({platform::DialogAnswer::press("OK")});
    moveold(1);
    ASSERT_EQ(platform::Dialogs::asked().size(), 1u);
    EXPECT_EQ(platform::Dialogs::asked()[0].message, "Deletion Error");
    EXPECT_EQ(platform::Dialogs::asked()[0].explanation,
              "You can't delete the first word. Select NEW Crossword to start again.");
    EXPECT_EQ(totalwords, 1);
    EXPECT_EQ(wcnt, 1);
    EXPECT_EQ(letter(13, 9), "C");
}

TEST_F(RelocateTest, RemovingKeepsTheCrossingLetterAndFreesAWaitingWord)
{
    startpos = 2; // DOGMA across row 10, columns 11..15
    setList({{"DOGMA", "first"}, {"GOLF", "sport"}, {"FIG", "fruit"}, {"TOT", "small child"}});
    resetwords2();
    // GOLF crosses DOGMA down through its G; FIG then crosses GOLF's F; TOT could only hang
    // on DOGMA's O, right beside GOLF, so it waits.
    ASSERT_EQ(totalwords, 3);
    const Where golf{listx(2), listy(2), listd(2)};
    EXPECT_EQ(list(2), "GOLF");
    EXPECT_EQ(golf.d, 1);
    ASSERT_EQ(ucnt, 1);
    EXPECT_EQ(ulist(1), "TOT");

    gsavecrossword = false;
    moveold(3); // FIG
    EXPECT_EQ(wcnt, 3);
    EXPECT_EQ(words(3), "TOT");
    EXPECT_EQ(clues(3), "small child");
    EXPECT_TRUE(words(4).isEmpty());
    EXPECT_TRUE(gsavecrossword);
    // GOLF's F stays: FIG's other cells are empty again.
    EXPECT_EQ(letter(golf.x, golf.y + 3), "F");
    // TOT is still blocked, so it waits on.
    EXPECT_EQ(ucnt, 1);
    EXPECT_EQ(totalwords, 2);
    EXPECT_EQ(view.placedRows, (QStringList{"DOGMA", "GOLF"}));
    EXPECT_EQ(view.placedCaption, "Wordlist (2)     ");

    moveold(2); // GOLF: its G is DOGMA's
    EXPECT_EQ(letter(golf.x, golf.y), "G");
    for (int k = 1; k < 4; ++k)
        EXPECT_TRUE(letter(golf.x, golf.y + k).isEmpty()) << k;
    EXPECT_EQ(cells("DOGMA", {11, 10, 2}), "DOGMA");
    // With GOLF gone TOT finds its place: the count is back to 2 and nothing waits.
    EXPECT_EQ(totalwords, 2);
    EXPECT_EQ(list(2), "TOT");
    EXPECT_EQ(clist(2), "small child");
    EXPECT_TRUE((last() == Where{12, 9, 1}));
    EXPECT_EQ(ucnt, 0);
    EXPECT_EQ(view.placedRows, (QStringList{"DOGMA", "TOT"}));
    EXPECT_EQ(view.placedCaption, "Wordlist (2)     ");
    EXPECT_EQ(view.unusedCaption, "Unused (0)");
    EXPECT_TRUE(view.unusedRows.isEmpty());
    // Regenerate builds without the removed words.
    EXPECT_EQ(wcnt, 2);
    resetwords();
    EXPECT_EQ(totalwords, 2);
}

TEST_F(RelocateTest, RemovalAtTheGridsEdgeLooksOnlyInside)
{
    struct Case {
        const char* name;
        Integer x, y, d;
        std::vector<std::pair<Integer, Integer>> neighbours; // cells holding a letter
        std::vector<bool> kept;
    } cases[] = {
        {"down word in column 1", 1, 5, 1, {{2, 6}}, {false, true, false}},
        {"down word in the last column", 25, 5, 1, {{24, 7}}, {false, false, true}},
        {"down word inside", 10, 5, 1, {{9, 5}, {11, 7}}, {true, false, true}},
        {"across word in row 1", 5, 1, 2, {{6, 2}}, {false, true, false}},
        {"across word in the last row", 5, 20, 2, {{5, 19}}, {true, false, false}},
    };
    for (const Case& c : cases) {
        vpxtest::resetProgram();
        for (int k = 0; k < 3; ++k)
            letter(c.d == 1 ? c.x : c.x + k, c.d == 1 ? c.y + k : c.y) = "W";
        for (auto [nc, nr] : c.neighbours)
            letter(nc, nr) = "N";
        EmptyWordCells("WWW", c.x, c.y, c.d);
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(!letter(c.d == 1 ? c.x : c.x + k, c.d == 1 ? c.y + k : c.y).isEmpty(), c.kept[k])
                << c.name << " letter " << k + 1;
    }
}

TEST_F(RelocateTest, RelocationWalksThroughThePlacesInTurn)
{
    startpos = 1; // LEVEL down column 13, rows 8..12
    setList({{"LEVEL", ""}, {"EGG", "eggs"}});
    resetwords2();
    ASSERT_EQ(totalwords, 2);
    EXPECT_TRUE((last() == Where{13, 9, 2})); // on LEVEL's first E

    relocate(); // the same letter on LEVEL's second E comes next
    EXPECT_TRUE((last() == Where{13, 11, 2}));
    EXPECT_EQ(cells("EGG", last()), "EGG");
    EXPECT_TRUE(letter(14, 9).isEmpty());
    EXPECT_EQ(letter(13, 9), "E");
    EXPECT_EQ(relnum, 1);
    EXPECT_EQ(renlet, 1);
    EXPECT_EQ(reolet, 5);

    relocate(); // no further place: round again to the first one
    EXPECT_TRUE((last() == Where{13, 9, 2}));
    EXPECT_TRUE(letter(14, 11).isEmpty());

    // Always the last entry and row, with its clue and the same count.
    EXPECT_EQ(totalwords, 2);
    EXPECT_EQ(list(2), "EGG");
    EXPECT_EQ(clist(2), "eggs");
    EXPECT_EQ(view.placedRows, (QStringList{"LEVEL", "EGG"}));
    EXPECT_EQ(Oldir, 2);
    EXPECT_TRUE(gsavecrossword);
}

TEST_F(RelocateTest, RelocatingTheNineWordCrosswordsLastWord)
{
    startpos = 1;
    setList({{"CROSSWORD", ""}, {"ZEBU", ""}, {"ACORN", ""}, {"NOTE", ""}, {"BOW", ""}, {"", ""},
             {"ABCDEFGHIJKLMNOPQRSTU", ""}, {"XYLYL", ""}, {"SWORD", "blade"}});
    resetwords2();
    ASSERT_EQ(totalwords, 6);
    EXPECT_TRUE((last() == Where{16, 11, 2}));
    // From BOW's W on: BOW has no later W and no place for O, R or D; round to CROSSWORD,
    // whose S, S, W and first O are refused; its second O takes SWORD.
    relocate();
    EXPECT_TRUE((last() == Where{11, 12, 2}));
    EXPECT_EQ(cells("SWORD", last()), "SWORD");
    EXPECT_EQ(letter(17, 11), "W"); // BOW's own letter stays
    EXPECT_TRUE(letter(16, 11).isEmpty());
    // Next: CROSSWORD's first R is refused (ACORN's A above), the second R is free.
    relocate();
    EXPECT_TRUE((last() == Where{10, 13, 2}));
    EXPECT_EQ(letter(13, 12), "O");
    EXPECT_TRUE(letter(11, 12).isEmpty());
    EXPECT_EQ(clist(6), "blade");
}

TEST_F(RelocateTest, WordThatCrossesNothingGoesBackToItsCells)
{
    startpos = 1;
    setList({{"LEVEL", ""}});
    resetwords2();
    currword = "XYZ"; // placed by hand, crossing nothing
    currentclue = "hand";
    pdir = 2;
    Tryword(3, 3);
    ASSERT_EQ(totalwords, 2);
    relocate();
    EXPECT_EQ(totalwords, 2);
    EXPECT_TRUE((last() == Where{3, 3, 2}));
    EXPECT_EQ(cells("XYZ", last()), "XYZ");
    EXPECT_EQ(clist(2), "hand");
    EXPECT_EQ(view.placedRows, (QStringList{"LEVEL", "XYZ"}));
}

TEST_F(RelocateTest, ResumePointOutsideTheWordsStartsFromTheBeginning)
{
    startpos = 1;
    setList({{"LEVEL", ""}, {"EGG", ""}});
    for (Integer bad : {0, 3, 99}) {
        resetwords2();
        relnum = bad;
        renlet = 3;
        reolet = 4;
        relocate(); // from word 1, letter 1, position 1: LEVEL's first E
        EXPECT_TRUE((last() == Where{13, 9, 2})) << bad;
    }
    // After a file is opened: placed word 1, letter 0, position 1.
    resetwords2();
    relnum = 1;
    renlet = 0;
    reolet = 1;
    relocate();
    EXPECT_TRUE((last() == Where{13, 9, 2}));
}

} // namespace
