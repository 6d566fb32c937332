// The letter code of the code-cracker puzzles and the parts of their pages that the four
// pages draw alike: code table, message boxes and the blocks of the grid.
#include "print/codecracker.h"

#include "print/inks.h"
#include "print/puzzlepages.h"
#include "model/casing.h"
#include "platform/eventloop.h"
#include "platform/random.h"
#include "text/letters.h"
#include "text/vowels.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <tuple>

namespace CodeCracker {

namespace {


const QString kAtoZ = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");

// A number from 1 to the code's size, drawn uniformly.
Integer drawNumber() { return static_cast<Integer>(std::trunc(platform::random().Number() * static_cast<double>(codeSize()) + 1)); }

// The one capital of a character, or the character where it has none of one character.
QChar capitalOf(QChar ch)
{
    const QString up = Letters::upperLetters(QString(ch));
    return up.size() == 1 ? up.at(0) : ch;
}

// Scripts whose characters are syllables or words by the thousand: no table holds them.
bool tableHolds(QChar ch)
{
    switch (ch.script()) {
    case QChar::Script_Han:
    case QChar::Script_Hiragana:
    case QChar::Script_Katakana:
    case QChar::Script_Hangul:
    case QChar::Script_Bopomofo:
    case QChar::Script_Yi:
        return false;
    default:
        return true;
    }
}

// A letter that has a code only in a code of its alphabet's own letters.
bool codedBeyondAtoZ(QChar capital)
{
    const QChar::Script script = capital.script();
    return capital.isLetter() && script != QChar::Script_Latin && script != QChar::Script_Common
        && script != QChar::Script_Inherited && tableHolds(capital);
}

// The letters of the texts, A to Z and of other alphabets, as capitals.
struct LettersUsed {
    std::set<QChar> atoz, others;
    bool overflow() const { return atoz.size() + others.size() > static_cast<size_t>(Globals::kCodeLettersMax); }
};

LettersUsed lettersUsed(const QStringList& texts)
{
    LettersUsed used;
    for (const QString& text : texts)
        for (const QChar ch : text) {
            if (const Integer a = alphabetIndex(ch))
                used.atoz.insert(kAtoZ.at(a - 1));
            else if (const QChar cap = capitalOf(ch); codedBeyondAtoZ(cap))
                used.others.insert(cap);
        }
    return used;
}

// A letter's place in its alphabet: by its base letter, a letter with a mark right after it
// (Е, Ё, Ж; Α, Ά, Β).
bool alphabetOrder(QChar a, QChar b)
{
    const auto key = [](QChar c) {
        const QString d = QString(c).normalized(QString::NormalizationForm_D);
        return std::tuple(d.at(0).unicode(), d.size(), c.unicode());
    };
    return key(a) < key(b);
}

void markLettersPresent(PuzzlePages& w)
{
    using namespace Globals;
    for (Integer k = 1; k <= ftotalwords; ++k) {
        for (const QChar ch : flist(k)) {
            const Integer a = letterIndex(ch);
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
    const Integer size = codeSize();
    Integer i = 0;
    for (int draws = 0; i < size && draws < kDrawLimit; ++draws) {
        const Integer x = drawNumber();
        if (w.tempc(x) == 0) {
            w.tempc(x) = 1;
            solet(++i) = x;
        }
        platform::yieldToEventLoop();
    }
    // Past the limit (practically never) the code must still be a permutation.
    for (Integer x = 1; x <= size && i < size; ++x) {
        if (w.tempc(x) == 0) {
            w.tempc(x) = 1;
            solet(++i) = x;
        }
    }
}

namespace {

Integer givensForLevel(Integer puzzleLevel)
{
    switch (puzzleLevel) {
    case 1: return 13;
    case 2: return 10;
    case 3: return 7;
    case 4: return 4;
    default: return 0;
    }
}

// A number drawn again counts again, so fewer distinct givens than the count may show.
void drawGivens(PuzzlePages& w, Integer puzzleLevel)
{
    using Globals::solet;
    bool anyPresent = false;
    for (Integer a = 1; a <= codeSize(); ++a)
        anyPresent = anyPresent || w.ulet(a) == 1;
    if (!anyPresent)
        return;
    const Integer wanted = givensForLevel(puzzleLevel);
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

QString codeLettersFor(const QStringList& texts)
{
    const LettersUsed used = lettersUsed(texts);
    if (used.others.empty() || used.overflow())
        return kAtoZ;
    QString letters;
    for (const QChar c : used.atoz)
        letters += c;
    std::vector<QChar> others(used.others.begin(), used.others.end());
    std::sort(others.begin(), others.end(), alphabetOrder);
    for (const QChar c : others)
        letters += c;
    return letters;
}

QStringList lettersWithoutCode(const QStringList& texts)
{
    const bool overflow = lettersUsed(texts).overflow();
    QStringList out;
    for (const QString& text : texts)
        for (const QChar ch : text) {
            const QChar cap = capitalOf(ch);
            if (!cap.isLetter() || cap.script() == QChar::Script_Latin)
                continue;
            const bool uncoded = !tableHolds(cap) || (overflow && codedBeyondAtoZ(cap));
            if (uncoded && !out.contains(QString(cap)))
                out << QString(cap);
        }
    return out;
}

QStringList crackerTexts(const QString& secretMessage)
{
    using namespace Globals;
    QStringList texts;
    for (Integer k = 1; k <= ftotalwords; ++k)
        texts << (currentclueless != 0 ? list(k) : flist(k));
    texts << secretMessage.left(78);
    return texts;
}

QStringList codeWordsTexts()
{
    using namespace Globals;
    QStringList texts;
    for (Integer k = 1; k <= ftotalwords; ++k)
        texts << flist(k);
    texts << Jumbleword;
    return texts;
}

Integer codeSize() { return Globals::codeletters.size(); }

Integer letterIndex(QChar ch)
{
    const QString& letters = Globals::codeletters;
    if (const Integer a = alphabetIndex(ch))
        return letters == kAtoZ ? a : letters.indexOf(kAtoZ.at(a - 1)) + 1;
    // Latin letters beyond A to Z (ı, ß, ſ) stay given even where their capital is coded.
    const QChar cap = capitalOf(ch);
    return codedBeyondAtoZ(cap) ? letters.indexOf(cap) + 1 : 0;
}

Integer numberOfCell(const QString& cell)
{
    // A small letter is its capital's: a crossword built while the puzzle's letter case was
    // lower holds small letters in its cells, and each of them still needs its number.
    return cell.isEmpty() ? 0 : numberOfMessageChar(cell.at(0));
}

Integer numberOfMessageChar(QChar ch)
{
    const Integer a = letterIndex(ch);
    if (a == 0)
        return 0;
    for (Integer n = 1; n <= codeSize(); ++n) {
        if (Globals::solet(n) == a)
            return n;
        platform::yieldToEventLoop();
    }
    return 0;
}

QString codeLetter(Integer n)
{
    // A key drawn before any puzzle page has no code yet: its boxes stay empty.
    const Integer a = Globals::solet(n);
    return a >= 1 && a <= codeSize() ? QString(Globals::codeletters.at(a - 1)) : QString();
}

QString givenText(const QString& cell)
{
    if (cell.isEmpty() || cell == QLatin1String("~") || letterIndex(cell.at(0)) != 0)
        return QString();
    return cell;
}

QString givenMessageLetter(QChar ch)
{
    if (!ch.isLetter() || letterIndex(ch) != 0)
        return QString();
    // One character's own capital: "ß" keeps its one box instead of turning into "SS".
    return QString(capitalOf(ch));
}

void drawNewCode(PuzzlePages& w, const PrintOptions& o)
{
    using namespace Globals;
    QStringList texts = crackerTexts(o.secretMessage);
    // The cells as well: the crossword's cells hold capitals where its words may be small.
    for (Integer c = 1; c <= 25; ++c)
        for (Integer r = 1; r <= 20; ++r)
            texts << fletter(c, r);
    codeletters = codeLettersFor(texts);
    for (Integer n = 1; n <= kCodeLettersMax; ++n) {
        w.ulet(n) = 0;
        w.tempc(n) = 0;
        w.level2(n) = 0;
        Globals::solet(n) = 0;
        platform::yieldToEventLoop();
    }
    markLettersPresent(w);
    drawLetterCode(w);
    drawGivens(w, o.level);
}

TableBoxes tableBoxes(const TableLayout& t, Integer count)
{
    // Neighbouring boxes share their edge where the pitch is 19: a box is a unit wider than it.
    const double overlap = 20 - t.pitch;
    TableBoxes b{t.left, t.pitch, 20};
    const auto width = [&b, count] { return b.pitch * static_cast<double>(count - 1) + b.width; };
    if (count <= 26 || t.left + width() <= t.areaRight)
        return b;
    const double room = t.areaRight - t.areaLeft;
    if (width() > room) {
        b.pitch = std::floor((room - overlap) / static_cast<double>(count));
        b.width = b.pitch + overlap;
    }
    b.left = t.areaLeft + std::trunc((room - width()) / 2);
    return b;
}

void drawInBox(platform::Graphics& g, const QString& text, double x, double width, double baseline, bool truncate)
{
    const double size = g.TextSize;
    // Only a narrowed box sets a text smaller: every text fits a box of 20.
    while (g.StringWidth(text) > width - 2 && g.TextSize > 6)
        g.TextSize = std::max(6.0, g.TextSize - 1);
    g.DrawString(text, x + centred(width, g.StringWidth(text), truncate), baseline);
    g.TextSize = size;
}

void drawCodeTable(platform::Graphics& g, const TableLayout& t)
{
    const Integer count = codeSize();
    const TableBoxes b = tableBoxes(t, count);
    for (Integer n = 1; n <= count; ++n) {
        const double x = b.left + b.pitch * static_cast<double>(n - 1);
        g.TextFont = QStringLiteral("Times");
        g.TextSize = 12;
        g.DrawRect(x, t.numberTop, b.width, 21);
        drawInBox(g, QString::number(n), x, b.width, t.numberBaseline, t.truncateCentring);
        g.DrawRect(x, t.letterTop, b.width, 21);
        const bool shown = t.givens == nullptr || (*t.givens)(n) != 0;
        if (const QString letter = codeLetter(n); shown && !letter.isEmpty()) {
            g.TextFont = t.letterFont;
            drawInBox(g, letter, x, b.width, t.letterBaseline, t.truncateCentring);
        }
        platform::yieldToEventLoop();
    }
}

void drawMessageBoxes(platform::Graphics& g, const PrintOptions& o, const MessageLayout& m)
{
    const QString& secret = o.secretMessage;
    if (secret.isEmpty())
        return;
    g.ForeColor = kBlack;
    int k = 0;
    for (int row = 1; row <= 3; ++row) {
        const double y = m.top + m.rowPitch * (row - 1);
        for (int column = 1; column <= 26; ++column) {
            const double x = m.left + m.pitch * (column - 1);
            g.DrawRect(x, y, 20, 23);
            ++k;
            const Integer n = k <= secret.size() ? numberOfMessageChar(secret.at(k - 1)) : 0;
            if (n != 0) {
                g.TextSize = 6;
                g.DrawString(QString::number(n), x + 2, y + 7);
                if (m.withLetters) {
                    g.TextSize = 12;
                    g.DrawString(codeLetter(n), x + 6, y + 19);
                }
            } else if (const QString given = k <= secret.size() ? givenMessageLetter(secret.at(k - 1)) : QString();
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

bool hintDue(const PrintOptions& o, const QString& t, Integer c, Integer r)
{
    const bool vowel = Letters::isVowel(t);
    switch (o.hints) {
    case 1: return Globals::clnum(c, r) > 0;
    case 2: return vowel;
    case 3: return !vowel;
    default: return false;
    }
}

QColor outlineColour(const PrintOptions& o) { return o.colour ? Globals::PuzzleColour : kBlack; }

void drawCell(platform::Graphics& g, const PrintOptions& o, const CellLook& look, const QString& t, Integer c, Integer r,
              double x, double y)
{
    using namespace Globals;
    const Integer n = numberOfCell(t);
    if (look.puzzle) {
        // The white strip and the shadow reach past the cell; later cells cover them.
        if (look.whiteUnderShadow && o.gridStyle != 3) {
            g.ForeColor = kWhite;
            g.FillRect(x + look.shadow, y + look.shadow, look.shadowW, look.shadowH);
        }
        if (o.gridStyle == 0) {
            g.ForeColor = kBlack;
            g.FillRect(x + look.shadow, y + look.shadow, look.shadowW, look.shadowH);
        }
        g.TextFont = QStringLiteral("Arial");
        g.TextSize = 6;
        g.ForeColor = kWhite;
        g.FillRect(x, y, look.w, look.h);
        g.ForeColor = outlineColour(o);
        g.DrawRect(x, y, look.w, look.h);
        if (n)
            g.DrawString(QString::number(n), x + 2, y + 7);
        // A cell without a code number shows its letter as a hint does, whatever the hints.
        if (!hintDue(o, t, c, r) && givenText(t).isEmpty())
            return;
        g.TextFont = o.puzzleFont;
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
    const QString shown = o.letterCase == 1 ? t : lowerWord(t, o.language);
    double dx = (look.letterSlot - g.StringWidth(look.byStoredWidth ? t : shown)) / 2;
    if (look.wholeUnits)
        dx = std::trunc(dx);
    g.DrawString(shown, x + dx, y + 18);
}

void drawEmptyCell(platform::Graphics& g, const PrintOptions& o, double x, double y, double w, double h)
{
    using namespace Globals;
    switch (o.gridStyle) {
    case 1:
        g.ForeColor = o.colour ? BoxfillColour : kGrey;
        g.FillRect(x, y, w, h);
        g.ForeColor = o.colour ? PuzzleColour : kBlack;
        g.DrawRect(x, y, w, h);
        break;
    case 2:
        g.ForeColor = o.colour ? PuzzleColour : kGrey;
        g.FillRect(x, y, w, h);
        g.DrawRect(x, y, w, h);
        break;
    default: break;
    }
}

} // namespace CodeCracker
