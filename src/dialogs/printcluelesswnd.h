#pragma once
// "Clueless Printing Options": the code-cracker crossword's title, instructions, secret
// message, difficulty level, hint letters, grid style and page options. OK closes the dialog,
// lays the words on a 15 x 15 second grid when the puzzle is not made from the current
// crossword, and prints it, or says there is nothing to print.
#include "dialogs/printwnd_common.h"

#include <span>

class PrintCluelessWnd : public PrintDialogBase {
public:
    static PrintCluelessWnd& instance();
    static bool exists();
    // The word sources' way in: shown modal over the main window; returns at once.
    static void Show();

    static std::span<const DialogLayout::ControlRow> layout();

    void Event_Open();
    void OKBtn_Action() override;
    void CancelBtn_Action() override;
    // Return and Enter stay in the title field: they neither type nor press OK.
    bool EditField1_KeyDown(int key);
    void RadioButton1_Action();
    void RadioButton2_Action();
    void RadioButton3_Action();
    void RadioButton14_Action();
    void RadioButton4_Action();
    void RadioButton5_Action();
    void RadioButton6_Action();
    void RadioButton7_Action();
    void PopupMenu1_Change();
    void CheckBox3_Action();
    void CheckBox1_Action();
    void CheckBox5_Action();
    void ColourBtn_Action();
    void DateCB_Action();

    platform::TextField* EditField1() const;
    DialogLayout::LimitedTextArea* EditField2() const;
    DialogLayout::LimitedTextArea* EditField3() const;

    // The default instructions: with or without the secret message, in the print language.
    static QString defaultInstructions();

private:
    PrintCluelessWnd();
    ~PrintCluelessWnd() override;
    void setLevel(Globals::Integer level);
};
