// The word match, word definitions, code words and word scramble pages drawn on a recorded
// page: columns and their pairing, answer lines, code numbers and hint letters.
#include "puzzles/jumble_fixture.h"
#include "common/statedescription.h"

#include "mainwindow/mainwindow1.h"
#include "model/globals.h"
#include "platform/dialogs.h"

#include <set>

namespace {

using namespace Globals;
using platform::GraphicsOp;
using printtest::Sheet;

class ListPages : public jumbletest::PageTest {
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        cluesize = 12;
    }
    MainWindow1& w = MainWindow1::instance();
};

TEST_F(ListPages, WordMatchColumnsAndTheirKey)
{
    jumbletest::list({"pear", "apple", "plum"}, QString(), {"Green fruit", "Red fruit", "Purple fruit"});
    w.DrawWordmatch(*page, page->g(), vpxtest::stateDescription(11));
    const Sheet s = ops();
    EXPECT_EQ(flist(1), QStringLiteral("PEAR"));
    EXPECT_EQ(printtest::textAt(s, 60, 150)->text, QStringLiteral("Column A"));
    EXPECT_EQ(printtest::textAt(s, 330, 150)->text, QStringLiteral("Column B"));
    const auto apple = printtest::findText(s, QStringLiteral("___ APPLE"));
    const auto pear = printtest::findText(s, QStringLiteral("___ PEAR"));
    ASSERT_TRUE(apple && pear);
    EXPECT_EQ(apple->x, 75);
    EXPECT_EQ(apple->y, 170);
    EXPECT_EQ(printtest::textAt(s, 50, apple->y)->text, QStringLiteral("1. "));
    EXPECT_EQ(printtest::textAt(s, 50, pear->y)->text, QStringLiteral("2. "));
    // Column B: labels at W - 330 and clues at W - 300 (612 wide), each clue once.
    std::set<QString> clues;
    for (const GraphicsOp& op : printtest::texts(s))
        if (op.x == 312)
            clues.insert(op.text);
    EXPECT_EQ(clues, (std::set<QString>{"Green fruit", "Red fruit", "Purple fruit"}));
    EXPECT_EQ(printtest::textAt(s, 282, apple->y)->text, QStringLiteral("1. "));
    // The key: Column A row k + 1's clue stands in Column B row ran(k).
    for (Integer k = 0; k < 3; ++k) {
        const auto row = printtest::findText(s, QStringLiteral("___ ") + TempFlist(k));
        ASSERT_TRUE(row);
        const QString label = QString::number(ran(k)) + QStringLiteral(". ");
        bool found = false;
        for (const GraphicsOp& op : printtest::texts(s))
            if (op.x == 312 && op.text == TempFClues(k))
                found = printtest::textAt(s, 282, op.y)->text == label;
        EXPECT_TRUE(found) << TempFlist(k).toStdString();
    }

    // The solution rows: the words collected, each with its key and its own clue.
    page->g().clearOps();
    w.DrawWordmatchSol(*page, page->g(), vpxtest::stateDescription(11));
    const Sheet sol = ops();
    for (Integer k = 0; k < 3; ++k) {
        const auto word = printtest::findText(sol, QStringLiteral(" -  ") + TempFlist(k));
        ASSERT_TRUE(word);
        EXPECT_EQ(printtest::textAt(sol, 50, word->y)->text, QStringLiteral("(%1) ").arg(ran(k)));
        EXPECT_EQ(printtest::textAt(sol, 312, word->y)->text, QStringLiteral("- ") + TempFClues(k));
    }
    EXPECT_EQ(TempFClues(0), QStringLiteral("Red fruit")); // APPLE's
}

TEST_F(ListPages, WordMatchSolutionStaysWithTheCollectedWords)
{
    // More words counted than the list holds: the solution has the collected rows only.
    jumbletest::list({"pear", "apple"}, QString(), {"Green fruit", "Red fruit"});
    w.DrawWordmatch(*page, page->g(), vpxtest::stateDescription(11));
    ftotalwords = 5;
    page->g().clearOps();
    EXPECT_NO_THROW(w.DrawWordmatchSol(*page, page->g(), vpxtest::stateDescription(11)));
    EXPECT_EQ(printtest::ofKind(ops(), GraphicsOp::Text).size(), 2u + 2 * 3u);
}

