// How printed crosswords fill their sheets, read back from real PDF files: no sheet holds
// only its frame and footer, a list heading never lands below the body, and nothing typed is
// lost off a sheet (clues taller than a body, words wider than a column, over-wide titles).
// Set VPX_WRITE_DOCS=1 to write pictures of the pages under docs/.
#include "print/crossword_fixture.h"
#include "print/pdf_readback.h"
#include "print/print_fixture.h"

#include "model/globals.h"
#include "platform/graphics.h"
#include "platform/random.h"

#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <cstdint>

namespace {

using namespace Globals;
using printtest::PdfWord;
using printtest::pageCount;
using printtest::textOfPage;

// The body of a Letter sheet with the report's margins ends above the footer band at 719.
constexpr double kFooterTop = 719;

// The words of a page that stand in its body, not in the footer band.
QStringList bodyWords(const std::vector<PdfWord>& words, int page)
{
    QStringList out;
    for (const auto& w : words)
        if (w.page == page && w.yMax < kFooterTop)
            out << w.text;
    return out;
}

class PrintedSheets : public printtest::GridPdfTest {
protected:
    // A teacher's 15-word worksheet, built by the fill.
    void fifteenWords()
    {
        platform::random().seed(15);
        printtest::fillFrom({
            {"VOLCANO", "A mountain that can erupt"},        {"GLACIER", "A slow river of ice"},
            {"DESERT", "A dry and sandy place"},             {"ISLAND", "Land with water all around"},
            {"CANYON", "A deep valley with steep sides"},    {"RIVER", "Water that flows to the sea"},
            {"OCEAN", "The largest body of salt water"},     {"FOREST", "Many trees growing together"},
            {"VALLEY", "Low land between hills"},            {"PLATEAU", "A high flat area of land"},
            {"DELTA", "Where a river fans out into the sea"}, {"LAGOON", "Shallow water cut off by a reef"},
            {"TUNDRA", "A cold treeless plain"},             {"SWAMP", "Wet and muddy ground"},
            {"PRAIRIE", "A wide grassy plain"},
        });
        ASSERT_GE(totalwords, 12);
        worksheet = 1;
    }
};

TEST_F(PrintedSheets, NoSheetHoldsOnlyItsFrameAndFooter)
{
    // Blackouts + Grid, two columns, missing-letter clues, vowels given, word list, footer and
    // solution: at some clue sizes the word list's last row used to end right at the foot of
    // the body, and the break after it sent a sheet with nothing but its frame and footer.
    fifteenWords();
    blackouts = 1;
    cluecolumns = 2;
    wordlisttype = 3;
    hints = 2;
    instructions = QStringLiteral("Fill in the missing letters of each answer, then write the answers in the grid. "
                                  "The vowels are given in the grid to help you. Check your spelling with the word list "
                                  "at the foot of the page before you hand the sheet in. Every answer is a landform or a body "
                                  "of water that we met in this term's geography lessons: a volcano, a glacier, a desert and "
                                  "the rest. Work on your own first; when you have finished, swap sheets with your neighbour "
                                  "and mark each other's answers. Ask for a clean sheet if you need one, and "
                                  "keep your finished sheet in the geography folder with the others from this term.");
    printwordlist = true;
    printsolution = true;
    // The least number of sheets that holds each: at 15 points the word list's last row is the
    // body's last line; at 16 the list goes on to a second sheet.
    const int least[] = {2, 2, 2, 2, 3};
    for (Integer size = 12; size <= 16; ++size) {
        SCOPED_TRACE(testing::Message() << "clue size " << size);
        cluesize = size;
        const auto words = printTo(pdf(QStringLiteral("worksheet-%1").arg(size)));
        const int pages = pageCount(words);
        EXPECT_EQ(pages, least[size - 12]);
        EXPECT_TRUE(textOfPage(words, pages).contains(QStringLiteral("Solution")));
        for (int p = 1; p < pages; ++p)
            EXPECT_FALSE(bodyWords(words, p).isEmpty()) << "page " << p << " holds only its frame and footer";
    }
}

TEST_F(PrintedSheets, EveryTextIsMeasuredOnceSoMeasuringGrowsWithTheClues)
{
    // Two-column lists over several sheets, the word list and the answers on the solution
    // sheet: four times the clues is at most about four times the measuring, in calls and in
    // characters measured (an entry waiting for the next sheet used to be measured again on
    // every pass).
    printwordlist = true;
    printsolution = true;
    solutiontype = 2;
    const auto measure = [](int clues) {
        printtest::longList(clues);
        platform::Graphics::resetMeasured();
        const auto sheets = printtest::print();
        EXPECT_GE(sheets.size(), 2u);
        return platform::Graphics::measured();
    };
    const auto fifty = measure(50);
    const auto twoHundred = measure(200);
    std::printf("measured: 50 clues %lld calls, %lld characters; 200 clues %lld calls, %lld characters\n", fifty.calls,
                fifty.chars, twoHundred.calls, twoHundred.chars);
    EXPECT_LE(twoHundred.calls, 4.4 * fifty.calls);
    EXPECT_LE(twoHundred.chars, 4.4 * fifty.chars);
    // A clue is measured for its height, its number, its word-list entry and its answer:
    // a few texts each, not one more for every pass it waits.
    EXPECT_LE(twoHundred.calls, 4 * 200);
}

// The ops of the first text drawn with this text, and the sheet it is on; sheet -1 if none.
std::pair<int, platform::GraphicsOp> firstText(const std::vector<printtest::Sheet>& sheets, const QString& text,
                                               bool headingStyle = false)
{
    for (size_t s = 0; s < sheets.size(); ++s)
        for (const auto& op : printtest::texts(sheets[s]))
            if (op.text == text && (!headingStyle || (op.bold && op.underline)))
                return {static_cast<int>(s), op};
    return {-1, {}};
}

TEST_F(PrintedSheets, TheDownHeadingStandsOnTheBodyWithItsFirstEntry)
{
    // One clue column, the Across list ending at every height near the foot of the first sheet:
    // the heading used to be drawn with no fit test, below the body and on no page.
    cluecolumns = 1;
    int moved = 0, kept = 0, firstMoved = 0;
    for (int n = 56; n <= 84; ++n) {
        SCOPED_TRACE(testing::Message() << n << " words");
        printtest::longList(n);
        const auto sheets = printtest::print();
        const auto [sheet, heading] = firstText(sheets, QStringLiteral("Down"), true);
        ASSERT_GE(sheet, 0);
        EXPECT_LT(heading.y, 718) << "on the body";
        // The first Down entry stands one clue line under it, on the same sheet.
        const auto texts = printtest::texts(sheets[static_cast<size_t>(sheet)]);
        const auto headingY = heading.y; // a lambda captures no structured binding in clang 14
        const auto at = std::find_if(texts.begin(), texts.end(), [&](const auto& op) { return op.y == headingY && op.bold; });
        ASSERT_NE(at, texts.end());
        ASSERT_NE(at + 1, texts.end());
        EXPECT_TRUE((at + 1)->text.endsWith(QLatin1Char(')'))) << (at + 1)->text.toStdString();
        EXPECT_EQ((at + 1)->y, heading.y + 13) << "a wrapped line of Arial 12 measures 13";
        // The last Across entry: the heading is under it on its sheet, or opens the next one
        // because the heading and the first Down entry did not fit under it.
        int lastSheet = -1;
        double lastY = 0;
        for (size_t s = 0; s <= static_cast<size_t>(sheet); ++s)
            for (const auto& op : printtest::texts(sheets[s]))
                if (op.text.startsWith(QStringLiteral("Clue")) && op.y < (s == static_cast<size_t>(sheet) ? heading.y : 1e9)) {
                    lastSheet = static_cast<int>(s);
                    lastY = op.y;
                }
        if (lastSheet == sheet) {
            EXPECT_EQ(heading.y, lastY + 3 * 13);
            ++kept;
        } else {
            EXPECT_EQ(sheet, lastSheet + 1);
            EXPECT_EQ(heading.y, 29 + 14 + 20) << "at the top of the next sheet's body";
            EXPECT_GE(lastY + 3 * 13 + 2 * 13, 717) << "the heading and its first entry would have fitted";
            ++moved;
            firstMoved = firstMoved ? firstMoved : n;
        }
    }
    EXPECT_GT(moved, 0);
    EXPECT_GT(kept, 0);
    if (firstMoved && qEnvironmentVariableIntValue("VPX_WRITE_DOCS") == 1) {
        printtest::longList(firstMoved);
        const QString file = pdf(QStringLiteral("down-heading"));
        printTo(file);
        printtest::writeDocsPicture(file, 2, QStringLiteral("print-one-column-down-heading"));
    }
}

// Tokens that say where they come from ("c3w17": clue 3, word 17), about `chars` long.
QString numberedWords(const QString& prefix, int chars)
{
    QString out;
    for (int i = 1; out.size() < chars; ++i)
        out += prefix + QStringLiteral("w%1 ").arg(i);
    return out.trimmed();
}

// `chars` capital letters with no blank and no repeating pattern.
QString unbrokenWord(int chars)
{
    QString out;
    std::uint32_t s = 12345;
    for (int i = 0; i < chars; ++i) {
        s = s * 1103515245u + 12345u;
        out += QChar(u'A' + static_cast<char16_t>((s >> 16) % 26));
    }
    return out;
}

// A crossword of `rows` rows under which the headings land lower the taller it is: a Down word
// down the first column, an Across word from its top and one from its foot (Across 1 and 2,
// Down 1), with these clues.
void headedGrid(Integer rows, const QString& across, const QString& down)
{
    const QString column = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ").left(static_cast<int>(rows));
    const QByteArray top = (QStringLiteral("A") + QString(9, QLatin1Char('X'))).toLatin1();
    const QByteArray foot = (column.right(1) + QStringLiteral("QQQ")).toLatin1();
    const QByteArray downWord = column.toLatin1();
    const QByteArray acrossClue = across.toUtf8(), downClue = down.toUtf8();
    printtest::layWords(10, rows,
                        {{top.constData(), 1, 1, 2, acrossClue.constData()},
                         {downWord.constData(), 1, 1, 1, downClue.constData()},
                         {foot.constData(), 1, rows, 2, "Short"}});
}

TEST_F(PrintedSheets, EveryHeadingStandsOnTheSheetOfItsFirstEntry)
{
    // Long first clues under grids of every height, in two columns and in one: a heading whose
    // first entry would not stand under it on the sheet (the Down list's in two columns, the
    // Across list's in both) used to stay alone at the foot of the sheet, the entries all on
    // the next one. Now the headings start the next sheet with their entries.
    struct Case {
        const char* name;
        int columns;
        int acrossChars, downChars;
    };
    const Case cases[] = {
        {"two columns, a long first Down clue", 2, 20, 560},
        {"two columns, a long first Across clue", 2, 560, 20},
        {"two columns, both long", 2, 560, 560},
        {"one column, a long first Across clue", 1, 1100, 20},
    };
    for (const Case& c : cases) {
        int moved = 0, kept = 0;
        for (Integer rows = 6; rows <= 20; ++rows) {
            SCOPED_TRACE(testing::Message() << c.name << ", " << rows << " rows");
            cluecolumns = c.columns;
            headedGrid(rows, numberedWords(QStringLiteral("a"), c.acrossChars), numberedWords(QStringLiteral("d"), c.downChars));
            const auto sheets = printtest::print();
            bool onSecond = false;
            for (const auto& [heading, first] : {std::pair{"Across", "aw1 "}, std::pair{"Down", "dw1 "}}) {
                const auto [sheet, op] = firstText(sheets, QString::fromLatin1(heading), true);
                ASSERT_GE(sheet, 0) << heading;
                onSecond = onSecond || sheet > 0;
                int entrySheet = -1;
                double entryY = 0;
                for (size_t s2 = 0; s2 < sheets.size() && entrySheet < 0; ++s2)
                    for (const auto& t : printtest::texts(sheets[s2]))
                        if (t.text.startsWith(QString::fromLatin1(first)) || t.text == QString::fromLatin1(first).trimmed()) {
                            entrySheet = static_cast<int>(s2);
                            entryY = t.y;
                            break;
                        }
                EXPECT_EQ(entrySheet, sheet) << "the first entry under the " << heading << " heading";
                EXPECT_GT(entryY, op.y);
            }
            (onSecond ? moved : kept) += 1;
        }
        SCOPED_TRACE(c.name);
        EXPECT_GT(kept, 0) << "under a short grid the headings keep their place";
        EXPECT_GT(moved, 0) << "under a tall grid they start the next sheet";
    }
    if (qEnvironmentVariableIntValue("VPX_WRITE_DOCS") == 1) {
        cluecolumns = 2;
        headedGrid(20, numberedWords(QStringLiteral("a"), 20), numberedWords(QStringLiteral("d"), 560));
        const QString file = pdf(QStringLiteral("headings-with-entries"));
        printTo(file);
        printtest::writeDocsPicture(file, 1, QStringLiteral("print-clue-headings-grid-sheet"));
        printtest::writeDocsPicture(file, 2, QStringLiteral("print-clue-headings-with-entries"));
    }
}

TEST_F(PrintedSheets, NothingTypedIsLostOffTheSheet)
{
    // Ten clues of 5,000 characters (each taller than a whole body) in one and in two columns,
    // one clue that is a single word of 5,000 letters, and a title of 1,000 characters: every
    // word reaches the paper, inside the print area (Letter: x 21 to 589, y 28 to 755).
    const QString title = numberedWords(QStringLiteral("t"), 1000);
    const QString word = unbrokenWord(5000);
    for (int columns : {1, 2}) {
        SCOPED_TRACE(testing::Message() << columns << " columns");
        printtest::longList(10);
        for (Integer k = 1; k <= 10; ++k)
            clist(k) = numberedWords(QStringLiteral("c%1").arg(k), 5000);
        clist(4) = word;
        cluecolumns = columns;
        Puzzletitle = title;
        const QString file = pdf(QStringLiteral("long-texts-%1").arg(columns));
        const auto words = printTo(file);
        QSet<QString> seen;
        QString capitals; // the pieces of the long word, in reading order
        for (const auto& w : words) {
            seen.insert(w.text);
            if (w.text.contains(QRegularExpression(QStringLiteral("^[A-Z]+$"))))
                capitals += w.text;
            EXPECT_GE(w.xMin, 20.5) << w.text.toStdString();
            EXPECT_LE(w.xMax, 589.5) << w.text.left(40).toStdString();
            EXPECT_LE(w.yMax, 755) << w.text.left(40).toStdString();
        }
        int missing = 0;
        for (const QString& t : title.split(QLatin1Char(' ')))
            missing += seen.contains(t) ? 0 : 1;
        for (Integer k = 1; k <= 10; ++k)
            if (k != 4)
                for (const QString& t : clist(k).split(QLatin1Char(' ')))
                    missing += seen.contains(t) ? 0 : 1;
        EXPECT_EQ(missing, 0);
        EXPECT_EQ(capitals, word) << "the 5,000-letter word, cut across lines, is whole in reading order";
        std::printf("%d columns: %d pages\n", columns, pageCount(words));
        if (columns == 1) {
            printtest::writeDocsPicture(file, 1, QStringLiteral("print-long-title-fitted"));
            printtest::writeDocsPicture(file, 2, QStringLiteral("print-long-clue-continued"));
        }
    }
}

} // namespace
