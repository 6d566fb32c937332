// After a print of any puzzle type, File > Export As HTML > Static Web Page opens on the
// crossword's own title, not on the title that print left: the page is the crossword's.
// Each type is printed as a user prints it, through the gallery, Use Current and its
// print dialog's OK, into a real PDF.
#include "gallery/gallery_fixture.h"

#include "dialogs/printcfwnd.h"
#include "dialogs/printcirclewnd.h"
#include "dialogs/printcluelesswnd.h"
#include "dialogs/printcommwnd.h"
#include "dialogs/printfwnd.h"
#include "dialogs/printjumblewnd.h"
#include "dialogs/printnopeekywnd.h"
#include "dialogs/printscramwnd.h"
#include "dialogs/printwnd_common.h"
#include "mainwindow/mainwindow1.h"
#include "mainwindow/menu_bar.h"
#include "model/fill.h"
#include "model/globals.h"
#include "platform/dialogs.h"
#include "platform/random.h"
#include "text/app.h"
#include "web/printhtmlwnd.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

using namespace Globals;
using platform::DialogAnswer;
using platform::Dialogs;

class WebTitleAfterPrint : public gallerytest::GalleryTest {
protected:
    void SetUp() override
    {
        GalleryTest::SetUp();
        // A web window an earlier test made and left would be shown as it stands: the
        // opening read here is a fresh window's.
        if (PrintHTMLWnd::exists())
            PrintHTMLWnd::instance().CancelBtn_Action();
        buildFruitCrossword();
        ASSERT_GE(totalwords, 4);
        // The crossword offers its web page, as after any build.
        MainWindow1::instance().setOffered(DocumentWindow::Offer::WebPage, true);
    }
    void TearDown() override
    {
        if (PrintHTMLWnd::exists())
            PrintHTMLWnd::instance().CancelBtn_Action();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->objectName().startsWith(QStringLiteral("Print")))
                w->close();
        GalleryTest::TearDown();
    }
    static void openWebPageOptions()
    {
        // The menu update runs as the menu opens, then the item is chosen.
        Menu::instance().Update();
        QAction* item = Menu::instance().item(QStringLiteral("ExportAsHTMLStaticWebPage"));
        ASSERT_TRUE(item->isEnabled());
        item->trigger();
        ASSERT_TRUE(PrintHTMLWnd::exists() && PrintHTMLWnd::instance().isVisible());
    }
    QTemporaryDir dir;
};

TEST_F(WebTitleAfterPrint, StaticWebPageOpensOnTheCrosswordsTitle)
{
    struct Row {
        const char* item;
        PrintDialogBase* (*dialog)();
    };
    const Row rows[] = {
        {"AppkExtraPuzzlesCommunicativeCrossword", [] { return static_cast<PrintDialogBase*>(&PrintCommWnd::instance()); }},
        {"ExtraPuzzlesNoPeekyCrossword", [] { return static_cast<PrintDialogBase*>(&PrintNoPeekyWnd::instance()); }},
        {"PuzzlesClueless", [] { return static_cast<PrintDialogBase*>(&PrintCluelessWnd::instance()); }},
        {"PuzzlesStandard", [] { return static_cast<PrintDialogBase*>(&PrintFWnd::instance()); }},
        {"PuzzlesClue", [] { return static_cast<PrintDialogBase*>(&PrintCFWnd::instance()); }},
        {"PuzzlesJumblewords", [] { return static_cast<PrintDialogBase*>(&PrintJumbleWnd::instance()); }},
        {"PuzzlesWordmatch", [] { return static_cast<PrintDialogBase*>(&PrintScramWnd::instance()); }},
    };
    int n = 0;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.item);
        // The crossword's own title, as its file or its own print dialog leaves it.
        Puzzletitle = savepuzzletitle = QStringLiteral("Fruit Salad");
        const QString pdf = dir.filePath(QStringLiteral("%1.pdf").arg(++n));
        QAction* a = Menu::instance().item(QLatin1String(r.item));
        ASSERT_TRUE(a);
        a->trigger();
        QTest::mouseClick(MenuWnd::instance().CreateBtn, Qt::LeftButton);
        QTest::mouseClick(CurrentWnd::instance().CurrentButton, Qt::LeftButton);
        PrintDialogBase* d = r.dialog();
        ASSERT_TRUE(d->isVisible());
        Dialogs::script(DialogAnswer::print(pdf));
        d->OKBtn_Action();
        EXPECT_EQ(Dialogs::pending(), 0);
        Dialogs::clear();
        EXPECT_TRUE(QFileInfo(pdf).size() > 0) << "printed";
        EXPECT_NE(Puzzletitle, QStringLiteral("Fruit Salad")) << "the print left its own title";
        if (MenuWnd::exists() && MenuWnd::instance().isVisible())
            MenuWnd::instance().close();
        QApplication::processEvents();

        openWebPageOptions();
        EXPECT_EQ(PrintHTMLWnd::instance().EditField1->text(), QStringLiteral("Fruit Salad"));
        PrintHTMLWnd::instance().CancelBtn_Action();
    }
}

