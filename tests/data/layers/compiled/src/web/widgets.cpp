// A window with the platform's widgets: allowed.
#include "platform/controls.h"
int webWidgets() { return plantedListRows(); }
