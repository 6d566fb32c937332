// The code-cracker pages, drawn one at a time on a recorded page: the letter code and the
// givens, the code table, the message boxes and the grids at their places, from the current
// crossword (print area at 36, 36, width 540) and on a grid of their own (sheet width 612).
#include "common/testing.h"
#include "common/statedescription.h"
#include "print/crossword_fixture.h"
#include "print/recorded_page.h"

#include "mainwindow/mainwindow1.h"
#include "model/globals.h"
#include "platform/errors.h"
#include "platform/graphics.h"
#include "platform/random.h"
#include "print/page.h"

#include <QImage>

#include <algorithm>
#include <cmath>
#include <set>

namespace {

using namespace Globals;
using Op = platform::GraphicsOp;
using printtest::hasOp;
using printtest::kBlack;
using printtest::kGrey;
using printtest::kWhite;
using printtest::ofKind;
using printtest::textAt;

std::vector<Op> sized(const std::vector<Op>& ops, Op::Kind kind, double w, double h)
{
    std::vector<Op> out;
    for (const Op& op : ofKind(ops, kind))
        if (op.w == w && op.h == h)
            out.push_back(op);
    return out;
}

// The texts drawn on this baseline, left to right.
std::vector<Op> textsOn(const std::vector<Op>& ops, double baseline)
{
    std::vector<Op> out;
    for (const Op& op : ofKind(ops, Op::Text))
        if (op.y == baseline)
            out.push_back(op);
    std::stable_sort(out.begin(), out.end(), [](const Op& a, const Op& b) { return a.x < b.x; });
    return out;
}

// The code number of a capital under the code just drawn.
Integer numberOf(char letter)
{
    for (Integer n = 1; n <= 26; ++n)
        if (solet(n) == letter - 'A' + 1)
            return n;
    return 0;
}

std::vector<Integer> currentCode()
{
    std::vector<Integer> code;
    for (Integer n = 1; n <= 26; ++n)
        code.push_back(solet(n));
    return code;
}

bool isPermutation(std::vector<Integer> code)
{
    std::sort(code.begin(), code.end());
    for (int i = 0; i < 26; ++i)
        if (code[static_cast<size_t>(i)] != i + 1)
            return false;
    return true;
}

// The second grid straight from a word table, as the own-grid fill leaves it.
void layOwnGrid(const std::vector<printtest::Placed>& words)
{
    for (Integer c = 0; c <= 25; ++c)
        for (Integer r = 0; r <= 20; ++r)
            fletter(c, r).clear();
    ftotalwords = 0;
    for (const auto& p : words) {
        const QString w = QString::fromUtf8(p.word);
        ++ftotalwords;
        flist(ftotalwords) = w;
        flistx(ftotalwords) = p.x;
        flisty(ftotalwords) = p.y;
        flistd(ftotalwords) = p.d;
        for (int k = 0; k < w.size(); ++k)
            fletter(p.x + (p.d == 2 ? k : 0), p.y + (p.d == 1 ? k : 0)) = w.mid(k, 1).toUpper();
    }
    fxzone = fyzone = 15;
}

// A 15 x 15 crossword: CROSSWORD across, CODE and DRUM down from its C and D, EXTRA across
// from CODE's E, QUIZ apart.
const std::vector<printtest::Placed> kFifteen = {
    {"CROSSWORD", 1, 1, 2}, {"CODE", 1, 1, 1}, {"DRUM", 9, 1, 1}, {"EXTRA", 1, 4, 2}, {"QUIZ", 6, 10, 2}};

class CodeCracker : public printtest::RecordedPageTest {
protected:
    void SetUp() override
    {
        RecordedPageTest::SetUp();
        worksheet = 3;
        currentclueless = 1;
        level = 1;
        hints = 0;
        blackouts = 1;
        lettercase = 1;
        puzzlefont = QStringLiteral("Arial");
        applyshape = 0;
        newbmp = 0;
        startPage();
        // The print area of the examples: from (36, 36), 540 wide.
        page->LeftMargin = page->RightMargin = page->TopMargin = 0.5;
        ASSERT_EQ(page->PrintAreaLeft(), 36);
        ASSERT_EQ(page->PrintAreaTop(), 36);
        ASSERT_EQ(page->PrintAreaWidth(), 540);
        page->CurrentLine = 200;
    }
    void current(Integer xzone, Integer yzone, const std::vector<printtest::Placed>& words)
    {
        printtest::layWords(xzone, yzone, words);
        ftotalwords = totalwords;
        fxzone = xzone;
        fyzone = yzone;
    }
    // A text's width as the page measures it in that font.
    double widthIn(const char* font, double size, const QString& text)
    {
        page->g().TextFont = QString::fromLatin1(font);
        page->g().TextSize = size;
        return page->g().StringWidth(text);
    }
    std::vector<Op> drawPuzzle()
    {
        page->g().clearOps();
        MainWindow1::instance().DrawCurrentClueless(*page, page->g(), vpxtest::stateDescription(3));
        return page->g().ops();
    }
    std::vector<Op> drawSolution()
    {
        page->g().clearOps();
        MainWindow1::instance().DrawCurrentCluelessSol(*page, page->g(), vpxtest::stateDescription(3));
        return page->g().ops();
    }
    std::vector<Op> drawOwn()
    {
        page->g().clearOps();
        MainWindow1::instance().DrawClueless(page->g(), vpxtest::stateDescription(3));
        return page->g().ops();
    }
    std::vector<Op> drawOwnSolution()
    {
        page->g().clearOps();
        MainWindow1::instance().DrawCluelessSol(page->g(), vpxtest::stateDescription(3));
        return page->g().ops();
    }
};

// ---- the letter code and the givens ----

TEST_F(CodeCracker, LetterCodeIsAFreshPermutationAtEveryPrint)
{
    current(15, 15, kFifteen);
    layOwnGrid(kFifteen);
    for (bool own : {false, true}) {
        SCOPED_TRACE(own ? "own grid" : "current crossword");
        auto draw = [&] { own ? drawOwn() : drawPuzzle(); };
        platform::random().seed(7);
        draw();
        const auto first = currentCode();
        EXPECT_TRUE(isPermutation(first));
        draw();
        const auto second = currentCode();
        EXPECT_TRUE(isPermutation(second));
        EXPECT_NE(first, second);
        platform::random().seed(7);
        draw();
        EXPECT_EQ(currentCode(), first);
    }
}

TEST_F(CodeCracker, GivensByLevelAreLettersOfTheWords)
{
    current(15, 15, kFifteen);
    const QString present = QStringLiteral("CROSSWORDCODEDRUMEXTRAQUIZ");
    struct Case {
        Integer level, most;
    };
    const Case cases[] = {{1, 13}, {2, 10}, {3, 7}, {4, 4}, {5, 0}, {0, 0}};
    MainWindow1& w = MainWindow1::instance();
    for (const Case& c : cases) {
        level = c.level;
        for (std::uint64_t seed = 1; seed <= 12; ++seed) {
            SCOPED_TRACE(testing::Message() << "level " << c.level << " seed " << seed);
            platform::random().seed(seed);
            const auto ops = drawPuzzle();
            std::set<Integer> givens;
            for (Integer n = 1; n <= 26; ++n) {
                if (w.level2(n) == 0)
                    continue;
                EXPECT_EQ(w.level2(n), solet(n));
                EXPECT_TRUE(present.contains(QChar(char16_t(64 + solet(n)))));
                givens.insert(n);
            }
            EXPECT_LE(static_cast<Integer>(givens.size()), c.most);
            if (c.most > 0) {
                EXPECT_GE(givens.size(), 1u);
            }
            // The letter boxes show exactly the givens, in their columns.
            const auto letters = textsOn(ops, 36 + 590);
            ASSERT_EQ(letters.size(), givens.size());
            auto it = givens.begin();
            for (const Op& op : letters) {
                const double left = 59 + 19 * static_cast<double>(*it - 1);
                EXPECT_EQ(op.text, QString(QChar(char16_t(64 + solet(*it)))));
                EXPECT_EQ(op.x, left + std::trunc((20 - widthIn("Times", 12, op.text)) / 2)) << op.text;
                ++it;
            }
        }
    }
}

TEST_F(CodeCracker, WordsWithoutCapitalsStillPrintToTheEnd)
{
    // Lower-case placed words (lettercase 0) count as their capitals; words with no letter at
    // all give no givens, and the draw ends either way.
    MainWindow1& w = MainWindow1::instance();
    level = 4;
    lettercase = 0;
    current(15, 15, kFifteen);
    for (Integer k = 1; k <= totalwords; ++k)
        list(k) = list(k).toLower();
    ftotalwords = totalwords;
    for (std::uint64_t seed = 1; seed <= 8; ++seed) {
        platform::random().seed(seed);
        const auto ops = drawPuzzle();
        Integer shown = 0;
        for (Integer n = 1; n <= 26; ++n)
            shown += w.level2(n) != 0;
        EXPECT_GE(shown, 1);
        EXPECT_LE(shown, 4);
        // The grid was drawn to its last cell, each letter cell with its number.
        EXPECT_TRUE(textAt(ops, 161 + 19 * 8 + 2, 235 + 21 * 3 + 7)); // the M of DRUM
        EXPECT_EQ(page->g().TextFont, QStringLiteral("Times"));
        EXPECT_EQ(page->g().TextSize, 14);
    }

    current(5, 5, {{"123", 1, 1, 2}, {"É-É", 1, 3, 2}});
    platform::random().seed(3);
    const auto ops = drawPuzzle();
    for (Integer n = 1; n <= 26; ++n)
        EXPECT_EQ(w.level2(n), 0);
    EXPECT_TRUE(isPermutation(currentCode()));
    // Cells that are no capital A to Z carry no number.
    for (const Op& op : ofKind(ops, Op::Text))
        EXPECT_NE(op.size, 6) << op.text;
}

// ---- the puzzle page from the current crossword ----

TEST_F(CodeCracker, PuzzlePageAtTheExampleCoordinates)
{
    current(15, 15, kFifteen);
    cmess = QStringLiteral("AB!");
    const auto ops = drawPuzzle();

    const Op* heading = textAt(ops, 56, 586);
    ASSERT_TRUE(heading);
    EXPECT_EQ(heading->text, QStringLiteral("Code Cracker Table"));
    EXPECT_EQ(heading->font, QStringLiteral("Times"));
    EXPECT_EQ(heading->size, 14);
    const Op* messageHeading = textAt(ops, 56, 666);
    ASSERT_TRUE(messageHeading);
    EXPECT_EQ(messageHeading->text, QStringLiteral("Solve the Secret Message"));

    // The code table: number boxes over letter boxes, 19 apart, each number centred.
    EXPECT_EQ(sized(ops, Op::Rect, 20, 21).size(), 52u);
    EXPECT_TRUE(hasOp(ops, Op::Rect, 59, 593, 20, 21));
    EXPECT_TRUE(hasOp(ops, Op::Rect, 534, 593, 20, 21));
    EXPECT_TRUE(hasOp(ops, Op::Rect, 59, 613, 20, 21));
    const auto numbers = textsOn(ops, 36 + 570);
    ASSERT_EQ(numbers.size(), 26u);
    for (int n = 1; n <= 26; ++n) {
        const Op& op = numbers[static_cast<size_t>(n - 1)];
        EXPECT_EQ(op.text, QString::number(n));
        EXPECT_EQ(op.font, QStringLiteral("Times"));
        EXPECT_EQ(op.size, 12);
        EXPECT_EQ(op.x, 59 + 19 * (n - 1) + std::trunc((20 - widthIn("Times", 12, op.text)) / 2));
    }

    // 78 message boxes; only the two letters carry numbers.
    const auto boxes = sized(ops, Op::Rect, 20, 23);
    ASSERT_EQ(boxes.size(), 78u);
    for (int k = 0; k < 78; ++k) {
        EXPECT_EQ(boxes[static_cast<size_t>(k)].x, 59 + 19 * (k % 26));
        EXPECT_EQ(boxes[static_cast<size_t>(k)].y, 676 + 22 * (k / 26));
    }
    std::vector<Op> inBoxes;
    for (const Op& op : ofKind(ops, Op::Text))
        if (op.size == 6 && op.y >= 683)
            inBoxes.push_back(op);
    ASSERT_EQ(inBoxes.size(), 2u);
    EXPECT_EQ(inBoxes[0].text, QString::number(numberOf('A')));
    EXPECT_EQ(inBoxes[0].x, 61);
    EXPECT_EQ(inBoxes[0].y, 683);
    EXPECT_EQ(inBoxes[1].text, QString::number(numberOf('B')));
    EXPECT_EQ(inBoxes[1].x, 80);

    // The 15 x 15 grid at cursor 200: every cell a box of 19 x 21 in grid style 1.
    const auto cells = sized(ops, Op::Rect, 19, 21);
    ASSERT_EQ(cells.size(), 225u);
    EXPECT_EQ(cells.front().x, 161);
    EXPECT_EQ(cells.front().y, 235);
    EXPECT_EQ(cells.back().x, 161 + 19 * 14);
    EXPECT_EQ(cells.back().y, 235 + 21 * 14);
    // Every letter cell carries its letter's number at (x + 2, y + 7).
    for (Integer r = 1; r <= 15; ++r) {
        for (Integer c = 1; c <= 15; ++c) {
            const QString t = letter(c, r);
            const Op* n = textAt(ops, 161 + 19 * (c - 1) + 2, 235 + 21 * (r - 1) + 7);
            if (t.isEmpty()) {
                EXPECT_FALSE(n);
            } else {
                ASSERT_TRUE(n) << c << "," << r;
                EXPECT_EQ(n->text, QString::number(numberOf(t.at(0).toLatin1())));
                EXPECT_EQ(n->font, QStringLiteral("Arial"));
                EXPECT_EQ(n->size, 6);
            }
        }
    }
    // The second grid is the crossword's copy.
    EXPECT_EQ(fletter(9, 4), QStringLiteral("M"));
    EXPECT_EQ(flist(5), QStringLiteral("QUIZ"));
}

TEST_F(CodeCracker, MessageInEitherCaseAndOnlyItsFirst78Characters)
{
    current(15, 15, kFifteen);
    auto numbersInBoxes = [this](const QString& message) {
        cmess = message;
        std::vector<std::pair<int, QString>> out; // box index from 0, number
        for (const Op& op : drawPuzzle())
            if (op.kind == Op::Text && op.size == 6 && op.y >= 683)
                out.push_back({static_cast<int>((op.x - 61) / 19) + 26 * static_cast<int>((op.y - 683) / 22), op.text});
        return out;
    };
    auto lower = numbersInBoxes(QStringLiteral("a b"));
    ASSERT_EQ(lower.size(), 2u);
    EXPECT_EQ(lower[0], std::make_pair(0, QString::number(numberOf('A'))));
    EXPECT_EQ(lower[1], std::make_pair(2, QString::number(numberOf('B'))));

    const auto longOne = numbersInBoxes(QString(100, QLatin1Char('Z')));
    ASSERT_EQ(longOne.size(), 78u);
    EXPECT_EQ(longOne.back(), std::make_pair(77, QString::number(numberOf('Z'))));

    // No number for what is not a letter A to Z, accented letters included.
    EXPECT_TRUE(numbersInBoxes(QStringLiteral("É 7 ß-ı")).empty());

    cmess.clear();
    const auto ops = drawPuzzle();
    EXPECT_TRUE(sized(ops, Op::Rect, 20, 23).empty());
    EXPECT_FALSE(textAt(ops, 56, 666));
    EXPECT_TRUE(textAt(ops, 56, 586));
}

TEST_F(CodeCracker, GridCellsShadowsHintsAndOutsideTheShape)
{
    printtest::layFiveByFive();
    letter(5, 5) = QStringLiteral("~");
    ftotalwords = totalwords;
    fxzone = fyzone = 5;
    // 5 x 5 at cursor 200: gx = trunc((540 - 100) / 2 + 36) = 256, gy = 180 + trunc(330 / 2) = 345.
    const double gx = 256, gy = 345;
    blackouts = 0;
    auto ops = drawPuzzle();
    EXPECT_TRUE(fletter(5, 5).isEmpty());
    EXPECT_EQ(sized(ops, Op::Rect, 19, 21).size(), 8u); // letter cells only in style 0
    for (const Op& op : sized(ops, Op::FillRect, 19, 21))
        EXPECT_TRUE(op.color == kBlack || op.color == kWhite);
    EXPECT_TRUE(hasOp(ops, Op::FillRect, gx + 3, gy + 3, 19, 21)); // the shadow of C

    blackouts = 2;
    ops = drawPuzzle();
    // Every empty cell a grey block, also the one outside the shape.
    int greyBlocks = 0;
    for (const Op& op : sized(ops, Op::FillRect, 19, 21))
        greyBlocks += op.color == kGrey;
    EXPECT_EQ(greyBlocks, 17);
    EXPECT_TRUE(hasOp(ops, Op::FillRect, gx + 19 * 4, gy + 21 * 4, 19, 21));

    // Hint letters: by the stored letter's width, in lower case with lettercase 0.
    struct Case {
        Integer hints;
        QString letters; // row by row
    };
    letter(5, 1) = QStringLiteral("Y"); // a consonant where no word starts
    const Case cases[] = {{1, QStringLiteral("ctw")}, {2, QStringLiteral("aoooe")}, {3, QStringLiteral("ctyw")}};
    lettercase = 0;
    blackouts = 3;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "hints " << c.hints);
        hints = c.hints;
        ops = drawPuzzle();
        QString shown;
        for (const Op& op : ofKind(ops, Op::Text)) {
            if (op.size != 12 || op.y < gy || op.y > gy + 5 * 21)
                continue;
            shown += op.text;
            const Integer col = static_cast<Integer>((op.x - gx) / 19) + 1;
            const Integer row = static_cast<Integer>((op.y - 18 - gy) / 21) + 1;
            const double w = widthIn("Arial", 12, fletter(col, row));
            EXPECT_EQ(op.x, gx + 19 * (col - 1) + std::trunc((20 - w) / 2)) << op.text;
            EXPECT_EQ(op.text, fletter(col, row).toLower());
        }
        EXPECT_EQ(shown, c.letters);
    }
}

