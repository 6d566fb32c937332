/*
 * Tests whether the shared currword fits the crossword grid and writes it there when it does.
 * Tryword first checks length and shape itself, then calls checkfit, which runs the numbered rules
 * and leaves its verdict in the shared check and section. Only with check at 1 are the letters,
 * the placed-word tables and the count changed, and the view is told last. Positions and letter
 * numbers count from 1, and the direction comes from pdir.
 */
#include "model/placement.h"

#include "model/fill.h"
#include "model/fillview.h"
#include "model/messages.h"
#include "platform/cursor.h"
#include "platform/errors.h"
#include "platform/eventloop.h"
#include "platform/system.h"
#include "text/app.h"

namespace Globals {

namespace {

const QString kPlaceProblem =
    QStringLiteral("There has been a problem trying to place the words in the puzzle. Try clicking the REGENERATE button.");

bool isEmptyCell(Integer c, Integer r) { return letter(c, r).isEmpty(); }

// Sets the refusal; always returns false so rules read as `return refuse(n)`.
bool refuse(Integer rule)
{
    check = 0;
    section = rule;
    return false;
}

// The rules in their order; returns true when the word fits.
bool runRules(Integer x, Integer y)
{
    // Cleared first, so section stays 0 for a word that fits and for one refused by its shape.
    section = 0;
    const Integer L = currword.length();
    // Any value of pdir other than 1 means across.
    const bool down = pdir == 1;
    // A view of letter i: the rules compare it with cells and need no copy of it.
    auto ch = [](Integer i) { return QStringView(currword).mid(static_cast<qsizetype>(i - 1), 1); };
    // An empty letter matches nothing, so an empty cell never counts as a crossing.
    auto holds = [](const QString& cell, QStringView letter) {
        return !letter.isEmpty() && QStringView(cell).compare(letter, Qt::CaseInsensitive) == 0;
    };

    // Length.
    if (down) {
        // The last letter stands at y + L - 1: with yzone 15 and y 12, four letters end at 15 and
        // pass, while five end at 16 and are refused.
        if (y + L - 1 > yzone)
            return refuse(1);
    } else if (x + L - 1 > xzone) {
        return refuse(2);
    }

    // Shape: any cell outside it refuses, without a rule number.
    if (applyshape == 1) {
        for (Integer i = 1; i <= L; ++i) {
            const Integer c = down ? x : x + i - 1;
            const Integer r = down ? y + i - 1 : y;
            if (grid(c, r) != 2) {
                check = 0;
                return false;
            }
        }
    }

    // The first letter.
    const bool firstIsCrossing = holds(letter(x, y), ch(1));
    // A filled cell just before the word always refuses, since the two would read as one longer
    // word. Filled cells beside the first letter are allowed only when that letter is already in
    // the grid, as part of a crossing word.
    if (down) {
        if (y > 1 && !isEmptyCell(x, y - 1))
            return refuse(3);
        if (x > 1 && !isEmptyCell(x - 1, y) && !firstIsCrossing)
            return refuse(4);
        if (x < xzone && !isEmptyCell(x + 1, y) && !firstIsCrossing)
            return refuse(5);
    } else {
        if (x > 1 && !isEmptyCell(x - 1, y))
            return refuse(6);
        if (y > 1 && !isEmptyCell(x, y - 1) && !firstIsCrossing)
            return refuse(7);
        if (y < yzone && !isEmptyCell(x, y + 1) && !firstIsCrossing)
            return refuse(8);
    }

    // The letters.
    Integer c = x, r = y;
    for (Integer i = 1; i <= L; ++i) {
        // Ends the walk past column 25 or row 20 without refusing the word.
        if (c > 25 || r > 20)
            break;
        const QString& cell = letter(c, r);
        const bool crossing = holds(cell, ch(i));
        // The first letter's sides were tested above under their own rule numbers.
        if (i >= 2) {
            if (!down) {
                // The edge test comes first, so no cell outside the zone is read as a neighbour.
                if (r != 1 && !isEmptyCell(c, r - 1) && !crossing)
                    return refuse(9);
                if (r != yzone && !isEmptyCell(c, r + 1) && !crossing)
                    return refuse(10);
            } else {
                if (c != 1 && !isEmptyCell(c - 1, r) && !crossing)
                    return refuse(11);
                if (c != xzone && !isEmptyCell(c + 1, r) && !crossing)
                    return refuse(12);
            }
        }
        // A matching letter must have an empty cell ahead, which stops a word from running along
        // one already there: CAT laid across the start of CATS matches C, finds A next and gets
        // rule 14.
        if (crossing) {
            if (down) {
                if (r != yzone && !isEmptyCell(c, r + 1))
                    return refuse(13);
            } else if (c != xzone && !isEmptyCell(c + 1, r)) {
                return refuse(14);
            }
        } else if (!cell.isEmpty()) {
            // The cell holds a different letter.
            return refuse(15);
        }
        if (down)
            ++r;
        else
            ++c;
        fillcore::Pace();
    }

    // After the word.
    const Integer afterC = down ? x : x + L;
    // Across from x = 3 with four letters, the cell tested is column 7. A word ending at the
    // zone's edge has no such cell and passes.
    const Integer afterR = down ? y + L : y;
    if (afterC >= 1 && afterC <= xzone && afterR >= 1 && afterR <= yzone && !isEmptyCell(afterC, afterR))
        return refuse(16);
    check = 1;
    return true;
}

} // namespace

bool CellHolds(const QString& cell, const QString& ch)
{
    return !ch.isEmpty() && cell.compare(ch, Qt::CaseInsensitive) == 0;
}

void checkfit(Integer x, Integer y)
{
    // Only the nil error is handled here; an IndexError goes on to the caller, and Tryword catches
    // it.
    try {
        runRules(x, y);
    } catch (const platform::NilObjectError&) {
        platform::setArrowCursor();
        MessageOkCancel(QStringLiteral("Word Placement Error"), kPlaceProblem + QStringLiteral(" (VP Code 4)"), QString());
    }
}

QString WordListTabCaption()
{
    // Reads the count at the time of the call, so a placement must raise totalwords first.
    return App::kWordList() + QStringLiteral(" (") + QString::number(totalwords) + QStringLiteral(")") + pad;
}

void Tryword(Integer x, Integer y)
{
    try {
        const Integer L = currword.length();
        const bool down = pdir == 1;
        check = 1;
        // Length and shape are tested here as well, so that these refusals return silently; a
        // refusal by checkfit beeps and shows a message.
        if ((down && y + L - 1 > yzone) || (!down && x + L - 1 > xzone)) {
            check = 0;
        } else if (applyshape != 0) {
            for (Integer i = 0; i < L; ++i) {
                // One cell outside the shape is enough: later cells never set check back to 1.
                if (grid(down ? x : x + i, down ? y + i : y) != 2)
                    check = 0;
                fillcore::Pace();
            }
        }
        if (check == 0)
            return;

        checkfit(x, y);

        if (check == 1) {
            // Crossing cells are written too. They matched without regard to case, so a cell
            // holding "a" becomes "A" when the word has "A".
            for (Integer i = 1; i <= L; ++i) {
                letter(down ? x : x + i - 1, down ? y + i - 1 : y) = currword.mid(static_cast<int>(i - 1), 1);
                fillcore::Pace();
            }
            manualmode = 0;
            // Raised before the tables are written, because the new count is also the new entry's
            // index: the first word goes to entry 1.
            totalwords += 1;
            const Integer k = totalwords;
            listd(k) = pdir;
            listx(k) = x;
            listy(k) = y;
            clist(k) = currentclue;
            list(k) = fillcore::Cased(currword);
            ListsChange change;
            change.placedCaption = WordListTabCaption();
            fillView().listsChanged(change);
        } else {
            platform::beep();
            MessageOkCancel(App::kWordEntryError(), App::kWordEntryError1(), QString());
        }
    } catch (const platform::NilObjectError&) {
        platform::setArrowCursor();
        MessageOkCancel(QStringLiteral("Puzzle Error"), kPlaceProblem + QStringLiteral("(6)"), QString());
    } catch (const platform::IndexError&) {
        // An index outside an array's bounds gets the same message as a nil object.
        platform::setArrowCursor();
        MessageOkCancel(QStringLiteral("Puzzle Error"), kPlaceProblem + QStringLiteral("(6)"), QString());
    }
}

} // namespace Globals
