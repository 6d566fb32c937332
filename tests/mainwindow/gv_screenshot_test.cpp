// Pictures of the main window with a built puzzle: the selected word outlined, and a picture
// placed behind the letters. Set VPX_WRITE_DOCS=1 to write them under docs/.
#include "common/testing.h"

#include "mainwindow/mainwindow1.h"
#include "model/globals.h"
#include "model/placement.h"

#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QPixmap>
#include <QToolBar>

#include <algorithm>

using namespace Globals;

namespace {

class GridScreenshotTest : public vpxtest::ProgramTest {
protected:
    static void place(const char* word, const char* clue, Integer dir, Integer x, Integer y)
    {
        currword = word;
        currentclue = clue;
        pdir = dir;
        Tryword(x, y);
    }
    static void buildPuzzle()
    {
        newbmp = 0;
        place("CROSSWORD", "A puzzle of crossing words", 2, 8, 6);
        place("CLUE", "A hint", 1, 8, 6);
        place("WORD", "A unit of language", 1, 13, 6);
        place("DOG", "A loyal pet", 2, 13, 9);
        MainWindow1& w = MainWindow1::instance();
        w.ListBox1->SetListIndex(0);
    }
    static QImage shot(const char* name)
    {
        MainWindow1& w = MainWindow1::instance();
        w.show();
        // Wide enough for the whole toolbar, as on a desktop screen.
        if (auto* bar = w.findChild<QToolBar*>())
            w.resize(std::max(w.width(), bar->sizeHint().width() + 8), w.height());
        QApplication::processEvents();
        w.drawgrid4();
        const QImage image = w.grab().toImage();
        if (qEnvironmentVariableIsSet("VPX_WRITE_DOCS")) {
            QDir().mkpath(VPX_SOURCE_DIR "/docs");
            image.save(QStringLiteral(VPX_SOURCE_DIR "/docs/") + name);
        }
        w.hide();
        return image;
    }
};

TEST_F(GridScreenshotTest, BuiltPuzzleWithTheSelectedWordOutlined)
{
    buildPuzzle();
    ASSERT_EQ(totalwords, 4);
    EXPECT_EQ(pick, 1);
    const QImage image = shot("grid-puzzle.png");
    EXPECT_FALSE(image.isNull());
    // The canvas shows the outline of CROSSWORD inside its first cell.
    const QImage canvas = MainWindow1::instance().Canvas1->grab().toImage();
    const QColor edge = canvas.pixelColor(gridx(8, 6) + 1, gridy(8, 6) + ybox / 2);
    EXPECT_EQ(edge.red(), 0) << edge.name().toStdString();
}

TEST_F(GridScreenshotTest, PicturePlacedBehindTheLetters)
{
    buildPuzzle();
    QImage art(300, 200, QImage::Format_RGB32);
    QPainter p(&art);
    for (int i = 0; i < 10; ++i)
        p.fillRect(i * 30, 0, 30, 200, QColor::fromHsv(i * 36, 160, 230));
    p.setBrush(QColor(250, 220, 60));
    p.drawEllipse(QPointF(150, 100), 60, 60);
    p.end();
    Clipart = std::make_shared<platform::Picture>(art);
    stretch = true;
    gposition = 0;
    MainWindow1::instance().nographicselected = true;
    MainWindow1::instance().SetGraphicLocation();
    const QImage image = shot("grid-picture.png");
    EXPECT_FALSE(image.isNull());
    // An empty cell among the letters shows the picture through it, not the plain background
    // (the picture lies over the cells the page prints it on: the block the letters use).
    Integer c0 = 25, c1 = 0, r0 = 20, r1 = 0;
    for (Integer c = 1; c <= xzone; ++c)
        for (Integer r = 1; r <= yzone; ++r)
            if (!letter(c, r).isEmpty()) {
                c0 = std::min(c0, c);
                c1 = std::max(c1, c);
                r0 = std::min(r0, r);
                r1 = std::max(r1, r);
            }
    Integer ec = 0, er = 0;
    for (Integer c = c0; c <= c1 && ec == 0; ++c)
        for (Integer r = r0; r <= r1 && ec == 0; ++r)
            if (letter(c, r).isEmpty()) {
                ec = c;
                er = r;
            }
    ASSERT_GT(ec, 0) << "an empty cell among the letters";
    const QImage canvas = MainWindow1::instance().Canvas1->grab().toImage();
    EXPECT_NE(canvas.pixelColor(gridx(ec, er) + 5, gridy(ec, er) + 5), QColor(209, 234, 255));
}

} // namespace
