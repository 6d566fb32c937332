// The crossword's solution layouts on a recording graphics context: the answers text box,
// the full-page solved grid and the small layout, and answers boxes that go on over further
// sheets.
#include "common/testing.h"
#include "common/statedescription.h"
#include "print/crossword_fixture.h"
#include "print/print_fixture.h"

#include "mainwindow/mainwindow1.h"
#include "model/globals.h"
#include "platform/graphics.h"
#include "platform/textlookup.h"
#include "print/solutions.h"

#include <cmath>

namespace {

using namespace Globals;
using Op = platform::GraphicsOp;

// The operations of one kind that `g` recorded, in order.
std::vector<Op> opsOf(const platform::Graphics& g, Op::Kind kind) { return printtest::ofKind(g.ops(), kind); }

class Solutions : public vpxtest::ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        printtest::layFiveByFive();
        numbersize = 8;
        puzzlefont = QStringLiteral("Arial");
        lettercase = 1;
        PrintLanguage = QStringLiteral("Default");
    }
    void TearDown() override
    {
        platform::setTranslations({});
        ProgramTest::TearDown();
    }
    platform::Graphics g{612, 792};
};

const QString kFiveByFiveText = QStringLiteral("ACROSS:\r1.CAT   3.WOE   \r\rDOWN\r1.COW   2.TOE   ");

TEST_F(Solutions, AnswersTextBoxAlone)
{
    solutiontype = 2;
    MainWindow1::instance().DrawCrosswordSolText(g, vpxtest::stateDescription(1));
    const auto boxes = opsOf(g, Op::RoundRect);
    const auto texts = opsOf(g, Op::Text);
    ASSERT_EQ(boxes.size(), 1u);
    ASSERT_EQ(texts.size(), 1u);
    // left = 10 + (612 - 30 - 520) / 2 = 41; width 612 - (41 + 40) = 531.
    EXPECT_EQ(boxes[0].x, 41);
    EXPECT_EQ(boxes[0].y, 100);
    EXPECT_EQ(boxes[0].w, 531);
    EXPECT_EQ(boxes[0].arcW, 20);
    EXPECT_EQ(boxes[0].arcH, 20);
    EXPECT_EQ(texts[0].text, kFiveByFiveText);
    EXPECT_EQ(texts[0].x, 51);
    EXPECT_EQ(texts[0].y, 120);
    EXPECT_EQ(texts[0].wrap, 521);
    EXPECT_EQ(texts[0].font, QStringLiteral("Times"));
    EXPECT_EQ(texts[0].size, 12);
    EXPECT_EQ(boxes[0].h, std::trunc(g.StringHeight(kFiveByFiveText, 531) + 30));
    EXPECT_EQ(PrintPages::wrapLines(g, kFiveByFiveText, 521),
              (QStringList{"ACROSS:", "1.CAT   3.WOE   ", "", "DOWN", "1.COW   2.TOE   "}));
}

TEST_F(Solutions, AnswersTextTopLeftAndHeadings)
{
    struct Case {
        Integer type, yzone;
        double width, left, top;
    };
    // Layout 0 stands under the full grid, 2 at 100 whatever the grid, anything else at 0.
    const Case cases[] = {{0, 5, 612, 41, 230}, {0, 20, 612, 41, 530}, {2, 20, 612, 41, 100},
                          {2, 5, 595, 32, 100}, {7, 5, 612, 41, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "layout " << c.type << " rows " << c.yzone << " width " << c.width);
        platform::Graphics gc(c.width, 792);
        solutiontype = c.type;
        yzone = c.yzone;
        MainWindow1::instance().DrawCrosswordSolText(gc, vpxtest::stateDescription(1));
        const auto boxes = opsOf(gc, Op::RoundRect);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].x, c.left);
        EXPECT_EQ(boxes[0].y, c.top);
        EXPECT_EQ(boxes[0].w, c.width - (c.left + 40));
    }

    // Answers typed in lower case print in capitals; only the headings follow the language.
    platform::setTranslations({{QStringLiteral("de"), {{QStringLiteral("App.kAcross"), QStringLiteral("Waagerecht")},
                                                       {QStringLiteral("App.kDown"), QStringLiteral("Senkrecht")}}}});
    PrintLanguage = QStringLiteral("de");
    yzone = 5;
    // No Down words: the heading is followed directly by the two line breaks.
    printtest::layWords(5, 5, {{"cat", 1, 1, 2}, {"woe", 1, 3, 2}});
    platform::Graphics gd(612, 792);
    MainWindow1::instance().DrawCrosswordSolText(gd, vpxtest::stateDescription(1));
    EXPECT_EQ(gd.texts(), (std::vector<QString>{QStringLiteral("WAAGERECHT:\r1.CAT   2.WOE   \r\rSENKRECHT\r")}));
}

