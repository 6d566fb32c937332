// The second grid's word list: a word-list file (plain, or word and clue a line) read into the
// input words of the find-a-word, clueless and word puzzles, then laid out or listed for the
// puzzle type. The lines it does not read are said in one message, how many and why.
#include "model/fill.h"
#include "model/globals.h"
#include "platform/cursor.h"
#include "platform/dialogs.h"
#include "platform/eventloop.h"
#include "model/messages.h"
#include "text/app.h"
#include "wordlists/listcommands.h"
#include "wordlists/listfiles.h"
#include "wordlists/listrules.h"

namespace WordLists {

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

// The types that print or show a clue beside each word: the clue find-a-word and the jumbles.
bool takesClues(Globals::Integer type) { return type == 6 || type == 8 || type == 10; }

} // namespace

QString loadSecondGridList()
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
        const WordLists::SecondGridList found = WordLists::secondGridList(WordLists::splitLines(text), Globals::PrintLanguage);
        if (found.words.isEmpty()) {
            // Nothing to make a puzzle of: the old list stays, and the teacher is told why.
            Globals::MessageOk(found.leftOut() > 0 ? App::kListLinesLeftOut() : App::kListNoWords(),
                               found.leftOut() > 0 ? WordLists::leftOutLinesText(found)
                                                   : App::kListNoWords1() + QStringLiteral("\n") + file);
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
        const bool clues = takesClues(worksheet);
        for (qsizetype k = 0; k < found.words.size(); ++k) {
            ++fwcnt;
            fwords(fwcnt) = found.words[k];
            if (clues)
                fclues(fwcnt) = found.clues[k];
            platform::yieldToEventLoop();
        }
        if (found.leftOut() > 0)
            Globals::MessageOk(App::kListLinesLeftOut(), WordLists::leftOutLinesText(found));
    }
    prepareSecondGrid();
    platform::setArrowCursor();
    return file;
}

} // namespace WordLists
