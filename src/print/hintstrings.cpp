// Hint strings of the crossword's placed words and of the second word list.
#include "print/hintstrings.h"

#include "mainwindow/mainwindow1.h"
#include "model/globals.h"
#include "platform/random.h"

#include <algorithm>

namespace PrintHints {

namespace {
// One uniformly random order of the characters of `word`. Taking each next character
// uniformly from those left gives the same orderings, with the same odds, as drawing
// positions until every one has been hit, but ends after one draw per character.
QString oneOrder(const QString& word)
{
    QString left = word;
    QString out;
    out.reserve(word.size());
    while (!left.isEmpty()) {
        const auto n = left.size();
        auto p = static_cast<qsizetype>(platform::random().Number() * static_cast<double>(n));
        if (p >= n) // a generator that ever returned 1 still picks a real character
            p = n - 1;
        out += left.at(p);
        left.remove(p, 1);
    }
    return out;
}

bool oneLetterOnly(const QString& word)
{
    return std::all_of(word.begin(), word.end(), [&word](QChar c) { return c == word.at(0); });
}
} // namespace

QString scrambled(const QString& word)
{
    QString out = oneOrder(word);
    if (out != word || oneLetterOnly(word))
        return out;
    // An anagram that spells the answer gives it away: draw again, at most 1000 orders in all.
    for (int draws = 1; draws < 1000 && out == word; ++draws)
        out = oneOrder(word);
    // Only a generator that is not random gets here; the word turned by one place is then
    // another order of its letters (it equals the word only when every letter is the same).
    if (out == word)
        out = word.mid(1) + word.left(1);
    return out;
}

QString missingLetters(const QString& word)
{
    if (word.isEmpty())
        return QString();
    QString out = word.left(1);
    for (qsizetype k = 2; k <= word.size(); ++k)
        out += (k % 2 == 1) ? QString(word.at(k - 1)) : QStringLiteral("__");
    return out;
}

} // namespace PrintHints

namespace {

using Globals::Integer;

// Hints of words 1..count of `words` into Globals::anagram by the hint mode of the print
// options; modes without hint strings of their own leave anagram as it is.
void scrambleList(const platform::Array1<QString, 200>& words, Integer count)
{
    using namespace Globals;
    switch (wordlisttype) {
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

void MainWindow1::ScrambleCross()
{
    using namespace Globals;
    switch (wordlisttype) {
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

void MainWindow1::Scramble()
{
    scrambleList(Globals::flist, Globals::ftotalwords);
}

namespace PrintHints {
// The crossword word list shows the hints of the crossword's own answers.
void scrambleCrosswordWords() { scrambleList(Globals::list, Globals::totalwords); }
} // namespace PrintHints
