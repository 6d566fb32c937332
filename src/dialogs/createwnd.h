#pragma once
// The word-list editor "Create/Edit Wordlist": the rows of the word list in a one-column
// list with an entry field, Add, Remove, Change and Remove All, and Open.../Append (import
// from a text file), Save (the rows to a text file), OK (commit and rebuild) and Cancel.
//
// Two modes, held in Globals::editlistbox: in create mode Add and Change act on the rows
// only and OK writes them to the word list; in edit mode every command writes through to
// Globals::words, clues and wcnt at once. Remove, Remove All and an import switch to edit
// mode. The placed words and the grid change only through OK, which rebuilds the crossword
// and marks the puzzle changed. Cancel, Escape and the close box put back the word list and
// the crossword's lists as they were when the window opened. One instance while it is open;
// closing destroys it.
#include <QDialog>

#include <memory>

class EditorPictureCanvas;
class QFrame;
class QPushButton;
class QTextEdit;
class QTimer;

namespace Globals {
struct KeptPuzzleLists;
} // namespace Globals

namespace platform {
class ListBox;
class TextField;
} // namespace platform

class CreateWnd : public QDialog {
public:
    // The open window, created, placed (Event_Open) and shown on first reach.
    static CreateWnd& instance();
    static bool exists();

    // Fills the rows from Globals::words and prepares the entry field; every caller runs it
    // once, right after reaching the window.
    void Display();

    // Number (from 1) of the row that Add and the timer select.
    qint64 cpick = 0;

    platform::ListBox* myListbox = nullptr;
    QPushButton* addBtn = nullptr;
    QPushButton* removeBtn = nullptr;
    QPushButton* changeBtn = nullptr;
    QPushButton* ClearBtn = nullptr;
    QFrame* Separator1 = nullptr;
    QPushButton* AppendBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
    QPushButton* SaveBtn = nullptr;
    QPushButton* ApplyBtn = nullptr;
    QTimer* Timer1 = nullptr;
    platform::TextField* myEditField = nullptr;
    EditorPictureCanvas* Canvas1 = nullptr;
    QTextEdit* RawTA = nullptr; // hidden, unused

    void myListbox_Change();
    void addBtn_Action();
    void removeBtn_Action();
    void changeBtn_Action();
    void ClearBtn_Action();
    // Open.../Append, Cancel, Save and OK (the import, save and commit).
    void AppendBtn_Action();
    void CancelBtn_Action();
    void SaveBtn_Action();
    void ApplyBtn_Action();
    void Timer1_Action();
    bool Canvas1_MouseDown(int x, int y);
    void Event_Open();
    // Runs whenever the window is about to close; returns False, so it always closes.
    bool Event_CancelClose(bool appQuitting);

protected:
    void reject() override;
    void closeEvent(QCloseEvent* e) override;

private:
    CreateWnd();
    ~CreateWnd() override;
    void buildControls();
    void setRowCommands(bool enabled);
    void clearEntryField();

    // The word list and its clues, which the commands write through, and the placed and
    // unused lists with the document's change marks, which only OK changes: as the window
    // found them, put back by every close but OK's.
    std::unique_ptr<Globals::KeptPuzzleLists> kept_;
    bool committed_ = false;
};
