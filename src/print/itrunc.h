#pragma once
// The pages place their lines at whole units, a position cut toward zero as it always was.
#include <cmath>

inline int itrunc(double v) { return static_cast<int>(std::trunc(v)); }
