// The circle find-a-word: the rings made of the 20 x 8 grid and the disc that carries them.
#include "puzzles/findaword_fixture.h"
#include "common/statedescription.h"

#include "platform/random.h"

namespace {

using namespace fawtest;
using namespace Globals;

class CirclePage : public PageTest {
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        for (int i = 1; i <= 8; ++i)
            ColourPit(i) = QColor(20 * i, 100, 150);
        printcolour = false;
    }
    // The ring letters drawn, in order (the disc draws no other text).
    QStringList ringLetters()
    {
        QStringList out;
        for (const auto& op : printtest::texts(ops()))
            out << op.text;
        return out;
    }
    std::vector<GraphicsOp> ovals(GraphicsOp::Kind kind) { return printtest::ofKind(ops(), kind); }
};

TEST_F(CirclePage, RingsReadTheGridRowByRow)
{
    lay(1, QStringLiteral("Owl"), 2, 1, 2);
    lay(2, QStringLiteral("ram"), 20, 6, 1);
    for (Integer c = 1; c <= 25; ++c)
        fletter(c, 9) = QStringLiteral("Z"); // below the circle's 8 rows
    flettercase = 0;
    platform::random().seed(11);
    MainWindow1::instance().Setcircle(vpxtest::stateDescription(7));
    EXPECT_EQ(fxzone, 20);
    EXPECT_EQ(fyzone, 8);
    for (Integer r = 1; r <= 8; ++r) {
        EXPECT_EQ(circlet(r).size(), 20) << r;
        EXPECT_EQ(circlet(r), circlet(r).toLower()) << r;
    }
    EXPECT_EQ(circlet(1).mid(1, 3), QStringLiteral("owl"));
    EXPECT_EQ(circlet(6).right(1), QStringLiteral("r"));
    EXPECT_EQ(circlet(8).right(1), QStringLiteral("m"));
    EXPECT_EQ(fletter(2, 1), QStringLiteral("o")); // stored in the page's case
    EXPECT_EQ(fletter(2, 2), QString());
    // New filler letters at each set-up; the word letters stay where they are.
    const QString before = circlet(2) + circlet(3);
    flettercase = 1;
    MainWindow1::instance().Setcircle(vpxtest::stateDescription(7));
    EXPECT_EQ(circlet(1).mid(1, 3), QStringLiteral("OWL"));
    EXPECT_EQ(fletter(3, 1), QStringLiteral("W"));
    EXPECT_NE(circlet(2) + circlet(3), before.toUpper());
}

// ß has no one-character capital: in an upper-case circle it keeps its one place, so the
// letters after it on the ring stay where the grid has them.
TEST_F(CirclePage, ASharpSKeepsItsOnePlaceOnTheRing)
{
    const QString word = QStringLiteral("stra") + QChar(0x00DF) + QStringLiteral("e");
    lay(1, word, 2, 1, 2);
    flettercase = 1;
    MainWindow1::instance().Setcircle(vpxtest::stateDescription(7));
    EXPECT_EQ(circlet(1).size(), 20);
    EXPECT_EQ(circlet(1).mid(1, 6), QStringLiteral("STRA") + QChar(0x00DF) + QStringLiteral("E"));
    EXPECT_EQ(fletter(6, 1), QString(QChar(0x00DF)));
}

