// The find-a-word grid and its solution grid, and the word lists under them.
#include "puzzles/findaword_fixture.h"
#include "common/statedescription.h"

#include "platform/random.h"

#include <cmath>

namespace {

using namespace fawtest;
using namespace Globals;

// Tests start from a cleared grid with Q as every filler letter, capitals chosen and a page
// already begun.
class FindAWordPage : public PageTest {};

TEST_F(FindAWordPage, GridPlaceAndSizeInTheBlock)
{
    struct Case {
        Integer cols, rows;
        qint64 x;
        double firstLeft, lastRight;
    };
    // Centred in the 500-unit block at x: 25 columns fill it, fewer start further right.
    const Case cases[] = {{10, 10, 56, 206, 406}, {25, 20, 56, 56, 556}, {25, 20, 50, 50, 550}, {6, 6, 50, 240, 360}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.cols << " x " << c.rows << " at " << c.x);
        fxzone = c.cols;
        fyzone = c.rows;
        lay(1, QStringLiteral("CAT"), 1, 1, 2);
        page->CurrentLine = 150;
        // Drops what earlier cases drew, so that the rectangle count and the first and last
        // rectangle belong to this grid alone.
        g().clearOps();
        MainWindow1::instance().DrawStandard(*page, g(), c.x, vpxtest::stateDescription(5));
        const auto rects = printtest::ofKind(ops(), GraphicsOp::Rect);
        ASSERT_EQ(rects.size(), static_cast<size_t>(c.cols * c.rows));
        EXPECT_EQ(rects.front().x, c.firstLeft);
        EXPECT_EQ(rects.front().y, 160); // cursor + 10
        EXPECT_EQ(rects.back().x + rects.back().w, c.lastRight);
        EXPECT_EQ(rects.back().y, 160 + 20 * (c.rows - 1));
        EXPECT_EQ(rects.front().w, 20);
        // Drawing the grid must leave the cursor where it was; whoever calls it moves on by
        // itself.
        EXPECT_EQ(page->CurrentLine, 150);
        g().clearOps();
        MainWindow1::instance().DrawStandardSol(*page, g(), c.x, vpxtest::stateDescription(5));
        // The solution grid has a fixed top of 90, whatever the cursor says; here it stands at
        // 150.
        EXPECT_EQ(printtest::ofKind(ops(), GraphicsOp::Rect).front().y, 90);
        EXPECT_EQ(page->CurrentLine, 150);
    }
}

TEST_F(FindAWordPage, PuzzleShowsALetterInEveryCellSolutionOnlyTheWords)
{
    fxzone = 10;
    fyzone = 10;
    lay(1, QStringLiteral("KIWI"), 2, 3, 2);
    lay(2, QStringLiteral("FIG"), 3, 2, 1); // crosses KIWI's I
    printpuzzcolour = true;
    PuzzleColour = QColor(10, 120, 200);
    page->CurrentLine = 150;
    MainWindow1::instance().DrawStandard(*page, g(), 56, vpxtest::stateDescription(5));
    const auto letters = printtest::texts(ops());
    ASSERT_EQ(letters.size(), 100u);
    QString row3;
    for (const auto& op : letters) {
        EXPECT_EQ(op.color, PuzzleColour);
        // Row 3 has its text at the grid's top 160, plus two rows of 20, plus 15 down to the
        // baseline: 215.
        if (op.y == 160 + 40 + 15)
            row3 += op.text;
    }
    EXPECT_EQ(row3, QStringLiteral("QKIWIQQQQQ"));
    // Centred in its cell: left + (20 - width) / 2, unrounded.
    const auto k = printtest::findText(ops(), QStringLiteral("K"));
    ASSERT_TRUE(k);
    // 226 is the left edge of column 2: the grid starts at 206 and each cell is 20 wide.
    EXPECT_DOUBLE_EQ(k->x, 226 + (20 - g().StringWidth(QStringLiteral("K"))) / 2);
    EXPECT_EQ(k->font, QStringLiteral("Arial"));
    for (const auto& r : printtest::ofKind(ops(), GraphicsOp::Rect))
        EXPECT_EQ(r.color, PuzzleColour);

    g().clearOps();
    MainWindow1::instance().DrawStandardSol(*page, g(), 56, vpxtest::stateDescription(5));
    EXPECT_EQ(printtest::strings(ops()), (QStringList{"F", "K", "I", "W", "I", "G"}));
    for (const auto& op : ops())
        EXPECT_EQ(op.color, printtest::kBlack); // black whatever the colour setting
}

