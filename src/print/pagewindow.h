#pragma once
// What the page routines ask of the window they print from: the few things that need a window
// of their own. The pages draw; the window asks the user and tells the user. The main window
// implements it; a program with no window has none.
#include <QString>

#include <memory>

class Printer;

class PageWindow {
public:
    virtual ~PageWindow() = default;
    // Edit > Copy Crossword / Copy Solution: the clipboard picture window, modal. Its choices
    // (hint letters, grid style, colour, size) go into Globals, and its picture is drawn from
    // the crossword's print they describe.
    virtual void showClipboardPicture() = 0;
    // The printer a printout goes to, asked of the user in the print dialog: the printer,
    // paper and pages chosen, ready to start its job; none when the user cancelled.
    virtual std::unique_ptr<Printer> printTarget() = 0;
    // A problem met while printing, told to the user: `title` and `text`, with an OK button.
    virtual void printProblem(const QString& title, const QString& text) = 0;
};