TEST_F(CirclePage, PuzzleDiscGeometry)
{
    lay(1, QStringLiteral("OWL"), 1, 1, 2);
    MainWindow1::instance().Setcircle(vpxtest::stateDescription(7));
    page->CurrentLine = 150;
    MainWindow1::instance().DrawPCircle(*page, g(), 999, vpxtest::stateDescription(7)); // x does not move the disc
    const double T = page->CurrentLine - 10;
    EXPECT_EQ(page->CurrentLine, 150 + page->LineHeight());
    // a = trunc(21 + 568 / 2 - 304) = 1: centre (305, T + 200).
    const auto fills = ovals(GraphicsOp::FillOval);
    ASSERT_EQ(fills.size(), 10u);
    for (int i = 0; i <= 8; ++i) {
        EXPECT_EQ(fills[static_cast<size_t>(i)].x, 105 + 20 * i);
        EXPECT_EQ(fills[static_cast<size_t>(i)].y, T + 20 * i);
        EXPECT_EQ(fills[static_cast<size_t>(i)].w, 400 - 40 * i);
    }
    EXPECT_TRUE(printtest::hasOp(ops(), GraphicsOp::FillOval, 265, T + 160, 80, 80)); // radius 40
    // Ring 1, letters 1, 6, 11 and 16: up, right, down and left of (301, T + 205) at 190.
    const QStringList letters = ringLetters();
    ASSERT_EQ(letters.size(), 160);
    const auto text = printtest::texts(ops());
    const std::pair<double, double> at[] = {{300, T + 15}, {490, T + 205}, {300, T + 395}, {110, T + 205}};
    for (int q = 0; q < 4; ++q) {
        EXPECT_EQ(text[static_cast<size_t>(5 * q)].x, at[q].first) << q;
        EXPECT_EQ(text[static_cast<size_t>(5 * q)].y, at[q].second) << q;
    }
    EXPECT_EQ(text[0].text, QStringLiteral("O"));
    EXPECT_EQ(text[0].size, 12);
    EXPECT_FALSE(text[0].bold);
    // Ring 8, at radius 50, centres its letters between their spokes (see below): its first
    // letter, 1 degree left of straight up, stands above the spokes' centre (304, T + 200).
    EXPECT_LT(text[140].y, T + 200 - 50 + 5);
    EXPECT_GT(text[140].y, T + 200 - 50);
    const auto spokes = printtest::ofKind(ops(), GraphicsOp::Line);
    ASSERT_EQ(spokes.size(), 20u);
    for (const auto& s : spokes) {
        EXPECT_EQ(s.x, 304);
        EXPECT_EQ(s.y, T + 200);
        EXPECT_EQ(s.color, printtest::kBlack);
    }
    // The last spoke at 80 + 18 x 20 = 440 degrees, a turn past 80.
    EXPECT_EQ(spokes.back().w, std::trunc(304 + 200 * std::sin(80 * M_PI / 180)));
    EXPECT_EQ(spokes.back().h, std::trunc(T + 200 - 200 * std::cos(80 * M_PI / 180)));

}

TEST_F(CirclePage, PuzzleDiscColours)
{
    MainWindow1::instance().Setcircle(vpxtest::stateDescription(7));
    printcolour = false;
    MainWindow1::instance().DrawPCircle(*page, g(), 0, vpxtest::stateDescription(7));
    auto fills = ovals(GraphicsOp::FillOval);
    for (const auto& f : fills)
        EXPECT_EQ(f.color, printtest::kWhite);
    auto outlines = ovals(GraphicsOp::Oval);
    ASSERT_EQ(outlines.size(), 11u); // nine rings, then the centre and the outer circle
    EXPECT_EQ(outlines[0].color, QColor(200, 200, 200));
    EXPECT_EQ(outlines[10].penWidth, 2);
    EXPECT_EQ(outlines[8].penWidth, 1);

    printcolour = true;
    ColourPit(1) = QColor(100, 0, 250); // 250 x 1.6 = 400: held at 255
    g().clearOps();
    MainWindow1::instance().DrawPCircle(*page, g(), 0, vpxtest::stateDescription(7));
    fills = ovals(GraphicsOp::FillOval);
    EXPECT_EQ(fills[0].color, QColor(160, 0, 255));
    EXPECT_EQ(fills[1].color, QColor(64, 160, 240));
    EXPECT_EQ(fills[8].color, QColor(255, 255, 255)); // the light grey lightened
    EXPECT_EQ(fills[9].color, ColourPit(0));
    EXPECT_EQ(ovals(GraphicsOp::Oval).size(), 2u); // no ring outlines
    for (const auto& s : printtest::ofKind(ops(), GraphicsOp::Line))
        EXPECT_EQ(s.color, QColor(220, 220, 220));
}

TEST_F(CirclePage, SolutionShowsTheWordLettersOnly)
{
    lay(1, QStringLiteral("OWL"), 1, 1, 2);
    lay(2, QStringLiteral("RAM"), 5, 3, 1);
    MainWindow1::instance().Setcircle(vpxtest::stateDescription(7));
    solution = 1;
    page->CurrentLine = 400;
    MainWindow1::instance().DrawPCircleSol(*page, g(), 0, vpxtest::stateDescription(7));
    EXPECT_EQ(page->CurrentLine, 400);
    QString shown;
    for (const QString& t : ringLetters())
        if (t != QStringLiteral(" "))
            shown += t;
    EXPECT_EQ(shown, QStringLiteral("OWLRAM"));
    EXPECT_EQ(ringLetters().size(), 160);
    EXPECT_TRUE(printtest::hasOp(ops(), GraphicsOp::FillOval, 105, 90, 400, 400));
    EXPECT_TRUE(printtest::hasOp(ops(), GraphicsOp::FillOval, 265, 250, 80, 80, printtest::kWhite));
    EXPECT_EQ(printtest::ofKind(ops(), GraphicsOp::Line).front().x, 304);
    EXPECT_EQ(printtest::ofKind(ops(), GraphicsOp::Line).front().y, 290);
    EXPECT_EQ(printtest::texts(ops()).front().y, 295 - 190);
    for (const auto& o : ovals(GraphicsOp::Oval))
        EXPECT_EQ(o.color, QColor(220, 220, 220));
    for (const auto& f : ovals(GraphicsOp::FillOval))
        EXPECT_EQ(f.color, printtest::kWhite);
}

