// The no-peeky crossword's printed grid (MainWindow1::DrawCrosswordNoPeeky): the whole grid
// as open white boxes centred in the report's block, clue numbers, the three kinds of hint
// letters and the hyphens, whatever grid style is chosen; and the page through a real print
// job into a PDF. Set VPX_WRITE_DOCS=1 to write a picture of the page under docs/.
#include "common/testing.h"
#include "common/statedescription.h"
#include "print/crossword_fixture.h"
#include "print/pdf_readback.h"
#include "print/print_fixture.h"
#include "print/recorded_page.h"

#include "mainwindow/mainwindow1.h"
#include "model/globals.h"
#include "platform/dialogs.h"
#include "platform/graphics.h"
#include "print/page.h"

#include <QFile>
#include <QTemporaryDir>

#include <algorithm>

namespace {

using namespace Globals;
using Op = platform::GraphicsOp;
using printtest::kBlack;
using printtest::kWhite;
using printtest::letterTexts;
using printtest::ofKind;

// 7 x 5: OPERA across row 1, PRY down from its P, ASK down from its A, X-RAY across row 4,
// and one cell outside the shape mark in the corner.
//   O P E R A . .      numbers: 1 at (1,1), 2 at (2,1), 3 at (5,1), 4 at (1,4)
//   . R . . S . .
//   . Y . . K . .
//   X - R A Y . .
//   . . . . . . ~
void layGrid(bool lowerCase)
{
    printtest::layWords(7, 5,
                        {{"OPERA", 1, 1, 2}, {"PRY", 2, 1, 1}, {"ASK", 5, 1, 1}, {"X-RAY", 1, 4, 2}});
    letter(7, 5) = QStringLiteral("~");
    if (lowerCase) {
        for (Integer c = 1; c <= 7; ++c)
            for (Integer r = 1; r <= 5; ++r)
                letter(c, r) = letter(c, r).toLower();
        for (Integer k = 1; k <= totalwords; ++k)
            list(k) = list(k).toLower();
    }
}

class NoPeeky : public printtest::RecordedPageTest {
protected:
    void SetUp() override
    {
        RecordedPageTest::SetUp();
        layGrid(false);
        blackouts = 2;
        hints = 0;
        printtest::gridOptions();
        scaletofit = 0;
        scalecrossx = 0.5; // whatever a page before left
        scalecrossy = 2;
        startPage();
        page->CurrentLine = 115;
    }
    std::vector<Op> draw(qint64 n = 56)
    {
        page->g().clearOps();
        MainWindow1::instance().DrawCrosswordNoPeeky(*page, page->g(), n, vpxtest::stateDescription(4));
        return page->g().ops();
    }
};

TEST_F(NoPeeky, WholeGridOfOpenWhiteBoxesCentredInTheBlock)
{
    struct Case {
        Integer xzone, yzone;
        double firstX, lastX;
    };
    // n = 56, the block of the report on Letter: x1 = n + 10 x (25 - xzone).
    const Case cases[] = {{15, 10, 156, 436}, {25, 20, 56, 536}, {5, 5, 256, 336}, {7, 5, 236, 356}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.xzone << " x " << c.yzone);
        xzone = c.xzone;
        yzone = c.yzone;
        const auto ops = draw();
        const auto fills = ofKind(ops, Op::FillRect);
        const auto frames = ofKind(ops, Op::Rect);
        ASSERT_EQ(fills.size(), static_cast<size_t>(c.xzone * c.yzone));
        ASSERT_EQ(frames.size(), fills.size());
        double minX = 1e9, maxX = -1, minY = 1e9, maxY = -1;
        for (size_t i = 0; i < fills.size(); ++i) {
            EXPECT_EQ(fills[i].color, kWhite);
            EXPECT_EQ(fills[i].w, 20);
            EXPECT_EQ(fills[i].h, 20);
            EXPECT_EQ(frames[i].x, fills[i].x);
            EXPECT_EQ(frames[i].y, fills[i].y);
            EXPECT_EQ(frames[i].color, kBlack);
            minX = std::min(minX, fills[i].x);
            maxX = std::max(maxX, fills[i].x);
            minY = std::min(minY, fills[i].y);
            maxY = std::max(maxY, fills[i].y);
        }
        EXPECT_EQ(fills.front().x, c.firstX);
        EXPECT_EQ(minX, c.firstX);
        EXPECT_EQ(maxX, c.lastX);
        // Row 1's top is 15 above the cursor, which the page leaves where it was.
        EXPECT_EQ(minY, 100);
        EXPECT_EQ(maxY, 100 + 20 * (c.yzone - 1));
        EXPECT_EQ(page->CurrentLine, 115);
    }
    EXPECT_EQ(scalecrossx, 1);
    EXPECT_EQ(scalecrossy, 1);
    EXPECT_EQ(oldxzone, 7); // the last case's size
    EXPECT_EQ(oldyzone, 5);
}

