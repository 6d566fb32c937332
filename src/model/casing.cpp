/*
 * Chooses the case rule for the puzzle's words and uses it to capitalise, lower and compare them.
 * A Turkish letter in the word itself decides first, then the print language, then a scan of the
 * word and clue tables. Lowering a grid cell also picks between the two small sigmas, which
 * depends on whether the words through that cell end there.
 */
#include "model/casing.h"

#include "model/fill.h"

#include <algorithm>

namespace Globals {

namespace {

bool holdsTurkishLetter(const QString& text)
{
    return Letters::caseRule(QString(), text) == Letters::CaseRule::Turkish;
}

template <typename Table>
bool tableHoldsTurkishLetter(const Table& table, Integer count)
{
    // The count is capped at the table's upper bound, so the scan never indexes past its end.
    const Integer last = std::min<Integer>(count, Table::ubound());
    for (Integer i = 1; i <= last; ++i)
        if (holdsTurkishLetter(table(i)))
            return true;
    return false;
}

// Whether the puzzle's words or clues hold ı or İ.
bool puzzleHoldsTurkishLetter()
{
    // Covers the input, placed and unused words and the tables of the second grid. A single hit in
    // a clue is enough to switch the rule for the whole puzzle.
    return tableHoldsTurkishLetter(words, wcnt) || tableHoldsTurkishLetter(clues, wcnt)
           || tableHoldsTurkishLetter(list, totalwords) || tableHoldsTurkishLetter(clist, totalwords)
           || tableHoldsTurkishLetter(ulist, ucnt) || tableHoldsTurkishLetter(fwords, fwcnt)
           || tableHoldsTurkishLetter(fclues, fwcnt) || tableHoldsTurkishLetter(flist, ftotalwords)
           || tableHoldsTurkishLetter(currfclues, ftotalwords);
}

bool isSigma(const QString& cell)
{
    if (cell.size() != 1)
        return false;
    const char16_t u = cell.at(0).unicode();
    // Capital sigma, small sigma and the small sigma used at the end of a word.
    return u == 0x03A3 || u == 0x03C3 || u == 0x03C2;
}

// Whether some word of a table of placed words passes through (c, r) and every one that does
// ends there. `stepOf` gives a placed word's column and row steps.
template <typename Step>
bool endsEveryWordThrough(Integer c, Integer r, Integer count, const Array1<QString, 200>& placed,
                          const Array1<Integer, 200>& xs, const Array1<Integer, 200>& ys, const Step& stepOf)
{
    // Stays false when no word passes through the cell, which then gets the ordinary small sigma.
    bool ends = false;
    const Integer last = std::min<Integer>(count, Array1<QString, 200>::ubound());
    for (Integer k = 1; k <= last; ++k) {
        Integer dx = 0, dy = 0;
        stepOf(k, dx, dy);
        const Integer L = placed(k).size();
        if ((dx == 0 && dy == 0) || L < 1)
            continue;
        // The cell's place along the word, if the word passes through it.
        const Integer along = dx != 0 ? (c - xs(k)) * dx : (r - ys(k)) * dy;
        // A word of 5 letters from (3, 2) with step (1, 0) reaches (7, 2) at 4, its last letter.
        // For (7, 3) the place is also 4, but the row does not match, so the word is skipped. With
        // step (-1, 0) from column 7, column 5 gives 2. This arithmetic needs steps of -1, 0 or 1.
        if (along < 0 || along >= L || xs(k) + along * dx != c || ys(k) + along * dy != r)
            continue;
        // One word that runs on past the cell settles it, whatever the others do.
        if (along != L - 1)
            return false;
        ends = true;
    }
    return ends;
}

QString withFinalSigma(const QString& lowered, bool final)
{
    // Looks at the lowered text, so any other letter is returned untouched.
    if (!isSigma(lowered))
        return lowered;
    return QString(QChar(final ? 0x03C2 : 0x03C3));
}

} // namespace

// The language is tested first, which spares the table scan when it already gives the Turkish
// rule. Any other rule ends up as Common.
Letters::CaseRule puzzleCase(const QString& printLanguage)
{
    const Letters::CaseRule rule = Letters::caseRule(printLanguage);
    if (rule == Letters::CaseRule::Turkish || puzzleHoldsTurkishLetter())
        return Letters::CaseRule::Turkish;
    return Letters::CaseRule::Common;
}

namespace {

Letters::CaseRule wordCase(const QString& word, const QString& printLanguage)
{
    // The word's own letters come first, so a word not yet in any table can still get the Turkish
    // rule.
    return holdsTurkishLetter(word) ? Letters::CaseRule::Turkish : puzzleCase(printLanguage);
}

} // namespace

QString upperWord(const QString& word, const QString& printLanguage)
{
    return Letters::upperLetters(word, wordCase(word, printLanguage));
}

QString lowerWord(const QString& word, const QString& printLanguage)
{
    return Letters::lowerLetters(word, wordCase(word, printLanguage));
}

namespace {

// Whether the text holds an i of either language (i, I, ı, İ), the only letters whose capitals
// the rule changes.
bool holdsAnI(const QString& text)
{
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (u == 'i' || u == 'I' || u == 0x0130 || u == 0x0131)
            return true;
    }
    return false;
}

} // namespace

