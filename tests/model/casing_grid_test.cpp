// A puzzle's letters compared and shown by their language's case: a Turkish crossword crosses
// its I only with I and its İ only with İ, in capitals and in small letters; a Greek ς and σ
// are one letter where words cross; and a grid in small letters shows ς only in a cell where
// every word laid through it ends.
#include "common/givenlist.h"
#include "common/testing.h"

#include "model/casing.h"
#include "model/fill.h"
#include "model/globals.h"
#include "platform/random.h"

using namespace Globals;

namespace {

QString u(const char* utf8) { return QString::fromUtf8(utf8); }

class PuzzleCase : public vpxtest::ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        Letters::setCaseLocale(QStringLiteral("en_US"));
        platform::random().seed(3);
        xzone = 15;
        yzone = 15;
        startpos = 2; // the first word across from the top left
    }
    void TearDown() override
    {
        Letters::setCaseLocale(QString());
        ProgramTest::TearDown();
    }
    // The placed entry of `word` (its capitals as the puzzle writes them), 0 when unplaced.
    static Integer placedEntry(const QString& capitals)
    {
        for (Integer k = 1; k <= totalwords; ++k)
            if (upperWord(list(k), PrintLanguage) == capitals)
                return k;
        return 0;
    }
    // The cells two placed words share.
    static QStringList sharedCells(Integer a, Integer b)
    {
        auto cells = [](Integer k) {
            QList<QPair<Integer, Integer>> out;
            for (Integer i = 0; i < list(k).size(); ++i)
                out << qMakePair(listx(k) + (listd(k) == 2 ? i : 0), listy(k) + (listd(k) == 1 ? i : 0));
            return out;
        };
        QStringList shared;
        const auto other = cells(b);
        for (const auto& cell : cells(a))
            if (other.contains(cell))
                shared << letter(cell.first, cell.second);
        return shared;
    }
};

// IŞIK and İKİ share K, and I and İ are two letters: the word laid second crosses at K,
// although its first letter comes first in the search. In small letters (ışık, iki) as in
// capitals.
TEST_F(PuzzleCase, ATurkishCrosswordCrossesItsTwoIsApart)
{
    PrintLanguage = QStringLiteral("tr");
    for (const Integer lettercaseNow : {1, 0}) {
        SCOPED_TRACE(lettercaseNow);
        lettercase = lettercaseNow;
        vpxtest::setList({{upperWord(u("ışık"), PrintLanguage), u("ışık")}, {upperWord(u("iki"), PrintLanguage), u("2")}});
        ASSERT_EQ(words(1), u("IŞIK"));
        ASSERT_EQ(words(2), u("İKİ"));
        resetwords2();
        const Integer a = placedEntry(u("IŞIK")), b = placedEntry(u("İKİ"));
        ASSERT_TRUE(a && b);
        EXPECT_EQ(sharedCells(a, b), QStringList{u("K")});
        EXPECT_EQ(list(b), lettercaseNow == 1 ? u("İKİ") : u("iki"));
    }
}

// In small letters, SİLGİ is held as silgi: its i is the İ of İKİ, their only common letter.
TEST_F(PuzzleCase, ASmallTurkishIIsTheDottedCapital)
{
    PrintLanguage = QStringLiteral("tr");
    lettercase = 0;
    vpxtest::setList({{u("SİLGİ"), u("eraser")}, {u("İKİ"), u("two")}});
    resetwords2();
    EXPECT_EQ(totalwords, 2);
    EXPECT_EQ(ucnt, 0);
    EXPECT_EQ(list(placedEntry(u("SİLGİ"))), u("silgi"));
    EXPECT_EQ(sharedCells(placedEntry(u("SİLGİ")), placedEntry(u("İKİ"))), QStringList{u("İ")});
}

// ΉΛΙΟΣ held in small letters ends in ς; ΣΚΆΦΗ, whose only common letter with it is Σ,
// still crosses it there, and the crossing shows σ (ΣΚΆΦΗ starts in it).
TEST_F(PuzzleCase, GreekFinalAndInnerSigmaAreOneLetter)
{
    lettercase = 0;
    vpxtest::setList({{u("ΉΛΙΟΣ"), u("sun")}, {u("ΣΚΆΦΗ"), u("trough")}});
    resetwords2();
    ASSERT_EQ(totalwords, 2);
    const Integer sun = placedEntry(u("ΉΛΙΟΣ"));
    EXPECT_EQ(list(sun), u("ήλιος"));
    EXPECT_EQ(sharedCells(sun, placedEntry(u("ΣΚΆΦΗ"))), QStringList{u("Σ")});
    const Integer c = listx(sun) + 4, r = listy(sun);
    EXPECT_EQ(lowerGridCell(c, r, puzzleCase(PrintLanguage)), u("σ"));
}