TEST_F(ListPages, DefinitionsLinesAndTheirSolution)
{
    jumbletest::list({"pear", "apple"}, QString(), {"Green fruit", ""});
    Lines = 2;
    w.DrawDefinitions(*page, page->g(), vpxtest::stateDescription(13));
    const Sheet s = ops();
    const auto apple = printtest::findText(s, QStringLiteral("APPLE"));
    ASSERT_TRUE(apple);
    EXPECT_EQ(apple->x, 55);
    EXPECT_EQ(apple->y, 172);
    EXPECT_EQ(printtest::textAt(s, 30, 172)->text, QStringLiteral("1. "));
    EXPECT_EQ(printtest::textAt(s, 612 - 370, 172)->text, QStringLiteral("1. "));
    int rules = 0;
    for (const GraphicsOp& op : printtest::ofKind(s, GraphicsOp::Line))
        rules += op.x == 262 && op.w == 577 ? 1 : 0;
    EXPECT_EQ(rules, 4);
    EXPECT_TRUE(printtest::hasOp(s, GraphicsOp::Line, 262, 172, 577, 172));

    page->g().clearOps();
    w.DrawDefinitionsSol(*page, page->g(), vpxtest::stateDescription(13));
    const Sheet sol = ops();
    const int y = page->BodyTop() + 90;
    EXPECT_EQ(printtest::textAt(sol, 75, y)->text, QStringLiteral("APPLE"));
    EXPECT_EQ(printtest::textAt(sol, 262, y)->text, QStringLiteral("......"));
    EXPECT_EQ(printtest::textAt(sol, 282, y)->text, QString()); // APPLE has no clue
    const auto pear = printtest::findText(sol, QStringLiteral("PEAR"));
    ASSERT_TRUE(pear);
    EXPECT_EQ(printtest::textAt(sol, 282, pear->y)->text, QStringLiteral("Green fruit"));
}

TEST_F(ListPages, DefinitionsGoOnOnFurtherSheets)
{
    QStringList words;
    for (int i = 0; i < 40; ++i)
        words << QStringLiteral("WORD%1").arg(i, 2, 10, QLatin1Char('0'));
    jumbletest::list(words, QString());
    Lines = 4;
    w.DrawDefinitions(*page, page->g(), vpxtest::stateDescription(13));
    const auto sheets = finish();
    ASSERT_GE(sheets.size(), 3u);
    for (size_t i = 1; i < sheets.size(); ++i)
        EXPECT_TRUE(printtest::findText(sheets[i], QStringLiteral("Column A")).has_value()) << i;
    QStringList numbered;
    for (const auto& sheet : sheets)
        for (const GraphicsOp& op : printtest::texts(sheet))
            if (op.x == 30)
                numbered << op.text;
    EXPECT_EQ(numbered.size(), 40);
    EXPECT_EQ(numbered.last(), QStringLiteral("40. "));
}

// The numbers printed under the blanks of the code words rows, by the letter over them on
// the solution page.
TEST_F(ListPages, CodeWordsNumbersFollowTheCode)
{
    jumbletest::list({"TOE", "OAT", "EGG", "T-BONE"}, "TOE", {"Foot digit", "Grain", "Laid by a hen", "Steak"});
    w.DrawCodeWords(*page, page->g(), vpxtest::stateDescription(12));
    const Sheet s = ops();
    std::set<Integer> code;
    for (Integer i = 1; i <= 26; ++i)
        code.insert(solet(i));
    EXPECT_EQ(code.size(), 26u);
    EXPECT_EQ(*code.begin(), 1);
    EXPECT_EQ(*code.rbegin(), 26);
    // EGG: both G's carry G's number, at 10 points under their blanks from x 80, every 25.
    const auto g = QString::number(solet(7));
    std::vector<double> gs;
    for (const GraphicsOp& op : printtest::texts(s))
        if (op.size == 10 && op.text == g)
            gs.push_back(op.x);
    ASSERT_GE(gs.size(), 2u);
    EXPECT_TRUE(printtest::findText(s, QStringLiteral("Code Word Clues")).has_value());
    EXPECT_TRUE(printtest::findText(s, QStringLiteral("Grain")).has_value());
    EXPECT_TRUE(printtest::findText(s, QStringLiteral("Secret Code Clue")).has_value());

    // A new code at every print.
    std::vector<Integer> first;
    for (Integer i = 1; i <= 26; ++i)
        first.push_back(solet(i));
    page->g().clearOps();
    w.DrawCodeWords(*page, page->g(), vpxtest::stateDescription(12));
    std::vector<Integer> second;
    for (Integer i = 1; i <= 26; ++i)
        second.push_back(solet(i));
    EXPECT_NE(first, second);

    page->g().clearOps();
    w.DrawCodeWordsSol(*page, page->g(), vpxtest::stateDescription(12));
    const Sheet sol = ops();
    EXPECT_TRUE(printtest::findText(sol, QStringLiteral("Code Table")).has_value());
    // The table: A..Z over their numbers.
    const auto a = printtest::findText(sol, QStringLiteral("Z"));
    ASSERT_TRUE(a);
}

