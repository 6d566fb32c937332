// The three find-a-word puzzles as a user prints them: the puzzle request window's Use
// Current, the type's print dialog, OK, and the PDF of the puzzle and its solution read back
// with pdftotext. The find-a-word grid is rebuilt from the letters' boxes and every listed
// word is found in it in the allowed directions.
#include "print/pdf_readback.h"

#include "dialogs/printcfwnd.h"
#include "dialogs/printcirclewnd.h"
#include "dialogs/printfwnd.h"
#include "dictionary/currentwnd.h"
#include "model/fill.h"
#include "model/globals.h"
#include "platform/random.h"

#include "mainwindow/mainwindow1.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QApplication>
#include <QTest>

#include <map>

namespace {

using namespace Globals;
using printtest::PdfWord;
using platform::DialogAnswer;
using platform::Dialogs;

const char* const kFruit[] = {"APPLE", "BANANA", "CHERRY", "DATE", "FIG", "GRAPE", "KIWI", "LEMON",
                              "LIME", "MANGO", "MELON", "OLIVE", "PEACH", "PEAR", "PLUM", "SAGE"};

class FindAWordPdf : public printtest::PdfPrintTest {
protected:
    void SetUp() override
    {
        PdfPrintTest::SetUp();
        puzzlefont = QStringLiteral("Arial");
        printborder = false;
        printfooter = false;
        printclues = true;
        printsolution = true;
        direction = 2;
        flettercase = 1;
        lettercase = 1;
    }
    // A crossword of the words, so that Use Current is offered, with a clue for each.
    static void crosswordOf(int n)
    {
        wcnt = n;
        for (int i = 1; i <= n; ++i) {
            words(i) = QString::fromLatin1(kFruit[i - 1]);
            clues(i) = QStringLiteral("Fruit number %1").arg(i);
        }
        resetwords2();
        ASSERT_GT(totalwords, 0);
    }
    // The request window of the type, and its Use Current.
    static void useCurrent(Integer type)
    {
        Pworksheet = type;
        worksheet = type;
        CurrentWnd& w = CurrentWnd::instance();
        w.Show();
        ASSERT_TRUE(w.CurrentButton->isEnabled());
        QTest::mouseClick(w.CurrentButton, Qt::LeftButton);
        QApplication::processEvents();
    }
    template <class Dialog>
    static void pressOk(const QString& pdf)
    {
        ASSERT_TRUE(Dialog::exists() && Dialog::instance().isVisible());
        Dialogs::script(DialogAnswer::print(pdf));
        QTest::mouseClick(Dialog::instance().template ctl<QAbstractButton>("PushButton1"), Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_FALSE(Dialog::exists());
    }
    static std::vector<PdfWord> onPage(const std::vector<PdfWord>& all, int page)
    {
        std::vector<PdfWord> out;
        for (const auto& w : all)
            if (w.page == page)
                out.push_back(w);
        return out;
    }
    // The one-letter words inside the grid's columns, by (column, row) counted from 1. Rows
    // go by the order of the letters' tops when every row has letters, else from `top`.
    static std::map<std::pair<int, int>, QString> gridOf(const std::vector<PdfWord>& words, double left, int cols,
                                                         double top = -1)
    {
        std::map<int, std::vector<const PdfWord*>> rows;
        for (const auto& w : words)
            if (w.text.size() == 1 && w.text[0].isLetter() && w.xMin >= left && w.xMax <= left + 20 * cols)
                rows[static_cast<int>(w.yMin + 0.5)].push_back(&w);
        std::map<std::pair<int, int>, QString> grid;
        int r = 0;
        for (const auto& [y, row] : rows) {
            ++r;
            for (const PdfWord* w : row) {
                const int rowOf = top < 0 ? r : 1 + static_cast<int>((w->yMin - top) / 20);
                grid[{1 + static_cast<int>(((w->xMin + w->xMax) / 2 - left) / 20), rowOf}] = w->text;
            }
        }
        return grid;
    }
    static bool findIn(const std::map<std::pair<int, int>, QString>& grid, const QString& word, int dirs)
    {
        static const int step[9][2] = {{0, 0}, {0, 1}, {1, 0}, {0, -1}, {-1, 0}, {-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
        for (const auto& [at, letter] : grid) {
            for (int d = 1; d <= dirs; ++d) {
                int k = 0;
                for (; k < word.size(); ++k) {
                    const auto it = grid.find({at.first + k * step[d][0], at.second + k * step[d][1]});
                    if (it == grid.end() || it->second != word.mid(k, 1))
                        break;
                }
                if (k == word.size())
                    return true;
            }
        }
        return false;
    }
};

TEST_F(FindAWordPdf, EveryListedWordIsInThePrintedGrid)
{
    crosswordOf(16);
    for (int seed = 1; seed <= 4; ++seed) {
        SCOPED_TRACE(seed);
        platform::random().seed(static_cast<std::uint64_t>(seed));
        direction = seed % 3; // 2, 4 and 8 directions
        const QString pdf = dir.filePath(QStringLiteral("faw%1.pdf").arg(seed));
        useCurrent(5);
        ASSERT_NO_FATAL_FAILURE(pressOk<PrintFWnd>(pdf));
        const auto all = printtest::wordsOf(pdf);
        ASSERT_EQ(printtest::pageCount(all), 2);
        const auto grid = gridOf(onPage(all, 1), 106, 20); // centred in the block at 56
        EXPECT_EQ(grid.size(), 400u); // 20 x 20, a letter in every cell
        const QStringList page1 = printtest::textOfPage(all, 1);
        EXPECT_TRUE(page1.contains(QStringLiteral("WORDLIST")));
        int listed = 0;
        for (Integer n = 1; n <= ftotalwords; ++n) {
            EXPECT_TRUE(page1.contains(flist(n))) << flist(n);
            EXPECT_TRUE(findIn(grid, flist(n), static_cast<int>(wordir(direction)))) << flist(n);
            ++listed;
        }
        EXPECT_EQ(listed, 16);
        // The solution: the word letters only, and the list under its heading.
        const auto sol = gridOf(onPage(all, 2), 106, 20, 90);
        EXPECT_FALSE(sol.empty());
        for (const auto& [at, letter] : sol)
            EXPECT_EQ(fletter(at.first, at.second).toUpper(), letter);
        EXPECT_TRUE(printtest::textOfPage(all, 2).contains(QStringLiteral("SOLUTION")));
        if (seed == 2) { // 8 directions
            printtest::writeDocsPicture(pdf, 1, QStringLiteral("print-findaword"));
            printtest::writeDocsPicture(pdf, 2, QStringLiteral("print-findaword-solution"));
        }
    }
}

TEST_F(FindAWordPdf, ClueFindAWordWithItsClueList)
{
    crosswordOf(12);
    platform::random().seed(5);
    clues(4).clear();
    wordlisttype = 4;
    const QString pdf = dir.filePath(QStringLiteral("cfaw.pdf"));
    useCurrent(6);
    Dialogs::script(DialogAnswer::press(QStringLiteral("Continue")));
    ASSERT_NO_FATAL_FAILURE(pressOk<PrintCFWnd>(pdf));
    EXPECT_EQ(misscnt, 1);
    const auto all = printtest::wordsOf(pdf);
    ASSERT_EQ(printtest::pageCount(all), 2);
    const QString page1 = printtest::textOfPage(all, 1).join(QLatin1Char(' '));
    EXPECT_TRUE(page1.contains(QStringLiteral("Puzzle Clues"))) << page1;
    // Eleven answer lines for the twelve words, one of them without a clue.
    int lines = 0;
    for (const auto& w : onPage(all, 1))
        lines += w.text.endsWith(QLatin1Char('.')) && w.text.chopped(1).toInt() > 0 && w.xMin > 420 && w.xMin < 440;
    EXPECT_EQ(lines, 11);
    // Each placed word's own clue, numbered by its place in the list.
    for (Integer n = 1; n <= ftotalwords; ++n) {
        if (!currfclues(n).isEmpty()) {
            EXPECT_TRUE(page1.contains(currfclues(n))) << currfclues(n);
        }
    }
    const auto grid = gridOf(onPage(all, 1), 56, 18);
    EXPECT_EQ(grid.size(), 324u);
    for (Integer n = 1; n <= ftotalwords; ++n)
        EXPECT_TRUE(findIn(grid, flist(n), 8)) << flist(n);
    const auto sol = gridOf(onPage(all, 2), 126, 18, 90);
    EXPECT_FALSE(sol.empty());
    for (const auto& [at, letter] : sol)
        EXPECT_EQ(fletter(at.first, at.second), letter);
    printtest::writeDocsPicture(pdf, 1, QStringLiteral("print-cluefindaword"));
    printtest::writeDocsPicture(pdf, 2, QStringLiteral("print-cluefindaword-solution"));
}

// A Chinese list fills its grid with its own characters: every cell of the printed 6 x 6 grid
// holds one of the words' characters, none a Latin letter, so no cell's script marks a word.
TEST_F(FindAWordPdf, AChineseFindAWordShowsOnlyItsWordsCharacters)
{
    const QString han = QStringLiteral("中国大学生");
    fwcnt = 3;
    fwords(1) = QStringLiteral("中国");
    fwords(2) = QStringLiteral("大学");
    fwords(3) = QStringLiteral("学生");
    for (Integer i = 1; i <= 3; ++i)
        fclues(i).clear();
    platform::random().seed(21);
    MainWindow1::instance().fillletters();
    worksheet = 5;
    printsolution = false;
    PrintFWnd::Show();
    PrintFWnd& d = PrintFWnd::instance();
    d.ctl<QComboBox>("HorzPopupMenu2")->setCurrentText(QStringLiteral("6"));
    d.ctl<QComboBox>("VertPopupMenu2")->setCurrentText(QStringLiteral("6"));
    const QString pdf = dir.filePath(QStringLiteral("faw-chinese.pdf"));
    ASSERT_NO_FATAL_FAILURE(pressOk<PrintFWnd>(pdf));
    ASSERT_EQ(ftotalwords, 3);
    const auto all = printtest::wordsOf(pdf);
    // The grid: what stands between the instructions' last line and the list's heading,
    // inside the grid's columns (6 columns centred in the block at 56: x 246 to 366).
    double below = 0, above = 1e9;
    for (const auto& w : all) {
        if (w.text.endsWith(QStringLiteral("directions)")))
            below = w.yMax;
        if (w.text == QStringLiteral("WORDLIST"))
            above = w.yMin;
    }
    ASSERT_GT(below, 0);
    QString cells;
    for (const auto& w : all)
        if (w.yMin > below && w.yMax < above && w.xMin >= 240 && w.xMax <= 372)
            cells += w.text;
    EXPECT_EQ(cells.size(), 36) << qPrintable(cells);
    for (QChar c : cells)
        EXPECT_TRUE(han.contains(c)) << qPrintable(QString(c));
    printtest::writeDocsPicture(pdf, 1, QStringLiteral("print-findaword-chinese"));
}

TEST_F(FindAWordPdf, CircleWithItsWordListAndSolution)
{
    crosswordOf(10);
    platform::random().seed(9);
    printcolour = false;
    const QString pdf = dir.filePath(QStringLiteral("circle.pdf"));
    useCurrent(7);
    ASSERT_NO_FATAL_FAILURE(pressOk<PrintCircleWnd>(pdf));
    const auto all = printtest::wordsOf(pdf);
    ASSERT_EQ(printtest::pageCount(all), 2);
    int letters = 0;
    for (const auto& w : onPage(all, 1))
        letters += w.text.size() == 1 && w.text[0].isLetter();
    EXPECT_EQ(letters, 160);
    const QStringList page1 = printtest::textOfPage(all, 1);
    for (Integer n = 1; n <= ftotalwords; ++n)
        EXPECT_TRUE(page1.contains(flist(n))) << flist(n);
    int solLetters = 0, wordLetters = 0;
    for (const auto& w : onPage(all, 2))
        solLetters += w.text.size() == 1 && w.text[0].isLetter();
    for (Integer r = 1; r <= 8; ++r)
        for (Integer c = 1; c <= 20; ++c)
            wordLetters += !fletter(c, r).isEmpty();
    EXPECT_EQ(solLetters, wordLetters);
    printtest::writeDocsPicture(pdf, 1, QStringLiteral("print-circle"));
    printtest::writeDocsPicture(pdf, 2, QStringLiteral("print-circle-solution"));
}

// A Chinese circle: every one of its 160 places holds a Han character, a square as wide as the
// type size, wider and taller than the capitals the rings were drawn for. On the puzzle page
// and on the key no two characters' boxes, as the reader gives them back, meet.
TEST_F(FindAWordPdf, AChineseCirclePrintsNoLetterOverAnother)
{
    const QStringList han = {QStringLiteral("中国"), QStringLiteral("大学"), QStringLiteral("学生"),
                             QStringLiteral("老师"), QStringLiteral("朋友"), QStringLiteral("电脑")};
    wcnt = static_cast<Integer>(han.size());
    for (int i = 1; i <= wcnt; ++i) {
        words(i) = han[i - 1];
        clues(i) = QStringLiteral("Word %1").arg(i);
    }
    resetwords2();
    ASSERT_GT(totalwords, 0);
    platform::random().seed(4);
    printcolour = false;
    const QString pdf = dir.filePath(QStringLiteral("circle-chinese.pdf"));
    useCurrent(7);
    ASSERT_NO_FATAL_FAILURE(pressOk<PrintCircleWnd>(pdf));
    const auto all = printtest::wordsOf(pdf);
    for (int page = 1; page <= 2; ++page) {
        SCOPED_TRACE(page);
        std::vector<PdfWord> letters;
        for (const auto& w : onPage(all, page))
            if (w.text.size() == 1 && w.text[0].script() == QChar::Script_Han)
                letters.push_back(w);
        if (page == 1)
            EXPECT_EQ(letters.size(), 160u);
        else
            EXPECT_GT(letters.size(), 8u);
        for (size_t i = 0; i < letters.size(); ++i)
            for (size_t j = i + 1; j < letters.size(); ++j) {
                const PdfWord& a = letters[i];
                const PdfWord& b = letters[j];
                const bool meet = std::min(a.xMax, b.xMax) > std::max(a.xMin, b.xMin) &&
                                  std::min(a.yMax, b.yMax) > std::max(a.yMin, b.yMin);
                EXPECT_FALSE(meet) << qPrintable(a.text) << " [" << a.xMin << ".." << a.xMax << " x " << a.yMin << ".."
                                   << a.yMax << "] / " << qPrintable(b.text) << " [" << b.xMin << ".." << b.xMax << " x "
                                   << b.yMin << ".." << b.yMax << "]";
            }
    }
    printtest::writeDocsPicture(pdf, 1, QStringLiteral("print-circle-chinese"));
}

} // namespace
