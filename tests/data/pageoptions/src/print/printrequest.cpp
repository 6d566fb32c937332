// The print request reads the shared settings into the description: it may.
#include "model/globals.h"
#include "print/printrequest.h"

int requestedClueSize() { return static_cast<int>(Globals::cluesize); }
