#pragma once
// The save prompt: "Save", "Don't Save" or "Cancel", left in Globals::ButtonPressed. It only
// records the answer; saving and going on or stopping is the caller's work.
#include <QDialog>

class EditorPictureCanvas;
class QLabel;
class QPushButton;

class SaveChanges : public QDialog {
public:
    static SaveChanges& instance();

    // Shows the prompt modally within `parent` and returns when a button ended it. While an
    // answer stands (Standing), the prompt is not shown and that answer is the one left.
    void ShowModalWithin(QWidget* parent);

    // The answer the prompt was given on this turn of the event loop, empty when it was not
    // shown since the last turn. A window a command opens after its prompt (the toolbar's Auto)
    // reads it, so that the command asks once.
    static QString answerOfThisTurn();

    // While one lives, an answer already given for the command in hand stands: the prompt is
    // not shown again, and `answer` is left as though pressed. An empty answer stands for
    // nothing and the prompt asks as usual.
    class Standing {
    public:
        explicit Standing(const QString& answer);
        ~Standing();
        Standing(const Standing&) = delete;
        Standing& operator=(const Standing&) = delete;

    private:
        QString previous_;
    };
    // The same for as long as `owner` lives: a window that goes on with the command (the
    // dictionary search window, whose Use replaces the document later).
    static void standWhile(QObject& owner, const QString& answer);

    void Save_Action();
    void DontSave_Action();
    void Cancel_Action();

    EditorPictureCanvas* Canvas1 = nullptr;
    QLabel* StaticText1 = nullptr;
    QPushButton* DontSave = nullptr;
    QPushButton* Cancel = nullptr;
    QPushButton* Save = nullptr;

protected:
    // Escape, and any close without a button, answer as Cancel does.
    void reject() override;

private:
    SaveChanges();
    void press(int index);
};
