// Another folder of its floor and the floors below: allowed.
#include "dialogs/printwnd.h"
#include "files/puzzlefile.h"
#include "web/page.h"
int webOk() { return plantedWebPage(); }
