#pragma once
// The main window's calls into windows of other parts of the program that it opens by name
// (the shape editor, the manual placement window, the delete-word confirmation, the
// word-list editor, the save notice, the extra-words window) and into the word-list reader.
// Each call has this one place, so the window's own code reads the same whichever of them
// is present; until a window is there its call does what is noted beside it. Every call is
// also noted in calls().
#include <QString>
#include <QStringList>

namespace MainWindowLinks {

// The shape editor: shown, emptied, then loaded from the file (not applied to the puzzle).
void openShapeFile(const QString& file);
// The word-list reader: a new untitled puzzle built from the file's words.
void launchList(const QString& file);
// The manual placement window, shown not modally with Globals::manualtext.
void showManualWindow();
// The delete-word confirmation, modal; returns its answer, "Continue" or "Cancel". Its
// Continue marks the puzzle changed.
QString confirmDeleteWord();
// The word-list editor on the input list.
void openWordListEditor();
// The save notice "Crossword Save Successful!".
void showSaveNotice();
void hideSaveNotice();
// The window that adds dictionary words to the word list, shown not modally.
void showExtraWordsWindow();

// Every call made so far, "name:argument" (tests read and clear it).
QStringList& calls();

} // namespace MainWindowLinks
