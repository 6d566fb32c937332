// A module the platform loads, a library of its own: its objects are the platform's.
#define PLANTED_HEADER "model/state.h"
#include PLANTED_HEADER
int moduleLoaded() { return plantedState(); }
