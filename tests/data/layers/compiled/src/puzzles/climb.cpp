/*
 * A puzzle page climbs to the web folder by a relative path.
 */
#include "../web/page.h"
int puzzlesClimb() { return plantedWebPage(); }
