#pragma once
// The grid size dialog "Crossword Size": the width (5..25) and height (5..20) of the grid.
// OK clamps the size, raises it to fit the longest word, drops an applied shape once the
// grid is no longer 25 x 20, closes and has the crossword built afresh on the new grid.
// A window-modal sheet over the main window, shown without waiting; closing it ends the
// instance, so every opening shows the current size.
#include <QDialog>

class QLabel;
class QPushButton;
class SelectAllField;

class SetSizeWnd : public QDialog {
public:
    // The open dialog, created when there is none.
    static SetSizeWnd& instance();
    static bool exists();
    // A plain show within the main window; the caller does not wait.
    static void Show();

    QLabel* StaticText1 = nullptr;
    QLabel* StaticText2 = nullptr;
    QPushButton* PushButton1 = nullptr; // Cancel
    QPushButton* PushButton2 = nullptr; // OK
    SelectAllField* EditField1 = nullptr; // width
    SelectAllField* EditField2 = nullptr; // height
    QLabel* ImageWell1 = nullptr;

    void PushButton1_Action();
    void PushButton2_Action();
    void EditField1_Open();
    void Event_Open();

    // The size that OK leaves for the typed fields and the word list, and whether the
    // longest word raised it (then the first word goes to a random place).
    struct Size {
        qint64 width = 0, height = 0;
        bool adjusted = false;
    };
    static Size sizeFor(const QString& widthText, const QString& heightText);

protected:
    void showEvent(QShowEvent* e) override;

private:
    SetSizeWnd();
    ~SetSizeWnd() override;
};
