#pragma once
// The web page options window: title, instructions, clue style, answer lengths, the
// solution page and the three page colours. Most choices go into Globals the moment a
// control changes; OK stores the rest, closes and runs the exporter of Globals::htmltype.
#include <QColor>
#include <QDialog>
#include <QWidget>

#include <functional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class SelectAllField;

// A filled rectangle with a one-point black border; a click runs `onMouseDown`.
class ColourSwatch : public QWidget {
public:
    explicit ColourSwatch(QWidget* parent) : QWidget(parent) {}
    QColor FillColor = QColor(255, 255, 255);
    void setFill(const QColor& c) { FillColor = c; update(); }
    std::function<void()> onMouseDown;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
};

class PrintHTMLWnd : public QDialog {
public:
    // The open window, created (and opened) on first use and afresh after each close.
    static PrintHTMLWnd& instance();
    static bool exists();
    // The menu's plain show: the window is modal, the caller does not wait for it.
    void Show();

    // "RRGGBB" in upper case for a colour.
    static QString hexOf(const QColor& c);

    QColor TempP1, TempP2, TempP3;

    QGroupBox* GroupBox1 = nullptr;
    ColourSwatch* Rectangle9 = nullptr;
    ColourSwatch* Rectangle1 = nullptr;
    ColourSwatch* Rectangle2 = nullptr;
    QLabel* StaticText4 = nullptr;
    QLabel* StaticText5 = nullptr;
    QLabel* StaticText6 = nullptr;
    QLabel* StaticText8 = nullptr;
    QPushButton* CancelBtn = nullptr;
    QLabel* StaticText1 = nullptr;
    QPushButton* OKBtn = nullptr;
    QLabel* StaticText2 = nullptr;
    QLabel* StaticText3 = nullptr;
    SelectAllField* EditField1 = nullptr;
    QPlainTextEdit* EditField2 = nullptr;
    QGroupBox* GroupBox2 = nullptr;
    QRadioButton* RadioButton4 = nullptr;
    QRadioButton* RadioButton5 = nullptr;
    QRadioButton* RadioButton6 = nullptr;
    QCheckBox* AnswerLenBox = nullptr;
    QCheckBox* PrintHTMLSolCB = nullptr;
    ColourSwatch* Rectangle3 = nullptr;
    ColourSwatch* Rectangle4 = nullptr;
    ColourSwatch* Rectangle5 = nullptr;
    QLabel* StaticText7 = nullptr;
    QLabel* ImageWell1 = nullptr;

    void Event_Open();
    bool Rectangle9_MouseDown();
    bool Rectangle1_MouseDown();
    bool Rectangle2_MouseDown();
    void RadioButton4_Action();
    void RadioButton5_Action();
    void RadioButton6_Action();
    void AnswerLenBox_Action();
    void PrintHTMLSolCB_Action();
    void OKBtn_Action();
    void CancelBtn_Action();

protected:
    // Escape and the close box: the window goes and writes nothing.
    void reject() override;

private:
    PrintHTMLWnd();
    void paintColours();
    void closeWindow();
};
