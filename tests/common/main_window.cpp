// The main of the tests of the window and the modules around it: a reset puts the shared
// puzzle state and the main window back to their start-up state.
#include "testing.h"

#include "mainwindow/mainwindow1.h"
#include "model/globals.h"

int main(int argc, char** argv)
{
    vpxtest::setFloorReset([] {
        Globals::ResetState();
        MainWindow1& w = MainWindow1::instance();
        w.Event_Open();
        w.newfw();
    });
    return vpxtest::runTests(argc, argv);
}
