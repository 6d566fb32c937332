/*
 * Picks a listed word for each letter of the secret word, greedily and without going back on an
 * earlier pick. The results stay in shared globals, so each run, the check included, replaces the
 * words and positions of the last.
 */
#include "puzzles/jumblechoice.h"

#include "print/puzzlepages.h"
#include "platform/eventloop.h"
#include "puzzles/wordpages.h"

namespace JumbleChoice {

namespace {

bool taken(const QString& word, Integer pos, Integer k)
{
    using namespace Globals;
    for (Integer i = 1; i <= k; ++i)
        if (jpos(i) == pos && Jword(i).compare(word, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

} // namespace

Integer choose(bool withClues)
{
    using namespace Globals;
    const QString secret = Jumbleword;
    const Integer n = secret.size();
    Jword.redim(n);
    jpos.redim(n);
    if (withClues && jclues.ubound() < n)
        jclues.redim(n);
    for (Integer i = 1; i <= n; ++i) {
        Jword(i).clear();
        jpos(i) = 0;
    }
    Integer k = 0;
    for (Integer j = 1; j <= n; ++j) {
        // A letter that finds no word leaves k alone, so later picks close up and entry k need not
        // belong to letter k.
        const QChar c = secret.at(j - 1);
        for (Integer p = k; p <= ftotalwords; ++p) {
            const QString& w = flist(p);
            platform::yieldToEventLoop();
            if (w.compare(secret, Qt::CaseInsensitive) == 0)
                continue;
            // Only the first occurrence counts: BANANA offers A at 2, so a second A in the secret
            // word needs another word.
            const Integer q = w.indexOf(c, 0, Qt::CaseInsensitive) + 1;
            if (q == 0 || taken(w, q, k))
                continue;
            ++k;
            Jword(k) = w;
            jpos(k) = q;
            if (withClues) {
                const QString clue = WordPages::clueOf(p);
                jclues(k) = clue.isEmpty() ? QStringLiteral("No clue available") : clue;
            }
            break;
        }
    }
    return k;
}

// Leaves the clues untouched.
bool accepted() { return choose(false) == Globals::Jumbleword.size(); }

} // namespace JumbleChoice

void PuzzlePages::Jumble(platform::Graphics&)
{
    // An empty secret word leaves the entries of the last choice as they are.
    if (!Globals::Jumbleword.isEmpty())
        JumbleChoice::choose(true);
}
