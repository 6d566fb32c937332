// Where the window's printouts go: the user picks the printer, the paper and the pages in the
// print dialog before anything is drawn, and a problem met while printing is shown in a
// message box with an OK button.
#include "mainwindow/mainwindow1.h"

#include "model/messages.h"
#include "print/printer.h"

std::unique_ptr<Printer> MainWindow1::printTarget()
{
    // The platform's default printer each time; the dialog stands on its own, as it always has.
    auto printer = std::make_unique<Printer>(QString());
    if (!printer->ChooseWithDialog(this))
        return nullptr;
    return printer;
}

void MainWindow1::printProblem(const QString& title, const QString& text) { Globals::MessageOk(title, text); }
