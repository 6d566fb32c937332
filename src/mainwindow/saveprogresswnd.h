#pragma once
// The short notice after a save that wrote the file: "Crossword Save Successful!". It closes
// itself one second after it was created, or at once at a click or key press in it.
#include <QDialog>

class QLabel;
class QTimer;

class SaveprogressWnd : public QDialog {
public:
    // The open notice, created on first use (and again after it closed).
    static SaveprogressWnd& instance();
    static bool exists();

    // Shown without a parent window and without waiting; a notice already open is brought
    // forward and keeps its running timer.
    static void ShowNotice();
    // Hidden but kept: its timer still closes it.
    static void HideNotice();

    QLabel* ImageWell1 = nullptr;
    QLabel* StaticText1 = nullptr;
    QTimer* Timer1 = nullptr;

    void Timer1_Action();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    SaveprogressWnd();
    void finish();
    ~SaveprogressWnd() override;
};
