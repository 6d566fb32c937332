/*
 * Moves words from a dictionary search list, or from lists the caller supplies, into the global
 * tables that the crossword and the print dialogs read. Rows are checked and composed first, then
 * paired with a clue looked up in the dictionary. From there the words go either into the second
 * list (fwords, fclues, flist) or, through words and clues, into a rebuilt crossword. The word
 * tables hold their entries from index 1, with the count kept separately. To build a crossword,
 * fill words, clues and wcnt first, then order them, then call RebuildAndShow.
 */
#include "dictionary/dicthandover.h"

#include "dictionary/adictionary.h"
#include "dialogs/printcfwnd.h"
#include "dialogs/printcirclewnd.h"
#include "dialogs/cartoonjumblewnd.h"
#include "dialogs/printcluelesswnd.h"
#include "dialogs/printjumblewnd.h"
#include "dialogs/printscramwnd.h"
#include "dialogs/printcommwnd.h"
#include "dialogs/printfwnd.h"
#include "dialogs/printnopeekywnd.h"
#include "dialogs/printwnd.h"
#include "mainwindow/mainwindow1.h"
#include "mainwindow/menu_links.h"
#include "model/fill.h"
#include "model/messages.h"
#include "platform/controls.h"
#include "platform/cursor.h"
#include "platform/errors.h"
#include "platform/eventloop.h"
#include "platform/random.h"
#include "text/letters.h"

#include <QRadioButton>

#include <algorithm>
#include <utility>
#include <vector>

namespace DictHandOver {

// True only for 1 to 199 rows that the list really holds. The count is tested before Cell(0, 0) is
// read, so an empty list never reaches that read.
bool RowsReady(const platform::ListBox& found, Globals::Integer rows)
{
    if (rows < 1 || rows > 199 || found.ListCount() < rows)
        return false;
    return found.Cell(0, 0) != QLatin1String(kNoWordsRow);
}

// Asking for more rows than the list has is harmless, as the count is cut to the list's size. The
// result can be shorter than rows, so callers must size their loops by the vector.
std::vector<FoundWord> FoundWords(const platform::ListBox& found, Globals::Integer rows)
{
    std::vector<FoundWord> out;
    const Globals::Integer n = std::min<Globals::Integer>(rows, found.ListCount());
    for (Globals::Integer r = 0; r < n; ++r) {
        const QString row = found.Cell(static_cast<int>(r), 0);
        QString word = Letters::composed(row);
        // The row text is kept beside the composed word because the clue lookup takes the text as
        // listed, which composing may have changed.
        if (!Letters::holdsNonCellCharacter(word))
            out.push_back({row, std::move(word)});
    }
    return out;
}

QString DefinitionOf(const QString& word)
{
    return platform::deref(Globals::myDictionary, "dictionary").GetDefinition(word);
}

// Unlike ClueFor, this adds no language code to the definition.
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
    // With PrintLanguage "fr" a definition "pet" becomes "pet (FR)"; with "Default" it stays
    // "pet".
    if (code != QLatin1String("DEFAULT"))
        clue += QStringLiteral(" (") + code + QStringLiteral(")");
    return clue;
}

// Clears the texts from entry 0 up but leaves fwcnt and ftotalwords as they were.
void EmptySecondList()
{
    using namespace Globals;
    for (Integer i = 0; i <= flist.ubound(); ++i) {
        flist.at(i).clear();
        fwords.at(i).clear();
        fclues.at(i).clear();
    }
}

void SetSecondList(const QStringList& words, const QStringList& clues, Placed placed)
{
    using namespace Globals;
    // A word no cell can hold (a loose accent or jamo, a character beyond the Basic
    // Multilingual Plane, a control or layout character) is left out here as every list
    // reader leaves it out, whichever way it came in. Composing has made every other kind of
    // space a blank, which a dictionary's word may hold (TABLE TOP).
    QStringList kept, keptClues;
    // Entry 0 is not used for a word, so ubound() words fit. The limit counts kept words, so a
    // rejected one takes up no room.
    for (qsizetype k = 0; k < words.size() && kept.size() < fwords.ubound(); ++k) {
        const QString word = Letters::composed(words.at(k));
        if (Letters::holdsNonCellCharacter(word))
            continue;
        kept << word;
        // The clue is taken by the source index k, not by the kept position, so pairs survive a
        // skipped word: A, a rejected word and B with clues a, x, b give A/a and B/b. A clue list
        // that is short or empty gives blank clues.
        keptClues << (k < clues.size() ? clues.at(k) : QString());
    }
    for (Integer i = 0; i <= fwords.ubound(); ++i) {
        fwords.at(i).clear();
        fclues.at(i).clear();
        // With Placed::No, flist and ftotalwords keep their earlier values; a caller that needs
        // another total sets it itself.
        if (placed == Placed::Yes)
            flist.at(i).clear();
    }
    const Integer n = kept.size();
    for (Integer k = 1; k <= n; ++k) {
        fwords.at(k) = kept.at(k - 1);
        fclues.at(k) = keptClues.at(k - 1);
        if (placed == Placed::Yes)
            flist.at(k) = kept.at(k - 1);
    }
    fwcnt = n;
    if (placed == Placed::Yes)
        ftotalwords = n;
}

