// A document that fills a window's widget itself: refused, though the widget's floor is below.
#include "platform/controls.h"
int filesWidgets() { return plantedListRows(); }
