// The search window's OK: the words found handed to the puzzle type being built. The
// crossword types get a new crossword in the main window; the others get the second-grid
// lists, and each type's print dialog takes over from there.
#include "dictionary/dictwnd.h"
#include "dictionary/handoverwindows.h"
#include "files/documentwindow.h"
#include "model/fill.h"
#include "model/globals.h"
#include "model/messages.h"
#include "platform/cursor.h"
#include "platform/errors.h"
#include "platform/eventloop.h"
#include "print/puzzlepages.h"
#include "text/app.h"

#include <QPushButton>
#include <QRadioButton>
#include <QStringList>

#include <vector>

namespace {

// The words and their clues, every clue looked up before anything is replaced: a failing
// look-up (it throws) leaves the earlier lists whole.
struct HandedWords {
    QStringList words, clues;
};

template <typename ClueOf>
HandedWords ReadWithClues(const std::vector<DictHandOver::FoundWord>& found, ClueOf clueOf)
{
    HandedWords out;
    for (const DictHandOver::FoundWord& f : found) {
        out.words << f.word;
        out.clues << clueOf(f);
        platform::yieldToEventLoop();
    }
    return out;
}

} // namespace

void DictWnd::UseButton_Action()
{
    using namespace Globals;
    try {
        switch (worksheet) {
        case 1: UseForCrossword(); break;
        case 2:
        case 4: UseForCrosswordVariant(); break;
        case 3: UseForClueless(); break;
        case 5:
        case 6:
        case 7: UseForFindAWord(); break;
        case 8:
        case 9:
        case 10:
        case 11:
        case 12:
        case 13: UseForListPuzzle(); break;
        default: break; // no hand-over for this type; the button stays disabled for it
        }
    } catch (const platform::NilObjectError&) {
        DictHandOver::ReportUseFailure();
    } catch (const platform::IndexError&) {
        DictHandOver::ReportUseFailure();
    }
}

bool DictWnd::FoundWordsReady()
{
    using namespace Globals;
    if (cnt <= 0 || MaxWords <= 0) {
        MessageOkCancel(App::kDictionaryError(), App::kDictionaryError1(), QString());
        return false;
    }
    // Every row to be taken must be there before anything is replaced.
    if (!DictHandOver::RowsReady(*FoundList, MaxWords)) {
        DictHandOver::ReportUseFailure();
        return false;
    }
    return true;
}

void DictWnd::UseForCrossword()
{
    using namespace Globals;
    if (!FoundWordsReady())
        return;
    const std::vector<DictHandOver::FoundWord> found = DictHandOver::WordsToHandOver(*FoundList, MaxWords);
    if (found.empty())
        return;
    const HandedWords read =
        ReadWithClues(found, [this](const DictHandOver::FoundWord& f) { return DictHandOver::ClueFor(f.row, WCRadioBtn); });
    // Replacing the document: unsaved work is offered for saving first.
    if (!DocumentWindow::instance().savePrompt())
        return;
    platform::setArrowCursor();
    regen = 1;
    const platform::PicturePtr picture = Clipart;
    DocumentWindow::instance().newPuzzle();
    Clipart = picture;
    if (picture)
        newbmp = 1;
    const Integer n = static_cast<Integer>(read.words.size());
    for (Integer i = 0; i < n; ++i) {
        words.at(i + 1) = read.words.at(i);
        clues.at(i + 1) = read.clues.at(i);
    }
    wcnt = n;
    MaxWords = 0;
    Close();
    // Chinese words go in by length whatever order was chosen.
    if (PrintLanguage.toUpper() == QLatin1String("CN"))
        wordplacement = 1;
    startpos = 1;
    DictHandOver::OrderByPlacement();
    DictHandOver::RebuildAndShow();
}

