// Printed crosswords whose entries outgrow the places drawn for short ones: the Word List of
// long words inside the paper and the border, the footer on every sheet with the border off,
// and grid numbers clear of the letter in their cell (two-digit numbers over another word's
// letter on the communicative sheets, large numbers over answers and hint letters). Set
// VPX_WRITE_DOCS=1 to write pictures of the pages under docs/.
#include "print/crossword_fixture.h"
#include "common/statedescription.h"
#include "print/pdf_readback.h"
#include "print/print_fixture.h"
#include "print/recorded_page.h"

#include "mainwindow/mainwindow1.h"
#include "model/globals.h"
#include "platform/graphics.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QSet>

#include <algorithm>

namespace {

using namespace Globals;
using Op = platform::GraphicsOp;
using printtest::PdfWord;

// `n` capital letters without a repeating pattern, starting at `from`.
QString letters(int n, int from)
{
    QString s;
    for (int i = 0; i < n; ++i)
        s += QChar(u'A' + (from + i * 7) % 26);
    return s;
}

class LongEntries : public printtest::GridPdfTest {};

// Words of 13 to 25 letters across a 25 x 20 grid, with short ones: at 12 and 16 points the
// widest of them made the Word List's block of columns wider than the paper, and it began
// left of the paper's edge. Every word of the list stands inside the border line, none over
// another, on Letter and on A4, in the crossword and the no-peeky crossword.
TEST_F(LongEntries, CrosswordWordListOfLongWordsInsideThePaper)
{
    struct Paper {
        const char* name;
        double width;
    };
    for (const Integer length : {13, 18, 25}) {
        xzone = 25;
        yzone = 20;
        std::vector<printtest::Placed> placed;
        std::vector<QByteArray> keep;
        for (int i = 0; i < 8; ++i) {
            keep.push_back((i < 4 ? letters(static_cast<int>(length) - i, i) : letters(3 + i, i)).toLatin1());
            placed.push_back({keep.back().constData(), 1, 1 + 2 * i, 2, "A clue"});
        }
        printtest::layWords(25, 20, placed);
        QSet<QString> listed;
        for (const auto& k : keep)
            listed.insert(QString::fromLatin1(k));
        for (const Integer type : {Integer(1), Integer(4)})
            for (const int size : {12, 16})
                for (const Paper paper : {Paper{"Letter", 612}, Paper{"A4", 595.28}}) {
                    SCOPED_TRACE(testing::Message() << length << " letters, type " << type << ", " << size << " pt, "
                                                    << paper.name);
                    worksheet = type;
                    cluesize = size;
                    printwordlist = true;
                    const QString file = pdf(QStringLiteral("wordlist_%1_%2_%3_%4").arg(length).arg(type).arg(size).arg(paper.name));
                    const auto sheets = printtest::print(platform::DialogAnswer::print(file, 0, 0, QString::fromLatin1(paper.name)));
                    const auto words = printtest::wordsOf(file);
                    std::vector<PdfWord> list;
                    for (const auto& w : words)
                        if (listed.contains(w.text))
                            list.push_back(w);
                    ASSERT_EQ(list.size(), keep.size()) << "every word of the list read back whole";
                    // The border line of the report's margins: 0.3 inch in, a pen of 2.
                    const double inLeft = 21.6 + 1, inRight = paper.width - 21.6 - 1;
                    for (const auto& w : list) {
                        EXPECT_GE(w.xMin, inLeft) << printtest::describe(w).toStdString();
                        EXPECT_LE(w.xMax, inRight) << printtest::describe(w).toStdString();
                    }
                    for (size_t i = 0; i < list.size(); ++i)
                        for (size_t j = i + 1; j < list.size(); ++j) {
                            const auto& a = list[i];
                            const auto& b = list[j];
                            const bool apart = a.page != b.page || a.xMax <= b.xMin + 0.5 || b.xMax <= a.xMin + 0.5 ||
                                               a.yMax <= b.yMin + 3 || b.yMax <= a.yMin + 3;
                            EXPECT_TRUE(apart) << printtest::describe(a).toStdString() << " / "
                                               << printtest::describe(b).toStdString();
                        }
                    if (length == 25 && type == 1 && size == 12 && QByteArray(paper.name) == "Letter")
                        printtest::writeDocsPicture(file, printtest::pageCount(words), QStringLiteral("crossword_wordlist_25_letters"));
                }
    }
}

// Border unticked, Footer ticked: the crossword's and the no-peeky crossword's sheets all
// carry the footer's band and their own number, continuation sheets too, and no border.
TEST_F(LongEntries, FooterOnEverySheetWithTheBorderOff)
{
    for (const Integer type : {Integer(1), Integer(4)}) {
        SCOPED_TRACE(type);
        printtest::longList(60);
        worksheet = type;
        printwordlist = true;
        printborder = false;
        printfooter = true;
        const QString file = pdf(QStringLiteral("footer_no_border_%1").arg(type));
        const auto sheets = printtest::print(platform::DialogAnswer::print(file));
        const auto words = printtest::wordsOf(file);
        const int pages = printtest::pageCount(words);
        ASSERT_GE(pages, 2);
        ASSERT_EQ(sheets.size(), static_cast<size_t>(pages));
        for (int page = 1; page <= pages; ++page) {
            SCOPED_TRACE(page);
            int number = 0;
            for (size_t i = 0; i + 1 < words.size(); ++i)
                if (words[i].page == page && words[i].text == QStringLiteral("Page") && words[i].yMin > 792 - 80)
                    number = words[i + 1].text.toInt();
            EXPECT_EQ(number, page) << "the footer and its number";
            const auto& sheet = sheets[static_cast<size_t>(page - 1)];
            EXPECT_TRUE(std::any_of(sheet.begin(), sheet.end(),
                                    [](const Op& op) { return op.kind == Op::Rect && op.h == 15 && op.w > 300; }))
                << "the footer's band";
            EXPECT_TRUE(std::none_of(sheet.begin(), sheet.end(),
                                     [](const Op& op) { return op.kind == Op::RoundRect && op.penWidth == 2; }))
                << "no border";
            // Drawn once: the footer is not printed over itself.
            int footers = 0;
            for (const Op& op : printtest::texts(sheet))
                footers += op.text == QStringLiteral("Page %1").arg(page) ? 1 : 0;
            EXPECT_EQ(footers, 1);
        }
        if (type == 1)
            printtest::writeDocsPicture(file, 2, QStringLiteral("crossword_continued_footer_no_border"));
    }
}

// ---- grid numbers and the letters in their cells ----

// The face a text is drawn in: the page names "Times" and "Arial", and prints them in the
// faces the program takes for them, whatever the system's own "Times" is.
QString drawnFamily(const Op& t) { return platform::Graphics::mapFamily(t.font); }

// The ink of a text as a reader's screen shows it: the font's hinted tight box at its size,
// whole units (the measure the communicative sheets' two-digit numbers were judged by).
QRectF hintedInkOf(const Op& t)
{
    QFont f(drawnFamily(t));
    f.setPointSizeF(t.size);
    return QFontMetricsF(f).tightBoundingRect(t.text).translated(t.x, t.y);
}

// The ink of a text as drawn: its glyphs' outlines, taken at a hundred times its size.
QRectF inkOf(const Op& t)
{
    QFont f(drawnFamily(t));
    f.setPixelSize(static_cast<int>(std::lround(t.size * 100)));
    QPainterPath path;
    path.addText(0, 0, f, t.text);
    const QRectF r = path.boundingRect();
    return QRectF(r.x() / 100, r.y() / 100, r.width() / 100, r.height() / 100).translated(t.x, t.y);
}

// Every clue number whose ink reaches over a letter drawn in its cell (the letter's left
// within the cell) stands a unit clear of it, and the letter stays inside its cell. Answers
// how many numbers stood over a letter.
int expectNumbersClear(const std::vector<Op>& ops, int fromDigits = 1, bool hinted = false)
{
    const auto ink = [hinted](const Op& t) { return hinted ? hintedInkOf(t) : inkOf(t); };
    std::vector<Op> numbers, cellLetters;
    for (const Op& t : printtest::ofKind(ops, Op::Text)) {
        if (t.font == QStringLiteral("Times"))
            numbers.push_back(t);
        else if (t.text.size() == 1)
            cellLetters.push_back(t);
    }
    int over = 0;
    for (const Op& n : numbers) {
        if (n.text.size() < fromDigits)
            continue;
        // A number stands 3 right of its cell's left edge, its baseline its size below the top.
        const double cellX = n.x - 3, cellY = n.y - n.size;
        const QRectF nInk = ink(n);
        for (const Op& a : cellLetters) {
            if (a.x < cellX || a.x >= cellX + 20 || a.y <= cellY || a.y > cellY + 20)
                continue;
            const QRectF aInk = ink(a);
            EXPECT_LE(aInk.bottom(), cellY + 20) << "the letter " << a.text.toStdString() << " stays in its cell";
            if (nInk.right() + 1 <= aInk.left() || nInk.left() >= aInk.right() + 1)
                continue; // side by side
            ++over;
            EXPECT_GE(aInk.top() - nInk.bottom(), 1.0)
                << n.text.toStdString() << " (size " << n.size << ") over " << a.text.toStdString() << " at " << a.x << ", " << a.y;
        }
    }
    return over;
}

class GridNumbers : public printtest::RecordedPageTest {
protected:
    void SetUp() override
    {
        RecordedPageTest::SetUp();
        printtest::gridOptions();
        blackouts = 1;
        scaletofit = 0;
        newbmp = 0;
        Clipart.reset();
        startPage();
        page->CurrentLine = 150;
    }
    // WAX and MEW across on rows 1, 3, .. 11 of a 7 x 11 grid, numbered 1 to 12, two to a row;
    // and MOM down from the M of row 7 (number 8) through the M of row 9, which is number 10
    // for MEW across alone.
    static void layTwelveAndMom()
    {
        std::vector<printtest::Placed> words;
        for (Integer r = 0; r < 6; ++r) {
            words.push_back({"WAX", 1, 1 + 2 * r, 2});
            words.push_back({"MEW", 5, 1 + 2 * r, 2});
        }
        words.push_back({"MOM", 5, 7, 1});
        printtest::layWords(7, 11, words);
    }
    std::vector<Op> communicative(qint64 sheet)
    {
        worksheet = 2;
        page->g().clearOps();
        MainWindow1::instance().DrawCrosswordCom(*page, page->g(), 56, sheet, vpxtest::stateDescription(2));
        return page->g().ops();
    }
    std::vector<Op> crossword()
    {
        worksheet = 1;
        page->g().clearOps();
        MainWindow1::instance().DrawCrossword(*page, page->g(), 56, vpxtest::stateDescription(1));
        return page->g().ops();
    }
};

// Sheet B writes MOM down; its last M is in the cell numbered 10 for MEW across: the Down
// answer sat 2 units up, as under a one-digit number, and the M touched the "10".
TEST_F(GridNumbers, TwoDigitNumberClearOfALetterFromAnotherWord)
{
    layTwelveAndMom();
    for (const qint64 sheet : {1, 2}) {
        SCOPED_TRACE(sheet);
        const auto ops = communicative(sheet);
        EXPECT_GE(expectNumbersClear(ops, 2, true), sheet == 1 ? 3 : 1);
    }
    // The answer reads on one line: MOM's three letters share their column and stand 20 apart.
    const auto ops = communicative(2);
    std::vector<double> ys;
    for (const Op& t : printtest::ofKind(ops, Op::Text))
        if (t.font != QStringLiteral("Times") && t.text.size() == 1 && (t.text == "M" || t.text == "O"))
            ys.push_back(t.y);
    ASSERT_EQ(ys.size(), 3u);
    EXPECT_EQ(ys[1] - ys[0], 20);
    EXPECT_EQ(ys[2] - ys[1], 20);
    if (qEnvironmentVariableIntValue("VPX_WRITE_DOCS") == 1) {
        // The grid of sheet B, at three pixels a unit, numbers at 8 and at 10 points side by side.
        QImage image(QSize(2 * 170, 240) * 3, QImage::Format_RGB32);
        image.fill(Qt::white);
        image.setDotsPerMeterX(2835); // 72 an inch: a point is a unit, as on the paper
        image.setDotsPerMeterY(2835);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        for (const Integer size : {8, 10}) {
            numbersize = size;
            const auto sheet = communicative(2);
            painter.save();
            painter.scale(3, 3);
            painter.translate(size == 8 ? -225 : 170 - 225, -140);
            platform::Graphics(&painter, 612, 792).replay(sheet);
            painter.restore();
        }
        painter.end();
        image.save(QStringLiteral(VPX_SOURCE_DIR "/docs/communicative_sheet_b_numbers.png"));
    }
}

// Numbers at 9 and 10 points reach down to the answers written in (communicative) and to the
// hint letters (crossword, first letters given): each stands a unit clear of its letter.
// The letters in each face that stands in for Arial on this machine, named as the puzzle's
// font: their heights differ (DejaVu's capitals are the tallest), and the numbers keep clear
// of each.
TEST_F(GridNumbers, LargeNumbersClearOfTheirCellsLetters)
{
    layTwelveAndMom();
    const QStringList faces{QStringLiteral("Arial"), QStringLiteral("Nimbus Sans"), QStringLiteral("DejaVu Sans")};
    for (const QString& face : faces.mid(1))
        ASSERT_TRUE(QFontDatabase::hasFamily(face)) << face.toStdString() << ": scripts/setup installs it";
    for (const QString& face : faces)
        for (const Integer size : {8, 9, 10})
            for (const Integer lower : {1, 0}) {
                SCOPED_TRACE(testing::Message() << face.toStdString() << ", numbers at " << size
                                                << (lower ? "" : ", lower case"));
                puzzlefont = face;
                numbersize = size;
                lettercase = lower ? 1 : 0;
                for (const qint64 sheet : {1, 2})
                    EXPECT_GT(expectNumbersClear(communicative(sheet), size > 8 ? 1 : 2), 0);
                hints = 1;
                EXPECT_GT(expectNumbersClear(crossword(), size > 8 ? 1 : 2), 0);
                hints = 0;
            }
}

// Where nothing touched, nothing moves: numbers at 8 points keep their size.
TEST_F(GridNumbers, SmallNumbersKeepTheirSize)
{
    layTwelveAndMom();
    numbersize = 8;
    hints = 1;
    for (const auto& ops : {communicative(1), crossword()})
        for (const Op& t : printtest::ofKind(ops, Op::Text))
            if (t.font == QStringLiteral("Times")) {
                EXPECT_EQ(t.size, 8);
            }
}

} // namespace
