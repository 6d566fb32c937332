// The clue find-a-word page: answer lines, the 18 x 18 grid, its solution, the clue list
// continued on further sheets and the three-column hint list.
#include "puzzles/findaword_fixture.h"
#include "common/statedescription.h"

#include "platform/random.h"
#include "print/printrequest.h"

#include <cmath>

namespace {

using namespace fawtest;
using namespace Globals;

// The tests draw straight into a recording graphics object and compare the recorded operations
// with fixed coordinates. SetUp gives the find-a-word grid 18 x 18, while the crossword's own size
// and its saved pair get 12, 9, 7 and 6. All four differ from 18 and from one another, so a
// drawing call that overwrote one of them or swapped two would show in the checks that read them
// back.
class ClueFindAWordPage : public PageTest {
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        fxzone = fyzone = 18;
        xzone = 12;
        yzone = 9;
        oldxzone = 7;
        oldyzone = 6;
    }
};

// Five words are placed, one of them without a clue, and the puzzle page is drawn first, then its
// key. clearOps between the two matters, because the counts of rectangles and lines are taken over
// everything recorded since the last clear.
TEST_F(ClueFindAWordPage, AnswerLinesAndGrid)
{
    // The arguments after the word are its column, its row and its direction, where 2 runs to the
    // right. The five words therefore start the first five rows, and the key reads back in that
    // order.
    lay(1, QStringLiteral("OWL"), 1, 1, 2, QStringLiteral("Night bird"));
    lay(2, QStringLiteral("CAT"), 1, 2, 2, QStringLiteral("Pet"));
    lay(3, QStringLiteral("EMU"), 1, 3, 2);
    lay(4, QStringLiteral("HEN"), 1, 4, 2, QStringLiteral("Layer"));
    lay(5, QStringLiteral("YAK"), 1, 5, 2, QStringLiteral("Ox"));
    wordlisttype = 4;
    fwcnt = 7; // two words the grid could not hold get no line
    misscnt = 1;
    MainWindow1::instance().DrawClueFword(*page, g(), 56, vpxtest::stateDescription(6));
    // Four lines for the five words placed, one without a clue, numbered as the clue list
    // numbers their clues: numbers at PR - 160, rules 120 long.
    const double baselines[] = {109, 130, 151, 172};
    // EMU is word 3 and has no clue, so its number is skipped rather than closed up. The answer
    // lines themselves leave no gap: number 4 stands on the third baseline, 151.
    const char* const numbers[] = {"1.", "2.", "4.", "5."};
    const auto lines = printtest::ofKind(ops(), GraphicsOp::Line);
    ASSERT_EQ(lines.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        const auto* number = printtest::textAt(ops(), 429, baselines[i]);
        ASSERT_TRUE(number) << i;
        EXPECT_EQ(number->text, QLatin1String(numbers[i]));
        EXPECT_EQ(lines[static_cast<size_t>(i)].x, 454);
        // For a line, w and h hold the end point, not an extent: 454 + 120 = 574.
        EXPECT_EQ(lines[static_cast<size_t>(i)].w, 574);
        EXPECT_EQ(lines[static_cast<size_t>(i)].y, baselines[i]);
    }
    const auto rects = printtest::ofKind(ops(), GraphicsOp::Rect);
    // 18 x 18 = 324 cells, each outlined once. The last one starts 17 steps of 20 to the right of
    // the first, at 396.
    ASSERT_EQ(rects.size(), 324u);
    EXPECT_EQ(rects.front().x, 56);
    EXPECT_EQ(rects.front().y, 108);
    EXPECT_EQ(rects.back().x, 56 + 17 * 20);
    EXPECT_EQ(printtest::letterTexts(ops()).size(), 4u + 324u); // the numbers and a letter per cell
    // The crossword's size and its saved pair are not touched.
    EXPECT_EQ(xzone, 12);
    EXPECT_EQ(yzone, 9);
    EXPECT_EQ(oldxzone, 7);
    EXPECT_EQ(oldyzone, 6);

    g().clearOps();
    MainWindow1::instance().DrawClueFwordSol(g(), 56, vpxtest::stateDescription(6));
    const auto solRects = printtest::ofKind(ops(), GraphicsOp::Rect);
    ASSERT_EQ(solRects.size(), 324u);
    EXPECT_EQ(solRects.front().x, 126);
    EXPECT_EQ(solRects.front().y, 90);
    // Fifteen letters and nothing else: a filler letter, a space or an answer number anywhere on
    // the key would break this joined string.
    EXPECT_EQ(printtest::strings(ops()).join(QString()), QStringLiteral("OWLCATEMUHENYAK"));
    EXPECT_TRUE(printtest::ofKind(ops(), GraphicsOp::Line).empty());
    EXPECT_EQ(xzone, 12);
}