// Every letter keeps clear of the spokes on both sides, the inner ring's too: the line of each
// spoke passes the letter's middle by more than half the letter's width and a unit. The wide
// letter W is the hardest Latin case, a Han character (a square the type size wide, its
// middle 0.38 of the size above the baseline) the widest; both pages are checked. The outer
// rings keep the size they were drawn for; the inner ring keeps it for the W's, which only
// touch, and is set smaller for the Han squares (two neighbours near a slant stand 10.86 apart
// across and 11.25 down, less than a square 12 wide and 14 tall).
TEST_F(CirclePage, LettersStandBetweenTheSpokes)
{
    const struct {
        QString letter;
        double middle;    // of the letter's ink above its baseline, at 12 points
        bool innerSmaller; // the inner ring's: Han squares 12 wide would meet on its slants
    } cases[] = {{QStringLiteral("W"), 0.716 * 12 / 2, false}, {QStringLiteral("中"), 0.38 * 12, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(qPrintable(c.letter));
        clearGrid();
        for (Integer col = 1; col <= 20; ++col)
            fletter(col, 8) = c.letter; // the solution page shows ring 8 too
        ftotalwords = 1;
        MainWindow1::instance().Setcircle(vpxtest::stateDescription(7));
        for (Integer r = 1; r <= 8; ++r)
            circlet(r) = c.letter.repeated(20);
        for (int sol = 0; sol <= 1; ++sol) {
            SCOPED_TRACE(sol);
            g().clearOps();
            solution = sol;
            page->CurrentLine = 150;
            if (sol)
                MainWindow1::instance().DrawPCircleSol(*page, g(), 0, vpxtest::stateDescription(7));
            else
                MainWindow1::instance().DrawPCircle(*page, g(), 0, vpxtest::stateDescription(7));
            const auto spokes = printtest::ofKind(ops(), GraphicsOp::Line);
            ASSERT_EQ(spokes.size(), 20u);
            const auto letters = printtest::texts(ops());
            ASSERT_EQ(letters.size(), 160u);
            for (size_t k = 0; k < letters.size(); ++k) {
                const auto& t = letters[k];
                const double w = widthAt(t.text, t.size);
                const double mx = t.x + w / 2, my = t.y - c.middle * t.size / 12;
                double nearest = 1e9;
                for (const auto& s : spokes) {
                    const double dx = s.w - s.x, dy = s.h - s.y, len = std::hypot(dx, dy);
                    const double vx = mx - s.x, vy = my - s.y;
                    if (vx * dx + vy * dy <= 0)
                        continue; // the spoke on the other side of the centre
                    nearest = std::min(nearest, std::abs(vx * dy - vy * dx) / len);
                }
                EXPECT_GT(nearest, w / 2 + 1) << "ring " << 1 + k / 20 << " letter " << 1 + k % 20;
                if (k < 140 || !c.innerSmaller)
                    EXPECT_EQ(t.size, 12) << "ring " << 1 + k / 20 << " letter " << 1 + k % 20;
                else
                    EXPECT_LT(t.size, 12) << "letter " << 1 + k % 20;
            }
        }
    }
    solution = 0;
}

TEST_F(CirclePage, ShortRingLeavesItsLastPlacesEmpty)
{
    MainWindow1::instance().ShowTextAroundPCircle(QStringLiteral("ABC"), 300, 300, 100, 0, 342, g(), 1, vpxtest::stateDescription(7));
    const auto t = printtest::texts(ops());
    ASSERT_EQ(t.size(), 20u);
    EXPECT_EQ(t[2].text, QStringLiteral("C"));
    EXPECT_TRUE(t[3].text.isEmpty());
    EXPECT_EQ(t[19].x, std::trunc(300 + 100 * std::sin(342 * M_PI / 180)) - 1);
}

} // namespace
