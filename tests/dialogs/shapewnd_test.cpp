// The shape editor: applying, removing and clearing a mask, its colour button, and shape
// files saved, opened, dropped and handed over.
#include "common/testing.h"

#include "dialogs/gridlock.h"
#include "dialogs/shapewnd.h"
#include "mainwindow/mainwindow1.h"
#include "mainwindow/mw_documents.h"
#include "model/fill.h"
#include "model/globals.h"
#include "platform/random.h"

#include <QCoreApplication>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QWindow>

using namespace Globals;
using platform::DialogAnswer;
using platform::Dialogs;

namespace {

// Works the shape editor as a user would, by clicking and dragging on its canvas, pressing its
// buttons and dropping files on it. Two layers of state matter: shapegrid and GridSelected hold
// the mask being edited, while grid and applyshape hold the shape the crossword is built in.
// Drawing, clearing and loading touch only the first layer, and the Apply button carries it over
// to the second and rebuilds the puzzle. The helpers turn cells into canvas points, count coloured
// cells and write shape files. Dialog answers must be scripted before the click that asks for
// them.
class ShapeWndTest : public vpxtest::ProgramTest {
protected:
    MainWindow1& w = MainWindow1::instance();
    QTemporaryDir dir;
    void SetUp() override
    {
        vpxtest::ProgramTest::SetUp();
        // Fixes the random placement, so the word counts expected below hold on each run.
        platform::random().seed(5);
        startpos = 2;
    }
    void TearDown() override
    {
        // An editor still open after a failed test would be found by the next one, so it is closed
        // and its deletion carried out before the reset.
        if (ShapeWnd::exists())
            ShapeWnd::instance().close();
        settle();
        vpxtest::ProgramTest::TearDown();
    }
    // Carries out pending deletions at once. Until then a closed editor may still exist, and
    // afterwards references to it must not be used.
    static void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
    static void useWords(const QStringList& list)
    {
        for (int i = 0; i < list.size(); ++i) {
            words(i + 1) = list[i];
            clues(i + 1) = "clue " + list[i];
        }
        // The count has to match the filled entries before resetwords2 prepares the list from
        // them.
        wcnt = list.size();
        resetwords2();
    }
    // Opens the editor and paints its grid once, so that clicks find their cells.
    ShapeWnd& open()
    {
        ShapeWnd::Show();
        ShapeWnd& s = ShapeWnd::instance();
        s.Canvas1->grab();
        return s;
    }
    // The column gives x and the row gives y: cell (3, 7) is at x = 6 * 20 + 10 = 130 and y = 2 *
    // 24 + 12 = 60.
    static QPoint centre(int row, int column) { return QPoint((column - 1) * 20 + 10, (row - 1) * 24 + 12); }
    // Colours the first `n` cells, row by row, by pressing on the first and dragging on.
    static void colour(ShapeWnd& s, int n)
    {
        QTest::mousePress(s.Canvas1, Qt::LeftButton, {}, centre(1, 1));
        // Step i is the cell i places after the first, 25 to a row: i = 24 is (1, 25) and i = 25
        // is (2, 1). For n = 100 the last is i = 99, cell (4, 25), where the button is also
        // released.
        for (int i = 1; i < n; ++i)
            QTest::mouseMove(s.Canvas1, centre(i / 25 + 1, i % 25 + 1));
        QTest::mouseRelease(s.Canvas1, Qt::LeftButton, {}, centre((n - 1) / 25 + 1, (n - 1) % 25 + 1));
    }
    static int coloured()
    {
        int n = 0;
        // Counts the mask itself and not the drawn selection. Both 0 and 1 stand for a cell that
        // is not coloured.
        for (int r = 1; r <= 20; ++r)
            for (int c = 1; c <= 25; ++c)
                n += shapegrid(r, c) == 2;
        return n;
    }
    QString shapeFile(const QString& name, const QList<std::pair<int, int>>& on)
    {
        QByteArray out = "25\r\n20\r\n";
        for (int r = 1; r <= 20; ++r)
            for (int c = 1; c <= 25; ++c)
                out += on.contains({r, c}) ? "2\r\n" : "1\r\n";
        const QString path = dir.filePath(name);
        // The file object closes on return, so everything is on disk by the time the caller uses
        // the path.
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(out);
        return path;
    }
    // A real drop of the file at `at` on `target`: the window's entering drag, then the drop.
    static void drop(QWidget* target, const QPoint& at, const QString& file)
    {
        // The data may live on the stack because sendEvent returns only after the event has been
        // handled.
        QMimeData mime;
        mime.setUrls({QUrl::fromLocalFile(file)});
        // The events go to the top-level window, as those from the desktop do, and Qt passes them
        // to the widget under the point. The point therefore has to be in the window's
        // coordinates, and the window must have been shown to have a handle.
        QWidget* top = target->window();
        const QPoint p = target->mapTo(top, at);
        QDragEnterEvent enter(p, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        // The entering drag comes first because it settles which widget takes the drop. A drop
        // without it would reach nobody.
        QCoreApplication::sendEvent(top->windowHandle(), &enter);
        QDropEvent ev(p, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(top->windowHandle(), &ev);
    }
};

TEST_F(ShapeWndTest, AHundredCellsAreTooFewAndOneMoreAppliesTheShape)
{
    useWords({"CAT", "TOE", "ANT", "EAT"});
    // Size, worksheet, clip art and flags all start with values that applying a shape must change,
    // so each later check shows a real effect.
    xzone = 15;
    yzone = 15;
    worksheet = 5;
    Clipart = std::make_shared<platform::Picture>(40, 30);
    newbmp = 1;
    w.nographicselected = true;
    gsavecrossword = false;

    ShapeWnd& s = open();
    // 100 cells are exactly rows 1 to 4, the largest number still refused.
    colour(s, 100);
    ASSERT_EQ(coloured(), 100);
    Dialogs::script({DialogAnswer::press("OK")});
    QTest::mouseClick(s.ApplyButton, Qt::LeftButton);
    ASSERT_EQ(Dialogs::asked().size(), 1u);
    EXPECT_EQ(Dialogs::asked()[0].message, "Error Alert");
    EXPECT_EQ(Dialogs::asked()[0].explanation,
              "Insufficient squares coloured in. It may not be possible to generate a Shape Puzzle!");
    EXPECT_EQ(Dialogs::asked()[0].captions(), QStringList{"OK"});
    // A mask with too few cells is refused but does not count as empty; an empty one would remove
    // the shape instead.
    EXPECT_FALSE(s.Empty);
    EXPECT_TRUE(ShapeWnd::exists()) << "the editor stays open";
    EXPECT_EQ(applyshape, 0);
    EXPECT_EQ(xzone, 15);
    EXPECT_FALSE(gsavecrossword);

    // The last cell of the grid becomes the 101st and is far from the others, which makes it easy
    // to recognise in grid below.
    QTest::mouseClick(s.Canvas1, Qt::LeftButton, {}, centre(20, 25));
    ASSERT_EQ(coloured(), 101);
    QTest::mouseClick(s.ApplyButton, Qt::LeftButton);
    // The editor is deleted here, so `s` must not be used from this point on.
    settle();
    EXPECT_FALSE(ShapeWnd::exists());
    EXPECT_EQ(applyshape, 1);
    EXPECT_EQ(Puzzleshape, 1);
    EXPECT_EQ(worksheet, 1);
    EXPECT_EQ(xzone, 25);
    EXPECT_EQ(yzone, 20);
    EXPECT_EQ(w.SizeEF->Text(), "25 x 20");
    EXPECT_FALSE(Clipart);
    EXPECT_EQ(newbmp, 0);
    EXPECT_FALSE(w.nographicselected);
    EXPECT_TRUE(gsavecrossword);
    EXPECT_TRUE(srego);
    // Rows of the editor are rows of the grid.
    EXPECT_EQ(grid(25, 20), 2);
    EXPECT_EQ(grid(1, 4), 2);
    EXPECT_EQ(grid(1, 5), 0) << "never coloured since the new puzzle";
    // Would be 2 if only the column of the extra cell had been taken into account.
    EXPECT_EQ(grid(25, 19), 0);
    EXPECT_GT(totalwords, 0);
}

TEST_F(ShapeWndTest, WordsAreBuiltInsideTheShapeOnly)
{
    useWords({"CROSS", "ROAD", "SODA", "WORDS", "DOOR", "ODDS"});
    ShapeWnd& s = open();
    colour(s, 125); // rows 1 to 5
    QTest::mouseClick(s.ApplyButton, Qt::LeftButton);
    settle();
    ASSERT_EQ(applyshape, 1);
    // Guards the next check, which an empty crossword would pass.
    ASSERT_GT(totalwords, 1);
    for (int c = 1; c <= 25; ++c)
        for (int r = 6; r <= 20; ++r)
            ASSERT_TRUE(letter(c, r).isEmpty()) << c << "," << r;
    int letters = 0;
    for (int c = 1; c <= 25; ++c)
        for (int r = 1; r <= 5; ++r)
            letters += !letter(c, r).isEmpty();
    EXPECT_GT(letters, 9);
}

TEST_F(ShapeWndTest, NothingColouredRemovesTheShape)
{
    useWords({"CAT", "TOE"});
    applyshape = 1;
    Puzzleshape = 1;
    // Puts a full shape in force, so that its removal can be seen in each cell.
    for (int c = 1; c <= 25; ++c)
        for (int r = 1; r <= 20; ++r)
            grid(c, r) = 2;
    srego = false;
    ShapeWnd& s = open();
    // Never set since the new puzzle: every cell 0, also the removal road.
    ASSERT_EQ(coloured(), 0);
    QTest::mouseClick(s.ApplyButton, Qt::LeftButton);
    settle();
    EXPECT_FALSE(ShapeWnd::exists());
    EXPECT_EQ(applyshape, 0);
    EXPECT_EQ(Puzzleshape, 0);
    for (int c = 1; c <= 25; ++c)
        for (int r = 1; r <= 20; ++r)
            ASSERT_EQ(grid(c, r), 0);
    EXPECT_TRUE(gsavecrossword);
    // Both words find a place again once the grid is free of the shape.
    EXPECT_EQ(totalwords, 2) << "rebuilt without a shape";
}

TEST_F(ShapeWndTest, ClearAndCancelLeaveTheAppliedShapeInForce)
{
    useWords({"CAT", "TOE"});
    ShapeWnd& s = open();
    // 150 cells are rows 1 to 6, so (6, 25) is the last one coloured and (7, 1) the first one
    // free.
    colour(s, 150);
    QTest::mouseClick(s.ApplyButton, Qt::LeftButton);
    settle();
    ASSERT_EQ(applyshape, 1);

    // Reopened, the applied shape shows coloured.
    ShapeWnd& again = open();
    EXPECT_TRUE(GridSelected(6, 25));
    EXPECT_FALSE(GridSelected(7, 1));
    QTest::mouseClick(again.ClearBtn, Qt::LeftButton);
    EXPECT_EQ(coloured(), 0);
    EXPECT_FALSE(GridSelected(1, 1));
    EXPECT_EQ(applyshape, 1) << "Clear edits the mask only";
    QTest::mouseClick(again.CancelBtn, Qt::LeftButton);
    settle();
    EXPECT_FALSE(ShapeWnd::exists());
    EXPECT_EQ(applyshape, 1);
    // The applied grid keeps its 2 while the mask beside it has gone to 1, which shows that the
    // two are separate. Clear writes 1, not the 0 of a mask that was never set.
    EXPECT_EQ(grid(1, 1), 2);
    EXPECT_EQ(shapegrid(1, 1), 1);

    // Cells coloured and cancelled stay in the mask for a later OK.
    ShapeWnd& third = open();
    QTest::mouseClick(third.Canvas1, Qt::LeftButton, {}, centre(9, 9));
    // Escape closes the editor as its Cancel button does, and neither puts the mask back to what
    // it was on opening.
    QTest::keyClick(&third, Qt::Key_Escape);
    settle();
    EXPECT_FALSE(ShapeWnd::exists());
    EXPECT_EQ(shapegrid(9, 9), 2);
}

TEST_F(ShapeWndTest, TheColourButtonOnlyChangesItsCaption)
{
    ShapeWnd& s = open();
    EXPECT_EQ(s.ColourButton->text(), "Blue");
    QTest::mouseClick(s.ColourButton, Qt::LeftButton);
    EXPECT_EQ(s.ColourButton->text(), "Green");
    // The button flips this flag along with its caption, but pressing it leaves the mask alone.
    EXPECT_TRUE(s.erase);
    QTest::mouseClick(s.ColourButton, Qt::LeftButton);
    EXPECT_EQ(s.ColourButton->text(), "Blue");
    EXPECT_FALSE(s.erase);
    EXPECT_EQ(coloured(), 0);
}

TEST_F(ShapeWndTest, SaveWritesTheMaskAndOpenReadsItBack)
{
    ShapeWnd& s = open();
    // The same three cells as in the stored file, so the saved bytes can be compared with it
    // directly.
    QTest::mouseClick(s.Canvas1, Qt::LeftButton, {}, centre(2, 1));
    QTest::mouseClick(s.Canvas1, Qt::LeftButton, {}, centre(3, 7));
    QTest::mouseClick(s.Canvas1, Qt::LeftButton, {}, centre(20, 25));
    const QString file = dir.filePath("three.svptext");
    Dialogs::script({DialogAnswer::file(file)});
    QTest::mouseClick(s.SaveBtn, Qt::LeftButton);
    ASSERT_EQ(Dialogs::asked().size(), 1u);
    const auto& ask = Dialogs::asked()[0];
    EXPECT_EQ(ask.kind, "saveFile");
    EXPECT_EQ(ask.title, "Shape Save");
    EXPECT_EQ(ask.message, "Save Your Crossword Shape");
    EXPECT_EQ(ask.defaultName, "Untitled.svptext");
    EXPECT_TRUE(ask.filter.contains("*.vps")) << ask.filter;
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QFile fixture(QStringLiteral(VPX_TEST_DATA "/dialogs/three_cells.svptext"));
    ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
    // The untouched cells of the mask were never set and hold 0, yet the files agree because any
    // value but 2 is written as 1.
    EXPECT_EQ(f.readAll(), fixture.readAll());
    EXPECT_FALSE(gsavecrossword);

    // A cancelled save writes nothing.
    Dialogs::clear();
    Dialogs::script({DialogAnswer::cancel()});
    QTest::mouseClick(s.SaveBtn, Qt::LeftButton);
    // Still only the file from the first save.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1);

    // Open... reads it into an emptied mask; a cancelled dialog changes nothing.
    QTest::mouseClick(s.ClearBtn, Qt::LeftButton);
    // Set back to 0 so that the 1 after loading can only come from the load.
    Puzzleshape = 0;
    Dialogs::clear();
    Dialogs::script({DialogAnswer::cancel()});
    QTest::mouseClick(s.LoadBtn, Qt::LeftButton);
    EXPECT_EQ(coloured(), 0);
    EXPECT_EQ(Puzzleshape, 0);
    Dialogs::script({DialogAnswer::file(file)});
    QTest::mouseClick(s.LoadBtn, Qt::LeftButton);
    // The list of questions was not cleared after the cancelled dialog, so the latest one is at
    // the end.
    EXPECT_EQ(Dialogs::asked().back().title, "Open Shape File");
    EXPECT_EQ(coloured(), 3);
    EXPECT_TRUE(GridSelected(3, 7));
    EXPECT_EQ(Puzzleshape, 1);
    EXPECT_EQ(applyshape, 0) << "loading does not apply";
}

TEST_F(ShapeWndTest, AFailedSaveSaysWhy)
{
    ShapeWnd& s = open();
    // A folder already stands where the file should go, so the write is bound to fail.
    const QString folder = dir.filePath("taken.svptext");
    ASSERT_TRUE(QDir().mkpath(folder));
    // Two answers, because two dialogs follow each other within one click: the file choice and
    // then the error message.
    Dialogs::script({DialogAnswer::file(folder), DialogAnswer::press("OK")});
    QTest::mouseClick(s.SaveBtn, Qt::LeftButton);
    ASSERT_EQ(Dialogs::asked().size(), 2u);
    EXPECT_EQ(Dialogs::asked()[1].message, "File Saving Error");
    EXPECT_FALSE(Dialogs::asked()[1].explanation.isEmpty());
}

TEST_F(ShapeWndTest, AFileDroppedOnTheEditorLoadsTheMaskAndKeepsThePuzzle)
{
    useWords({"CAT", "TOE"});
    gsavecrossword = true;
    const qint64 placed = totalwords;
    ShapeWnd& s = open();
    // The ending is matched without regard to case, as "a.SvpText" shows, and a file with any
    // other ending is ignored.
    const struct {
        const char* name;
        bool loads;
    } cases[] = {{"a.SvpText", true}, {"b.svp", true}, {"c.vps", true}, {"d.txt", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Empties the mask before each drop, so a cell from the previous file cannot pass for a
        // loaded one.
        QTest::mouseClick(s.ClearBtn, Qt::LeftButton);
        drop(s.Canvas1, QPoint(100, 100), shapeFile(c.name, {{4, 4}}));
        EXPECT_EQ(GridSelected(4, 4), c.loads);
        QTest::mouseClick(s.ClearBtn, Qt::LeftButton);
        // The second drop is aimed at the window instead of its canvas and uses another cell, so
        // both places are shown to accept files.
        drop(&s, QPoint(10, 560), shapeFile(c.name, {{5, 5}}));
        EXPECT_EQ(shapegrid(5, 5) == 2, c.loads);
    }
    EXPECT_TRUE(Dialogs::asked().empty()) << "no save prompt";
    EXPECT_TRUE(gsavecrossword) << "the unsaved puzzle is still there";
    EXPECT_EQ(totalwords, placed);
    EXPECT_EQ(wcnt, 2);
}

TEST_F(ShapeWndTest, AHandedOverShapeFileOpensTheEditorWithItsMask)
{
    useWords({"CAT"});
    gsavecrossword = false;
    // A leftover drawing in both the mask and the selection, which the file being opened must
    // replace and not add to.
    shapegrid(10, 10) = 2;
    GridSelected(10, 10) = true;
    App::Event_OpenDocument(shapeFile("heart.svp", {{1, 2}, {2, 3}}));
    ASSERT_TRUE(ShapeWnd::exists());
    EXPECT_TRUE(ShapeWnd::instance().isVisible());
    EXPECT_EQ(coloured(), 2);
    EXPECT_FALSE(GridSelected(10, 10)) << "cleared first";
    EXPECT_TRUE(GridSelected(2, 3));
    // The puzzle's one word is still placed: opening a shape file loads a mask and does not start
    // a new crossword.
    EXPECT_EQ(totalwords, 1);
    EXPECT_EQ(applyshape, 0);

    // Dropped on the main window: the same, into the editor already open.
    w.Event_DropObject(DropItem{shapeFile("two.vps", {{7, 7}}), QString()});
    // One cell and not three: the second file replaces the two cells of the first.
    EXPECT_EQ(coloured(), 1);
    EXPECT_TRUE(GridSelected(7, 7));
    // A file that cannot be read changes nothing.
    ShapeWnd::instance().LaunchShape(dir.filePath("missing.svp"));
    ShapeWnd::instance().LaunchShape(QString());
    EXPECT_TRUE(GridSelected(7, 7));
}

} // namespace
