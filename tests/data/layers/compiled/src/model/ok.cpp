// The floor below and its own folder: allowed.
#include "platform/base.h"
#include "state.h"
int modelOk() { return plantedState(); }
