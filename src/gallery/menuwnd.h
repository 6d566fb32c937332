#pragma once
// The puzzle gallery "Vorpalix Puzzles": twelve drawn puzzle buttons in four groups, the
// preview of the chosen type in a rounded frame, its title and description, the current
// document's name, Continue and Cancel. The chosen type lives in Globals::Pworksheet only;
// Continue hands it to the puzzle-request window and leaves the gallery open behind it;
// Cancel and the close box return to the standard crossword and destroy the window.
#include <QColor>
#include <QDialog>

#include <array>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTextEdit;
class bevelButtonReplacement;
namespace platform {
class Canvas;
class RoundRectangle;
} // namespace platform

class MenuWnd : public QDialog {
public:
    // The live window, created (and opened) when there is none.
    static MenuWnd& instance();
    static bool exists();
    ~MenuWnd() override;

    // The plain show: in front of the main window, which takes no input meanwhile.
    void Show();

    QLabel* StaticText1 = nullptr;
    QLabel* StaticText2 = nullptr;
    QLabel* StaticText3 = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QGroupBox* GroupBox2 = nullptr;
    QGroupBox* GroupBox3 = nullptr;
    QGroupBox* GroupBox4 = nullptr;
    bevelButtonReplacement* BevelButton2 = nullptr;
    bevelButtonReplacement* BevelButton3 = nullptr;
    bevelButtonReplacement* BevelButton4 = nullptr;
    bevelButtonReplacement* BevelButton5 = nullptr;
    bevelButtonReplacement* BevelButton6 = nullptr;
    bevelButtonReplacement* BevelButton7 = nullptr;
    bevelButtonReplacement* BevelButton8 = nullptr;
    bevelButtonReplacement* BevelButton9 = nullptr;
    bevelButtonReplacement* BevelButton10 = nullptr;
    bevelButtonReplacement* BevelButton11 = nullptr;
    bevelButtonReplacement* BevelButton12 = nullptr;
    bevelButtonReplacement* BevelButton13 = nullptr;
    platform::RoundRectangle* RoundRectangle1 = nullptr;
    platform::Canvas* PreviewCanvas = nullptr;
    QLineEdit* TitleEF = nullptr;
    QTextEdit* DescriptionEF = nullptr;
    QPushButton* CancelBtn = nullptr;
    QPushButton* CreateBtn = nullptr;

    // The puzzle button of type `type` (2 to 13), else nil.
    bevelButtonReplacement* buttonFor(long long type) const;

    void Event_Open();
    void Event_Close();
    // The current-file label of the open gallery, if there is one, anew: a source behind it
    // (a word list made into a new crossword) can replace the document it named.
    static void showCurrentFile();
    // A click on the button of `type`: the type becomes the chosen one and is shown.
    void BevelButton_Action(long long type);
    void CreateBtn_Action();
    void CancelBtn_Action();
    // Only the chosen type's button pressed.
    void resetbuttons();
    // The frame's colour and the preview for the system's appearance now.
    void Redraw();

protected:
    void paintEvent(QPaintEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void reject() override;

private:
    explicit MenuWnd(QWidget* parent);
    // Title, preview and description of `type`.
    void showType(long long type);
    // The description area's text size: 12, or smaller where the text is longer than the area.
    static void fitDescription(QTextEdit& field);
    // The current-file label from the document's name.
    void showFileName();
    void Close();
    std::array<bevelButtonReplacement*, 12> buttons_{};
    bool closing_ = false;
};
