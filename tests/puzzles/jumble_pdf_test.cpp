// Real print runs of the jumble family with their solutions into PDF files, read back with
// pdftotext and pdfimages: each page and its solution, the code words' numbers against the
// printed code table, the cartoon as a real picture. Set VPX_WRITE_DOCS=1 to write pictures
// of the pages under docs/.
#include "print/pdf_readback.h"
#include "puzzles/jumble_fixture.h"

#include "mainwindow/mainwindow1.h"
#include "model/globals.h"

#include <QImage>

#include <algorithm>
#include <map>

namespace {

using namespace Globals;
using printtest::PdfWord;

// Prints each jumble page type from a small word list set up in global state and checks the text,
// numbers and images read back from the finished PDF. Each test fills the globals with
// jumbletest::list(), adjusts them, then calls printType(), which runs the print and returns the
// words with their page and box. Page 1 is expected to be the puzzle and page 2 its solution.
// Adjustments have to come after list(), because it resets the secret clue, the picture, the
// caption and the colour flag.
class JumblePdf : public printtest::PdfPrintTest {
protected:
    void SetUp() override
    {
        PdfPrintTest::SetUp();
        printtest::gridOptions();
        // Every test here expects a second page, which is the solution.
        printsolution = true;
        printborder = false; // no page number in the footer among the numbers read back
        printfooter = false;
        cluesize = 12;
        Lines = 2;
        hints = 1;
    }
    std::vector<PdfWord> printType(Integer type, const QString& name)
    {
        worksheet = type;
        MainWindow1::instance().Instruct();
        const QString file = dir.filePath(name + QStringLiteral(".pdf"));
        auto words = printTo(file);
        printtest::writeDocsPicture(file, 1, name);
        printtest::writeDocsPicture(file, 2, name + QStringLiteral("_solution"));
        // Kept so that a test can run further tools on the same PDF, as the cartoon test does with
        // pdfimages.
        last = file;
        return words;
    }
    QString last;
};

// Joins a page's words with single blanks, so a phrase that is read back as separate words, such
// as "Jumble Words", can be found with contains().
QString pageText(const std::vector<PdfWord>& words, int page)
{
    return printtest::textOfPage(words, page).join(QLatin1Char(' '));
}

// True only if the whole text parses as an integer: "12" counts, a row label such as "1." does
// not.
bool isNumber(const PdfWord& w)
{
    bool ok = false;
    w.text.toInt(&ok);
    return ok;
}

TEST_F(JumblePdf, EachTypePrintsItsPuzzleAndSolution)
{
    struct Case {
        Integer type;
        const char* name;
        QStringList puzzle, solution;
    };
    // "T O E" has blanks because the secret word's letters are read back as three separate words.
    const Case cases[] = {
        {8, "word_jumble", {"Word Jumble", "Jumble Words", "Solution:"}, {"OAT", "EGG", "T O E"}},
        {9, "clue_jumble", {"Clue Jumble", "Jumble Clues", "Grain", "Laid by a hen"}, {"OAT", "EGG", "Foot digit"}},
        {11, "word_match", {"Word Match", "Column A", "___ OAT", "Grain"}, {"OAT", "- Grain"}},
        {13, "word_definitions", {"Word Definitions", "Column B", "OAT"}, {"......", "Grain"}},
        {15, "word_scramble", {"Scrambled Words", "Scramble Clues", "Grain"}, {"Scrambled Words"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        jumbletest::list({"TOE", "OAT", "EGG"}, "TOE", {"Foot digit", "Grain", "Laid by a hen"});
        // Set after list(), which clears it.
        JumbleClue = QStringLiteral("Foot digit");
        const auto words = printType(c.type, QString::fromLatin1(c.name));
        // Stops here on any other count, since the checks below take page 1 for the puzzle and
        // page 2 for the solution.
        ASSERT_EQ(printtest::pageCount(words), 2);
        const QString one = pageText(words, 1), two = pageText(words, 2);
        for (const QString& t : c.puzzle)
            EXPECT_TRUE(one.contains(t)) << t.toStdString() << " in " << one.toStdString();
        for (const QString& t : c.solution)
            EXPECT_TRUE(two.contains(t)) << t.toStdString() << " in " << two.toStdString();
    }
}

TEST_F(JumblePdf, CodeWordsNumbersMatchTheCodeTable)
{
    jumbletest::list({"TOE", "OAT", "EGG", "GOAT"}, "TOE", {"Foot digit", "Grain", "Laid by a hen", "Kid's mother"});
    printjumblesolclue = true;
    JumbleClue = QStringLiteral("Foot digit");
    const auto words = printType(12, QStringLiteral("code_words"));
    ASSERT_EQ(printtest::pageCount(words), 2);
    // Ends up as the lower edge of the last "Table" on page 2; 0 means none was found.
    double tableTop = 0;
    for (const auto& w : words)
        if (w.page == 2 && w.text == QStringLiteral("Table"))
            tableTop = w.yMax;
    ASSERT_GT(tableTop, 0);
    // The table: letters over their numbers, one column per 20 units.
    std::map<int, QString> letterAt;
    std::map<int, int> numberAt;
    for (const auto& w : words) {
        if (w.page != 2 || w.yMin < tableTop)
            continue;
        // Keys a word by its centre in steps of 10. A letter at 96 to 104 and a number at 94 to
        // 106 both give 10, while the next column, centred on 120, gives 12.
        const int col = static_cast<int>(std::lround((w.xMin + w.xMax) / 2 / 10));
        if (isNumber(w))
            numberAt[col] = w.text.toInt();
        else if (w.text.size() == 1)
            letterAt[col] = w.text;
    }
    std::map<QString, int> table;
    for (const auto& [col, letter] : letterAt)
        if (numberAt.count(col))
            table[letter] = numberAt[col];
    // A letter with no number in its column was left out above, so a gap in the table shows up
    // here.
    ASSERT_EQ(table.size(), 26u);
    std::vector<int> numbers;
    for (const auto& [letter, n] : table)
        numbers.push_back(n);
    // Sorted, the numbers must run 1 to 26, so no two letters share one.
    std::sort(numbers.begin(), numbers.end());
    for (int i = 0; i < 26; ++i)
        EXPECT_EQ(numbers[static_cast<size_t>(i)], i + 1);
    // Every number under a letter of the solution's rows is that letter's in the table.
    int checked = 0;
    for (const auto& n : words) {
        if (n.page != 2 || n.yMin >= tableTop - 30 || !isNumber(n))
            continue;
        // Pairs a number with the letter above it: the sums of their edges differ by less than 8,
        // so the centres by less than 4, and the number starts less than 20 below the letter.
        // Letter 100 to 108 over number 101 to 109 gives 208 and 210, a match.
        for (const auto& l : words)
            if (l.page == 2 && l.text.size() == 1 && !isNumber(l) && std::abs((l.xMin + l.xMax) - (n.xMin + n.xMax)) < 8
                && n.yMin - l.yMax > 0 && n.yMin - l.yMax < 20) {
                // A letter absent from the table would look up as 0 and fail.
                EXPECT_EQ(table[l.text.toUpper()], n.text.toInt()) << l.text.toStdString();
                ++checked;
            }
    }
    // Without a minimum, the loop would pass even if it had paired nothing.
    EXPECT_GE(checked, 6);
    // The puzzle page prints the same numbers in the same order.
    auto ordered = [&](int page, double below) {
        std::vector<PdfWord> ns;
        for (const auto& w : words)
            if (w.page == page && isNumber(w) && w.yMin < below)
                ns.push_back(w);
        QStringList out;
        for (const auto& w : ns)
            out << w.text;
        return out;
    };
    // The limit 1e9 takes in all of page 1; on page 2 the cut keeps the table's own numbers out.
    EXPECT_EQ(ordered(1, 1e9), ordered(2, tableTop - 30));
}

TEST_F(JumblePdf, CartoonPrintsARealPicture)
{
    // Red on the left half, blue on the right, so a flat fill or lost colour can be told from the
    // real picture.
    QImage art(300, 100, QImage::Format_RGB32);
    art.fill(QColor(220, 40, 40));
    for (int x = 150; x < 300; ++x)
        for (int y = 0; y < 100; ++y)
            art.setPixelColor(x, y, QColor(40, 40, 220));
    const QString png = dir.filePath(QStringLiteral("cartoon.png"));
    ASSERT_TRUE(art.save(png));
    for (bool colour : {false, true}) {
        SCOPED_TRACE(colour);
        jumbletest::list({"TOE", "OAT", "EGG"}, "TOE");
        Jumbleart = platform::Picture::Open(png);
        ASSERT_TRUE(Jumbleart);
        Caption = QStringLiteral("Who left the tap on?");
        printpuzzcolour = colour;
        const auto words = printType(10, colour ? QStringLiteral("cartoon_jumble_colour") : QStringLiteral("cartoon_jumble"));
        ASSERT_EQ(printtest::pageCount(words), 2);
        EXPECT_TRUE(pageText(words, 1).contains(QStringLiteral("Who left the tap on?")));
        EXPECT_TRUE(pageText(words, 2).contains(QStringLiteral("OAT")));
        const QString list = printtest::runTool(QStringLiteral("pdfimages"), {QStringLiteral("-list"), last});
        // Drops the two heading lines of pdfimages -list; the fields used below are page (0),
        // width (3) and height (4).
        const QStringList rows = list.split(QLatin1Char('\n'), Qt::SkipEmptyParts).mid(2);
        ASSERT_EQ(rows.size(), 1) << list.toStdString();
        const QStringList f = rows.first().simplified().split(QLatin1Char(' '));
        EXPECT_EQ(f.at(0), QStringLiteral("1")); // on the puzzle page, not the solution
        EXPECT_EQ(f.at(3).toInt(), 300); // the whole picture, scaled when drawn
        EXPECT_EQ(f.at(4).toInt(), 100);
        // The picture as stored in the file: grey in black and white, its colours otherwise.
        const QString prefix = dir.filePath(colour ? QStringLiteral("colour") : QStringLiteral("grey"));
        printtest::runTool(QStringLiteral("pdfimages"), {QStringLiteral("-png"), last, prefix});
        const QImage got(prefix + QStringLiteral("-000.png"));
        ASSERT_FALSE(got.isNull());
        // Samples well away from the seam at x 150.
        const QColor left = got.pixelColor(40, 50), right = got.pixelColor(260, 50);
        if (colour) {
            // The source differs by 180 (220 against 40), which leaves room for conversion loss.
            EXPECT_GT(left.red(), left.blue() + 100);
            EXPECT_GT(right.blue(), right.red() + 100);
        } else {
            for (const QColor& c : {left, right}) {
                EXPECT_NEAR(c.red(), c.green(), 6);
                EXPECT_NEAR(c.green(), c.blue(), 6);
            }
            // With the usual luma weights the halves come to about 94 and 61; a plain average of
            // the channels would make both 100 and fail.
            EXPECT_GT(std::abs(left.red() - right.red()), 20); // two tones, not one
        }
    }
}

} // namespace