TEST_F(Solutions, FullPageGridOfTheFiveByFive)
{
    lettercase = 0;
    MainWindow1::instance().DrawCrosswordSol(g, 56, vpxtest::stateDescription(1));
    const auto rects = opsOf(g, Op::Rect);
    ASSERT_EQ(rects.size(), 8u);
    // Column 1 at 56 + 10 x (25 - 5) = 256; row 1 at 90.
    const std::pair<double, double> corners[] = {{256, 90},  {276, 90},  {296, 90},  {256, 110},
                                                 {296, 110}, {256, 130}, {276, 130}, {296, 130}};
    for (size_t i = 0; i < 8; ++i) {
        EXPECT_EQ(rects[i].x, corners[i].first) << i;
        EXPECT_EQ(rects[i].y, corners[i].second) << i;
        EXPECT_EQ(rects[i].w, 20);
        EXPECT_EQ(rects[i].h, 20);
        EXPECT_EQ(rects[i].color, QColor(0, 0, 0));
    }
    std::vector<Op> numbers, letters;
    for (const Op& t : opsOf(g, Op::Text))
        (t.font == QStringLiteral("Times") ? numbers : letters).push_back(t);
    ASSERT_EQ(numbers.size(), 3u);
    const std::tuple<const char*, double, double> expected[] = {{"1", 258, 97}, {"2", 298, 97}, {"3", 258, 137}};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(numbers[i].text, QString::fromUtf8(std::get<0>(expected[i])));
        EXPECT_EQ(numbers[i].x, std::get<1>(expected[i]));
        EXPECT_EQ(numbers[i].y, std::get<2>(expected[i]));
        EXPECT_EQ(numbers[i].size, 8);
    }
    // Letters in the letter font at 12, lower case here, centred by their own width.
    ASSERT_EQ(letters.size(), 8u);
    g.TextFont = QStringLiteral("Arial");
    g.TextSize = 12;
    EXPECT_EQ(letters[0].text, QStringLiteral("c"));
    EXPECT_DOUBLE_EQ(letters[0].x, 256 + (20 - g.StringWidth(QStringLiteral("C"))) / 2 + 0.5);
    EXPECT_EQ(letters[0].y, 108);
    EXPECT_EQ(letters[0].size, 12);

    // A larger number size moves only the number's baseline; no placed words, no cells.
    numbersize = 10;
    platform::Graphics g10(612, 792);
    MainWindow1::instance().DrawCrosswordSol(g10, 56, vpxtest::stateDescription(1));
    EXPECT_EQ(opsOf(g10, Op::Text)[0].y, 99);
    totalwords = 0;
    platform::Graphics none(612, 792);
    MainWindow1::instance().DrawCrosswordSol(none, 56, vpxtest::stateDescription(1));
    EXPECT_TRUE(opsOf(none, Op::Rect).empty());
    EXPECT_TRUE(opsOf(none, Op::Text).empty());
}

// A Greek grid in small letters: ς where the word through the cell ends there (ΦΌΡΟΣ down),
// σ where another word begins in it (ΦΊΛΟΣ across ends where ΣΚΆΦΗ down begins).
TEST_F(Solutions, AGreekGridInSmallLettersEndsItsWordsInFinalSigma)
{
    lettercase = 0;
    printtest::layWords(5, 5, {{"ΦΊΛΟΣ", 1, 1, 2, "friend"}, {"ΦΌΡΟΣ", 1, 1, 1, "tax"}, {"ΣΚΆΦΗ", 5, 1, 1, "trough"}});
    MainWindow1::instance().DrawCrosswordSol(g, 56, vpxtest::stateDescription(1));
    QStringList letters;
    for (const Op& t : opsOf(g, Op::Text))
        if (t.font != QStringLiteral("Times"))
            letters << t.text;
    EXPECT_EQ(letters.join(QString()), QStringLiteral("φίλοσόκράοφςη"));
}

