/*
 * The model opens a print page, which itself opens the model's state.h.
 */
#include "print/page.h"
int modelQuoted() { return plantedPage(); }
