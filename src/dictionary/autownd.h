#pragma once
// The auto-create window "Auto-Create Crossword": a new standard crossword from a word-list
// file, a word-and-clue file or the dictionary. Modal to the main window, but shown with
// the plain show; every button closes it before its work starts, and the next opening
// builds it afresh.
#include <QDialog>

class QLabel;
class QPushButton;

class AutoWnd : public QDialog {
public:
    // The live window, created when there is none.
    static AutoWnd& instance();
    static bool exists();
    ~AutoWnd() override;

    // Centres the window over the main window and shows it, modal to that window.
    void Show();
    // Closes and destroys the window.
    void Close();

    QPushButton* WordlistBtn = nullptr;
    QPushButton* DictBtn = nullptr;
    QPushButton* PushButton4 = nullptr;
    QLabel* StaticText1 = nullptr;
    QLabel* StaticText3 = nullptr;
    QLabel* StaticText4 = nullptr;
    QPushButton* WordlistClueBtn = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* ImageWell1 = nullptr;

    // Wordlist Only: a new crossword from a plain word-list file.
    void WordlistBtn_Action();
    // Dictionary: the dictionary search window, modal; its OK builds the crossword.
    void DictBtn_Action();
    // Cancel (also Escape).
    void PushButton4_Action();
    // Wordlist + Clues: a new untitled crossword from a word-and-clue file.
    void WordlistClueBtn_Action();

protected:
    void reject() override;
    void closeEvent(QCloseEvent* e) override;

private:
    explicit AutoWnd(QWidget* parent);
    bool closing_ = false;
    // "DontSave" when the command that showed the window asked the save prompt already and was
    // told so: its sources go on without asking again.
    QString answered_;
};
