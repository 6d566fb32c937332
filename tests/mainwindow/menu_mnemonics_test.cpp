// The menus from the keyboard: every title and item carries a letter of its own within its
// menu, Alt and a title's letter opens that menu, the letters of an open menu choose in it;
// the texts themselves stay the program's own.
#include "common/testing.h"

#include "mainwindow/mainwindow1.h"
#include "mainwindow/menu_bar.h"
#include "model/globals.h"
#include "print/crossword_fixture.h"
#include "text/app.h"
#include "web/printhtmlwnd.h"

#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QMenu>
#include <QPainter>
#include <QSet>
#include <QTest>

namespace {

using namespace Globals;

// The caption as shown, without the mark of its letter ("&&" shows one ampersand).
QString shownText(const QString& t)
{
    QString out;
    for (qsizetype i = 0; i < t.size(); ++i) {
        if (t[i] == QLatin1Char('&') && i + 1 < t.size())
            ++i;
        out += t[i];
    }
    return out;
}

class MenuKeys : public vpxtest::ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        MainWindow1& w = MainWindow1::instance();
        w.show();
        w.activateWindow();
        QApplication::setActiveWindow(&w);
        QApplication::processEvents();
    }
    void TearDown() override
    {
        while (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        if (PrintHTMLWnd::exists())
            PrintHTMLWnd::instance().CancelBtn_Action();
        QApplication::processEvents();
        ProgramTest::TearDown();
    }
    static QAction* title(const char* name) { return Menu::instance().item(QLatin1String(name)); }
};

TEST_F(MenuKeys, EveryEntryHasALetterOfItsOwnInItsMenu)
{
    Menu& bar = Menu::instance();
    std::vector<QList<QAction*>> menus{bar.actions()};
    for (QAction* a : bar.allItems())
        if (a->menu())
            menus.push_back(a->menu()->actions());
    int entries = 0;
    for (const QList<QAction*>& menu : menus) {
        QSet<int> letters;
        for (QAction* a : menu) {
            if (a->isSeparator() || !a->isVisible())
                continue;
            SCOPED_TRACE(a->objectName().toStdString());
            const QKeySequence key = QKeySequence::mnemonic(a->text());
            ASSERT_FALSE(key.isEmpty()) << qPrintable(a->text());
            EXPECT_FALSE(letters.contains(key[0].toCombined())) << "a letter twice in one menu: " << qPrintable(a->text());
            letters.insert(key[0].toCombined());
            ++entries;
        }
    }
    EXPECT_GT(entries, 60);
    // The conventional letters.
    const std::pair<const char*, const char*> conventional[] = {
        {"File", "&File"},       {"Edit", "&Edit"},      {"HelpMenu", "&Help"},   {"FileNew", "&New"},
        {"FileOpen", "&Open..."}, {"FileSave", "&Save"}, {"FileSaveAs", "Save &As..."}, {"FilePrint", "&Print..."},
        {"FileQuit", "E&xit"},   {"EditCut", "Cu&t"},    {"EditCopy", "&Copy"},   {"EditPaste", "&Paste"}};
    for (const auto& [name, text] : conventional)
        EXPECT_EQ(title(name)->text(), QString::fromLatin1(text)) << name;
}

TEST_F(MenuKeys, TheTextsStayTheProgramsOwn)
{
    const std::pair<const char*, QString> texts[] = {
        {"File", App::kFile()},
        {"Edit", App::kEdit()},
        {"Options", App::kOptions()},
        {"Puzzles", App::kExtraPuzzles()},
        {"HelpMenu", App::kHelp()},
        {"FileImportWordClue", App::kFileImportWCList()},
        {"FileExportHTML", App::kFileExporthtml()},
        {"ExportAsHTMLStaticWebPage", App::kFileStaticWebPage()},
        {"FileQuit", App::kFileQuit()},
        {"Preferences", App::kEditPreferences()},
        {"HelpCrossword", QStringLiteral("Vorpalix Help")},
        {"HelpSamples", QStringLiteral("Crossword Samples")},
        {"PuzzlesCartoonJumble", QStringLiteral("Cartoon Jumble")},
    };
    for (const auto& [name, text] : texts)
        EXPECT_EQ(shownText(title(name)->text()), text) << name;
    for (QAction* a : Menu::instance().allItems())
        EXPECT_EQ(a->text().count(QLatin1Char('&')) - 2 * a->text().count(QStringLiteral("&&")), a->isSeparator() || !a->isVisible() ? 0 : 1)
            << qPrintable(a->objectName());
}

