/*
 * The path starts in wordlists, but its dots lead to web/page.h, a floor up.
 */
#include "wordlists/../web/page.h"
int wordlistsDotted() { return plantedWebPage(); }
