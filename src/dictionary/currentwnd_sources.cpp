// The two sources of the puzzle-request window that hand words over themselves: a word-list
// file (Open...) and the current crossword (Use Current). Each ends in the print dialog of
// the chosen type, opened with its plain show.
#include "dictionary/currentwnd.h"
#include "dictionary/handoverwindows.h"
#include "files/documentwindow.h"
#include "model/fill.h"
#include "model/globals.h"
#include "model/messages.h"
#include "platform/cursor.h"
#include "platform/dialogs.h"
#include "platform/rtf.h"
#include "print/puzzlepages.h"
#include "text/app.h"
#include "wordlists/listcommands.h"
#include "wordlists/listfiles.h"
#include "wordlists/listrules.h"

namespace {

using Globals::Integer;

// The words and clues of a word-list file chosen by the user: a plain list or a word-and-clue
// list (a line holding a colon or a TAB gives its word and its clue), as the crossword opens
// one. Empty when the dialog was cancelled, the file could not be read or it gave no word;
// each refusal but the cancel is said here.
struct ReadList {
    bool chosen = false;
    WordLists::SecondGridList found;
};
ReadList ReadCrosswordList()
{
    using namespace Globals;
    ReadList read;
    textformat = 0;
    const QString file = platform::Dialogs::openFile(App::kWordListPrompt1(), WordLists::startFolder(),
                                                     WordLists::plainAndRichFilter(), App::kWordListPrompt());
    if (file.isEmpty())
        return read;
    currentdir = file;
    QString text, error;
    if (!WordLists::readTextFile(file, text, error)) {
        WordLists::reportReadFailure(error);
        return read;
    }
    const bool rich = WordLists::isRichTextName(file);
    read.found = WordLists::secondGridList(WordLists::splitLines(rich ? platform::rtfToPlainText(text) : text), PrintLanguage);
    if (read.found.words.isEmpty()) {
        // Nothing to make a crossword of: the one in the window stays, and the teacher is told why.
        MessageOk(read.found.leftOut() > 0 ? App::kListLinesLeftOut() : App::kListNoWords(),
                  read.found.leftOut() > 0 ? WordLists::leftOutLinesText(read.found)
                                           : App::kListNoWords1() + QStringLiteral("\n") + file);
        return read;
    }
    read.chosen = true;
    return read;
}

// The communicative and no-peeky crosswords are printed from the crossword in the main
// window: a word-list file becomes a new crossword there, as the dictionary's words do, with
// the clues the file gives. The file is read first, so that the save question is asked only
// when the crossword is about to be replaced, and a cancelled or empty file changes nothing.
void OpenForCrosswordVariant(Integer type)
{
    using namespace Globals;
    const ReadList read = ReadCrosswordList();
    if (!read.chosen)
        return;
    if (!DocumentWindow::instance().savePrompt())
        return;
    DictHandOver::MakeCrosswordVariant(type, read.found.words, read.found.clues);
    relnum = totalwords;
    // Said before the print dialog opens, in one message.
    if (read.found.leftOut() > 0)
        MessageOk(App::kListLinesLeftOut(), WordLists::leftOutLinesText(read.found));
    PuzzlePages::instance().Instruct();
    DictHandOver::ShowPrintDialog(type == 2 ? "PrintCommWnd" : "PrintNoPeekyWnd");
}

// A second-grid list from a file; false when no file came back.
bool ReadSecondGridList() { return !WordLists::loadSecondGridList().isEmpty(); }

// The placed words in placement order with their clues, as both lists of the second grid,
// which then hold nothing else.
void CopyPlacedWords()
{
    using namespace Globals;
    QStringList placed, placedClues;
    for (Integer n = 1; n <= totalwords; ++n) {
        placed << list.at(n);
        placedClues << clist.at(n);
    }
    DictHandOver::SetSecondList(placed, placedClues, DictHandOver::Placed::Yes);
}

// The crossword's whole input list (placed or not), with the input clues when asked, as the
// second grid's input words; its print dialog lays them.
void CopyInputWords(bool withClues)
{
    using namespace Globals;
    QStringList input, inputClues;
    for (Integer n = 1; n <= wcnt; ++n) {
        input << words.at(n);
        if (withClues)
            inputClues << clues.at(n);
    }
    DictHandOver::SetSecondList(input, inputClues, DictHandOver::Placed::No);
}

} // namespace

