#pragma once
// The second word list the jumble-family tests print from.
#include "model/globals.h"

#include <QStringList>

namespace jumbletest {

// flist(1..n) = words with their clues (an empty clue for a missing one), the input list
// the same, the secret word `secret`; upper case, black and white, Arial.
inline void list(const QStringList& words, const QString& secret, const QStringList& clues = {})
{
    using namespace Globals;
    for (int i = 0; i <= 200; ++i) {
        flist(i).clear();
        fclues(i).clear();
        fwords(i).clear();
        anagram(i).clear();
    }
    ftotalwords = words.size();
    fwcnt = words.size();
    for (int i = 0; i < words.size(); ++i) {
        flist(i + 1) = words.at(i);
        fwords(i + 1) = words.at(i);
        fclues(i + 1) = i < clues.size() ? clues.at(i) : QString();
    }
    Jumbleword = secret;
    JumbleClue.clear();
    flettercase = 1;
    printjumblesolclue = false;
    puzzlefont = QStringLiteral("Arial");
    printpuzzcolour = false;
    Jumbleart.reset();
    Caption.clear();
}

} // namespace jumbletest