// Compares two words under a rule the caller has already worked out, which suits repeated
// comparisons: no table is scanned here.
bool sameWord(const QString& a, const QString& b, Letters::CaseRule rule)
{
    // Words of different length never match, so a case change that alters the length is not looked
    // for.
    if (a.size() != b.size())
        return false;
    if (a == b)
        return true;
    // A Turkish letter in either word overrides the rule passed in.
    if (holdsTurkishLetter(a) || holdsTurkishLetter(b))
        rule = Letters::CaseRule::Turkish;
    // Only the Turkish rule pairs letters otherwise than case folding does, and only the i's.
    if (rule == Letters::CaseRule::Common || (!holdsAnI(a) && !holdsAnI(b)))
        return a.compare(b, Qt::CaseInsensitive) == 0;
    // Under the Turkish rule i pairs with İ and ı with I, so "dis" and "DIS" differ here although
    // case folding would call them equal.
    return Letters::upperLetters(a, rule) == Letters::upperLetters(b, rule);
}

bool sameWord(const QString& a, const QString& b, const QString& printLanguage)
{
    if (a.size() != b.size())
        return false;
    if (a == b)
        return true;
    // Without an i the rule cannot change the answer, so the scan in puzzleCase is saved for the
    // words that need it.
    if (!holdsAnI(a) && !holdsAnI(b))
        return a.compare(b, Qt::CaseInsensitive) == 0;
    return sameWord(a, b, puzzleCase(printLanguage));
}

QString lowerGridCell(Integer c, Integer r, Letters::CaseRule rule)
{
    const QString& cell = letter(c, r);
    const QString lowered = Letters::lowerLetters(cell, rule);
    if (!isSigma(cell))
        return lowered;
    // Only a sigma pays for the walk over the placed words.
    const bool final = endsEveryWordThrough(c, r, totalwords, list, listx, listy, [](Integer k, Integer& dx, Integer& dy) {
        // 1 Down, 2 Across
        dx = listd(k) == 2 ? 1 : 0;
        // A direction other than 1 or 2 leaves both steps 0, and the word is then skipped.
        dy = listd(k) == 1 ? 1 : 0;
    });
    return withFinalSigma(lowered, final);
}

// Works like lowerGridCell for the second grid, but lowers the text it is given instead of reading
// the letter from the grid.
QString lowerFindAWordCell(const QString& shown, Integer c, Integer r, Letters::CaseRule rule)
{
    const QString lowered = Letters::lowerLetters(shown, rule);
    if (!isSigma(shown))
        return lowered;
    // An empty fletter cell gets the ordinary small sigma without a look at the words.
    const bool final = !fletter(c, r).isEmpty()
                       && endsEveryWordThrough(c, r, ftotalwords, flist, flistx, flisty,
                                               [](Integer k, Integer& dx, Integer& dy) {
                                                   // FindAWordStep turns the stored direction into
                                                   // steps, where the other grid knows only down and
                                                   // across.
                                                   FindAWordStep(flistd(k), dx, dy);
                                               });
    return withFinalSigma(lowered, final);
}

} // namespace Globals