void DictWnd::UseForCrosswordVariant()
{
    using namespace Globals;
    const Integer type = worksheet;
    if (!FoundWordsReady())
        return;
    const std::vector<DictHandOver::FoundWord> found = DictHandOver::WordsToHandOver(*FoundList, MaxWords);
    if (found.empty())
        return;
    const HandedWords read =
        ReadWithClues(found, [this](const DictHandOver::FoundWord& f) { return DictHandOver::PlainClueFor(f.row, WCRadioBtn); });
    if (!DocumentWindow::instance().savePrompt())
        return;
    Close();
    DictHandOver::MakeCrosswordVariant(type, read.words, read.clues);
    PuzzlePages::instance().Instruct();
    DictHandOver::ShowPrintDialog(type == 2 ? "PrintCommWnd" : "PrintNoPeekyWnd");
}

void DictWnd::UseForClueless()
{
    using namespace Globals;
    if (!FoundWordsReady())
        return;
    const std::vector<DictHandOver::FoundWord> found = DictHandOver::WordsToHandOver(*FoundList, MaxWords);
    if (found.empty())
        return;
    const HandedWords read = ReadWithClues(found, [](const DictHandOver::FoundWord&) { return QString(); });
    platform::setWaitCursor();
    lettercase = 1;
    gposition = 0;
    DictHandOver::SetSecondList(read.words, read.clues, DictHandOver::Placed::No);
    Close();
    platform::setArrowCursor();
    DictHandOver::ShowPrintDialog("PrintCluelessWnd");
}

void DictWnd::UseForFindAWord()
{
    using namespace Globals;
    if (!FoundWordsReady())
        return;
    const std::vector<DictHandOver::FoundWord> found = DictHandOver::WordsToHandOver(*FoundList, MaxWords);
    if (found.empty())
        return;
    const Integer type = worksheet;
    // Only the clue find-a-word prints clues, and it needs them whatever the choice.
    const HandedWords read = ReadWithClues(found, [type](const DictHandOver::FoundWord& f) {
        return type == 6 ? DictHandOver::DefinitionOf(f.row) : QString();
    });
    platform::setWaitCursor();
    lettercase = 1;
    gposition = 0;
    DictHandOver::SetSecondList(read.words, read.clues, DictHandOver::Placed::No);
    Close();
    platform::setArrowCursor();
    DictHandOver::ShowPrintDialog(type == 5 ? "PrintFWnd" : type == 6 ? "PrintCFWnd" : "PrintCircleWnd");
}

void DictWnd::UseForListPuzzle()
{
    using namespace Globals;
    if (!FoundWordsReady())
        return;
    const std::vector<DictHandOver::FoundWord> rows = DictHandOver::WordsToHandOver(*FoundList, MaxWords);
    if (rows.empty())
        return;
    const Integer type = worksheet;
    PuzzlePages& pages = PuzzlePages::instance();
    // Word match and word definitions print a definition for every word.
    const bool alwaysDefined = type == 11 || type == 13;
    const char* dialog = type == 10 ? "CartoonJumbleWnd" : alwaysDefined ? "PrintScramWnd" : "PrintJumbleWnd";
    if (alwaysDefined)
        pages.Instruct();
    platform::setWaitCursor();
    lettercase = 1;
    gposition = 0;
    if (type == 13)
        DocumentWindow::instance().setOffered(DocumentWindow::Offer::RemoveGraphic, false);
    // Every word and clue is read before the list is replaced, so a failing look-up leaves
    // the earlier list whole.
    const HandedWords read = ReadWithClues(rows, [this, alwaysDefined](const DictHandOver::FoundWord& f) {
        return alwaysDefined ? DictHandOver::DefinitionOf(f.row) : DictHandOver::PlainClueFor(f.row, WCRadioBtn);
    });
    DictHandOver::SetSecondList(read.words, read.clues, DictHandOver::Placed::Yes);
    Close();
    if (alwaysDefined) {
        platform::setArrowCursor();
        DictHandOver::ShowPrintDialog(dialog);
    } else if (type == 10) {
        platform::setArrowCursor();
        pages.Instruct();
        DictHandOver::ShowPrintDialog(dialog);
    } else {
        pages.Instruct();
        DictHandOver::ShowPrintDialog(dialog);
        platform::setArrowCursor();
    }
}