// After a find-a-word or circle print, whose instructions end in its direction hint, the
// static web page shows and writes its own default instructions, without that hint.
TEST_F(WebTitleAfterPrint, StaticWebPageTakesItsOwnInstructionsAfterAFindAWordPrint)
{
    const QString web = App::kHTMLTitleInstructions();
    int n = 0;
    for (const char* item : {"PuzzlesStandard", "PuzzlesCircle"}) {
        SCOPED_TRACE(item);
        const QString pdf = dir.filePath(QStringLiteral("fw%1.pdf").arg(++n));
        Menu::instance().item(QLatin1String(item))->trigger();
        QTest::mouseClick(MenuWnd::instance().CreateBtn, Qt::LeftButton);
        QTest::mouseClick(CurrentWnd::instance().CurrentButton, Qt::LeftButton);
        PrintDialogBase* d = QLatin1String(item) == QLatin1String("PuzzlesStandard")
                                 ? static_cast<PrintDialogBase*>(&PrintFWnd::instance())
                                 : static_cast<PrintDialogBase*>(&PrintCircleWnd::instance());
        ASSERT_TRUE(d->isVisible());
        Dialogs::script(DialogAnswer::print(pdf));
        d->OKBtn_Action();
        Dialogs::clear();
        ASSERT_TRUE(QFileInfo(pdf).size() > 0) << "printed";
        ASSERT_TRUE(instructions.contains(QStringLiteral("(Hint: "))) << instructions.toStdString();
        if (MenuWnd::exists() && MenuWnd::instance().isVisible())
            MenuWnd::instance().close();
        QApplication::processEvents();

        openWebPageOptions();
        PrintHTMLWnd& w = PrintHTMLWnd::instance();
        EXPECT_EQ(w.EditField2->toPlainText(), web);
        w.PrintHTMLSolCB->setChecked(false);
        const QString page = dir.filePath(QStringLiteral("fw%1.html").arg(n));
        Dialogs::script(DialogAnswer::file(page));
        w.OKBtn_Action();
        Dialogs::clear();
        QFile f(page);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(f.readAll());
        EXPECT_TRUE(html.contains(web)) << "the page's instructions are its own";
        EXPECT_FALSE(html.contains(QStringLiteral("(Hint: "))) << "and hold no direction hint";
    }
}

// The web window's own title stays for its next opening.
TEST_F(WebTitleAfterPrint, TheWindowsOwnTitleStays)
{
    Puzzletitle = savepuzzletitle = QStringLiteral("Fruit Salad");
    openWebPageOptions();
    PrintHTMLWnd& w = PrintHTMLWnd::instance();
    EXPECT_EQ(w.EditField1->text(), QStringLiteral("Fruit Salad"));
    w.EditField1->setText(QStringLiteral("For the web"));
    Dialogs::script(DialogAnswer::cancel()); // the page's save dialog
    w.OKBtn_Action();
    Dialogs::clear();
    openWebPageOptions();
    EXPECT_EQ(PrintHTMLWnd::instance().EditField1->text(), QStringLiteral("For the web"));
    PrintHTMLWnd::instance().CancelBtn_Action();
}

} // namespace
