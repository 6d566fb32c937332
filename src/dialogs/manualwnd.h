#pragma once
// The manual placement dialog: one word and its direction, placed by the user's next click
// in the grid view, outside the crossing search. OK appends the word to the word list and
// arms manual mode; a word dragged from the unused list first leaves that list and the word
// list and gives its clue to the placement. A window-modal sheet over the main window, shown
// without waiting; closing it ends the instance.
#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;
class SelectAllField;

class ManualWnd : public QDialog {
public:
    // The open dialog, created (with its controls in their first state) when there is none.
    static ManualWnd& instance();
    static bool exists();
    // A plain show within the main window; the caller does not wait.
    static void Show();

    QLabel* StaticText1 = nullptr;
    QPushButton* PushButton1 = nullptr; // OK
    QPushButton* PushButton2 = nullptr; // Cancel
    SelectAllField* ManualEF = nullptr;
    QLabel* StaticText3 = nullptr;
    QComboBox* PopupMenu1 = nullptr;
    QLabel* StaticText2 = nullptr;
    QLabel* ImageWell1 = nullptr;

    void Layout();
    void _CreateControls0();
    bool IsEventImplemented(const QString& name) const { return name == QLatin1String("Open"); }
    void Event_Open();
    void PopupMenu1_Change();
    void PushButton1_Action();
    void PushButton2_Action();

    // Escape and the close box: as Cancel.
    void reject() override;

private:
    ManualWnd();
    ~ManualWnd() override;
};
