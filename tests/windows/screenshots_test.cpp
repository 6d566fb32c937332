// Pictures of windows as the user sees them: the import preview of a word-and-clue file, the
// dictionary window over the main window at 1024x700, and the File menu. Set VPX_WRITE_DOCS=1
// to write them under docs/.
#include "common/testing.h"
#include "dictionary/dictfixture.h"

#include "dictionary/dictwnd.h"
#include "mainwindow/mainwindow1.h"
#include "mainwindow/menu_bar.h"
#include "model/globals.h"
#include "dialogs/importpreviewwnd.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTextEdit>

using platform::DialogAnswer;
using platform::Dialogs;

namespace {

void save(const QImage& image, const char* name)
{
    if (!qEnvironmentVariableIsSet("VPX_WRITE_DOCS"))
        return;
    QDir().mkpath(VPX_SOURCE_DIR "/docs");
    image.save(QStringLiteral(VPX_SOURCE_DIR "/docs/") + name);
}

class WindowScreenshots : public vpxtest::ProgramTest {
protected:
    QImage mainWindowAt(const QSize& size)
    {
        MainWindow1& w = MainWindow1::instance();
        w.resize(size);
        w.show();
        QApplication::processEvents();
        w.drawgrid4();
        return w.grab().toImage();
    }
    void TearDown() override
    {
        MainWindow1::instance().hide();
        vpxtest::ProgramTest::TearDown();
    }
};

TEST_F(WindowScreenshots, ImportPreviewOfAWordAndClueFile)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("animals.txt");
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("Animals of the farm\r\n"
            "horse\tIt pulls a cart and likes hay\r\n"
            "chicken\tIt lays eggs\r\n"
            "sheep\tIts wool becomes a jumper\r\n"
            "cow\tIt gives us milk\r\n"
            "goat\tIt eats almost anything, even a hat\r\n"
            "duck\tIt swims on the pond and says quack\r\n"
            "pig\tIt rolls in the mud\r\n");
    f.close();
    // The heading is said not to be read; the preview is left open with the close box, so the
    // rows stay to be seen.
    Dialogs::script({DialogAnswer::file(file), DialogAnswer::press("OK"), DialogAnswer::cancel()});
    MainWindow1::instance().LoadWordClue();
    ImportPreviewWnd& wnd = ImportPreviewWnd::instance();
    ASSERT_EQ(wnd.ListBox1->ListCount(), 7);
    wnd.show();
    QApplication::processEvents();
    const QImage image = wnd.grab().toImage();
    save(image, "import-preview.png");
    // Every word shows whole in its column, and the clue column takes the rest.
    const QFontMetrics fm(wnd.ListBox1->font());
    for (int r = 0; r < wnd.ListBox1->ListCount(); ++r)
        EXPECT_LT(fm.horizontalAdvance(wnd.ListBox1->Cell(r, 0)), wnd.ListBox1->columnWidth(0))
            << wnd.ListBox1->Cell(r, 0);
    EXPECT_GT(wnd.ListBox1->columnWidth(1), wnd.ListBox1->columnWidth(0));
    EXPECT_LE(wnd.ListBox1->columnWidth(0) + wnd.ListBox1->columnWidth(1), wnd.ListBox1->viewport()->width());
    EXPECT_GE(wnd.ListBox1->columnWidth(0) + wnd.ListBox1->columnWidth(1), wnd.ListBox1->viewport()->width() - 2);
    wnd.hide();
}

// A list Notepad saved as "Unicode" (UTF-16, its mark first) in four languages' letters: every
// word and clue whole in the preview.
TEST_F(WindowScreenshots, ImportPreviewOfAUtf16List)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("unicode.txt");
    const QString text = QString::fromUtf8("kız : genç kadın\r\nşarkı : ses ve söz\r\ncafé : coûte 2 €\r\n"
                                           "cœur : le cœur bat\r\nżółw : gad z pancerzem\r\ngęś : ptak\r\n"
                                           "Bär : ein großes Tier\r\nÄpfel : Obst vom Baum\r\n");
    QByteArray bytes("\xFF\xFE");
    for (const QChar c : text) {
        bytes.append(char(c.unicode() & 0xFF));
        bytes.append(char(c.unicode() >> 8));
    }
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    f.close();
    Dialogs::script({DialogAnswer::file(file), DialogAnswer::cancel()});
    MainWindow1::instance().LoadWordClue();
    ImportPreviewWnd& wnd = ImportPreviewWnd::instance();
    ASSERT_EQ(wnd.ListBox1->ListCount(), 8);
    QStringList words;
    for (int r = 0; r < wnd.ListBox1->ListCount(); ++r)
        words << wnd.ListBox1->Cell(r, 0).trimmed();
    // In the program's text order, which sorts a letter beyond A to Z by its code.
    EXPECT_EQ(words, QString::fromUtf8("Bär|café|cœur|gęś|kız|Äpfel|şarkı|żółw").split('|'));
    EXPECT_EQ(wnd.WcountST->text(), QStringLiteral("8 words successfully imported"));
    EXPECT_TRUE(wnd.RawTA->toPlainText().contains(QString::fromUtf8("żółw : gad z pancerzem")));
    wnd.show();
    QApplication::processEvents();
    save(wnd.grab().toImage(), "import-preview-utf16.png");
    wnd.hide();
}

TEST_F(WindowScreenshots, DictionaryWindowOverTheMainWindowAt1024x700)
{
    dicttest::FixtureFolder dictionaries;
    Globals::PrintLanguage = QStringLiteral("Default");
    QImage image = mainWindowAt(QSize(1024, 700));
    DictWnd& d = DictWnd::instance();
    d.show();
    QApplication::processEvents();
    const QImage dict = d.grab().toImage();
    QPainter p(&image);
    // Where the window opens: centred across the main window, 50 pixels below its top.
    p.drawImage(QPoint((image.width() - dict.width()) / 2, 50), dict);
    p.end();
    save(image, "dictionary-1024x700.png");
    EXPECT_EQ(image.size(), QSize(1024, 700));
    d.Close();
}

TEST_F(WindowScreenshots, FileMenu)
{
    QImage image = mainWindowAt(QSize(1024, 700));
    MainWindow1& w = MainWindow1::instance();
    QAction* file = Menu::instance().item("File");
    QMenu* menu = file->menu();
    const QRect title = w.menuBar()->actionGeometry(file);
    const QPoint at = w.menuBar()->mapTo(&w, title.bottomLeft() + QPoint(0, 1));
    menu->popup(w.mapToGlobal(at));
    QApplication::processEvents();
    const QImage shown = menu->grab().toImage();
    menu->hide();
    QPainter p(&image);
    p.drawImage(at, shown);
    p.end();
    save(image, "file-menu.png");
    EXPECT_GT(shown.height(), 200);
}

} // namespace