// One line for each word placed, at most 30: under the clue list each word with a clue,
// under the hint lists every word. The count of words handed over plays no part.
TEST_F(ClueFindAWordPage, AnswerLineCount)
{
    // One row of the table: how many words are placed, the list style put into wordlisttype,
    // whether the words carry clues, and the number of answer lines expected.
    struct Case {
        Integer placed, style;
        bool clues;
        size_t lines;
    };
    // 30 and 31 stand on both sides of the limit and 199 lies far past it. The last three rows
    // place the same three words without clues: style 4 gives them no line, styles 2 and 3 give
    // one for each.
    const Case cases[] = {{0, 4, true, 0},  {1, 4, true, 1},   {30, 4, true, 30}, {31, 4, true, 30},
                          {199, 4, true, 30}, {3, 4, false, 0}, {3, 2, false, 3},  {3, 3, false, 3}};
    for (const Case& c : cases) {
        // The cases share one fixture, so the words of the case before must go first; otherwise
        // the 199 words would still count when the next case lays its three.
        clearGrid();
        // The words all lie on the same three cells. That does no harm here, since the lines are
        // counted by placed words and not by letters in the grid.
        for (Integer k = 1; k <= c.placed; ++k)
            lay(k, QStringLiteral("OWL"), 1, 1, 2, c.clues ? QStringLiteral("Night bird") : QString());
        wordlisttype = c.style;
        fwcnt = 199;
        misscnt = 0;
        g().clearOps();
        MainWindow1::instance().DrawClueFword(*page, g(), 56, vpxtest::stateDescription(6));
        EXPECT_EQ(printtest::ofKind(ops(), GraphicsOp::Line).size(), c.lines) << c.placed << " " << c.style;
    }
    clearGrid();
    for (Integer k = 1; k <= 30; ++k)
        lay(k, QStringLiteral("OWL"), 1, 1, 2, QStringLiteral("Night bird"));
    wordlisttype = 4;
    g().clearOps();
    MainWindow1::instance().DrawClueFword(*page, g(), 56, vpxtest::stateDescription(6));
    EXPECT_TRUE(printtest::textAt(ops(), 429, 28 + 690)); // line 30 at PT + 690
}

