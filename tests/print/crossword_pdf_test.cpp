// Real print jobs of the standard crossword into PDF files, read back with the poppler tools:
// the printed grid's numbers where they belong, the three solution layouts, a solution that
// goes on over a further sheet, and the grid picture in colour and in grey. Set
// VPX_WRITE_DOCS=1 to write pictures of the pages under docs/.
#include "print/crossword_fixture.h"
#include "print/pdf_readback.h"
#include "print/print_fixture.h"

#include "files/puzzlefile.h"
#include "mainwindow/mainwindow1.h"
#include "model/fill.h"
#include "model/globals.h"
#include "platform/dialogs.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>

namespace {

using namespace Globals;
using platform::DialogAnswer;

using printtest::PdfWord;
using printtest::pageCount;
using printtest::textOfPage;
using printtest::wordsOf;
using printtest::writeDocsPicture;

QString run(const QString& program, const QStringList& args) { return printtest::runTool(program, args); }

class CrosswordPdf : public printtest::PdfPrintTest {
protected:
    void SetUp() override
    {
        PdfPrintTest::SetUp();
        numbersize = 8;
        puzzlefont = QStringLiteral("Arial");
        lettercase = 1;
        blackouts = 0;
        hints = 0;
    }
    QString pdf(const QString& name) const { return dir.filePath(name + QStringLiteral(".pdf")); }
    // A crossword built by the fill from a word list, as Auto Create leaves it.
    void fillCrossword()
    {
        printtest::fillFrom({
            {"CROSSWORD", "A puzzle of crossing words"}, {"ACORN", "Seed of an oak"},
            {"NOTE", "A short written message"},         {"ZEBU", "Humped ox"},
            {"BOW", "Knot with two loops"},              {"SWORD", "Blade with a hilt"},
            {"ORCHARD", "Field of fruit trees"},         {"DRUM", "It is beaten in a band"},
            {"ROSE", "Flower with thorns"},              {"WREN", "Small brown bird"},
        });
        ASSERT_GE(totalwords, 6);
        worksheet = 1;
        wordlisttype = 1;
        MainWindow1::instance().Instruct();
    }
};

TEST_F(CrosswordPdf, FiveByFiveGridNumbersWhereTheyBelong)
{
    printtest::fiveByFive();
    const auto words = printTo(pdf(QStringLiteral("five")));
    ASSERT_EQ(pageCount(words), 1);
    // Numbers at X + 3 of the boxes at 275, 295 (none) and 315.
    std::vector<PdfWord> numbers;
    for (const auto& w : words)
        if (w.text == QStringLiteral("1") || w.text == QStringLiteral("2") || w.text == QStringLiteral("3"))
            numbers.push_back(w);
    ASSERT_GE(numbers.size(), 3u);
    EXPECT_NEAR(numbers[0].xMin, 278, 1.5);
    EXPECT_NEAR(numbers[1].xMin, 318, 1.5);
    EXPECT_NEAR(numbers[2].xMin, 278, 1.5);
    EXPECT_NEAR(numbers[2].yMin - numbers[0].yMin, 40, 1);
    // The clue lists read the numbering the grid made.
    const QStringList page1 = textOfPage(words, 1);
    EXPECT_TRUE(page1.contains(QStringLiteral("Pet")));
    EXPECT_TRUE(page1.contains(QStringLiteral("Sorrow")));
}

TEST_F(CrosswordPdf, StandardCrosswordAndItsThreeSolutionLayouts)
{
    fillCrossword();
    printsolution = true;
    const char* names[] = {"print-solution-full", "print-solution-small", "print-solution-text"};
    for (Integer layout : {0, 1, 2}) {
        SCOPED_TRACE(testing::Message() << "layout " << layout);
        solutiontype = layout;
        const QString file = pdf(QString::fromLatin1(names[layout]));
        const auto words = printTo(file);
        ASSERT_EQ(pageCount(words), 2);
        const QStringList solution = textOfPage(words, 2);
        EXPECT_TRUE(solution.contains(QStringLiteral("Solution")));
        // Every answer in the answers box, after its number.
        MainWindow1::instance().cluenum();
        for (Integer n = 1; n <= ac; ++n)
            EXPECT_TRUE(solution.join(QLatin1Char(' ')).contains(
                QStringLiteral("%1.%2").arg(aq(n)).arg(list(acl(n)))))
                << list(acl(n));
        for (Integer n = 1; n <= dc; ++n)
            EXPECT_TRUE(solution.join(QLatin1Char(' ')).contains(
                QStringLiteral("%1.%2").arg(dq(n)).arg(list(dcl(n)))))
                << list(dcl(n));
        if (layout == 0)
            writeDocsPicture(file, 1, QStringLiteral("print-crossword"));
        writeDocsPicture(file, 2, QString::fromLatin1(names[layout]));
    }
}

// The answer key of a list with ß: the grid has one ß cell for each, and the answers spell
// the words with that one letter too.
TEST_F(CrosswordPdf, TheAnswerKeySpellsSharpSAsTheGrid)
{
    const std::pair<QString, QString> entries[] = {
        {QStringLiteral("STRA\u00dfE"), QStringLiteral("Road in a town")},
        {QStringLiteral("GR\u00d6\u00dfE"), QStringLiteral("Size")},
        {QStringLiteral("FU\u00df"), QStringLiteral("Foot")},
        {QStringLiteral("TASSE"), QStringLiteral("Cup")},
        {QStringLiteral("ROSE"), QStringLiteral("Flower with thorns")},
        {QStringLiteral("STERN"), QStringLiteral("Star")},
        {QStringLiteral("ESSEN"), QStringLiteral("Food")},
    };
    wcnt = 0;
    for (const auto& [w, clue] : entries) {
        ++wcnt;
        words(wcnt) = w;
        clues(wcnt) = clue;
    }
    startpos = 1;
    resetwords2();
    worksheet = 1;
    wordlisttype = 1;
    MainWindow1::instance().Instruct();
    printsolution = true;
    solutiontype = 2;
    QStringList placed;
    for (Integer n = 1; n <= totalwords; ++n)
        placed << list(n);
    ASSERT_TRUE(placed.contains(QStringLiteral("STRA\u00dfE"))) << placed.join(' ').toStdString();
    const QString file = pdf(QStringLiteral("sharp-s"));
    const auto printed = printTo(file);
    ASSERT_EQ(pageCount(printed), 2);
    const QString solution = textOfPage(printed, 2).join(QLatin1Char(' '));
    MainWindow1::instance().cluenum();
    for (Integer n = 1; n <= ac; ++n)
        EXPECT_TRUE(solution.contains(QStringLiteral("%1.%2").arg(aq(n)).arg(list(acl(n))))) << list(acl(n)).toStdString();
    for (Integer n = 1; n <= dc; ++n)
        EXPECT_TRUE(solution.contains(QStringLiteral("%1.%2").arg(dq(n)).arg(list(dcl(n))))) << list(dcl(n)).toStdString();
    EXPECT_TRUE(solution.contains(QStringLiteral("STRA\u00dfE")));
    EXPECT_FALSE(solution.contains(QStringLiteral("STRASSE")));
    EXPECT_FALSE(solution.contains(QStringLiteral("FUSS")));
    writeDocsPicture(file, 2, QStringLiteral("print-solution-sharp-s"));
}

// Forty Chinese answers fill the answers box over several lines: each line breaks between
// answers, never between the characters of one, and ends clear of the box's right edge, in
// the box alone and in the small layout's narrower box.
TEST_F(CrosswordPdf, ChineseAnswersWrapBetweenAnswersInsideTheFrame)
{
    const char* const answers[] = {"电话", "通话", "飞机场", "图书馆", "中国人", "学生", "老师", "朋友", "火车站", "电脑",
                                   "手机", "苹果", "香蕉", "西瓜", "咖啡馆", "大学生", "汽车", "自行车", "飞机", "地铁站"};
    std::vector<printtest::Placed> placed;
    for (int r = 1; r <= 20; ++r) {
        placed.push_back({answers[r - 1], 1, r, 2});
        placed.push_back({answers[20 - r], 12, r, 2});
    }
    printtest::layWords(25, 20, placed);
    printtest::printOptions();
    printclues = false; // only the solution matters here
    printsolution = true;
    struct Layout {
        Integer type;
        double boxLeft, boxTop, boxRight; // Letter: 41 + 531; the small box 612 / 2 - 125 + 250
    };
    for (const Layout& l : {Layout{2, 41, 100, 572}, Layout{1, 181, 300, 431}}) {
        SCOPED_TRACE(testing::Message() << "layout " << l.type);
        solutiontype = l.type;
        const QString file = pdf(QStringLiteral("chinese-%1").arg(l.type));
        printTo(file);
        const auto words = wordsOf(file, true);
        QStringList inBox;
        for (const PdfWord& w : words) {
            const bool chinese = std::any_of(w.text.begin(), w.text.end(), [](QChar c) { return c.unicode() >= 0x3000; });
            if (w.page < 2 || w.yMin < l.boxTop || !chinese)
                continue; // the grid above the box, the headings and the footer
            if (w.text.front().isDigit())
                inBox << w.text;
            EXPECT_LT(w.xMax, l.boxRight - 1) << w.text.toStdString() << " touches the frame";
            EXPECT_GT(w.xMin, l.boxLeft + 1) << w.text.toStdString();
        }
        MainWindow1::instance().cluenum();
        ASSERT_EQ(ac, 40);
        QStringList expected;
        for (Integer n = 1; n <= ac; ++n)
            expected << QStringLiteral("%1.%2").arg(aq(n)).arg(list(acl(n)));
        inBox.sort();
        expected.sort();
        EXPECT_EQ(inBox, expected) << "every answer whole beside its number, once";
        if (l.type == 2)
            writeDocsPicture(file, 2, QStringLiteral("print-solution-chinese"));
    }
}

// A Latin line of answers that the painter would end at the frame of the small layout's
// box (612 / 2 - 125 + 250 = 431 on Letter) goes over to the next line by one answer.
TEST_F(CrosswordPdf, LatinAnswersKeepClearOfTheSmallBoxFrame)
{
    ASSERT_TRUE(OpenFW(QStringLiteral(VPX_TEST_DATA "/print/many_answers.vpxtext")));
    printtest::printOptions();
    printclues = false;
    printsolution = true;
    solutiontype = 1;
    const auto words = printTo(pdf(QStringLiteral("many-clear")));
    int answers = 0;
    for (const PdfWord& w : words) {
        if (w.page < 2 || !w.text.contains(QLatin1Char('.')) || !w.text.front().isDigit())
            continue;
        ++answers;
        EXPECT_LT(w.xMax, 431 - 1) << w.text.toStdString() << " on page " << w.page;
    }
    EXPECT_EQ(answers, 120);
}

TEST_F(CrosswordPdf, SmallSolutionOfManyAnswersGoesOnToAFurtherSheet)
{
    ASSERT_TRUE(OpenFW(QStringLiteral(VPX_TEST_DATA "/print/many_answers.vpxtext")));
    ASSERT_EQ(totalwords, 120);
    printtest::printOptions();
    printclues = false; // only the solution matters here
    printsolution = true;
    solutiontype = 1;
    const QString file = pdf(QStringLiteral("many"));
    const auto words = printTo(file);
    ASSERT_GE(pageCount(words), 3); // the puzzle, the solution, and where its box goes on
    QString solution;
    for (const auto& w : words)
        if (w.page >= 2)
            solution += w.text + QLatin1Char(' ');
    MainWindow1::instance().cluenum();
    ASSERT_EQ(ac, 120);
    for (Integer n = 1; n <= ac; ++n)
        EXPECT_EQ(solution.count(QStringLiteral(" %1.%2 ").arg(aq(n)).arg(list(acl(n)))), 1) << n;
    // Nothing of the solution below the footer band's top on any of its sheets.
    for (const auto& w : words) {
        if (w.page >= 2) {
            EXPECT_LT(w.yMax, 719 + 1) << w.text.toStdString() << " page " << w.page;
        }
    }
    writeDocsPicture(file, 2, QStringLiteral("print-solution-small-many"));
    writeDocsPicture(file, 3, QStringLiteral("print-solution-small-continued"));
}

// The clues and answers of a long print are drawn from the layouts their measures made: the
// PDF must hold what the painter would have drawn from the texts alone, word for word and box
// for box, on every sheet (the clue lists over several sheets and the answers box that goes
// on over a further one).
TEST_F(CrosswordPdf, LongPrintFromKeptLayoutsIsThePaintersOwn)
{
    printtest::longList(200);
    printsolution = true;
    solutiontype = 0;
    const auto kept = printTo(pdf(QStringLiteral("kept")));
    ASSERT_GE(pageCount(kept), 5);

    std::vector<printtest::Sheet> bare = platform::PrintJob::recordedSheets();
    int layouts = 0;
    for (auto& sheet : bare)
        for (auto& op : sheet) {
            layouts += op.layout != nullptr;
            op.layout.reset();
        }
    EXPECT_GT(layouts, 200) << "every clue and every part of the answers box";
    platform::PrinterSetup setup;
    platform::Dialogs::script(DialogAnswer::print(pdf(QStringLiteral("bare"))));
    auto job = setup.startWithDialog();
    ASSERT_TRUE(job);
    for (const auto& sheet : bare)
        job->emitSheet(sheet);
    job.reset();
    const auto painted = wordsOf(pdf(QStringLiteral("bare")));
    ASSERT_EQ(kept.size(), painted.size());
    for (size_t i = 0; i < kept.size(); ++i) {
        const PdfWord& a = kept[i];
        const PdfWord& b = painted[i];
        EXPECT_TRUE(a.page == b.page && a.text == b.text && a.xMin == b.xMin && a.xMax == b.xMax && a.yMin == b.yMin
                    && a.yMax == b.yMax)
            << i << ": " << a.text.toStdString() << " page " << a.page << " at " << a.xMin << "," << a.yMax << " against "
            << b.text.toStdString() << " page " << b.page << " at " << b.xMin << "," << b.yMax;
    }
}

TEST_F(CrosswordPdf, GridPictureInColourAndInGrey)
{
    printtest::fiveByFive();
    const QString jpg = printtest::writeGridJpeg(QDir(dir.path()));
    ASSERT_FALSE(jpg.isEmpty());
    Clipart = platform::Picture::Open(jpg);
    ASSERT_TRUE(Clipart);
    newbmp = 1;
    blackouts = 3;
    for (bool colour : {true, false}) {
        for (bool stretched : {true, false}) {
            SCOPED_TRACE(testing::Message() << "colour " << colour << " stretched " << stretched);
            printpuzzcolour = colour;
            stretch = stretched;
            const QString file = pdf(QStringLiteral("picture"));
            printTo(file);
            // The picture as the file holds it: grey pixels only in black-and-white printing.
            const QString prefix = dir.filePath(QStringLiteral("img"));
            run(QStringLiteral("pdfimages"), {QStringLiteral("-png"), file, prefix});
            const QImage held(prefix + QStringLiteral("-000.png"));
            ASSERT_FALSE(held.isNull());
            EXPECT_EQ(held.allGray(), !colour);
            QFile::remove(prefix + QStringLiteral("-000.png"));
            if (colour && stretched)
                writeDocsPicture(file, 1, QStringLiteral("print-grid-picture"));
        }
    }
}

} // namespace

