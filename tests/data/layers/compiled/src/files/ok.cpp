/*
 * A document opening its own folder and the model below it.
 */
#include "files/puzzlefile.h"
#include "model/state.h"
int filesOk() { return plantedFile(); }
