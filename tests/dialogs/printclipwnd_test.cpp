// The clipboard pictures: the dialog's opening, its size table read back from the real
// clipboard, the crossword and solution drawings, and what the Edit commands put back.
#include "common/testing.h"
#include "common/statedescription.h"
#include "print/crossword_fixture.h"

#include "dialogs/printclipwnd.h"
#include "mainwindow/mainwindow1.h"
#include "model/globals.h"
#include "platform/clipboard.h"
#include "platform/clipboardimage.h"
#include "platform/graphics.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QRadioButton>

namespace {

using namespace Globals;
using platform::DialogAnswer;
using platform::Dialogs;
using platform::GraphicsOp;

const QString kCopy = QStringLiteral("Copy");
const QString kCancel = QStringLiteral("Cancel");

// A full grid of xz x yz letters, one word per row so the puzzle has placed words.
void fullGrid(Integer xz, Integer yz)
{
    std::vector<printtest::Placed> words;
    // The words hold bare pointers into these strings, so the strings must outlive the function.
    // Being static they last until the next call, which replaces them.
    static std::vector<std::string> keep;
    // All rows are made before the first pointer is taken; growing the vector inside the loop
    // could move the strings and leave earlier pointers dangling.
    keep.assign(size_t(yz), std::string(size_t(xz), 'A'));
    for (Integer r = 1; r <= yz; ++r)
        words.push_back({keep[size_t(r - 1)].c_str(), 1, r, 2, "row"});
    printtest::layWords(xz, yz, words);
}

// Runs the Edit commands and the clipboard window against the real clipboard. copy() goes the
// whole way from command to picture, while drawn() further down calls the drawing alone and
// returns its recorded steps.
class ClipTest : public vpxtest::ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        // Emptied so that a picture left by an earlier test cannot pass for this one's.
        platform::clearClipboard();
        newbmp = 0;
        numbersize = 12;
    }
    void TearDown() override
    {
        // Asks exists() first because instance() opens a window when there is none. A test may
        // therefore end with its window open; it is cancelled here before the base class tears
        // down.
        if (PrintClipWnd::exists())
            PrintClipWnd::instance().CancelBtn_Action();
        ProgramTest::TearDown();
    }
    // Edit > Copy Crossword (0) or Copy Solution (1), with the window answered "Copy" after
    // `choose` has set its controls.
    QSize copy(bool solutionCopy, const std::function<void(PrintClipWnd&)>& choose = {})
    {
        MainWindow1& w = MainWindow1::instance();
        if (choose) {
            // Set before instance() opens the window, which takes its size buttons' meaning and
            // its enabled controls from this flag.
            solution = solutionCopy ? 1 : 0;
            choose(PrintClipWnd::instance()); // the command takes this open instance
        }
        // Queued before the command runs, since the command asks the window's question before it
        // returns.
        Dialogs::script(DialogAnswer::press(kCopy));
        solutionCopy ? w._EditCopySolution_Action() : w._EditCopyCrossword_Action();
        return platform::clipboardImage().size();
    }
};

TEST_F(ClipTest, PictureSizesReadBackFromTheClipboard)
{
    // The button is a pointer to member because each case opens a new window, and the button to
    // click exists only from then on.
    struct Case {
        Integer xz, yz;
        bool solution, picture;
        QRadioButton* PrintClipWnd::*button;
        QSize size;
    };
    // A plain crossword takes 21 pixels per cell times the scale, plus 15: 15 cells at x2 give 42
    // * 15 + 15 = 645. With picture set the size is that of a 25 x 20 grid whatever the real grid.
    // The solution sizes likewise follow 25 x 20, at 20, 30 or 40 pixels a cell: 20 * 25 + 15 =
    // 515 wide and 20 * 20 + 20 = 420 high.
    const std::vector<Case> cases{
        {25, 20, false, false, &PrintClipWnd::SizeBtn1, {540, 435}},
        {25, 20, false, false, &PrintClipWnd::SizeBtn2, {1065, 855}},
        {25, 20, false, false, &PrintClipWnd::SizeBtn3, {1590, 1275}},
        {15, 15, false, false, &PrintClipWnd::SizeBtn1, {330, 330}},
        {15, 15, false, false, &PrintClipWnd::SizeBtn2, {645, 645}},
        {15, 15, false, false, &PrintClipWnd::SizeBtn3, {960, 960}},
        {15, 15, false, true, &PrintClipWnd::SizeBtn1, {540, 435}},
        {10, 5, false, true, &PrintClipWnd::SizeBtn2, {1065, 855}},
        {5, 5, false, true, &PrintClipWnd::SizeBtn3, {1590, 1275}},
        {15, 15, true, false, &PrintClipWnd::SizeBtn1, {515, 420}},
        {15, 15, true, false, &PrintClipWnd::SizeBtn2, {765, 620}},
        {25, 20, true, false, &PrintClipWnd::SizeBtn3, {1015, 820}},
    };
    for (const Case& c : cases) {
        fullGrid(c.xz, c.yz);
        newbmp = c.picture ? 1 : 0;
        // The copy may change numbersize while it draws but has to put it back.
        const Integer kept = numbersize;
        const QSize got = copy(c.solution, [&](PrintClipWnd& w) { (w.*c.button)->click(); });
        EXPECT_EQ(got, c.size) << c.xz << "x" << c.yz << (c.solution ? " solution" : "") << (c.picture ? " picture" : "");
        EXPECT_EQ(numbersize, kept);
        EXPECT_FALSE(PrintClipWnd::exists());
    }
}

