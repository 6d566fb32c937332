// The placed-word and unused-word lists: Backspace, double-click, Clear Unused Words, tabs.
#include "common/testing.h"

#include "dialogs/createwnd.h"
#include "mainwindow/mainwindow1.h"
#include "mainwindow/mw_links.h"
#include "model/fill.h"
#include "model/fillview.h"
#include "model/globals.h"
#include "model/placement.h"
#include "platform/graphics.h"
#include "platform/random.h"

#include <QPushButton>
#include <QScrollBar>
#include <QTest>

using namespace Globals;
using platform::DialogAnswer;
using platform::Dialogs;

namespace {

// Fixture for tests that drive the one shared window and the global tables behind it. The tables
// (words, clues, list, ulist) count from 1 while list box rows count from 0, so row r shows entry
// r + 1. Tests either write the tables directly with tenWordsThreeUnused or let the program fill
// them through placeWords.
class ListsTest : public vpxtest::ProgramTest {
protected:
    MainWindow1& w = MainWindow1::instance();
    void SetUp() override
    {
        // The base set-up goes first so that the seed and start position below are the last values
        // written before a test body runs.
        vpxtest::ProgramTest::SetUp();
        MainWindowLinks::calls().clear();
        // Repeatable placements: the first word always across, from the same draws.
        platform::random().seed(7);
        Globals::startpos = 2;
    }
    // Ten input words with clues, three of them (rows 0..2) on the unused list.
    void tenWordsThreeUnused()
    {
        // Word and clue carry the same number, so a test can see whether a removal moved them
        // together: "W7" must always sit beside "clue 7".
        for (int i = 1; i <= 10; ++i) {
            words(i) = QStringLiteral("W%1").arg(i);
            clues(i) = QStringLiteral("clue %1").arg(i);
        }
        wcnt = 10;
        const char* unused[] = {"W3", "W6", "W9"};
        for (int k = 1; k <= 3; ++k) {
            ulist(k) = QString::fromLatin1(unused[k - 1]);
            w.ListBox2->AddRow(ulist(k));
        }
        // No fill runs here, so the count is set by hand and has to match the three rows just
        // added.
        ucnt = 3;
    }
    void placeWords(std::initializer_list<const char*> typed)
    {
        // Each word goes through the entry box and Return, as a user would enter it, so the
        // program itself updates the input words, the placed list and their counts.
        for (const char* t : typed) {
            QTest::keyClicks(w.EFHelp, QString::fromLatin1(t));
            QTest::keyClick(w.EFHelp, Qt::Key_Return);
        }
    }
};

// Removing W6 closes the gap in both tables: words 7 to 10 move down one place and slot 10 is
// emptied, while W9 moves from ulist(3) to ulist(2).
TEST_F(ListsTest, BackspaceOnAnUnusedRowRemovesTheWordAndItsClue)
{
    tenWordsThreeUnused();
    // Row 1 is ulist(2), which is W6.
    w.ListBox2->SetListIndex(1);
    QTest::keyClick(w.ListBox2, Qt::Key_Backspace);
    EXPECT_EQ(wcnt, 9);
    EXPECT_EQ(words(6), "W7");
    EXPECT_EQ(clues(6), "clue 7");
    EXPECT_EQ(words(9), "W10");
    EXPECT_EQ(words(10), "");
    EXPECT_EQ(ucnt, 2);
    EXPECT_EQ(ulist(2), "W9");
    EXPECT_EQ(ulist(3), "");
    EXPECT_EQ(w.ListBox2->ListCount(), 2);
    EXPECT_EQ(upick, 0);
    EXPECT_EQ(w.TabPanel1->Caption(1), "Unused (2)");
    EXPECT_TRUE(gsavecrossword);
    EXPECT_TRUE(srego);
}

// The same removal reached by double-click, with the handler called directly. The caption must end
// with whatever pad holds, here three spaces.
TEST_F(ListsTest, DoubleClickRemovesTooAndPadsTheCaption)
{
    tenWordsThreeUnused();
    pad = "   ";
    w.ListBox2->SetListIndex(1);
    w.ListBox2_DoubleClick();
    EXPECT_EQ(wcnt, 9);
    EXPECT_EQ(ucnt, 2);
    EXPECT_EQ(w.TabPanel1->Caption(1), "Unused (2)   ");
}

TEST_F(ListsTest, UnusedRemovalNeedsASelectedRowAndIgnoresDelete)
{
    tenWordsThreeUnused();
    // Row -1 means that no row is selected, so Backspace has nothing to remove.
    w.ListBox2->SetListIndex(-1);
    QTest::keyClick(w.ListBox2, Qt::Key_Backspace);
    EXPECT_EQ(wcnt, 10);
    w.ListBox2->SetListIndex(0);
    QTest::keyClick(w.ListBox2, Qt::Key_Delete);
    EXPECT_EQ(wcnt, 10);
    EXPECT_EQ(ucnt, 3);
}

// Taking out entries 3, 6 and 9 leaves seven words, which must close up in their old order with
// their own clues.
TEST_F(ListsTest, ClearUnusedWordsKeepsEveryOtherWordWithItsClue)
{
    tenWordsThreeUnused();
    w.deleteunused();
    EXPECT_EQ(wcnt, 7);
    const char* left[] = {"W1", "W2", "W4", "W5", "W7", "W8", "W10"};
    for (int i = 1; i <= 7; ++i) {
        EXPECT_EQ(words(i), QString::fromLatin1(left[i - 1]));
        // The expected clue is derived from the word by dropping its "W": "W10" gives "10" and so
        // "clue 10".
        EXPECT_EQ(clues(i), "clue " + QString::fromLatin1(left[i - 1]).mid(1));
    }
    EXPECT_EQ(ucnt, 0);
    EXPECT_EQ(upick, 0);
    EXPECT_EQ(ulist(1), "");
    EXPECT_EQ(w.ListBox2->ListCount(), 0);
    EXPECT_EQ(w.TabPanel1->Caption(1), "Unused (0)");
    // Nothing to clear: nothing changes.
    gsavecrossword = false;
    // With ucnt already 0 the call must return without marking the crossword as changed, so the
    // flag cleared just above stays false.
    w.deleteunused();
    EXPECT_EQ(wcnt, 7);
    EXPECT_FALSE(gsavecrossword);
}

// Runs the same key press twice, first refused and then confirmed. A refusal must leave the words
// and the selection alone; a confirmation drops one input word and places the others again.
TEST_F(ListsTest, BackspaceOnAPlacedWordAsksThenRebuilds)
{
    placeWords({"APPLE", "PEAR", "PLUM"});
    ASSERT_GE(totalwords, 2);
    const qint64 placed = totalwords;
    w.ListBox1->SetListIndex(1);
    // Row 1 is list(2). The text is copied now because the removal rewrites the list.
    const QString chosen = list(2);

    // The answer has to be queued before the key press, since the dialog is asked while the key is
    // being handled.
    Dialogs::script({DialogAnswer::press("Cancel")});
    QTest::keyClick(w.ListBox1, Qt::Key_Backspace);
    EXPECT_EQ(wcnt, 3);
    EXPECT_EQ(pick, 2);
    ASSERT_EQ(Dialogs::asked().size(), 1u);
    EXPECT_EQ(Dialogs::asked()[0].name, "DeleteWnd");

    gsavecrossword = false;
    Dialogs::script({DialogAnswer::press("Delete Word")});
    QTest::keyClick(w.ListBox1, Qt::Key_Backspace);
    EXPECT_EQ(wcnt, 2);
    for (qint64 i = 1; i <= wcnt; ++i)
        EXPECT_NE(words(i), chosen.toUpper());
    EXPECT_EQ(totalwords, placed - 1);
    // After the rebuild the selection is on the last placed word, not on the row that was removed.
    EXPECT_EQ(pick, totalwords);
    EXPECT_EQ(w.TabPanel1->Caption(0), QStringLiteral("Wordlist (%1)     ").arg(totalwords));
    EXPECT_TRUE(gsavecrossword);
    EXPECT_EQ(saveaction, 2);
    // Delete is left to the list.
    QTest::keyClick(w.ListBox1, Qt::Key_Delete);
    EXPECT_EQ(wcnt, 2);
}

// The second APPLE is written straight into the input table and never placed, so the input has it
// twice and the grid once. Removing the first moves PEAR from 2 to 1 and the other APPLE from 3 to
// 2.
TEST_F(ListsTest, BackspaceRemovesOnlyTheFirstOfTwoEqualInputWords)
{
    placeWords({"APPLE", "PEAR"});
    wcnt = 3;
    words(3) = "APPLE";
    w.ListBox1->SetListIndex(0);
    ASSERT_EQ(list(1), "APPLE");
    Dialogs::script({DialogAnswer::press("Delete Word")});
    QTest::keyClick(w.ListBox1, Qt::Key_Backspace);
    EXPECT_EQ(wcnt, 2);
    EXPECT_EQ(words(1), "PEAR");
    EXPECT_EQ(words(2), "APPLE");
}

TEST_F(ListsTest, DoubleClickOpensTheEditorInEditMode)
{
    placeWords({"APPLE"});
    w.ListBox1->SetListIndex(0);
    w.ListBox1_DoubleClick();
    EXPECT_TRUE(editlistbox);
    EXPECT_EQ(pick, 1);
    ASSERT_TRUE(CreateWnd::exists());
    EXPECT_EQ(CreateWnd::instance().AppendBtn->text(), "Append");
    // Closed here so that the editor does not stay open for the tests that follow.
    CreateWnd::instance().close();
}

// The captions are first overwritten with "x" and "y", so the expected texts can only come from
// the page switch. The counts are plain numbers with no rows behind them, which shows that the
// captions are made from the globals.
TEST_F(ListsTest, SwitchingPagesRewritesBothCaptions)
{
    totalwords = 12;
    ucnt = 4;
    w.TabPanel1->SetCaption(0, "x");
    w.TabPanel1->SetCaption(1, "y");
    w.TabPanel1->SetValue(1);
    EXPECT_EQ(w.TabPanel1->Caption(0), "Wordlist (12)     ");
    EXPECT_EQ(w.TabPanel1->Caption(1), "Unused (4)");
    w.TabPanel1->SetValue(0);
    EXPECT_EQ(w.TabPanel1->currentWidget(), w.ListBox1);
}

// With the same flags, even and odd rows take different colours: rows 0 and 1 in one appearance, 2
// and 3 in the other.
TEST_F(ListsTest, RowColoursFollowTheAppearance)
{
    EXPECT_EQ(RowColourDelegate::background(false, false, 0), QColor(255, 255, 255));
    EXPECT_EQ(RowColourDelegate::background(false, false, 1), QColor(182, 211, 243));
    EXPECT_EQ(RowColourDelegate::background(false, true, 2), QColor(120, 120, 120));
    EXPECT_EQ(RowColourDelegate::background(false, true, 3), QColor(80, 115, 170));
    EXPECT_EQ(RowColourDelegate::background(true, true, 1), QColor(42, 75, 129));
    EXPECT_EQ(RowColourDelegate::text(false, true), QColor(200, 200, 200));
    EXPECT_EQ(RowColourDelegate::text(false, false), QColor(0, 0, 0));
    // An invalid colour means that no text colour is given for this combination.
    EXPECT_FALSE(RowColourDelegate::text(true, true).isValid());
}

} // namespace

