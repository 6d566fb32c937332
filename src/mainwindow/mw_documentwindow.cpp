// The main window's side of DocumentWindow: each service is what the window's own commands do.
#include "mainwindow/mainwindow1.h"

// the dictionary's windows
#include "mainwindow/menu_commands.h"

void MainWindow1::newPuzzle() { newfw(); }

void MainWindow1::enableMenuItems() { Event_EnableMenuItems(); }

void MainWindow1::bringForward()
{
    show();
    raise();
    activateWindow();
}

void MainWindow1::highlightWord() { highlightword(); }

bool MainWindow1::menuCommand(const QString& name) { return MenuCommand(name); }

platform::ListBox& MainWindow1::placedList() { return *ListBox1; }

platform::ListBox& MainWindow1::unusedList() { return *ListBox2; }

platform::TabPanel& MainWindow1::listTabs() { return *TabPanel1; }

platform::TextField& MainWindow1::clueField() { return *CurrentClueEF; }

platform::TextField& MainWindow1::sizeField() { return *SizeEF; }

platform::TextField& MainWindow1::wordEntry() { return *EFHelp; }

platform::Canvas& MainWindow1::gridView() { return *Canvas1; }

bool MainWindow1::offered(Offer what) const
{
    switch (what) {
    case Offer::ListExports: return noexportselected;
    case Offer::WebPage: return nohtmlselected;
    case Offer::RemoveGraphic: return nographicselected;
    }
    return false;
}

void MainWindow1::setOffered(Offer what, bool on)
{
    switch (what) {
    case Offer::ListExports: noexportselected = on; break;
    case Offer::WebPage: nohtmlselected = on; break;
    case Offer::RemoveGraphic: nographicselected = on; break;
    }
}

// the dictionary's windows
bool MainWindow1::savePrompt() { return MenuCommands::savePrompt(true); }
