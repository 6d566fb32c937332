#pragma once
// How a drawing that may be taller than what is left of its sheet goes on: the lowest y it
// may reach, and the call that starts a further sheet and answers the y to go on from. A
// drawing made on a bare graphics context (a picture, a test) has no further sheet and is
// drawn in one piece, as if the sheet had no bottom.
#include <functional>
#include <limits>

namespace PrintPages {

struct SheetFlow {
    double bottom = std::numeric_limits<double>::infinity();
    std::function<double()> nextSheet; // empty: no further sheet
    bool canBreak() const { return static_cast<bool>(nextSheet); }
};

} // namespace PrintPages
