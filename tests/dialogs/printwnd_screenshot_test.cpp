// Pictures of the four crossword print dialogs as they open on a crossword, written to docs/
// when VPX_WRITE_DOCS is set; otherwise only checked for their size.
#include "dialogs/printwnd_fixture.h"

#include "mainwindow/mainwindow1.h"

#include <QDir>
#include <QImage>

using namespace printwndtest;

namespace {


using PrintDialogPictures = PrintDialogTest;

TEST_F(PrintDialogPictures, EachDialogAsItOpens)
{
    Globals::printborder = true;
    Globals::hints = 1;
    Globals::worksheet = 1;
    MainWindow1::instance().Instruct();
    EXPECT_EQ(vpxtest::shownShot(PrintWnd::instance(), "printwnd.png").size(), QSize(565, 503));
    closeAll();
    Globals::worksheet = 4;
    MainWindow1::instance().Instruct();
    EXPECT_EQ(vpxtest::shownShot(PrintNoPeekyWnd::instance(), "printnopeekywnd.png").size(), QSize(565, 497));
    closeAll();
    Globals::worksheet = 3;
    Globals::cmess = QStringLiteral("EAT MORE FRUIT");
    EXPECT_EQ(vpxtest::shownShot(PrintCluelessWnd::instance(), "printcluelesswnd.png").size(), QSize(563, 471));
    closeAll();
    Globals::worksheet = 2;
    MainWindow1::instance().Instruct();
    EXPECT_EQ(vpxtest::shownShot(PrintCommWnd::instance(), "printcommwnd.png").size(), QSize(564, 368));
}

} // namespace
