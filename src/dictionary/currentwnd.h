#pragma once
// The puzzle-request window "Puzzle Request": where the words of the puzzle type chosen in
// the gallery come from: the dictionary, a word-list file or the current crossword. Shown
// over the gallery with the plain show; every button closes it first, and the next opening
// builds it afresh.
#include <QDialog>

#include <memory>

class QLabel;
class QPushButton;
namespace platform {
class Canvas;
class Graphics;
class Picture;
}

class CurrentWnd : public QDialog {
public:
    // The live window, created when there is none.
    static CurrentWnd& instance();
    static bool exists();
    ~CurrentWnd() override;

    // Opens the window (Event_Open on its first showing), modal to the window in front.
    void Show();
    // Closes and destroys the window.
    void Close();

    // The instruction text of a puzzle type; empty for a code without one.
    static QString InstructionFor(long long type);

    QLabel* StaticText1 = nullptr;
    QPushButton* DictionaryButton = nullptr;
    QPushButton* OpenButton = nullptr;
    QPushButton* CurrentButton = nullptr;
    platform::Canvas* Canvas1 = nullptr;
    QPushButton* CancelButton = nullptr;

    // Enabling of Use Current and Open..., and the instruction text.
    void Event_Open();
    void DictionaryButton_Action();
    // Open...: a word-list file for the type (currentwnd_sources.cpp).
    void OpenButton_Action();
    // Use Current: the current crossword's words for the type (currentwnd_sources.cpp).
    void CurrentButton_Action();
    // Draws nothing: the canvas shows only its backdrop picture.
    void Canvas1_Paint(platform::Graphics& g);
    void CancelButton_Action();

protected:
    void reject() override;
    void closeEvent(QCloseEvent* e) override;

private:
    explicit CurrentWnd(QWidget* parent);
    bool opened_ = false;
    bool closing_ = false;
};
