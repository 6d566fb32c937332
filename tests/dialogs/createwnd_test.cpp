// The word-list editor: its opening in either mode, the delayed selection, Add, Remove,
// Change and Remove All, the clear-text picture and the close box.
#include "dialogs_fixture.h"

#include "dialogs/wordeditors_picture.h"
#include "mainwindow/menu_bar.h"
#include "platform/controls.h"

#include <QTest>

using namespace Globals;

namespace {

// Opens the word-list editor in edit or create mode and works its controls, checking the rows, the
// word list in Globals and which buttons are enabled. In edit mode a change of the rows goes to
// the word list at once; in create mode Add and Change touch the rows alone, while Remove and
// Remove All switch the window to edit mode. The placed words stay as they are under all of these.
// A test sets the word list before it opens the window, and one that opens it again closes it and
// runs pending events first.
class CreateWndTest : public vpxtest::EditorsTest {
protected:
    MainWindow1& mw = MainWindow1::instance();
    // Opens the editor as the callers do: edit mode as the toolbar's edit tool, create
    // mode as Options > Edit Wordlist.
    CreateWnd& open(bool editMode)
    {
        if (editMode)
            mw.Toolbar12_Action(mw.Toolbar12->item("edittool"));
        else
            mw.MenuCommand("OptionsEditWordlist");
        EXPECT_TRUE(CreateWnd::exists());
        return CreateWnd::instance();
    }
    static void type(CreateWnd& w, const QString& text)
    {
        w.myEditField->clear();
        QTest::keyClicks(w.myEditField, text);
    }
    static void addByReturn(CreateWnd& w, const QString& text)
    {
        type(w, text);
        QTest::keyClick(w.myEditField, Qt::Key_Return);
    }
    // True only when all three buttons are in the state asked for; a mix gives false for on and
    // for off alike.
    static bool rowCommands(const CreateWnd& w, bool on)
    {
        return w.changeBtn->isEnabled() == on && w.removeBtn->isEnabled() == on && w.ClearBtn->isEnabled() == on;
    }
};

// The caption of AppendBtn changes with the mode, so its width is tested with both texts. Add
// rather than OK is the default button, which makes Return in the entry field add a row.
TEST_F(CreateWndTest, LayoutShowsEveryCaptionWhole)
{
    CreateWnd& w = open(false);
    EXPECT_EQ(w.windowTitle(), "Create/Edit Wordlist");
    EXPECT_EQ(w.size(), QSize(460, 435));
    EXPECT_TRUE(w.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(w.windowFlags() & Qt::WindowMinMaxButtonsHint);
    EXPECT_EQ(w.windowModality(), Qt::WindowModal);
    EXPECT_TRUE(w.addBtn->isDefault());
    EXPECT_FALSE(w.ApplyBtn->isDefault());
    EXPECT_EQ(w.myListbox->geometry(), QRect(20, 14, 420, 270));
    EXPECT_EQ(w.ClearBtn->geometry(), QRect(194, 338, 99, 22));
    EXPECT_EQ(w.Canvas1->geometry(), QRect(340, 296, 30, 30));
    EXPECT_FALSE(w.RawTA->isVisible());
    for (QPushButton* b : {w.addBtn, w.removeBtn, w.changeBtn, w.ClearBtn, w.AppendBtn, w.CancelBtn, w.SaveBtn, w.ApplyBtn})
        EXPECT_TRUE(fits(b, b->text(), 8)) << b->text();
    EXPECT_TRUE(fits(w.AppendBtn, "Append", 8));
    // Centred across the main window, 50 pixels below its top.
    const QRect outer = mw.frameGeometry();
    // (The offscreen platform's frames can differ by a pixel or two between the windows.)
    EXPECT_NEAR(w.pos().x(), outer.left() + (outer.width() - 460) / 2, 2);
    EXPECT_NEAR(w.pos().y(), outer.top() + 50, 2);
}

TEST_F(CreateWndTest, EditToolOpensInEditModeAndTheTimerSelectsTheLastRowHalfASecondLater)
{
    setWords({"ANT", "BEE", "CAT", "DOG", "EMU"});
    CreateWnd& w = open(true);
    EXPECT_TRUE(editlistbox);
    EXPECT_EQ(rowsOf(w.myListbox), QStringList({"ANT", "BEE", "CAT", "DOG", "EMU"}));
    EXPECT_EQ(w.myListbox->ListIndex(), 4);
    // cpick counts from 1 and ListIndex from 0, so both name the last of the five rows.
    EXPECT_EQ(w.cpick, 5);
    EXPECT_EQ(w.myEditField->Text(), "");
    EXPECT_EQ(w.focusWidget(), w.myEditField);
    EXPECT_TRUE(rowCommands(w, true));
    EXPECT_EQ(w.AppendBtn->text(), "Append");
    // Half a second for the timer and some slack; a check made sooner could find the field still
    // empty.
    QTest::qWait(650);
    EXPECT_EQ(w.myEditField->Text(), "EMU");
}

TEST_F(CreateWndTest, EditWordlistOpensInCreateModeAndTheTimerDoesNothing)
{
    setWords({"ANT", "BEE", "CAT", "DOG", "EMU"});
    CreateWnd& w = open(false);
    EXPECT_FALSE(editlistbox);
    EXPECT_EQ(w.myListbox->ListCount(), 5);
    EXPECT_EQ(w.AppendBtn->text(), "Open...");
    // Waits as long as the edit-mode test, since an earlier look could not tell a timer that does
    // nothing from one still running.
    QTest::qWait(650);
    EXPECT_EQ(w.myEditField->Text(), "");
}

TEST_F(CreateWndTest, EmptyListOpens)
{
    // Edit mode: the timer enables the row commands, which then do nothing.
    CreateWnd& e = open(true);
    EXPECT_EQ(e.myListbox->ListCount(), 0);
    EXPECT_EQ(e.myListbox->ListIndex(), -1);
    QTest::qWait(650);
    EXPECT_TRUE(rowCommands(e, true));
    EXPECT_EQ(e.myEditField->Text(), "");
    QTest::mouseClick(e.removeBtn, Qt::LeftButton);
    QTest::mouseClick(e.changeBtn, Qt::LeftButton);
    EXPECT_EQ(wcnt, 0);
    e.close();
    QApplication::processEvents();
    EXPECT_FALSE(editlistbox);

    // Create mode with no placed words: Remove All stays off.
    CreateWnd& c = open(false);
    EXPECT_FALSE(c.ClearBtn->isEnabled());
}

TEST_F(CreateWndTest, AddRefusesDuplicatesSilentlyAndKeepsTheRowUntrimmed)
{
    struct Case {
        const char* what;
        bool editMode;
        std::initializer_list<const char*> start;
        const char* leftover; // a word-list entry just past wcnt
        const char* typed;
        QStringList rows;
        QStringList table;
    };
    // In create mode the typed word is compared with the rows, in edit mode with the word list.
    // There the empty entry 0 and the entry just past wcnt count as well, so an empty word is a
    // duplicate, and so is old against the leftover OLD. A new word is stored trimmed in the word
    // list, as DOG, while its row keeps the blanks, as " DOG ".
    const Case cases[] = {
        {"create: cat against CAT", false, {"CAT"}, "", "cat", {"CAT"}, {"CAT"}},
        {"create: dog", false, {"CAT"}, "", "dog", {"CAT", "DOG"}, {"CAT"}},
        {"create: an empty row once", false, {"CAT"}, "", "", {"CAT", ""}, {"CAT"}},
        {"edit: ' dog '", true, {"CAT"}, "", " dog ", {"CAT", " DOG "}, {"CAT", "DOG"}},
        {"edit: an old leftover entry", true, {"CAT"}, "OLD", "old", {"CAT"}, {"CAT"}},
        {"edit: empty (entry 0 is empty)", true, {"CAT"}, "", "", {"CAT"}, {"CAT"}},
    };
    for (const Case& c : cases) {
        restart();
        setWords(c.start);
        words(wcnt + 1) = QString::fromLatin1(c.leftover);
        CreateWnd& w = open(c.editMode);
        addByReturn(w, QString::fromLatin1(c.typed));
        EXPECT_EQ(rowsOf(w.myListbox), c.rows) << c.what;
        EXPECT_EQ(wordList(), c.table) << c.what;
        // Emptied for a refused duplicate as well; at the limit of 200 rows the text stays
        // instead.
        EXPECT_EQ(w.myEditField->Text(), "") << c.what;
        if (c.rows.size() == 2) {
            EXPECT_EQ(w.myListbox->ListIndex(), 1) << c.what;
            EXPECT_TRUE(w.ClearBtn->isEnabled()) << c.what;
        }
        w.close();
        QApplication::processEvents();
    }
    // A second empty row is a duplicate of the first.
    CreateWnd& w = open(false);
    addByReturn(w, "");
    addByReturn(w, "");
    // The word list still holds CAT from the last case, so two rows mean CAT and one empty row.
    EXPECT_EQ(w.myListbox->ListCount(), 2);
}

TEST_F(CreateWndTest, AddStopsAtTwoHundredRowsAndKeepsTheText)
{
    for (int k = 1; k <= 200; ++k)
        words(k) = QStringLiteral("W%1").arg(k);
    wcnt = 200;
    for (bool edit : {false, true}) {
        CreateWnd& w = open(edit);
        addByReturn(w, "ZEBRA");
        EXPECT_EQ(w.myListbox->ListCount(), 200);
        EXPECT_EQ(w.myEditField->Text(), "ZEBRA");
        EXPECT_EQ(wcnt, 200);
        w.close();
        QApplication::processEvents();
    }
}

TEST_F(CreateWndTest, RemoveTakesTheFirstEqualEntryWithItsClueAndLeavesThePuzzleToOK)
{
    setWords({"ANT", "BEE", "ant", "CAT"});
    list(1) = "BEE";
    clist(1) = "a placed clue";
    totalwords = 1;
    CreateWnd& w = open(false);
    // The row goes by position, the word-list entry by its text without regard to case. Row 2
    // leaves the list box, but the first equal entry is ANT, number 1, so the rows end as ANT,
    // BEE, CAT and the word list as BEE, ant, CAT.
    w.myListbox->SetListIndex(2); // the row "ant"
    QTest::mouseClick(w.removeBtn, Qt::LeftButton);
    EXPECT_EQ(wordList(), QStringList({"BEE", "ant", "CAT"}));
    EXPECT_EQ(clues(1), "clue of BEE");
    EXPECT_EQ(clues(2), "clue of ant");
    EXPECT_EQ(clues(3), "clue of CAT");
    // The freed last entry is emptied, word and clue; a word left there would make a later Add of
    // it in edit mode a duplicate.
    EXPECT_EQ(words(4), "");
    EXPECT_EQ(clues(4), "");
    EXPECT_EQ(rowsOf(w.myListbox), QStringList({"ANT", "BEE", "CAT"}));
    EXPECT_EQ(w.myListbox->ListIndex(), -1);
    EXPECT_TRUE(rowCommands(w, false));
    EXPECT_EQ(w.myEditField->Text(), "");
    EXPECT_TRUE(editlistbox);
    // The placed words stay until OK rebuilds the crossword.
    EXPECT_EQ(totalwords, 1);
    EXPECT_EQ(list(1), "BEE");
    EXPECT_EQ(clist(1), "a placed clue");

    // A row that only the list holds: the table stays as it is.
    addByReturn(w, "OWL");
    EXPECT_EQ(wcnt, 4); // edit mode now: the Add wrote through
    // Row 0 is ANT, and the first entry equal to it is now ant, so that entry goes and BEE, CAT,
    // OWL remain.
    w.myListbox->SetListIndex(0);
    QTest::mouseClick(w.removeBtn, Qt::LeftButton);
    EXPECT_EQ(wordList(), QStringList({"BEE", "CAT", "OWL"}));
}

TEST_F(CreateWndTest, ChangeUsesTheLetterCaseAndWritesThroughOnlyInEditMode)
{
    struct Case {
        bool editMode;
        Integer lettercase;
        QStringList rows;
        QStringList table;
    };
    // "Gnu " becomes "GNU " with lettercase 1 and "gnu " with 0, and its trailing blank is kept.
    // The third case picks ANT, which stands twice: the list box changes the chosen row alone, the
    // word list both equal entries.
    const Case cases[] = {
        {false, 1, {"ANT", "GNU ", "ANT"}, {"ANT", "BEE", "ANT"}},
        {true, 1, {"ANT", "GNU ", "ANT"}, {"ANT", "GNU ", "ANT"}},
        {true, 0, {"gnu ", "BEE", "ANT"}, {"gnu ", "BEE", "gnu "}},
    };
    for (const Case& c : cases) {
        restart();
        setWords({"ANT", "BEE", "ANT"});
        lettercase = c.lettercase;
        CreateWnd& w = open(c.editMode);
        w.myListbox->SetListIndex(c.lettercase == 0 ? 0 : 1);
        type(w, "Gnu ");
        QTest::mouseClick(w.changeBtn, Qt::LeftButton);
        EXPECT_EQ(rowsOf(w.myListbox), c.rows);
        EXPECT_EQ(wordList(), c.table);
        // The selection and the entry field stay.
        EXPECT_EQ(w.myEditField->Text(), "Gnu ");
        EXPECT_GE(w.myListbox->ListIndex(), 0);
        w.close();
        QApplication::processEvents();
    }
}

TEST_F(CreateWndTest, RemoveAllEmptiesTheWordListButNotThePlacedWords)
{
    setWords({"ANT", "BEE"});
    list(1) = "ANT";
    totalwords = 1;
    CreateWnd& w = open(false);
    ASSERT_TRUE(w.ClearBtn->isEnabled());
    QTest::mouseClick(w.ClearBtn, Qt::LeftButton);
    EXPECT_EQ(w.myListbox->ListCount(), 0);
    EXPECT_TRUE(rowCommands(w, false));
    EXPECT_EQ(wcnt, 0);
    EXPECT_EQ(words(1), "");
    EXPECT_EQ(clues(2), "");
    // Remove All has switched to edit mode, so the owl added below is stored at once, in entry 1.
    EXPECT_TRUE(editlistbox);
    EXPECT_EQ(totalwords, 1);
    EXPECT_EQ(list(1), "ANT");
    addByReturn(w, "owl");
    EXPECT_EQ(wcnt, 1);
    EXPECT_EQ(words(1), "OWL");
}

TEST_F(CreateWndTest, TrashCanEmptiesTheEntryFieldOnly)
{
    setWords({"ANT", "BEE"});
    CreateWnd& w = open(false);
    // Selecting a row copies its text into the entry field, which gives the click something to
    // clear.
    w.myListbox->SetListIndex(0);
    ASSERT_EQ(w.myEditField->Text(), "ANT");
    EXPECT_EQ(w.Canvas1->toolTip(), "Clear Text");
    QTest::mouseClick(w.Canvas1, Qt::LeftButton, {}, QPoint(15, 15));
    EXPECT_EQ(w.myEditField->Text(), "");
    EXPECT_EQ(w.focusWidget(), w.myEditField);
    EXPECT_EQ(w.myListbox->ListCount(), 2);
    EXPECT_EQ(w.myListbox->ListIndex(), 0);
}

// Escape and the close box are Cancel's other ways: the Add and Remove that wrote through are
// taken back, Remove's moved clues included, and nothing is rebuilt or marked changed.
TEST_F(CreateWndTest, CloseBoxAndEscapePutTheWordListBackAndRebuildNothing)
{
    setWords({"ANT", "BEE", "CAT"});
    // There is no restart between the passes: the second one depends on the first having put ANT,
    // BEE and CAT back.
    for (bool byEscape : {false, true}) {
        SCOPED_TRACE(byEscape ? "Escape" : "close box");
        CreateWnd& w = open(true);
        w.myListbox->SetListIndex(0);
        QTest::mouseClick(w.removeBtn, Qt::LeftButton);
        addByReturn(w, "GNU");
        ASSERT_EQ(wordList(), QStringList({"BEE", "CAT", "GNU"}));
        if (byEscape)
            QTest::keyClick(&w, Qt::Key_Escape);
        else
            w.close();
        QApplication::processEvents();
        EXPECT_FALSE(CreateWnd::exists());
        EXPECT_FALSE(editlistbox);
        EXPECT_EQ(wordList(), QStringList({"ANT", "BEE", "CAT"}));
        // Remove had moved the clue of BEE into entry 1, so this catches an undo that restores the
        // words but not the clues.
        EXPECT_EQ(clues(1), "clue of ANT");
        EXPECT_EQ(clues(3), "clue of CAT");
        EXPECT_EQ(words(4), "");
        // No crossword was built in this test, so a rebuild on the way out would place words and
        // show here.
        EXPECT_EQ(totalwords, 0);
        EXPECT_FALSE(gsavecrossword);
    }
}

} // namespace
