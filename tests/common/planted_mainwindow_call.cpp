// A file of the roof that calls the program's start-up probe (app/, above every floor): the
// roof's program links the floors alone, so this file must fail its link
// (layers.AMainWindowCallToTheProgramFailsToLink builds it).
#include "app/startupprobe.h"

void plantedMainWindowCall() { StartupProbe::quitWhenIdle(nullptr); }
