// The main of the tests of the model and the printed pages: a reset puts the shared puzzle
// state back as a start leaves it. No window exists in these programs.
#include "testing.h"

#include "model/globals.h"

int main(int argc, char** argv)
{
    vpxtest::setFloorReset([] { Globals::ResetState(); });
    return vpxtest::runTests(argc, argv);
}
