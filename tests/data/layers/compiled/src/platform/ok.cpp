// Its own floor and the standard library: allowed.
#include <vector>
#include "base.h"
#include "platform/base.h"
int platformOk() { return plantedBase(); }