TEST_F(ClueFindAWordPage, CaseColourAndPreview)
{
    lay(1, QStringLiteral("Owl"), 1, 1, 2);
    fwcnt = 1;
    lettercase = 0;
    printpuzzcolour = true;
    PuzzleColour = QColor(0, 90, 180);
    preview = 1;
    MainWindow1::instance().DrawClueFword(*page, g(), 56, vpxtest::stateDescription(6));
    const auto letters = printtest::letterTexts(ops());
    // Text 0 is the answer number "1.", so the four texts from index 1 are the first cells of row
    // one: the word and then one filler letter, all in lower case.
    EXPECT_EQ(letters.mid(1, 4), (QStringList{"o", "w", "l", "q"}));
    const auto number = printtest::findText(ops(), QStringLiteral("1."));
    ASSERT_TRUE(number) << "the clue's number";
    EXPECT_EQ(number->color, printtest::kBlack);
    const auto answerLines = printtest::ofKind(ops(), GraphicsOp::Line);
    ASSERT_EQ(answerLines.size(), 1u) << "one answer line for the one word";
    EXPECT_EQ(answerLines.front().color, printtest::kBlack);
    const auto rects = printtest::ofKind(ops(), GraphicsOp::Rect);
    ASSERT_GE(rects.size(), 2u);
    // In the preview a cell is 21 wide but the next begins 20 further on, so neighbouring outlines
    // overlap by one unit. The key, drawn below under the same settings, keeps cells of 20 and
    // black outlines.
    EXPECT_EQ(rects.front().w, 21);
    EXPECT_EQ(rects[1].x - rects[0].x, 20);
    EXPECT_EQ(rects.front().color, PuzzleColour);
    const auto letter = printtest::findText(ops(), QStringLiteral("o"));
    ASSERT_TRUE(letter);
    // The puzzle colour reaches the grid's outlines and letters; the answer numbers and their
    // lines stay black, as checked above.
    EXPECT_EQ(letter->color, PuzzleColour);
    g().clearOps();
    MainWindow1::instance().DrawClueFwordSol(g(), 56, vpxtest::stateDescription(6));
    const auto solRects = printtest::ofKind(ops(), GraphicsOp::Rect);
    ASSERT_FALSE(solRects.empty());
    EXPECT_EQ(solRects.front().w, 20);
    EXPECT_EQ(solRects.front().color, printtest::kBlack);
    // Nothing placed: outlines only, on both pages.
    ftotalwords = 0;
    // The word count alone was set to 0; the letters laid earlier were not cleared. Finding no
    // text on either page shows that the count decides whether letters, filler and answer numbers
    // are drawn.
    for (bool sol : {false, true}) {
        g().clearOps();
        if (sol)
            MainWindow1::instance().DrawClueFwordSol(g(), 56, vpxtest::stateDescription(6));
        else
            MainWindow1::instance().DrawClueFword(*page, g(), 56, vpxtest::stateDescription(6));
        EXPECT_EQ(printtest::ofKind(ops(), GraphicsOp::Rect).size(), 324u);
        EXPECT_EQ(printtest::letterTexts(ops()).size(), 0u); // no word, no answer line
    }
}

TEST_F(ClueFindAWordPage, ClueListNumbersEachClueByItsWord)
{
    lay(1, QStringLiteral("OWL"), 1, 1, 2, QStringLiteral("Night bird"));
    lay(2, QStringLiteral("CAT"), 1, 2, 2, QStringLiteral("Pet"));
    lay(3, QStringLiteral("EMU"), 1, 3, 2, QString());
    lay(4, QStringLiteral("HEN"), 1, 4, 2, QStringLiteral("Layer"));
    MainWindow1::instance().PrintFclueClues(*page, g(), vpxtest::stateDescription(6));
    const auto heading = printtest::findText(ops(), QStringLiteral("Puzzle Clues"));
    ASSERT_TRUE(heading);
    EXPECT_EQ(heading->y, 508);
    EXPECT_EQ(heading->size, 14);
    EXPECT_TRUE(heading->underline);
    // Measured after the list is drawn, since the width depends on the font and size the graphics
    // object holds at that moment.
    const double w44 = g().StringWidth(QStringLiteral("44"));
    EXPECT_EQ(printtest::strings(ops()),
              (QStringList{"Puzzle Clues", "1. ", "Night bird", "2. ", "Pet", "4. ", "Layer"}));
    const auto pet = printtest::findText(ops(), QStringLiteral("Pet"));
    const auto one = printtest::findText(ops(), QStringLiteral("1. "));
    EXPECT_EQ(one->y, 528);
    EXPECT_EQ(one->x, 21 + 50 - (w44 + 8));
    EXPECT_EQ(printtest::findText(ops(), QStringLiteral("Night bird"))->x, 71);
    // The next clue moves down by the wrapped height of the one before plus 2, cut to a whole
    // number.
    EXPECT_EQ(pet->y, 528 + std::trunc(g().StringHeight(QStringLiteral("Night bird"), 320) + 2));
    EXPECT_EQ(printtest::findText(ops(), QStringLiteral("Night bird"))->wrap, 320);
    // 16 points put the numbers 10 further left than the width of "44".
    cluesize = 16;
    g().clearOps();
    MainWindow1::instance().PrintFclueClues(*page, g(), vpxtest::stateDescription(6));
    EXPECT_EQ(printtest::findText(ops(), QStringLiteral("1. "))->x, 71 - (g().StringWidth(QStringLiteral("44")) + 10));
}

