// The grid size dialog: the size rules, the shape it drops, and the rebuild after OK.
#include "common/testing.h"
#include "dialogs/grideditors_fixture.h"

#include "dialogs/setsizewnd.h"
#include "mainwindow/mainwindow1.h"
#include "model/globals.h"
#include "platform/random.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QTest>

using namespace Globals;
using platform::DialogAnswer;
using platform::Dialogs;

namespace {

// Checks the grid size dialog from the typed text to the rebuilt crossword. applySize opens it
// through the Edit menu, fills both fields, clicks OK and lets the closed dialog be deleted, after
// which the tests read the size, flags and word list from Globals. Messages come up during that
// click, so their answers must be scripted before applySize is called. The model is global and
// shared by all the steps, which is why a test that runs several cases resets it or checks it
// after each one.
class SetSizeTest : public vpxtest::ProgramTest {
protected:
    MainWindow1& w = MainWindow1::instance();
    void SetUp() override
    {
        vpxtest::ProgramTest::SetUp();
        // A fixed seed makes the rebuild after OK place the words the same way on each run.
        platform::random().seed(3);
        // Not zero, so that the reset to 0 after an adjusted size can be seen.
        startpos = 2;
    }
    void TearDown() override
    {
        // A test that stopped at a failed ASSERT may leave the dialog open.
        if (SetSizeWnd::exists())
            SetSizeWnd::instance().reject();
        settle();
        vpxtest::ProgramTest::TearDown();
    }
    // Deferred deletions wait for an event loop, which a test body does not run. Sending them by
    // hand makes exists() report a closed dialog as gone.
    static void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
    static void useWords(const QStringList& list) { vpxtest::useWordList(list); }
    // Opens the dialog from the Edit menu, types the two fields and presses OK.
    void applySize(const QString& width, const QString& height)
    {
        // A failed ASSERT here returns from this helper only; the calling test goes on to its own
        // checks.
        ASSERT_TRUE(w.MenuCommand(QStringLiteral("EditSize")) || SetSizeWnd::exists());
        ASSERT_TRUE(SetSizeWnd::exists());
        SetSizeWnd& d = SetSizeWnd::instance();
        d.EditField1->setText(width);
        d.EditField2->setText(height);
        QTest::mouseClick(d.PushButton2, Qt::LeftButton);
        settle();
    }
    static QStringList messages()
    {
        QStringList out;
        for (const auto& r : Dialogs::asked())
            out << r.message + " / " + r.explanation;
        return out;
    }
};

TEST_F(SetSizeTest, TheSizeRules)
{
    const QString adjusted = "Puzzle Size Error / The grid size has been adjusted to fit your largest word.";
    // Width is held to 5 to 25 and height to 5 to 20, with an empty field giving 5. The longest
    // word then raises whichever side is shorter than it: 14 letters turn 10 x 10 into 14 x 14,
    // and 15 letters turn 25 x 10 into 25 x 15. With 22 letters the height is already at its limit
    // of 20, so the size stays and the message still appears.
    const struct {
        const char* width;
        const char* height;
        QStringList words;
        qint64 x, y;
        bool message;
    } cases[] = {
        {"", "", {}, 5, 5, false},
        {"99", "99", {}, 25, 20, false},
        {"3", "25", {}, 5, 20, false},
        {"10", "10", {"ABCDEFGHIJKLMN"}, 14, 14, true},
        {"25", "10", {"CAT", "ABCDEFGHIJKLMNO"}, 25, 15, true},
        {"25", "20", {"ABCDEFGHIJKLMNOPQRSTUV"}, 25, 20, true},
        {"12", "7", {"CAT", "DOG"}, 12, 7, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.width) + " x " + c.height);
        // Each row starts from a fresh model. The reset also covers startpos, so it is set again
        // afterwards.
        vpxtest::resetProgram();
        startpos = 2;
        useWords(c.words);
        if (c.message)
            Dialogs::script({DialogAnswer::press("OK")});
        applySize(QString::fromLatin1(c.width), QString::fromLatin1(c.height));
        EXPECT_FALSE(SetSizeWnd::exists()) << "OK closes the dialog";
        EXPECT_EQ(xzone, c.x);
        EXPECT_EQ(yzone, c.y);
        EXPECT_EQ(w.SizeEF->Text(), QString("%1 x %2").arg(c.x).arg(c.y));
        EXPECT_EQ(messages(), c.message ? QStringList{adjusted} : QStringList{});
        EXPECT_EQ(startpos, c.message ? 0 : 2);
        Dialogs::clear();
    }
}

