#pragma once
// What the page routines ask of the window they print from: the few things that need a window
// of their own. The main window implements it; a program with no window has none.
class QWidget;

class PageWindow {
public:
    virtual ~PageWindow() = default;
    // Edit > Copy Crossword / Copy Solution: the clipboard picture window, modal. Its choices
    // (hint letters, grid style, colour, size) go into Globals, where the clipboard pictures
    // read them.
    virtual void showClipboardPicture() = 0;
    // The window the print dialog opens over.
    virtual QWidget* dialogParent() = 0;
};
