#pragma once
// Opening and saving puzzle files from the program's commands: the reader of documents
// handed over by the system or dropped on the window, the player file, and the steps that
// the save and open commands of the main window share.
#include "files/puzzledata.h"

#include <QString>

namespace Globals {

// Reads a puzzle or player file into the puzzle and brings the main window up to date.
// The caller has reset to a new puzzle first. A file that cannot be read, or holds values
// outside the model's bounds, shows "File Loading Error" and leaves a new empty puzzle.
// An empty name only refreshes the window. True when the file was read.
bool OpenFW(const QString& file);

// File > Save As Player File's writer: asks for a name when the puzzle has no file and
// writes the player variant. True when the file was written; it never ends the program.
bool SavePVP2();

} // namespace Globals

namespace PuzzleFiles {

// ---- the file commands (the main window's SaveFW, SaveFWAs, LoadFW, LoadVPOld) ----
// File > Save: writes the puzzle to its file, asking for a name when it has none. True when
// written; a cancelled dialog sets `cancelled` (and leaves it alone otherwise).
bool saveFW(bool& cancelled);
// File > Save As: always asks for a name, then writes the puzzle; as saveFW.
bool saveFWAs(bool& cancelled);
// File > Open: asks for a puzzle file and reads it over the puzzle shown.
void loadFW();
// Imports a version 3 or 4 puzzle file chosen in an open dialog of its own.
void loadVPOld();

// Window title prefix of every document.
QString titlePrefix();
// The user's documents folder, where the save and open dialogs start by default.
QString documentsFolder();

// The name the save dialogs suggest: "Untitled" + extension for a puzzle without a name,
// else the name cut before its first "." + extension, which then becomes the name.
QString suggestedName(const QString& extension);

// Writes the puzzle to `file` (the player variant for a player-file name) through an atomic
// save. On failure shows "File Saving Error" and returns false.
bool writePuzzle(const QString& file, bool playerVariant);

// The two messages of the readers.
void showLoadingError();

// How read puzzles reach the shared state.
enum class Reader {
    Document, // documents and drops: the caller reset the puzzle first
    FileMenu, // File > Open: the puzzle shown is read over
};

// Puts a checked puzzle into Globals: clears the words and grid the way the reader does and
// stores every value of the file.
void applyPuzzle(const PuzzleData& data, Reader reader);

// After a failed read: a new empty puzzle that is not the file's document.
void leaveNewPuzzle();

// Rebuilds both word lists from the placed and unused words, and both tab captions.
void refillWordLists();

// Marks the grid picture's block of cells (grid view's placement), when it exists.
void placeGridPicture();

// The size field's text.
void showGridSize();

// The document window's title: the prefix and `name` (nothing without a window).
void showTitle(const QString& name);

} // namespace PuzzleFiles