TEST_F(CodeCracker, ShapeSettingComesBackOnEveryPath)
{
    current(15, 15, kFifteen);
    applyshape = 1;
    drawPuzzle();
    EXPECT_EQ(applyshape, 1);
    // A word table that runs past its bounds ends the page with the index error.
    ftotalwords = 201;
    EXPECT_THROW(drawPuzzle(), platform::IndexError);
    EXPECT_EQ(applyshape, 1);
}

TEST_F(CodeCracker, BackdropBehindTheGrids)
{
    current(5, 5, {{"CAT", 1, 1, 2}});
    fxzone = fyzone = 5;
    layOwnGrid({{"CAT", 1, 1, 2}});
    QImage img(40, 20, QImage::Format_RGB32);
    img.fill(QColor(200, 40, 40));
    Clipart = std::make_shared<platform::Picture>(img);
    newbmp = 1;
    printpuzzcolour = false;

    // Current crossword: R = (gx - 5, gy - 5, 19 x 5 + 15, 21 x 5 + 10) with gx 256, gy 345.
    blackouts = 2;
    auto ops = drawPuzzle();
    EXPECT_TRUE(hasOp(ops, Op::FillRect, 251, 340, 110, 115));
    EXPECT_TRUE(ofKind(ops, Op::Picture).empty());
    blackouts = 0;
    ops = drawPuzzle();
    auto pictures = ofKind(ops, Op::Picture);
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_EQ(pictures[0].x, 251);
    EXPECT_EQ(pictures[0].w, 110);
    EXPECT_TRUE(pictures[0].image().allGray()); // black and white printing: the grey copy
    EXPECT_TRUE(hasOp(ops, Op::Rect, 251, 340, 110, 115));
    blackouts = 1;
    EXPECT_TRUE(ofKind(drawPuzzle(), Op::Picture).empty());

    // Own grid: the picture in its own colours, in a frame of pen 2, also in black and white.
    for (Integer style : {0, 2}) {
        SCOPED_TRACE(testing::Message() << "style " << style);
        blackouts = style;
        ops = drawOwn();
        pictures = ofKind(ops, Op::Picture);
        ASSERT_EQ(pictures.size(), 1u);
        EXPECT_FALSE(pictures[0].image().allGray());
        const double w = style == 0 ? 300 : 295, h = style == 0 ? 345 : 340;
        EXPECT_EQ(pictures[0].x, 158);
        EXPECT_EQ(pictures[0].y, 130);
        EXPECT_EQ(pictures[0].w, w);
        EXPECT_EQ(pictures[0].h, h);
        const auto frame = sized(ops, Op::Rect, w, h);
        ASSERT_EQ(frame.size(), 1u);
        EXPECT_EQ(frame[0].penWidth, 2);
    }
    blackouts = 1;
    EXPECT_TRUE(ofKind(drawOwn(), Op::Picture).empty());
    Clipart.reset();
    blackouts = 0;
    EXPECT_EQ(sized(drawOwn(), Op::Rect, 300, 345).size(), 1u); // the frame drawn empty
}

