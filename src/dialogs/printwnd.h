#pragma once
// "Printing Options" of the standard crossword: File > Print and the print tool open it on
// the crossword in the main window, the word sources on a crossword they have just built.
// Each option is written to the shared state as its control changes; OK stores the title and
// the cleaned instructions, checks the title's length and starts the print run; Cancel puts
// back the four print flags. The print language is shown but not changed here.
#include "dialogs/printwnd_common.h"

#include <span>

class PrintWnd : public CrosswordOptionsWnd {
public:
    // The open dialog, created (built and loaded from the shared state) when there is none.
    static PrintWnd& instance();
    static bool exists();
    // Shows the dialog modal within the main window; returns at once (File > Print's way).
    static void ShowModal();

    static std::span<const DialogLayout::ControlRow> layout();

    void LanguagePopup_Open();
    void LanguagePopup_Change();

    // The rows of the language popup and the code each writes.
    static QString languageCode(int row);
    static int languageRow(const QString& printLanguage); // -1: not a language of the table

private:
    PrintWnd();
    ~PrintWnd() override;
};
