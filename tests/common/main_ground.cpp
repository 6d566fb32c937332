// The main of the tests of the platform and text layers: they keep no puzzle state, so a reset
// forgets the dialogs' answers and records and nothing more.
#include "testing.h"

int main(int argc, char** argv)
{
    return vpxtest::runTests(argc, argv);
}
