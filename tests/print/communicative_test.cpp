// The communicative crossword's answer sheets (MainWindow1::DrawCrosswordCom and the page
// dispatch around it): which answers each sheet writes in, the trimmed grid's place, the
// grid styles, shapes and picture, where letters sit, the colour the ruled lines take, and
// both sheets through a real print job into a PDF. Set VPX_WRITE_DOCS=1 to write pictures of
// the two sheets under docs/.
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
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace {

using namespace Globals;
using Op = platform::GraphicsOp;
using printtest::hasFill;
using printtest::kBlack;
using printtest::kGrey;
using printtest::kShadow;
using printtest::kWhite;
using printtest::ofKind;

const QColor kFirst(200, 200, 200);

// C A B      1 at (1, 1): CAB across and COW down
// O . U      2 at (3, 1): BUY down only
// W R Y      3 at (1, 3): WRY across only
void layCabCow()
{
    printtest::layWords(5, 5, {{"CAB", 1, 1, 2}, {"COW", 1, 1, 1}, {"BUY", 3, 1, 1}, {"WRY", 1, 3, 2}});
}

// X - R A Y   X-RAY across, A-OK down from its A: a hyphen in each direction.
// . . . - .
// . . . O .
// . . . K .
void layHyphens() { printtest::layWords(5, 5, {{"X-RAY", 1, 1, 2}, {"A-OK", 4, 1, 1}}); }

// WAX and MEW across on rows 1, 3, .. 11 of a 7 x 11 grid: numbered 1 to 12, two to a row.
void layTwelve()
{
    std::vector<printtest::Placed> words;
    for (Integer r = 0; r < 6; ++r) {
        words.push_back({"WAX", 1, 1 + 2 * r, 2});
        words.push_back({"MEW", 5, 1 + 2 * r, 2});
    }
    printtest::layWords(7, 11, words);
}

// The single characters drawn in the letter font, in drawing order, as one text.
QString letters(const std::vector<Op>& ops)
{
    QString out;
    for (const Op& op : ofKind(ops, Op::Text))
        if (op.font == QStringLiteral("Arial") && op.size == 10 && op.text.size() == 1)
            out += op.text;
    return out;
}

class CommunicativeSheet : public printtest::RecordedPageTest {
protected:
    void SetUp() override
    {
        RecordedPageTest::SetUp();
        layCabCow();
        worksheet = 2;
        blackouts = 1;
        printtest::gridOptions();
        scaletofit = 0;
        newbmp = 0;
        Clipart.reset();
        scalecrossx = 0.5; // whatever a page before left
        scalecrossy = 2;
        startPage();
        page->CurrentLine = 150;
    }
    std::vector<Op> draw(qint64 sheet, qint64 n = 56)
    {
        page->g().clearOps();
        MainWindow1::instance().DrawCrosswordCom(*page, page->g(), n, sheet, vpxtest::stateDescription(2));
        return page->g().ops();
    }
    // Letter, margins 0.3 inch: the print area runs from 21, 568 wide.
    static double x0(Integer cols) { return std::trunc((568 - 20.0 * cols) / 2 + 21); }
};

TEST_F(CommunicativeSheet, EachSheetWritesInTheAnswersOfItsDirection)
{
    struct Case {
        qint64 sheet;
        const char* answers;
    };
    // A cell numbered only for the other direction starts nothing; the cell numbered for
    // both starts the sheet's own word.
    const Case cases[] = {{1, "CABWRY"}, {3, "CABWRY"}, {2, "COWBUY"}, {4, "COWBUY"}, {0, ""}, {5, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sheet);
        EXPECT_EQ(letters(draw(c.sheet)), QString::fromLatin1(c.answers));
    }
    // The numbered grid is the same on every sheet: three numbers, eight outlined cells.
    for (qint64 sheet : {0, 1, 2}) {
        const auto ops = draw(sheet);
        QStringList numbers;
        for (const Op& t : ofKind(ops, Op::Text))
            if (t.font == QStringLiteral("Times"))
                numbers << t.text;
        EXPECT_EQ(numbers, (QStringList{"1", "2", "3"}));
        EXPECT_EQ(ofKind(ops, Op::Rect).size(), 8u);
    }
}

// Clue numbers of two digits reach over the letter's column: the answer under one sits low
// enough in its cell that its ink clears the number's foot; under a one-digit number it keeps
// its place. Two words a row on every other row number 1..12, 10 to 12 on the last row.
TEST_F(CommunicativeSheet, AnAnswerClearsTheFootOfATwoDigitNumber)
{
    layTwelve();
    for (const qint64 sheet : {1, 3}) {
        SCOPED_TRACE(sheet);
        const auto ops = draw(sheet);
        std::vector<Op> numbers, answers;
        for (const Op& t : ofKind(ops, Op::Text)) {
            if (t.font == QStringLiteral("Times"))
                numbers.push_back(t);
            else if (t.font == QStringLiteral("Arial") && t.size == 10 && t.text.size() == 1)
                answers.push_back(t);
        }
        ASSERT_EQ(numbers.size(), 12u);
        ASSERT_EQ(answers.size(), 36u);
        int twoDigit = 0;
        for (const Op& n : numbers) {
            // Measured in the faces the page draws "Times" and "Arial" in.
            QFont nf(platform::Graphics::mapFamily(n.font));
            nf.setPointSizeF(n.size);
            const QRectF nInk = QFontMetricsF(nf).tightBoundingRect(n.text).translated(n.x, n.y);
            // The answer in the number's cell: the first letter right of it within the cell.
            const Op* a = nullptr;
            for (const Op& t : answers)
                if (t.x > n.x - 3 && t.x < n.x + 17 && t.y > n.y && t.y < n.y + 20)
                    a = &t;
            ASSERT_TRUE(a) << qPrintable(n.text);
            QFont af(platform::Graphics::mapFamily(a->font));
            af.setPointSizeF(a->size);
            const QRectF aInk = QFontMetricsF(af).tightBoundingRect(a->text).translated(a->x, a->y);
            if (n.text.size() >= 2) {
                ++twoDigit;
                EXPECT_GE(aInk.top() - nInk.bottom(), 1.0) << qPrintable(n.text) << " over " << qPrintable(a->text);
                EXPECT_LE(aInk.bottom(), n.y - 8 + 20) << "the letter stays in its cell";
            }
        }
        EXPECT_EQ(twoDigit, 3);
        // Each answer stands on one line, its first letter's: the rows of 1 to 7 and of 11 and
        // 12 have one baseline; that of 9 and 10 two, 10's 2 units lower.
        std::map<double, std::set<double>> baselines; // by row of cells: the letters' baselines
        for (const Op& t : answers)
            baselines[std::floor((t.y - answers.front().y + 10) / 20)].insert(t.y);
        for (const auto& [row, ys] : baselines)
            EXPECT_EQ(ys.size(), row == 8 ? 2u : 1u) << "row " << row;
        // A one-digit number's answer where it always was: 2 units above the two-digit ones'.
        // The W of row 1 (under 1) and of row 11 (under 11), both in column 1, ten rows apart.
        std::vector<double> firstColumn;
        double left = 1e9;
        for (const Op& t : answers)
            left = std::min(left, t.x);
        for (const Op& t : answers)
            if (t.text == QStringLiteral("W") && t.x == left)
                firstColumn.push_back(t.y);
        ASSERT_EQ(firstColumn.size(), 6u);
        std::sort(firstColumn.begin(), firstColumn.end());
        EXPECT_EQ(firstColumn[1] - firstColumn[0], 40) << "under 1 and 3";
        EXPECT_EQ(firstColumn[5] - firstColumn[0], 200 + 2) << "under 1 and 11";
    }
}

TEST_F(CommunicativeSheet, PairedSheetsDrawAsTheSingleOnesWhateverN)
{
    printtest::expectSameDrawing(draw(3, 0), draw(1, 56));
    printtest::expectSameDrawing(draw(4, 999), draw(2, 56));
}

TEST_F(CommunicativeSheet, TrimmedGridCentredAtTheCursor)
{
    struct Case {
        const char* name;
        Integer xzone, yzone;
        std::vector<printtest::Placed> words;
        Integer firstCol, firstRow, cols, rows;
    };
    const Case cases[] = {
        {"letters in columns 8..17, rows 6..13",
         25,
         20,
         {{"ABCDEFGHIJ", 8, 6, 2}, {"AKLMNOPQ", 8, 6, 1}, {"JRSTUVWX", 17, 6, 1}},
         8,
         6,
         10,
         8},
        {"nothing to trim", 5, 3, {{"ABCDE", 1, 1, 2}, {"AXY", 1, 1, 1}}, 1, 1, 5, 3},
        // The blank column 3 lies between used ones: the block spans it.
        {"a blank column inside", 7, 3, {{"AB", 1, 1, 2}, {"CD", 4, 1, 2}}, 1, 1, 5, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        printtest::layWords(c.xzone, c.yzone, c.words);
        const auto ops = draw(1);
        const double left = x0(c.cols);
        double minX = 1e9, minY = 1e9, maxX = -1, maxY = -1;
        for (const Op& r : ofKind(ops, Op::Rect)) {
            minX = std::min(minX, r.x);
            minY = std::min(minY, r.y);
            maxX = std::max(maxX, r.x + r.w);
            maxY = std::max(maxY, r.y + r.h);
        }
        EXPECT_EQ(minX, left);
        EXPECT_EQ(minY, 150);
        EXPECT_EQ(maxX, left + 20 * c.cols);
        EXPECT_EQ(maxY, 150 + 20 * c.rows);
        EXPECT_EQ(yblankcntop, c.firstCol - 1);
        EXPECT_EQ(xblankcntop, c.firstRow - 1);
        EXPECT_EQ(c.xzone - yblankcntop - yblankcntbottom, c.cols);
        EXPECT_EQ(c.yzone - xblankcntop - xblankcntbottom, c.rows);
        EXPECT_EQ(page->CurrentLine, 150);
    }
    EXPECT_EQ(scalecrossx, 1);
    EXPECT_EQ(scalecrossy, 1);
    EXPECT_EQ(oldxzone, 7);
    EXPECT_EQ(oldyzone, 3);
}

TEST_F(CommunicativeSheet, GridPictureTwiceOverTheTrimmedGrid)
{
    printtest::layWords(25, 20, {{"ABCDEFGHIJ", 8, 6, 2}, {"AKLMNOPQ", 8, 6, 1}, {"JRSTUVWX", 17, 6, 1}});
    QImage img(40, 30, QImage::Format_RGB32);
    img.fill(QColor(200, 40, 40));
    Clipart = std::make_shared<platform::Picture>(img);
    newbmp = 1;
    struct Case {
        Integer blackouts;
        bool colour;
        size_t pictures;
    };
    const Case cases[] = {{0, false, 2}, {0, true, 2}, {2, false, 2}, {3, true, 2}, {1, false, 0}, {1, true, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "blackouts " << c.blackouts << " colour " << c.colour);
        blackouts = c.blackouts;
        printpuzzcolour = c.colour;
        const auto ops = draw(1);
        const auto pics = ofKind(ops, Op::Picture);
        ASSERT_EQ(pics.size(), c.pictures);
        if (pics.empty())
            continue;
        for (const Op& p : pics) {
            EXPECT_EQ(p.x, 205);
            EXPECT_EQ(p.y, 150);
            EXPECT_EQ(p.w, 205);
            EXPECT_EQ(p.h, 165);
        }
        // The picture itself first, then the second drawing over it: grey in black and white,
        // from the whole of the picture.
        EXPECT_FALSE(pics[0].image().allGray());
        EXPECT_EQ(pics[1].image().allGray(), !c.colour);
        EXPECT_EQ(pics[1].sw, 40);
        EXPECT_EQ(pics[1].sh, 30);
        // The cells come after, over the picture.
        EXPECT_EQ(ops.front().kind, Op::Picture);
    }
}

TEST_F(CommunicativeSheet, DropShadowsOnlyInTheDropShadowStyleAndNoBlocks)
{
    for (Integer style : {0, 1, 2, 3}) {
        SCOPED_TRACE(style);
        blackouts = style;
        const auto ops = draw(1);
        size_t shadows = 0;
        for (const Op& f : ofKind(ops, Op::FillRect)) {
            EXPECT_TRUE(f.color == kShadow || f.color == kWhite);
            shadows += f.color == kShadow ? 1 : 0;
        }
        EXPECT_EQ(shadows, style == 0 ? 8u : 0u);
        EXPECT_EQ(hasFill(ops, x0(3) + 4, 150 + 4, kShadow), style == 0);
        // Each white square after the shadow of its own cell.
        EXPECT_TRUE(hasFill(ops, x0(3), 150, kWhite));
        // The empty middle cell gets nothing.
        for (const Op& op : ops) {
            if (op.kind == Op::Rect || op.kind == Op::FillRect) {
                EXPECT_FALSE(op.x == x0(3) + 20 && op.y == 170 && op.color != kShadow);
            }
        }
    }
}

TEST_F(CommunicativeSheet, ShapeCellsOutlinedAndBlockedInsideTheShape)
{
    // The shape covers columns 1..4 of rows 1..3; column 5 and the rest lie outside it.
    layCabCow();
    applyshape = 1;
    blackouts = 0;
    for (Integer c = 0; c <= 25; ++c)
        for (Integer r = 0; r <= 20; ++r)
            grid(c, r) = c >= 1 && c <= 4 && r >= 1 && r <= 3 ? 2 : 1;
    letter(3, 3) = QString(); // Y of WRY and BUY goes: an empty cell inside the shape
    const auto ops = draw(1);
    // Used columns 1..4, rows 1..3.
    const double left = x0(4);
    const auto fills = ofKind(ops, Op::FillRect);
    ASSERT_EQ(fills.size(), 5u); // the empty cells inside: (2, 2), (4, 1), (4, 2), (4, 3), (3, 3)
    for (const Op& f : fills)
        EXPECT_EQ(f.color, kGrey);
    EXPECT_TRUE(hasFill(ops, left + 20, 170, kGrey));
    EXPECT_TRUE(hasFill(ops, left + 40, 190, kGrey));
    // Letter cells are outlined, no white square and no shadow; blocks outlined too.
    EXPECT_EQ(ofKind(ops, Op::Rect).size(), 12u);
    for (const Op& r : ofKind(ops, Op::Rect))
        EXPECT_EQ(r.color, kBlack);

    // Colour printing: blocks in the box colour, outlines and answers in the puzzle colour.
    printpuzzcolour = true;
    PuzzleColour = QColor(0, 90, 200);
    BoxfillColour = QColor(250, 220, 120);
    const auto coloured = draw(1);
    for (const Op& f : ofKind(coloured, Op::FillRect))
        EXPECT_EQ(f.color, BoxfillColour);
    for (const Op& r : ofKind(coloured, Op::Rect))
        EXPECT_EQ(r.color, PuzzleColour);
    for (const Op& t : ofKind(coloured, Op::Text))
        EXPECT_EQ(t.color, t.font == QStringLiteral("Times") ? kBlack : PuzzleColour) << t.text.toStdString();
}

TEST_F(CommunicativeSheet, HyphensAndAnswerLetterPlacement)
{
    layHyphens();
    struct Case {
        Integer lettercase, preview, scaletofit;
        double bHyphen, bAcross, bDown;
    };
    const Case cases[] = {
        {1, 0, 0, 8, 8, 8}, {1, 1, 0, 5, 8, 5}, {0, 0, 0, 7, 7, 7}, {0, 1, 0, 7, 7, 7}, {1, 0, 1, 8, 8, 8},
        {1, 1, 1, 5, 8, 5},
    };
    const double left = x0(5); // rows 1..4 used, all five columns
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "lettercase " << c.lettercase << " preview " << c.preview
                                        << " scaletofit " << c.scaletofit);
        lettercase = c.lettercase;
        preview = c.preview;
        scaletofit = c.scaletofit;
        const double size = c.scaletofit ? 12 : 10;
        const double d = c.scaletofit ? 2 : 1;
        platform::Graphics m(612, 792);
        m.TextFont = QStringLiteral("Arial");
        m.TextSize = size;
        const auto place = [&](const QString& s, double X, double Y, double b, double lift) {
            const double dx = std::trunc((20 - m.StringWidth(s)) / 2 + 1);
            const double dy = std::trunc(m.StringHeight(s, 30) - d - lift);
            return std::pair{X + dx, Y + b + dy};
        };
        const auto textsAt = [](const std::vector<Op>& ops, const QString& stored) {
            std::vector<Op> out;
            for (const Op& t : ofKind(ops, Op::Text))
                if (t.font == QStringLiteral("Arial") && t.text.compare(stored, Qt::CaseInsensitive) == 0)
                    out.push_back(t);
            return out;
        };
        const QString dash = QStringLiteral("-");

        // Every sheet: each hyphen once, where the grid pass puts it, in black; the answer
        // written in over it adds none (a second dash 2 units up would read "=").
        const auto hyphen1 = place(dash, left + 20, 150, c.bHyphen, 0);
        const auto hyphen2 = place(dash, left + 60, 170, c.bHyphen, 0);
        // In colour, where the answers take the puzzle colour and a written hyphen would too.
        printpuzzcolour = true;
        PuzzleColour = QColor(0, 90, 200);
        for (qint64 sheet : {0, 1, 2, 3, 4}) {
            SCOPED_TRACE(testing::Message() << "sheet " << sheet);
            const auto dashes = textsAt(draw(sheet), dash);
            ASSERT_EQ(dashes.size(), 2u);
            EXPECT_DOUBLE_EQ(dashes[0].x, hyphen1.first);
            EXPECT_DOUBLE_EQ(dashes[0].y, hyphen1.second);
            EXPECT_DOUBLE_EQ(dashes[1].x, hyphen2.first);
            EXPECT_DOUBLE_EQ(dashes[1].y, hyphen2.second);
            for (const Op& d : dashes)
                EXPECT_EQ(d.color, kBlack);
        }
        printpuzzcolour = false;
        const auto across = draw(1);
        const auto y = textsAt(across, QStringLiteral("Y"));
        ASSERT_EQ(y.size(), 1u);
        const auto yAt = place(QStringLiteral("Y"), left + 80, 150, c.bAcross, 2);
        EXPECT_DOUBLE_EQ(y[0].x, yAt.first);
        EXPECT_DOUBLE_EQ(y[0].y, yAt.second);
        EXPECT_EQ(y[0].text, c.lettercase == 1 ? QStringLiteral("Y") : QStringLiteral("y"));
        EXPECT_EQ(y[0].size, size);

        // Down sheet: A-OK's letters.
        const auto down = draw(2);
        const auto o = textsAt(down, QStringLiteral("O"));
        ASSERT_EQ(o.size(), 1u);
        const auto oAt = place(QStringLiteral("O"), left + 60, 190, c.bDown, 2);
        EXPECT_DOUBLE_EQ(o[0].x, oAt.first);
        EXPECT_DOUBLE_EQ(o[0].y, oAt.second);

        // Squares of 21 in preview on the pitch of 20.
        const auto rects = ofKind(across, Op::Rect);
        EXPECT_EQ(rects[0].w, c.preview ? 21 : 20);
        EXPECT_EQ(rects[1].x - rects[0].x, 20);
    }
}

