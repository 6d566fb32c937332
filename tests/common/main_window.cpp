// The main of the tests of the window and the modules around it: a reset puts the shared
// puzzle state and the main window back to their start-up state.
#include "testing.h"

#include "mainwindow/mainwindow1.h"
#include "model/globals.h"

int main(int argc, char** argv)
{
    vpxtest::setFloorReset([] {
        Globals::ResetState();
        // The display the window was opened on: a test that stood in a wide one for it has
        // ended.
        MainWindow1::displayWidthOverride = 0;
        MainWindow1& w = MainWindow1::instance();
        w.Event_Open();
        w.newfw();
        // The window's own flags a test's save or close left behind.
        w.savecancel = false;
        // Opened hidden, as the program opens it until its start shows it.
        w.hide();
    });
    return vpxtest::runTests(argc, argv);
}
