#pragma once
// The preferences window: four tabs ("Colour", "Printing Options", "Layout", "Misc.") over
// the print and layout settings of Globals, and the buttons Preset Colours, Make Default,
// Cancel and OK. Most controls write their setting at once; colours, hints and the heading,
// footer and password fields wait for OK or Make Default; Cancel puts back only the four
// print flags taken when the window opened. Closing the window ends the instance.
#include <QColor>
#include <QDialog>
#include <QRect>

#include <functional>

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class SelectAllField;
class cFontPopup;
namespace platform {
class RoundRectangle;
class TabPanel;
} // namespace platform

// A plain rectangle with a fill and 1-point edges whose top-left and bottom-right colours
// are set apart: the colour swatches and the sample page's footer strip.
class PrefsSwatch : public QWidget {
public:
    explicit PrefsSwatch(QWidget* parent = nullptr);
    QColor FillColor = QColor(255, 255, 255);
    QColor TopLeftColor = QColor(0, 0, 0);
    QColor BottomRightColor = QColor(0, 0, 0);
    // Runs on a mouse press; the press is reported as not handled either way.
    std::function<void()> onMouseDown;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
};

class PreferenceWnd : public QDialog {
public:
    // The open window, created (controls built, their own open handlers, then Event_Open)
    // when there is none.
    static PreferenceWnd& instance();
    static bool exists();
    // The outer frame for a main window whose content area is `main`: the content size plus
    // 20 by 40, centred across the main window, 50 below its top.
    static QRect placement(const QRect& main);
    // Content size; the window cannot be resized.
    static constexpr int kWidth = 493, kHeight = 435;

    // Shows the window as a modal dialog and returns at once.
    void ShowWindow();
    // The control of that name (nullptr for none).
    QWidget* control(const QString& name) const;
    // Every label, check box, radio button, group box and push button whose caption the
    // window shows, for the check that no caption is cut off.
    QList<QWidget*> captionedControls() const;

    // ---- window properties ----
    bool olds = false, oldx = false, oldy = false, oldz = false;
    QColor TempP1, TempP2, TempP3, TempP4, TempP5, TempP6, TempP7, TempP8;
    qint64 temphints = 0, tempgposition = 0, tempstartpos = 0;
    QColor TempC1, TempC2, TempC3, TempC4, TempC5, TempC6, TempC7, TempC8;
    // TempP1..TempP8 by slot number.
    QColor& TempP(int slot);

    // ---- controls ----
    platform::TabPanel* TabPanel1 = nullptr;
    // Colour tab
    QLabel *StaticText10 = nullptr, *StaticText11 = nullptr, *StaticText12 = nullptr, *StaticText14 = nullptr,
           *StaticText6 = nullptr, *StaticText15 = nullptr, *StaticText16 = nullptr, *StaticText17 = nullptr,
           *StaticText18 = nullptr;
    PrefsSwatch *Rectangle9 = nullptr, *Rectangle10 = nullptr, *Rectangle11 = nullptr, *Rectangle1 = nullptr,
                *Rectangle12 = nullptr, *Rectangle13 = nullptr, *Rectangle14 = nullptr, *Rectangle15 = nullptr;
    platform::RoundRectangle* RoundRectangle1 = nullptr;
    QLabel *STheader = nullptr, *STInstructions = nullptr, *STPuzzle = nullptr, *STWLHeading = nullptr,
           *StaticText19 = nullptr, *STWordlist = nullptr, *STFooter = nullptr;
    PrefsSwatch* FooterRect = nullptr;
    QCheckBox* CheckBox6 = nullptr;
    // Printing Options tab
    QLabel *StaticText1 = nullptr, *StaticText2 = nullptr, *StaticText3 = nullptr, *StaticText4 = nullptr,
           *StaticText5 = nullptr;
    SelectAllField *AcrossEF = nullptr, *DownEF = nullptr, *FooterEF = nullptr;
    QGroupBox *GroupBox1 = nullptr, *GroupBox4 = nullptr;
    QRadioButton *RadioButton1 = nullptr, *RadioButton2 = nullptr, *RadioButton3 = nullptr, *RadioButton14 = nullptr;
    QCheckBox *CheckBox1 = nullptr, *CheckBox2 = nullptr, *CheckBox3 = nullptr, *CheckBox5 = nullptr;
    QComboBox* PopupMenu1 = nullptr;
    // Layout tab
    QLabel *StaticText7 = nullptr, *StaticText8 = nullptr, *StaticText9 = nullptr, *StaticText13 = nullptr,
           *StaticText20 = nullptr, *StaticText21 = nullptr, *StaticText23 = nullptr, *StaticText24 = nullptr;
    QGroupBox *GroupBox5 = nullptr, *GroupBox6 = nullptr, *GroupBox7 = nullptr;
    QRadioButton *RadioButton15 = nullptr, *RadioButton20 = nullptr, *RadioButton17 = nullptr,
                 *RadioButton18 = nullptr, *RadioButton19 = nullptr, *RadioButton11 = nullptr,
                 *RadioButton12 = nullptr, *RadioButton13 = nullptr;
    QComboBox *PopupMenu2 = nullptr, *PopupMenu3 = nullptr, *PopupMenu6 = nullptr, *PopupMenu7 = nullptr,
              *PopupMenu8 = nullptr;
    cFontPopup *PopupMenu4 = nullptr, *PopupMenu5 = nullptr;
    QCheckBox* ScaleCheckBox = nullptr;
    // Misc. tab
    QLabel *StaticText25 = nullptr, *StaticText26 = nullptr, *StaticText27 = nullptr, *StaticText28 = nullptr,
           *Label01 = nullptr, *Label02 = nullptr, *Label03 = nullptr;
    SelectAllField* PlayerPasswordEF = nullptr;
    QFrame *Separator1 = nullptr, *Separator2 = nullptr;
    QComboBox *PopupMenu10 = nullptr, *LanguagePopup = nullptr;
    QPushButton* PushButton1 = nullptr;
    // Button row
    QPushButton *ResetBtn = nullptr, *DefaultBtn = nullptr, *CancelBtn = nullptr, *ContinueBtn = nullptr;

