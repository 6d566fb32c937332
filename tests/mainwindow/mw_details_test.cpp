// Small things of the main window a user sees: separator lines without text, the toolbar's
// Prefs item without a tooltip, the backdrop's corners, a long clue shown from its start,
// the menu's shortcuts over the word-entry box, Add Graphic's dialog and a missing logo.
#include "common/testing.h"
#include "dialogs/setsizewnd.h"

#include "dictionary/autownd.h"
#include "mainwindow/mainwindow1.h"
#include "mainwindow/menu_bar.h"
#include "mainwindow/menu_links.h"
#include "mainwindow/mw_controls.h"
#include "mainwindow/mw_resources.h"
#include "model/globals.h"
#include "platform/clipboard.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QHelpEvent>
#include <QImage>
#include <QMenu>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>

using platform::DialogAnswer;
using platform::Dialogs;

namespace {

class MainWindowDetails : public vpxtest::ProgramTest {
protected:
    void SetUp() override
    {
        vpxtest::ProgramTest::SetUp();
        MenuLinks::calls().clear();
    }
};

TEST_F(MainWindowDetails, SeparatorsAreLinesWithoutText)
{
    int separators = 0;
    for (QAction* a : Menu::instance().allItems()) {
        if (!a->isSeparator())
            continue;
        ++separators;
        EXPECT_TRUE(a->text().isEmpty()) << a->objectName().toStdString();
        EXPECT_TRUE(a->isVisible()) << a->objectName().toStdString();
    }
    EXPECT_EQ(separators, 19);

    // The Help menu keeps its two separators, one after the other, before About.
    const QList<QAction*> help = Menu::instance().item("HelpMenu")->menu()->actions();
    ASSERT_GE(help.size(), 3);
    const int about = help.indexOf(Menu::instance().item("AppleAbout"));
    ASSERT_EQ(about, help.size() - 1);
    EXPECT_EQ(help[about - 2]->objectName(), "UntitledSeparator3");
    EXPECT_EQ(help[about - 1]->objectName(), "UntitledMenu1");
    EXPECT_TRUE(help[about - 2]->isSeparator());
    EXPECT_TRUE(help[about - 1]->isSeparator());

    // On screen the pair is one line, not two.
    QMenu* menu = Menu::instance().item("HelpMenu")->menu();
    menu->popup(QPoint(10, 10));
    QApplication::processEvents();
    EXPECT_FALSE(menu->actionGeometry(help[about - 2]).isEmpty());
    EXPECT_TRUE(menu->actionGeometry(help[about - 1]).isEmpty());
    menu->close();
    QApplication::processEvents();
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

TEST_F(MainWindowDetails, PrefsToolShowsNoTooltip)
{
    MainWindow1& w = MainWindow1::instance();
    w.resize(1400, 1000); // wide enough that every tool item has its button
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w)); // tooltips show in the active window only
    auto tipOf = [&w](const char* item) {
        QWidget* button = w.Toolbar12->widgetForAction(w.Toolbar12->item(item));
        if (!button || !button->isVisible())
            return QStringLiteral("<no button shown>");
        QToolTip::hideText();
        QHelpEvent e(QEvent::ToolTip, QPoint(2, 2), button->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(button, &e);
        const QString shown = QToolTip::isVisible() ? QToolTip::text() : QString();
        QToolTip::hideText();
        return shown;
    };
    // Prefs first: a tooltip once shown lingers a moment after it is hidden.
    EXPECT_EQ(tipOf("PrefsTool"), "") << "not the caption in its place";
    EXPECT_EQ(tipOf("Newtool"), "New") << "an item with a tooltip shows it";
    w.hide();
}

TEST_F(MainWindowDetails, SquareBackdropOutlineReachesTheCorners)
{
    const QPalette saved = QApplication::palette();
    QPalette dark = saved;
    dark.setColor(QPalette::Window, QColor(40, 40, 40));
    QApplication::setPalette(dark);
    ASSERT_EQ(Backdrop::currentLook().corner, 0);
    Backdrop b;
    b.resize(40, 30);
    QImage img(40, 30, QImage::Format_ARGB32);
    img.fill(Qt::white);
    b.render(&img);
    QApplication::setPalette(saved);
    const QColor outline(90, 90, 90);
    for (const QPoint p : {QPoint(0, 0), QPoint(39, 0), QPoint(0, 29), QPoint(39, 29), QPoint(20, 0), QPoint(0, 15)})
        EXPECT_EQ(img.pixelColor(p).name(), outline.name()) << p.x() << "," << p.y();
    EXPECT_EQ(img.pixelColor(20, 15).name(), QColor(80, 115, 170).name()) << "the fill inside";
}

TEST_F(MainWindowDetails, LongClueShowsFromItsFirstCharacter)
{
    MainWindow1& w = MainWindow1::instance();
    const QString clue = QString("The first words of a clue far longer than the field above the grid can hold ").repeated(3);
    w.CurrentClueEF->SetText(clue);
    EXPECT_EQ(w.CurrentClueEF->cursorPosition(), 0);
    w.CurrentClueEF->SetText("short");
    EXPECT_EQ(w.CurrentClueEF->cursorPosition(), 0);
}

TEST_F(MainWindowDetails, MenuShortcutsWinOverTheWordBoxsEditingKeys)
{
    MainWindow1& w = MainWindow1::instance();
    w.show();
    w.activateWindow();
    // The application's active window too: the one a test before this one showed and hid
    // may still be it, and a shortcut goes to the active window's actions.
    QApplication::setActiveWindow(&w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    w.EFHelp->setFocus();
    w.EFHelp->SetText("ABC");
    w.EFHelp->setCursorPosition(3);

    // Undo and Delete Line of a line edit: here Puzzle Size and Auto Create.
    QTest::keyClick(w.EFHelp, Qt::Key_Z, Qt::ControlModifier);
    ASSERT_TRUE(SetSizeWnd::exists() && SetSizeWnd::instance().isVisible()) << "Ctrl+Z opens Puzzle Size";
    SetSizeWnd::instance().close(); // a window-modal sheet would take the next key
    w.activateWindow();
    w.EFHelp->setFocus();
    QTest::keyClick(w.EFHelp, Qt::Key_U, Qt::ControlModifier);
    ASSERT_TRUE(AutoWnd::exists() && AutoWnd::instance().isVisible()) << "Ctrl+U opens Auto Create";
    AutoWnd::instance().Close();
    w.activateWindow();
    w.EFHelp->setFocus();
    EXPECT_EQ(w.EFHelp->Text(), "ABC") << "the typing is kept";

    // The Edit menu leaves Select All and Paste to the box.
    QTest::keyClick(w.EFHelp, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(w.EFHelp->selectedText(), "ABC");
    platform::setClipboardText("XY");
    QTest::keyClick(w.EFHelp, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(w.EFHelp->Text(), "XY");
    w.hide();
}

TEST_F(MainWindowDetails, AddGraphicStartsInAFolderThatExistsAndOffersEveryPicture)
{
    MainWindow1& w = MainWindow1::instance();
    QTemporaryDir dir;
    struct Case {
        QString last; // Globals::currentgdir before the command
        QString start;
    };
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString fallback = QFileInfo(documents).isDir() ? documents : QDir::homePath();
    const Case cases[] = {
        {QString(), fallback},
        {dir.filePath("cat.png"), dir.path()},
        {dir.filePath("gone/cat.png"), fallback},
    };
    for (const Case& c : cases) {
        Globals::currentgdir = c.last;
        Dialogs::clear();
        Dialogs::script(DialogAnswer::cancel());
        w.Loadgraphic();
        ASSERT_EQ(Dialogs::asked().size(), 1u);
        const auto& r = Dialogs::asked()[0];
        EXPECT_EQ(r.directory, c.start) << c.last.toStdString();
        EXPECT_TRUE(QFileInfo(r.directory).isDir()) << "a folder, so no name is filled in";
        const QStringList entries = Dialogs::filterEntries(r.filter);
        ASSERT_GE(entries.size(), 3);
        for (const char* pattern : {"*.png", "*.jpg", "*.jpeg", "*.bmp", "*.gif"})
            EXPECT_TRUE(entries.first().contains(pattern)) << pattern << " in " << entries.first().toStdString();
        EXPECT_EQ(entries.last(), "All Files (*)");
    }
}

TEST_F(MainWindowDetails, MissingLogoIsDrawnAsNothingAndReportedOnce)
{
    MainWindow1& w = MainWindow1::instance();
    QTemporaryDir empty;
    const QString saved = MainWindowResources::folder();
    MainWindowResources::folder() = empty.path() + "/";
    MainWindowResources::forget();

    Dialogs::script(DialogAnswer::press("OK"));
    w.newfw();
    w.newfw();
    w.drawgrid4();
    ASSERT_EQ(Dialogs::asked().size(), 1u);
    EXPECT_EQ(Dialogs::asked()[0].message, "Error Alert");
    EXPECT_TRUE(Dialogs::asked()[0].explanation.contains("Hat1024.png")) << Dialogs::asked()[0].explanation;
    EXPECT_NE(Dialogs::asked()[0].explanation, "Nil Object Exception");
    ASSERT_TRUE(Globals::Buffpicture);
    for (const auto& op : Globals::Buffpicture->graphics().ops())
        EXPECT_NE(op.kind, platform::GraphicsOp::Picture) << "no picture drawn in the logo's place";

    MainWindowResources::folder() = saved;
    MainWindowResources::forget();
}

} // namespace