// Alt+F opens File, also at the start, where the keyboard is in Word Entry with its text
// selected; then H opens Export As HTML and S chooses Static Web Page, whose window opens: the
// export no longer needs the mouse.
TEST_F(MenuKeys, AltFOpensFileAndItsLettersChoose)
{
    MainWindow1& w = MainWindow1::instance();
    QMenu* file = title("File")->menu();
    // The window as the program's start leaves it: the empty full grid, and the File menu as
    // a teacher first sees it, for the docs.
    w.Event_Open();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), w.EFHelp);
    QTest::keyClick(&w, Qt::Key_F, Qt::AltModifier);
    QApplication::processEvents();
    ASSERT_TRUE(file->isVisible()) << "Alt+F opened File from the start";
    QImage shot = w.grab().toImage();
    {
        QPainter p(&shot);
        p.drawImage(QRectF(w.mapFromGlobal(file->pos()), file->size()), file->grab().toImage());
    }
    vpxtest::writeDoc(shot, QStringLiteral("menu-file-alt-f.png"));
    QTest::keyClick(file, Qt::Key_Escape);
    while (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
    QApplication::processEvents();

    printtest::layWords(5, 5, {{"CAT", 1, 1, 2, "Pet"}, {"CUP", 1, 1, 1, "Tea vessel"}});
    w.setOffered(DocumentWindow::Offer::WebPage, true);
    QTest::keyClick(&w, Qt::Key_F, Qt::AltModifier);
    QApplication::processEvents();
    ASSERT_TRUE(file->isVisible()) << "Alt+F opened File";
    EXPECT_EQ(Menu::instance().activeAction(), title("File"));
    EXPECT_EQ(QApplication::activePopupWidget(), file);

    QTest::keyClick(file, Qt::Key_H);
    QApplication::processEvents();
    QMenu* html = title("FileExportHTML")->menu();
    ASSERT_TRUE(html->isVisible()) << "H opened Export As HTML";
    QTest::keyClick(html, Qt::Key_S);
    QApplication::processEvents();
    EXPECT_FALSE(file->isVisible());
    ASSERT_TRUE(PrintHTMLWnd::exists());
    EXPECT_TRUE(PrintHTMLWnd::instance().isVisible()) << "S chose Static Web Page";
}

// Alt pressed and let go alone puts the keyboard in the menu bar, on File; Down then opens it.
TEST_F(MenuKeys, AltAloneGoesToTheMenuBar)
{
    MainWindow1& w = MainWindow1::instance();
    QTest::keyPress(&w, Qt::Key_Alt, Qt::NoModifier);
    QTest::keyRelease(&w, Qt::Key_Alt, Qt::AltModifier);
    QApplication::processEvents();
    EXPECT_EQ(Menu::instance().activeAction(), title("File"));
    QTest::keyClick(&Menu::instance(), Qt::Key_Down);
    QApplication::processEvents();
    EXPECT_TRUE(title("File")->menu()->isVisible());
}

// F10 opens the first menu, File, from wherever the focus is; Escape closes it again.
TEST_F(MenuKeys, F10OpensTheFirstMenu)
{
    MainWindow1& w = MainWindow1::instance();
    QMenu* file = title("File")->menu();
    for (QWidget* from : {static_cast<QWidget*>(w.EFHelp), static_cast<QWidget*>(w.ListBox1)}) {
        SCOPED_TRACE(from->objectName().toStdString());
        from->setFocus();
        QApplication::processEvents();
        QTest::keyClick(from, Qt::Key_F10);
        QApplication::processEvents();
        ASSERT_TRUE(file->isVisible()) << "F10 opened File";
        EXPECT_EQ(Menu::instance().activeAction(), title("File"));
        QTest::keyClick(file, Qt::Key_Escape);
        QApplication::processEvents();
        EXPECT_FALSE(file->isVisible());
        while (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        QApplication::processEvents();
    }
}

// Alt+H opens Help, whose letters reach Vorpalix Help and Crossword Samples.
TEST_F(MenuKeys, AltHOpensHelp)
{
    QTest::keyClick(&MainWindow1::instance(), Qt::Key_H, Qt::AltModifier);
    QApplication::processEvents();
    QMenu* help = title("HelpMenu")->menu();
    ASSERT_TRUE(help->isVisible());
    const QKeySequence samples = QKeySequence::mnemonic(title("HelpSamples")->text());
    ASSERT_FALSE(samples.isEmpty());
    EXPECT_NE(samples, QKeySequence::mnemonic(title("HelpCrossword")->text()));
}

} // namespace
