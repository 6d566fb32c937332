#include "text/app.h"
#include "platform/array.h"
