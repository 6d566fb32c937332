#pragma once
// The clue entry window: walks the placed words one at a time (with wrap-around at both
// ends), and writes each clue straight into Globals::clist and into every equal word-list
// entry of Globals::clues. Remove All empties the placed words' clues, Export writes the
// numbered clue list, and Search, Search All and Open Dictionary take clues from the
// dictionary store. OK keeps every clue; Cancel, Escape and the close box put back the clues
// and the change marks as the window found them, whatever its commands wrote meanwhile. One
// instance while it is open; closing ends it, so the next opening starts on the first placed
// word. It is modal, but its opener does not wait for it.
#include <QDialog>
#include <QPlainTextEdit>
#include <QRect>

#include <functional>
#include <memory>
#include <vector>

class EditorPictureCanvas;
class QLabel;
class QPushButton;

namespace Globals {
struct KeptPuzzleLists;
} // namespace Globals

namespace platform {
class TextField;
} // namespace platform

// The clue field: a plain text area whose keys go to the window's handler first.
class ClueTextArea : public QPlainTextEdit {
public:
    explicit ClueTextArea(QWidget* parent);
    // `key` is the key's character code (13 Return, 3 Enter, 28 Left, 29 Right, else the
    // first character typed, 0 for none); true: the key was handled and goes no further.
    std::function<bool(int key)> onKeyDown;
    static constexpr int kMaxLength = 1000;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void insertFromMimeData(const QMimeData* source) override;
};

class ClueEntryWnd : public QDialog {
public:
    // The open window, created and placed (Event_Open) on first reach; not shown.
    static ClueEntryWnd& instance();
    static bool exists();
    // The opening from the menu and the toolbar: shows the window when words are placed,
    // else "Error Alert"; returns at once.
    static void Open();

    // Index of the placed word shown, 1..Globals::totalwords.
    qint64 cluecnt = 0;

    QLabel* StaticText1 = nullptr;
    QLabel* StaticText2 = nullptr;
    QLabel* StaticText3 = nullptr;
    QLabel* StaticText4 = nullptr;
    ClueTextArea* ClueEF = nullptr;
    platform::TextField* AnswerEF = nullptr;
    platform::TextField* ClueNumEF = nullptr;
    QPushButton* NextBtn = nullptr;
    QPushButton* PreviousBtn = nullptr;
    QPushButton* ClearAllBtn = nullptr;
    QPushButton* ExportBtn = nullptr;
    QPushButton* SearchAllBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
    QPushButton* ContinueBtn = nullptr;
    QPushButton* SearchBtn = nullptr;
    QLabel* StaticText5 = nullptr;
    QLabel* ResultST = nullptr;
    QLabel* StaticText6 = nullptr;
    EditorPictureCanvas* ImageWell1 = nullptr;
    QPushButton* PushButton1 = nullptr; // "ASCII", never shown
    QPushButton* OpenButton1 = nullptr;

    void Event_Open();
    void NextBtn_Action();
    void PreviousBtn_Action();
    bool ClueEF_KeyDown(int key);
    bool ClueNumEF_KeyDown(int key);
    bool Event_KeyDown(int key);
    void ClearAllBtn_Action();
    void ExportBtn_Action();
    void ContinueBtn_Action();
    void CancelBtn_Action();

    // ---- the dictionary lookup ----
    // Loads the default dictionary of the system's language, once per run.
    void getdictionary();
    void SearchBtn_Action();
    void SearchAllBtn_Action();
    void OpenButton1_Action();
    void PushButton1_Action();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void reject() override;

private:
    ClueEntryWnd();
    ~ClueEntryWnd() override;
    void buildControls();
    // Stores the clue field's text as the clue of the word shown.
    QString storeCurrentClue();
    void showCurrent();
    void step(int by);

    enum Anchor { TopLeft, LeftRight, LeftRightBottom, RightBottom };
    struct Placed {
        QWidget* control;
        QRect design;
        Anchor anchor;
    };
    std::vector<Placed> placed_;
    // The clues and change marks as the window found them, put back by every close but OK's.
    std::unique_ptr<Globals::KeptPuzzleLists> kept_;
    bool committed_ = false;
};
