/*
 * A document header standing on the print floor: 6 + 1 gives 7.
 */
#pragma once
#include "print/page.h"
inline int plantedFile() { return plantedPage() + 1; }
