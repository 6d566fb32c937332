// The print tests' shared set-up and sheet readers, built into this test program too.
// (One such file per test program: the puzzle pages' tests draw through the same fixture.)
#include "print/print_fixture.cpp"
