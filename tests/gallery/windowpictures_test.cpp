// Every window that shows one of the program's pictures shows it, read through its
// accessor; the four windows with `auto60` share one read of it.
#include "gallery/gallery_fixture.h"

#include "dialogs/clueentrywnd.h"
#include "dialogs/createwnd.h"
#include "dialogs/deletewnd.h"
#include "dialogs/manualwnd.h"
#include "dialogs/setsizewnd.h"
#include "dialogs/wordeditors_picture.h"
#include "gallery/bevelbuttonreplacement.h"
#include "dictionary/autownd.h"
#include "dictionary/dictextrawordswnd.h"
#include "dictionary/dictfixture.h"
#include "dictionary/dictwnd.h"
#include "dictionary/savechanges.h"
#include "mainwindow/aboutwnd.h"
#include "mainwindow/mainwindow1.h"
#include "mainwindow/menu_bar.h"
#include "mainwindow/saveprogresswnd.h"
#include "platform/controls.h"
#include "web/printhtmlwnd.h"
#include "dialogs/importpreviewwnd.h"

#include <QAction>
#include <QLabel>
#include <QSet>
#include <QToolBar>

#include <functional>

namespace {

// A null label gives false before its pixmap is touched, and a label that was never given a
// picture holds a null pixmap, so it fails as well.
bool wellShows(QLabel* well) { return well && !well->pixmap().isNull() && well->pixmap().width() > 0; }

// A painted canvas shows a picture when its pixels are not all one colour.
bool paints(QWidget* canvas)
{
    // grab() makes the canvas paint itself into a pixmap, so this works on a window that is not on
    // screen. Taking every second pixel in both directions reads about a quarter of the image.
    const QImage shot = canvas->grab().toImage();
    QSet<QRgb> colours;
    for (int y = 0; y < shot.height(); y += 2)
        for (int x = 0; x < shot.width(); x += 2)
            colours.insert(shot.pixel(x, y));
    // At least three sampled colours are needed: a flat background with a frame of one other
    // colour gives two and does not count as a picture.
    return colours.size() > 2;
}

// Counts the recorded reads whose first file is name.png. The slash in front of the name keeps a
// file whose name merely ends the same way from matching; each comparison adds 0 or 1.
int readsOf(const QString& name)
{
    int n = 0;
    // value(0) gives an empty string for an empty list, where at(0) would assert.
    for (const QStringList& files : AppPictures::reads())
        n += files.value(0).endsWith(QLatin1Char('/') + name + QStringLiteral(".png"));
    return n;
}

class WindowPictures : public gallerytest::GalleryTest {
protected:
    dicttest::FixtureFolder dictionaries; // the dictionary windows open on these
};

TEST_F(WindowPictures, EveryPictureAreaShowsItsPicture)
{
    // Both callables fetch the window through instance() when they are called, not when the table
    // is built, so a row's window is first touched on its own turn.
    struct Row {
        const char* window;
        std::function<bool()> shows;
        std::function<void()> close;
    };
    // The kind of control decides the test: label wells are checked by pixmap, some canvases by
    // hasPicture(), others by comparing the backdrop or icon with the shared AppPictures object,
    // and painted ones by sampling their pixels. Rows with an empty close leave their window as it
    // is.
    const Row rows[] = {
        {"AutoWnd", [] { return wellShows(AutoWnd::instance().ImageWell1); }, [] { AutoWnd::instance().Close(); }},
        {"DictWnd", [] { return wellShows(DictWnd::instance().ImageWell1); }, [] { DictWnd::instance().Close(); }},
        {"DictExtraWordsWnd", [] { return wellShows(DictExtraWordsWnd::instance().ImageWell1); },
         [] { DictExtraWordsWnd::instance().Close(); }},
        {"ImportPreviewWnd", [] { return wellShows(ImportPreviewWnd::instance().ImageWell1); },
         [] { ImportPreviewWnd::instance().hide(); }},
        {"SetSizeWnd", [] { return wellShows(SetSizeWnd::instance().ImageWell1); }, [] {}},
        {"ManualWnd", [] { return wellShows(ManualWnd::instance().ImageWell1); }, [] {}},
        {"PrintHTMLWnd", [] { return wellShows(PrintHTMLWnd::instance().ImageWell1); }, [] {}},
        {"SaveprogressWnd", [] { return wellShows(SaveprogressWnd::instance().ImageWell1); },
         [] { SaveprogressWnd::HideNotice(); }},
        {"ClueEntryWnd", [] { return ClueEntryWnd::instance().ImageWell1->hasPicture(); }, [] {}},
        {"SaveChanges", [] { return SaveChanges::instance().Canvas1->hasPicture(); },
         [] { SaveChanges::instance().hide(); }},
        {"DeleteWnd", [] { return DeleteWnd::instance().Canvas1->hasPicture(); }, [] {}},
        {"CreateWnd", [] { return CreateWnd::instance().Canvas1->hasPicture() && paints(CreateWnd::instance().Canvas1); },
         [] {}},
        {"CurrentWnd", [] { return CurrentWnd::instance().Canvas1->Backdrop() == AppPictures::hat60(); },
         [] { CurrentWnd::instance().Close(); }},
        {"About", [] {
             About& a = About::instance();
             return paints(a.Canvas1) && paints(a.Canvas3) && paints(a.Canvas4);
         }, [] { About::instance().close(); }},
        {"MenuWnd", [] {
             MenuWnd& w = MenuWnd::instance();
             return w.PreviewCanvas->Backdrop() != nullptr && w.BevelButton2->Icon() == AppPictures::new40();
         }, [] { MenuWnd::instance().close(); }},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.window);
        // EXPECT rather than ASSERT, so that a row that fails still closes its window and the
        // remaining rows still run.
        EXPECT_TRUE(r.shows());
        r.close();
        QApplication::processEvents();
    }
}