// Cells in small letters by hand-laid grids: ς only where every word through the cell ends.
TEST_F(PuzzleCase, ALowerCaseCellIsFinalOnlyWhereEveryWordThroughItEnds)
{
    struct Word {
        const char* text;
        Integer x, y, d;
    };
    // Crossword (rows counted from 1 below, each laid four rows lower): ΦΊΛΟΣ across ends at
    // (5, 1), ΝΌΜΟΣ down ends there too; ΉΛΙΟΣ across at row 7 ends at (5, 7), where ΣΚΆΦΗ down
    // begins; ΣΧΟΛΕΊΟ across at row 14 begins with its Σ; ΔΆΣΟΣ at row 16 crosses nothing.
    const Word crossword[] = {{"ΦΊΛΟΣ", 1, 1, 2}, {"ΝΌΜΟΣ", 5, -3, 1}, {"ΉΛΙΟΣ", 1, 7, 2}, {"ΣΚΆΦΗ", 5, 7, 1},
                              {"ΣΧΟΛΕΊΟ", 1, 14, 2}, {"ΔΆΣΟΣ", 1, 16, 2}};
    totalwords = 0;
    for (const Word& w : crossword) {
        const QString text = u(w.text);
        const Integer y = w.y + 4;
        ++totalwords;
        list(totalwords) = text;
        listx(totalwords) = w.x;
        listy(totalwords) = y;
        listd(totalwords) = w.d;
        for (Integer k = 0; k < text.size(); ++k)
            letter(w.x + (w.d == 2 ? k : 0), y + (w.d == 1 ? k : 0)) = text.mid(k, 1);
    }
    const auto rule = Letters::CaseRule::Common;
    const struct {
        Integer c, r;
        const char* shown;
        const char* why;
    } cells[] = {
        {5, 5, "ς", "ΦΊΛΟΣ and ΝΌΜΟΣ both end there"},
        {5, 11, "σ", "ΉΛΙΟΣ ends there, ΣΚΆΦΗ begins there"},
        {1, 18, "σ", "ΣΧΟΛΕΊΟ begins there"},
        {3, 20, "σ", "inside ΔΆΣΟΣ"},
        {5, 20, "ς", "the end of ΔΆΣΟΣ, which no word crosses"},
        {2, 5, "ί", "no sigma"},
    };
    for (const auto& cell : cells)
        EXPECT_EQ(lowerGridCell(cell.c, cell.r, rule), u(cell.shown)) << cell.why;

    // The find-a-word grid, in all eight directions: ΦΊΛΟΣ backwards along a row ends at its
    // left, ΉΛΙΟΣ up a diagonal ends at its top right, where ΣΚΆΦΗ begins; a filler Σ ends
    // nothing.
    for (Integer c = 0; c <= 25; ++c)
        for (Integer r = 0; r <= 20; ++r)
            fletter(c, r).clear();
    ftotalwords = 0;
    auto lay = [](const QString& text, Integer x, Integer y, Integer dir) {
        Integer dx = 0, dy = 0;
        FindAWordStep(dir, dx, dy);
        ++ftotalwords;
        flist(ftotalwords) = text;
        flistx(ftotalwords) = x;
        flisty(ftotalwords) = y;
        flistd(ftotalwords) = dir;
        for (Integer k = 0; k < text.size(); ++k)
            fletter(x + k * dx, y + k * dy) = text.mid(k, 1);
    };
    lay(u("ΦΊΛΟΣ"), 6, 1, 4); // leftwards: Σ at (2, 1)
    lay(u("ΉΛΙΟΣ"), 1, 9, 6); // up and right: Σ at (5, 5)
    lay(u("ΣΚΆΦΗ"), 5, 5, 2); // right from (5, 5)
    EXPECT_EQ(lowerFindAWordCell(fletter(2, 1), 2, 1, rule), u("ς"));
    EXPECT_EQ(lowerFindAWordCell(fletter(5, 5), 5, 5, rule), u("σ"));
    EXPECT_EQ(lowerFindAWordCell(u("Σ"), 10, 10, rule), u("σ"));
    EXPECT_EQ(lowerFindAWordCell(u("I"), 10, 10, Letters::CaseRule::Turkish), u("ı"));
}

// The puzzle's rule: its print language, the system's locale, or its own words and clues.
TEST_F(PuzzleCase, ThePuzzleIsTurkishWhenOneOfItsTextsIsWrittenSo)
{
    PrintLanguage = QStringLiteral("Default");
    vpxtest::setList({{u("KIZ"), u("a girl")}, {u("KITE"), u("flies")}});
    EXPECT_EQ(puzzleCase(PrintLanguage), Letters::CaseRule::Common);
    EXPECT_EQ(lowerWord(u("KIZ"), PrintLanguage), u("kiz"));
    clues(1) = u("kız çocuğu"); // a Turkish clue
    EXPECT_EQ(puzzleCase(PrintLanguage), Letters::CaseRule::Turkish);
    EXPECT_EQ(lowerWord(u("KIZ"), PrintLanguage), u("kız"));
    EXPECT_TRUE(sameWord(u("ılık"), u("ILIK"), PrintLanguage));
    EXPECT_FALSE(sameWord(u("ilik"), u("ILIK"), PrintLanguage));
    clues(1) = u("a girl");
    Letters::setCaseLocale(QStringLiteral("az_AZ"));
    EXPECT_EQ(puzzleCase(PrintLanguage), Letters::CaseRule::Turkish);
}

} // namespace
