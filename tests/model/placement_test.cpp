#include "common/testing.h"
#include "model/globals.h"
#include "model/placement.h"
