#pragma once
// What the windows, files and word lists below the main window ask of it: the document
// window's few services. The main window implements it and registers itself when it is made;
// a tool or a test with no window has none. It lies on the floor of its first users, the
// files and word lists, so the printed pages and the model below them cannot reach the window
// (what the fill engine tells the window goes through Globals::FillView, what the printed
// pages ask through PageWindow). Nothing below the main window includes its class, and what
// passes through here is data: rows as text, a selected row, a field's text, a request to
// redraw. The window fills its own controls from it.
#include <QString>
#include <QStringList>

class QWidget;

class DocumentWindow {
public:
    virtual ~DocumentWindow() = default;

    // The window registered by the main window; throws platform::NilObjectError when there is
    // none (a program or test with no window).
    static DocumentWindow& instance();
    static bool exists();
    // Registers `window` (nullptr: none) and answers the one it replaces.
    static DocumentWindow* set(DocumentWindow* window);

    // The window as a widget: the parent of the dialogs opened over it, and its frame, by
    // which they are placed.
    virtual QWidget* widget() = 0;
    // A new empty puzzle (File > New without the save prompt).
    virtual void newPuzzle() = 0;
    // The menu items' enabled states from the document flags.
    virtual void enableMenuItems() = 0;
    // Outlines the selected placed word (Globals::pick) in the grid picture.
    virtual void highlightWord() = 0;
    // Runs a menu command by its item's name, as choosing it does; true when it was handled.
    virtual bool menuCommand(const QString& name) = 0;

    // ---- what the window shows of the puzzle ----
    // The two word lists, each on a tab of its own: the placed words (row k - 1 is word k) and
    // the unused words.
    enum class WordList { Placed, Unused };
    // The rows `list` shows, top to bottom.
    virtual QStringList rows(WordList list) = 0;
    // `list` shows `rows`, top to bottom, in place of the rows it showed; none is selected.
    virtual void showRows(WordList list, const QStringList& rows) = 0;
    // The caption of the tab that holds `list`.
    virtual void showCaption(WordList list, const QString& caption) = 0;
    // Selects placed-word row `row` as choosing it does (its change handler runs); a row out of
    // range (-1) selects none.
    virtual void selectPlacedRow(int row) = 0;
    // The window's one-line fields: the clue of the selected word, the grid's size, the
    // word-entry box.
    enum class Field { Clue, Size, WordEntry };
    virtual void showText(Field field, const QString& text) = 0;
    // Where the keyboard focus goes.
    enum class Focus { PlacedList, WordEntry };
    virtual void giveFocus(Focus where) = 0;
    // What a redraw is asked of: the grid picture, or the two word lists with their tabs.
    enum class View { Grid, Lists };
    // Asks for `view` to be drawn again when the event loop next paints (the grid with its
    // background erased first).
    virtual void redraw(View view) = 0;
    // Draws `view` again before returning.
    virtual void repaintNow(View view) = 0;

    // The document flags by which the menus offer their items.
    enum class Offer { ListExports, WebPage, RemoveGraphic };
    virtual void setOffered(Offer what, bool on) = 0;

    // ---- the editors, the preferences and the gallery ----
    // Enables or disables one menu item by its name (a field's own Edit commands).
    virtual void enableMenuItem(const QString& name, bool on) = 0;
    // The grid's size changed (Globals::xzone, yzone): the size field shows it, the cells are
    // laid out anew for the grid view, and a picture in the grid takes its block in the new grid.
    virtual void gridResized() = 0;
    // The word of unused row `row` goes to be placed by hand: the row leaves the unused list,
    // the tab caption counts the rows left, and the word-entry box is emptied.
    virtual void takeUnusedRow(int row) = 0;
    // Places the window as at its start: by the window file, or its first bounds without one.
    virtual void restorePlacement() = 0;

    // ---- the files and word lists ----
    // Renders the grid picture afresh from the puzzle (Globals::Buffpicture), as a read file
    // shows its grid.
    virtual void renderGrid() = 0;
    // Lays out the grid picture's cells and reserves its block (Globals::gposition).
    virtual void placeGraphic() = 0;
    // The notice that the crossword was saved.
    virtual void showSaveNotice() = 0;
    // The import preview over the word-and-clue lines handed over in Globals (tempwc,
    // sseparator, textformat, RTFtext); not modal, its buttons act when pressed.
    virtual void showImportPreview() = 0;

    // the dictionary's windows
    // The save prompt over the window before a word source replaces the puzzle, asked when
    // there are unsaved changes and placed words; false when the source stops there ("Cancel",
    // or "Save" that did not write the file).
    virtual bool savePrompt() = 0;

    // ---- the gallery ----
    // The word sources' window for the chosen puzzle type (Globals::worksheet), as the
    // gallery's Create button opens it: the two windows call each other only through here.
    virtual void showWordSources() = 0;
};
