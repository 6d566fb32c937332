// The main window's word-list members: the word lists' own commands run on the window's
// one instance.
#include "mainwindow/mainwindow1.h"
#include "wordlists/listcommands.h"
#include "wordlists/listrules.h"

// Like most members here, a plain forwarder: the result is handed back unchanged, and a change of
// behaviour belongs in WordLists.
bool MainWindow1::Loadlist() { return WordLists::loadList(); }

void MainWindow1::ExportList() { WordLists::exportList(); }

void MainWindow1::Savelist() { WordLists::saveList(); }

void MainWindow1::SaveDictList() { WordLists::saveDictList(); }

// Copies the first column of the list box into plain text rows before handing them on, so the
// display code works on a snapshot.
void MainWindow1::Display(platform::ListBox* list)
{
    // The word lists are handed rows as text, never a list box.
    std::optional<QStringList> rows;
    // A null list leaves `rows` without a value, while a list box with no rows gives an empty
    // list. The two cases stay distinct for WordLists::display.
    if (list) {
        rows.emplace();
        for (int r = 0; r < list->ListCount(); ++r)
            rows->append(list->Cell(r, 0));
    }
    WordLists::display(rows);
}

bool MainWindow1::AlphaNumeric(const QString& text) { return WordLists::alphaOnly(text); }

// The pointer goes on as it came, null included.
QString MainWindow1::PictureToString(const QImage* p) { return WordLists::pictureToString(p); }

void MainWindow1::ExportWordClueList() { WordLists::exportWordClueList(); }

void MainWindow1::LoadWordClue() { WordLists::loadWordClue(); }

void MainWindow1::LoadWordClueEncrypted() { WordLists::loadWordClueEncrypted(); }

void MainWindow1::LoadWordClue1() { WordLists::loadWordClue1(); }

void MainWindow1::ExportFormattedClues() { WordLists::exportFormattedClues(); }

void MainWindow1::PrintClipboardClues() { WordLists::printClipboardClues(); }

void MainWindow1::wordrandom() { WordLists::wordRandom(); }

// The order value is passed on unchecked, as in the other sorting members that take one.
void MainWindow1::wordlength(qint64 order) { WordLists::wordLength(order); }

void MainWindow1::wordalpha(qint64 order) { WordLists::wordAlpha(order); }

void MainWindow1::wordlengthsortbigsmall(qint64 order) { WordLists::wordLengthSortBigSmall(order); }

QString MainWindow1::LoadFlist() { return WordLists::loadSecondGridList(); }

// MainWindowLinks::launchList also arrives here, so both routes end in the same reader.
void MainWindow1::Launchlist(const QString& file) { WordLists::launchList(file); }

void MainWindow1::ClipboardImport() { WordLists::clipboardImport(); }

// Checks against the list the caller passes, not the global word list.
bool MainWindow1::checkforduplicates(const QStringList& list, const QString& word)
{
    return WordLists::checkForDuplicates(list, word);
}
