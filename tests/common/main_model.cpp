// The main of the tests of the model and the printed pages: a reset puts the shared puzzle
// state back as a start leaves it once the window has opened (common/openingstate.h). No
// window exists in these programs.
#include "testing.h"

#include "common/openingstate.h"

int main(int argc, char** argv)
{
    vpxtest::setFloorReset([] { vpxtest::applyOpeningState(); });
    return vpxtest::runTests(argc, argv);
}
