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

// ---- what the window shows of the puzzle ----

namespace {

// Gives the list box itself, not a copy, so showRows() changes what the user sees. Any value but
// Placed means the unused list.
platform::ListBox& listOf(MainWindow1& w, DocumentWindow::WordList list)
{
    return *(list == DocumentWindow::WordList::Placed ? w.ListBox1 : w.ListBox2);
}

} // namespace

QStringList MainWindow1::rows(WordList list)
{
    const platform::ListBox& box = listOf(*this, list);
    QStringList texts;
    texts.reserve(box.ListCount());
    for (int r = 0; r < box.ListCount(); ++r)
        texts.append(box.List(r));
    return texts;
}

// Lays every row anew, where listsChanged() keeps the leading rows that still match. The old rows
// go first because AddRows() adds to those present.
void MainWindow1::showRows(WordList list, const QStringList& rows)
{
    platform::ListBox& box = listOf(*this, list);
    box.DeleteAllRows();
    box.AddRows(rows);
}

void MainWindow1::showCaption(WordList list, const QString& caption)
{
    TabPanel1->SetCaption(list == WordList::Placed ? 0 : 1, caption);
}

// Rows count from 0 and puzzle entries from 1, so entry 5 is row 4. Unlike wordSelected(), this
// leaves the list's change handler in place.
void MainWindow1::selectPlacedRow(int row) { ListBox1->SetListIndex(row); }

void MainWindow1::showText(Field field, const QString& text)
{
    switch (field) {
    case Field::Clue: CurrentClueEF->SetText(text); break;
    case Field::Size: SizeEF->SetText(text); break;
    case Field::WordEntry: EFHelp->SetText(text); break;
    }
}

void MainWindow1::giveFocus(Focus where)
{
    if (where == Focus::PlacedList)
        ListBox1->SetFocus();
    else
        EFHelp->SetFocus();
}

void MainWindow1::redraw(View view)
{
    if (view == View::Grid) {
        Canvas1->Invalidate(true);
        return;
    }
    ListBox2->viewport()->update();
    ListBox1->viewport()->update();
    TabPanel1->update();
}

void MainWindow1::repaintNow(View view)
{
    if (view == View::Grid) {
        // Paints a visible grid before returning, for callers that cannot wait for the event loop.
        Canvas1->repaint();
        return;
    }
    ListBox2->repaint();
    ListBox1->repaint();
    TabPanel1->repaint();
}

// The value is stored as given, although the flag names begin with "no": true means offered, just
// as gridResized() sets nographicselected to true while there is a picture.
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

// The new size must already be in xzone and yzone: 15 and 12 show as "15 x 12".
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

// The row is removed before the caption is built, so the count is the new one: 12 rows become
// "(11)". Only controls change here; ulist and ucnt are not written.
void MainWindow1::takeUnusedRow(int row)
{
    ListBox2->RemoveRow(row);
    TabPanel1->SetCaption(1, App::kUnused() + QStringLiteral(" (") + QString::number(ListBox2->ListCount()) +
                                 QStringLiteral(")"));
    ListBox1->repaint();
    ListBox2->repaint();
    EFHelp->SetText(QString());
}

// Reads the stored window bounds again and resizes and moves the window, falling back to a share
// of the screen when they are absent or do not fit.
void MainWindow1::restorePlacement() { initwindow(); }

// ---- the files and word lists ----

void MainWindow1::renderGrid() { drawgrid4(); }

void MainWindow1::placeGraphic() { SetGraphicLocation(); }

// The qualifier is needed: without it the name would mean this member, which would call itself
// without end.
void MainWindow1::showSaveNotice() { MainWindowLinks::showSaveNotice(); }

void MainWindow1::showImportPreview() { ImportPreviewWnd::ShowPreview(); }

// the dictionary's windows
bool MainWindow1::savePrompt() { return MenuCommands::savePrompt(true); }

// the gallery
void MainWindow1::showWordSources() { CurrentWnd::instance().Show(); }
