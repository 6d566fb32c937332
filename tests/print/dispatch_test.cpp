// The page dispatch (MainWindow1::drawpgrid): which routine draws the body of each puzzle
// type's page and solution page, the communicative sheets with their ruled lines, and the
// circle's borrowed second-grid size.
#include "print/recorded_page.h"
#include "common/statedescription.h"

#include "mainwindow/mainwindow1.h"
#include "model/globals.h"

namespace {

using namespace Globals;
using platform::GraphicsOp;

// The answers a communicative sheet wrote in: its one-letter texts in the letter size, in
// capitals whatever the letter case.
QString answers(const std::vector<GraphicsOp>& ops)
{
    QString out;
    for (const GraphicsOp& op : ops)
        if (op.kind == GraphicsOp::Text && op.text.size() == 1 && op.size == 10 && op.font != QStringLiteral("Times"))
            out += op.text.toUpper();
    return out;
}

class Dispatch : public printtest::RecordedPageTest {
protected:
    void SetUp() override
    {
        RecordedPageTest::SetUp();
        startPage();
    }
    void dispatch(Integer type, Integer sol)
    {
        worksheet = type;
        solution = sol;
        page->g().clearOps();
        MainWindow1::instance().drawpgrid(*page, 56, vpxtest::stateDescription());
    }
};

// Codes that name no puzzle type draw nothing, puzzle page or solution.
TEST_F(Dispatch, UnknownTypesDrawNothing)
{
    printclues = false;
    printtest::fiveByFive();
    solutiontype = 3;
    for (Integer type : {0, 14, 16}) {
        for (Integer sol : {0, 1}) {
            SCOPED_TRACE(testing::Message() << "type " << type << " solution " << sol);
            dispatch(type, sol);
            EXPECT_TRUE(page->g().ops().empty());
        }
    }
}

// The jumble family draws its own pages: each type's puzzle page and solution page show
// their own headings (and the puzzle page makes what the solution page reads).
TEST_F(Dispatch, JumbleFamilyPagesDrawThemselves)
{
    struct Case {
        Integer type;
        QString puzzle, solution;
    };
    const Case cases[] = {
        {8, "Jumble Words", "Jumble Words"},        {9, "Jumble Clues", "Jumble Words"},
        {10, "Jumble Words", "Jumble Words"},       {11, "Column A", "Column A"},
        {12, "Code Word Clues", "Code Table"},      {13, "Column B", "Column B"},
        {15, "Scrambled Words", "Scrambled Words"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type);
        ftotalwords = 3;
        flist(1) = QStringLiteral("TOE");
        flist(2) = QStringLiteral("OAT");
        flist(3) = QStringLiteral("EGG");
        fclues(2) = QStringLiteral("Grain");
        Jumbleword = QStringLiteral("TOE");
        Lines = 1;
        dispatch(c.type, 0);
        EXPECT_TRUE(printtest::findText(page->g().ops(), c.puzzle).has_value());
        dispatch(c.type, 1);
        EXPECT_TRUE(printtest::findText(page->g().ops(), c.solution).has_value());
        EXPECT_GT(printtest::texts(page->g().ops()).size(), 6u); // the words' rows, not the heading alone
    }
}

TEST_F(Dispatch, CrosswordSolutionLayouts)
{
    printtest::fiveByFive();
    for (Integer type : {1, 2, 4}) {
        SCOPED_TRACE(testing::Message() << "type " << type);
        solutiontype = 0;
        dispatch(type, 1);
        auto ops = page->g().ops();
        EXPECT_EQ(printtest::ofKind(ops, GraphicsOp::Rect).size(), 8u); // the full grid
        auto boxes = printtest::ofKind(ops, GraphicsOp::RoundRect);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].y, 230); // under it
        solutiontype = 1;
        dispatch(type, 1);
        ops = page->g().ops();
        EXPECT_EQ(printtest::ofKind(ops, GraphicsOp::FillRect).size(), 25u); // the small grid
        solutiontype = 2;
        dispatch(type, 1);
        ops = page->g().ops();
        EXPECT_TRUE(printtest::ofKind(ops, GraphicsOp::Rect).empty());
        boxes = printtest::ofKind(ops, GraphicsOp::RoundRect);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].y, 100);
    }
    // The standard puzzle page is the printed grid.
    dispatch(1, 0);
    EXPECT_EQ(printtest::ofKind(page->g().ops(), GraphicsOp::Rect).size(), 8u);
    // The no-peeky page: every cell an open box.
    dispatch(4, 0);
    EXPECT_EQ(printtest::ofKind(page->g().ops(), GraphicsOp::Rect).size(), 25u);
}

