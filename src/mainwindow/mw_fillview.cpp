// The main window as the view of the puzzle logic: its word lists, tab captions, grid view
// and word-entry box.
#include "mainwindow/mainwindow1.h"

#include "dictionary/savechanges.h"
#include "model/globals.h"

#include <functional>
#include <utility>

void MainWindow1::listsChanged(const Globals::ListsChange& change)
{
    using namespace Globals;
    const int placed = static_cast<int>(totalwords);
    // The rows from entry `from` on, added in one step.
    const auto entries = [](auto& table, Integer from, Integer to) {
        QStringList rows;
        for (Integer k = from; k <= to; ++k)
            rows.append(table(k));
        return rows;
    };
    if (change.placedAnew) {
        ListBox1->SetRows(entries(list, 1, placed));
    } else {
        // The rows that still show their entry stay (and with them the selection); from the
        // first that differs on, the rows are laid anew.
        const int rows = ListBox1->ListCount();
        int keep = 0;
        while (keep < rows && keep < placed && ListBox1->List(keep) == list(keep + 1))
            ++keep;
        for (int r = rows - 1; r >= keep; --r)
            ListBox1->RemoveRow(r);
        ListBox1->AddRows(entries(list, keep + 1, placed));
    }
    if (change.unused) {
        ListBox2->SetRows(entries(ulist, 1, ucnt));
        if (change.sortUnused)
            ListBox2->Sort();
    }
    if (change.placedCaption)
        TabPanel1->SetCaption(0, *change.placedCaption);
    if (change.unusedCaption)
        TabPanel1->SetCaption(1, *change.unusedCaption);
}

void MainWindow1::wordSelected(qint64 entry)
{
    using namespace Globals;
    // Selecting the row runs the list's change handler, which outlines the word too; the
    // outline drawn again on the same cells changes no pixel, so it is drawn once here.
    bool changed = false;
    std::function<void()> handler = std::exchange(ListBox1->onChange, [&changed] { changed = true; });
    try {
        ListBox1->SetListIndex(static_cast<int>(entry) - 1);
    } catch (...) {
        ListBox1->onChange = std::move(handler);
        throw;
    }
    ListBox1->onChange = std::move(handler);
    if (changed) {
        pick = ListBox1->ListIndex() + 1;
        CurrentClueEF->SetText(clist(pick));
    }
    highlightword();
    if (changed)
        ListBox1->viewport()->update();
}

void MainWindow1::repaintGrid() { Canvas1->Invalidate(true); }

void MainWindow1::focus(Globals::ViewFocus where)
{
    if (where == Globals::ViewFocus::PlacedList)
        ListBox1->SetFocus();
    else
        EFHelp->SetFocus();
}

void MainWindow1::typedWordTaken(bool clear)
{
    if (clear)
        EFHelp->SetText(QString());
    EFHelp->SetFocus();
    noexportselected = true;
}

void MainWindow1::askSaveChanges() { SaveChanges::instance().ShowModalWithin(this); }

bool MainWindow1::saveCrossword() { return SaveFW(); }
