// Pictures of the grid windows for docs/ (written when VPX_WRITE_DOCS=1), and a check that
// every caption of the three windows shows whole in the fonts of this machine.
#include "common/testing.h"
#include "dialogs/grideditors_fixture.h"

#include "dialogs/gridlock.h"
#include "dialogs/manualwnd.h"
#include "dialogs/setsizewnd.h"
#include "dialogs/shapewnd.h"
#include "mainwindow/mainwindow1.h"
#include "model/fill.h"
#include "model/globals.h"
#include "platform/random.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolBar>

#include <algorithm>

using namespace Globals;

namespace {

// Takes pictures of the size, manual placement and shape windows and of a finished shaped puzzle,
// and checks on the way that their captions fit. The tests always open, click and check; save only
// writes the image when the environment variable is set, so an ordinary run leaves docs alone. The
// dialogs read their starting values from Globals as they open, so those are set before each Show.
// The second test goes through the real editor: it clicks a heart cell by cell, applies it and
// checks that the letters stay inside.
void save(const QImage& image, const char* name)
{
    if (!qEnvironmentVariableIsSet("VPX_WRITE_DOCS"))
        return;
    QDir().mkpath(VPX_SOURCE_DIR "/docs");
    image.save(QStringLiteral(VPX_SOURCE_DIR "/docs/") + name);
}

// Every label and button of the window shows its whole text: one line within its width, or
// wrapped within its height.
void expectCaptionsFit(QWidget* window)
{
    for (QLabel* l : window->findChildren<QLabel*>()) {
        if (l->text().isEmpty())
            continue;
        const QFontMetrics fm(l->font());
        // A wrapped label can only be cut off at the bottom, so the height its text needs at the
        // present width is compared. A single line can only be cut off at the side.
        if (l->wordWrap())
            EXPECT_LE(l->heightForWidth(l->width()), l->height()) << l->objectName();
        else
            EXPECT_LE(fm.horizontalAdvance(l->text()), l->width()) << l->objectName();
    }
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
        const QFontMetrics fm(b->font());
        // The same 8 pixels of room for the frame as in the save prompt's test.
        EXPECT_LE(fm.horizontalAdvance(b->text()) + 8, b->width()) << b->objectName();
    }
    // Each entry is measured, not just the current one, since any of them may be chosen. The 24
    // pixels leave room for the arrow.
    for (QComboBox* c : window->findChildren<QComboBox*>())
        for (int i = 0; i < c->count(); ++i)
            EXPECT_LE(QFontMetrics(c->font()).horizontalAdvance(c->itemText(i)) + 24, c->width()) << c->itemText(i);
}

class GridWindowPictures : public vpxtest::ProgramTest {
protected:
    void TearDown() override
    {
        // Both tests leave windows open, and the second also shows the main window, so all are put
        // away before the base class resets the program.
        vpxtest::closeGridEditors();
        MainWindow1::instance().hide();
        vpxtest::ProgramTest::TearDown();
    }
};

TEST_F(GridWindowPictures, SizeAndManualPlacementDialogs)
{
    xzone = 15;
    yzone = 12;
    SetSizeWnd::Show();
    SetSizeWnd& size = SetSizeWnd::instance();
    expectCaptionsFit(&size);
    save(size.grab().toImage(), "size-dialog.png");

    manualtext = "ORANGE";
    ManualWnd::Show();
    ManualWnd& manual = ManualWnd::instance();
    expectCaptionsFit(&manual);
    save(manual.grab().toImage(), "manual-placement.png");
    manualtext.clear();
}

// A heart drawn by hand on the editor's grid, then the crossword built inside it.
TEST_F(GridWindowPictures, ShapeEditorAndAPuzzleInItsShape)
{
    // Twenty rows of 25 characters, counted from 0, so editor cell (r, c) is heart[r - 1][c - 1].
    static const char* const heart[20] = {
        ".........................", "....#####.......#####....", "..#########...#########..",
        ".###########.###########.", ".#######################.", ".#######################.",
        ".#######################.", "..#####################..", "...###################...",
        "....#################....", ".....###############.....", "......#############......",
        ".......###########.......", "........#########........", ".........#######.........",
        "..........#####..........", "...........###...........", "............#............",
        ".........................", ".........................",
    };
    const QStringList ws = {"VALENTINE", "ROSES", "LOVE", "HEART", "CUPID", "ARROW", "KISS", "DEAR",
                            "SWEET", "CARD", "RED", "HUG", "CANDY", "ADORE", "DARLING"};
    for (int i = 0; i < ws.size(); ++i) {
        // The word and clue tables count from 1, the list from 0.
        words(i + 1) = ws[i];
        clues(i + 1) = "A word of " + ws[i];
    }
    wcnt = ws.size();
    // The same seed gives the same crossword, and so the same picture, each time.
    platform::random().seed(21);
    startpos = 2;
    resetwords2();

    ShapeWnd::Show();
    ShapeWnd& s = ShapeWnd::instance();
    expectCaptionsFit(&s);
    // Paints the grid once before the clicks, which rely on it to find their cells.
    s.Canvas1->grab();
    // Cells are 20 pixels wide and 24 high, and each click lands in the middle. Column 13 of row
    // 11 is hit at x = 12 * 20 + 10 = 250 and y = 10 * 24 + 12 = 252.
    for (int r = 1; r <= 20; ++r)
        for (int c = 1; c <= 25; ++c)
            if (heart[r - 1][c - 1] == '#')
                QTest::mouseClick(s.Canvas1, Qt::LeftButton, {}, QPoint((c - 1) * 20 + 10, (r - 1) * 24 + 12));
    const QImage editor = s.grab().toImage();
    // The sampled point is the middle of that cell, which lies inside the heart, so it must show
    // the colour of a selected cell. The point is mapped because the picture is of the whole
    // window.
    EXPECT_EQ(editor.pixelColor(s.Canvas1->mapTo(&s, QPoint(12 * 20 + 10, 10 * 24 + 12))), QColor(150, 150, 150));
    save(editor, "shape-editor.png");

    QTest::mouseClick(s.ApplyButton, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(applyshape, 1);
    // Without a few placed words the check below would pass on an empty grid.
    EXPECT_GT(totalwords, 3);
    // letter takes the column first, while the drawing is indexed by row first.
    for (int c = 1; c <= 25; ++c)
        for (int r = 1; r <= 20; ++r)
            if (!letter(c, r).isEmpty()) {
                ASSERT_EQ(heart[r - 1][c - 1], '#') << c << "," << r;
            }
    MainWindow1& w = MainWindow1::instance();
    w.show();
    // Wide enough for the whole toolbar, as on a desktop screen.
    if (auto* bar = w.findChild<QToolBar*>())
        w.resize(std::max(w.width(), bar->sizeHint().width() + 8), w.height());
    // Lets the show and resize take effect before the grid is drawn and pictured.
    QApplication::processEvents();
    w.drawgrid4();
    save(w.grab().toImage(), "shape-puzzle.png");
}

} // namespace
