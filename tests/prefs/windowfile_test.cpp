// The window file: where the main window opens (with the display scale taken from the file)
// and the preferences window's Reset of it.
#include "prefs_common.h"

#include "dialogs/standin_window.h"
#include "mainwindow/mainwindow1.h"
#include "model/globals.h"

#include <QBuffer>
#include <QDir>

using namespace Globals;
using MainWindowFiles::StoredBounds;
using MainWindowGeometry::Bounds;
using platform::DialogAnswer;
using platform::Dialogs;

namespace {

// Checks the window file from both ends: the pure functions that turn its four numbers into a
// start position and a scale, and the actions that write and delete it. The placement tests pass
// in plain values and need no window. The reset tests share one path on disk, windowFile(), and
// queue the dialog answer before the action that asks for it. A folder made at that path stands
// for a file that can be neither written nor deleted.
TEST(WindowPlacementTest, BoundsAndDisplayScaleFromTheFile)
{
    const QSize minS(0, 0), maxS(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    const QRect screen(0, 0, 1920, 1040);
    // For a 1920 x 1040 screen the default is nine tenths of the width (1728) and eight tenths of
    // the height (832); left 96 centres it, as (1920 - 1728) / 2.
    const Bounds defaults{96, 0, 1728, 832};
    const struct {
        const char* what;
        QRect available;
        std::optional<StoredBounds> stored; // width, height, top, left
        Bounds expected;                    // left, top, width, height
        double scalex, scaley;              // 0: the scale is not taken
    } cases[] = {
        {"no file", screen, std::nullopt, defaults, 0, 0},
        {"task bar of 40 at the top", QRect(0, 40, 1920, 1040), std::nullopt, {96, 80, 1728, 832}, 0, 0},
        {"stored bounds kept", screen, StoredBounds{1000, 700, 50, 100}, {100, 50, 1000, 700}, 1.25, 700.0 / 540},
        {"left -8: default place, scale from the file", screen, StoredBounds{1000, 700, 50, -8}, defaults, 1.25,
         700.0 / 540},
        {"top -8 accepted", screen, StoredBounds{1000, 700, -8, 100}, {100, -8, 1000, 700}, 1.25, 700.0 / 540},
        {"past the right edge", screen, StoredBounds{1000, 700, 50, 1000}, defaults, 1.25, 700.0 / 540},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(MainWindowGeometry::startBounds(c.available, c.stored, minS, maxS), c.expected);
        if (c.stored) {
            // 1000 / 800 gives 1.25 and 700 / 540 the other factor. The call takes no screen area,
            // so a file whose place is refused, such as left 1000 + width 1000 = 2000 on a 1920
            // screen, still sets the scale.
            const auto s = MainWindowGeometry::displayScale(*c.stored, minS, maxS, 800, 540);
            EXPECT_DOUBLE_EQ(s.x, c.scalex);
            EXPECT_DOUBLE_EQ(s.y, c.scaley);
        }
    }
    // A reference width of 0 switches off both factors: y stays 1.0 although 700 / 540 could be
    // worked out.
    const auto none = MainWindowGeometry::displayScale(StoredBounds{1000, 700, 0, 0}, minS, maxS, 0, 540);
    EXPECT_EQ(none.x, 1.0) << "no scaling reference";
    EXPECT_EQ(none.y, 1.0);
}

TEST(WindowPlacementTest, AFileWithCarriageReturnsReadsTheSame)
{
    QByteArray data("1000\r\n700\r\n-8\r\n100\r\n");
    QBuffer buf(&data);
    // The Text flag turns each "\r\n" into "\n" while reading, so the parser sees bare numbers.
    // The third line is the top, the fourth the left.
    buf.open(QIODevice::ReadOnly | QIODevice::Text);
    const auto got = MainWindowFiles::readWindowFile(buf);
    ASSERT_TRUE(got);
    EXPECT_EQ(got->top, -8);
    EXPECT_EQ(got->left, 100);
}

class WindowResetTest : public prefstest::PrefsTest {};

TEST_F(WindowResetTest, ResetDeletesTheFileAndSaysSoOnlyWhenThereWasOne)
{
    PreferenceWnd& w = PreferenceWnd::instance();
    w.PushButton1_Action();
    EXPECT_TRUE(Dialogs::asked().empty()) << "no file: nothing happens";

    ASSERT_TRUE(SaveWin());
    ASSERT_TRUE(QFile::exists(MainWindowFiles::windowFile()));
    Dialogs::script(DialogAnswer::press("OK"));
    w.PushButton1_Action();
    EXPECT_FALSE(QFile::exists(MainWindowFiles::windowFile()));
    ASSERT_EQ(Dialogs::asked().size(), 1u);
    EXPECT_EQ(Dialogs::asked()[0].message, "Reset OK");
    EXPECT_EQ(Dialogs::asked()[0].explanation, "");
}

// The window is placed anew through the document window, only when there was a file to reset.
TEST_F(WindowResetTest, ResetPlacesTheDocumentWindowAnew)
{
    PreferenceWnd& w = PreferenceWnd::instance();
    vpxtest::StandInWindow standIn;
    // Declared after standIn and so destroyed before it: the registration never outlives the
    // window it points to.
    const vpxtest::RegisteredWindow registered(&standIn);
    w.PushButton1_Action();
    EXPECT_TRUE(standIn.calls.isEmpty());

    QFile file(MainWindowFiles::windowFile());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("700\n500\n10\n20\n");
    // Closing flushes the four lines and releases the handle, so the reset meets a finished file.
    file.close();
    Dialogs::script(DialogAnswer::press("OK"));
    w.PushButton1_Action();
    EXPECT_FALSE(QFile::exists(MainWindowFiles::windowFile()));
    // A single entry means that the press without a file added nothing and that this one asked for
    // the placement once.
    EXPECT_EQ(standIn.calls, QStringList{"restorePlacement"});
}

TEST_F(WindowResetTest, AResetThatCannotDeleteTheFileSaysSo)
{
    // A folder in the file's place cannot be deleted as a file.
    ASSERT_TRUE(QDir().mkpath(MainWindowFiles::windowFile()));
    Dialogs::script(DialogAnswer::press("OK"));
    PreferenceWnd::instance().PushButton1_Action();
    ASSERT_EQ(Dialogs::asked().size(), 1u);
    // Only the success text is ruled out; the wording of the failure is left open.
    EXPECT_NE(Dialogs::asked()[0].message, "Reset OK");
    QDir(MainWindowFiles::windowFile()).removeRecursively();
}

TEST_F(WindowResetTest, TheWindowFileIsWrittenWithLineFeeds)
{
    MainWindow1& m = MainWindow1::instance();
    ASSERT_TRUE(SaveWin());
    // The order is width, height, top, left, so y comes before x. Comparing raw bytes is what
    // would show a carriage return.
    const QByteArray expected = QByteArray::number(m.width()) + '\n' + QByteArray::number(m.height()) + '\n' +
                                QByteArray::number(m.y()) + '\n' + QByteArray::number(m.x()) + '\n';
    EXPECT_EQ(prefstest::readFile(MainWindowFiles::windowFile()), expected);
}

TEST_F(WindowResetTest, AWindowFileThatCannotBeWrittenIsReported)
{
    ASSERT_TRUE(QDir().mkpath(MainWindowFiles::windowFile()));
    Dialogs::script(DialogAnswer::press("OK"));
    // Failure shows in two ways: SaveWin returns false and also raises the one dialog itself,
    // which takes the queued OK.
    EXPECT_FALSE(SaveWin());
    ASSERT_EQ(Dialogs::asked().size(), 1u);
    EXPECT_EQ(Dialogs::asked()[0].message, "File Saving Error");
    QDir(MainWindowFiles::windowFile()).removeRecursively();
}

} // namespace