TEST_F(ClipTest, OpeningStatesOfBothCopies)
{
    fullGrid(25, 20);
    // The first crossword copy of a run opens on x3.
    EXPECT_EQ(copy(false), QSize(1590, 1275));
    EXPECT_EQ(ScaleCrossClip, 3);

    solution = 1;
    hints = 2;
    {
        PrintClipWnd& w = PrintClipWnd::instance();
        EXPECT_TRUE(w.SizeBtn1->isChecked());
        // A solution's scale is one above its button's number: SizeBtn1 stands for 2 and SizeBtn3
        // for 4, where a crossword's buttons stand for 1 to 3.
        EXPECT_EQ(ScaleCrossClip, 2);
        EXPECT_FALSE(w.AnswerGBox->isEnabled());
        EXPECT_FALSE(w.PuzzleGBox->isEnabled());
        EXPECT_FALSE(w.RadioButton2->isEnabled());
        EXPECT_TRUE(w.SizeBtn3->isEnabled());
        w.SizeBtn3->click();
        EXPECT_EQ(ScaleCrossClip, 4);
        // Closes the window so that the next instance() opens a new one under the changed solution
        // flag.
        w.CancelBtn_Action();
    }
    // A crossword copy after that scale opens on x3 and draws at x3, as shown.
    solution = 0;
    PrintClipWnd& w = PrintClipWnd::instance();
    EXPECT_TRUE(w.SizeBtn3->isChecked());
    // The solution copy left 4, which no crossword button stands for, so opening brings it down to
    // 3.
    EXPECT_EQ(ScaleCrossClip, 3);
    EXPECT_TRUE(w.RadioButton2->isChecked());
    EXPECT_TRUE(w.AnswerGBox->isEnabled());
    w.RadioButton14->click();
    EXPECT_EQ(hints, 0);
    w.PopupMenu1->setCurrentIndex(2);
    EXPECT_EQ(blackouts, 2);
    w.ColourBtn->setChecked(true);
    EXPECT_TRUE(printpuzzcolour);
    w.SizeBtn2->click();
    w.CancelBtn_Action();
    // This opens one more window, which is left for TearDown to cancel.
    EXPECT_EQ(PrintClipWnd::instance().SizeBtn2->isChecked(), true); // the size stayed chosen
}

TEST_F(ClipTest, CancelPutsNothingOnTheClipboardAndRestores)
{
    fullGrid(5, 5);
    // A marker text: if the cancelled copy wrote anything at all, it would be gone.
    platform::setClipboardText(QStringLiteral("kept"));
    numbersize = 7;
    // The opposite of what a crossword copy works with, so the check below shows that the command
    // put it back.
    solution = 1;
    worksheet = 3;
    Dialogs::script(DialogAnswer::press(kCancel));
    MainWindow1::instance()._EditCopyCrossword_Action();
    EXPECT_EQ(platform::clipboardText(), QStringLiteral("kept"));
    EXPECT_EQ(numbersize, 7);
    EXPECT_EQ(solution, 1);
    // The worksheet is not put back to 3 like the other two; it ends at 1.
    EXPECT_EQ(worksheet, 1);
    EXPECT_FALSE(PrintClipWnd::exists());
}

TEST_F(ClipTest, GridPictureSelectsDropShadowAndDisablesColour)
{
    fullGrid(5, 5);
    newbmp = 1;
    // Starts away from 0, so that the 0 read below must come from opening the window.
    blackouts = 2;
    PrintClipWnd& w = PrintClipWnd::instance();
    EXPECT_EQ(w.PopupMenu1->currentIndex(), 0);
    EXPECT_EQ(blackouts, 0);
    EXPECT_FALSE(w.ColourBtn->isEnabled());
}

