/*
 * Takes the search window's found list through a hand-over, from the first check to the print
 * dialog. RowsReady is the gate, then WordsToHandOver filters the rows through FoundWords and
 * tells the user what was dropped, and the clue functions look each definition up by its stored
 * row text. The crossword paths then run the fill engine on the word tables in Globals,
 * RebuildAndShow on tables its caller has filled and MakeCrosswordVariant on lists it copies in
 * itself. Those tables count from 1 while the lists passed around count from 0.
 */
#include "dictionary/handoverwindows.h"

#include "dialogs/cartoonjumblewnd.h"
#include "dialogs/printcfwnd.h"
#include "dialogs/printcirclewnd.h"
#include "dialogs/printcluelesswnd.h"
#include "dialogs/printcommwnd.h"
#include "dialogs/printfwnd.h"
#include "dialogs/printjumblewnd.h"
#include "dialogs/printnopeekywnd.h"
#include "dialogs/printscramwnd.h"
#include "dialogs/printwnd.h"
#include "files/documentwindow.h"
#include "files/puzzlefile.h"
#include "gallery/menuwnd.h"
#include "model/fill.h"
#include "model/fillview.h"
#include "model/messages.h"
#include "platform/controls.h"
#include "platform/cursor.h"
#include "platform/errors.h"
#include "text/app.h"
#include "text/letters.h"
#include "wordlists/listrules.h"

#include <QRadioButton>

#include <algorithm>
#include <utility>

