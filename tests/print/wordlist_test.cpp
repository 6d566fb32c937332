// The crossword's word list drawn on a bare graphics context (MainWindow1::Wordlist).
#include "common/testing.h"
#include "common/statedescription.h"
#include "print/crossword_fixture.h"

#include "mainwindow/mainwindow1.h"
#include "model/globals.h"
#include "platform/graphics.h"

#include <cmath>

namespace {

using namespace Globals;
using Op = platform::GraphicsOp;

class WordlistDrawing : public vpxtest::ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        cluesize = 12;
        wordlisttype = 1;
        PrintLanguage = QStringLiteral("Default");
        printpuzzcolour = false;
        WordlistHeadingColour = QColor(200, 0, 0);
        WordlistColour = QColor(0, 150, 0);
        BorderColour = QColor(0, 0, 220);
        g.setSheetHandler([this] {
            sheetStarts.push_back(g.ops().size());
        });
    }
    // Words only: the list reads the placed words, not the grid.
    void placeWords(const QStringList& words, Integer rows = 5)
    {
        yzone = rows;
        totalwords = words.size();
        for (Integer i = 1; i <= totalwords; ++i)
            list(i) = words.at(i - 1);
    }
    std::vector<Op> texts() const
    {
        std::vector<Op> out;
        for (const Op& op : g.ops())
            if (op.kind == Op::Text)
                out.push_back(op);
        return out;
    }
    platform::Graphics g{612, 792};
    std::vector<size_t> sheetStarts;
};

TEST_F(WordlistDrawing, SevenNarrowWordsInFourColumns)
{
    placeWords({"TOE", "cat", "Emu", "OWL", "ANT", "BEE", "DOG"});
    MainWindow1::instance().Wordlist(g, vpxtest::stateDescription(1));
    const auto t = texts();
    ASSERT_EQ(t.size(), 8u);
    // The heading: 14 points, underlined, centred on the whole width, 20 below (rows - 1) x 20 + 120.
    EXPECT_EQ(t[0].text, QStringLiteral("WORDLIST"));
    EXPECT_EQ(t[0].size, 14);
    EXPECT_TRUE(t[0].underline);
    EXPECT_EQ(t[0].y, 4 * 20 + 140);
    platform::Graphics m(612, 792);
    m.TextSize = 14;
    EXPECT_EQ(t[0].x, std::trunc((612 - m.StringWidth(QStringLiteral("WORDLIST"))) / 2));

    // Sorted capitals, left to right along a row; the columns 125 apart whatever their width.
    m.TextSize = 12;
    double widest = 50;
    for (const char* w : {"ANT", "BEE", "CAT", "DOG", "EMU", "OWL", "TOE"})
        widest = std::max(widest, std::trunc(m.StringWidth(QString::fromLatin1(w))));
    const double colw = widest + 30;
    ASSERT_LT(colw, 121);
    const double x0 = std::trunc(20 + (612 - 4 * colw) / 2);
    const char* order[] = {"ANT", "BEE", "CAT", "DOG", "EMU", "OWL", "TOE"};
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(order[i]);
        EXPECT_EQ(t[i + 1].text, QString::fromLatin1(order[i]));
        EXPECT_EQ(t[i + 1].x, x0 + 125 * (i % 4));
        EXPECT_FALSE(t[i + 1].underline);
        EXPECT_EQ(t[i + 1].size, 12);
        EXPECT_EQ(t[i + 1].color, QColor(0, 0, 0)); // black and white printing
    }
    EXPECT_EQ(t[1].y, 4 * 20 + 170);
    // The second row moves down by the height of the first row's last entry plus 2.
    EXPECT_EQ(t[5].y, std::trunc(m.StringHeight(QStringLiteral("DOG"), 145) + t[1].y + 2));
    EXPECT_EQ(MainWindow1::instance().pagebottom, 792 - 60);
    EXPECT_TRUE(sheetStarts.empty());
}