TEST_F(Solutions, SmallLayoutOfTheFiveByFive)
{
    MainWindow1::instance().DrawCrosswordSolSmall(g, 999, vpxtest::stateDescription(1)); // the origin is not used
    const auto fills = opsOf(g, Op::FillRect);
    const auto rects = opsOf(g, Op::Rect);
    ASSERT_EQ(fills.size(), 25u);
    ASSERT_EQ(rects.size(), 25u);
    int white = 0, grey = 0;
    for (const Op& f : fills) {
        EXPECT_EQ(f.w, 11);
        EXPECT_EQ(f.h, 11);
        if (f.color == QColor(255, 255, 255))
            ++white;
        else if (f.color == QColor(100, 100, 100))
            ++grey;
    }
    EXPECT_EQ(white, 8);
    EXPECT_EQ(grey, 17);
    // Left edge 612 / 2 - 5 x 5 = 281, pitch 10, row 1 at 90.
    EXPECT_EQ(fills.front().x, 281);
    EXPECT_EQ(fills.front().y, 90);
    EXPECT_EQ(fills.back().x, 321);
    EXPECT_EQ(fills.back().y, 130);
    EXPECT_EQ(fills[6].color, QColor(100, 100, 100)); // (2, 2) is empty

    const auto boxes = opsOf(g, Op::RoundRect);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].x, 181);
    EXPECT_EQ(boxes[0].y, 150);
    EXPECT_EQ(boxes[0].w, 250);
    const QString text = QStringLiteral("Across\r1.CAT   3.WOE   \r\rDown\r1.COW   2.TOE   ");
    const auto texts = opsOf(g, Op::Text);
    ASSERT_EQ(texts.size(), 9u);
    const Op& answers = texts.back();
    EXPECT_EQ(answers.text, text);
    EXPECT_EQ(answers.x, 191);
    EXPECT_EQ(answers.y, 165);
    EXPECT_EQ(answers.wrap, 240);
    EXPECT_EQ(boxes[0].h, std::trunc(g.StringHeight(text, 240) + 50));
    // The grid letters: Times 6, as stored.
    EXPECT_EQ(texts[0].text, QStringLiteral("C"));
    EXPECT_EQ(texts[0].font, QStringLiteral("Times"));
    EXPECT_EQ(texts[0].size, 6);

    // No placed words: no cells at all, the headings with empty paragraphs.
    totalwords = 0;
    platform::Graphics none(612, 792);
    MainWindow1::instance().DrawCrosswordSolSmall(none, 56, vpxtest::stateDescription(1));
    EXPECT_TRUE(opsOf(none, Op::FillRect).empty());
    EXPECT_EQ(none.texts(), (std::vector<QString>{QStringLiteral("Across\r\r\rDown\r")}));
}

// A puzzle of 120 three-letter words: far more answers than one sheet's box holds.
// The first `count` of 120 three-letter words, six across each of the 20 rows.
void layManyWords(int count = 120)
{
    std::vector<printtest::Placed> words;
    static std::vector<std::string> names;
    names.clear();
    names.reserve(120);
    for (int r = 1; r <= 20; ++r)
        for (int c = 0; c < 6; ++c) {
            const int k = (r - 1) * 6 + c;
            names.push_back(std::string{char('A' + k % 26), char('A' + (k / 26) % 26), char('A' + c)});
        }
    for (int r = 1; r <= 20; ++r)
        for (int c = 0; c < 6; ++c)
            if ((r - 1) * 6 + c < count)
                words.push_back({names[(r - 1) * 6 + c].c_str(), 1 + 4 * c, r, 2});
    printtest::layWords(25, 20, words);
}