TEST_F(ListPages, CodeWordsPrintAHyphenUnnumbered)
{
    // The hyphen of the secret word is supplied by T-BONE: the page is drawn whole, with no
    // failure message.
    jumbletest::list({"BONE", "T-BONE", "BEE", "TEA"}, "BE-T");
    w.DrawCodeWords(*page, page->g(), vpxtest::stateDescription(12));
    const Sheet s = ops();
    EXPECT_EQ(Jword(3), QStringLiteral("T-BONE"));
    for (const platform::DialogRequest& r : platform::Dialogs::asked())
        EXPECT_NE(r.message, QStringLiteral("Puzzle Error"));
    EXPECT_TRUE(printtest::findText(s, QStringLiteral("Solution:")).has_value());
    int hyphens = 0;
    for (const GraphicsOp& op : printtest::texts(s))
        hyphens += op.text == QStringLiteral("-") ? 1 : 0;
    EXPECT_GE(hyphens, 1);
    // No number stands for it: every number printed is a code number 1..26. The secret row's
    // "-" stands in its box as itself, at the boxes' 10 points.
    for (const GraphicsOp& op : printtest::texts(s))
        if (op.size == 10 && op.text != QStringLiteral("-")) {
            bool ok = false;
            const int n = op.text.toInt(&ok);
            EXPECT_TRUE(ok && n >= 1 && n <= 26) << op.text.toStdString();
        }
}

TEST_F(ListPages, ScrambleHintLettersAndClues)
{
    struct Case {
        Integer hints;
        QString shown; // the letters written into OATMEAL's blanks, in order
    };
    const Case cases[] = {{0, ""}, {1, "O"}, {2, "OAEA"}, {3, "TML"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hints);
        jumbletest::list({"oatmeal", "rye"}, QString(), {"", "Grain"});
        hints = c.hints;
        page->g().clearOps();
        w.DrawWordScramble(*page, page->g(), 0, vpxtest::stateDescription(15));
        const Sheet s = ops();
        const int y = page->PrintAreaTop() + 120;
        QString shown;
        for (const GraphicsOp& op : printtest::texts(s))
            if (op.y == y - 3)
                shown += op.text;
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(printtest::ofKind(s, GraphicsOp::Line).size(), 10u);
        EXPECT_TRUE(printtest::findText(s, QStringLiteral("Scramble Clues")).has_value());
        EXPECT_TRUE(printtest::findText(s, QStringLiteral("Grain")).has_value());
    }
    // Without any clue there is no clue section.
    jumbletest::list({"oatmeal", "rye"}, QString());
    page->g().clearOps();
    w.DrawWordScramble(*page, page->g(), 0, vpxtest::stateDescription(15));
    EXPECT_FALSE(printtest::findText(ops(), QStringLiteral("Scramble Clues")).has_value());
    page->g().clearOps();
    w.DrawWordScrambleSol(*page, page->g(), vpxtest::stateDescription(15));
    QString letters;
    for (const GraphicsOp& op : printtest::texts(ops()))
        if (op.y == 117)
            letters += op.text;
    EXPECT_EQ(letters, QStringLiteral("OATMEAL"));
}

// The word match rows measure a word by its height alone at 300 and take that height from the
// line it is drawn on, after its blank or its key's dash, where that line is one line: the
// prefix must add nothing taller, whatever the script (a Han word comes from a fallback font
// taller than the puzzle font).
TEST(WordMatchMeasure, AWordIsAsTallAloneAsOnTheLineOfItsPrefix)
{
    const char* const words[] = {"ACORN", "gypsy", "STRASSE", "Straße", "ÄÖÜ", "中国", "大学生", "한국어",
                                 "Москва", "ICE CREAM", "3D", "中A", "x"};
    for (const double size : {12.0, 16.0}) {
        platform::Graphics g(612, 792);
        g.setRecording(true);
        g.TextFont = QStringLiteral("Arial");
        g.TextSize = size;
        for (const char* w : words) {
            const QString word = QString::fromUtf8(w);
            const double alone = g.StringHeight(word, 300);
            for (const QString& prefix : {QStringLiteral("___ "), QStringLiteral(" -  ")}) {
                SCOPED_TRACE((prefix + word + QStringLiteral(" at %1").arg(size)).toStdString());
                EXPECT_DOUBLE_EQ(g.StringHeight(prefix + word, 275), alone);
            }
        }
    }
}

} // namespace
