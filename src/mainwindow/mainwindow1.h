#pragma once
// The main document window: the word-entry box, the placed and unused word lists on their
// tab panel, the clue and size fields and the grid view. One instance, reached through
// MainWindow1::instance().
#include <array>
#include "mainwindow/mw_controls.h"
#include "files/documentwindow.h"
#include "model/fillview.h"
#include "print/pagewindow.h"
#include "print/puzzlepages.h"
#include "platform/array.h"
#include "platform/controls.h"
#include "wordlists/listcommands.h"

#include <QHash>
#include <QMainWindow>

class Page;
class Printer;
class QAction;
class QLabel;
class QPushButton;
class QTextEdit;
class QTimer;

class MainWindow1 : public QMainWindow,
                    public Globals::FillView,
                    public PuzzlePages,
                    public PageWindow,
                    public DocumentWindow {
public:
    // ---- what the puzzle logic tells the window (mw_fillview.cpp) ----
    void listsChanged(const Globals::ListsChange& change) override;
    void wordSelected(qint64 entry) override;
    void repaintGrid() override;
    void focus(Globals::ViewFocus where) override;
    void typedWordTaken(bool clear) override;
    void askSaveChanges() override;
    bool saveCrossword() override;

    // ---- what the printed pages ask of the window ----
    void showClipboardPicture() override;
    // the printer and a print's problems (mw_printtarget.cpp)
    std::unique_ptr<Printer> printTarget() override;
    void printProblem(const QString& title, const QString& text) override;

    // ---- what the windows, files and word lists below ask of it (mw_documentwindow.cpp) ----
    QWidget* widget() override { return this; }
    void newPuzzle() override;
    void enableMenuItems() override;
    void highlightWord() override;
    bool menuCommand(const QString& name) override;
    // what it shows of the puzzle: the window fills its own controls
    QStringList rows(WordList list) override;
    void showRows(WordList list, const QStringList& rows) override;
    void showCaption(WordList list, const QString& caption) override;
    void selectPlacedRow(int row) override;
    void showText(Field field, const QString& text) override;
    void giveFocus(Focus where) override;
    void redraw(View view) override;
    void repaintNow(View view) override;
    void setOffered(Offer what, bool on) override;
    // the editors, the preferences and the gallery
    void enableMenuItem(const QString& name, bool on) override;
    void gridResized() override;
    void takeUnusedRow(int row) override;
    void restorePlacement() override;
    // the files and word lists
    void renderGrid() override;
    void placeGraphic() override;
    void showSaveNotice() override;
    void showImportPreview() override;
    // the dictionary's windows
    bool savePrompt() override;
    // the gallery
    void showWordSources() override;

    static MainWindow1& instance();
    // True once the window exists (the fill can run without one in a few tools).
    static bool exists();

    // ---- controls (laid out at 800 x 611; the resizer keeps them in proportion) ----
    RoundRectangle* RoundRectangle1 = nullptr;    // frame of the puzzle area
    platform::TabPanel* TabPanel1 = nullptr;      // tab 0 placed words, tab 1 unused words
    platform::ListBox* ListBox1 = nullptr;        // placed words, row k - 1 is word k
    platform::ListBox* ListBox2 = nullptr;        // unused words, row k - 1 is ulist(k)
    Backdrop* Canvas2 = nullptr;                  // panel behind the grid view
    platform::Canvas* Canvas1 = nullptr;          // the grid view
    QLabel* StaticText2 = nullptr;                // "Word Entry"
    EditFieldCentred* EFHelp = nullptr;           // word entry
    QLabel* StaticText1 = nullptr;                // "Current Clue"
    platform::TextField* CurrentClueEF = nullptr; // clue of the selected word
    QPushButton* BreakBtn = nullptr;              // hidden
    platform::TextField* SizeEF = nullptr;        // grid size
    QLabel* SizeLabel = nullptr;                  // "Size"
    QTextEdit* RawTA = nullptr;                   // hidden rich-text converter of the list reader
    QTimer* Timer2 = nullptr;                     // single shot after "Break"
    QPushButton* ExtraWordsBtn = nullptr;         // hidden
    QWidget* contentArea() const { return content_; }
    // The controls Tab goes round, in order: the word entry, the lists' tabs, the list shown.
    // The read-only clue and size fields take the focus from a click alone.
    QList<QWidget*> tabOrder() const;

    // ---- window state ----
    int myID = 0;                    // the resizer's handle of the window
    bool bIHaveBeenInited = false;   // registered with the resizer
    // The menu update's enabling flags. Despite the "no" in their names, true offers the item.
    bool noexportselected = false;  // true: the menus offer the four word and clue list exports
    bool nohtmlselected = false;    // true: the menus offer the web page export
    bool nographicselected = false; // true: the menus offer Options > Remove Graphic
    // The word count before the last word-and-clue read; the word lists keep it.
    qint64& oldwcnt = WordLists::wordCountBeforeImport();
    // The number of directions of the find-a-word choice (Globals::direction 0, 1, 2) as
    // the dialogs' hint shows it; set at start-up, written by nothing else.
    std::array<QString, 4> directionstring{};

    // ---- life cycle ----
    void Layout();
    void _CreateControls0();
    void Event_Open();
    // Start-up defaults of the puzzle state.
    void Init();
    // New empty puzzle.
    void newfw();
    // The close query: True cancels the close (the save check was refused); otherwise the
    // window file is written and the program is asked to quit.
    bool Event_CancelClose(bool appQuitting = false);
    // Bounds from the window file, or the default bounds on the main display.
    void initwindow();
    // Puts the saved preferences (or their defaults) in force.
    void LoadPrefs();
    void Event_Resized();
    void Event_Paint();
    // Main display width the resize handler compares with 800; 0 reads the real display.
    static int displayWidthOverride;
    // Whether that display is wider than 800: the controls then follow the window's size.
    static bool displayIsWide();

    // ---- menu enabling ----
    // Sets the enabled states of the menu items from the document flags. Runs after every
    // command that changes state and before a menu opens.
    void Event_EnableMenuItems();
    // The menu item registered under `name`, or nullptr. The menu bar registers its items
    // in `menuItems` as it builds them.
    QAction* menuItem(const QString& name) const;
    QHash<QString, QAction*> menuItems;

    // ---- word entry ----
    bool EFHelp_MouseDown(int x, int y);

    // ---- word lists ----
    void TabPanel1_Open();
    void TabPanel1_Change();
    void ListBox1_Change();
    bool ListBox1_KeyDown(int key);
    void ListBox1_DoubleClick();
    bool ListBox1_CellClick(int row, int column, int x, int y);
    bool ListBox2_CellClick(int row, int column, int x, int y) { return ListBox1_CellClick(row, column, x, y); }
    bool ListBox2_KeyDown(int key);
    void ListBox2_DoubleClick();
    // A row of the unused list starts being dragged; true lets the drag go ahead.
    bool ListBox2_DragRow(int row, QString& dragText);
    // Options > Clear Unused Words.
    void deleteunused();

    // ---- word lists (declarations of the word-list work) ----
    // Plain word-list files: read one into a new crossword (longest first), write the
    // placed words. Loadlist is true when a file's words were loaded.
    bool Loadlist();
    void ExportList();
    void Savelist();
    // Refills the placed-word list from `list` (none: only shows the window).
    void Display(platform::ListBox* list);
    // True when the text holds only the letters A to Z in either case.
    bool AlphaNumeric(const QString& text);
    // Word-and-clue lists: write the placed words with their clues; read one through the
    // import preview.
    void ExportWordClueList();
    void LoadWordClue();
    void LoadWordClueEncrypted();
    void LoadWordClue1();
    // Numbered clue lists to a file or the clipboard.
    void ExportFormattedClues();
    void PrintClipboardClues();
    // Word orders, each followed by a rebuild: random; by length (1 longest first, 2 shortest
    // first); alphabetical (1 A to Z, 2 Z to A); longest first whatever the argument.
    void wordrandom();
    void wordlength(qint64 order);
    void wordalpha(qint64 order);
    void wordlengthsortbigsmall(qint64 order);
    // The second grid's word list; returns the chosen file, empty when cancelled.
    QString LoadFlist();
    // A ".txt" file handed over by the system or dropped (empty name: no file).
    void Launchlist(const QString& file);
    // File > Import List From Clipboard.
    void ClipboardImport();
    // True when `word` equals an entry of `list`, letter case ignored.
    bool checkforduplicates(const QStringList& list, const QString& word);
    // The placed words to a file, the dialog starting where the last one did.
    void SaveDictList();
    // The picture as one line of Base64 of its PNG form; empty for no picture.
    QString PictureToString(const QImage* p);
    // ---- end word lists ----

    // ---- grid view events and manual placement ----
    void Canvas1_Paint(platform::Graphics& g);
    void Canvas1_Open();
    void Canvas1_MouseEnter();
    bool Canvas1_MouseDown(int x, int y);
    void Canvas2_Open() {}
    void Canvas2_Activate();

    // ---- drops ----
    void Canvas1_DropObject(const DropItem& item);
    void Event_DropObject(const DropItem& item);
    void Canvas2_DropObject(const DropItem&) {}

    // ---- hidden buttons ----
    void BreakBtn_Action();
    void Timer2_Action();
    void ExtraWordsBtn_Action();

    // ---- grid view (declarations of the grid-view work) ----
    // Renders the whole grid into a new Globals::Buffpicture the size of Canvas1.
    void drawgrid4();
    // The empty-grid backdrop behind the logo of a new puzzle (run by drawgrid4 only).
    void drawgrid1();
    // Outlines the selected placed word (Globals::pick) in Globals::Buffpicture.
    void highlightword();
    // Options > Add Graphic: asks for a picture file and how to fit it, then places it.
    void Loadgraphic();
    // Options > Remove Graphic.
    void removegraphic();
    // Marks the grid as holding a picture, lays out the fixed 20-pixel cell origins and
    // reserves the cells of the block that Globals::gposition names.
    void SetGraphicLocation();
    // ---- end grid view ----

    // ---- menus and toolbar (declarations of the menu work) ----
    // Builds the menu bar and the toolbar; called once by the constructor.
    void buildMenus();
    // A chosen menu command: offered to the focused control, then to the handler
    // registered under the item's name. True when one of them handled it.
    bool MenuCommand(const QString& name);
    // The toolbar (items by name, see Toolbar12) and its item-pressed handler.
    class Toolbar12* Toolbar12 = nullptr;
    void Toolbar12_Action(QAction* item);
    // Closes the save notice (Timer2 off first), then gives the window the focus.
    void showsaved();
    // The menu command handlers, _<Name>_Action; true when the command was handled.
#define VPX_MENU_HANDLER(name) bool _##name##_Action();
#include "mainwindow/menu_handlers.inc"
#undef VPX_MENU_HANDLER
    // ---- end menus and toolbar ----

    // ---- web pages and the picture export (src/web/) ----
    // The static web page and its solution page (src/web/); the saved-picture export.
    void ExportHTML();
    // The interactive page (true when it was written) and the solution page that follows
    // a written standard-crossword page (src/web/).
    bool ExportHTMLP4();
    void ExportHTMLP2Solution();
    // The older playable frame pages, and the clue refresh they use; nothing in the menus
    // calls them.
    void ExportHTMLPlayable();
    void PrintHTMLClues();
    // The two older exercise pages (true when written); only htmltype 1 or a direct call
    // reaches them.
    bool ExportHTMLP2();
    bool ExportHTMLP5();
    void ExportAsPicture();
    // ---- end web pages ----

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
    // ---- end puzzle files ----

    // ---- fill engine and grid edits (declarations added by the fill-engine work) ----
    // Takes placed word n (the last) off the grid and the placed-word tables ahead of a
    // relocation, keeping its clue and the letters it shares with crossing words.
    void removeold(qint64 n);
    // ---- end fill engine ----

protected:
    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dropEvent(QDropEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    // Tab and Shift+Tab go round the window's controls in one order (tabOrder()).
    bool focusNextPrevChild(bool next) override;

private:
    MainWindow1();
    void buildControls();
    void handleDrop(const DropItem& item);
    void removeUnusedWord(bool byDoubleClick);
    QWidget* content_ = nullptr;
    // ---- private: grid view ----
    // The grid canvas's paint: renders, then copies Globals::Buffpicture to the canvas.
    void paintGrid(platform::Graphics& g);
    bool paintingGrid_ = false; // a render inside the canvas's paint asks for no repaint
    bool gridPainted_ = false;  // the canvas has painted the grid (each paint renders it anew)
    // The picture rendered on opening, untouched since: the first paint copies it as it is
    // instead of rendering the same grid a second time.
    bool gridFreshFromOpen_ = false;
    // ---- end private: grid view ----
};