TEST_F(Solutions, AnswersBoxesGoOnOverFurtherSheets)
{
    layManyWords();
    for (Integer layout : {0, 1, 2}) {
        SCOPED_TRACE(testing::Message() << "layout " << layout);
        solutiontype = layout;
        platform::Graphics gs(612, 792);
        std::vector<size_t> breaks;
        PrintPages::SheetFlow flow;
        flow.bottom = 719;
        flow.nextSheet = [&] {
            breaks.push_back(gs.ops().size());
            return 50.0;
        };
        if (layout == 1)
            PrintPages::drawSolutionSmall(gs, vpxtest::stateDescription(1), flow);
        else
            PrintPages::drawSolutionText(gs, vpxtest::stateDescription(1), flow);
        // Under the full grid (from 530) and under the small grid's answers box (250 wide)
        // 120 answers cannot fit; alone from 100 they do.
        EXPECT_EQ(breaks.empty(), layout == 2);
        QString all;
        for (const Op& op : gs.ops()) {
            if (op.kind == Op::RoundRect) {
                EXPECT_LE(op.y + op.h, 719);
            }
            if (op.kind == Op::Text && op.wrap > 0)
                all += op.text + QChar(13);
        }
        // Every answer is in one of the boxes, once.
        for (Integer i = 1; i <= 120; ++i)
            EXPECT_EQ(all.count(QStringLiteral("%1.%2 ").arg(i).arg(list(acl(i)))), 1) << i;
        // The boxes after a break start at the top the further sheet gives.
        for (size_t b : breaks) {
            ASSERT_LT(b, gs.ops().size());
            EXPECT_EQ(gs.ops()[b].kind, Op::RoundRect);
            EXPECT_EQ(gs.ops()[b].y, 50);
        }
    }
}

TEST_F(Solutions, AnAnswersBoxThatGoesOnMeasuresItsLinesOnce)
{
    // Four times the answers on the further sheet: at most about four times the texts
    // measured and their characters (the run of lines a sheet takes used to be measured again
    // for every line added to it).
    solutiontype = 1;
    const auto measure = [](int words) {
        layManyWords(words);
        platform::Graphics gs(612, 792);
        PrintPages::SheetFlow flow;
        flow.bottom = 200; // no line fits under the grid; the next sheet takes them all
        int sheets = 0;
        flow.nextSheet = [&sheets] {
            ++sheets;
            return -10000.0;
        };
        platform::Graphics::resetMeasured();
        PrintPages::drawSolutionSmall(gs, vpxtest::stateDescription(1), flow);
        EXPECT_EQ(sheets, 1);
        return platform::Graphics::measured();
    };
    const auto few = measure(30);
    const auto many = measure(120);
    EXPECT_LE(many.calls, 4.4 * few.calls) << few.calls << " and " << many.calls;
    EXPECT_LE(many.chars, 4.4 * few.chars) << few.chars << " and " << many.chars;
}

TEST_F(Solutions, ABoxThatFitsIsDrawnWhole)
{
    // With a sheet to break to, a box that fits is still one box with the whole text.
    PrintPages::SheetFlow flow;
    flow.bottom = 719;
    int sheets = 0;
    flow.nextSheet = [&] {
        ++sheets;
        return 50.0;
    };
    solutiontype = 2;
    PrintPages::drawSolutionText(g, vpxtest::stateDescription(1), flow);
    EXPECT_EQ(sheets, 0);
    EXPECT_EQ(g.texts(), (std::vector<QString>{kFiveByFiveText}));
}

// The answers spell every word as the grid does, one character a cell: ß has no one-letter
// capital, so it stays ß there as in the grid.
TEST_F(Solutions, AnswersSpellSharpSAsTheGridDoes)
{
    ac = 3;
    dc = 0;
    const QString words[] = {QStringLiteral("stra\u00dfe"), QStringLiteral("GR\u00d6\u00dfE"), QStringLiteral("Fu\u00df")};
    for (Integer k = 1; k <= 3; ++k) {
        aq(k) = k;
        acl(k) = k;
        list(k) = words[k - 1];
    }
    EXPECT_EQ(PrintPages::answerEntries(true, QStringLiteral("Default")),
              QStringLiteral("1.STRA\u00dfE   2.GR\u00d6\u00dfE   3.FU\u00df   "));
}

} // namespace
