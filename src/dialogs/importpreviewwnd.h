#pragma once
// The import preview of a word-and-clue list: the lines read on the left, the word and clue
// rows they give on the right, the kind of file and separator and the number of rows. OK
// makes the rows (at most 199) the word list and rebuilds the crossword; Cancel, or closing
// the window, takes nothing over. It is not modal: the main window stays usable meanwhile.
#include "platform/controls.h"

#include <QDialog>
#include <QRect>

#include <vector>

class QLabel;
class QPushButton;
class QTextEdit;

class ImportPreviewWnd : public QDialog {
public:
    // The window, created (and filled from the hand-over in Globals) on first reference.
    static ImportPreviewWnd& instance();
    static bool exists();
    // Opens a new preview over the hand-over in Globals (Globals::tempwc, sseparator,
    // textformat, RTFtext). The window is not modal: the call returns at once and its OK
    // and Cancel act when pressed (a scripted answer acts before the call returns).
    static void ShowPreview();
    // Puts the window on screen within the main window, not modal.
    void Present();
    // Word column as wide as its widest entry (or heading), the clue column the rest.
    void fitColumns();

    // Empties the list and parses the hand-over.
    void Event_Open();
    // Makes the lines (rich text converted first) and shows them in RawTA.
    void ProcessTextfile();
    // Turns the lines into rows by the separator in force and writes the two labels.
    void ProcessRawTA();
    void OKBtn_Action();
    void PushButton2_Action();

    platform::ColumnListBox* ListBox1 = nullptr; // column 0 word, column 1 clue
    QPushButton* OKBtn = nullptr;
    QPushButton* PushButton2 = nullptr;    // Cancel
    QLabel* StaticText1 = nullptr;
    QLabel* StaticText2 = nullptr;
    QLabel* WcountST = nullptr;
    QLabel* ImageWell1 = nullptr;
    QTextEdit* RawTA = nullptr;
    QLabel* Label1 = nullptr;
    QTextEdit* TextAreaHidden = nullptr;
    QLabel* FiletypeLabel = nullptr;
    // Hidden dictionary tools; nothing in the import shows them.
    QPushButton* ReadSQLBtn = nullptr;
    QPushButton* SaveSQLBtn = nullptr;
    QPushButton* OpenButton = nullptr;
    QPushButton* SaveDictBtn1 = nullptr;

    // Escape and the close box: the same as Cancel.
    void reject() override;

protected:
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    ImportPreviewWnd();
    enum Anchor { Left = 1, Top = 2, Right = 4, Bottom = 8 };
    void place(QWidget* w, int x, int y, int width, int height, int anchors);
    struct Placed {
        QWidget* widget;
        QRect rect;
        int anchors;
    };
    std::vector<Placed> placed_;
};
