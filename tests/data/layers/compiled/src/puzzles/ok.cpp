// Another folder of its floor and the floors below: allowed.
#include "print/page.h"
#include "../print/page.h"
#include "model/state.h"
int puzzlesOk() { return plantedPage(); }
