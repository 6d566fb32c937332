#pragma once
// A view that records what the puzzle logic tells it, in place of the main window, so that
// fill tests see the notices (and how many) without a window.
#include "model/fillview.h"
#include "model/globals.h"

#include <QStringList>

#include <vector>

namespace vpxtest {

class RecordingView final : public Globals::FillView {
public:
    RecordingView() : before_(Globals::setFillView(this)) {}
    ~RecordingView() override { Globals::setFillView(before_); }

    std::vector<Globals::ListsChange> changes;
    std::vector<Globals::Integer> selected;
    int repaints = 0;
    int typed = 0;
    // The lists as a window would show them after the last change.
    QStringList placedRows, unusedRows;
    QString placedCaption, unusedCaption;

    void listsChanged(const Globals::ListsChange& change) override
    {
        changes.push_back(change);
        placedRows.clear();
        for (Globals::Integer k = 1; k <= Globals::totalwords; ++k)
            placedRows << Globals::list(k);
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
    }
    void wordSelected(Globals::Integer entry) override { selected.push_back(entry); }
    void repaintGrid() override { ++repaints; }
    void focus(Globals::ViewFocus) override {}
    void typedWordTaken(bool) override { ++typed; }
    void askSaveChanges() override {}
    bool saveCrossword() override { return false; }

private:
    Globals::FillView* before_;
};

} // namespace vpxtest