// ---- the solution page from the current crossword ----

TEST_F(CodeCracker, SolutionPagePrintsTheSameCode)
{
    printtest::layWords(5, 5, {{"CAT", 1, 1, 2}, {"COW", 1, 1, 1}});
    letter(3, 3) = QStringLiteral("-");
    letter(5, 5) = QStringLiteral("x");
    ftotalwords = totalwords;
    fxzone = fyzone = 5;
    cmess = QStringLiteral("a b!");
    lettercase = 0;
    drawPuzzle();
    const auto code = currentCode();
    const auto ops = drawSolution();
    EXPECT_EQ(currentCode(), code);

    const Op* heading = textAt(ops, 20, 550);
    ASSERT_TRUE(heading);
    EXPECT_EQ(heading->text, QStringLiteral("Code Cracker Table"));
    const Op* messageHeading = textAt(ops, 20, 630);
    ASSERT_TRUE(messageHeading);
    EXPECT_EQ(messageHeading->text, QStringLiteral("Here is the Secret Message"));

    // The full table, 20 apart from trunc((612 - 520) / 2) = 46, every number with its letter.
    EXPECT_TRUE(hasOp(ops, Op::Rect, 46, 557, 20, 21));
    EXPECT_TRUE(hasOp(ops, Op::Rect, 546, 578, 20, 21));
    const auto letters = textsOn(ops, 590);
    ASSERT_EQ(letters.size(), 26u);
    for (int n = 1; n <= 26; ++n) {
        const Op& op = letters[static_cast<size_t>(n - 1)];
        EXPECT_EQ(op.text, QString(QChar(char16_t(64 + solet(n)))));
        EXPECT_EQ(op.font, QStringLiteral("Arial"));
        EXPECT_DOUBLE_EQ(op.x, 46 + 20 * (n - 1) + (20 - widthIn("Arial", 12, op.text)) / 2);
    }

    // Message boxes: number and capital letter in the boxes of "a" and "b".
    const auto boxes = sized(ops, Op::Rect, 20, 23);
    ASSERT_EQ(boxes.size(), 78u);
    EXPECT_EQ(boxes[26].x, 46);
    EXPECT_EQ(boxes[26].y, 663);
    const Op* a = textAt(ops, 48, 647);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->text, QString::number(numberOf('A')));
    const Op* aLetter = textAt(ops, 52, 659);
    ASSERT_TRUE(aLetter);
    EXPECT_EQ(aLetter->text, QStringLiteral("A"));
    EXPECT_FALSE(textAt(ops, 68, 647)); // the space
    EXPECT_TRUE(textAt(ops, 92, 659));  // "B" in box 3
    EXPECT_FALSE(textAt(ops, 108, 647)); // "!"

    // The grid: gx = trunc(36 + (540 - 105) / 2) = 253, gy = 90 + (440 - 110) / 2 = 255.
    const auto cells = sized(ops, Op::Rect, 20, 21);
    EXPECT_EQ(cells.size() - 52, 7u); // CAT, OW, the "-" and the "x"
    EXPECT_TRUE(hasOp(ops, Op::Rect, 253, 255, 20, 21));
    const Op* cNumber = textAt(ops, 255, 262);
    ASSERT_TRUE(cNumber);
    EXPECT_EQ(cNumber->text, QString::number(numberOf('C')));
    const Op* c = textAt(ops, 253 + (19 - widthIn("Arial", 12, QStringLiteral("C"))) / 2, 273);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->text, QStringLiteral("c"));
    const Op* hyphen = textAt(ops, 293 + (19 - widthIn("Arial", 12, QStringLiteral("-"))) / 2, 255 + 42 + 18);
    ASSERT_TRUE(hyphen);
    EXPECT_EQ(hyphen->text, QStringLiteral("-"));
    EXPECT_FALSE(textAt(ops, 295, 304)); // no number in the "-" cell
    // The "x": a small letter has its capital's number, and the key shows the letter.
    EXPECT_TRUE(hasOp(ops, Op::Rect, 333, 339, 20, 21));
    const Op* xNumber = textAt(ops, 335, 346);
    ASSERT_TRUE(xNumber);
    EXPECT_EQ(xNumber->text, QString::number(numberOf('X')));
    const Op* x = textAt(ops, 333 + (19 - widthIn("Arial", 12, QStringLiteral("x"))) / 2, 357);
    ASSERT_TRUE(x);
    EXPECT_EQ(x->text, QStringLiteral("x"));
}

