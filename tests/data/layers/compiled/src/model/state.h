/*
 * The model's state, one more than the platform's 4, so 5.
 */
#pragma once
#include "platform/base.h"
inline int plantedState() { return plantedBase() + 1; }
