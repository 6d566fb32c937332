#pragma once
// "Printing Options" of the circle find-a-word: title, instructions with the direction hint,
// letter case (of the circle and of the crossword alike), word list style, directions and
// page options. OK lays the words on the 20 x 8 grid the rings are read from and prints it,
// or says there is nothing to print.
#include "dialogs/printfwnd_common.h"

#include <span>

class PrintCircleWnd : public FindAWordOptionsWnd {
public:
    static PrintCircleWnd& instance();
    static bool exists();
    // The word sources' way in: shown modal over the main window; returns at once.
    static void Show();

    static std::span<const DialogLayout::ControlRow> layout();

    void Event_Open();
    void PushButton1_Action() override;
    void PopupMenu1_Change() override;
    void ColourBtn_Action() override;
    void RadioButton4_Action();
    void RadioButton5_Action();
    void RadioButton6_Action();
    // Hidden and disabled: it never acts.
    void PreviewBtn_Action();

private:
    PrintCircleWnd();
    ~PrintCircleWnd() override;
    void style(Globals::Integer type);
};
