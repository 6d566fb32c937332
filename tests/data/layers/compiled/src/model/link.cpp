// linked.h is a symbolic link to the main window's header.
#include "linked.h"
int modelLink() { return plantedWindow(); }
