// The delete-word confirmation, run for real from Backspace in the placed-word list.
#include "dialogs_fixture.h"

#include "dialogs/wordeditors_picture.h"
#include "platform/controls.h"

#include <QTest>
#include <QTimer>

using namespace Globals;

namespace {

// Runs the delete-word confirmation from the key press to its effect on the puzzle. The fixture
// types three words into the entry field, and backspaceOn presses Backspace on a placed row and
// answers the window that opens. The tests then read the shared globals (the word count, the
// placed count and the change flags) to tell a deletion from a cancel.
class DeleteWndTest : public vpxtest::EditorsTest {
protected:
    MainWindow1& mw = MainWindow1::instance();
    void SetUp() override
    {
        vpxtest::EditorsTest::SetUp();
        platform::LiveWindows::allow(QStringLiteral("DeleteWnd"));
        Globals::startpos = 2;
        for (const char* t : {"APPLE", "PEAR", "PLUM"}) {
            QTest::keyClicks(mw.EFHelp, QString::fromLatin1(t));
            QTest::keyClick(mw.EFHelp, Qt::Key_Return);
        }
        // Cleared after the typing, so that a flag found set later comes from the deletion and not
        // from adding the words.
        gsavecrossword = false;
        srego = false;
        saveaction = 0;
    }
    // Backspace on placed row `row`; `act` answers the window once it is up.
    void backspaceOn(int row, const std::function<void(DeleteWnd&)>& act)
    {
        mw.ListBox1->SetListIndex(row);
        bool shown = false;
        // Queued before the key press, because the press returns only after the window is
        // answered; the timer fires while the window waits.
        QTimer::singleShot(0, &mw, [&shown, act] {
            // A failed ASSERT leaves only this lambda, so shown stays false and the check after
            // the key press fails too.
            ASSERT_TRUE(DeleteWnd::exists());
            DeleteWnd& w = DeleteWnd::instance();
            shown = w.isVisible() && QApplication::activeModalWidget() == &w;
            act(w);
            if (w.isVisible()) {
                ADD_FAILURE() << "the confirmation stayed open";
                w.hide();
            }
        });
        QTest::keyClick(mw.ListBox1, Qt::Key_Backspace);
        EXPECT_TRUE(shown) << "Backspace opens the confirmation";
    }
};

TEST_F(DeleteWndTest, LayoutShowsItsTextsWhole)
{
    DeleteWnd& w = DeleteWnd::instance();
    EXPECT_EQ(w.size(), QSize(402, 150));
    EXPECT_EQ(w.windowTitle(), "");
    EXPECT_TRUE(w.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(w.PushButton1->geometry(), QRect(282, 108, 100, 22));
    EXPECT_EQ(w.PushButton2->geometry(), QRect(190, 108, 80, 22));
    EXPECT_EQ(w.Canvas1->geometry(), QRect(20, 20, 64, 64));
    EXPECT_TRUE(w.PushButton1->isDefault());
    for (QPushButton* b : {w.PushButton1, w.PushButton2})
        EXPECT_TRUE(fits(b, b->text(), 8)) << b->text();
    // The two wrapped texts fit their two lines.
    for (QLabel* l : {w.StaticText1, w.StaticText2}) {
        // Wrapping at the label's own width in a box 1000 high gives the height the text needs,
        // whatever the label's height.
        const QRect need = l->fontMetrics().boundingRect(QRect(0, 0, l->width(), 1000), Qt::TextWordWrap, l->text());
        EXPECT_LE(need.height(), l->height()) << l->text();
    }
}

TEST_F(DeleteWndTest, ReturnDeletesTheWordRebuildsAndMarksThePuzzleChanged)
{
    const Integer placed = totalwords;
    ASSERT_GE(placed, 2);
    // Rows count from 0 and list() from 1, so row 1 below is list(2); hence at least two placed
    // words.
    const QString chosen = list(2);
    DeleteWnd* first = nullptr;
    backspaceOn(1, [&first](DeleteWnd& w) {
        first = &w;
        QTest::keyClick(&w, Qt::Key_Return);
    });
    EXPECT_EQ(DeleteWnd::instance().Buttonpressed, "Continue");
    EXPECT_EQ(wcnt, 2);
    // The rebuild may reorder the words, so each one left is compared with the deleted one.
    for (Integer i = 1; i <= wcnt; ++i)
        EXPECT_NE(words(i), chosen);
    EXPECT_EQ(totalwords, placed - 1);
    EXPECT_EQ(mw.ListBox1->ListCount(), totalwords);
    EXPECT_TRUE(gsavecrossword);
    EXPECT_TRUE(srego);
    EXPECT_EQ(saveaction, 2);
    // Hidden, not destroyed: the next request answers through the same window.
    backspaceOn(0, [first](DeleteWnd& w) {
        EXPECT_EQ(&w, first);
        QTest::mouseClick(w.PushButton2, Qt::LeftButton);
    });
    EXPECT_EQ(DeleteWnd::instance().Buttonpressed, "Cancel");
    EXPECT_EQ(wcnt, 2);
}

TEST_F(DeleteWndTest, EscapeAndTheCloseBoxDeleteNothing)
{
    const Integer placed = totalwords;
    backspaceOn(0, [](DeleteWnd& w) { QTest::keyClick(&w, Qt::Key_Escape); });
    EXPECT_EQ(DeleteWnd::instance().Buttonpressed, "Cancel");
    EXPECT_EQ(wcnt, 3);
    EXPECT_EQ(totalwords, placed);
    EXPECT_FALSE(gsavecrossword);

    // After a Delete Word, closing by the box still deletes nothing and ends the window.
    DeleteWnd::instance().Buttonpressed = "Continue";
    backspaceOn(0, [](DeleteWnd& w) { w.close(); });
    EXPECT_EQ(wcnt, 3);
    EXPECT_EQ(totalwords, placed);
    EXPECT_FALSE(gsavecrossword);
    EXPECT_EQ(saveaction, 0);
    QApplication::processEvents();
    EXPECT_FALSE(DeleteWnd::exists());
    // With the closed window gone, instance() makes a new one, which does not carry over the
    // "Continue" set above.
    EXPECT_EQ(DeleteWnd::instance().Buttonpressed, "");
}

} // namespace
