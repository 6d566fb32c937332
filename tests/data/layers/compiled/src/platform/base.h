/*
 * Bottom of the planted chain: a vector of four elements gives 4.
 */
#pragma once
#include <vector>
inline int plantedBase() { return static_cast<int>(std::vector<int>(4).size()); }