// ---- the pages on a grid of their own ----

TEST_F(CodeCracker, OwnGridPuzzlePageOnALetterSheet)
{
    ASSERT_EQ(page->g().Width(), 612);
    layOwnGrid(kFifteen);
    cmess = QStringLiteral("QUIZ");
    Wordlistlines = true;
    const auto ops = drawOwn();

    // The headings clear the page border: just left of the table, not at the sheet's edge.
    ASSERT_TRUE(textAt(ops, 43, 530));
    EXPECT_EQ(textAt(ops, 43, 530)->text, QStringLiteral("Code Cracker Table"));
    ASSERT_TRUE(textAt(ops, 43, 610));
    EXPECT_EQ(sized(ops, Op::Rect, 20, 21).size(), 52u);
    EXPECT_TRUE(hasOp(ops, Op::Rect, 46, 537, 20, 21));
    EXPECT_TRUE(hasOp(ops, Op::Rect, 46, 557, 20, 21));
    EXPECT_TRUE(hasOp(ops, Op::Rect, 46 + 19 * 25, 537, 20, 21));
    const auto numbers = textsOn(ops, 550);
    ASSERT_EQ(numbers.size(), 26u);
    EXPECT_DOUBLE_EQ(numbers[0].x, 46 + (20 - widthIn("Times", 12, QStringLiteral("1"))) / 2);

    const auto boxes = sized(ops, Op::Rect, 20, 23);
    ASSERT_EQ(boxes.size(), 78u);
    EXPECT_EQ(boxes[0].x, 55);
    EXPECT_EQ(boxes[0].y, 620);
    EXPECT_EQ(boxes[26].y, 643);
    EXPECT_EQ(boxes[52].y, 666);
    EXPECT_EQ(boxes[25].x, 55 + 19 * 25);
    ASSERT_TRUE(textAt(ops, 57, 627));
    EXPECT_EQ(textAt(ops, 57, 627)->text, QString::number(numberOf('Q')));

    // Grid from (163, 135) to (449, 451), cells 20 x 22 at pitches 19 and 21.
    const auto cells = sized(ops, Op::Rect, 20, 22);
    ASSERT_EQ(cells.size(), 225u);
    EXPECT_EQ(cells.front().x, 163);
    EXPECT_EQ(cells.front().y, 135);
    EXPECT_EQ(cells.back().x + cells.back().w, 449);
    EXPECT_EQ(cells.back().y + cells.back().h, 451);
    ASSERT_TRUE(textAt(ops, 165, 142));
    EXPECT_EQ(textAt(ops, 165, 142)->text, QString::number(numberOf('C')));

    // Word-list margins: two headings and 15 ruled lines each side.
    const Op* left = textAt(ops, 35, 120);
    ASSERT_TRUE(left);
    EXPECT_EQ(left->text, QStringLiteral("WORDLIST"));
    EXPECT_TRUE(left->underline);
    EXPECT_TRUE(textAt(ops, 512, 120));
    const auto lines = ofKind(ops, Op::Line);
    ASSERT_EQ(lines.size(), 30u);
    EXPECT_EQ(lines[0].x, 15);
    EXPECT_EQ(lines[0].y, 156);
    EXPECT_EQ(lines[0].w, 115);
    EXPECT_EQ(lines[1].x, 497);
    EXPECT_EQ(lines[1].w, 597);
    EXPECT_EQ(lines.back().y, 450);

    Wordlistlines = false; // as the print dialog leaves it
    const auto plain = drawOwn();
    EXPECT_TRUE(ofKind(plain, Op::Line).empty());
    EXPECT_FALSE(textAt(plain, 35, 120));
}

