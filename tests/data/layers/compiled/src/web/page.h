/*
 * A web page standing on a dialog of its own floor: 8 + 1 gives 9.
 */
#pragma once
#include "dialogs/printwnd.h"
inline int plantedWebPage() { return plantedDialog() + 1; }
