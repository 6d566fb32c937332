#pragma once
// "Printing Options" of the no-peeky crossword: the standard crossword's options without the
// print language. Its grid shows every cell as an open box, so answer lengths would give the
// words away: it always prints without them, and puts the earlier choice back when it closes
// so the standard crossword's option is not changed behind the user's back.
#include "dialogs/printwnd_common.h"

#include <span>

class PrintNoPeekyWnd : public CrosswordOptionsWnd {
public:
    static PrintNoPeekyWnd& instance();
    static bool exists();
    // The word sources' way in: shown modal over the main window; returns at once.
    static void Show();

    static std::span<const DialogLayout::ControlRow> layout();

protected:
    void afterPrinting() override;

private:
    PrintNoPeekyWnd();
    ~PrintNoPeekyWnd() override;
    bool answerLengthAtOpen_ = false;
};
