#pragma once
// What the puzzle logic tells the window that shows it: the word lists changed, a placed word
// is selected, the grid wants repainting. The main window implements it; without a window
// (tools, tests) nothing is shown and the logic runs the same.
#include "model/globals.h"

#include <QString>

#include <optional>

namespace Globals {

// Which parts of the word lists a change touched.
struct ListsChange {
    // The placed-word list was made anew (a build): its rows are refilled, not brought up to date.
    bool placedAnew = false;
    // A new caption for the placed-word tab.
    std::optional<QString> placedCaption;
    // The unused words changed: the unused list is refilled from `ulist` 1..`ucnt`.
    bool unused = false;
    // A new caption for the unused-word tab.
    std::optional<QString> unusedCaption;
    // Regenerate shows the unused words sorted (the table keeps its order).
    bool sortUnused = false;
};

enum class ViewFocus { PlacedList, WordEntry };

class FillView {
public:
    virtual ~FillView() = default;
    // The placed list always comes to show `list` 1..`totalwords`.
    virtual void listsChanged(const ListsChange& change) = 0;
    // Placed word `entry` (0: none) is selected in the list and outlined in the grid.
    virtual void wordSelected(Integer entry) = 0;
    virtual void repaintGrid() = 0;
    virtual void focus(ViewFocus where) = 0;
    // A typed word went into the puzzle: the entry box is emptied when `clear`, and the
    // list exports are offered again.
    virtual void typedWordTaken(bool clear) = 0;
    // The save-changes question over the window, and saving the crossword (true when saved).
    virtual void askSaveChanges() = 0;
    virtual bool saveCrossword() = 0;
};

// The view the puzzle logic tells; a view that shows nothing while none is set, and while
// a fill holds its notices back for the end (see QuietView).
FillView& fillView();
// The view itself, also while a fill holds its notices back.
FillView& shownView();
// Sets the view (nullptr: none) and answers the one it replaces.
FillView* setFillView(FillView* view);

// While one lives, the routines a fill calls tell the view nothing; the fill tells it once
// when done, through shownView().
class QuietView {
public:
    QuietView();
    ~QuietView();
    QuietView(const QuietView&) = delete;
    QuietView& operator=(const QuietView&) = delete;
};

} // namespace Globals