namespace {

// What the window shows of a crossword: both lists (rows, selected and current row), the
// captions, the clue box, the outline's state and the grid picture.
struct Shown {
    QStringList placed, unused;
    // For all four, -1 stands for no row.
    int placedIndex = -1, unusedIndex = -1, placedCurrent = -1, unusedCurrent = -1;
    QString placedCaption, unusedCaption, clue;
    Integer pick = 0, oldpick = 0, oldDir = 0, oldLength = 0;
    int placedScroll = 0, unusedScroll = 0;
    QImage grid;
    bool operator==(const Shown&) const = default;
};

// Reads the texts from the widget itself, so that they can be compared with what entries reads
// from the tables.
QStringList rowsOf(const platform::ListBox& box)
{
    QStringList rows;
    for (int r = 0; r < box.ListCount(); ++r)
        rows << box.List(r);
    return rows;
}

// The list's current item is read apart from ListIndex, because the two could differ after rows
// are replaced.
int currentRow(platform::ListBox& box) { return box.currentItem() ? box.row(box.currentItem()) : -1; }

Shown shownBy(MainWindow1& w)
{
    Shown s;
    s.placed = rowsOf(*w.ListBox1);
    s.unused = rowsOf(*w.ListBox2);
    s.placedIndex = w.ListBox1->ListIndex();
    s.unusedIndex = w.ListBox2->ListIndex();
    s.placedCurrent = currentRow(*w.ListBox1);
    s.unusedCurrent = currentRow(*w.ListBox2);
    s.placedCaption = w.TabPanel1->Caption(0);
    s.unusedCaption = w.TabPanel1->Caption(1);
    s.clue = w.CurrentClueEF->Text();
    s.pick = pick;
    s.oldpick = oldpick;
    s.oldDir = Oldir;
    s.oldLength = OldL;
    s.placedScroll = w.ListBox1->verticalScrollBar()->value();
    s.unusedScroll = w.ListBox2->verticalScrollBar()->value();
    // A deep copy, so that later drawing cannot change a snapshot already taken.
    s.grid = Buffpicture->image().copy();
    return s;
}

// Reads entries 1 to count of a table that counts from 1; a count of 0 gives an empty list. It
// serves both list and ulist.
QStringList entries(auto& table, Integer count)
{
    QStringList rows;
    for (Integer k = 1; k <= count; ++k)
        rows << table(k);
    return rows;
}

// Words that cross often, with clues; past the fifteenth they repeat with a letter added.
void crossingWords(int from, int count = 12)
{
    static const char* kWords[] = {"STONE", "TONES", "NOTES", "ONSET", "SETON", "STENO", "TENSOR", "STERN",
                                   "RENTS", "NESTS", "TREES", "ENTER", "RESET", "TERSE", "STEER"};
    wcnt = count;
    for (int i = 1; i <= wcnt; ++i) {
        const int k = from + i - 1;
        // k counts from 0 through the fifteen words. Below 15 the suffix is repeated zero times
        // and vanishes; k = 15 gives "STONEB", and k = 49 gives word 4 with letter 3, "SETOND".
        words(i) = QString::fromLatin1(kWords[k % 15]) + QString(QChar(u'A' + (k / 15) % 26)).repeated(k >= 15 ? 1 : 0);
        clues(i) = QStringLiteral("clue of %1").arg(words(i));
    }
}

} // namespace

