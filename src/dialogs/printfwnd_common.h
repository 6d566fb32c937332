#pragma once
// What the print-options dialogs of the find-a-word family share: the direction hint that
// follows the instructions, the option handlers with the same body in the three dialogs, the
// default-instructions check that lets a shown clue style bring its own default, and the
// end of OK: lay the second grid, then print it or say there is nothing to print.
#include "dialogs/printwnd_common.h"
#include "print/printrequest.h"

namespace platform {
class TextField;
}

class FindAWordOptionsWnd : public PrintDialogBase {
public:
    platform::TextField* EditField1() const;
    DialogLayout::LimitedTextArea* EditField2() const;

    // The instructions, directly followed by "(Hint: N directions)" for Globals::direction.
    static QString withHint(const QString& instructions);
    // Globals::instructions as the field shows them: with one hint, that of Globals::direction.
    // What OK stores holds the hint it printed, and a dialog left open after OK (Go Back, a
    // refusal) puts its next hint in that one's place, not after it.
    static QString hinted();

    void OKBtn_Action() override { PushButton1_Action(); }
    void CancelBtn_Action() override { PushButton2_Action(); }
    virtual void PushButton1_Action() = 0;
    // Cancel: the four flags saved at opening go back, "Cancel", the standard crossword.
    void PushButton2_Action();

    // The handlers the three dialogs share; the circle's writes a second flag in some.
    virtual void PopupMenu1_Change() = 0;
    void CheckBox3_Action();
    virtual void CheckBox1_Action();
    void CheckBox5_Action();
    virtual void ColourBtn_Action();
    void DateCB_Action();
    void RadioButton1_Action() { setDirection(0); }
    void RadioButton2_Action() { setDirection(1); }
    void RadioButton3_Action() { setDirection(2); }

    // The most words the message names; the others are counted. Ten names of 25 letters keep
    // the message well within a screen of 768 lines.
    static constexpr int kLeftOutNamed = 10;
    // The message's text for the words left out: how many, the first of them, and what OK and
    // Go Back do.
    static QString leftOutText(const QStringList& words);
    // The message's text when no word went on the grid of `across` by `down` squares: the words
    // as leftOutText names them, why none fits, and that only Go Back is left.
    static QString noWordFitsText(const QStringList& words, Globals::Integer across, Globals::Integer down);

protected:
    FindAWordOptionsWnd(const char* className, const QString& title, int width, int height,
                        std::span<const DialogLayout::ControlRow> rows, std::initializer_list<const char*> focusOrder);

    // The opening's first steps: the title's limit by its size, the type's default title and
    // instructions, the four flags saved for Cancel.
    void beginOpening();
    // Its last: the title and the instructions as the field shows them.
    void endOpening(const QString& shownInstructions);
    // Binds the shared handlers (the Wordlist box's only where the dialog has one); run after
    // the created states are applied, so that they run no handler.
    void bindShared();
    // The opening's loading of the shared controls, as a user's change would: the popup row,
    // the direction of Globals::wordir(direction), Wordlist, Border (a ticked Border ticks
    // Name), Solution and Colour.
    void loadShared(Globals::Integer popupRow);
    // Replaces default instructions by the default of the style the buttons show.
    static void instructionsOfShownStyle(Globals::Integer shownStyle);
    // The options as OK takes them: the shared state with the title, the instructions and
    // the letter case as the controls show them.
    PrintRequest::PrintOptions typedOptions() const;
    // False (with the message, and the typed texts kept) when the title is too long for its size.
    static bool titleTaken(Globals::Integer type, const PrintRequest::PrintOptions& o);
    // The clue style of the Plain, Anagram and Mystery buttons (RadioButton4..6).
    void takeListStyle(PrintRequest::PrintOptions& o) const;
    // The opening's choice among those buttons: the style's own, else Plain stays selected.
    void loadListStyle();
    // A style button: the style, its default title and instructions, the field with the hint.
    void styleWithHint(Globals::Integer type);
    // Lays the second grid for type `type` with these options, then closes the dialog and
    // prints it or shows "Printing Error". Words the grid could not hold are named in one
    // message before the print: OK goes on with it, Go Back leaves the dialog open and prints
    // nothing. Where none of the words given went on the grid the message names them too and
    // offers Go Back alone: there is nothing to print, and the dialog stays as it was.
    void layAndPrint(Globals::Integer type, const PrintRequest::PrintOptions& o);
    // The message itself; true when the teacher chose to print without the words.
    static bool printWithoutLeftOut(const QStringList& words);

    void setDirection(Globals::Integer direction);
    // The dialog's own closing, once: the instance ends when control is back in the loop.
    void bindClose(FindAWordOptionsWnd** instance);
};
