// The placed-word and unused-word lists: Backspace, double-click, Clear Unused Words, tabs.
#include "common/testing.h"

#include "dialogs/createwnd.h"
#include "mainwindow/mainwindow1.h"
#include "mainwindow/mw_links.h"
#include "model/globals.h"
#include "platform/random.h"

#include <QPushButton>
#include <QTest>

using namespace Globals;
using platform::DialogAnswer;
using platform::Dialogs;

namespace {

class ListsTest : public vpxtest::ProgramTest {
protected:
    MainWindow1& w = MainWindow1::instance();
    void SetUp() override
    {
        vpxtest::ProgramTest::SetUp();
        MainWindowLinks::calls().clear();
        // Repeatable placements: the first word always across, from the same draws.
        platform::random().seed(7);
        Globals::startpos = 2;
    }
    // Ten input words with clues, three of them (rows 0..2) on the unused list.
    void tenWordsThreeUnused()
    {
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
        ucnt = 3;
    }
    void placeWords(std::initializer_list<const char*> typed)
    {
        for (const char* t : typed) {
            QTest::keyClicks(w.EFHelp, QString::fromLatin1(t));
            QTest::keyClick(w.EFHelp, Qt::Key_Return);
        }
    }
};

TEST_F(ListsTest, BackspaceOnAnUnusedRowRemovesTheWordAndItsClue)
{
    tenWordsThreeUnused();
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
    w.ListBox2->SetListIndex(-1);
    QTest::keyClick(w.ListBox2, Qt::Key_Backspace);
    EXPECT_EQ(wcnt, 10);
    w.ListBox2->SetListIndex(0);
    QTest::keyClick(w.ListBox2, Qt::Key_Delete);
    EXPECT_EQ(wcnt, 10);
    EXPECT_EQ(ucnt, 3);
}

TEST_F(ListsTest, ClearUnusedWordsKeepsEveryOtherWordWithItsClue)
{
    tenWordsThreeUnused();
    w.deleteunused();
    EXPECT_EQ(wcnt, 7);
    const char* left[] = {"W1", "W2", "W4", "W5", "W7", "W8", "W10"};
    for (int i = 1; i <= 7; ++i) {
        EXPECT_EQ(words(i), QString::fromLatin1(left[i - 1]));
        EXPECT_EQ(clues(i), "clue " + QString::fromLatin1(left[i - 1]).mid(1));
    }
    EXPECT_EQ(ucnt, 0);
    EXPECT_EQ(upick, 0);
    EXPECT_EQ(ulist(1), "");
    EXPECT_EQ(w.ListBox2->ListCount(), 0);
    EXPECT_EQ(w.TabPanel1->Caption(1), "Unused (0)");
    // Nothing to clear: nothing changes.
    gsavecrossword = false;
    w.deleteunused();
    EXPECT_EQ(wcnt, 7);
    EXPECT_FALSE(gsavecrossword);
}

TEST_F(ListsTest, BackspaceOnAPlacedWordAsksThenRebuilds)
{
    placeWords({"APPLE", "PEAR", "PLUM"});
    ASSERT_GE(totalwords, 2);
    const qint64 placed = totalwords;
    w.ListBox1->SetListIndex(1);
    const QString chosen = list(2);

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
    EXPECT_EQ(pick, totalwords);
    EXPECT_EQ(w.TabPanel1->Caption(0), QStringLiteral("Wordlist (%1)     ").arg(totalwords));
    EXPECT_TRUE(gsavecrossword);
    EXPECT_EQ(saveaction, 2);
    // Delete is left to the list.
    QTest::keyClick(w.ListBox1, Qt::Key_Delete);
    EXPECT_EQ(wcnt, 2);
}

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
    CreateWnd::instance().close();
}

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

TEST_F(ListsTest, RowColoursFollowTheAppearance)
{
    EXPECT_EQ(RowColourDelegate::background(false, false, 0), QColor(255, 255, 255));
    EXPECT_EQ(RowColourDelegate::background(false, false, 1), QColor(182, 211, 243));
    EXPECT_EQ(RowColourDelegate::background(false, true, 2), QColor(120, 120, 120));
    EXPECT_EQ(RowColourDelegate::background(false, true, 3), QColor(80, 115, 170));
    EXPECT_EQ(RowColourDelegate::background(true, true, 1), QColor(42, 75, 129));
    EXPECT_EQ(RowColourDelegate::text(false, true), QColor(200, 200, 200));
    EXPECT_EQ(RowColourDelegate::text(false, false), QColor(0, 0, 0));
    EXPECT_FALSE(RowColourDelegate::text(true, true).isValid());
}

} // namespace