// ---- through the page dispatch ----

TEST_F(CommunicativeSheet, RuledLinesTakeTheColourTheSheetLeaves)
{
    Communicative = 1;
    solution = 0;
    struct Case {
        Integer words;
        bool colour;
        QColor lines;
    };
    const Case cases[] = {{4, false, kBlack}, {4, true, QColor(0, 90, 200)}, {0, false, kFirst}};
    PuzzleColour = QColor(0, 90, 200);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.words << " words, colour " << c.colour);
        layCabCow();
        totalwords = c.words;
        printpuzzcolour = c.colour;
        page->CurrentLine = 150;
        page->g().clearOps();
        MainWindow1::instance().drawpgrid(*page, 56, vpxtest::stateDescription());
        const auto lines = ofKind(page->g().ops(), Op::Line);
        ASSERT_FALSE(lines.empty());
        for (const Op& l : lines)
            EXPECT_EQ(l.color, c.lines);
        if (c.words == 0) {
            EXPECT_TRUE(ofKind(page->g().ops(), Op::Rect).empty());
        }
    }
}

TEST_F(CommunicativeSheet, BothSheetsOnTwoPagesEachWithItsRuledLines)
{
    Communicative = 3;
    solution = 0;
    Puzzletitle = QStringLiteral("Talk It Over");
    instructions = QStringLiteral("Read your partner the clues to your answers.");
    MainWindow1::instance().drawpgrid(*page, 56, vpxtest::stateDescription());
    const auto sheets = finish();
    ASSERT_EQ(sheets.size(), 2u);
    EXPECT_EQ(letters(sheets[0]), QStringLiteral("CABWRY"));
    EXPECT_EQ(letters(sheets[1]), QStringLiteral("COWBUY"));
    for (size_t s = 0; s < 2; ++s) {
        SCOPED_TRACE(s);
        const auto lines = ofKind(sheets[s], Op::Line);
        ASSERT_FALSE(lines.empty());
        EXPECT_LE(lines.size(), 21u);
        double gridBottom = 0;
        for (const Op& r : ofKind(sheets[s], Op::Rect))
            if (r.w == 20)
                gridBottom = std::max(gridBottom, r.y + r.h);
        for (size_t i = 0; i < lines.size(); ++i) {
            EXPECT_EQ(lines[i].x, 40);
            EXPECT_EQ(lines[i].w, 589 - 40); // PrintAreaRight - 40
            EXPECT_EQ(lines[i].y, lines[i].h);
            EXPECT_EQ(lines[i].y, lines[0].y + 20 * static_cast<double>(i));
            EXPECT_GT(lines[i].y, gridBottom);
        }
    }
    // The second sheet is headed like the first page.
    EXPECT_TRUE(printtest::findText(sheets[1], QStringLiteral("Talk It Over")));
}

