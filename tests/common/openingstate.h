#pragma once
// The puzzle state a start of the program leaves once its window has opened, set on the model
// floor alone: the settings the window's opening and its new puzzle give, the preferences'
// defaults of a user with no preferences file (the tests' home holds none) and the filler
// letters the opening draws. The model floor's tests start from it, as the window's do from
// the opening itself; a test of the window holds that the two agree.
namespace vpxtest {

void applyOpeningState();

} // namespace vpxtest
