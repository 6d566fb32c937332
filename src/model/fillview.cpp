/*
 * Passes the puzzle logic's notices to the window set as view, or to a stand-by view that does
 * nothing when none is set or while a QuietView lives.
 */
#include "model/fillview.h"

namespace Globals {

namespace {

class NoView final : public FillView {
public:
    void listsChanged(const ListsChange&) override {}
    void wordSelected(Integer) override {}
    void repaintGrid() override {}
    void focus(ViewFocus) override {}
    void typedWordTaken(bool) override {}
    void askSaveChanges() override {}
    bool saveCrossword() override { return false; }
};

NoView g_none;
FillView* g_view = nullptr;
// A count, not a flag: with two nested QuietViews, ending the inner one leaves 1, which is still
// quiet.
int g_quiet = 0;

} // namespace

FillView& shownView() { return g_view ? *g_view : g_none; }

FillView& fillView() { return g_quiet > 0 ? g_none : shownView(); }

FillView* setFillView(FillView* view)
{
    FillView* before = g_view;
    g_view = view;
    return before;
}

QuietView::QuietView() { ++g_quiet; }

QuietView::~QuietView() { --g_quiet; }

} // namespace Globals
