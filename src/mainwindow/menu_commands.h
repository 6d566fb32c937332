#pragma once
// Steps that the menu commands and the toolbar commands share.
#include <QString>

namespace MenuCommands {

// How the save prompt before a command that replaces the puzzle ended.
enum class Guard {
    NoPrompt,     // no unsaved changes (or, where words are needed, none placed)
    DontSave,     // "Don't Save"
    Saved,        // "Save", and the file was written
    NothingSaved, // "Save" with no placed words: there was nothing to write
    Stop,         // "Cancel", or "Save" that did not write the file: the command stops
};

// The save prompt, asked when there are unsaved changes (and, with `needWords`, placed
// words). A save that did not write the file (a cancelled dialog, a failed write) stops the
// command, so no work is lost.
Guard saveGuard(bool withinMainWindow, bool needWords = true);
// The same, true when the command may go on.
bool savePrompt(bool withinMainWindow, bool needWords = true);
// A new empty document named "Untitled.vpxtext".
void newDocument();
// Print: the standard crossword's print dialog, or "Printing Error" with no placed words.
void print();
// Regenerate with an order and a direction drawn at random.
void regenerateAtRandom();
// Relocate the last placed word; "Relocation Error" with fewer than two. True when done.
bool relocate(bool fromToolbar);
// Remove the last placed word, then select the last row and show its clue.
void removeLastWord();
// The manual placement window, after a suggestion when no word is placed.
void manualMode();
// Opens a help manual of the resources folder, or says it was not found.
void openManual(const QString& file);
// The manual of the language with this code ("FR", "DE" ...); English for any other.
QString manualForLanguage(const QString& code);

} // namespace MenuCommands
