/*
 * A print header that opens the documents above, passing on their 7.
 */
#pragma once
#include "files/puzzlefile.h"
inline int plantedSheet() { return plantedFile(); }
