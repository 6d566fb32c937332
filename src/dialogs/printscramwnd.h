#pragma once
// The print options of word match, word definitions and word scramble: title, instructions,
// letter case and page options; the scramble adds its hint letters and Solution Clue, the
// definitions their number of answer lines. The window adapts itself to the type it opens for.
#include "dialogs/printwnd_common.h"

#include <span>

class PrintScramWnd : public PrintDialogBase {
public:
    static PrintScramWnd& instance();
    static bool exists();
    // The word sources' way in: shown modal over the main window; returns at once.
    static void Show();

    static std::span<const DialogLayout::ControlRow> layout();

    void Event_Open();
    void OKBtn_Action() override;
    void CancelBtn_Action() override;
    void PushButton1_Action() { OKBtn_Action(); }
    void PushButton2_Action() { CancelBtn_Action(); }
    void CheckBox1_Action();
    void CheckBox5_Action();
    void PopupMenu1_Change();
    void ColourBtn_Action();
    void CheckBox6_Action();
    void DateCB_Action();
    void LinesPopupMenu_Change();

    platform::TextField* EditField1() const;
    DialogLayout::LimitedTextArea* EditField2() const;

private:
    PrintScramWnd();
    ~PrintScramWnd() override;
};