// ---- through the print run into a PDF ----

using CommunicativePdf = printtest::PdfPrintTest;

// The characters of the words on a page made of capitals only: the grid's letters (title,
// instructions and footer are in mixed case).
QString gridLetters(const std::vector<printtest::PdfWord>& words, int page)
{
    QString out;
    for (const auto& w : words)
        if (w.page == page && !w.text.isEmpty() && w.text == w.text.toUpper()
            && std::all_of(w.text.begin(), w.text.end(), [](QChar ch) { return ch >= 'A' && ch <= 'Z'; }))
            out += w.text;
    return out;
}

TEST_F(CommunicativePdf, AcrossAnswersOnTheFirstPageDownAnswersOnTheSecond)
{
    //   O R C H A R D      ORCHARD, EMPIRE, OCEAN across; OTTER, ACORN, DEW down
    //   T . . . C . E
    //   T . . . O . W
    //   E M P I R E .
    //   R . . . N . .
    //
    // O C E A N
    printtest::layWords(15, 8,
                        {{"ORCHARD", 2, 1, 2}, {"OTTER", 2, 1, 1}, {"ACORN", 6, 1, 1}, {"DEW", 8, 1, 1},
                         {"EMPIRE", 2, 4, 2}, {"OCEAN", 1, 7, 2}});
    worksheet = 2;
    Communicative = 3;
    blackouts = 0;
    printtest::gridOptions();
    scaletofit = 0;
    Puzzletitle = QStringLiteral("Communicative Crossword");
    instructions = QStringLiteral("Work with a partner: read out clues to the words on your sheet.");
    const QString file = dir.filePath(QStringLiteral("communicative.pdf"));
    printtest::print(platform::DialogAnswer::print(file));
    ASSERT_TRUE(QFile::exists(file));
    const auto words = printtest::wordsOf(file);
    ASSERT_EQ(printtest::pageCount(words), 2);

    // Letters only an across answer holds (H, M, P, I) on the first sheet, letters only a
    // down answer holds (T, W) on the second.
    const QString first = gridLetters(words, 1);
    const QString second = gridLetters(words, 2);
    for (QChar ch : QStringLiteral("HMPI")) {
        EXPECT_TRUE(first.contains(ch)) << first.toStdString();
        EXPECT_FALSE(second.contains(ch)) << second.toStdString();
    }
    for (QChar ch : QStringLiteral("TW")) {
        EXPECT_TRUE(second.contains(ch)) << second.toStdString();
        EXPECT_FALSE(first.contains(ch)) << first.toStdString();
    }
    QString a = first, b = second;
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    EXPECT_EQ(a, QStringLiteral("AACCDEEEHIMNOOPRRR")) << first.toStdString();
    EXPECT_EQ(b, QStringLiteral("ACDEENOORRTTW")) << second.toStdString();
    // Both pages carry the title.
    EXPECT_TRUE(printtest::textOfPage(words, 1).contains(QStringLiteral("Communicative")));
    EXPECT_TRUE(printtest::textOfPage(words, 2).contains(QStringLiteral("Communicative")));
    printtest::writeDocsPicture(file, 1, QStringLiteral("print-communicative-across"));
    printtest::writeDocsPicture(file, 2, QStringLiteral("print-communicative-down"));
}

