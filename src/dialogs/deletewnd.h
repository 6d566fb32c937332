#pragma once
// The confirmation before a placed word is deleted from the main window's placed-word list.
// It only records the answer in Buttonpressed ("Continue" or "Cancel") and marks the puzzle
// changed on "Continue"; the caller removes the word and rebuilds the crossword. The window is
// hidden, not destroyed, after a button, so the next request shows the same one; closing it
// by its close box ends it without an answer, and the next request makes a fresh one.
#include <QDialog>

class EditorPictureCanvas;
class QLabel;
class QPainter;
class QPushButton;

class DeleteWnd : public QDialog {
public:
    static DeleteWnd& instance();
    static bool exists();

    // Shows the window modally within the main window; returns Buttonpressed as it stands
    // when the window ends (empty when it was closed by its close box).
    QString ShowModal();

    QString Buttonpressed;

    QLabel* StaticText1 = nullptr;
    QPushButton* PushButton1 = nullptr; // "Delete Word"
    QPushButton* PushButton2 = nullptr; // "Cancel"
    EditorPictureCanvas* Canvas1 = nullptr;
    QLabel* StaticText2 = nullptr;

    void PushButton1_Action();
    void PushButton2_Action();
    void Canvas1_Paint(QPainter& g);

protected:
    void reject() override;
    void closeEvent(QCloseEvent* e) override;

private:
    DeleteWnd();
    bool closedByBox_ = false;
};
