#pragma once
// What the two jumble print dialogs (word, clue and code-word jumbles; the cartoon jumble)
// share: the secret word popup filled from the second word list, the word check with its
// verdict, and the opening and OK steps that are the same in both.
#include "dialogs/printwnd_common.h"
#include "print/printrequest.h"

#include <QString>

class QPlainTextEdit;

class JumbleDialogBase : public PrintDialogBase {
public:
    // The verdict of the last word check.
    bool jok = false;

    // The word check on Globals::Jumbleword (puzzles/jumblechoice.h): writes Globals::Jword,
    // Globals::jpos and jok; answers "Word accepted for Jumble" or "Insufficient common
    // letters to complete".
    QString checkjumble();
    // The secret word and the clue field follow the selected row r: flist(r + 1), fclues(r + 1).
    void JumblePopupMenu_Change();

    // The option boxes and the letter case write their property as they change; the Border
    // and Solution boxes included, in both dialogs, so what is ticked is what prints.
    void CheckBox1_Action();
    void CheckBox5_Action();
    void PopupMenu1_Change();
    void CheckBox6_Action();
    void ColourBtn_Action();
    void DateCB_Action();

    platform::TextField* EditField1() const;
    DialogLayout::LimitedTextArea* EditField2() const;

protected:
    JumbleDialogBase(const char* className, const QString& title, int width, int height, const char* clueField);

    // Once the controls are built: empties the word popup and binds it, the option boxes and
    // the letter case.
    void bindWordControls();
    // Opening steps both dialogs take in this order: title limit, Border (with Name), Colour,
    // Solution, Solution Clue, title and instructions, letter case, the word popup.
    void openCommon();
    // OK's common steps: title, instructions, clue, letter case (and the cartoon's caption
    // when there is one) taken, then the checks. True when the puzzle may print; otherwise the
    // message has been shown and the dialog stays open.
    bool acceptForPrinting(const QString& caption = QString());
    // Closes the dialog and prints the puzzle of Globals::worksheet with the options accepted.
    void printAccepted();

private:
    const char* clueField_;
    PrintRequest::PrintOptions accepted_;
};
