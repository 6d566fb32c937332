// The main window's side of DocumentWindow: each service is what the window's own commands do.
#include "mainwindow/mainwindow1.h"
// the files and word lists
#include "dialogs/importpreviewwnd.h"
#include "dictionary/currentwnd.h"
#include "mainwindow/mw_links.h"

#include "mainwindow/gv_measures.h"
#include "model/globals.h"
#include "text/app.h"

#include <QAction>

// the dictionary's windows
#include "mainwindow/menu_commands.h"

void MainWindow1::newPuzzle() { newfw(); }

void MainWindow1::enableMenuItems() { Event_EnableMenuItems(); }

void MainWindow1::highlightWord() { highlightword(); }

bool MainWindow1::menuCommand(const QString& name) { return MenuCommand(name); }

platform::ListBox& MainWindow1::placedList() { return *ListBox1; }

platform::ListBox& MainWindow1::unusedList() { return *ListBox2; }

platform::TabPanel& MainWindow1::listTabs() { return *TabPanel1; }

platform::TextField& MainWindow1::clueField() { return *CurrentClueEF; }

platform::TextField& MainWindow1::sizeField() { return *SizeEF; }

platform::TextField& MainWindow1::wordEntry() { return *EFHelp; }

platform::Canvas& MainWindow1::gridView() { return *Canvas1; }

void MainWindow1::setOffered(Offer what, bool on)
{
    switch (what) {
    case Offer::ListExports: noexportselected = on; break;
    case Offer::WebPage: nohtmlselected = on; break;
    case Offer::RemoveGraphic: nographicselected = on; break;
    }
}

// ---- the editors, the preferences and the gallery ----

void MainWindow1::enableMenuItem(const QString& name, bool on)
{
    if (QAction* a = menuItem(name))
        a->setEnabled(on);
}

void MainWindow1::gridResized()
{
    using namespace Globals;
    SizeEF->SetText(QString::number(xzone) + QStringLiteral(" x ") + QString::number(yzone));
    resetgrid();
    if (newbmp == 1) {
        nographicselected = true;
        SetGraphicLocation();
    } else {
        nographicselected = false;
    }
}

void MainWindow1::takeUnusedRow(int row)
{
    ListBox2->RemoveRow(row);
    TabPanel1->SetCaption(1, App::kUnused() + QStringLiteral(" (") + QString::number(ListBox2->ListCount()) +
                                 QStringLiteral(")"));
    ListBox1->repaint();
    ListBox2->repaint();
    EFHelp->SetText(QString());
}

void MainWindow1::restorePlacement() { initwindow(); }

// ---- the files and word lists ----

void MainWindow1::renderGrid() { drawgrid4(); }

void MainWindow1::placeGraphic() { SetGraphicLocation(); }

void MainWindow1::showSaveNotice() { MainWindowLinks::showSaveNotice(); }

void MainWindow1::showImportPreview() { ImportPreviewWnd::ShowPreview(); }

// the dictionary's windows
bool MainWindow1::savePrompt() { return MenuCommands::savePrompt(true); }

// the gallery
void MainWindow1::showWordSources() { CurrentWnd::instance().Show(); }
