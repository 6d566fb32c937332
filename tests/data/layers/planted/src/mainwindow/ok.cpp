// The roof includes every floor.
#include "dialogs/printwnd.h"
#include "web/ok.h"
#include "files/ok.h"
