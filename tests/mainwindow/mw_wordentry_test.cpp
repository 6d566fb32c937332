// Words typed into the word-entry box and confirmed with Return or Enter.
#include "common/testing.h"

#include "mainwindow/mainwindow1.h"
#include "model/globals.h"
#include "platform/random.h"
#include "platform/system.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>

using namespace Globals;
using platform::DialogAnswer;
using platform::Dialogs;

namespace {

// Types words into the entry box of the one MainWindow1 instance and reads the outcome from the
// shared globals, the two list boxes, the tab captions and the dialogs that were shown. The set-up
// brings the program to a known start, and type() then drives the box with key events, so each
// word takes the route a user's typing takes. A test that expects a dialog has to script its
// answer before the confirming key is sent, and reads Dialogs::asked() afterwards. The later tests
// put text straight into the box or through the clipboard, for content that keys would not
// produce.
class WordEntryTest : public vpxtest::ProgramTest {
protected:
    MainWindow1& w = MainWindow1::instance();
    void SetUp() override
    {
        vpxtest::ProgramTest::SetUp();
        // Seeded after the base set-up, so that every test starts the generator at the same point
        // whatever the set-up drew from it.
        platform::random().seed(7);
        startpos = 2;
    }
    void type(const QString& text, Qt::Key key = Qt::Key_Return)
    {
        // Emptied first, because a refusal at the word limit leaves its text in the box and the
        // new letters would join it.
        w.EFHelp->SetText(QString());
        QTest::keyClicks(w.EFHelp, text);
        QTest::keyClick(w.EFHelp, key);
    }
};

TEST_F(WordEntryTest, AcceptedWordsArePlacedListedAndCounted)
{
    // The spaces at the ends are dropped and the letters made capitals, so this is stored as CAT.
    type("  cat  ");
    ASSERT_EQ(wcnt, 1);
    EXPECT_EQ(words(1), "CAT");
    EXPECT_EQ(totalwords, 1);
    EXPECT_EQ(w.ListBox1->ListCount(), 1);
    EXPECT_EQ(w.ListBox1->Cell(0, 0), "CAT");
    EXPECT_EQ(w.TabPanel1->Caption(0), "Wordlist  (1)");
    EXPECT_EQ(w.EFHelp->Text(), "");
    // pick counts words from 1 and ListIndex counts rows from 0, so word 1 is row 0.
    EXPECT_EQ(pick, 1);
    EXPECT_EQ(w.ListBox1->ListIndex(), 0);
    EXPECT_TRUE(gsavecrossword);
    EXPECT_EQ(saveaction, 2);
    EXPECT_TRUE(srego);
    EXPECT_TRUE(sarego);
    EXPECT_TRUE(w.nohtmlselected);
    EXPECT_TRUE(w.noexportselected);

    type("TAME", Qt::Key_Enter); // Enter adds the word as Return does
    EXPECT_EQ(wcnt, 2);
    EXPECT_EQ(totalwords, 2);
    EXPECT_EQ(w.TabPanel1->Caption(0), "Wordlist  (2)");
    EXPECT_EQ(clist(2), "");
    EXPECT_EQ(w.CurrentClueEF->Text(), "");
    // A word that crosses nothing goes to the unused list; the last placed word stays selected.
    type("BOX");
    // wcnt counts the placed and the unused words together: 3 here is totalwords 2 plus ucnt 1.
    EXPECT_EQ(wcnt, 3);
    EXPECT_EQ(totalwords, 2);
    EXPECT_EQ(ucnt, 1);
    EXPECT_EQ(w.ListBox2->Cell(0, 0), "BOX");
    EXPECT_EQ(w.TabPanel1->Caption(1), "Unused (1)");
    EXPECT_EQ(pick, 2);
    EXPECT_TRUE(Dialogs::asked().empty());
}

TEST_F(WordEntryTest, RefusedWordsShowTheirNoticeAndAddNothing)
{
    // Two letters are enough to be accepted, and this entry is what the later "ab" duplicates.
    type("AB");
    // A single letter already in the list gets the one-letter notice, not the duplicate question.
    wcnt += 1;
    // Written into the list directly, since the box refuses a word of one letter.
    words(wcnt) = "X";
    // The second case has 21 characters with its space, so it is also too long, yet the notice
    // about spaces is the one shown. The third has 21 letters and no space, which leaves only the
    // size to complain about.
    const struct {
        const char* typed;
        const char* notice; // empty: nothing shown
    } cases[] = {
        {"TWO WORDS", "The word you entered has spaces which are not allowed. Please re-enter the word with the spaces removed.\n"},
        {"ABCDEFGHIJKLMNOPQRS T", "The word you entered has spaces which are not allowed. Please re-enter the word with the spaces removed.\n"},
        {"ABCDEFGHIJKLMNOPQRSTU", "The word you entered is too big for the current puzzles size"},
        {"X", "Words must be more than one character."},
        {"ab", ""}, // the duplicate question, answered below
        {"", ""},
        {"   ", ""},
        {"enter words here", ""},
    };
    Dialogs::clear();
    const qint64 before = wcnt;
    for (const auto& c : cases) {
        // Cleared in each round, so that asked()[0] is the dialog of this word and not of an
        // earlier one.
        Dialogs::clear();
        if (*c.notice || QLatin1String(c.typed) == QLatin1String("ab"))
            Dialogs::script({DialogAnswer::press(*c.notice ? "OK" : "Cancel")});
        type(QString::fromLatin1(c.typed));
        EXPECT_EQ(wcnt, before) << c.typed;
        EXPECT_EQ(w.EFHelp->Text(), "") << c.typed;
        if (*c.notice) {
            ASSERT_EQ(Dialogs::asked().size(), 1u) << c.typed;
            EXPECT_EQ(Dialogs::asked()[0].message, "Error Alert");
            EXPECT_EQ(Dialogs::asked()[0].explanation, QString::fromLatin1(c.notice));
            EXPECT_EQ(Dialogs::asked()[0].captions(), QStringList{"OK"});
        } else if (QLatin1String(c.typed) == QLatin1String("ab")) {
            ASSERT_EQ(Dialogs::asked().size(), 1u);
            EXPECT_EQ(Dialogs::asked()[0].message, "Double entry warning");
        } else {
            EXPECT_TRUE(Dialogs::asked().empty()) << c.typed;
        }
    }
}

TEST_F(WordEntryTest, WordsMustFitBothTheColumnsAndTheRows)
{
    Dialogs::script({DialogAnswer::press("OK")});
    // 21 letters would fit across the 25 columns but not down the 20 rows, and the shorter side
    // decides.
    type("ABCDEFGHIJKLMNOPQRSTU");
    EXPECT_EQ(wcnt, 0);
    type("ABCDEFGHIJKLMNOPQRST"); // 20 letters fit 25 x 20
    EXPECT_EQ(wcnt, 1);
    w.newfw();
    xzone = 12;
    yzone = 8;
    Dialogs::script({DialogAnswer::press("OK")});
    // Nine letters fit the 12 columns but not the 8 rows. The words after it have 5, 6 and 3
    // characters, and their hyphen, apostrophe and digits count as part of the word.
    type("NINELETTR");
    EXPECT_EQ(wcnt, 0);
    type("CO-OP");
    type("O'NEIL");
    type("4X4");
    EXPECT_EQ(wcnt, 3);
    EXPECT_EQ(words(2), "O'NEIL");
}

TEST_F(WordEntryTest, ADuplicateIsAddedOnlyWhenConfirmed)
{
    type("APPLE");
    Dialogs::clear();
    Dialogs::script({DialogAnswer::press("Cancel")});
    // Small letters against the stored capitals: the comparison is made without regard to case.
    type("apple");
    EXPECT_EQ(wcnt, 1);
    ASSERT_EQ(Dialogs::asked().size(), 1u);
    EXPECT_EQ(Dialogs::asked()[0].message, "Double entry warning");
    EXPECT_EQ(Dialogs::asked()[0].explanation, "This word already exists, do you want to add it anyway?");
    EXPECT_EQ(Dialogs::asked()[0].captions(), (QStringList{"OK", "Cancel"}));

    // Cleared by hand, so that the true value expected below can only come from adding the
    // confirmed duplicate.
    gsavecrossword = false;
    Dialogs::script({DialogAnswer::press("OK")});
    type("APPLE");
    EXPECT_EQ(wcnt, 2);
    EXPECT_EQ(words(2), "APPLE");
    EXPECT_TRUE(gsavecrossword);
    EXPECT_EQ(w.EFHelp->Text(), "");
}

TEST_F(WordEntryTest, TheWordLimitKeepsTheTypedText)
{
    // Only the count is raised; no 199 words are entered. The second half starts from 198, where
    // one more word is still taken and brings the count to 199.
    wcnt = 199;
    Dialogs::script({DialogAnswer::press("OK")});
    type("MORE");
    EXPECT_EQ(wcnt, 199);
    ASSERT_EQ(Dialogs::asked().size(), 1u);
    EXPECT_EQ(Dialogs::asked()[0].kind, "alert");
    EXPECT_EQ(Dialogs::asked()[0].message, "Word Limit Reached");
    EXPECT_EQ(w.EFHelp->Text(), "MORE");

    w.newfw();
    wcnt = 198;
    type("LAST");
    EXPECT_EQ(wcnt, 199);
    EXPECT_EQ(words(199), "LAST");
}

TEST_F(WordEntryTest, PastingALineBreakIsRefusedWithABeep)
{
    QClipboard* cb = QApplication::clipboard();
    // Every kind of line break, and a TAB: a beep, and the box keeps what it held.
    for (const char* pasted : {"ONE\r\nTWO", "AB\nCD", "AB\rCD", "AB\tCD", "AB\n"}) {
        // The counter is a running total, so each round compares it with its own starting value.
        const long long beeps = platform::beepCount();
        cb->setText(QString::fromLatin1(pasted));
        w.EFHelp->SetText(QString());
        EXPECT_TRUE(w.EFHelp->_EditPaste_Action()) << pasted;
        EXPECT_EQ(platform::beepCount(), beeps + 1) << pasted;
        QTest::keyClick(w.EFHelp, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(w.EFHelp->Text(), "") << pasted;
    }
    cb->setText("AB\nCD");
    // With text already in the box, a refused paste must leave it alone; an empty box could not
    // show the difference.
    w.EFHelp->SetText("PE");
    QTest::keyClick(w.EFHelp, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(w.EFHelp->Text(), "PE");
    w.EFHelp->SetText(QString());
    cb->setText("PEAR");
    QTest::keyClick(w.EFHelp, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(w.EFHelp->Text(), "PEAR");
    cb->setText("X\rY");
    w.EFHelp->SetText(QString());
    QTest::keyClick(w.EFHelp, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(w.EFHelp->Text(), "");
}

TEST_F(WordEntryTest, ControlCharactersAndUndecodableBytesNeverBecomeLetters)
{
    // A TAB or another control character pasted or dropped into the box, or the stand-in
    // for a byte that was not UTF-8: refused with a beep, nothing added, the box emptied.
    const char16_t junk[] = {0x09, 0x01, 0x1B, 0x7F, 0xFFFD};
    for (const char16_t j : junk) {
        const long long beeps = platform::beepCount();
        // SetText bypasses the check made on pasting, so here it is the confirming key that has to
        // refuse the character.
        w.EFHelp->SetText(QStringLiteral("DU") + QChar(j) + QStringLiteral("CK"));
        QTest::keyClick(w.EFHelp, Qt::Key_Return);
        EXPECT_EQ(wcnt, 0) << int(j);
        EXPECT_EQ(platform::beepCount(), beeps + 1) << int(j);
        EXPECT_EQ(w.EFHelp->Text(), "") << int(j);
        EXPECT_TRUE(Dialogs::asked().empty()) << int(j);
    }
    QApplication::clipboard()->setText("CAT\tDOG");
    // The paste is refused because of its TAB, so Return finds the box still empty and adds
    // nothing.
    QTest::keyClick(w.EFHelp, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(w.EFHelp, Qt::Key_Return);
    EXPECT_EQ(wcnt, 0);
    // White space at the ends is trimmed as before.
    w.EFHelp->SetText(QStringLiteral("\tDUCK\t"));
    QTest::keyClick(w.EFHelp, Qt::Key_Return);
    ASSERT_EQ(wcnt, 1);
    EXPECT_EQ(words(1), "DUCK");
}

TEST_F(WordEntryTest, AClickEmptiesTheBoxAndTypingStopsAt25)
{
    w.EFHelp->SetText("Enter Words Here");
    QTest::mouseClick(w.EFHelp, Qt::LeftButton);
    EXPECT_EQ(w.EFHelp->Text(), "");
    // 30 characters are sent and the last 5 are dropped. The click that follows empties typed text
    // just as the first click emptied the prompt.
    QTest::keyClicks(w.EFHelp, "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123");
    EXPECT_EQ(w.EFHelp->Text().length(), 25);
    QTest::mouseClick(w.EFHelp, Qt::LeftButton);
    EXPECT_EQ(w.EFHelp->Text(), "");
}

TEST_F(WordEntryTest, SelectAllFollowsTheFieldsText)
{
    QAction item("Select All");
    // The copy is put back at the end because item is a local object: the window's table would
    // otherwise keep a pointer to it after the test returns.
    const auto saved = w.menuItems;
    w.menuItems.insert("EditSelectAll", &item);
    w.EFHelp->SetText(QString());
    w.EFHelp->Event_EnableMenuItems();
    EXPECT_FALSE(item.isEnabled());
    // Spaces count as text here, although Return treats a box of spaces as empty.
    w.EFHelp->SetText("  ");
    w.EFHelp->Event_EnableMenuItems();
    EXPECT_TRUE(item.isEnabled());
    w.EFHelp->SetText("WORD");
    EXPECT_FALSE(w.EFHelp->_EditSelectAll_Action());
    EXPECT_EQ(w.EFHelp->selectedText(), "WORD");
    SelectAllField field;
    field.SetText("12");
    field.Event_EnableMenuItems();
    EXPECT_TRUE(item.isEnabled());
    field.SetText("");
    field.Event_EnableMenuItems();
    EXPECT_FALSE(item.isEnabled());
    w.menuItems = saved;
}

} // namespace
