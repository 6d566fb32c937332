#pragma once
// "Find-A-Word Printing Options": the find-a-word puzzle's title, instructions with the
// direction hint, letter case, word list style, directions, grid size and page options. OK
// lays the words on the chosen grid and prints it, or says there is nothing to print.
#include "dialogs/printfwnd_common.h"

#include <span>

class PrintFWnd : public FindAWordOptionsWnd {
public:
    static PrintFWnd& instance();
    static bool exists();
    // The word sources' way in: shown modal over the main window; returns at once.
    static void Show();

    static std::span<const DialogLayout::ControlRow> layout();

    void Event_Open();
    void PushButton1_Action() override;
    void PopupMenu1_Change() override;
    void RadioButton4_Action();
    void RadioButton5_Action();
    void RadioButton6_Action();
    void HorzPopupMenu2_Change();
    void VertPopupMenu2_Change();

private:
    PrintFWnd();
    ~PrintFWnd() override;
};
