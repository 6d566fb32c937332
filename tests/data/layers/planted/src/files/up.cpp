#include "model/globals.h"
#include "../dialogs/printwnd.h"
