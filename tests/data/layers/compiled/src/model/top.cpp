/*
 * The model opens a header lying directly in src/, in no floor's folder.
 */
#include "config.h"
int modelTop() { return plantedConfig(); }
