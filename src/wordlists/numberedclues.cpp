// Numbered clue lists: the Across and Down clues with their numbers and answer lengths, as a
// text file or as clipboard text.
#include "model/globals.h"
#include "platform/clipboard.h"
#include "platform/dialogs.h"
#include "platform/eventloop.h"
#include "print/puzzlepages.h"
#include "text/app.h"
#include "wordlists/listcommands.h"
#include "wordlists/listfiles.h"
#include "wordlists/listrules.h"

namespace WordLists {

namespace {

// Builds one direction's clue list in table order. Each row n joins a clue number to a word index,
// and that index k picks both the clue and the answer from the shared lists: if words(3) is 17,
// the third entry holds numbers(3), clist(17) and list(17). Rows count from 1, and a count of 0
// gives an empty list.
std::vector<WordLists::NumberedClue> entries(Globals::Integer count, const platform::Array1<Globals::Integer, 200>& numbers,
                                             const platform::Array1<Globals::Integer, 200>& words)
{
    std::vector<WordLists::NumberedClue> out;
    for (Globals::Integer n = 1; n <= count; ++n) {
        const Globals::Integer k = words(n);
        out.push_back({numbers(n), Globals::clist(k), Globals::list(k)});
        platform::yieldToEventLoop();
    }
    return out;
}

} // namespace

void exportFormattedClues()
{
    using namespace Globals;
    const QString file = platform::Dialogs::saveFile(App::kFileExport1(), WordLists::documentsFolder(),
                                                     App::kUntitled() + QStringLiteral(".txt"),
                                                     WordLists::plainTextFilter(), App::kFileExport2());
    if (file.isEmpty())
        return;
    // Must come before entries() reads the across and down tables below.
    PuzzlePages::instance().cluenum();
    // Set before the write, so it keeps the chosen file even when saving fails.
    currentdir = file;
    // Works on its own copy of the list. The call inside needs its WordLists:: prefix because this
    // lambda's name hides the function.
    auto oneLine = [](std::vector<WordLists::NumberedClue> list) {
        for (auto& c : list)
            c.clue = WordLists::oneLine(c.clue);
        return list;
    };
    const QString text = WordLists::numberedClueText(App::kAcrossAnswers(PrintLanguage), oneLine(entries(ac, aq, acl)),
                                                     App::kDownAnswers1(PrintLanguage), oneLine(entries(dc, dq, dcl)),
                                                     QStringLiteral("\r\n"));
    QString error;
    if (!WordLists::writeTextFile(file, text, error))
        WordLists::reportSaveFailure(error);
}

void printClipboardClues()
{
    using namespace Globals;
    // With no words placed, the clipboard keeps what it held.
    if (totalwords <= 0)
        return;
    PuzzlePages::instance().cluenum();
    // Unlike the file export, clues go in without oneLine, and the headings ignore PrintLanguage.
    const QString text = WordLists::numberedClueText(QStringLiteral("ACROSS CLUES"), entries(ac, aq, acl),
                                                     QStringLiteral("DOWN CLUES"), entries(dc, dq, dcl),
                                                     QStringLiteral("\r"));
    platform::setClipboardText(text);
}

} // namespace WordLists
