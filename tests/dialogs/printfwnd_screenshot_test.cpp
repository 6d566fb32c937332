// Pictures of the three find-a-word print dialogs as they open on a handed-over word list,
// written to docs/ when VPX_WRITE_DOCS is set; otherwise only checked for their size.
#include "dialogs/printfwnd_fixture.h"

#include "mainwindow/mainwindow1.h"

#include <QDir>
#include <QImage>

using namespace printfwndtest;

namespace {


using FindAWordDialogPictures = FindAWordDialogTest;

TEST_F(FindAWordDialogPictures, EachDialogAsItOpens)
{
    fruit();
    Globals::printborder = true;
    Globals::printclues = true;
    Globals::worksheet = 5;
    EXPECT_EQ(vpxtest::shownShot(PrintFWnd::instance(), "printfwnd.png").size(), QSize(563, 389));
    closeMine();
    Globals::worksheet = 6;
    Globals::wordlisttype = 4;
    EXPECT_EQ(vpxtest::shownShot(PrintCFWnd::instance(), "printcfwnd.png").size(), QSize(563, 387));
    closeMine();
    Globals::worksheet = 7;
    Globals::wordlisttype = 1;
    EXPECT_EQ(vpxtest::shownShot(PrintCircleWnd::instance(), "printcirclewnd.png").size(), QSize(563, 410));
}

} // namespace