TEST_F(WindowPictures, ToolbarItemsCarryTheirIcons)
{
    MainWindow1& mw = MainWindow1::instance();
    int items = 0;
    for (QAction* a : mw.Toolbar12->actions()) {
        // Spaces and separators are actions of the toolbar too, but have no icon to check.
        if (a->property("ToolKind").toString() == QLatin1String("flexible space") || a->isSeparator())
            continue;
        ++items;
        EXPECT_FALSE(a->icon().isNull()) << a->objectName().toStdString();
        // The icon has the 2x bitmap too.
        EXPECT_GE(a->icon().availableSizes().size(), 2) << a->objectName().toStdString();
    }
    // The lower bound keeps the test from passing on an empty toolbar, where the loop would check
    // nothing.
    EXPECT_GE(items, 19);
}

TEST_F(WindowPictures, TheFourWindowsWithAuto60ShareOneRead)
{
    // The counts below are exact, so the record of reads has to start afresh here; reads made for
    // earlier tests must not be in it.
    AppPictures::forgetAll();
    AutoWnd::instance();
    DictWnd::instance();
    DictExtraWordsWnd::instance();
    ImportPreviewWnd::instance();
    // Counted while all four windows exist: a window that read the file for itself would make this
    // 2 or more.
    EXPECT_EQ(readsOf("auto60"), 1);
    EXPECT_TRUE(wellShows(ImportPreviewWnd::instance().ImageWell1));
    AutoWnd::instance().Close();
    DictWnd::instance().Close();
    DictExtraWordsWnd::instance().Close();
    ImportPreviewWnd::instance().hide();
    // hat60 likewise for the puzzle-request window and the About window.
    CurrentWnd::instance();
    // The result is ignored. The call is here because grabbing the canvas makes it paint, so that
    // a read made while painting falls before the count.
    paints(About::instance().Canvas1);
    EXPECT_EQ(readsOf("hat60"), 1);
    CurrentWnd::instance().Close();
    About::instance().close();
}

} // namespace
