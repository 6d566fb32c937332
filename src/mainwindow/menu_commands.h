#pragma once
// Steps that the menu commands and the toolbar commands share.

namespace MenuCommands {

// The save prompt before a command that replaces the puzzle, asked when there are unsaved
// changes (and, with `needWords`, placed words). True when the command may go on: no
// prompt, "Don't Save", or "Save" and the file was written.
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

} // namespace MenuCommands
