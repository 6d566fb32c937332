// The word, clue and cartoon jumble pages drawn on a recorded page: where the rows, their
// blanks and carrying boxes, the clue lists and the solution row stand, and what the
// solution pages write in.
#include "puzzles/jumble_fixture.h"
#include "common/statedescription.h"

#include "mainwindow/mainwindow1.h"
#include "model/globals.h"

namespace {

using namespace Globals;
using platform::GraphicsOp;
using printtest::Sheet;

class JumblePages : public jumbletest::PageTest {};

// The blanks (13 or 15 long) on the baseline y.
std::vector<double> blanksAt(const Sheet& s, double y, double length)
{
    std::vector<double> xs;
    for (const GraphicsOp& op : printtest::ofKind(s, GraphicsOp::Line))
        if (op.y == y && op.h == y && op.w - op.x == length)
            xs.push_back(op.x);
    return xs;
}

// The line of a drawn text, or -1.
double lineOf(const Sheet& s, const QString& text)
{
    const auto op = printtest::findText(s, text);
    return op ? op->y : -1;
}

TEST_F(JumblePages, WordJumbleRowsBoxesAndSolutionRow)
{
    jumbletest::list({"TOE", "OAT", "EGG"}, "TOE");
    MainWindow1& w = MainWindow1::instance();
    wordlisttype = 2; // the find-a-word's anagrams, as its dialog left them
    w.DrawJumbleWord(*page, page->g(), vpxtest::stateDescription(8));
    const Sheet s = ops();
    EXPECT_EQ(wordlisttype, 2) << "the jumble's own hint style is its print's, not the shared clue style";
    EXPECT_EQ(printtest::textAt(s, 60, 160)->text, QStringLiteral("Jumble Words"));
    // OAT carries the T (3) and the O (1): one row, two boxes; EGG the E.
    const int row1 = 182;
    EXPECT_EQ(printtest::textAt(s, 50, row1)->text, QStringLiteral("1."));
    EXPECT_EQ(blanksAt(s, row1, 13), (std::vector<double>{280, 296, 312}));
    EXPECT_TRUE(printtest::hasOp(s, GraphicsOp::Rect, 280, row1 - 16, 13, 15));
    EXPECT_FALSE(printtest::hasOp(s, GraphicsOp::Rect, 296, row1 - 16, 13, 15));
    EXPECT_TRUE(printtest::hasOp(s, GraphicsOp::Rect, 312, row1 - 16, 13, 15));
    const auto* second = printtest::textAt(s, 50, lineOf(s, QStringLiteral("2.")));
    ASSERT_NE(second, nullptr);
    const double row2 = second->y;
    EXPECT_GT(row2, row1);
    EXPECT_EQ(blanksAt(s, row2, 13).size(), 3u);
    EXPECT_TRUE(printtest::hasOp(s, GraphicsOp::Rect, 280, row2 - 16, 13, 15));
    EXPECT_EQ(printtest::findText(s, QStringLiteral("3.")), std::nullopt);
    // The scrambles are OAT's and EGG's letters.
    QString a = printtest::textAt(s, 75, row1)->text, b = printtest::textAt(s, 75, row2)->text;
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    EXPECT_EQ(a, QStringLiteral("AOT"));
    EXPECT_EQ(b, QStringLiteral("EGG"));
    // No clue printed, but its space stays above the solution row.
    EXPECT_EQ(printtest::findText(s, QStringLiteral("Secret Jumble Clue")), std::nullopt);
    const double label = lineOf(s, QStringLiteral("Solution:"));
    ASSERT_GT(label, row2);
    EXPECT_EQ(printtest::findText(s, QStringLiteral("Solution:"))->x, 60);
    for (double x : {180, 205, 230})
        EXPECT_TRUE(printtest::hasOp(s, GraphicsOp::Rect, x, label - 10, 20, 20)) << x;
    EXPECT_FALSE(printtest::hasOp(s, GraphicsOp::Rect, 255, label - 10, 20, 20));

    // The solution page writes the answers on the blanks and the secret word in the boxes.
    page->g().clearOps();
    w.DrawJumbleWordSol(*page, page->g(), vpxtest::stateDescription(8));
    const Sheet sol = ops();
    const int top = page->BodyTop() + 110;
    EXPECT_EQ(printtest::textAt(sol, 75, top)->text, QStringLiteral("OAT"));
    QString letters;
    for (const QString& t : printtest::letterTexts(sol))
        letters += t.size() == 1 ? t : QString();
    EXPECT_EQ(letters, QStringLiteral("OATEGGTOE"));
    EXPECT_TRUE(printtest::hasOp(sol, GraphicsOp::Rect, 280, top - 16, 13, 15));
}

TEST_F(JumblePages, WordJumbleTakesEachLetterWhereTheChoiceFoundIt)
{
    // AAB over BA, CA, DA, BE: the B is searched from index 2 and found in BE.
    jumbletest::list({"BA", "CA", "DA", "BE"}, "AAB");
    printjumblesolclue = true;
    JumbleClue.clear();
    MainWindow1::instance().DrawJumbleWord(*page, page->g(), vpxtest::stateDescription(8));
    const Sheet s = ops();
    EXPECT_EQ(Jword(3), QStringLiteral("BE"));
    EXPECT_TRUE(printtest::findText(s, QStringLiteral("3.")).has_value());
    EXPECT_TRUE(printtest::findText(s, QStringLiteral("Secret Jumble Clue")).has_value());
    EXPECT_TRUE(printtest::findText(s, QStringLiteral("No Clue available.")).has_value());
}

TEST_F(JumblePages, ClueJumbleListsTheRowsClues)
{
    jumbletest::list({"TOE", "OAT", "EGG"}, "TOE", {"Foot digit", "Grain", ""});
    flettercase = 0;
    MainWindow1::instance().DrawJumbleClue(*page, page->g(), vpxtest::stateDescription(9));
    const Sheet s = ops();
    EXPECT_EQ(flist(2), QStringLiteral("oat"));
    EXPECT_EQ(Jumbleword, QStringLiteral("toe"));
    const int row1 = 192;
    EXPECT_EQ(blanksAt(s, row1, 15), (std::vector<double>{280, 298, 316}));
    EXPECT_TRUE(printtest::hasOp(s, GraphicsOp::Rect, 280, row1 - 18, 15, 17));
    const double heading = lineOf(s, QStringLiteral("Jumble Clues"));
    ASSERT_GT(heading, row1);
    const auto grain = printtest::findText(s, QStringLiteral("Grain"));
    const auto none = printtest::findText(s, QStringLiteral("No clue available"));
    ASSERT_TRUE(grain && none);
    EXPECT_EQ(grain->x, 75);
    EXPECT_GT(grain->y, heading);
    EXPECT_GT(none->y, grain->y);
    EXPECT_EQ(printtest::textAt(s, 50, grain->y)->text, QStringLiteral("1."));
    EXPECT_EQ(printtest::textAt(s, 50, none->y)->text, QStringLiteral("2."));
    EXPECT_GT(lineOf(s, QStringLiteral("Solution:")), none->y);
}

TEST_F(JumblePages, ClueListGoesOnOnAFurtherSheet)
{
    QStringList words{"ABCDEFGHIJKLMNOPQRST"}, clues{"Letters"};
    QString secret;
    for (int i = 0; i < 20; ++i) {
        words << QString(QChar(u'A' + i)) + QStringLiteral("ZZ");
        clues << QStringLiteral("A clue long enough to wrap onto a second line of the clue list, and a third one too.");
        secret += QChar(u'A' + i);
    }
    jumbletest::list(words, secret, clues);
    const int footerTop = page->FooterTop();
    MainWindow1::instance().DrawJumbleClue(*page, page->g(), vpxtest::stateDescription(9));
    const auto sheets = finish();
    ASSERT_GE(sheets.size(), 2u);
    // The continued list under its repeated heading, from line 120.
    EXPECT_TRUE(printtest::findText(sheets[1], QStringLiteral("Jumble Clues")).has_value());
    const auto first = printtest::textAt(sheets[1], 50, 120);
    ASSERT_NE(first, nullptr);
    // The solution row follows the list, its boxes above the footer: after the twentieth
    // clue there is no room for them on the second sheet.
    const auto solution = printtest::findText(sheets.back(), QStringLiteral("Solution:"));
    ASSERT_TRUE(solution.has_value());
    int boxes = 0;
    for (const auto& box : printtest::ofKind(sheets.back(), platform::GraphicsOp::Rect))
        if (box.h == 20 && box.x >= 180) { // the secret word's boxes
            ++boxes;
            EXPECT_LE(box.y + box.h, footerTop);
        }
    EXPECT_EQ(boxes, 20) << "a box for each letter of the secret word, on the sheet of its label";
}

TEST_F(JumblePages, CartoonFramesPictureAndCaption)
{
    jumbletest::list({"TOE", "OAT", "EGG"}, "TOE");
    auto art = std::make_shared<platform::Picture>(300, 100, QColor(200, 30, 30));
    Jumbleart = art;
    Caption = QStringLiteral("Who left the tap on?");
    const int L = page->CurrentLine;
    MainWindow1::instance().DrawJumbleCartoon(*page, page->g(), vpxtest::stateDescription(10));
    const Sheet s = ops();
    EXPECT_TRUE(printtest::hasOp(s, GraphicsOp::RoundRect, 300, L, 220, 220));
    const auto pics = printtest::ofKind(s, GraphicsOp::Picture);
    ASSERT_EQ(pics.size(), 1u);
    EXPECT_EQ(std::vector<double>({pics[0].x, pics[0].y, pics[0].w, pics[0].h}),
              std::vector<double>({310.0, L + 10.0, 200.0, 200.0}));
    // Black and white prints the grey copy; the picture itself stays as it was.
    const QColor c = pics[0].image().pixelColor(5, 5);
    EXPECT_EQ(c.red(), c.green());
    EXPECT_EQ(art->image().pixelColor(5, 5), QColor(200, 30, 30));
    const auto frames = printtest::ofKind(s, GraphicsOp::RoundRect);
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[1].x, 300);
    EXPECT_EQ(frames[1].y, L + 240);
    EXPECT_EQ(printtest::findText(s, Caption)->y, L + 260);
    // The word column is lowered by the caption's height.
    const int c1 = static_cast<int>(frames[1].h) - 20;
    EXPECT_TRUE(printtest::hasOp(s, GraphicsOp::Rect, 60, L + 30 + c1 - 16,
                                 static_cast<int>(page->g().StringWidth(anagram(1)) + 50), 20));