TEST_F(NoPeeky, GridStyleMakesNoDifferenceAndIsLeftAsFound)
{
    hints = 3;
    blackouts = 1;
    const auto reference = draw();
    for (Integer style : {0, 2, 3}) {
        SCOPED_TRACE(style);
        blackouts = style;
        const auto ops = draw();
        ASSERT_NO_FATAL_FAILURE(printtest::expectSameDrawing(ops, reference));
        EXPECT_EQ(blackouts, style);
    }
}

TEST_F(NoPeeky, CellsOutsideTheGridsWordsAreOpenBoxesToo)
{
    applyshape = 1;
    for (Integer c = 1; c <= 7; ++c)
        for (Integer r = 1; r <= 5; ++r)
            grid(c, r) = 2;
    grid(7, 5) = 1;
    hints = 3;
    const auto ops = draw();
    const auto fills = ofKind(ops, Op::FillRect);
    ASSERT_EQ(fills.size(), 35u);
    for (const Op& f : fills)
        EXPECT_EQ(f.color, kWhite);
    EXPECT_FALSE(letterTexts(ops).contains(QStringLiteral("~")));
}

TEST_F(NoPeeky, CluesNumbersAndTheHintsOfEachKind)
{
    struct Case {
        Integer hints;
        bool lower;
        QStringList letters; // in drawing order, rows top to bottom
    };
    const Case cases[] = {
        {0, false, {"-"}},
        {1, false, {"O", "P", "A", "X", "-"}},
        // Lower-case words: only the unnumbered vowels; OPERA and ASK start with one and show
        // only their numbers there.
        {2, true, {"e", "-", "a"}},
        {2, false, {"E", "-", "A"}},
        // Y and the hyphen count as consonants; the hyphen is drawn by both rules.
        {3, false, {"R", "R", "S", "Y", "K", "-", "-", "R", "Y"}},
        {5, false, {"-"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "hints " << c.hints << (c.lower ? " lower case" : ""));
        layGrid(c.lower);
        hints = c.hints;
        lettercase = c.lower ? 0 : 1;
        const auto ops = draw();
        EXPECT_EQ(letterTexts(ops), c.letters);
        // The numbers in Times at numbersize, at x + 3 and baseline y + numbersize.
        QStringList numbers;
        for (const Op& op : ofKind(ops, Op::Text))
            if (op.font == QStringLiteral("Times")) {
                numbers << op.text;
                EXPECT_EQ(op.size, 8);
                EXPECT_EQ(op.color, kBlack);
            }
        EXPECT_EQ(numbers, (QStringList{"1", "2", "3", "4"}));
        const auto four = printtest::findText(ops, QStringLiteral("4"));
        ASSERT_TRUE(four);
        EXPECT_EQ(four->x, 236 + 3);
        EXPECT_EQ(four->y, 100 + 60 + 8);
    }
}

TEST_F(NoPeeky, LetterPlacement)
{
    // E of OPERA in the box at (276, 100); the hyphen of X-RAY in the box at (256, 160).
    struct Case {
        Integer lettercase, preview, scaletofit;
        double kHint, kHyphen;
    };
    const Case cases[] = {
        {1, 0, 0, 8, 8}, {1, 1, 0, 5, 5}, {0, 0, 0, 7, 7}, {0, 1, 0, 7, 7}, {1, 0, 1, 8, 8}, {1, 1, 1, 5, 5},
    };
    hints = 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "lettercase " << c.lettercase << " preview " << c.preview
                                        << " scaletofit " << c.scaletofit);
        lettercase = c.lettercase;
        preview = c.preview;
        scaletofit = c.scaletofit;
        const auto ops = draw();
        const double size = c.scaletofit ? 12 : 10;
        platform::Graphics m(612, 792);
        m.TextFont = QStringLiteral("Arial");
        m.TextSize = size;
        const auto texts = ofKind(ops, Op::Text);
        const auto at = [&](const QString& t) {
            for (const Op& op : texts)
                if (op.text.compare(t, Qt::CaseInsensitive) == 0 && op.font == QStringLiteral("Arial"))
                    return op;
            ADD_FAILURE() << "no " << t.toStdString();
            return Op();
        };
        const struct {
            QString stored;
            double X, Y, k;
        } expect[] = {{QStringLiteral("E"), 276, 100, c.kHint}, {QStringLiteral("-"), 256, 160, c.kHyphen}};
        for (const auto& e : expect) {
            const Op op = at(e.stored);
            const double h = m.StringHeight(e.stored, 30) - (c.scaletofit ? 2 : 1);
            const double w = m.StringWidth(e.stored);
            EXPECT_DOUBLE_EQ(op.x, e.X + (20 - w) / 2 + 1) << e.stored.toStdString();
            EXPECT_DOUBLE_EQ(op.y, e.Y + e.k + h) << e.stored.toStdString();
            EXPECT_EQ(op.size, size);
            EXPECT_EQ(op.color, kBlack);
            EXPECT_EQ(op.text, c.lettercase == 1 ? e.stored : e.stored.toLower());
        }
        // Clue numbers keep their own size; in preview the boxes are 21 on a 20 pitch.
        EXPECT_EQ(printtest::findText(ops, QStringLiteral("1"))->size, 8);
        const auto fills = ofKind(ops, Op::FillRect);
        EXPECT_EQ(fills[0].w, c.preview ? 21 : 20);
        EXPECT_EQ(fills[1].x - fills[0].x, 20);
    }
    // First-letter hints in preview sit a unit lower than the others.
    hints = 1;
    lettercase = 1;
    preview = 1;
    scaletofit = 0;
    const auto ops = draw();
    const auto o = printtest::findText(ops, QStringLiteral("O"));
    ASSERT_TRUE(o);
    platform::Graphics m(612, 792);
    m.TextFont = QStringLiteral("Arial");
    m.TextSize = 10;
    EXPECT_DOUBLE_EQ(o->y, 100 + 6 + m.StringHeight(QStringLiteral("O"), 30) - 1);
}