TEST_F(WordlistDrawing, AWideWordGivesThreeColumnsAndColours)
{
    printpuzzcolour = true;
    placeWords({"HIPPOPOTAMUSES", "ANT", "BEE", "DOG"}, 20);
    MainWindow1::instance().Wordlist(g, vpxtest::stateDescription(1));
    const auto t = texts();
    ASSERT_EQ(t.size(), 5u);
    EXPECT_EQ(t[0].y, 520); // 20 rows: heading at 520, first row at 550
    EXPECT_EQ(t[0].color, WordlistHeadingColour);
    EXPECT_EQ(t[1].y, 550);
    EXPECT_EQ(t[1].color, WordlistColour);
    platform::Graphics m(612, 792);
    m.TextSize = 12;
    const double colw = std::trunc(m.StringWidth(QStringLiteral("HIPPOPOTAMUSES"))) + 30;
    ASSERT_GE(colw, 121);
    const double x0 = std::trunc(20 + (612 - 3 * colw) / 2);
    // ANT BEE DOG on row 1, HIPPOPOTAMUSES alone on row 2 at the first column.
    EXPECT_EQ(t[3].text, QStringLiteral("DOG"));
    EXPECT_EQ(t[3].x, x0 + 250);
    EXPECT_EQ(t[4].text, QStringLiteral("HIPPOPOTAMUSES"));
    EXPECT_EQ(t[4].x, x0);
    EXPECT_GT(t[4].y, t[1].y);
}

TEST_F(WordlistDrawing, NoWordsAndEmptyEntries)
{
    placeWords({});
    MainWindow1::instance().Wordlist(g, vpxtest::stateDescription(1));
    EXPECT_EQ(g.texts(), (std::vector<QString>{QStringLiteral("WORDLIST")}));

    // An empty answer sorts to the front and takes its whole row with it.
    g.clearOps();
    placeWords({"OWL", "", "CAT", "EMU", "ANT", "BEE"});
    MainWindow1::instance().Wordlist(g, vpxtest::stateDescription(1));
    EXPECT_EQ(g.texts(), (std::vector<QString>{QStringLiteral("WORDLIST"), QStringLiteral("EMU"), QStringLiteral("OWL")}));
}

TEST_F(WordlistDrawing, HintModeListsTheCrosswordsOwnHints)
{
    printtest::layFiveByFive();
    ftotalwords = 1; // the second list is not what this list shows
    flist(1) = QStringLiteral("ZEBRA");
    wordlisttype = 3;
    MainWindow1::instance().Wordlist(g, vpxtest::stateDescription(1));
    EXPECT_EQ(g.texts(), (std::vector<QString>{QStringLiteral("WORDLIST"), QStringLiteral("C__T"),
                                               QStringLiteral("C__W"), QStringLiteral("T__E"),
                                               QStringLiteral("W__E")}));
}

TEST_F(WordlistDrawing, LongListsGoOnOverFurtherSheets)
{
    // 200 words in three columns from row 20 need more than one further sheet.
    QStringList words;
    for (int i = 0; i < 200; ++i)
        words << QStringLiteral("WORD%1LONGER").arg(i, 3, 10, QLatin1Char('0'));
    printborder = true;
    placeWords(words, 20);
    MainWindow1::instance().Wordlist(g, vpxtest::stateDescription(1));
    ASSERT_GE(sheetStarts.size(), 2u);
    QStringList seen;
    for (const Op& op : g.ops()) {
        if (op.kind != Op::Text || op.text.startsWith(QStringLiteral("WORDLIST")))
            continue;
        seen << op.text;
        EXPECT_LE(op.y, 792 - 60) << op.text.toStdString();
    }
    words.sort();
    EXPECT_EQ(seen, words);
    // Each further sheet: its border, the heading "WORDLIST Cont." at 50, rows from 100.
    for (size_t start : sheetStarts) {
        const auto& ops = g.ops();
        ASSERT_LT(start + 2, ops.size());
        EXPECT_EQ(ops[start].kind, Op::RoundRect);
        EXPECT_EQ(ops[start].x, 1);
        EXPECT_EQ(ops[start].w, 612 - 30);
        EXPECT_EQ(ops[start].h, 792 - 30);
        EXPECT_EQ(ops[start + 1].text, QStringLiteral("WORDLIST Cont."));
        EXPECT_EQ(ops[start + 1].y, 50);
        EXPECT_EQ(ops[start + 2].y, 100);
        EXPECT_EQ(ops[start + 2].x, std::trunc((612 - 530) / 2.0));
    }
}

} // namespace