// The find-a-word family draws its own pages: the grid (or the disc) and, on the solution
// page, the solution word list under it.
TEST_F(Dispatch, FindAWordTypesDrawTheirPages)
{
    printclues = false;
    puzzlefont = QStringLiteral("Arial");
    flettercase = 1;
    lettercase = 1;
    struct Case {
        Integer type, cols, rows;
        size_t puzzleRects, puzzleDiscs;
    };
    const Case cases[] = {{5, 10, 6, 60, 0}, {6, 18, 18, 324, 0}, {7, 20, 8, 0, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type);
        fxzone = c.cols;
        fyzone = c.rows;
        for (Integer col = 0; col <= 25; ++col)
            for (Integer row = 0; row <= 20; ++row)
                fletter(col, row).clear();
        fletter(1, 1) = QStringLiteral("C");
        fletter(2, 1) = QStringLiteral("A");
        fletter(3, 1) = QStringLiteral("T");
        flist(1) = QStringLiteral("CAT");
        ftotalwords = 1;
        dispatch(c.type, 0);
        auto ops = page->g().ops();
        EXPECT_EQ(printtest::ofKind(ops, GraphicsOp::Rect).size(), c.puzzleRects);
        EXPECT_EQ(printtest::ofKind(ops, GraphicsOp::FillOval).size(), c.puzzleDiscs);
        EXPECT_FALSE(printtest::findText(ops, QStringLiteral("WORDLIST")));
        dispatch(c.type, 1);
        ops = page->g().ops();
        EXPECT_EQ(printtest::ofKind(ops, GraphicsOp::Rect).size(), c.puzzleRects);
        EXPECT_TRUE(printtest::findText(ops, QStringLiteral("WORDLIST SOLUTION")));
        EXPECT_TRUE(printtest::findText(ops, QStringLiteral("CAT")));
    }
}

TEST_F(Dispatch, CircleWordListAndItsBorrowedSize)
{
    printclues = true;
    flettercase = 1;
    flist(1) = QStringLiteral("CAT");
    ftotalwords = 1;
    page->CurrentLine = 200;
    dispatch(7, 0);
    // The list starts at 520 whatever the disc left: its heading 1.5 lines further down.
    const auto heading = printtest::findText(page->g().ops(), QStringLiteral("WORDLIST"));
    ASSERT_TRUE(heading);
    EXPECT_EQ(heading->y, 520 + static_cast<int>(page->LineHeight() * 1.5));
    // The solution list is drawn whatever printclues holds, placed as under a 20-row grid,
    // and the circle is 20 x 8 after it.
    printclues = false;
    dispatch(7, 1);
    const auto sol = printtest::findText(page->g().ops(), QStringLiteral("WORDLIST SOLUTION"));
    ASSERT_TRUE(sol);
    EXPECT_EQ(sol->y, page->PrintAreaTop() + 20 * 20 + 130);
    EXPECT_EQ(fxzone, 20);
    EXPECT_EQ(fyzone, 8);
}

TEST_F(Dispatch, CommunicativeSheetAndRuledLines)
{
    printtest::fiveByFive();
    scalecrossy = 1;
    xblankcntop = 1;
    xblankcntbottom = 1;
    Communicative = 1;
    page->CurrentLine = 200;
    dispatch(2, 0);
    EXPECT_EQ(answers(page->g().ops()), QStringLiteral("CATWOE"));
    // The trimmed grid (3 rows) plus 20, then one line.
    const int cursor = 200 + 5 * 20 + 20 - 2 * 20 + page->LineHeight();
    EXPECT_EQ(page->CurrentLine, cursor);
    auto lines = printtest::ofKind(page->g().ops(), GraphicsOp::Line);
    int expected = 0;
    for (int i = 0; i <= 20; ++i)
        expected += cursor + 20 * i < page->PrintAreaBottom() - 40 ? 1 : 0;
    ASSERT_EQ(static_cast<int>(lines.size()), expected);
    EXPECT_EQ(lines[0].x, 40);
    EXPECT_EQ(lines[0].y, cursor);
    EXPECT_EQ(lines[0].w, page->PrintAreaRight() - 40);
    EXPECT_EQ(lines[1].y, cursor + 20);

    // With the cursor at PrintAreaBottom - 60 after the advance exactly one line fits; at
    // PrintAreaBottom - 40 none.
    for (const auto& [gap, count] : {std::pair{60, 1u}, std::pair{40, 0u}}) {
        page->CurrentLine = page->PrintAreaBottom() - gap - (5 * 20 + 20 - 2 * 20) - page->LineHeight();
        Communicative = 2;
        dispatch(2, 0);
        EXPECT_EQ(answers(page->g().ops()), QStringLiteral("COWTOE"));
        EXPECT_EQ(printtest::ofKind(page->g().ops(), GraphicsOp::Line).size(), count) << gap;
    }
    Communicative = 4;
    dispatch(2, 0);
    EXPECT_TRUE(page->g().ops().empty());
}

TEST_F(Dispatch, CommunicativeBothSheetsOnTwoPages)
{
    printtest::fiveByFive();
    scalecrossy = 1;
    Communicative = 3;
    headingtype = 1;
    titlesize = 20;
    titlefont = QStringLiteral("Arial");
    Puzzletitle = QStringLiteral("Talk It Over");
    instructions = QStringLiteral("Work with a partner.");
    page->CurrentLine = 150;
    dispatch(2, 0);
    const auto sheets = finish();
    ASSERT_EQ(sheets.size(), 2u);
    EXPECT_EQ(answers(sheets[0]), QStringLiteral("CATWOE"));
    EXPECT_EQ(answers(sheets[1]), QStringLiteral("COWTOE"));
    EXPECT_FALSE(printtest::ofKind(sheets[0], GraphicsOp::Line).empty());
    const auto title = printtest::findText(sheets[1], QStringLiteral("Talk It Over"));
    ASSERT_TRUE(title);
    EXPECT_EQ(title->size, 20);
    EXPECT_TRUE(title->bold);
    EXPECT_FALSE(title->underline);
    const auto said = printtest::findText(sheets[1], QStringLiteral("Work with a partner."));
    ASSERT_TRUE(said);
    EXPECT_TRUE(said->italic);
    EXPECT_EQ(said->size, 12);
    EXPECT_GT(said->y, title->y);
    EXPECT_FALSE(printtest::ofKind(sheets[1], GraphicsOp::Line).empty());
}

} // namespace