TEST_F(ClueFindAWordPage, ClueListContinuesOnFurtherSheets)
{
    // Thirty clues that wrap are far more than one sheet holds. Each begins with its own number,
    // so no two texts are alike.
    const QString tall = QStringLiteral("A clue long enough to wrap onto several lines of the narrow clue column, "
                                        "again and again and again.");
    for (int k = 1; k <= 30; ++k)
        lay(k, QStringLiteral("W%1").arg(k), 1, 1, 2, QStringLiteral("%1 ").arg(k) + tall);
    MainWindow1::instance().PrintFclueClues(*page, g(), vpxtest::stateDescription(6));
    const double bottom = page->FooterTop();
    // A separate graphics object set to the list's font and size, used to work out the clue
    // heights again once the sheets are finished.
    platform::Graphics measure(612, 792);
    measure.TextFont = QStringLiteral("Arial");
    measure.TextSize = 12;
    const auto sheets = finish();
    ASSERT_GE(sheets.size(), 3u);
    int clues = 0;
    for (size_t s = 0; s < sheets.size(); ++s) {
        SCOPED_TRACE(s);
        const auto cont = printtest::findText(sheets[s], QStringLiteral("Puzzle Clues (Page 2)"));
        EXPECT_EQ(static_cast<bool>(cont), s > 0);
        if (cont) {
            EXPECT_EQ(cont->x, 71);
            EXPECT_EQ(cont->y, 68);
            // The first clue of a further sheet stands at PT + 60.
            const auto first = printtest::texts(sheets[s]);
            bool found = false;
            // The wrap width of 320 marks a clue, as numbers and headings are drawn without it. 88
            // is the top margin of 28 plus 60.
            for (const auto& op : first)
                found = found || (op.wrap == 320 && op.y == 88);
            EXPECT_TRUE(found);
        }
        for (const auto& op : printtest::texts(sheets[s]))
            if (op.wrap == 320) {
                ++clues;
                // The clue's whole height must end above the footer, not just its first line; the
                // height is worked out by the same rule that spaces the list.
                EXPECT_LT(op.y + std::trunc(measure.StringHeight(op.text, 320) + 2), bottom);
            }
    }
    // Counted over all sheets, so a clue lost or printed twice at a sheet break would change the
    // total.
    EXPECT_EQ(clues, 30);
}

// A clue that does not fit is moved to a new sheet, but one that fits no sheet must still be drawn
// there, or the list would go on starting sheets without end. The three sheets are the heading's,
// the huge clue's and the one for the clue after it.
TEST_F(ClueFindAWordPage, ClueTallerThanASheetStillEnds)
{
    QString huge;
    for (int i = 0; i < 1000; ++i)
        huge += QStringLiteral("word ");
    lay(1, QStringLiteral("OWL"), 1, 1, 2, huge);
    lay(2, QStringLiteral("CAT"), 1, 2, 2, QStringLiteral("Pet"));
    MainWindow1::instance().PrintFclueClues(*page, g(), vpxtest::stateDescription(6));
    const auto sheets = finish();
    ASSERT_EQ(sheets.size(), 3u);
    EXPECT_FALSE(printtest::findText(sheets[0], huge));
    EXPECT_TRUE(printtest::findText(sheets[1], huge)); // atop a sheet of its own
    EXPECT_TRUE(printtest::findText(sheets[2], QStringLiteral("Pet")));
}

