// Hint strings of the crossword's placed words and of the second word list.
#include "print/hintstrings.h"

#include "print/puzzlepages.h"
#include "model/globals.h"
#include "platform/random.h"
#include "text/letters.h"

#include <algorithm>

namespace PrintHints {

namespace {
// One uniformly random order of the letters of a word. Taking each next letter uniformly
// from those left gives the same orderings, with the same odds, as drawing positions until
// every one has been hit, but ends after one draw per letter.
QString oneOrder(QStringList left)
{
    QString out;
    while (!left.isEmpty()) {
        const auto n = left.size();
        auto p = static_cast<qsizetype>(platform::random().Number() * static_cast<double>(n));
        if (p >= n) // a generator that ever returned 1 still picks a real letter
            p = n - 1;
        out += left.at(p);
        left.removeAt(p);
    }
    return out;
}

bool oneLetterOnly(const QStringList& letters)
{
    return std::all_of(letters.begin(), letters.end(), [&letters](const QString& c) { return c == letters.at(0); });
}
} // namespace

QString scrambled(const QString& word)
{
    // A letter is one character with its accents (a surrogate pair whole), never a UTF-16 unit.
    const QStringList letters = Letters::letterUnits(word);
    QString out = oneOrder(letters);
    if (out != word || oneLetterOnly(letters))
        return out;
    // An anagram that spells the answer gives it away: draw again, at most 1000 orders in all.
    for (int draws = 1; draws < 1000 && out == word; ++draws)
        out = oneOrder(letters);
    // Only a generator that is not random gets here; the word turned by one place is then
    // another order of its letters (it equals the word only when every letter is the same).
    if (out == word)
        out = letters.mid(1).join(QString()) + letters.first();
    return out;
}

QString missingLetters(const QString& word)
{
    const QStringList letters = Letters::letterUnits(word);
    if (letters.isEmpty())
        return QString();
    QString out = letters.first();
    for (qsizetype k = 2; k <= letters.size(); ++k)
        out += (k % 2 == 1) ? letters.at(k - 1) : QStringLiteral("__");
    return out;
}

} // namespace PrintHints

namespace {

using Globals::Integer;

// Hints of words 1..count of `words` into Globals::anagram by the clue style; styles without
// hint strings of their own leave anagram as it is.
void scrambleList(Integer style, const platform::Array1<QString, 200>& words, Integer count)
{
    using namespace Globals;
    switch (style) {
    case 2:
        for (Integer i = 1; i <= count; ++i)
            anagram(i) = PrintHints::scrambled(words(i));
        break;
    case 3:
        for (Integer i = 1; i <= count; ++i)
            anagram(i) = PrintHints::missingLetters(words(i));
        break;
    case 5: {
        // Jumble mode: one hint per letter of the secret word, each made from that letter's
        // jumble word; the entries above it, up to the list's length, are emptied.
        const Integer n = Jumbleword.size();
        for (Integer i = 1; i <= std::max(count, n); ++i)
            anagram(i) = QString();
        if (count >= 1 && n >= 1)
            for (Integer i = 1; i <= n; ++i)
                anagram(i) = PrintHints::scrambled(Jword(i));
        break;
    }
    default:
        break;
    }
}

} // namespace

void PuzzlePages::ScrambleCross(Integer style)
{
    using namespace Globals;
    switch (style) {
    case 2:
        for (Integer i = 1; i <= totalwords; ++i)
            anagram(i) = PrintHints::scrambled(list(i));
        break;
    case 3:
        for (Integer i = 1; i <= totalwords; ++i)
            anagram(i) = PrintHints::missingLetters(list(i));
        break;
    default:
        break; // the crossword's clue lists ask only for these two forms
    }
}

void PuzzlePages::Scramble(Integer style)
{
    scrambleList(style, Globals::flist, Globals::ftotalwords);
}

namespace PrintHints {
// The crossword word list shows the hints of the crossword's own answers.
void scrambleCrosswordWords(qint64 style) { scrambleList(style, Globals::list, Globals::totalwords); }
} // namespace PrintHints
