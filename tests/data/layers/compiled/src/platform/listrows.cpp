// The floor that holds the widgets: allowed.
#include "platform/controls.h"
int platformRows() { return plantedListRows(); }