TEST_F(CodeCracker, OwnGridSolutionListsThePlacedWords)
{
    for (int placed : {12, 35}) {
        SCOPED_TRACE(testing::Message() << placed << " words");
        layOwnGrid(kFifteen);
        fletter(15, 15) = QStringLiteral("-");
        for (int k = 1; k <= 40; ++k)
            flist(k) = QStringLiteral("WORD%1").arg(k);
        ftotalwords = placed;
        drawOwn();
        const auto ops = drawOwnSolution();

        EXPECT_TRUE(textAt(ops, 20, 530));
        EXPECT_TRUE(hasOp(ops, Op::Rect, 46, 537, 20, 21));
        EXPECT_TRUE(hasOp(ops, Op::Rect, 46, 558, 20, 21));
        const auto letters = textsOn(ops, 570);
        ASSERT_EQ(letters.size(), 26u);
        EXPECT_EQ(letters[0].x, 46 + std::trunc((20 - widthIn("Arial", 12, letters[0].text)) / 2));
        const Op* heading = textAt(ops, 497, 155);
        ASSERT_TRUE(heading);
        EXPECT_EQ(heading->text, QStringLiteral("WORDLIST"));
        EXPECT_TRUE(textAt(ops, 15, 155));

        // Line r holds words 2r - 1 and 2r, on the bottom edge of grid row r.
        const int lines = std::min(placed, 30);
        for (int k = 1; k <= 40; ++k) {
            const double x = k % 2 == 1 ? 15 : 497;
            const double y = 155 + 23 * ((k + 1) / 2);
            const Op* word = textAt(ops, x, y);
            if (k <= lines) {
                ASSERT_TRUE(word) << k;
                EXPECT_EQ(word->text, QStringLiteral("WORD%1").arg(k));
            } else {
                EXPECT_FALSE(word && word->text.startsWith(QStringLiteral("WORD"))) << k;
            }
        }
        // Cells 20 x 23 side by side from (163, 155); the "-" without a number.
        EXPECT_TRUE(hasOp(ops, Op::Rect, 163, 155, 20, 23));
        ASSERT_TRUE(textAt(ops, 165, 162));
        EXPECT_EQ(textAt(ops, 165, 162)->text, QString::number(numberOf('C')));
        EXPECT_TRUE(hasOp(ops, Op::Rect, 163 + 280, 155 + 322, 20, 23));
        EXPECT_FALSE(textAt(ops, 445, 484));
    }
}

// ---- the dispatch reaches the pages ----

TEST_F(CodeCracker, DispatchDrawsThePagesNotTheStandIns)
{
    current(15, 15, kFifteen);
    layOwnGrid(kFifteen);
    for (Integer cur : {1, 0}) {
        for (Integer sol : {0, 1}) {
            SCOPED_TRACE(testing::Message() << "currentclueless " << cur << " solution " << sol);
            currentclueless = cur;
            solution = sol;
            page->g().clearOps();
            MainWindow1::instance().drawpgrid(*page, 56, vpxtest::stateDescription());
            const double baseline = cur == 1 ? (sol == 0 ? 586 : 550) : 530;
            const double left = cur == 1 ? (sol == 0 ? 56 : 20) : (sol == 0 ? 43 : 20);
            const Op* heading = textAt(page->g().ops(), left, baseline);
            ASSERT_TRUE(heading);
            EXPECT_EQ(heading->text, QStringLiteral("Code Cracker Table"));
        }
    }
    solution = 0;
}

} // namespace
