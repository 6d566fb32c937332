// The editors reach the window they work over through DocumentWindow alone: a stand-in
// registered in the main window's place gets every request they make, and with no window
// registered they open on their own and still change the puzzle.
#include "common/testing.h"
#include "dialogs/grideditors_fixture.h"

#include "dialogs/clueentrywnd.h"
#include "dialogs/createwnd.h"
#include "dialogs/manualwnd.h"
#include "dialogs/selectallfield.h"
#include "dialogs/setsizewnd.h"
#include "dialogs/shapewnd.h"
#include "dialogs/standin_window.h"
#include "model/fill.h"
#include "model/globals.h"
#include "platform/random.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QTest>

using namespace Globals;

namespace {

class EditorsWindowTest : public vpxtest::ProgramTest {
protected:
    void SetUp() override
    {
        vpxtest::ProgramTest::SetUp();
        platform::random().seed(3);
        startpos = 2;
        before_ = DocumentWindow::set(&standIn);
    }
    void TearDown() override
    {
        vpxtest::closeGridEditors();
        if (CreateWnd::exists())
            CreateWnd::instance().close();
        if (ClueEntryWnd::exists())
            ClueEntryWnd::instance().close();
        settle();
        manualmode = 0;
        manualtext.clear();
        DocumentWindow::set(before_);
        vpxtest::ProgramTest::TearDown();
    }
    static void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
    static void useWords(const QStringList& list) { vpxtest::useWordList(list); }
    // No document window from here on in the test.
    static void noWindow() { DocumentWindow::set(nullptr); }

    vpxtest::StandInWindow standIn;

private:
    DocumentWindow* before_ = nullptr;
};

TEST_F(EditorsWindowTest, TheSizeDialogTellsTheWindowOfTheNewGrid)
{
    useWords({"CAT", "TOE", "ANT"});
    standIn.placed = {"CAT", "TOE"};
    SetSizeWnd::Show();
    SetSizeWnd& d = SetSizeWnd::instance();
    EXPECT_EQ(d.parentWidget(), standIn.frame.get());
    d.EditField1->setText("9");
    d.EditField2->setText("8");
    QTest::mouseClick(d.PushButton2, Qt::LeftButton);
    settle();
    EXPECT_EQ(xzone, 9);
    EXPECT_EQ(yzone, 8);
    EXPECT_GT(totalwords, 0);
    // The grid is told its size before the rebuild; the last row of the window's list is
    // chosen, the lists are drawn again at once and the placed words take the focus.
    EXPECT_EQ(standIn.calls, (QStringList{"gridResized 9 x 8", "highlightWord", "repaint lists",
                                          "focus placed list", "enableMenuItems"}));
    EXPECT_EQ(standIn.selected, 1);
}

TEST_F(EditorsWindowTest, TheManualDialogTakesATypedUnusedWordOutOfTheWindowsList)
{
    useWords({"CAT", "QQQ"});
    ulist(1) = "QQQ";
    ucnt = 1;
    standIn.unused = {"QQQ"};
    standIn.entry = "typed";
    standIn.clue = "a clue";
    ManualWnd::Show();
    ManualWnd& d = ManualWnd::instance();
    EXPECT_EQ(d.parentWidget(), standIn.frame.get());
    d.ManualEF->setText("qqq");
    QTest::mouseClick(d.PushButton1, Qt::LeftButton);
    settle();
    EXPECT_EQ(standIn.calls, (QStringList{"takeUnusedRow 0", "focus word entry"}));
    EXPECT_TRUE(standIn.unused.isEmpty());
    EXPECT_EQ(ucnt, 0);
    EXPECT_EQ(upick, -1);
    // Moved to the end of the word list, armed for the click that places it.
    EXPECT_EQ(wcnt, 2);
    EXPECT_EQ(words(2), "QQQ");
    EXPECT_EQ(manualmode, 1);
    EXPECT_EQ(standIn.entry, "");
    EXPECT_EQ(standIn.clue, "");
    EXPECT_TRUE(standIn.exports);
}

TEST_F(EditorsWindowTest, ASelectAllFieldEnablesItsItemThroughTheWindow)
{
    SelectAllField field;
    field.SetText("12");
    field.Event_EnableMenuItems();
    field.SetText("");
    field.Event_EnableMenuItems();
    EXPECT_EQ(standIn.calls, (QStringList{"enableMenuItem EditSelectAll on", "enableMenuItem EditSelectAll off"}));
    noWindow();
    field.SetText("12");
    field.Event_EnableMenuItems(); // nothing to enable, and nothing fails
}

// With no window the editors have no parent and their OK still does the puzzle's part.
TEST_F(EditorsWindowTest, WithNoWindowTheEditorsStillChangeThePuzzle)
{
    noWindow();
    {
        SCOPED_TRACE("grid size");
        useWords({"CAT", "TOE", "ANT"});
        SetSizeWnd::Show();
        SetSizeWnd& d = SetSizeWnd::instance();
        EXPECT_EQ(d.parentWidget(), nullptr);
        d.EditField1->setText("9");
        d.EditField2->setText("9");
        QTest::mouseClick(d.PushButton2, Qt::LeftButton);
        settle();
        EXPECT_FALSE(SetSizeWnd::exists());
        EXPECT_EQ(xzone, 9);
        EXPECT_EQ(yzone, 9);
        EXPECT_GT(totalwords, 0);
        EXPECT_TRUE(gsavecrossword);
    }
    {
        SCOPED_TRACE("word-list editor");
        vpxtest::resetProgram();
        noWindow();
        CreateWnd& d = CreateWnd::instance();
        EXPECT_EQ(d.parentWidget(), nullptr);
        d.Display();
        for (const char* word : {"CAT", "TOE"}) {
            d.myEditField->setText(word);
            d.addBtn_Action();
        }
        d.ApplyBtn_Action();
        settle();
        EXPECT_FALSE(CreateWnd::exists());
        EXPECT_EQ(wcnt, 2);
        EXPECT_EQ(totalwords, 2);
        EXPECT_EQ(pick, 2);
        EXPECT_TRUE(gsavecrossword);
    }
    {
        SCOPED_TRACE("shape editor");
        vpxtest::resetProgram();
        noWindow();
        Puzzleshape = 1;
        applyshape = 1;
        xzone = 10;
        ShapeWnd::Show();
        ShapeWnd& d = ShapeWnd::instance();
        EXPECT_EQ(d.parentWidget(), nullptr);
        for (int r = 1; r <= 20; ++r)
            for (int c = 1; c <= 25; ++c)
                shapegrid(r, c) = 1;
        d.ApplyButton_Action(); // no coloured cell: the shape is taken off
        settle();
        EXPECT_EQ(Puzzleshape, 0);
        EXPECT_EQ(applyshape, 0);
        EXPECT_EQ(xzone, 25);
        EXPECT_EQ(yzone, 20);
    }
    {
        SCOPED_TRACE("clue entry");
        vpxtest::resetProgram();
        noWindow();
        useWords({"CAT", "TOE"});
        resetwords2();
        ClueEntryWnd& c = ClueEntryWnd::instance();
        EXPECT_EQ(c.parentWidget(), nullptr);
        c.ClueEF->setPlainText("Pet");
        c.ContinueBtn_Action();
        settle();
        EXPECT_EQ(clist(1), "Pet");
        EXPECT_TRUE(srego);
    }
}

} // namespace
