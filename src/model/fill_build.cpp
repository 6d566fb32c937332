// Building the crossword from the word list, regenerating it, and adding a typed word.
#include "model/fill.h"

#include "model/casing.h"
#include "model/fillview.h"
#include "model/messages.h"
#include "model/placement.h"
#include "platform/cursor.h"
#include "platform/errors.h"
#include "platform/eventloop.h"
#include "platform/random.h"
#include "text/app.h"

namespace Globals {

namespace {

using namespace fillcore;

Integer g_typedEntry = 0;

double r() { return platform::random().Number(); }
// Integer part toward zero, as the start rules take it.
Integer trunc(double v) { return static_cast<Integer>(v); }

// The start of the first word outside a shape, by the start-position setting; sets `pdir`.
void firstWordStart(Integer L, Integer& x, Integer& y)
{
    if (startpos == 1) {
        pdir = 1;
        x = xzone % 2 == 0 ? xzone / 2 : trunc(xzone / 2.0 + 1);
        y = trunc((yzone - L) / 2.0 + 1);
    } else if (startpos == 2) {
        pdir = 2;
        x = trunc((xzone - L) / 2.0 + 1);
        y = yzone % 2 == 0 ? yzone / 2 : trunc(yzone / 2.0 + 1);
    } else {
        pdir = trunc(2 * r() + 1);
        if (pdir == 1) {
            x = trunc(r() * xzone + 1);
            y = trunc(r() * (yzone - L) + 1);
        } else {
            x = trunc(r() * (xzone - L) + 1);
            y = trunc(r() * yzone + 1);
        }
    }
}

// One try at the start-position cell; a start left of column 1 or above row 1 places nothing.
void tryFirstAtStart()
{
    Integer x = 0, y = 0;
    check = 0;
    firstWordStart(currword.length(), x, y);
    if (x < 1 || y < 1)
        return;
    Tryword(x, y);
    if (check == 1)
        clist(1) = currentclue;
}

// True when no start inside a shape can be drawn for a word of L letters in the direction
// drawn: the starts are drawn from 0 up to the grid's extent less L (less one more for
// Regenerate), and row or column 0 lies outside every shape. Such a word cannot start there;
// drawing on would only test cells off the grid.
bool noStartInShape(Integer L, bool down, Integer shorter)
{
    return (down ? yzone : xzone) - shorter - L <= 1;
}

// The build's first word inside a shape: draws until the word's end and start cells and then
// every cell between them lie inside the shape.
void buildFirstInShape()
{
    const Integer L = currword.length();
    int draws = 0;
    while (draws < kFirstWordDrawLimit) {
        pdir = trunc(2 * r() + 1);
        const bool down = pdir == 1;
        if (noStartInShape(L, down, 0))
            break;
        Integer x = 0, y = 0;
        bool ends = false;
        while (draws < kFirstWordDrawLimit) {
            ++draws;
            if (down) {
                x = trunc(r() * xzone);
                y = trunc(r() * (yzone - L));
            } else {
                x = trunc(r() * (xzone - L));
                y = trunc(r() * yzone);
            }
            fillcore::Pace();
            if (grid(down ? x : x + L - 1, down ? y + L - 1 : y) == 2 && grid(x, y) == 2) {
                ends = true;
                break;
            }
        }
        if (!ends)
            break;
        bool inside = true;
        for (Integer k = 1; k < L - 1 && inside; ++k)
            inside = grid(down ? x : x + k, down ? y + k : y) == 2;
        if (!inside)
            continue;
        Tryword(x, y);
        if (check == 1) {
            clist(1) = currentclue;
            return;
        }
        return; // one placement attempt; a refusal leaves the word out as outside a shape
    }
    KeepAsUnused();
}

// Regenerate's first word inside a shape: draws a start cell inside the shape, then looks at
// the rest of the run; a run leaving the shape starts over with a new direction.
void regenerateFirstInShape()
{
    const Integer L = currword.length();
    int draws = 0;
    while (draws < kFirstWordDrawLimit) {
        pdir = 1 + trunc(2 * r());
        const bool down = pdir == 1;
        if (noStartInShape(L, down, 1))
            break;
        Integer x = 0, y = 0;
        bool start = false;
        while (draws < kFirstWordDrawLimit) {
            ++draws;
            if (down) {
                x = trunc(r() * xzone);
                y = trunc(r() * (yzone - L - 1));
            } else {
                x = trunc(r() * (xzone - L - 1));
                y = trunc(r() * yzone);
            }
            fillcore::Pace();
            if (grid(x, y) == 2) {
                start = true;
                break;
            }
        }
        if (!start)
            break;
        bool inside = true;
        for (Integer k = 1; k <= L - 1 && inside; ++k) {
            inside = grid(down ? x : x + k, down ? y + k : y) == 2;
            fillcore::Pace();
        }
        if (!inside)
            continue;
        Tryword(x, y);
        if (check == 1)
            clist(1) = currentclue;
        return;
    }
    KeepAsUnused();
}

// The end of a build or a regenerate: the lists anew, the newest word selected, the grid
// repainted, the placed list focused.
void showBuilt(bool sortUnused)
{
    FillView& view = shownView();
    ListsChange change;
    change.placedAnew = true;
    change.placedCaption = WordListTabCaption();
    change.unused = true;
    change.unusedCaption = UnusedTabCaption(ucnt);
    change.sortUnused = sortUnused;
    view.listsChanged(change);
    view.wordSelected(totalwords);
    view.repaintGrid();
    view.focus(ViewFocus::PlacedList);
}

// The lists after a typed word, placed or not.
ListsChange typedWordLists()
{
    ListsChange change;
    change.placedCaption = App::kWordList() + QStringLiteral("  (") + QString::number(totalwords) + QStringLiteral(")");
    change.unused = true;
    change.unusedCaption = UnusedTabCaption(ucnt);
    return change;
}

} // namespace

// The search's notes of failures stay by position: a note is only taken for a word of the
// very same letters, for which it holds wherever it stands.
bool ForgetUnused(const QString& word)
{
    for (Integer i = 1; i <= ucnt; ++i) {
        if (!sameWord(ulist(i), word, PrintLanguage))
            continue;
        for (Integer k = i; k < ucnt; ++k)
            ulist(k) = ulist(k + 1);
        ulist(ucnt).clear();
        ucnt -= 1;
        return true;
    }
    return false;
}

void ClearWords()
{
    for (Integer row = 0; row <= 20; ++row) {
        for (Integer col = 0; col <= 25; ++col) {
            letter(col, row).clear();
            if (worksheet != 1)
                grid(col, row) = 0;
            fillcore::Pace();
        }
    }
    ucnt = 0;
    // Up to the old count itself: the last placed entry must not survive a rebuild.
    for (Integer i = 0; i <= totalwords; ++i) {
        list(i).clear();
        ulist(i).clear();
        clist(i).clear();
        flist(i).clear();
        fclues(i).clear();
        fwords(i).clear();
        listd(i) = 0;
        listx(i) = 0;
        listy(i) = 0;
        fillcore::Pace();
    }
    ListsChange change;
    change.unused = true;
    fillView().listsChanged(change);
}

namespace {

// A build and a regenerate differ only in how the first word goes inside a shape, in the
// search that lays the others, in their failure code and in whether the unused list is
// shown sorted.
struct FillRun {
    void (*firstInShape)();
    void (*search)(Integer index);
    const char* errorCode;
    bool sortUnused;
};

void fillFromList(const FillRun& run)
{
    try {
        platform::setWaitCursor();
        QuietView quiet;
        ClearWords();
        FillSession session;
        totalwords = 0;
        usearch = 0;
        // Until a word stands in the grid, each word is offered the first word's start: a
        // word that cannot start (longer than the grid in the direction its start draws, or
        // refused there) waits among the unused words, which the retries offer every
        // crossing, and the next word starts instead; otherwise nothing could cross it and
        // the whole list would be left out. A list whose first word starts goes as always.
        bool started = false;
        for (Integer m = 1; m <= wcnt; ++m) {
            currword = words(m);
            currentclue = clues(m);
            if (!started) {
                // A blank entry is no word: it cannot start the crossword.
                if (!currword.trimmed().isEmpty()) {
                    if (applyshape == 1)
                        run.firstInShape();
                    else
                        tryFirstAtStart();
                    started = totalwords > 0;
                    if (!started)
                        KeepAsUnused();
                }
            } else {
                // Every later word is searched, however long: the crossings tried are the
                // ways it fits (a word longer than the grid is high goes Across), and a word
                // that finds none waits among the unused words rather than being dropped.
                run.search(m);
            }
            fillcore::Pace();
        }

        srego = true;
        sarego = true;
        showBuilt(run.sortUnused);
        platform::setArrowCursor();
    } catch (const platform::NilObjectError&) {
        platform::setArrowCursor();
        ReportFillError(QString::fromLatin1(run.errorCode));
        showBuilt(run.sortUnused); // a failed fill too: the lists show the tables as it left them
    } catch (const platform::IndexError&) {
        platform::setArrowCursor();
        ReportFillError(QString::fromLatin1(run.errorCode));
        showBuilt(run.sortUnused);
    }
}

} // namespace

void resetwords2() { fillFromList(FillRun{buildFirstInShape, Searchwords2, "(2)", false}); }

void resetwords() { fillFromList(FillRun{regenerateFirstInShape, Searchwords, "(1)", true}); }

Integer SetwordsEntry() { return g_typedEntry; }

void Setwords()
{
    g_typedEntry = 0;
    bool clearEntry = false;
    // The typed word comes without a clue; whatever an earlier word left here is not its.
    currentclue.clear();
    try {
        QuietView quiet;
        FillSession session;
        const Integer before = totalwords;
        if (wcnt == 1 || totalwords == 0) {
            currword = words(1);
            const Integer L = currword.length();
            // A fixed start gives the same answer every time, so it gets one attempt; random
            // starts get a bounded number of draws.
            const bool fixedStart = applyshape != 1 && (startpos == 1 || startpos == 2);
            bool placed = false;
            int draws = 0;
            while (!placed && draws < kFirstWordDrawLimit && !currword.trimmed().isEmpty()) {
                Integer x = 0, y = 0;
                check = 0;
                if (applyshape == 1) {
                    do {
                        ++draws;
                        pdir = trunc(2 * r() + 1);
                        if (pdir == 1) {
                            x = trunc(r() * xzone + 1);
                            y = trunc(r() * (yzone - L) + 1);
                        } else {
                            x = trunc(r() * (xzone - L) + 1);
                            y = trunc(r() * yzone + 1);
                        }
                        fillcore::Pace();
                    } while (grid(x, y) != 2 && draws < kFirstWordDrawLimit);
                    if (grid(x, y) != 2)
                        break;
                } else {
                    ++draws;
                    firstWordStart(L, x, y);
                }
                if (x >= 1 && y >= 1)
                    Tryword(x, y);
                placed = check == 1;
                if (fixedStart)
                    break;
                fillcore::Pace();
            }
            if (!placed)
                KeepAsUnused();
            else
                ForgetUnused(currword); // a word that could not start the build waits there
            if (placed && wcnt == 1)
                g_typedEntry = before + 1;
        } else {
            currword = words(wcnt);
            Searchwords(wcnt);
            if (totalwords > before)
                g_typedEntry = before + 1;
            clearEntry = true;
        }

        FillView& view = shownView();
        view.listsChanged(typedWordLists());
        view.typedWordTaken(clearEntry);
        platform::setArrowCursor();
        srego = true;
        sarego = true;
    } catch (const platform::NilObjectError&) {
        platform::setArrowCursor();
        ReportFillError(QStringLiteral("(5)"));
        shownView().listsChanged(typedWordLists());
    } catch (const platform::IndexError&) {
        platform::setArrowCursor();
        ReportFillError(QStringLiteral("(5)"));
        shownView().listsChanged(typedWordLists());
    }
}

} // namespace Globals
