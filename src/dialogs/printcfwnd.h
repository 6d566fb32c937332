#pragma once
// "Clue Find-A-Word Printing Options": the clue find-a-word puzzle's title, instructions,
// letter case, clue style (crossword clues, anagram or mystery word list), directions and
// page options. OK counts the words without a clue and asks whether to go on, then lays the
// words on the 18 x 18 grid and prints it, or says there is nothing to print.
#include "dialogs/printfwnd_common.h"

#include <span>

class PrintCFWnd : public FindAWordOptionsWnd {
public:
    static PrintCFWnd& instance();
    static bool exists();
    // The word sources' way in: shown modal over the main window; returns at once.
    static void Show();

    static std::span<const DialogLayout::ControlRow> layout();

    void Event_Open();
    void PushButton1_Action() override;
    void PopupMenu1_Change() override;
    void RadioButton7_Action();
    void RadioButton5_Action();
    void RadioButton6_Action();

    // The handed-over words 1..fwcnt whose clue is empty.
    static Globals::Integer missingClues();

private:
    PrintCFWnd();
    ~PrintCFWnd() override;
};
