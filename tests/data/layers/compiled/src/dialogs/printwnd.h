/*
 * A dialog header resting on the documents below: 7 + 1 gives 8.
 */
#pragma once
#include "files/puzzlefile.h"
inline int plantedDialog() { return plantedFile() + 1; }