TEST_F(ClueFindAWordPage, HintListInThreeColumns)
{
    listOf({"OWL", "CAT", "EMU", "HEN", "FOX", "ELK", "RAM"});
    wordlisttype = 3;
    MainWindow1::instance().WordlistCF(*page, g(), vpxtest::stateDescription(6));
    const auto heading = printtest::findText(ops(), QStringLiteral("WORDLIST"));
    ASSERT_TRUE(heading);
    EXPECT_EQ(heading->y, 480);
    EXPECT_EQ(heading->x, std::trunc((612 - 115 - widthAt(QStringLiteral("WORDLIST"), 14)) / 2));
    auto entries = textsOfSize(12);
    ASSERT_EQ(entries.size(), 7u);
    // The hints are sorted and keep the first and last letters, with two underscores between them
    // for these words: CAT becomes C__T.
    const QStringList sorted{"C__T", "E__K", "E__U", "F__X", "H__N", "O__L", "R__M"};
    const double x0 = std::trunc(20 + (612 - 520) / 2.0);
    for (size_t i = 0; i < 7; ++i) {
        EXPECT_EQ(entries[i].text, sorted[static_cast<int>(i)]);
        // The list fills across before it goes down. x0 is 20 + 92 / 2 = 66, so the columns stand
        // at 66, 191 and 316, and entries 3 and 6 begin the second and third rows.
        EXPECT_EQ(entries[i].x, x0 + 125.0 * static_cast<double>(i % 3));
        EXPECT_EQ(entries[i].wrap, 0);
    }
    EXPECT_EQ(entries[0].y, 500);
    EXPECT_EQ(entries[3].y, std::trunc(500 + g().StringHeight(QStringLiteral("E__U"), 145) + 2));
    // Equal row steps: twice the second row's y less 500 is the first row's y plus two steps.
    EXPECT_EQ(entries[6].y, entries[3].y * 2 - 500);
    // No words: the heading alone.
    ftotalwords = 0;
    g().clearOps();
    MainWindow1::instance().WordlistCF(*page, g(), vpxtest::stateDescription(6));
    EXPECT_EQ(printtest::strings(ops()), QStringList{"WORDLIST"});
}

// Described without its dialog (the sample printouts and the windowless page program print
// it so): whatever the shared list switch holds, the clue list prints, and the key lists the
// words in the case the description gives the puzzle, not in the find-a-word's.
TEST_F(ClueFindAWordPage, ItsDescriptionPrintsEveryClueAndTheKeyInThePuzzlesCase)
{
    finish(); // the print run makes its own job
    // The puzzle's letter case and the find-a-word's are opposites in both rows, so a key printed
    // in the wrong one cannot pass.
    struct Row {
        Integer letterCase, findAWordCase;
        QStringList keyWords, heading;
    };
    const Row rows[] = {
        {1, 0, {"APPLE", "LEMON", "PEAR", "PLUM"}, {"WORDLIST SOLUTION"}},
        {0, 1, {"apple", "lemon", "pear", "plum"}, {"Wordlist Solution"}},
    };
    PrintRequest::PrintLists lists;
    // Words and clues are matched by position, so the two lists must keep the same order and
    // length.
    lists.words = QStringList{"APPLE", "PEAR", "PLUM", "LEMON"};
    lists.clues = QStringList{"Keeps the doctor away", "Green fruit", "Purple fruit", "Sour and yellow"};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.letterCase);
        platform::random().seed(5);
        flettercase = r.findAWordCase;
        PrintRequest::PrintOptions o;
        o.clues = false; // as the crossword's Clues box or the find-a-word's Wordlist box leaves it
        o.solution = true;
        o.letterCase = r.letterCase;
        o.clueStyle = 4;
        const PrintRequest::PrintDescription d = PrintRequest::preparePrint(6, lists, o);
        // The words are already placed when preparePrint returns. All four must be in the grid,
        // because the key is searched for each of them below.
        ASSERT_EQ(ftotalwords, 4);
        const auto sheets = printtest::print(d);
        // Asking for the solution adds the second sheet: the puzzle with its clues comes first,
        // then the key.
        ASSERT_EQ(sheets.size(), 2u);
        const QStringList puzzle = printtest::strings(sheets[0]);
        EXPECT_TRUE(puzzle.contains(QStringLiteral("Puzzle Clues")));
        for (const QString& clue : lists.clues)
            EXPECT_TRUE(puzzle.contains(clue)) << clue;
        const QStringList key = printtest::strings(sheets[1]);
        for (const QString& w : r.keyWords + r.heading)
            EXPECT_TRUE(key.contains(w)) << w << "\n" << key.join(QLatin1Char(' '));
        EXPECT_EQ(flettercase, r.findAWordCase) << "the find-a-word's own case stays";
    }
}

} // namespace
