#pragma once
// In the source tree, outside src/.
inline int plantedHelper() { return 3; }
