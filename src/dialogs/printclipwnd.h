#pragma once
// The clipboard picture dialog of Edit > Copy Crossword and Copy Solution: hint letters,
// grid style, colour and one of three sizes. Every choice goes into Globals at once; Copy
// draws the crossword (or its solution) into a new picture and puts it on the clipboard.
#include "platform/graphics.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

class PrintClipWnd : public QDialog {
public:
    // The open window, created (and opened) when there is none.
    static PrintClipWnd& instance();
    static bool exists();

    // Shows the window modally; returns once it has closed.
    void ShowModal();

    // The picture's size for scale S and the current grid (solution, grid picture, plain).
    static QSize pictureSize(int S);
    // The new, white picture that Copy draws into.
    static platform::PicturePtr newPicture(const QSize& size);

    QLabel* StaticText1 = nullptr;
    QGroupBox* PuzzleGBox = nullptr;
    QComboBox* PopupMenu1 = nullptr;
    QCheckBox* ColourBtn = nullptr;
    QGroupBox* GroupBox2 = nullptr;
    QRadioButton* SizeBtn1 = nullptr;
    QRadioButton* SizeBtn2 = nullptr;
    QRadioButton* SizeBtn3 = nullptr;
    QGroupBox* AnswerGBox = nullptr;
    QRadioButton* RadioButton1 = nullptr;
    QRadioButton* RadioButton2 = nullptr;
    QRadioButton* RadioButton3 = nullptr;
    QRadioButton* RadioButton14 = nullptr;
    QPushButton* CancelBtn = nullptr;
    QPushButton* OKBtn = nullptr;

    void Event_Open();
    void RadioButton1_Action();
    void RadioButton2_Action();
    void RadioButton3_Action();
    void RadioButton14_Action();
    void PopupMenu1_Change();
    void ColourBtn_Action();
    void SizeBtn1_Action();
    void SizeBtn2_Action();
    void SizeBtn3_Action();
    void OKBtn_Action();
    void CancelBtn_Action();

protected:
    void reject() override;

private:
    PrintClipWnd();
    void closeWindow();
    bool opening_ = false;
};
