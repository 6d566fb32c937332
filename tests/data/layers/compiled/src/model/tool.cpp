/*
 * The model opens a src/ folder that belongs to no floor.
 */
#include "tools/shared.h"
int modelTool() { return plantedTool(); }
