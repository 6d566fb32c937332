// Real print runs of the code-cracker puzzle with its solution into PDF files, read back with
// pdftotext: every code number printed in the puzzle's grid and message boxes is the number
// under which the solution sheet's code table lists that letter. Made from the crossword in
// the main window and on a grid of its own. Set VPX_WRITE_DOCS=1 to write pictures of the
// pages under docs/.
#include "print/crossword_fixture.h"
#include "print/pdf_readback.h"
#include "print/print_fixture.h"

#include "mainwindow/mainwindow1.h"
#include "model/fill.h"
#include "model/globals.h"
#include "platform/dialogs.h"
#include "platform/random.h"

#include <QFile>
#include <QTemporaryDir>

#include <cmath>
#include <map>
#include <set>

namespace {

using namespace Globals;
using printtest::PdfWord;

bool isNumber(const PdfWord& w)
{
    bool ok = false;
    w.text.toInt(&ok);
    return ok;
}

// The small numbers (6 points) of a page within a band of y.
std::vector<PdfWord> smallNumbers(const std::vector<PdfWord>& words, int page, double top, double bottom)
{
    std::vector<PdfWord> out;
    for (const auto& w : words)
        if (w.page == page && isNumber(w) && w.yMax - w.yMin < 8 && w.yMin >= top && w.yMax <= bottom)
            out.push_back(w);
    return out;
}

// Letter -> code number from the solution sheet's code table: the numbers on one baseline
// over the letters on the next, 20 apart from `left`.
std::map<QChar, int> codeTable(const std::vector<PdfWord>& words, int page, double left, double numberBase,
                               double letterBase)
{
    std::map<int, int> numberOfColumn;
    std::map<int, QChar> letterOfColumn;
    for (const auto& w : words) {
        if (w.page != page || w.xMin < left || w.xMin > left + 520)
            continue;
        const int column = static_cast<int>((w.xMin - left) / 20);
        if (w.yMin > numberBase - 13 && w.yMax < numberBase + 4 && isNumber(w))
            numberOfColumn[column] = w.text.toInt();
        else if (w.yMin > letterBase - 13 && w.yMax < letterBase + 4 && w.text.size() == 1)
            letterOfColumn[column] = w.text.at(0);
    }
    std::map<QChar, int> code;
    for (const auto& [column, letter] : letterOfColumn)
        if (numberOfColumn.count(column))
            code[letter] = numberOfColumn[column];
    return code;
}

class CodeCrackerPdf : public printtest::PdfPrintTest {
protected:
    void SetUp() override
    {
        PdfPrintTest::SetUp();
        worksheet = 3;
        printsolution = true;
        printclues = false;
        message = true;
        cmess = QStringLiteral("Crack the code, win a prize!");
        level = 2;
        hints = 0;
        blackouts = 0;
        lettercase = 1;
        puzzlefont = QStringLiteral("Arial");
        MainWindow1::instance().Instruct();
        platform::random().seed(2026);
    }
    // The table read back is a whole code: 26 letters, 26 different numbers.
    static void expectWholeCode(const std::map<QChar, int>& code)
    {
        ASSERT_EQ(code.size(), 26u);
        std::set<int> numbers;
        for (const auto& [letter, n] : code) {
            EXPECT_TRUE(letter >= QLatin1Char('A') && letter <= QLatin1Char('Z')) << QString(letter);
            numbers.insert(n);
        }
        EXPECT_EQ(numbers.size(), 26u);
        EXPECT_EQ(*numbers.begin(), 1);
        EXPECT_EQ(*numbers.rbegin(), 26);
    }
    // Each printed number of a grid sits in a cell whose letter the code gives that number.
    static void expectGridAgrees(const std::vector<PdfWord>& numbers, const std::map<QChar, int>& code, double gx,
                                 double gy, double pitchX, double pitchY, Integer cols, Integer rows)
    {
        Integer letterCells = 0;
        for (Integer r = 1; r <= rows; ++r)
            for (Integer c = 1; c <= cols; ++c)
                letterCells += !fletter(c, r).isEmpty();
        EXPECT_EQ(static_cast<Integer>(numbers.size()), letterCells);
        for (const auto& w : numbers) {
            const Integer c = static_cast<Integer>(std::floor((w.xMin - gx) / pitchX)) + 1;
            const Integer r = static_cast<Integer>(std::floor((w.yMin - gy) / pitchY)) + 1;
            ASSERT_TRUE(c >= 1 && c <= cols && r >= 1 && r <= rows) << w.text << " at " << w.xMin << "," << w.yMin;
            const QString t = fletter(c, r);
            ASSERT_FALSE(t.isEmpty()) << c << "," << r;
            EXPECT_EQ(w.text.toInt(), code.at(t.at(0))) << t << " at " << c << "," << r;
        }
    }
    // The message boxes hold the numbers of the message's letters, box k for character k.
    static void expectMessageAgrees(const std::vector<PdfWord>& numbers, const std::map<QChar, int>& code, double left,
                                    double top, double pitchX, double pitchY)
    {
        int letters = 0;
        for (const QChar ch : cmess)
            letters += ch.isLetter();
        EXPECT_EQ(static_cast<int>(numbers.size()), letters);
        for (const auto& w : numbers) {
            const int column = static_cast<int>(std::floor((w.xMin - left) / pitchX));
            const int row = static_cast<int>(std::floor((w.yMin - top) / pitchY));
            const int k = 26 * row + column;
            ASSERT_LT(k, cmess.size());
            EXPECT_EQ(w.text.toInt(), code.at(cmess.at(k).toUpper())) << "box " << k + 1;
        }
    }
};

TEST_F(CodeCrackerPdf, FromTheCurrentCrosswordPuzzleAndSolutionAgree)
{
    xzone = yzone = 12;
    printtest::fillFrom({{"CROSSWORD", "A puzzle of crossing words"}, {"ACORN", "Seed of an oak"},
                         {"NOTE", "A short message"}, {"ZEBU", "Humped ox"}, {"BOW", "Knot with two loops"},
                         {"SWORD", "Blade with a hilt"}, {"ORCHARD", "Field of fruit trees"},
                         {"DRUM", "It is beaten in a band"}, {"ROSE", "Flower"}, {"WREN", "Small brown bird"},
                         {"JUMP", "Leap"}, {"FLAX", "Fibre plant"}});
    ASSERT_GE(totalwords, 6);
    // What the "Use Current" word source and the print dialog's OK leave.
    currentclueless = 1;
    ftotalwords = totalwords;
    fxzone = xzone;
    fyzone = yzone;

    const QString file = dir.filePath(QStringLiteral("current.pdf"));
    const auto words = printTo(file);
    ASSERT_EQ(printtest::pageCount(words), 2);
    EXPECT_TRUE(printtest::textOfPage(words, 2).contains(QStringLiteral("Solution")));

    // The print run's page: print area from (21, 28), 568 wide.
    const double L = 21, T = 28, W = 568;
    const auto code = codeTable(words, 2, (612 - 520) / 2, 570, 590);
    expectWholeCode(code);

    // Puzzle page: the grid's numbers above the code table, the message's in its boxes.
    const double x0 = std::trunc((W - 494) / 2 + L);
    const auto gridNumbers = smallNumbers(words, 1, 0, T + 550);
    ASSERT_FALSE(gridNumbers.empty());
    // The grid hangs from the line cursor: its top is found from the highest number, which
    // stands 1 to 3 units under the top of the first row that holds a letter.
    double highest = 1e9;
    for (const auto& w : gridNumbers)
        highest = std::min(highest, w.yMin);
    Integer firstRow = 1;
    while (firstRow < yzone && [&] {
        for (Integer c = 1; c <= xzone; ++c)
            if (!fletter(c, firstRow).isEmpty())
                return false;
        return true;
    }())
        ++firstRow;
    const double gy = highest - 3 - 21 * static_cast<double>(firstRow - 1);
    const double gx = std::trunc((W - (19 * xzone + 5)) / 2.0 + L);
    expectGridAgrees(gridNumbers, code, gx, gy, 19, 21, xzone, yzone);
    expectMessageAgrees(smallNumbers(words, 1, T + 640, T + 710), code, x0, T + 640, 19, 22);

    // Solution page: its own grid and message boxes say the same.
    const double sx = std::trunc(L + (W - (20 * xzone + 5)) / 2.0);
    const double sy = 90 + (440 - 22 * yzone) / 2;
    expectGridAgrees(smallNumbers(words, 2, sy, sy + 21 * yzone), code, sx, sy, 20, 21, xzone, yzone);
    expectMessageAgrees(smallNumbers(words, 2, 640, 710), code, (612 - 520) / 2, 640, 20, 23);

    printtest::writeDocsPicture(file, 1, QStringLiteral("print-codecracker"));
    printtest::writeDocsPicture(file, 2, QStringLiteral("print-codecracker-solution"));
}

TEST_F(CodeCrackerPdf, OnItsOwnGridPuzzleAndSolutionAgree)
{
    const char* list[] = {"PUZZLE", "LETTER", "NUMBER", "CIPHER", "SECRET", "ANSWER", "MESSAGE", "GRID",
                          "TABLE", "CLUE", "SOLVE", "HIDDEN", "CRACK", "WORD", "KEY", "BOX"};
    fwcnt = 0;
    for (const char* w : list)
        fwords(++fwcnt) = QString::fromLatin1(w);
    // What the print dialog's OK does for a puzzle on a grid of its own.
    currentclueless = 0;
    Wordlistlines = false;
    xzone = 10;
    yzone = 10;
    oldxzone = xzone;
    oldyzone = yzone;
    xzone = yzone = fxzone = fyzone = 15;
    SetCWords();
    ASSERT_EQ(xzone, 10);
    ASSERT_GE(ftotalwords, 8);

    const QString file = dir.filePath(QStringLiteral("own.pdf"));
    const auto words = printTo(file);
    ASSERT_EQ(printtest::pageCount(words), 2);

    const auto code = codeTable(words, 2, 46, 550, 570);
    expectWholeCode(code);
    expectGridAgrees(smallNumbers(words, 1, 135, 135 + 21 * 15), code, 163, 135, 19, 21, 15, 15);
    expectMessageAgrees(smallNumbers(words, 1, 620, 690), code, 55, 620, 19, 23);
    expectGridAgrees(smallNumbers(words, 2, 155, 155 + 23 * 15), code, 163, 155, 20, 23, 15, 15);
    expectMessageAgrees(smallNumbers(words, 2, 620, 690), code, 46, 620, 20, 23);
    // The solution's word lists: every placed word, left and right of the grid.
    const QStringList solution = printtest::textOfPage(words, 2);
    for (Integer k = 1; k <= std::min<Integer>(ftotalwords, 30); ++k)
        EXPECT_TRUE(solution.contains(flist(k))) << flist(k);

    printtest::writeDocsPicture(file, 1, QStringLiteral("print-codecracker-own"));
    printtest::writeDocsPicture(file, 2, QStringLiteral("print-codecracker-own-solution"));
}

} // namespace
