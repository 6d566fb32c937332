#pragma once
// What the print-options dialogs of the crossword family share: a fixed-size dialog with a
// close box only, modal over the main window, built from a control table; the print flags it
// saved when it opened; Escape runs Cancel's handler while the close box runs neither OK nor
// Cancel; and the option handlers whose bodies are the same in every dialog.
//
// `CrosswordOptionsWnd` is the body of the standard and the no-peeky dialogs, which offer the
// same options (the no-peeky one has no print language and never appends word lengths).
#include "dialogs/dialoglayout.h"
#include "dialogs/printoptionrules.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QComboBox;
class QRadioButton;
namespace platform {
class TextField;
}

class PrintDialogBase : public QDialog {
public:
    // The print flags as they were at open: oldx printpuzzle, oldy printborder, oldz
    // printclues, olds printsolution. Cancel puts them back.
    PrintOptionRules::SavedFlags saved;

    virtual void OKBtn_Action() = 0;
    virtual void CancelBtn_Action() = 0;

    template <class T>
    T* ctl(const char* name) const { return DialogLayout::control<T>(this, name); }

protected:
    PrintDialogBase(const char* className, const QString& title, int width, int height);

    // Binds a handler to a control of the table: a check box's change, a radio button's
    // becoming the selected one, a push button's click, a popup's change of row.
    void onToggled(const char* name, std::function<void(bool)> handler);
    void onSelected(const char* name, std::function<void()> handler);
    void onClicked(const char* name, std::function<void()> handler);
    void onRowChanged(const char* name, std::function<void(int)> handler);

    // Loading a control counts as a change when its value differs, so its handler runs.
    void setChecked(const char* name, bool on);
    void select(const char* name);

    // Closes the dialog as OK does: the instance ends once control is back in the loop.
    void closeForPrinting();

    void keyPressEvent(QKeyEvent* e) override;

    // The text area shows the instructions as they will print: a carriage return (from a
    // puzzle file) as the blank it becomes, since the area itself would make it a line break.
    static void showInstructions(DialogLayout::LimitedTextArea* area, const QString& text);

    // The handlers with the same body in every dialog.
    static void setHints(int hints);
    // A field's text as OK takes it: an empty field is an empty text, never "the default".
    static QString typed(const QString& text);
    static void setSolution(bool on);
};

class CrosswordOptionsWnd : public PrintDialogBase {
public:
    void Event_Open();

    void RadioButton4_Action();
    void RadioButton5_Action();
    void RadioButton6_Action();
    void AnswerLenBox_Action();
    void RadioButton1_Action();
    void RadioButton2_Action();
    void RadioButton3_Action();
    void RadioButton14_Action();
    void PopupMenu1_Change();
    void CheckBox2_Action();
    void CheckBox3_Action();
    void CheckBox1_Action();
    void CheckBox5_Action();
    void DateCB_Action();
    void ColourBtn_Action();
    void CheckBox6_Action();
    void ColumnsBtn1_Action();
    void ColumnsBtn2_Action();
    void OKBtn_Action() override;
    void CancelBtn_Action() override;
    // Every key reaches the title field.
    bool EditField1_KeyDown(const QString& key) { return false; }

    platform::TextField* EditField1() const;
    DialogLayout::LimitedTextArea* EditField2() const;

protected:
    CrosswordOptionsWnd(const char* className, int height, std::span<const DialogLayout::ControlRow> rows,
                        std::initializer_list<const char*> focusOrder, bool noPeeky);
    // Runs after OK has closed the dialog and the print run has returned.
    virtual void afterPrinting() {}
    // Set once OK has passed its checks and closes the dialog to print.
    bool printing_ = false;

private:
    void clueStyle(Globals::Integer type);
    bool noPeeky_;
    // The puzzle type whose instructions the clue style gives: the no-peeky dialog's own.
    Globals::Integer styleType() const;
};
