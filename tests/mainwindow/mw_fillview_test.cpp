// The main window as the fill's view: it shows the lists, captions and selected row that the
// recording view of the model's tests keeps, and its own part of Relocate, taking the last
// word off before the fill lays it again.
#include "common/givenlist.h"
#include "common/recordingview.h"
#include "common/testing.h"

#include "mainwindow/mainwindow1.h"
#include "model/fill.h"
#include "model/globals.h"
#include "model/placement.h"
#include "platform/random.h"

#include <cstdint>

using namespace Globals;

namespace {

class FillViewTest : public vpxtest::ProgramTest {
protected:
    MainWindow1& w = MainWindow1::instance();
};

QStringList listRows(const platform::ListBox& box)
{
    QStringList rows;
    for (int r = 0; r < box.ListCount(); ++r)
        rows << box.List(r);
    return rows;
}

using vpxtest::setList;

TEST_F(FillViewTest, RemoveoldNeedsTwoWordsAndKeepsTheClue)
{
    startpos = 1;
    setList({{"LEVEL", ""}, {"EGG", "eggs"}});
    resetwords2();
    w.removeold(2);
    EXPECT_EQ(totalwords, 1);
    EXPECT_TRUE(list(2).isEmpty());
    EXPECT_EQ(clist(2), "eggs");
    EXPECT_EQ(wcnt, 2); // the word list is not touched
    EXPECT_EQ(w.ListBox1->ListCount(), 1);
    EXPECT_TRUE(srego && gsavecrossword);
    w.removeold(1);
    EXPECT_EQ(totalwords, 1);
    EXPECT_EQ(list(1), "LEVEL");
}

// The window's removal empties the word's own cells, keeps the crossing letter and remembers
// where the word stood: a word that crosses nothing else goes back there, and one that does
// moves on to its next crossing.
TEST_F(FillViewTest, RelocateThroughTheWindowsRemoval)
{
    startpos = 1; // LEVEL down column 13, rows 8..12; EGG across its first E
    setList({{"LEVEL", ""}, {"EGG", "eggs"}});
    resetwords2();
    ASSERT_EQ(totalwords, 2);
    currword = list(2);
    w.removeold(2);
    EXPECT_EQ(letter(13, 9), "E");
    EXPECT_TRUE(letter(14, 9).isEmpty());
    relosearch2();
    ASSERT_EQ(totalwords, 2);
    EXPECT_EQ(listx(2), 13);
    EXPECT_EQ(listy(2), 11);
    EXPECT_EQ(listd(2), 2);
    EXPECT_EQ(clist(2), "eggs");
    EXPECT_EQ(listRows(*w.ListBox1), (QStringList{"LEVEL", "EGG"}));

    currword = "XYZ"; // placed by hand, crossing nothing
    currentclue = "hand";
    pdir = 2;
    Tryword(3, 3);
    ASSERT_EQ(totalwords, 3);
    currword = list(3);
    w.removeold(3);
    EXPECT_TRUE(letter(3, 3).isEmpty());
    relosearch2();
    ASSERT_EQ(totalwords, 3);
    EXPECT_EQ(listx(3), 3);
    EXPECT_EQ(listy(3), 3);
    EXPECT_EQ(listd(3), 2);
    EXPECT_EQ(letter(4, 3), "Y");
    EXPECT_EQ(listRows(*w.ListBox1), (QStringList{"LEVEL", "EGG", "XYZ"}));
}

struct Rng {
    std::uint64_t s;
    int below(int n)
    {
        s ^= s << 13;
        s ^= s >> 7;
        s ^= s << 17;
        return static_cast<int>(s % static_cast<std::uint64_t>(n));
    }
};

// Short words of a few letters, now and then lower case or with an accented letter, so that
// words cross, wait, and sort by case.
QString randomWord(Rng& g)
{
    QString word;
    for (int k = 0, L = 2 + g.below(6); k < L; ++k) {
        QChar ch = QChar::fromLatin1(static_cast<char>('A' + g.below(6)));
        if (g.below(25) == 0)
            ch = QChar(0x00C9);
        if (g.below(4) == 0)
            ch = ch.toLower();
        word += ch;
    }
    return word;
}

// Seeded crosswords taken through every step that tells the view: a build or a regenerate,
// a row selected, typed words, the window's Relocate, Delete of the last word and the retry
// of the unused words. After each, the window shows what the recording view keeps, which is
// what the model's tests hold the fill to.
TEST_F(FillViewTest, TheWindowShowsWhatTheRecordingViewKeeps)
{
    vpxtest::RecordingView view(true);
    // How often a change left the selected row where it was, and moved it.
    int keptSelection = 0, movedSelection = 0;
    const auto count = [&](int before) { (view.selectedRow == before ? keptSelection : movedSelection) += 1; };
    const auto alike = [&](const char* step) {
        SCOPED_TRACE(step);
        EXPECT_EQ(listRows(*w.ListBox1), view.placedRows);
        EXPECT_EQ(listRows(*w.ListBox2), view.unusedRows);
        EXPECT_EQ(w.TabPanel1->Caption(0), view.placedCaption);
        EXPECT_EQ(w.TabPanel1->Caption(1), view.unusedCaption);
        EXPECT_EQ(w.ListBox1->ListIndex(), view.selectedRow);
    };
    alike("a new crossword");
    for (int n = 0; n < 40; ++n) {
        SCOPED_TRACE(testing::Message() << "case " << n);
        vpxtest::resetProgram();
        view.newPuzzle();
        alike("reset");
        Rng g{0x2545F4914F6CDD1DULL + static_cast<std::uint64_t>(n) * 7919};
        platform::random().seed(500 + static_cast<std::uint64_t>(n));
        startpos = g.below(3);
        lettercase = g.below(3) == 0 ? 0 : 1;
        wcnt = 4 + g.below(20);
        for (Integer i = 1; i <= wcnt; ++i) {
            words(i) = randomWord(g);
            clues(i) = QStringLiteral("c%1").arg(i);
        }
        if (g.below(2) == 0)
            resetwords();
        else
            resetwords2();
        alike("filled");
        if (totalwords == 0)
            continue;

        // A row selected, then a typed word: rows left standing keep the selection.
        const Integer chosen = 1 + g.below(static_cast<int>(totalwords));
        fillView().wordSelected(chosen);
        alike("selected");
        for (int t = 0; t < 2 && wcnt < 200; ++t) {
            wcnt += 1;
            words(wcnt) = randomWord(g).toUpper();
            clues(wcnt).clear();
            w.EFHelp->SetText(QStringLiteral("typed"));
            view.taken.clear();
            Setwords();
            alike("typed");
            ASSERT_EQ(view.taken.size(), 1u);
            EXPECT_EQ(w.EFHelp->Text(), view.taken[0] ? QString() : QStringLiteral("typed"));
            EXPECT_TRUE(w.noexportselected);
        }

        if (totalwords >= 2) {
            // The Relocate command: the window takes the last row out itself.
            fillView().wordSelected(totalwords - g.below(2));
            const Integer last = totalwords;
            const int before = view.selectedRow;
            currword = list(last);
            w.removeold(last);
            view.rowRemoved(static_cast<int>(last - 1));
            alike("removed");
            count(before);
            relosearch2();
            alike("relocated");
        }
        if (totalwords >= 2) {
            fillView().wordSelected(1 + g.below(static_cast<int>(totalwords)));
            const int before = view.selectedRow;
            moveold(totalwords);
            alike("deleted");
            count(before);
        }
        tryunusedwords();
        alike("retried");
    }
    // Both ways a change treats the selected row were seen.
    EXPECT_GT(keptSelection, 5);
    EXPECT_GT(movedSelection, 5);
}

} // namespace