// What the crossword (or solution) drawing puts on a picture of the dialog's size at scale S.
std::vector<GraphicsOp> drawn(Integer S, bool solutionCopy)
{
    // The drawing calls are handed no scale, so it must be in ScaleCrossClip before they run. It
    // stays set afterwards.
    ScaleCrossClip = S;
    solution = solutionCopy ? 1 : 0;
    const QSize size = PrintClipWnd::pictureSize(int(S));
    const platform::PicturePtr pic = PrintClipWnd::newPicture(size);
    // Recording has to be on before the drawing starts, or there would be no steps to return. They
    // are returned by value and so outlive the picture.
    pic->graphics().setRecording(true);
    if (solutionCopy)
        MainWindow1::instance().DrawCrosswordClipSolSmall(pic->graphics(), 0, vpxtest::stateDescription(1));
    else
        MainWindow1::instance().DrawCrosswordClip(pic->graphics(), 0, vpxtest::stateDescription(1));
    return pic->graphics().ops();
}

TEST_F(ClipTest, CrosswordCellsAtScaleTwo)
{
    // CAT runs across and CUP down from the same corner cell, so they share the C and one clue
    // number.
    printtest::layWords(5, 5, {{"CAT", 1, 1, 2, "Pet"}, {"CUP", 1, 1, 1, "Cup"}});
    blackouts = 1;
    hints = 0;
    printpuzzcolour = true;
    PuzzleColour = QColor(200, 0, 0);
    BoxfillColour = QColor(0, 0, 200);
    numbersize = 10;
    const auto ops = drawn(2, false);
    std::vector<GraphicsOp> outlines;
    for (const GraphicsOp& op : ops)
        if (op.kind == GraphicsOp::Rect)
            outlines.push_back(op);
    ASSERT_EQ(outlines.size(), 25u);
    for (size_t k = 0; k < outlines.size(); ++k) {
        // The outlines are expected row by row. For k = 7 this gives row 2, column 3, so x = 5 +
        // 41 * 2 = 87 and y = 5 + 41 = 46.
        const int i = int(k) / 5 + 1, j = int(k) % 5 + 1;
        EXPECT_EQ(outlines[k].x, 5 + 41 * (j - 1));
        EXPECT_EQ(outlines[k].y, 5 + 41 * (i - 1));
        EXPECT_EQ(outlines[k].w, 40);
        EXPECT_EQ(outlines[k].h, 40);
        EXPECT_EQ(outlines[k].color, QColor(200, 0, 0)) << "every outline in the puzzle colour";
    }
    // Blocks of style 1 in colour: filled in the box colour.
    const auto block = std::find_if(ops.begin(), ops.end(), [](const GraphicsOp& op) {
        // Column 4 of the top row, the first cell after CAT, at x = 5 + 123 = 128.
        return op.kind == GraphicsOp::FillRect && op.x == 5 + 41 * 3 && op.y == 5;
    });
    // Must stop here when no block was found, since the end iterator cannot be read.
    ASSERT_NE(block, ops.end());
    EXPECT_EQ(block->color, QColor(0, 0, 200));
    // One clue number, in Times at 10 x 2, black; no hint letters.
    std::vector<GraphicsOp> texts;
    for (const GraphicsOp& op : ops)
        if (op.kind == GraphicsOp::Text)
            texts.push_back(op);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, QStringLiteral("1"));
    // numbersize 10 times the scale of 2.
    EXPECT_EQ(texts[0].size, 20);
    EXPECT_EQ(texts[0].x, 8);
    EXPECT_EQ(texts[0].color, QColor(0, 0, 0));
}

TEST_F(ClipTest, HintRulesAndShadows)
{
    printtest::layWords(5, 5, {{"CAT", 1, 1, 2, "Pet"}, {"CUP", 1, 1, 1, "Cup"}});
    // A hyphen in a cell that belongs to neither word. It is drawn with every hint setting, even
    // 0.
    letter(5, 5) = QStringLiteral("-");
    totalwords = 2;
    blackouts = 0;
    lettercase = 1;
    struct Case {
        Integer hints;
        QStringList letters;
    };
    // Letters come in row order. For these words 1 shows the shared C once, 2 the A and the U, and
    // 3 the T and the P. With 3 the hyphen is drawn twice, hence its two entries.
    for (const Case& c : {Case{0, {QStringLiteral("-")}}, Case{1, {QStringLiteral("C"), QStringLiteral("-")}},
                          Case{2, {QStringLiteral("A"), QStringLiteral("U"), QStringLiteral("-")}},
                          Case{3, {QStringLiteral("T"), QStringLiteral("P"), QStringLiteral("-"), QStringLiteral("-")}}}) {
        hints = c.hints;
        const auto ops = drawn(1, false);
        QStringList letters;
        for (const GraphicsOp& op : ops)
            if (op.kind == GraphicsOp::Text && op.text != QStringLiteral("1"))
                letters << op.text;
        EXPECT_EQ(letters, c.letters) << c.hints;
        const auto shadows = std::count_if(ops.begin(), ops.end(), [](const GraphicsOp& op) {
            return op.kind == GraphicsOp::FillRect && op.color == QColor(50, 50, 50);
        });
        // CAT and CUP cover five cells because they share one, and the hyphen makes six.
        EXPECT_EQ(shadows, 6); // one under each letter cell, the hyphen's included
    }
}

