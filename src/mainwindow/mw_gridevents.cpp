// Events of the grid view and its backdrop, and the grid click that places a word by hand.
#include "mainwindow/mainwindow1.h"

#include "model/fill.h"
#include "model/globals.h"
#include "model/messages.h"
#include "model/placement.h"
#include "text/app.h"

#include <algorithm>
#include <cmath>

namespace {

// Takes the word waiting for its cell out of the word list: the last entry equal to it, which
// is the one the manual placement appended, with the later entries moving up.
void removeManualWord()
{
    using namespace Globals;
    for (Integer i = wcnt; i >= 1; --i) {
        if (words(i).compare(currword, Qt::CaseInsensitive) != 0)
            continue;
        for (Integer k = i; k < wcnt; ++k) {
            words(k) = words(k + 1);
            clues(k) = clues(k + 1);
        }
        words(wcnt).clear();
        clues(wcnt).clear();
        wcnt -= 1;
        return;
    }
}

} // namespace

void MainWindow1::Canvas1_Paint(platform::Graphics& g)
{
    // Nothing is drawn before the grid has been rendered once.
    if (!Globals::Buffpicture)
        return;
    paintGrid(g);
}

void MainWindow1::Canvas1_Open()
{
    // Pictures, JPEG and PNG files, text and the program's own files.
    Canvas1->setAcceptDrops(true);
}

void MainWindow1::Canvas1_MouseEnter()
{
    if (isActiveWindow() && Globals::manualmode == 1)
        Canvas1->setToolTip(QStringLiteral("Click the grid to place the word"));
}

void MainWindow1::Canvas2_Activate() { Canvas2->update(); }

bool MainWindow1::Canvas1_MouseDown(int x, int y)
{
    using namespace Globals;
    xs = gridx(1, 1);
    if (manualmode != 1)
        return true;
    manualtries += 1;
    if (manualtries > 3) {
        // The word that the manual placement appended leaves the word list again, as the
        // message says.
        removeManualWord();
        MessageOk(App::kErrorAlert(), App::kErrorAlert11());
        manualmode = 0;
        return false;
    }
    if (xbox <= 0 || ybox <= 0)
        return false;
    const Integer x0 = gridx(1, 1);
    const Integer y0 = gridy(1, 1);
    Integer c = static_cast<Integer>(std::floor(static_cast<double>(x - x0) / xbox)) + 1;
    Integer r = static_cast<Integer>(std::floor(static_cast<double>(y - y0) / ybox)) + 1;
    c = std::clamp<Integer>(c, 1, xzone);
    r = std::clamp<Integer>(r, 1, yzone);
    const QString& cell = letter(c, r);
    bool qualifies = cell.isEmpty() || cell.compare(currword.left(1), Qt::CaseInsensitive) == 0;
    if (applyshape != 0 && grid(c, r) != 2)
        qualifies = false;
    if (!qualifies) {
        MessageOk(App::kErrorAlert(), App::kErrorAlert22());
        return false;
    }
    const Integer before = totalwords;
    Tryword(c, r);
    const bool placed = totalwords > before;
    if (applyshape == 0 && Clipart) {
        newbmp = 1;
        showgrid = false;
    }
    Canvas1->setToolTip(QString());
    TabPanel1->repaint();
    EFHelp->SetText(QString());
    tryunusedwords();
    pick = totalwords;
    highlightword();
    Canvas1->repaint();
    if (placed) {
        // A word placed by hand is a change of the puzzle like any other.
        gsavecrossword = true;
        srego = true;
        sarego = true;
    }
    Event_EnableMenuItems();
    return false;
}