// The sort is stable, so words of equal length keep their order: CAT, HOUSE, DOG becomes HOUSE,
// CAT, DOG. Word and clue move as one pair.
void OrderLongestFirst()
{
    using namespace Globals;
    std::vector<std::pair<QString, QString>> entries;
    for (Integer i = 1; i <= wcnt; ++i)
        entries.emplace_back(words.at(i), clues.at(i));
    std::stable_sort(entries.begin(), entries.end(),
                     [](const auto& a, const auto& b) { return a.first.length() > b.first.length(); });
    for (Integer i = 1; i <= wcnt; ++i) {
        words.at(i) = entries[static_cast<size_t>(i - 1)].first;
        clues.at(i) = entries[static_cast<size_t>(i - 1)].second;
        platform::yieldToEventLoop();
    }
}

void ShuffleWords()
{
    using namespace Globals;
    ranlist.redim(wcnt);
    ranlist.at(0) = 0;
    for (Integer i = 1; i <= wcnt; ++i) {
        ranlist.at(i) = i;
        platform::yieldToEventLoop();
    }
    // Fisher-Yates over the whole table, entry 0 included: every order is equally likely.
    for (Integer i = wcnt; i > 0; --i) {
        const Integer j = platform::random().InRange(0, i);
        std::swap(ranlist.at(i), ranlist.at(j));
    }
    // The 0 that landed among 1..wcnt takes the value that landed in entry 0.
    for (Integer j = 1; j <= wcnt; ++j) {
        // With three words, a shuffled table 2, 3, 0, 1 (entry 0 first) becomes 0, 3, 2, 1, so the
        // words come out third, second, first. Without this step the 0 would give index -1 in the
        // copy below.
        if (ranlist.at(j) == 0) {
            ranlist.at(j) = ranlist.at(0);
            ranlist.at(0) = 0;
        }
        platform::yieldToEventLoop();
    }
    // Entry k takes the word that the permutation names. (Swapping k with its entry in turn
    // would not keep the order uniform: some words could then never come first.)
    std::vector<std::pair<QString, QString>> before;
    for (Integer i = 1; i <= wcnt; ++i)
        before.emplace_back(words.at(i), clues.at(i));
    for (Integer k = 1; k <= wcnt; ++k) {
        const auto& from = before.at(static_cast<size_t>(ranlist.at(k) - 1));
        words.at(k) = from.first;
        clues.at(k) = from.second;
        platform::yieldToEventLoop();
    }
}

void OrderByPlacement()
{
    switch (Globals::wordplacement) {
    case 0: ShuffleWords(); break;
    case 1: OrderLongestFirst(); break;
    default: break; // the found order
    }
}

void RebuildAndShow()
{
    using namespace Globals;
    regen = 1;
    // The fill engine builds the crossword from words/clues 1..wcnt.
    resetwords2();
    // Read only after resetwords2, so that the selection and the clue shown belong to the last
    // word of the new layout.
    oldpick = totalwords;
    pick = totalwords;
    MainWindow1& mw = MainWindow1::instance();
    mw.CurrentClueEF->SetText(clist.at(totalwords));
    platform::setArrowCursor();
    mw.Canvas1->Invalidate(true);
    // A scrolling list paints its rows on its viewport, so the update must go there.
    mw.ListBox2->viewport()->update();
    mw.ListBox1->viewport()->update();
    mw.TabPanel1->update();
    mw.nohtmlselected = true;
    mw.noexportselected = true;
    gsavecrossword = true;
    srego = true;
    saveaction = 2;
}

void ReportUseFailure()
{
    // Callers may arrive here from a caught exception, so the cursor is reset before the message
    // waits for an answer.
    platform::setArrowCursor();
    Globals::MessageOkCancel(QStringLiteral("Dictionary Error"),
                             QStringLiteral("Problem Using dictionary. Please contact Talvane Software."), QString());
}

// Names are matched exactly, including case. One that is not in the chain is passed to MenuLinks
// with ".show" added, so a misspelt name still compiles.
void ShowPrintDialog(const char* window)
{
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
    else
        MenuLinks::open(name + QStringLiteral(".show"));
}

} // namespace DictHandOver