TEST_F(FindAWordPage, LetterCaseAndAnEmptyList)
{
    fxzone = 6;
    fyzone = 6;
    lay(1, QStringLiteral("Fig"), 1, 1, 2);
    // Setting 0 lowers word letters and fillers alike; setting 1 draws them as stored, so the
    // mixed case of "Fig" survives.
    flettercase = 0;
    MainWindow1::instance().DrawStandard(*page, g(), 56, vpxtest::stateDescription(5));
    EXPECT_EQ(printtest::strings(ops()).mid(0, 4), (QStringList{"f", "i", "g", "q"}));
    flettercase = 1;
    g().clearOps();
    MainWindow1::instance().DrawStandard(*page, g(), 56, vpxtest::stateDescription(5));
    EXPECT_EQ(printtest::strings(ops()).mid(0, 4), (QStringList{"F", "i", "g", "Q"}));
    // No placed word: the framed grid only, not even filler letters.
    ftotalwords = 0;
    // The letters of "Fig" are still in the cells, so it is the word count, not the cells, that
    // keeps both routines from drawing text.
    for (auto routine : {&MainWindow1::DrawStandard, &MainWindow1::DrawStandardSol}) {
        g().clearOps();
        (MainWindow1::instance().*routine)(*page, g(), 56, vpxtest::stateDescription(5));
        EXPECT_TRUE(printtest::texts(ops()).empty());
        EXPECT_EQ(printtest::ofKind(ops(), GraphicsOp::Rect).size(), 36u);
    }
}

TEST_F(FindAWordPage, WordListHeadingAndColumns)
{
    // Given out of order on purpose: the list has to come out alphabetical.
    listOf({"SAGE", "PLUM", "APPLE", "KIWI", "PEAR", "LIME", "FIG"});
    page->CurrentLine = 300;
    MainWindow1::instance().WordlistF(*page, vpxtest::stateDescription(5));
    const auto heading = printtest::findText(ops(), QStringLiteral("WORDLIST"));
    ASSERT_TRUE(heading);
    EXPECT_EQ(heading->size, 14);
    EXPECT_TRUE(heading->underline);
    EXPECT_EQ(heading->x, std::trunc((612 - widthAt(QStringLiteral("WORDLIST"), 14)) / 2));
    // The heading stands one and a half lines of the 12 size below the cursor; the first row then
    // follows one and a half lines of the 14 size below the heading.
    const int headY = 300 + static_cast<int>(lineAt(12) * 1.5);
    EXPECT_EQ(heading->y, headY);
    const auto entries = textsOfSize(12);
    ASSERT_EQ(entries.size(), 7u);
    const QStringList order{"APPLE", "FIG", "KIWI", "LIME", "PEAR", "PLUM", "SAGE"};
    // Four columns at a pitch of 80 start at (612 - 320) / 2 + 20 = 166. The fifth entry, PEAR,
    // opens the second row back at 166.
    const double xs[] = {166, 246, 326, 406, 166, 246, 326};
    const int rowY = headY + static_cast<int>(lineAt(14) * 1.5);
    for (size_t i = 0; i < 7; ++i) {
        EXPECT_EQ(entries[i].text, order[static_cast<int>(i)]);
        EXPECT_EQ(entries[i].x, xs[i]) << i;
        EXPECT_FALSE(entries[i].underline);
    }
    EXPECT_EQ(entries[0].y, rowY);
    EXPECT_EQ(entries[4].y, rowY + lineAt(12));

    // Instructions put the heading 10 lower; lower case for the entries, capitals still for it.
    g().clearOps();
    instructions = QStringLiteral("Find them.");
    flettercase = 0;
    // The cursor goes back to 300 so that headY still serves as the base for the expected shift.
    page->CurrentLine = 300;
    MainWindow1::instance().WordlistF(*page, vpxtest::stateDescription(5));
    EXPECT_EQ(printtest::findText(ops(), QStringLiteral("WORDLIST"))->y, headY + 10);
    EXPECT_TRUE(printtest::findText(ops(), QStringLiteral("apple")));
}

TEST_F(FindAWordPage, ColumnCountFollowsTheWidestEntry)
{
    // An entry wider than 90 units gives a pitch over 120: three columns.
    listOf({"ANT", "BEE", "CAT", "DOG", "INTERNATIONALLY"});
    page->CurrentLine = 300;
    MainWindow1::instance().WordlistF(*page, vpxtest::stateDescription(5));
    const auto entries = textsOfSize(12);
    ASSERT_EQ(entries.size(), 5u);
    // The pitch is the widest entry's whole-unit width plus 30. StringWidth measures at the text
    // size in force after the call, so this relies on that being the entries' size.
    const double pitch = std::trunc(g().StringWidth(QStringLiteral("INTERNATIONALLY"))) + 30;
    // Guards the premise: if the font made the word narrower, the three-column positions below
    // would not apply.
    ASSERT_GT(pitch, 121);
    // The three columns are centred on the page width of 612 and moved 20 right; a pitch of 130
    // would give (612 - 390) / 2 + 20 = 131.
    EXPECT_EQ(entries[0].x, std::trunc((612 - 3 * pitch) / 2 + 20));
    EXPECT_EQ(entries[1].x, entries[0].x + pitch);
    EXPECT_EQ(entries[3].x, entries[0].x); // DOG starts the second row
    EXPECT_GT(entries[3].y, entries[0].y);
}