void CurrentWnd::OpenButton_Action()
{
    using namespace Globals;
    Close();
    loadpuzzle = 0;
    PuzzlePages& pages = PuzzlePages::instance();
    switch (worksheet) {
    case 1:
        // The file replaces the crossword: unsaved work is offered for saving first.
        if (!DocumentWindow::instance().savePrompt())
            return;
        // Only a list that was read still needs its clues.
        if (WordLists::loadList())
            MessageOk(App::kErrorAlert(), App::kErrorAlert19(), QString());
        return;
    case 2:
    case 4: OpenForCrosswordVariant(worksheet); return;
    case 3:
        currentclueless = 0;
        if (!ReadSecondGridList())
            return;
        pages.Instruct();
        DictHandOver::ShowPrintDialog("PrintCluelessWnd");
        return;
    case 5:
    case 6:
        // Their print dialogs set the title and instructions when they open.
        if (ReadSecondGridList())
            DictHandOver::ShowPrintDialog(worksheet == 5 ? "PrintFWnd" : "PrintCFWnd");
        return;
    case 7:
    case 8:
    case 10:
        if (!ReadSecondGridList())
            return;
        pages.Instruct();
        DictHandOver::ShowPrintDialog(worksheet == 7 ? "PrintCircleWnd" : worksheet == 8 ? "PrintJumbleWnd" : "CartoonJumbleWnd");
        return;
    case 13:
    case 15:
        if (!ReadSecondGridList())
            return;
        pages.Instruct();
        MessageOk(App::kErrorAlert(), worksheet == 13 ? App::kErrorAlert20() : App::kErrorAlert21(), QString());
        DictHandOver::ShowPrintDialog("PrintScramWnd");
        return;
    default: return; // 9, 11, 12 take no plain list
    }
}

void CurrentWnd::CurrentButton_Action()
{
    using namespace Globals;
    Close();
    loadpuzzle = 0;
    worksheet = Pworksheet;
    PuzzlePages& pages = PuzzlePages::instance();
    switch (Pworksheet) {
    case 1:
        regen = 1;
        resetwords2();
        relnum = totalwords;
        pick = totalwords;
        pages.Instruct();
        DictHandOver::ShowPrintDialog("PrintWnd");
        return;
    case 2:
    case 4:
        if (totalwords <= 0) {
            MessageOkCancel(App::kCurrentEntryError(), App::kCurrentEntryError1(), QString());
            return;
        }
        CopyPlacedWords();
        pages.Instruct();
        DictHandOver::ShowPrintDialog(Pworksheet == 2 ? "PrintCommWnd" : "PrintNoPeekyWnd");
        return;
    case 3:
        currentclueless = 1;
        pages.Instruct();
        CopyInputWords(false);
        ftotalwords = totalwords;
        DictHandOver::ShowPrintDialog("PrintCluelessWnd");
        return;
    case 5:
    case 7:
        CopyInputWords(false);
        DictHandOver::ShowPrintDialog(Pworksheet == 5 ? "PrintFWnd" : "PrintCircleWnd");
        return;
    case 6:
        CopyInputWords(true);
        ftotalwords = totalwords;
        DictHandOver::ShowPrintDialog("PrintCFWnd");
        return;
    case 8:
    case 9:
    case 10:
    case 12:
        pages.Instruct();
        CopyPlacedWords();
        DictHandOver::ShowPrintDialog(Pworksheet == 10 ? "CartoonJumbleWnd" : "PrintJumbleWnd");
        return;
    case 11:
    case 13:
        pages.Instruct();
        CopyPlacedWords();
        DictHandOver::ShowPrintDialog("PrintScramWnd");
        return;
    default: return; // no hand-over of the current crossword for this type
    }
}
