/*
 * Two steps up from src/model leave src/, so the helper comes from outside it.
 */
#include "../../outside/helper.h"
int modelOutside() { return plantedHelper(); }
