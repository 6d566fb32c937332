// Reads under a using-directive: the clues box and the hints, bare.
#include "model/globals.h"
#include "print/printrequest.h"

int plantedBare(const PrintRequest::PrintDescription& d)
{
    using namespace Globals;
    int n = d.hints; // the description's own
    hints = 0;       // a write, no read
    if (printclues)
        n += hints;
    return n + d.clues;
}