// The end of a build or a regenerate leaves the window as rows made anew and the newest
// word selected the plain way do, starting from another crossword with another row selected
// and the lists scrolled, with the window hidden and shown.
TEST_F(ListsTest, ABuildOrRegenerateShowsWhatRowsMadeAnewShow)
{
    // The low bit picks build or regenerate and the upper half shows the window: 0 is a hidden
    // build, 1 a hidden regenerate, 2 a shown build, 3 a shown regenerate.
    for (const int run : {0, 1, 2, 3}) {
        const bool regenerate = run % 2 == 1;
        const bool visible = run >= 2;
        SCOPED_TRACE(regenerate ? "regenerate" : "build");
        SCOPED_TRACE(visible ? "shown" : "hidden");
        if (visible) {
            w.show();
            QCoreApplication::processEvents();
        }
        const auto change = [regenerate] {
            // Seeded on each call, so that the two passes compared below draw the same numbers and
            // make the same crossword.
            platform::random().seed(11);
            regenerate ? resetwords() : resetwords2();
        };
        crossingWords(0, 60);
        change();
        ASSERT_GE(totalwords, 4);
        w.ListBox1->SetListIndex(1);
        w.ListBox2->SetListIndex(ucnt > 0 ? 0 : -1);
        QCoreApplication::processEvents();
        w.ListBox1->scrollToItem(w.ListBox1->item(5), QAbstractItemView::PositionAtTop);
        w.ListBox2->verticalScrollBar()->setValue(w.ListBox2->verticalScrollBar()->maximum() / 2);
        const Shown before = shownBy(w);
        const Integer regenBefore = regen;
        // Puts the window and the selection globals back to the first crossword but leaves the
        // word tables alone, so both passes start from the same picture.
        const auto restore = [&] {
            w.ListBox1->DeleteAllRows();
            w.ListBox1->AddRows(before.placed);
            w.ListBox1->SetListIndex(before.placedIndex);
            w.ListBox2->DeleteAllRows();
            w.ListBox2->AddRows(before.unused);
            w.ListBox2->SetListIndex(before.unusedIndex);
            // The scroll bars get their range when the new rows are laid out; a value set before
            // that would be cut to the old range.
            QCoreApplication::processEvents();
            w.ListBox1->verticalScrollBar()->setValue(before.placedScroll);
            w.ListBox2->verticalScrollBar()->setValue(before.unusedScroll);
            w.CurrentClueEF->SetText(before.clue);
            // Written after the rows are selected, because selecting a row changes these too.
            pick = before.pick;
            oldpick = before.oldpick;
            Oldir = before.oldDir;
            OldL = before.oldLength;
            regen = regenBefore;
            Buffpicture = std::make_shared<platform::Picture>(before.grid);
        };

        crossingWords(5, 45);
        // With no view attached, the fill changes only the tables and the window is not told. The
        // rows are then made by hand as the reference.
        Globals::FillView* view = Globals::setFillView(nullptr);
        change();
        Globals::setFillView(view);
        restore();
        w.ListBox1->DeleteAllRows();
        w.ListBox1->AddRows(entries(list, totalwords));
        w.ListBox2->DeleteAllRows();
        w.ListBox2->AddRows(entries(ulist, ucnt));
        // A regenerate shows the unused words sorted and a build shows them in table order, so the
        // reference sorts only for the former.
        if (regenerate)
            w.ListBox2->Sort();
        w.TabPanel1->SetCaption(0, WordListTabCaption());
        w.TabPanel1->SetCaption(1, fillcore::UnusedTabCaption(ucnt));
        w.ListBox1->SetListIndex(static_cast<int>(totalwords) - 1);
        w.highlightword();
        QCoreApplication::processEvents();
        const Shown plain = shownBy(w);
        EXPECT_EQ(plain.placedIndex, totalwords - 1);
        EXPECT_EQ(plain.clue, clist(totalwords));
        // If both crosswords drew the same picture, the later comparison would pass even when
        // nothing had been redrawn.
        EXPECT_NE(plain.grid, before.grid);

        // The second pass runs the same change from the same start, now with the view attached, so
        // the window is updated by the program alone.
        restore();
        change();
        QCoreApplication::processEvents();
        const Shown told = shownBy(w);
        EXPECT_EQ(told.placed, plain.placed);
        EXPECT_EQ(told.unused, plain.unused);
        EXPECT_EQ(told.placedIndex, plain.placedIndex);
        EXPECT_EQ(told.unusedIndex, plain.unusedIndex);
        EXPECT_EQ(told.placedCurrent, plain.placedCurrent);
        EXPECT_EQ(told.unusedCurrent, plain.unusedCurrent);
        EXPECT_EQ(told.placedCaption, plain.placedCaption);
        EXPECT_EQ(told.unusedCaption, plain.unusedCaption);
        EXPECT_EQ(told.clue, plain.clue);
        EXPECT_EQ(told.pick, plain.pick);
        EXPECT_EQ(told.oldpick, plain.oldpick);
        EXPECT_EQ(told.oldDir, plain.oldDir);
        EXPECT_EQ(told.oldLength, plain.oldLength);
        EXPECT_EQ(told.placedScroll, plain.placedScroll);
        EXPECT_EQ(told.unusedScroll, plain.unusedScroll);
        EXPECT_TRUE(told.grid == plain.grid) << "the grid picture differs";
        if (visible)
            w.hide();
    }
}