    // Colour printing draws the picture itself; no picture and no caption draw no frame.
    page->g().clearOps();
    printpuzzcolour = true;
    MainWindow1::instance().DrawJumbleCartoon(*page, page->g(), vpxtest::stateDescription(10));
    EXPECT_EQ(printtest::ofKind(ops(), GraphicsOp::Picture)[0].image().pixelColor(5, 5), QColor(200, 30, 30));
    page->g().clearOps();
    Jumbleart.reset();
    Caption.clear();
    MainWindow1::instance().DrawJumbleCartoon(*page, page->g(), vpxtest::stateDescription(10));
    EXPECT_TRUE(printtest::ofKind(ops(), GraphicsOp::RoundRect).empty());
    EXPECT_TRUE(printtest::ofKind(ops(), GraphicsOp::Picture).empty());

    page->g().clearOps();
    MainWindow1::instance().DrawJumbleCartoonSol(*page, page->g(), vpxtest::stateDescription(10));
    const Sheet sol = ops();
    EXPECT_EQ(printtest::textAt(sol, 75, 120)->text, QStringLiteral("OAT"));
    EXPECT_EQ(printtest::textAt(sol, 50, 120)->text, QStringLiteral("1."));
    EXPECT_TRUE(printtest::ofKind(sol, GraphicsOp::Picture).empty());
}

} // namespace
