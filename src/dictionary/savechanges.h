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

    // Shows the prompt modally within `parent` and returns when a button ended it.
    void ShowModalWithin(QWidget* parent);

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