// After removing a placed word and after relocating the last one, the lists show the
// entries, and the selected row, the clue box and the outlined word agree.
TEST_F(ListsTest, RemovalAndRelocationLeaveListsAndSelectionInStep)
{
    crossingWords(0);
    resetwords2();
    ASSERT_GE(totalwords, 4);
    // The rule checked after a removal: rows equal the tables, and the selected row plus one, pick
    // and oldpick all name the same word, whose clue is in the box.
    const auto inStep = [this] {
        EXPECT_EQ(rowsOf(*w.ListBox1), entries(list, totalwords));
        EXPECT_EQ(rowsOf(*w.ListBox2), entries(ulist, ucnt));
        EXPECT_EQ(w.TabPanel1->Caption(1), fillcore::UnusedTabCaption(ucnt));
        EXPECT_EQ(w.ListBox1->ListIndex() + 1, pick);
        EXPECT_EQ(w.CurrentClueEF->Text(), clist(pick));
        EXPECT_EQ(oldpick, pick);
    };

    w.ListBox1->SetListIndex(1);
    Dialogs::script({DialogAnswer::press("Delete Word")});
    QTest::keyClick(w.ListBox1, Qt::Key_Backspace);
    {
        SCOPED_TRACE("removal");
        inStep();
        EXPECT_EQ(pick, totalwords);
        EXPECT_EQ(w.TabPanel1->Caption(0), WordListTabCaption());
    }

    const Integer placed = totalwords;
    w.ListBox1->SetListIndex(static_cast<int>(totalwords) - 1);
    // The word is noted before removeold is called, while the last entry still holds it;
    // relosearch2 then looks for a new place.
    currword = list(totalwords);
    w.removeold(totalwords);
    relosearch2();
    {
        SCOPED_TRACE("relocation");
        // An unchanged count shows that the word taken out was placed again.
        EXPECT_EQ(totalwords, placed);
        EXPECT_EQ(rowsOf(*w.ListBox1), entries(list, totalwords));
        EXPECT_EQ(rowsOf(*w.ListBox2), entries(ulist, ucnt));
        EXPECT_EQ(w.CurrentClueEF->Text(), clist(pick));
    }
}