TEST_F(FindAWordPage, HintListsShowTheHintsSorted)
{
    listOf({"APPLE", "FIG", "KIWI"});
    wordlisttype = 3;
    page->CurrentLine = 300;
    MainWindow1::instance().WordlistF(*page, vpxtest::stateDescription(5));
    QStringList shown;
    for (const auto& op : textsOfSize(12))
        shown << op.text;
    // Every second letter gives way to two underscores: APPLE keeps A, P and E, and KIWI, ending
    // on a hidden letter, closes with underscores.
    EXPECT_EQ(shown, (QStringList{"A__P__E", "F__G", "K__W__"}));
    // Scrambled letters, sorted among themselves: each a rearrangement of one word.
    wordlisttype = 2;
    // A fixed seed makes the scramble the same on each run.
    platform::random().seed(3);
    g().clearOps();
    MainWindow1::instance().WordlistF(*page, vpxtest::stateDescription(5));
    shown.clear();
    for (const auto& op : textsOfSize(12))
        shown << op.text;
    QStringList sortedShown = shown;
    sortedShown.sort();
    EXPECT_EQ(shown, sortedShown);
    // Sorting the letters inside each entry undoes the scramble, so APPLE in any arrangement
    // becomes AELPP. The entries are then sorted too, as their order on the page depends on the
    // scramble.
    QStringList letters;
    for (const QString& s : shown) {
        QString t = s;
        std::sort(t.begin(), t.end());
        letters << t;
    }
    letters.sort();
    EXPECT_EQ(letters, (QStringList{"AELPP", "FGI", "IIKW"}));
}

TEST_F(FindAWordPage, SolutionListPlacedByTheGridHeight)
{
    listOf({"SAGE", "PLUM", "APPLE", "KIWI", "PEAR", "LIME", "FIG"});
    fyzone = 10;
    worksheet = 5;
    // Unlike in WordlistF, instructions must not push this heading down, and neither the cursor at
    // 600 nor the list colour set below may have an effect.
    instructions = QStringLiteral("Ignored here.");
    printpuzzcolour = true;
    WordlistColour = QColor(200, 0, 0);
    page->CurrentLine = 600;
    MainWindow1::instance().WordlistFSol(*page, 56, vpxtest::stateDescription());
    const auto heading = printtest::findText(ops(), QStringLiteral("WORDLIST SOLUTION"));
    ASSERT_TRUE(heading);
    EXPECT_EQ(heading->y, 358); // top of the print area 28 + 10 x 20 + 130
    EXPECT_TRUE(heading->underline);
    const auto entries = textsOfSize(12);
    ASSERT_EQ(entries.size(), 7u);
    EXPECT_EQ(entries[0].text, QStringLiteral("APPLE"));
    EXPECT_EQ(entries[0].x, 144); // centred on the print area's width 568
    for (const auto& op : printtest::texts(ops()))
        EXPECT_EQ(op.color, printtest::kBlack);
    // Lower case keeps the heading as the text table has it; the word definitions sit 40 lower.
    flettercase = 0;
    worksheet = 13;
    g().clearOps();
    MainWindow1::instance().WordlistFSol(*page, 56, vpxtest::stateDescription());
    const auto lower = printtest::findText(ops(), QStringLiteral("Wordlist Solution"));
    ASSERT_TRUE(lower);
    EXPECT_EQ(lower->y, 398);
    EXPECT_TRUE(printtest::findText(ops(), QStringLiteral("apple")));
}

// With no words both routines still print the heading, and exactly that one text.
TEST_F(FindAWordPage, EmptyListsDrawTheirHeadingOnly)
{
    ftotalwords = 0;
    page->CurrentLine = 300;
    MainWindow1::instance().WordlistF(*page, vpxtest::stateDescription(5));
    EXPECT_EQ(printtest::strings(ops()), QStringList{"WORDLIST"});
    g().clearOps();
    MainWindow1::instance().WordlistFSol(*page, 56, vpxtest::stateDescription());
    EXPECT_EQ(printtest::strings(ops()), QStringList{"WORDLIST SOLUTION"});
}

TEST_F(FindAWordPage, LongListGoesOnToFurtherSheetsAndEndsWithoutABlankOne)
{
    // Rows of four until the body is full, then on from the top of the next sheet; however
    // the last row falls, no sheet is sent with nothing on it.
    for (int n = 60; n <= 100; ++n) {
        SCOPED_TRACE(n);
        // The first pass uses the page from SetUp; a later one starts its own if finish() has left
        // none.
        if (!page)
            startPage();
        QStringList words;
        for (int i = 1; i <= n; ++i)
            words << QStringLiteral("W%1").arg(i, 3, 10, QLatin1Char('0'));
        listOf(words);
        page->CurrentLine = 400;
        MainWindow1::instance().WordlistF(*page, vpxtest::stateDescription(5));
        const auto sheets = finish();
        QStringList seen;
        for (const auto& sheet : sheets) {
            int entries = 0;
            // The heading also begins with W and has to be left out, or a sheet holding only the
            // heading would pass as having entries.
            for (const auto& op : printtest::texts(sheet))
                if (op.text.startsWith(QLatin1Char('W')) && op.text != QStringLiteral("WORDLIST")) {
                    seen << op.text;
                    ++entries;
                }
            EXPECT_GT(entries, 0);
        }
        // Equality with the input shows that no word was lost, repeated or put out of order where
        // one sheet ends and the next begins.
        EXPECT_EQ(seen, words);
    }
}

} // namespace
