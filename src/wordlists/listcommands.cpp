#include "wordlists/listcommands.h"

#include "mainwindow/mainwindow1.h"
#include "platform/eventloop.h"
#include "wordlists/listrules.h"

namespace WordLists {

bool loadList() { return MainWindow1::instance().Loadlist(); }

void loadWordClue() { MainWindow1::instance().LoadWordClue(); }

QString loadSecondGridList() { return MainWindow1::instance().LoadFlist(); }

void exportFormattedClues() { MainWindow1::instance().ExportFormattedClues(); }

bool checkForDuplicates(const QStringList& list, const QString& word)
{
    for (const QString& entry : list) {
        // A long list keeps the window painting (the loops that call this check many words).
        platform::yieldToEventLoop();
        if (textCompare(entry, word) == 0)
            return true;
    }
    return false;
}

} // namespace WordLists