namespace {
// The word list, with a clue for each word.
void setwords(const QStringList& ws)
{
    for (int i = 0; i < ws.size(); ++i) {
        words(i + 1) = ws[i];
        clues(i + 1) = QStringLiteral("clue of ") + ws[i];
    }
    // Clears what a longer, earlier list left behind, up to slot 200.
    for (int i = static_cast<int>(ws.size()) + 1; i <= 200; ++i) {
        words(i).clear();
        clues(i).clear();
    }
    wcnt = ws.size();
}
} // namespace

// A build or regenerate that fails part-way ("Puzzle Error") still leaves both lists, and
// their captions, showing the tables as the fill left them: here seven words too long for a
// shaped grid (the search for a first place runs off the grid's rows), after a build that
// had left words on the unused list.
TEST_F(ListsTest, AFailedBuildWithAShapeLeavesListsAsTheTables)
{
    const auto asTables = [this] {
        EXPECT_EQ(rowsOf(*w.ListBox1), entries(list, totalwords));
        EXPECT_EQ(rowsOf(*w.ListBox2), entries(ulist, ucnt));
        EXPECT_EQ(w.TabPanel1->Caption(0), WordListTabCaption());
        EXPECT_EQ(w.TabPanel1->Caption(1), fillcore::UnusedTabCaption(ucnt));
    };
    for (auto fill : {&resetwords2, &resetwords}) {
        SCOPED_TRACE(fill == &resetwords2 ? "build" : "regenerate");
        applyshape = 0;
        // None of the other seven words shares a letter with CAT, so they cannot cross it and must
        // wait on the unused list.
        setwords({"CAT", "QQQ", "ZZZ", "XXX", "JJJ", "VVV", "WWW", "KKK"});
        resetwords2();
        ASSERT_EQ(ucnt, 7);
        ASSERT_EQ(w.ListBox2->ListCount(), 7);

        // A shape over the whole grid but one column; no word of 26 letters enters it, so each
        // waits on the unused list; then the build fails at an entry the list does not have.
        applyshape = 1;
        // Only column 12 is left at 0, and its 21 rows are too few for a word of 26 letters.
        for (int c = 0; c <= 25; ++c)
            for (int r = 0; r <= 20; ++r)
                grid(c, r) = c == 12 ? 0 : 2;
        QStringList longWords;
        for (int i = 0; i < 7; ++i)
            longWords << QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXY") + QChar(u'A' + i);
        setwords(longWords);
        // Replaces the count of 7 that setwords stored, so the fill runs on through the emptied
        // slots to one past the last that setwords clears.
        wcnt = 201;
        // Forgets earlier dialogs, so that asked()[0] below is the one raised by this fill.
        Dialogs::clear();
        Dialogs::script({DialogAnswer::press("OK")});
        fill();
        ASSERT_FALSE(Dialogs::asked().empty());
        EXPECT_EQ(Dialogs::asked()[0].message, "Puzzle Error");
        asTables();
        applyshape = 0;
    }
}
