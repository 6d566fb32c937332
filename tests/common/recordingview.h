#pragma once
// A view that records what the puzzle logic tells it, in place of the main window, so that
// fill tests see the notices (and how many) without a window, and the lists, captions and
// selected row as the window's would show them. A window test holds the two alike.
#include "model/fillview.h"
#include "model/globals.h"

#include <QStringList>

#include <vector>

namespace vpxtest {

class RecordingView final : public Globals::FillView {
public:
    // With `forward`, every notice also goes on to the view this one replaces (the window,
    // in a window test), so that what both show can be compared.
    explicit RecordingView(bool forward = false) : before_(Globals::setFillView(this)), forward_(forward) { newPuzzle(); }
    ~RecordingView() override { Globals::setFillView(before_); }
    RecordingView(const RecordingView&) = delete;
    RecordingView& operator=(const RecordingView&) = delete;

    std::vector<Globals::ListsChange> changes;
    std::vector<Globals::Integer> selected;
    int repaints = 0;
    int typed = 0;
    // The `clear` of each typed word taken: true empties the word-entry box.
    std::vector<bool> taken;
    // The lists as a window would show them after the last change.
    QStringList placedRows, unusedRows;
    QString placedCaption, unusedCaption;
    // The selected row of the placed list (0-based, -1: none), kept as the window's list keeps
    // it: rows made anew lose it, a row left standing keeps it, and taking out the selected
    // row hands it to the row after it or, with none after, the row before.
    int selectedRow = -1;

    // The lists as a new puzzle shows them: empty, nothing selected, the captions counting
    // none (the placed caption with the opening's padding of five spaces).
    void newPuzzle()
    {
        placedRows.clear();
        unusedRows.clear();
        selectedRow = -1;
        placedCaption = QStringLiteral("Wordlist (0)     ");
        unusedCaption = QStringLiteral("Unused (0)");
    }

    // Forgets the notices recorded so far (the lists stay as they are).
    void forget()
    {
        changes.clear();
        selected.clear();
        repaints = 0;
        typed = 0;
        taken.clear();
    }

    // The window takes a row out of its placed list itself (the first step of Relocate),
    // without telling the view; a test that plays that step calls this.
    void rowRemoved(int row)
    {
        if (row < 0 || row >= placedRows.size())
            return;
        placedRows.removeAt(row);
        if (selectedRow > row || (selectedRow == row && row == placedRows.size()))
            --selectedRow;
    }

    void listsChanged(const Globals::ListsChange& change) override
    {
        changes.push_back(change);
        QStringList rows;
        for (Globals::Integer k = 1; k <= Globals::totalwords; ++k)
            rows << Globals::list(k);
        if (change.placedAnew) {
            selectedRow = -1;
        } else {
            // Rows that still show their entry stay, and with them the selection; the others go
            // from the last up, so a selection among them ends on the last row that stays.
            int keep = 0;
            while (keep < placedRows.size() && keep < rows.size() && placedRows[keep] == rows[keep])
                ++keep;
            if (selectedRow >= keep)
                selectedRow = keep - 1;
        }
        placedRows = rows;
        if (change.unused) {
            unusedRows.clear();
            for (Globals::Integer k = 1; k <= Globals::ucnt; ++k)
                unusedRows << Globals::ulist(k);
            if (change.sortUnused)
                unusedRows.sort();
        }
        if (change.placedCaption)
            placedCaption = *change.placedCaption;
        if (change.unusedCaption)
            unusedCaption = *change.unusedCaption;
        if (forward_ && before_)
            before_->listsChanged(change);
    }
    void wordSelected(Globals::Integer entry) override
    {
        selected.push_back(entry);
        selectedRow = entry >= 1 && entry <= placedRows.size() ? static_cast<int>(entry) - 1 : -1;
        if (forward_ && before_)
            before_->wordSelected(entry);
    }
    void repaintGrid() override
    {
        ++repaints;
        if (forward_ && before_)
            before_->repaintGrid();
    }
    void focus(Globals::ViewFocus where) override
    {
        if (forward_ && before_)
            before_->focus(where);
    }
    void typedWordTaken(bool clear) override
    {
        ++typed;
        taken.push_back(clear);
        if (forward_ && before_)
            before_->typedWordTaken(clear);
    }
    void askSaveChanges() override {}
    bool saveCrossword() override { return false; }

private:
    Globals::FillView* before_;
    bool forward_;
};

} // namespace vpxtest