TEST_F(ClipTest, SolutionPictureCells)
{
    printtest::layWords(5, 5, {{"CAT", 1, 1, 2, "Pet"}});
    // Blocks a cell in the second row. That is one fill fewer than the 25 cells, while the fills
    // of the first row keep their places in the list.
    letter(2, 2) = QStringLiteral("~");
    lettercase = 0;
    const auto ops = drawn(2, true); // x1
    // No size is chosen, so this takes the one the window opens on, the same x1 that drawn() used
    // with scale 2.
    copy(true);
    EXPECT_EQ(platform::clipboardImage().size(), QSize(515, 420));
    std::vector<GraphicsOp> fills;
    for (const GraphicsOp& op : ops)
        if (op.kind == GraphicsOp::FillRect)
            fills.push_back(op);
    ASSERT_EQ(fills.size(), 24u); // the blocked cell draws nothing
    EXPECT_EQ(fills[0].x, 5);
    EXPECT_EQ(fills[0].y, 10);
    EXPECT_EQ(fills[0].w, 22);
    EXPECT_EQ(fills[0].color, QColor(255, 255, 255));
    // Fourth cell of the top row, just past CAT: a cell without a letter is grey.
    EXPECT_EQ(fills[3].color, QColor(100, 100, 100));
    // Cells are 20 pixels apart but 22 wide, so neighbours overlap by two. The fifth ends at 5 +
    // 20 * 4 + 22 = 107, and downwards at 10 + 80 + 22 = 112.
    EXPECT_EQ(fills.back().x + fills.back().w, 107);
    EXPECT_EQ(fills.back().y + fills.back().h, 112);
    QStringList letters;
    for (const GraphicsOp& op : ops)
        if (op.kind == GraphicsOp::Text) {
            letters << op.text;
            EXPECT_EQ(op.size, 12);
            EXPECT_EQ(op.font, QStringLiteral("Times"));
        }
    EXPECT_EQ(letters, (QStringList{QStringLiteral("c"), QStringLiteral("a"), QStringLiteral("t")}));
    // The picture starts white: outside the grid it stays white.
    const QImage img = platform::clipboardImage();
    // Well beyond the grid's edge at 107 by 112.
    EXPECT_EQ(img.pixelColor(400, 300), QColor(255, 255, 255));
    EXPECT_EQ(img.pixelColor(6, 11), QColor(255, 255, 255));
    // x = 70 lies in the fourth column, so the copied picture shows the same grey as the recorded
    // fill.
    EXPECT_EQ(img.pixelColor(5 + 20 * 3 + 5, 15), QColor(100, 100, 100));
}

} // namespace

namespace {

// Pictures of the dialog and of an x2 copy for the documentation (VPX_SHOTS names the folder).
TEST_F(ClipTest, DocumentationPictures)
{
    // Without the variable the test counts as skipped. The folder must already exist, since saving
    // an image does not create it.
    const QString out = qEnvironmentVariable("VPX_SHOTS");
    if (out.isEmpty())
        GTEST_SKIP() << "only for the documentation pictures";
    // The words cross on shared letters: PENCIL starts on the P of PUZZLE and ends on the L of
    // LADDER, and EAGLE runs from LADDER's E down to the first E of EMBER.
    printtest::layWords(15, 15, {{"PUZZLE", 1, 1, 2, "a"}, {"PENCIL", 1, 1, 1, "b"}, {"ZEBRA", 4, 1, 1, "c"},
                                 {"LADDER", 1, 6, 2, "d"}, {"EAGLE", 5, 6, 1, "e"}, {"EMBER", 5, 10, 2, "f"}});
    blackouts = 0;
    hints = 1;
    lettercase = 1;
    PrintClipWnd& w = PrintClipWnd::instance();
    EXPECT_TRUE(w.grab().save(out + QStringLiteral("/clipboard_dialog.png")));
    // Closed after the grab, so that the copies below open windows of their own.
    w.CancelBtn_Action();
    copy(false, [](PrintClipWnd& d) { d.SizeBtn2->click(); });
    EXPECT_TRUE(platform::clipboardImage().save(out + QStringLiteral("/clipboard_crossword_x2.png")));
    copy(true, [](PrintClipWnd& d) { d.SizeBtn2->click(); });
    EXPECT_TRUE(platform::clipboardImage().save(out + QStringLiteral("/clipboard_solution_x2.png")));
}

} // namespace
