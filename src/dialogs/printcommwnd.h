#pragma once
// "Printing Options" of the communicative crossword: which answer sheets to print (Across
// answers written in, Down answers written in, or both on two sheets), the grid style (two
// styles), title, instructions and the page options. There are no clue lists to choose.
#include "dialogs/printwnd_common.h"

#include <QStringList>

#include <span>

class PrintCommWnd : public PrintDialogBase {
public:
    static PrintCommWnd& instance();
    static bool exists();
    // The word sources' way in: shown modal over the main window; returns at once.
    static void Show();

    static std::span<const DialogLayout::ControlRow> layout();

    void Event_Open();
    void OKBtn_Action() override;
    void CancelBtn_Action() override;
    bool EditField1_KeyDown(const QString& key) { return false; }
    void PopupMenu1_Change();
    void CheckBox1_Action();
    void CheckBox5_Action();
    void ColourBtn_Action();
    void CheckBox6_Action();
    void DateCB_Action();

    platform::TextField* EditField1() const;
    DialogLayout::LimitedTextArea* EditField2() const;

    // `Globals::Communicative` for the two answer boxes: 1 Across, 2 Down, 3 both; with neither
    // the earlier choice stays.
    static Globals::Integer sheetsFor(bool across, bool down, Globals::Integer earlier);

    // The words of the crossword's list that found no place on it (its unused words), which
    // neither sheet holds.
    static QStringList leftOutWords();
    // The message naming them before the print; true when the teacher chose to print without.
    static bool printWithoutLeftOut(const QStringList& words);

private:
    PrintCommWnd();
    ~PrintCommWnd() override;
    void updateOK();
};
