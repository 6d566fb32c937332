// The placed-word and unused-word lists on their tab panel.
#include "mainwindow/mainwindow1.h"
#include "mainwindow/mw_links.h"

#include "model/fill.h"
#include "model/globals.h"
#include "model/placement.h"
#include "text/app.h"

namespace {

// Takes the first entry equal to `word` (case ignored) out of the input list with its clue;
// the later words and clues move up together.
void removeFromInputList(const QString& word)
{
    using namespace Globals;
    // The search stops at the first match, so of two equal words only the earlier goes. Without a
    // match nothing changes.
    for (Integer i = 1; i <= wcnt; ++i) {
        if (words(i).compare(word, Qt::CaseInsensitive) != 0)
            continue;
        // With wcnt 5 and a match at 2, entries 3 to 5 move to 2 to 4, slot 5 is cleared and wcnt
        // becomes 4. Words and clues share an index, so they must move in the same pass.
        for (Integer k = i; k <= wcnt - 1; ++k) {
            words(k) = words(k + 1);
            clues(k) = clues(k + 1);
        }
        // The last slot still holds a copy of the entry that moved up. It is cleared before wcnt
        // drops, because wcnt is its index.
        words(wcnt).clear();
        clues(wcnt).clear();
        wcnt -= 1;
        return;
    }
}

} // namespace

void MainWindow1::TabPanel1_Open() { TabPanel1->SetValue(0); }

void MainWindow1::TabPanel1_Change()
{
    using namespace Globals;
    TabPanel1->SetCaption(0, WordListTabCaption());
    TabPanel1->SetCaption(1, unusedCaption(ucnt));
    EFHelp->SetFocus();
    platform::ListBox* shown = TabPanel1->Value() == 0 ? ListBox1 : ListBox2;
    shown->setVisible(true);
    shown->viewport()->repaint();
}

void MainWindow1::ListBox1_Change()
{
    using namespace Globals;
    // List box rows count from 0, the placed words from 1.
    pick = ListBox1->ListIndex() + 1;
    CurrentClueEF->SetText(clist(pick));
    highlightword();
    ListBox1->viewport()->update();
}

// Asks first, then takes the selected placed word out of the input list and runs resetwords2.
// False is returned on every path, the handled key included.
bool MainWindow1::ListBox1_KeyDown(int key)
{
    using namespace Globals;
    if (key != 8)
        return false;
    const QString answer = MainWindowLinks::confirmDeleteWord();
    // Read after the confirmation has closed, so it follows the selection as it stands then.
    pick = ListBox1->ListIndex() + 1;
    if (answer != QLatin1String("Continue"))
        return false;
    // Placed words occupy 1 to totalwords, so without a valid selection nothing is removed, though
    // the steps below still run.
    if (pick >= 1 && pick <= totalwords)
        removeFromInputList(list(pick));
    resetwords2();
    // Taken after resetwords2, so the last word is selected by the count in force then.
    pick = totalwords;
    EFHelp->SetText(QString());
    EFHelp->SetFocus();
    highlightword();
    ListBox1->ScrollToLastRow();
    ListBox1->viewport()->repaint();
    TabPanel1->SetCaption(0, WordListTabCaption());
    Event_EnableMenuItems();
    return false;
}

void MainWindow1::ListBox1_DoubleClick()
{
    using namespace Globals;
    // Both globals are set before the editor is displayed.
    editlistbox = true;
    pick = ListBox1->ListIndex() + 1;
    MainWindowLinks::openWordListEditor();
}

bool MainWindow1::ListBox1_CellClick(int, int, int, int) { return false; }

bool MainWindow1::ListBox2_KeyDown(int key)
{
    if (key == 8)
        removeUnusedWord(false);
    return false;
}

void MainWindow1::ListBox2_DoubleClick() { removeUnusedWord(true); }

// An unused word lives in three places: the input list, ulist and the rows of ListBox2. All three
// lose it here, so that the lists and their counts stay in step.
void MainWindow1::removeUnusedWord(bool byDoubleClick)
{
    using namespace Globals;
    upick = ListBox2->ListIndex();
    if (!(upick >= 0 && upick <= ucnt && ucnt > 0)) {
        EFHelp->SetFocus();
        return;
    }
    // The text is copied while the row still exists, since the row is removed further down.
    const QString w = ListBox2->Cell(static_cast<int>(upick), 0);
    removeFromInputList(w);
    // Matched by text instead of by row number, with the same move up as in the input list.
    for (Integer k = 1; k <= ucnt; ++k) {
        if (ulist(k).compare(w, Qt::CaseInsensitive) != 0)
            continue;
        for (Integer m = k; m <= ucnt - 1; ++m)
            ulist(m) = ulist(m + 1);
        ulist(ucnt).clear();
        ucnt -= 1;
        break;
    }
    ListBox2->RemoveRow(static_cast<int>(upick));
    // The index now names the row above the removed one, or -1 when the first row went.
    upick -= 1;
    QString caption = unusedCaption(ListBox2->ListCount());
    if (byDoubleClick)
        caption += pad;
    TabPanel1->SetCaption(1, caption);
    TabPanel1->repaint();
    // The puzzle file stores the word list, so the removal is a change to save.
    gsavecrossword = true;
    srego = true;
    Event_EnableMenuItems();
}

// Empties the unused list and takes each of its words out of the input list.
void MainWindow1::deleteunused()
{
    using namespace Globals;
    if (ucnt == 0) {
        EFHelp->SetFocus();
        return;
    }
    // Must run before ulist is cleared, because the words to remove are read from it. The calls
    // lower wcnt but leave ucnt alone, so the loop's bound holds.
    for (Integer k = 1; k <= ucnt; ++k)
        removeFromInputList(ulist(k));
    ListBox2->DeleteAllRows();
    // Slot 0 is cleared as well, although the words start at 1.
    for (Integer k = 0; k <= ucnt; ++k)
        ulist(k).clear();
    ucnt = 0;
    upick = 0;
    TabPanel1->SetCaption(1, unusedCaption(ListBox2->ListCount()));
    TabPanel1->repaint();
    // The list has no rows left, so this sets the index to -1, no selection.
    ListBox2->SetListIndex(ListBox2->ListCount() - 1);
    gsavecrossword = true;
    srego = true;
    Event_EnableMenuItems();
}

// Prepares placement by hand from the dragged row: Canvas1_MouseDown handles a grid press as a
// placement only while manualmode is 1.
bool MainWindow1::ListBox2_DragRow(int row, QString& dragText)
{
    using namespace Globals;
    dragText = ListBox2->Cell(row, 0);
    manualtext = dragText;
    upick = row;
    manualmode = 1;
    return true;
}
