/*
 * A print header standing on the model: 5 + 1 gives 6.
 */
#pragma once
#include "model/state.h"
inline int plantedPage() { return plantedState() + 1; }