namespace DictHandOver {

bool RowsReady(const platform::ColumnListBox& found, Globals::Integer rows)
{
    // The range and count are tested first, so the cell read below has a row to read. With 150
    // rows asked for and 120 listed, the answer is false; nothing is cut down to fit.
    if (rows < 1 || rows > 199 || found.ListCount() < rows)
        return false;
    // The placeholder counts as a row, so one asked for and one listed passes the test above; only
    // its text tells it apart.
    return found.Cell(0, 0) != QLatin1String(kNoWordsRow);
}

FoundRows FoundWords(const platform::ColumnListBox& found, Globals::Integer rows)
{
    FoundRows out;
    // Clamped to the list, so a larger count reads no row past the end, and zero or less gives an
    // empty result.
    const Globals::Integer n = std::min<Globals::Integer>(rows, found.ListCount());
    for (Globals::Integer r = 0; r < n; ++r) {
        const QString row = found.Cell(static_cast<int>(r), 0);
        QString word = Letters::composed(row);
        // Tested after composing, so a letter and a loose accent that join into one character
        // pass. Rows dropped here go into neither list and are therefore not named to the user.
        if (Letters::holdsNonCellCharacter(word))
            continue;
        if (word.contains(QLatin1Char(' ')))
            out.withBlank << word;
        else
            out.words.push_back({row, std::move(word)});
    }
    return out;
}

std::vector<FoundWord> WordsToHandOver(const platform::ColumnListBox& found, Globals::Integer rows,
                                       Globals::Integer room)
{
    FoundRows taken = FoundWords(found, rows);
    QStringList pastRoom;
    // Room is measured after filtering, so rows with a blank use none of it. With room 5 and 8
    // words, indexes 5 to 7 are named as left out and 0 to 4 are kept.
    if (room >= 0 && static_cast<Globals::Integer>(taken.words.size()) > room) {
        for (size_t k = static_cast<size_t>(room); k < taken.words.size(); ++k)
            pastRoom << taken.words[k].word;
        taken.words.resize(static_cast<size_t>(room));
    }
    QStringList reasons;
    if (!taken.withBlank.isEmpty())
        reasons << App::kListLeftOutBlank().arg(taken.withBlank.size()).arg(WordLists::namedLeftOutWords(taken.withBlank));
    if (!pastRoom.isEmpty())
        reasons << App::kAddWordsPastTheList().arg(pastRoom.size()).arg(WordLists::namedLeftOutWords(pastRoom));
    // One message at most: when every row held a blank, the reasons already explain the empty
    // result and the failure notice is skipped.
    if (!reasons.isEmpty()) {
        platform::setArrowCursor();
        Globals::MessageOk(App::kWordsLeftOut(), reasons.join(QStringLiteral("\n\n")));
    } else if (taken.words.empty()) {
        ReportUseFailure();
    }
    // A member of a local is not moved implicitly on return; without the move the vector would be
    // copied.
    return std::move(taken.words);
}

QString PlainClueFor(const QString& word, const QRadioButton* wordsAndClues)
{
    if (!platform::deref(wordsAndClues, "radio button").isChecked())
        return QString();
    return DefinitionOf(word);
}

QString ClueFor(const QString& word, const QRadioButton* wordsAndClues)
{
    if (!platform::deref(wordsAndClues, "radio button").isChecked())
        return QString();
    QString clue = DefinitionOf(word);
    const QString code = Globals::PrintLanguage.toUpper();
    // The code is upper-cased before the comparison, so "fr" adds " (FR)" and "default" in any
    // case adds nothing.
    if (code != QLatin1String("DEFAULT"))
        clue += QStringLiteral(" (") + code + QStringLiteral(")");
    return clue;
}

void RebuildAndShow()
{
    using namespace Globals;
    regen = 1;
    // The fill engine builds the crossword from words/clues 1..wcnt.
    resetwords2();
    // Read only after the fill has run, so the selection and the clue shown below belong to the
    // new crossword.
    oldpick = totalwords;
    pick = totalwords;
    DocumentWindow& window = DocumentWindow::instance();
    window.showText(DocumentWindow::Field::Clue, clist.at(totalwords));
    platform::setArrowCursor();
    fillView().repaintGrid();
    window.redraw(DocumentWindow::View::Lists);
    window.setOffered(DocumentWindow::Offer::WebPage, true);
    window.setOffered(DocumentWindow::Offer::ListExports, true);
    gsavecrossword = true;
    srego = true;
    saveaction = 2;
}

void MakeCrosswordVariant(Globals::Integer type, const QStringList& words, const QStringList& clues)
{
    using namespace Globals;
    DocumentWindow& window = DocumentWindow::instance();
    platform::setWaitCursor();
    regen = 1;
    window.newPuzzle();
    // A new puzzle: neither the title nor the gallery open behind names the file it replaced.
    currentfile = App::kUntitled() + QStringLiteral(".vpxtext");
    PuzzleFiles::showTitle(currentfile);
    MenuWnd::showCurrentFile();
    // Set after newPuzzle, like the tables below, so nothing that call resets can undo it.
    worksheet = type;
    lettercase = 1;
    gposition = 0;
    const Integer n = static_cast<Integer>(words.size());
    // The parameters hide the tables of the same names, hence the qualified names. A clue list
    // shorter than the words leaves the rest empty: with 3 words and 2 clues, the third gets an
    // empty clue.
    for (Integer k = 1; k <= n; ++k) {
        Globals::words.at(k) = words.at(k - 1);
        Globals::clues.at(k) = k - 1 < clues.size() ? clues.at(k - 1) : QString();
    }
    wcnt = n;
    // Must come before the fill, which takes the words in table order.
    OrderLongestFirst();
    regen = 1;
    resetwords2();
    oldpick = totalwords;
    pick = totalwords;
    platform::setArrowCursor();
    fillView().repaintGrid();
    window.setOffered(DocumentWindow::Offer::WebPage, true);
    window.setOffered(DocumentWindow::Offer::ListExports, true);
    gsavecrossword = true;
    srego = true;
    saveaction = 2;
}

void ReportUseFailure()
{
    // A look-up can fail while the wait cursor is showing, so the arrow is restored before the
    // message.
    platform::setArrowCursor();
    Globals::MessageOkCancel(QStringLiteral("Dictionary Error"),
                             QStringLiteral("Problem Using dictionary. Please contact Talvane Software."), QString());
}

void ShowPrintDialog(const char* window)
{
    // Wrapped so that the comparisons below test the text and not the pointers. A name that
    // matches no branch opens nothing.
    const QLatin1String name(window);
    if (name == QLatin1String("PrintWnd"))
        PrintWnd::ShowModal();
    else if (name == QLatin1String("PrintCommWnd"))
        PrintCommWnd::Show();
    else if (name == QLatin1String("PrintNoPeekyWnd"))
        PrintNoPeekyWnd::Show();
    else if (name == QLatin1String("PrintCluelessWnd"))
        PrintCluelessWnd::Show();
    else if (name == QLatin1String("PrintFWnd"))
        PrintFWnd::Show();
    else if (name == QLatin1String("PrintCFWnd"))
        PrintCFWnd::Show();
    else if (name == QLatin1String("PrintCircleWnd"))
        PrintCircleWnd::Show();
    else if (name == QLatin1String("PrintJumbleWnd"))
        PrintJumbleWnd::Show();
    else if (name == QLatin1String("CartoonJumbleWnd"))
        CartoonJumbleWnd::Show();
    else if (name == QLatin1String("PrintScramWnd"))
        PrintScramWnd::Show();
}

} // namespace DictHandOver
