#pragma once
// In a folder of src/ that is no floor's.
inline int plantedTool() { return 2; }
