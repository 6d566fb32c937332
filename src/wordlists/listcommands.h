#pragma once
// The word-list commands that the windows run: each asks for its file through the file dialogs,
// reads or writes it, and refills the document. The main window's menu members of the same
// work (Loadlist, LoadWordClue, LoadFlist, ExportFormattedClues, checkforduplicates) do the same.
#include <QString>
#include <QStringList>

namespace WordLists {

// A plain word-list file into a new crossword (longest first); true when words were loaded.
bool loadList();
// A word-and-clue list through the import preview.
void loadWordClue();
// The second grid's word list; the chosen file, empty when cancelled.
QString loadSecondGridList();
// The numbered clues to a file.
void exportFormattedClues();
// True when `word` equals an entry of `list`, letter case ignored.
bool checkForDuplicates(const QStringList& list, const QString& word);

} // namespace WordLists
