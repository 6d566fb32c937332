#pragma once
// Directly in src/: no floor owns it.
inline int plantedConfig() { return 1; }