    // ---- window events ----
    void Event_Open();
    void Event_Paint();
    void TabPanel1_Change();

    // ---- Colour tab ----
    // Picks the colour of slot 1..8 (the handlers of the eight swatches).
    void pickSlot(int slot);
    void Rectangle9_MouseDown() { pickSlot(1); }
    void Rectangle10_MouseDown() { pickSlot(2); }
    void Rectangle11_MouseDown() { pickSlot(3); }
    void Rectangle1_MouseDown() { pickSlot(8); }
    void Rectangle12_MouseDown() { pickSlot(4); }
    void Rectangle13_MouseDown() { pickSlot(5); }
    void Rectangle14_MouseDown() { pickSlot(6); }
    void Rectangle15_MouseDown() { pickSlot(7); }
    void CheckBox6_Action();
    void resetpuzzcolours();
    void resetcolours();
    void ResetBtn_Action();
    // The black the tab paints: (0,0,1) in the dark appearance, else (0,0,0).
    static QColor black();

    // ---- option tabs ----
    void CheckBox1_Action();
    void CheckBox2_Action();
    void CheckBox3_Action();
    void CheckBox5_Action();
    void PopupMenu1_Change();
    void RadioButton1_Action() { temphints = 1; }
    void RadioButton2_Action() { temphints = 2; }
    void RadioButton3_Action() { temphints = 3; }
    void RadioButton14_Action() { temphints = 0; }
    void PopupMenu2_Change();
    void PopupMenu3_Change();
    void RadioButton15_Action();
    void RadioButton20_Action();
    void RadioButton17_Action();
    void RadioButton18_Action();
    void RadioButton19_Action();
    void PopupMenu6_Change();
    void PopupMenu7_Change();
    void PopupMenu8_Change();
    void ScaleCheckBox_Action();
    void RadioButton11_Action();
    void RadioButton12_Action();
    void RadioButton13_Action();
    void PopupMenu4_Open();
    void PopupMenu4_FontSelected(const QString& name);
    void PopupMenu5_Open();
    void PopupMenu5_FontSelected(const QString& name);
    void PopupMenu10_Open();
    void PopupMenu10_Change();
    void LanguagePopup_Open();
    void LanguagePopup_Change();
    void PushButton1_Action();

    // ---- buttons ----
    void ContinueBtn_Action();
    void DefaultBtn_Action();
    void CancelBtn_Action();

protected:
    void paintEvent(QPaintEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void reject() override;

private:
    explicit PreferenceWnd(QWidget* parent);
    ~PreferenceWnd() override;
    void CreateControls();
    void connectHandlers();
    void placeControls();
    // Ends the instance: the next accessor call builds a new window.
    void closeWindow();
    // The colour and black-and-white displays of the Colour tab.
    void showColours(const QColor c[9]);
    void showBlackAndWhite();
    void paintSlot(int slot, const QColor& c);
    // Headings and footer from the fields, empty ones replaced (`footerFallback` for the footer).
    void takeTexts(const QString& footerFallback);

    QList<QWidget*> captioned_;
};
