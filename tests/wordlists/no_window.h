#pragma once
// While a NoWindow lives the program has no document window and no view of the puzzle, as a
// tool without a window has none: what a command would show goes nowhere, and a command that
// reaches for the window throws. The page routines stay those of the main window.
#include "files/documentwindow.h"
#include "model/fillview.h"

class NoWindow {
public:
    NoWindow() : window_(DocumentWindow::set(nullptr)), view_(Globals::setFillView(nullptr)) {}
    ~NoWindow()
    {
        DocumentWindow::set(window_);
        Globals::setFillView(view_);
    }
    NoWindow(const NoWindow&) = delete;
    NoWindow& operator=(const NoWindow&) = delete;

private:
    DocumentWindow* window_;
    Globals::FillView* view_;
};