TEST_F(NoPeeky, ColourPrintingFramesInThePuzzleColourOnly)
{
    printpuzzcolour = true;
    PuzzleColour = QColor(0, 90, 200);
    hints = 1;
    const auto ops = draw();
    for (const Op& f : ofKind(ops, Op::FillRect))
        EXPECT_EQ(f.color, kWhite);
    for (const Op& r : ofKind(ops, Op::Rect))
        EXPECT_EQ(r.color, PuzzleColour);
    for (const Op& t : ofKind(ops, Op::Text))
        EXPECT_EQ(t.color, kBlack) << t.text.toStdString();
}

TEST_F(NoPeeky, NoPlacedWordsDrawNothingButStillPrepare)
{
    totalwords = 0;
    xzone = 9;
    yzone = 6;
    EXPECT_TRUE(draw().empty());
    EXPECT_EQ(scalecrossx, 1);
    EXPECT_EQ(scalecrossy, 1);
    EXPECT_EQ(oldxzone, 9);
    EXPECT_EQ(oldyzone, 6);
    EXPECT_EQ(blackouts, 2);
}

// ---- through the print run into a PDF ----

using NoPeekyPdf = printtest::PdfPrintTest;

TEST_F(NoPeekyPdf, PageWithLowerCaseVowelHintsAndItsClues)
{
    // 15 x 8, the words in lower case as the fill stores them with lettercase 0.
    printtest::layWords(15, 8,
                        {{"orchard", 2, 1, 2, "Field of fruit trees"},
                         {"otter", 2, 1, 1, "It swims in rivers"},
                         {"acorn", 6, 1, 1, "Seed of an oak"},
                         {"dew", 8, 1, 1, "Morning drops"},
                         {"empire", 2, 4, 2, "Lands of one ruler"},
                         {"ocean", 1, 7, 2, "The Pacific, say"}});
    worksheet = 4;
    hints = 2;
    blackouts = 0;
    printtest::gridOptions();
    lettercase = 0;
    scaletofit = 0;
    Puzzletitle = QStringLiteral("No Peeky Crossword Puzzle");
    instructions = QStringLiteral("Every square is open: the numbers show where the answers start.");
    const QString file = dir.filePath(QStringLiteral("nopeeky.pdf"));
    printtest::print(platform::DialogAnswer::print(file));
    ASSERT_TRUE(QFile::exists(file));
    EXPECT_EQ(blackouts, 0); // the standard crossword's style stays for later pages and the preferences
    const auto words = printtest::wordsOf(file);
    ASSERT_EQ(printtest::pageCount(words), 1);

    // Column 1 at 156 on Letter: the number 1 of ORCHARD (column 2) at 176 + 3.
    const printtest::PdfWord* one = nullptr;
    QString hintsShown;
    for (const auto& w : words) {
        if (w.text == QStringLiteral("1") && !one)
            one = &w;
        if (w.text.size() == 1 && w.text.at(0).isLower())
            hintsShown += w.text;
    }
    ASSERT_TRUE(one);
    EXPECT_NEAR(one->xMin, 179, 1);
    // Only the unnumbered vowels, in lower case: acorn's o, dew's e, empire's i and last e,
    // ocean's e and a. The o, a and e that start answers show only their numbers.
    QString sorted = hintsShown;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, QStringLiteral("aeeeio")) << hintsShown.toStdString();
    const QStringList text = printtest::textOfPage(words, 1);
    EXPECT_TRUE(text.contains(QStringLiteral("Across")));
    EXPECT_TRUE(text.contains(QStringLiteral("Down")));
    EXPECT_TRUE(text.join(QLatin1Char(' ')).contains(QStringLiteral("Seed of an oak")));
    printtest::writeDocsPicture(file, 1, QStringLiteral("print-nopeeky"));
}

} // namespace
