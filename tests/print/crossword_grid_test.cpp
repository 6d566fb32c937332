// The standard crossword's printed grid (MainWindow1::DrawCrossword): boxes, grid styles,
// clue numbers, hint letters, trimming of blank edges, shapes and the grid picture.
#include "common/testing.h"
#include "common/statedescription.h"
#include "print/crossword_fixture.h"
#include "print/recorded_page.h"

#include "mainwindow/mainwindow1.h"
#include "model/globals.h"
#include "platform/graphics.h"
#include "print/page.h"

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <cmath>

namespace {

using namespace Globals;
using Op = platform::GraphicsOp;
using printtest::hasOp;
using printtest::kBlack;
using printtest::kGrey;
using printtest::kShadow;
using printtest::kWhite;
using printtest::letterTexts;
using printtest::ofKind;

class CrosswordGrid : public printtest::RecordedPageTest {
protected:
    void SetUp() override
    {
        RecordedPageTest::SetUp();
        printtest::layFiveByFive();
        blackouts = 0;
        hints = 0;
        printtest::gridOptions();
        startPage();
        page->CurrentLine = 115;
    }
    // Draws the grid and returns what was drawn.
    std::vector<Op> draw()
    {
        page->g().clearOps();
        MainWindow1::instance().DrawCrossword(*page, page->g(), 56, vpxtest::stateDescription(1));
        return page->g().ops();
    }
    // The used area is 3 columns wide: (568 - 60) / 2 + 21.
    double x0() const { return 275; }
};

TEST_F(CrosswordGrid, BoxesNumbersAndDropShadow)
{
    const auto ops = draw();
    const double X0 = x0();
    const double Y0 = 100; // CurrentLine - 15
    const auto rects = ofKind(ops, Op::Rect);
    ASSERT_EQ(rects.size(), 8u);
    const std::pair<int, int> cells[] = {{1, 1}, {2, 1}, {3, 1}, {1, 2}, {3, 2}, {1, 3}, {2, 3}, {3, 3}};
    for (size_t k = 0; k < 8; ++k) {
        const double X = X0 + (cells[k].first - 1) * 20, Y = Y0 + (cells[k].second - 1) * 20;
        SCOPED_TRACE(testing::Message() << "cell " << cells[k].first << "," << cells[k].second);
        EXPECT_EQ(rects[k].x, X);
        EXPECT_EQ(rects[k].y, Y);
        EXPECT_EQ(rects[k].w, 20);
        EXPECT_EQ(rects[k].h, 20);
        EXPECT_TRUE(hasOp(ops, Op::FillRect, X + 3, Y + 3, 20, 20, kShadow));
        EXPECT_TRUE(hasOp(ops, Op::FillRect, X, Y, 20, 20, kWhite));
    }
    // Numbers in Times at the number size, 3 right of the box and on its number-size line.
    std::vector<Op> numbers;
    for (const Op& t : ofKind(ops, Op::Text))
        numbers.push_back(t);
    ASSERT_EQ(numbers.size(), 3u);
    const std::tuple<const char*, double, double> expected[] = {
        {"1", X0 + 3, Y0 + 8}, {"2", X0 + 43, Y0 + 8}, {"3", X0 + 3, Y0 + 48}};
    for (size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(numbers[k].text, QString::fromLatin1(std::get<0>(expected[k])));
        EXPECT_EQ(numbers[k].x, std::get<1>(expected[k]));
        EXPECT_EQ(numbers[k].y, std::get<2>(expected[k]));
        EXPECT_EQ(numbers[k].font, QStringLiteral("Times"));
        EXPECT_EQ(numbers[k].size, 8);
        EXPECT_EQ(numbers[k].color, kBlack);
    }
    // What the grid leaves behind for the lists after it.
    EXPECT_EQ(oldxzone, 5);
    EXPECT_EQ(oldyzone, 5);
    EXPECT_EQ(scalecrossx, 1);
    EXPECT_EQ(xblankcntbottom, 2);
    EXPECT_EQ(yblankcntbottom, 2);
    EXPECT_EQ(ac, 2);
    EXPECT_EQ(dc, 2);
}

TEST_F(CrosswordGrid, GridStyles)
{
    const double X0 = x0(), Y0 = 100;
    const double eX = X0 + 20, eY = Y0 + 20; // the empty cell (2, 2) inside the used area
    struct Case {
        Integer style;
        bool shadow, whiteUnder;          // per letter cell, at +3,+3
        bool emptyFill;                    // a fill at the empty cell
        QColor emptyColour;
    };
    const Case cases[] = {
        {0, true, true, false, {}},
        {1, false, true, true, kGrey},
        {2, false, true, true, kBlack},
        {3, false, false, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "style " << c.style);
        blackouts = c.style;
        const auto ops = draw();
        EXPECT_EQ(hasOp(ops, Op::FillRect, X0 + 3, Y0 + 3, 20, 20, kShadow), c.shadow);
        EXPECT_EQ(hasOp(ops, Op::FillRect, X0 + 3, Y0 + 3, 20, 20, kWhite), c.whiteUnder);
        EXPECT_TRUE(hasOp(ops, Op::FillRect, X0, Y0, 20, 20, kWhite));
        EXPECT_EQ(hasOp(ops, Op::FillRect, eX, eY, 20, 20, c.emptyColour), c.emptyFill);
        EXPECT_EQ(hasOp(ops, Op::Rect, eX, eY, 20, 20, kBlack), c.emptyFill);
        // Cells outside the used area (column 4 on) never draw.
        for (const Op& op : ops)
            EXPECT_LT(op.x, X0 + 60 + 3) << op.kind;
    }
    // Colour printing: shaded blocks in the box fill, outlines in the puzzle colour.
    printpuzzcolour = true;
    PuzzleColour = QColor(0, 0, 160);
    BoxfillColour = QColor(200, 200, 0);
    blackouts = 1;
    const auto ops = draw();
    EXPECT_TRUE(hasOp(ops, Op::FillRect, eX, eY, 20, 20, BoxfillColour));
    EXPECT_TRUE(hasOp(ops, Op::Rect, eX, eY, 20, 20, PuzzleColour));
    EXPECT_TRUE(hasOp(ops, Op::Rect, X0, Y0, 20, 20, PuzzleColour));
}

TEST_F(CrosswordGrid, HintLetters)
{
    const std::pair<Integer, QStringList> cases[] = {
        {0, {}},
        {1, {"C", "T", "W"}},
        {2, {"A", "O", "O", "O", "E"}},
        {3, {}}, // every consonant of this grid starts a word
    };
    for (const auto& [h, letters] : cases) {
        SCOPED_TRACE(testing::Message() << "hints " << h);
        hints = h;
        EXPECT_EQ(letterTexts(draw()), letters);
    }
    // A hint sits centred in its box: left X + trunc((20 - w) / 2 + 1), baseline Y + 7 + a.
    hints = 1;
    const auto ops = draw();
    platform::Graphics m(612, 792);
    m.TextFont = QStringLiteral("Arial");
    m.TextSize = 10;
    const double a = std::trunc(m.StringHeight(QStringLiteral("C"), 30) - 1);
    const double b = std::trunc((20 - m.StringWidth(QStringLiteral("C"))) / 2 + 1);
    const Op c = ofKind(ops, Op::Text)[1];
    EXPECT_EQ(c.text, QStringLiteral("C"));
    EXPECT_EQ(c.x, x0() + b);
    EXPECT_EQ(c.y, 100 + 7 + a);
    EXPECT_EQ(c.size, 10);
    // Lower case sits a unit higher; 12 points with scale to fit.
    lettercase = 0;
    scaletofit = 1;
    m.TextSize = 12;
    const Op lower = ofKind(draw(), Op::Text)[1];
    EXPECT_EQ(lower.text, QStringLiteral("c"));
    EXPECT_EQ(lower.size, 12);
    EXPECT_EQ(lower.y, 100 + 6 + std::trunc(m.StringHeight(QStringLiteral("C"), 30) - 2));
}

TEST_F(CrosswordGrid, HyphensBlockedCellsAndPreview)
{
    // A two-part answer's "-" always shows; the blocked marker never takes a vowel or
    // consonant hint.
    printtest::layWords(5, 5, {{"A-B", 1, 1, 2}});
    letter(1, 3) = QStringLiteral("~");
    hints = 3;
    EXPECT_EQ(letterTexts(draw()), (QStringList{"-", "-", "B"})); // "-" as a consonant hint and as itself
    hints = 0;
    EXPECT_EQ(letterTexts(draw()), (QStringList{"-"}));

    // Preview boxes are 21 square at a pitch of 20.
    preview = 1;
    const auto rects = ofKind(draw(), Op::Rect);
    ASSERT_FALSE(rects.empty());
    EXPECT_EQ(rects[0].w, 21);
    EXPECT_EQ(rects[1].x - rects[0].x, 20);

    // No placed words: nothing at all.
    totalwords = 0;
    EXPECT_TRUE(draw().empty());
}

TEST_F(CrosswordGrid, BlankEdgesAreTrimmed)
{
    // The same words two columns right and three rows down on a 10 x 10 grid: the used area
    // is still 3 x 3, centred, its top row on CurrentLine - 15.
    printtest::layWords(10, 10,
                        {{"CAT", 3, 4, 2}, {"COW", 3, 4, 1}, {"TOE", 5, 4, 1}, {"WOE", 3, 6, 2}});
    blackouts = 1;
    const auto ops = draw();
    const auto rects = ofKind(ops, Op::Rect);
    ASSERT_EQ(rects.size(), 9u); // eight boxes and the one shaded block
    EXPECT_EQ(rects[0].x, x0());
    EXPECT_EQ(rects[0].y, 100);
    EXPECT_EQ(yblankcntop, 2);
    EXPECT_EQ(xblankcntop, 3);
}

TEST_F(CrosswordGrid, ShapeCells)
{
    applyshape = 1;
    for (Integer c = 1; c <= 5; ++c)
        for (Integer r = 1; r <= 5; ++r)
            grid(c, r) = c <= 3 && r <= 3 ? 2 : 1;
    grid(3, 1) = 1; // TOE's first cell lies outside the shape
    blackouts = 0;
    const auto ops = draw();
    const double X0 = x0(), Y0 = 100;
    // No white backgrounds or shadows under a shape; outlines for state-2 letter cells only.
    EXPECT_TRUE(ofKind(ops, Op::FillRect).size() == 1u); // the shaded empty cell (2, 2)
    EXPECT_TRUE(hasOp(ops, Op::FillRect, X0 + 20, Y0 + 20, 20, 20, kGrey));
    EXPECT_FALSE(hasOp(ops, Op::Rect, X0 + 40, Y0, 20, 20, kBlack));
    EXPECT_TRUE(hasOp(ops, Op::Rect, X0, Y0, 20, 20, kBlack));
    // (3, 1) still shows its number.
    bool two = false;
    for (const Op& t : ofKind(ops, Op::Text))
        two = two || (t.text == QStringLiteral("2") && t.x == X0 + 43);
    EXPECT_TRUE(two);
}

// A picture of the four grid styles side by side, each with another kind of hint letters,
// written under docs/ when VPX_WRITE_DOCS=1.
TEST_F(CrosswordGrid, PictureOfTheGridStyles)
{
    if (qEnvironmentVariableIntValue("VPX_WRITE_DOCS") != 1)
        GTEST_SKIP() << "pictures for the docs not asked for";
    const int scale = 3;
    QImage sheet(4 * 90 * scale, 90 * scale, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter out(&sheet);
    for (Integer style = 0; style <= 3; ++style) {
        blackouts = style;
        hints = style; // none, first letters, vowels, consonants
        const auto ops = draw();
        platform::Picture pic(612 * scale, 300 * scale);
        QPainter p(&pic.image());
        p.scale(scale, scale);
        platform::Graphics g(&p, 612, 300);
        g.replay(ops);
        p.end();
        out.drawImage(QPoint(static_cast<int>(style) * 90 * scale, 0),
                      pic.image().copy((275 - 15) * scale, (100 - 15) * scale, 90 * scale, 90 * scale));
    }
    out.end();
    EXPECT_TRUE(sheet.save(QStringLiteral(VPX_SOURCE_DIR "/docs/print-grid-styles.png")));
}

class GridPicture : public CrosswordGrid {
protected:
    void SetUp() override
    {
        CrosswordGrid::SetUp();
        const QString file = printtest::writeGridJpeg(QDir(dir.path()));
        ASSERT_FALSE(file.isEmpty());
        Clipart = platform::Picture::Open(file);
        ASSERT_TRUE(Clipart);
        newbmp = 1;
    }
    QTemporaryDir dir;
};

TEST_F(GridPicture, StretchedProportionalAndGrey)
{
    const double X0 = x0(), Y0 = 100;
    stretch = true;
    printpuzzcolour = true;
    auto ops = draw();
    auto pics = ofKind(ops, Op::Picture);
    ASSERT_EQ(pics.size(), 1u);
    EXPECT_EQ(pics[0].x, X0);
    EXPECT_EQ(pics[0].y, Y0);
    EXPECT_EQ(pics[0].w, 65); // 3 used columns x 20 + 5
    EXPECT_EQ(pics[0].h, 65);
    EXPECT_EQ(pics[0].sw, 120);
    EXPECT_EQ(pics[0].sh, 60);
    EXPECT_FALSE(pics[0].image().isGrayscale());
    EXPECT_TRUE(hasOp(ops, Op::Rect, X0 - 1, Y0, 66, 66, kBlack));
    // The picture comes first, so the boxes cover it.
    EXPECT_EQ(ops.front().kind, Op::Picture);

    // Black and white: a grey copy of the same size; kept in proportion: no frame.
    printpuzzcolour = false;
    stretch = false;
    ops = draw();
    pics = ofKind(ops, Op::Picture);
    ASSERT_EQ(pics.size(), 1u);
    EXPECT_TRUE(pics[0].image().isGrayscale());
    EXPECT_EQ(pics[0].w, 65);
    EXPECT_FALSE(hasOp(ops, Op::Rect, X0 - 1, Y0, 66, 66, kBlack));

    // Shaded blocks never show the picture; with no words the picture still shows.
    blackouts = 1;
    EXPECT_TRUE(ofKind(draw(), Op::Picture).empty());
    blackouts = 3;
    totalwords = 0;
    ops = draw();
    EXPECT_EQ(ops.size(), 1u);
    EXPECT_EQ(ops[0].kind, Op::Picture);
}

} // namespace
