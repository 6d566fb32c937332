#pragma once
// The word-list commands that the windows run: each asks for its file through the file dialogs,
// reads or writes it, and refills the document. The main window's menu members of the same
// names (Loadlist, LoadWordClue, LoadFlist, ExportFormattedClues, checkforduplicates, ...)
// call these. What they show goes through the DocumentWindow: the numbered-clue and
// word-and-clue writers, the second grid's reader and the word orders run without one; the
// others fill or read the window's lists and fields and throw platform::NilObjectError when
// there is none.
#include <QString>
#include <QStringList>

#include <optional>

class QImage;

namespace WordLists {

// ---- plain word lists ----
// A plain word-list file into a new crossword (longest first); true when words were loaded.
bool loadList();
// The placed-word list (the rows the window shows) to a file: File > Export List starts in
// the documents folder, Savelist where the last dialog did (and moves that place on).
void exportList();
void saveList();
// The placed words to a file, the dialog starting where the last one did.
void saveDictList();
// Refills the placed-word list with `rows` (none: only shows the window).
void display(const std::optional<QStringList>& rows);
// The picture as one line of Base64 of its PNG form; empty for no picture. Throws
// platform::NilObjectError for a picture that gives no PNG data.
QString pictureToString(const QImage* p);

// ---- word-and-clue lists ----
// The placed words with their clues to a file, by the separator in force.
void exportWordClueList();
// A word-and-clue list through the import preview: read over a new puzzle (loadWordClue),
// over the puzzle shown (loadWordClueEncrypted), or a colon list from the desktop
// (loadWordClue1).
void loadWordClue();
void loadWordClueEncrypted();
void loadWordClue1();
// The word count before the last word-and-clue read (the main window's oldwcnt): what the
// import preview puts back when it takes nothing over.
qint64& wordCountBeforeImport();
// The lines of text the last word-and-clue read did not hand to the preview (none held a
// TAB or a colon; for the colon reader, none held a colon): the preview counts them with
// its own and then forgets them.
struct LinesNotHandedOver {
    int noSeparator = 0;
    int noColon = 0;
};
LinesNotHandedOver& linesNotHandedOver();

// ---- numbered clues ----
// The numbered clues to a file, or to the clipboard.
void exportFormattedClues();
void printClipboardClues();

// ---- word orders ----
// Each reorders the input words (clues with them) and rebuilds the crossword: random; by
// length (1 longest first, 2 shortest first); alphabetical (1 A to Z, 2 Z to A); longest
// first whatever the argument. An empty input list is left alone.
void wordRandom();
void wordLength(qint64 order);
void wordAlpha(qint64 order);
void wordLengthSortBigSmall(qint64 order);

// ---- the second grid ----
// The second grid's word list; the chosen file, empty when cancelled.
QString loadSecondGridList();

// ---- lists handed over ----
// A ".txt" file handed over by the system or dropped (empty name: no file), and
// File > Import List From Clipboard: each a new untitled crossword.
void launchList(const QString& file);
void clipboardImport();
// True when `word` equals an entry of `list`, letter case ignored.
bool checkForDuplicates(const QStringList& list, const QString& word);

} // namespace WordLists
