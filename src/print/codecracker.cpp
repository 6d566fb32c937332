// The letter code of the code-cracker puzzles and the parts of their pages that the four
// pages draw alike: code table, message boxes and the blocks of the grid.
#include "print/codecracker.h"

#include "print/inks.h"
#include "print/puzzlepages.h"
#include "model/casing.h"
#include "platform/eventloop.h"
#include "platform/random.h"

#include <cmath>

namespace CodeCracker {

namespace {


// A number from 1 to 26, drawn uniformly.
Integer drawNumber() { return static_cast<Integer>(std::trunc(platform::random().Number() * 26 + 1)); }

void markLettersPresent(PuzzlePages& w)
{
    using namespace Globals;
    for (Integer k = 1; k <= ftotalwords; ++k) {
        for (const QChar ch : flist(k)) {
            const Integer a = alphabetIndex(ch);
            if (a != 0)
                w.ulet(a) = 1;
            platform::yieldToEventLoop();
        }
        platform::yieldToEventLoop();
    }
}

} // namespace

// Code number i stands for the i-th distinct letter drawn.
void drawLetterCode(PuzzlePages& w)
{
    using Globals::solet;
    Integer i = 0;
    for (int draws = 0; i < 26 && draws < kDrawLimit; ++draws) {
        const Integer x = drawNumber();
        if (w.tempc(x) == 0) {
            w.tempc(x) = 1;
            solet(++i) = x;
        }
        platform::yieldToEventLoop();
    }
    // Past the limit (practically never) the code must still be a permutation.
    for (Integer x = 1; x <= 26 && i < 26; ++x) {
        if (w.tempc(x) == 0) {
            w.tempc(x) = 1;
            solet(++i) = x;
        }
    }
}

namespace {

Integer givensForLevel(Integer level)
{
    switch (level) {
    case 1: return 13;
    case 2: return 10;
    case 3: return 7;
    case 4: return 4;
    default: return 0;
    }
}

// A number drawn again counts again, so fewer distinct givens than the count may show.
void drawGivens(PuzzlePages& w)
{
    using Globals::solet;
    bool anyPresent = false;
    for (Integer a = 1; a <= 26; ++a)
        anyPresent = anyPresent || w.ulet(a) == 1;
    if (!anyPresent)
        return;
    const Integer wanted = givensForLevel(Globals::level);
    Integer count = 0;
    for (int draws = 0; count < wanted && draws < kDrawLimit; ++draws) {
        const Integer x = drawNumber();
        if (w.ulet(solet(x)) == 1) {
            ++count;
            w.level2(x) = solet(x);
        }
        platform::yieldToEventLoop();
    }
}

double centred(double width, double w, bool truncate)
{
    const double offset = (width - w) / 2;
    return truncate ? std::trunc(offset) : offset;
}

} // namespace

Integer alphabetIndex(QChar ch)
{
    const char16_t u = ch.unicode();
    if (u >= u'A' && u <= u'Z')
        return u - u'A' + 1;
    if (u >= u'a' && u <= u'z')
        return u - u'a' + 1;
    return 0;
}

Integer numberOfCell(const QString& cell)
{
    // A small letter is its capital's: a crossword built while the puzzle's letter case was
    // lower holds small letters in its cells, and each of them still needs its number.
    const Integer a = cell.isEmpty() ? 0 : alphabetIndex(cell.at(0));
    if (a == 0)
        return 0;
    for (Integer n = 1; n <= 26; ++n) {
        if (Globals::solet(n) == a)
            return n;
        platform::yieldToEventLoop();
    }
    return 0;
}

Integer numberOfMessageChar(QChar ch)
{
    const Integer a = alphabetIndex(ch);
    if (a == 0)
        return 0;
    for (Integer n = 1; n <= 26; ++n) {
        if (Globals::solet(n) == a)
            return n;
        platform::yieldToEventLoop();
    }
    return 0;
}

QString codeLetter(Integer n) { return QString(QChar(static_cast<char16_t>(64 + Globals::solet(n)))); }

QString givenText(const QString& cell)
{
    // "a" to "z" belong to the code as well: a cell holding one has its capital's number.
    if (cell.isEmpty() || cell == QLatin1String("~") || alphabetIndex(cell.at(0)) != 0)
        return QString();
    return cell;
}

QString givenMessageLetter(QChar ch)
{
    if (!ch.isLetter() || alphabetIndex(ch) != 0)
        return QString();
    // One character's own capital: "ß" keeps its one box instead of turning into "SS".
    return Globals::upperWord(QString(ch), Globals::PrintLanguage);
}

void drawNewCode(PuzzlePages& w)
{
    for (Integer n = 1; n <= 26; ++n) {
        w.ulet(n) = 0;
        w.tempc(n) = 0;
        w.level2(n) = 0;
        Globals::solet(n) = 0;
        platform::yieldToEventLoop();
    }
    markLettersPresent(w);
    drawLetterCode(w);
    drawGivens(w);
}

void drawCodeTable(platform::Graphics& g, const TableLayout& t)
{
    for (Integer n = 1; n <= 26; ++n) {
        const double x = t.left + t.pitch * static_cast<double>(n - 1);
        g.TextFont = QStringLiteral("Times");
        g.TextSize = 12;
        g.DrawRect(x, t.numberTop, 20, 21);
        const QString number = QString::number(n);
        g.DrawString(number, x + centred(20, g.StringWidth(number), t.truncateCentring), t.numberBaseline);
        g.DrawRect(x, t.letterTop, 20, 21);
        const bool shown = t.givens == nullptr || (*t.givens)(n) != 0;
        if (shown) {
            g.TextFont = t.letterFont;
            const QString letter = codeLetter(n);
            g.DrawString(letter, x + centred(20, g.StringWidth(letter), t.truncateCentring), t.letterBaseline);
        }
        platform::yieldToEventLoop();
    }
}

void drawMessageBoxes(platform::Graphics& g, const MessageLayout& m)
{
    const QString& message = Globals::cmess;
    if (message.isEmpty())
        return;
    g.ForeColor = kBlack;
    int k = 0;
    for (int row = 1; row <= 3; ++row) {
        const double y = m.top + m.rowPitch * (row - 1);
        for (int column = 1; column <= 26; ++column) {
            const double x = m.left + m.pitch * (column - 1);
            g.DrawRect(x, y, 20, 23);
            ++k;
            const Integer n = k <= message.size() ? numberOfMessageChar(message.at(k - 1)) : 0;
            if (n != 0) {
                g.TextSize = 6;
                g.DrawString(QString::number(n), x + 2, y + 7);
                if (m.withLetters) {
                    g.TextSize = 12;
                    g.DrawString(codeLetter(n), x + 6, y + 19);
                }
            } else if (const QString given = k <= message.size() ? givenMessageLetter(message.at(k - 1)) : QString();
                       !given.isEmpty()) {
                // A letter without a code stands in its box on the puzzle and on the key,
                // centred, since it has no number beside it.
                g.TextSize = 12;
                g.DrawString(given, x + std::trunc((20 - g.StringWidth(given)) / 2), y + 19);
                g.TextSize = 6;
            }
            platform::yieldToEventLoop();
        }
        platform::yieldToEventLoop();
    }
}

bool hintDue(const QString& t, Integer c, Integer r)
{
    const bool vowel = QStringLiteral("AEIOU").contains(t, Qt::CaseInsensitive);
    switch (Globals::hints) {
    case 1: return Globals::clnum(c, r) > 0;
    case 2: return vowel;
    case 3: return !vowel;
    default: return false;
    }
}

QColor outlineColour() { return Globals::printpuzzcolour ? Globals::PuzzleColour : kBlack; }

void drawCell(platform::Graphics& g, const CellLook& look, const QString& t, Integer c, Integer r, double x, double y)
{
    using namespace Globals;
    const Integer n = numberOfCell(t);
    if (look.puzzle) {
        // The white strip and the shadow reach past the cell; later cells cover them.
        if (look.whiteUnderShadow && blackouts != 3) {
            g.ForeColor = kWhite;
            g.FillRect(x + look.shadow, y + look.shadow, look.shadowW, look.shadowH);
        }
        if (blackouts == 0) {
            g.ForeColor = kBlack;
            g.FillRect(x + look.shadow, y + look.shadow, look.shadowW, look.shadowH);
        }
        g.TextFont = QStringLiteral("Arial");
        g.TextSize = 6;
        g.ForeColor = kWhite;
        g.FillRect(x, y, look.w, look.h);
        g.ForeColor = outlineColour();
        g.DrawRect(x, y, look.w, look.h);
        if (n)
            g.DrawString(QString::number(n), x + 2, y + 7);
        // A cell without a code number shows its letter as a hint does, whatever the hints.
        if (!hintDue(t, c, r) && givenText(t).isEmpty())
            return;
        g.TextFont = puzzlefont;
    } else {
        g.ForeColor = kBlack;
        g.DrawRect(x, y, look.w, look.h);
        if (n) {
            g.TextSize = 6;
            g.DrawString(QString::number(n), x + 2, y + 7);
        } else if (givenText(t).isEmpty()) {
            return;
        }
        // A cell without a code number shows what it holds, as a coded one shows its letter.
    }
    g.TextSize = 12;
    const QString shown = lettercase == 1 ? t : lowerWord(t, PrintLanguage);
    double dx = (look.letterSlot - g.StringWidth(look.byStoredWidth ? t : shown)) / 2;
    if (look.wholeUnits)
        dx = std::trunc(dx);
    g.DrawString(shown, x + dx, y + 18);
}

void drawEmptyCell(platform::Graphics& g, double x, double y, double w, double h)
{
    using namespace Globals;
    switch (blackouts) {
    case 1:
        g.ForeColor = printpuzzcolour ? BoxfillColour : kGrey;
        g.FillRect(x, y, w, h);
        g.ForeColor = printpuzzcolour ? PuzzleColour : kBlack;
        g.DrawRect(x, y, w, h);
        break;
    case 2:
        g.ForeColor = printpuzzcolour ? PuzzleColour : kGrey;
        g.FillRect(x, y, w, h);
        g.DrawRect(x, y, w, h);
        break;
    default: break;
    }
}

} // namespace CodeCracker
