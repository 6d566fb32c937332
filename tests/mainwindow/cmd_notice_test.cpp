// The save notice: one window that closes one second after it was created, or at a click or
// key; and the Save command shows it only after a save that wrote the file.
#include "common/testing.h"

#include "mainwindow/mainwindow1.h"
#include "mainwindow/saveprogresswnd.h"
#include "model/globals.h"
#include "model/placement.h"

#include <QFile>
#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace Globals;
using platform::DialogAnswer;
using platform::Dialogs;

namespace {

class NoticeTest : public vpxtest::ProgramTest {
protected:
    void SetUp() override
    {
        vpxtest::ProgramTest::SetUp();
        closeNotice();
    }
    void TearDown() override
    {
        closeNotice();
        vpxtest::ProgramTest::TearDown();
    }
    static void closeNotice()
    {
        if (SaveprogressWnd::exists())
            SaveprogressWnd::instance().close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

TEST_F(NoticeTest, ClosesOneSecondAfterItWasCreatedEvenWhenShownAgainOrHidden)
{
    SaveprogressWnd::ShowNotice();
    SaveprogressWnd* first = &SaveprogressWnd::instance();
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(first->size(), QSize(310, 82));
    EXPECT_EQ(first->StaticText1->text(), "Crossword Save Successful!");
    EXPECT_TRUE(first->windowTitle().isEmpty());
    // One second, once, from its creation.
    QTimer* timer = first->Timer1;
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(timer->isActive());
    EXPECT_TRUE(timer->isSingleShot());
    EXPECT_EQ(timer->interval(), 1000);

    // A second save while it is open: the same notice, its timer left as it runs. Stopped
    // here, a show that restarted it would set it going again.
    timer->stop();
    SaveprogressWnd::ShowNotice();
    EXPECT_EQ(&SaveprogressWnd::instance(), first);
    EXPECT_FALSE(timer->isActive()) << "the second show restarted the timer";
    timer->start();

    SaveprogressWnd::HideNotice(); // hidden, it still closes on its own timer
    EXPECT_TRUE(SaveprogressWnd::exists());
    EXPECT_TRUE(timer->isActive());
    QSignalSpy fired(timer, &QTimer::timeout);
    EXPECT_TRUE(QTest::qWaitFor([] { return !SaveprogressWnd::exists(); }, 10000));
    EXPECT_EQ(fired.count(), 1) << "closed by its timer";

    // The next notice is a fresh one with a full second of its own.
    SaveprogressWnd::ShowNotice();
    EXPECT_NE(SaveprogressWnd::instance().Timer1, nullptr);
    EXPECT_TRUE(SaveprogressWnd::instance().Timer1->isActive());
    EXPECT_EQ(SaveprogressWnd::instance().Timer1->interval(), 1000);
}

TEST_F(NoticeTest, AClickOrAKeyClosesItAtOnce)
{
    SaveprogressWnd::ShowNotice();
    QTest::mouseClick(&SaveprogressWnd::instance(), Qt::LeftButton, {}, QPoint(150, 40));
    EXPECT_FALSE(SaveprogressWnd::exists());

    SaveprogressWnd::ShowNotice();
    QTest::keyClick(&SaveprogressWnd::instance(), Qt::Key_X);
    EXPECT_FALSE(SaveprogressWnd::exists());

    SaveprogressWnd::ShowNotice();
    MainWindow1::instance().showsaved();
    EXPECT_FALSE(SaveprogressWnd::exists());
}

TEST_F(NoticeTest, SaveShowsItOnlyAfterAWrittenFile)
{
    MainWindow1& w = MainWindow1::instance();
    currword = "CAT";
    currentclue = "Pet";
    pdir = 2;
    Tryword(1, 1);

    // Nothing unsaved: Save does nothing at all.
    gsavecrossword = false;
    EXPECT_TRUE(w.MenuCommand("FileSave"));
    EXPECT_TRUE(Dialogs::asked().empty());
    EXPECT_FALSE(SaveprogressWnd::exists());

    // An untitled puzzle whose dialog is cancelled: no notice, savecancel clear.
    gsavecrossword = true;
    Dialogs::script(DialogAnswer::cancel());
    w.MenuCommand("FileSave");
    EXPECT_FALSE(SaveprogressWnd::exists());
    EXPECT_FALSE(w.savecancel);
    EXPECT_TRUE(gsavecrossword);
    Dialogs::clear();

    // A cancellation left by an earlier dialog does not hide the notice of a good save.
    QTemporaryDir dir;
    savevolfile = dir.filePath("Cat.vpxtext");
    w.savecancel = true;
    w.MenuCommand("FileSave");
    EXPECT_TRUE(QFile::exists(savevolfile));
    EXPECT_FALSE(gsavecrossword);
    EXPECT_TRUE(SaveprogressWnd::exists());
    EXPECT_FALSE(w.savecancel);
}

TEST_F(NoticeTest, SaveAsCancelledKeepsTheFileOfSave)
{
    MainWindow1& w = MainWindow1::instance();
    currword = "CAT";
    currentclue = "Pet";
    pdir = 2;
    Tryword(1, 1);
    QTemporaryDir dir;
    const QString before = dir.filePath("Before.vpxtext");
    savevolfile = before;
    Dialogs::script(DialogAnswer::cancel());
    w.MenuCommand("FileSaveAs");
    EXPECT_EQ(savevolfile, before);
    EXPECT_FALSE(SaveprogressWnd::exists()) << "no notice after Save As";
    Dialogs::clear();
    gsavecrossword = true;
    w.MenuCommand("FileSave");
    EXPECT_TRUE(QFile::exists(before));
    EXPECT_TRUE(SaveprogressWnd::exists());
}

} // namespace
