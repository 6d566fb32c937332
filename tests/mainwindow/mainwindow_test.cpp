// The main window's start-up, selection of a placed word and the close request.
#include "common/testing.h"

#include "mainwindow/mainwindow1.h"
#include "model/globals.h"
#include "model/placement.h"

#include <QPixmap>

using namespace Globals;
using platform::DialogAnswer;
using platform::Dialogs;

namespace {

class MainWindowTest : public vpxtest::ProgramTest {};

TEST_F(MainWindowTest, OpensWithEmptyListsAndCanBeGrabbed)
{
    MainWindow1& w = MainWindow1::instance();
    w.show();
    EXPECT_EQ(w.TabPanel1->count(), 2);
    EXPECT_EQ(w.TabPanel1->Caption(0), "Wordlist (0)");
    EXPECT_EQ(w.TabPanel1->Caption(1), "Unused (0)");
    EXPECT_EQ(w.ListBox1->ListCount(), 0);
    const QPixmap shot = w.grab();
    EXPECT_FALSE(shot.isNull());
    EXPECT_GT(shot.width(), 100);
    ASSERT_TRUE(Buffpicture);
    EXPECT_EQ(rsMyModule, "drawgrid");
    w.hide();
}

TEST_F(MainWindowTest, SelectingARowShowsItsClue)
{
    MainWindow1& w = MainWindow1::instance();
    currword = "APPLE";
    currentclue = "Fruit";
    pdir = 2;
    Tryword(1, 1);
    currword = "PEAR";
    currentclue = "Another fruit";
    pdir = 1;
    Tryword(2, 1);
    ASSERT_EQ(totalwords, 2);
    w.ListBox1->SetListIndex(1);
    EXPECT_EQ(pick, 2);
    EXPECT_EQ(w.CurrentClueEF->Text(), "Another fruit");
    w.ListBox1->SetListIndex(0);
    EXPECT_EQ(pick, 1);
    EXPECT_EQ(w.CurrentClueEF->Text(), "Fruit");
}

TEST_F(MainWindowTest, CloseAsksOnceAndCancelKeepsTheWindow)
{
    MainWindow1& w = MainWindow1::instance();
    totalwords = 1;
    gsavecrossword = true;
    Dialogs::script({DialogAnswer::press("Cancel")});
    EXPECT_FALSE(w.Event_CancelClose());
    EXPECT_FALSE(AlreadyDoneSaveCheck);

    Dialogs::script({DialogAnswer::press("Don't Save")});
    EXPECT_TRUE(w.Event_CancelClose());
    EXPECT_TRUE(AlreadyDoneSaveCheck);
    // A second close request does not ask again.
    EXPECT_TRUE(w.Event_CancelClose());
    EXPECT_EQ(Dialogs::asked().size(), 2u);
}

} // namespace
