#include "model/globals.h"
