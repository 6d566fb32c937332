// The print tests' shared set-up, built into this program too (the page tests here draw
// through the same print run and read it back the same way).
#include "print/print_fixture.cpp"
