#pragma once
// "Code Word Printing Options" of the word jumble, clue jumble and code words: title,
// instructions, letter case, the page options, the secret word picked from the second word
// list with its clue, and Test Word, which tells whether the other words can supply every
// letter of it. OK refuses a secret word they cannot supply.
#include "dialogs/jumblewnd_common.h"

#include <span>

class PrintJumbleWnd : public JumbleDialogBase {
public:
    static PrintJumbleWnd& instance();
    static bool exists();
    // The word sources' way in: shown modal over the main window; returns at once.
    static void Show();

    static std::span<const DialogLayout::ControlRow> layout();

    void Event_Open();
    void OKBtn_Action() override;
    void CancelBtn_Action() override;
    void PushButton1_Action() { OKBtn_Action(); }
    void PushButton2_Action() { CancelBtn_Action(); }
    void PushButton4_Action();

private:
    PrintJumbleWnd();
    ~PrintJumbleWnd() override;
};
