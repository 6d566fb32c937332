#include "model/globals.h"
#include "model/../dialogs/x.h"
