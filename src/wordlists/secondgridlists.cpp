// The second grid's word list: a plain word-list file read into the input words of the
// find-a-word, clueless and word puzzles, then laid out or listed for the puzzle type.
#include "mainwindow/mainwindow1.h"
#include "model/fill.h"
#include "model/globals.h"
#include "platform/cursor.h"
#include "platform/dialogs.h"
#include "platform/eventloop.h"
#include "wordlists/listfiles.h"
#include "wordlists/listrules.h"

namespace {

// Lays or lists the second grid's words for the puzzle type being built.
void prepareSecondGrid()
{
    using namespace Globals;
    switch (worksheet) {
    case 3:
    case 6:
        oldxzone = xzone;
        oldyzone = yzone;
        xzone = 20;
        yzone = 20;
        fxzone = 20;
        fyzone = 20;
        if (worksheet == 3)
            SetCWords();
        else
            SetFwords();
        xzone = oldxzone;
        yzone = oldyzone;
        break;
    case 5:
        SetFwords();
        break;
    case 8:
    case 9:
    case 10:
    case 13:
    case 15: // the word scramble prints the list as read
        ftotalwords = fwcnt;
        for (Integer i = 1; i <= fwcnt; ++i)
            flist(i) = fwords(i);
        break;
    default:
        break;
    }
}

} // namespace

QString MainWindow1::LoadFlist()
{
    using namespace Globals;
    const QString file = platform::Dialogs::openFile(QStringLiteral("Open Wordlist File"), WordLists::startFolder(),
                                                     WordLists::plainTextFilter(),
                                                     QStringLiteral("Open a Wordlist Text File, one word per line."));
    if (!file.isEmpty()) {
        currentdir = file;
        QString text, error;
        if (!WordLists::readTextFile(file, text, error)) {
            // Nothing was read: the old list stays and the caller goes no further.
            WordLists::reportReadFailure(error);
            platform::setArrowCursor();
            return QString();
        }
        fwcnt = 0;
        for (Integer i = 1; i <= 200; ++i) {
            fwords(i).clear();
            flist(i).clear();
            fclues(i).clear();
            currfclues(i).clear();
        }
        const QStringList found = WordLists::flistWords(WordLists::splitLines(text));
        for (const QString& w : found) {
            ++fwcnt;
            fwords(fwcnt) = w;
            platform::yieldToEventLoop();
        }
    }
    prepareSecondGrid();
    platform::setArrowCursor();
    return file;
}
