#pragma once
// The save prompt: "Save", "Don't Save" or "Cancel", left in Globals::ButtonPressed.
#include <QDialog>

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

    QLabel* StaticText1 = nullptr;
    QPushButton* DontSave = nullptr;
    QPushButton* Cancel = nullptr;
    QPushButton* Save = nullptr;

private:
    SaveChanges();
};