TEST_F(SetSizeTest, OkRebuildsOnTheNewGridAndSelectsTheLastWord)
{
    useWords({"CAT", "TOE", "ANT"});
    applySize("9", "9");
    EXPECT_GT(totalwords, 0);
    for (qint64 i = 1; i <= totalwords; ++i) {
        // Direction 1 runs down, so the row is the coordinate that grows; otherwise it is the
        // column. A three-letter word starting at 7 ends at 7 + 3 - 1 = 9, the last cell allowed.
        const bool down = listd(i) == 1;
        EXPECT_LE((down ? listy(i) : listx(i)) + list(i).size() - 1, 9) << list(i);
    }
    EXPECT_TRUE(gsavecrossword);
    EXPECT_TRUE(srego);
    EXPECT_EQ(saveaction, 2);
    EXPECT_EQ(pick, totalwords);
    EXPECT_EQ(oldpick, totalwords);
    // Placed words count from 1 but list rows from 0, so the last word is on row ListCount() - 1.
    EXPECT_EQ(w.ListBox1->ListIndex(), w.ListBox1->ListCount() - 1);

    // With no words the crossword is empty and no row is selected.
    vpxtest::resetProgram();
    applySize("6", "8");
    EXPECT_EQ(totalwords, 0);
    EXPECT_EQ(w.ListBox1->ListIndex(), -1);
    EXPECT_TRUE(gsavecrossword);
}

TEST_F(SetSizeTest, AShapeNeedsTheFullGrid)
{
    useWords({"CAT"});
    applyshape = 1;
    // Marks the whole 25 x 20 grid as an applied shape. The editor's own mask, shapegrid, is
    // separate and gets one cell, to show later that it survives.
    for (int c = 1; c <= 25; ++c)
        for (int r = 1; r <= 20; ++r)
            grid(c, r) = 2;
    shapegrid(4, 4) = 2;
    Puzzleshape = 1;
    applySize("25", "20");
    EXPECT_TRUE(Dialogs::asked().empty());
    EXPECT_EQ(applyshape, 1);
    EXPECT_EQ(grid(10, 10), 2);

    Dialogs::script({DialogAnswer::press("OK")});
    // One column short of 25 is enough to lose the shape.
    applySize("24", "20");
    EXPECT_EQ(messages(),
              QStringList{"Shape Size Error / The puzzle size is smaller than 25x20, the shape will be removed."});
    EXPECT_EQ(applyshape, 0);
    // Starts at 0, so the extra row and column before the first cell must be emptied as well.
    for (int c = 0; c <= 25; ++c)
        for (int r = 0; r <= 20; ++r)
            ASSERT_EQ(grid(c, r), 0) << c << "," << r;
    // The editor's mask stays for a later OK there.
    EXPECT_EQ(shapegrid(4, 4), 2);
    EXPECT_EQ(Puzzleshape, 1);
    EXPECT_EQ(totalwords, 1);
}

TEST_F(SetSizeTest, CancelEscapeAndTheCloseBoxChangeNothing)
{
    // This word is longer than the 5 x 5 typed below, so applying the size would bring up the
    // adjustment message. Its absence shows that the size rules were not run.
    useWords({"ABCDEFGHIJKLMN"});
    xzone = 17;
    yzone = 11;
    gsavecrossword = false;
    srego = false;
    for (int way = 0; way < 3; ++way) {
        SCOPED_TRACE(way);
        SetSizeWnd::Show();
        SetSizeWnd& d = SetSizeWnd::instance();
        EXPECT_EQ(d.EditField1->Text(), "17");
        EXPECT_EQ(d.EditField2->Text(), "11");
        // The width is selected on opening, so typing replaces it at once.
        EXPECT_EQ(d.EditField1->selectedText(), "17");
        d.EditField1->setText("5");
        d.EditField2->setText("5");
        if (way == 0)
            QTest::mouseClick(d.PushButton1, Qt::LeftButton);
        else if (way == 1)
            QTest::keyClick(&d, Qt::Key_Escape);
        else
            d.close();
        settle();
        EXPECT_FALSE(SetSizeWnd::exists());
        EXPECT_EQ(xzone, 17);
        EXPECT_EQ(yzone, 11);
        EXPECT_EQ(startpos, 2);
        EXPECT_FALSE(gsavecrossword);
        EXPECT_FALSE(srego);
        EXPECT_TRUE(Dialogs::asked().empty());
    }
}

TEST_F(SetSizeTest, TheFieldsTakeTwoDigitsAndReturnPressesOk)
{
    SetSizeWnd::Show();
    SetSizeWnd& d = SetSizeWnd::instance();
    d.EditField1->clear();
    // The letter is refused, 1 and 2 are taken, and 3 would be a third digit, which leaves "12".
    QTest::keyClicks(d.EditField1, "1x23");
    EXPECT_EQ(d.EditField1->Text(), "12");
    d.EditField2->setText("8");
    QTest::keyClick(d.EditField2, Qt::Key_Return);
    settle();
    EXPECT_FALSE(SetSizeWnd::exists());
    EXPECT_EQ(xzone, 12);
    EXPECT_EQ(yzone, 8);
}

} // namespace
