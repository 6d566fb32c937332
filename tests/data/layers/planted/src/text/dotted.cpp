#include "platform/array.h"
#include "model/../dialogs/x.h"