// The two sheets are two handouts, one for each partner: each is the first page of its own,
// and its footer says so.
TEST_F(CommunicativePdf, EachPartnersSheetIsItsOwnPageOne)
{
    layTwelve(); // numbers 10 to 12 on the last rows, for the pictures
    worksheet = 2;
    Communicative = 3;
    printtest::gridOptions();
    printfooter = true;
    footer = QStringLiteral("Page *PageNumber*");
    Puzzletitle = QStringLiteral("Communicative Crossword");
    const QString file = dir.filePath(QStringLiteral("handouts.pdf"));
    printtest::print(platform::DialogAnswer::print(file));
    const auto words = printtest::wordsOf(file);
    ASSERT_EQ(printtest::pageCount(words), 2);
    for (int page = 1; page <= 2; ++page) {
        SCOPED_TRACE(page);
        const QString text = printtest::textOfPage(words, page).join(QLatin1Char(' '));
        EXPECT_TRUE(text.contains(QStringLiteral("Page 1"))) << text.toStdString();
        EXPECT_FALSE(text.contains(QStringLiteral("Page 2"))) << text.toStdString();
    }
    printtest::writeDocsPicture(file, 1, QStringLiteral("print-communicative-handout-a"));
    printtest::writeDocsPicture(file, 2, QStringLiteral("print-communicative-handout-b"));
}

} // namespace
