/*
 * Names only its own folder; the climb to the documents happens inside sheet.hpp.
 */
#include "sheet.hpp"
int printSheet() { return plantedSheet(); }
