#pragma once
// What the two dictionary search windows share: the frame and controls, the opening step
// with the run's one load of the default dictionary, the language popup, the pattern search
// and the found-list writer. DictWnd and DictExtraWordsWnd differ only where they say so.
#include "platform/array.h"
#include "platform/controls.h"

#include <QDialog>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

class DictSearchWindow : public QDialog {
public:
    // ---- controls (named as the window shows them) ----
    platform::TextField* EFMaxWords = nullptr;
    platform::TextField* inData = nullptr;
    QPushButton* UseButton = nullptr;
    QPushButton* CancelButton = nullptr;
    QPushButton* OpenButton = nullptr; // DictWnd only
    QPushButton* FindButton = nullptr;
    platform::ColumnListBox* FoundList = nullptr;
    QLabel* SearchPatternLabel = nullptr;
    QLabel* StaticText1 = nullptr;
    QLabel* StaticText5 = nullptr;
    QLabel* StaticText7 = nullptr;
    QPushButton* SaveList = nullptr; // DictWnd only
    QLabel* ImageWell1 = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QRadioButton* WRadioBtn = nullptr;
    QRadioButton* WCRadioBtn = nullptr;
    QComboBox* LanguagePopup = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    // Shown with the Chinese row: the script the search draws its words in.
    QLabel* ScriptLabel = nullptr;

    // ---- window state ----
    long long cnt = 0;  // words listed by the last search
    int DictIn = 0;     // popup row last handled by the language change

    // ---- handlers ----
    void Event_Open();
    void CancelButton_Action();
    void FoundList_LostFocus();
    void FindButton_Action();
    void LanguagePopup_Open();
    void LanguagePopup_Change();
    void SQLRead(const QString& path);
    void SQLExtractData();
    // Writes the found list to a file the user chooses (words alone, or "word : definition").
    void SaveDictList();

    // Selects a popup row as the program does: the change handling runs as for a user's choice.
    void SelectLanguageRow(int row);
    // Closes and destroys the window.
    void Close();

protected:
    DictSearchWindow(bool extraWords, QWidget* parent);
    void reject() override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Forgets the single instance (the window is going away).
    virtual void forgetInstance() = 0;

    // Switches the buttons that a search turns on and off.
    void SetFoundButtons(bool on);
    // Loads the dictionary of the language in that file: SQLRead, then a new store.
    void LoadDatabase(const QString& fileName, const QString& code);

    const bool extraWords_;
    bool closing_ = false;
};