namespace {

// Two words read back over each other: they share more than half a unit across and more than
// 15% of the shorter one's height (rows that touch share less).
bool overEachOther(const PdfWord& a, const PdfWord& b)
{
    const double dx = std::min(a.xMax, b.xMax) - std::max(a.xMin, b.xMin);
    const double dy = std::min(a.yMax, b.yMax) - std::max(a.yMin, b.yMin);
    return dx > 0.5 && dy > 0.15 * std::min(a.yMax - a.yMin, b.yMax - b.yMin);
}

TEST_F(CrosswordPdf, LongCluesHeadingsWrapClearOfTheCluesAndInsideTheirColumn)
{
    // The preferences' fields take 30 characters: 27 capitals with blanks, and 30 without.
    fillCrossword();
    cluesize = 16;
    struct Case {
        Integer columns;
        const char* across;
        const char* down;
    };
    const Case cases[] = {
        {2, "ACROSS CLUES FOR THE CHILDREN", "DOWN CLUES FOR THE CHILDREN"},
        {2, "ABCDEFGHIJKLMNOPQRSTUVWXYZABCD", "ABCDEFGHIJKLMNOPQRSTUVWXYZABCD"},
        {1, "Across", "ABCDEFGHIJKLMNOPQRSTUVWXYZABCD"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.columns << " columns, " << c.down);
        cluecolumns = c.columns;
        acrosstitle = QString::fromLatin1(c.across);
        downtitle = QString::fromLatin1(c.down);
        const auto words = printTo(pdf(QStringLiteral("headings%1").arg(c.columns)));
        ASSERT_GE(pageCount(words), 1);
        // Every letter of each heading is on paper (a broken heading reads back in pieces).
        QString page1;
        for (const auto& w : words)
            if (w.page == 1)
                page1 += w.text;
        EXPECT_TRUE(page1.contains(QString::fromLatin1(c.down).remove(QLatin1Char(' '))));
        for (size_t i = 0; i < words.size(); ++i) {
            EXPECT_LE(words[i].xMax, 612 - 24) << words[i].text.toStdString() << " past the right margin";
            for (size_t j = i + 1; j < words.size(); ++j)
                if (words[i].page == words[j].page) {
                    EXPECT_FALSE(overEachOther(words[i], words[j]))
                        << words[i].text.toStdString() << " / " << words[j].text.toStdString();
                }
        }
        if (c.columns == 2 && c.down[0] == 'D')
            writeDocsPicture(pdf(QStringLiteral("headings%1").arg(c.columns)), 1, QStringLiteral("print-crossword-long-headings"));
    }
}

} // namespace
