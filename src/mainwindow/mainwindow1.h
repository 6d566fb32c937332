#pragma once
// The main document window: the word-entry box, the placed and unused word lists on their
// tab panel, the clue and size fields and the grid view. One instance, reached through
// MainWindow1::instance().
#include "platform/controls.h"

#include <QMainWindow>

class QLabel;

class MainWindow1 : public QMainWindow {
public:
    static MainWindow1& instance();
    // True once the window exists (the fill can run without one in a few tools).
    static bool exists();

    // ---- controls ----
    platform::TextField* EFHelp = nullptr;        // word entry
    platform::TabPanel* TabPanel1 = nullptr;      // tab 0 placed words, tab 1 unused words
    platform::ListBox* ListBox1 = nullptr;        // placed words, row k - 1 is word k
    platform::ListBox* ListBox2 = nullptr;        // unused words
    platform::TextField* CurrentClueEF = nullptr; // clue of the selected word
    platform::TextField* SizeEF = nullptr;        // grid size
    platform::Canvas* Canvas1 = nullptr;          // the grid view

    bool noexportselected = false;

    // ---- life cycle ----
    void Event_Open();
    // Start-up defaults of the puzzle state.
    void Init();
    // New empty puzzle.
    void newfw();
    // Draws random filler letters for the find-a-word and circle grids.
    void fillletters();
    // The close request: the save check, then the window file, then quit. False keeps the
    // window open.
    bool Event_CancelClose();

    // ---- word lists ----
    void ListBox1_Change();

    // ---- grid view (declarations of the grid-view work) ----
    void drawgrid4();
    void highlightword();
    // ---- end grid view ----

    // ---- menus and toolbar (declarations of the menu work) ----
    // Builds the menu bar and the toolbar; called once by the constructor.
    void buildMenus();
    // ---- end menus and toolbar ----

    // ---- printed instructions ----
    // Sets the printed title and the default instructions of the puzzle type in
    // Globals::worksheet (instructions in Globals::PrintLanguage).
    void Instruct();
    // ---- end printed instructions ----

    // ---- files ----
    // Writes the puzzle to its file, asking for a name when it has none. True when written.
    bool SaveFW();
    // ---- puzzle files (declarations added by the puzzle-file work) ----
    // Always asks for a name, then writes the puzzle. True when written.
    bool SaveFWAs();
    // File > Open: asks for a puzzle file and reads it.
    void LoadFW();
    // Imports a version 3 or 4 puzzle file chosen in an open dialog of its own.
    void LoadVPOld();
    bool savecancel = false;        // the last save dialog was cancelled
    bool nohtmlselected = false;    // enables the web page export
    bool nographicselected = false; // enables Remove Graphic
    // ---- end puzzle files ----

    // ---- fill engine and grid edits (declarations added by the fill-engine work) ----
    // ---- end fill engine ----

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    MainWindow1();
    void buildControls();
    // ---- private: grid view ----
    void paintGrid(platform::Graphics& g);
    // ---- end private: grid view ----
};
