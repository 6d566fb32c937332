#include "dialogs/createwnd_import.h"

#include "wordlists/listrules.h"

namespace WordEditors {

QString importedWord(const QString& line, Letters::CaseRule rule, WordLists::PlainList* leftOut)
{
    const QString trimmed = line.trimmed();
    if (trimmed.isEmpty())
        return QString(); // a blank line holds no word to miss
    // Cleaned as the plain list reader cleans a line: the same signs deleted, cased a character
    // at a time by the file's rule and composed after the deletion. Trimmed again: a sign
    // deleted at an end leaves no blank behind.
    const QString word = WordLists::cleanLoadlistLine(trimmed, rule).trimmed();
    WordLists::PlainList ignored;
    WordLists::PlainList& left = leftOut ? *leftOut : ignored;
    const int n = WordLists::charCount(word);
    if (word.isEmpty())
        ++left.signsOnly;
    else if (WordLists::holdsJunk(word))
        ++left.junk;
    else if (n < 2 || n > 24) {
        ++left.badLength;
        left.withBadLength << word;
    } else if (word.contains(QLatin1Char(' ')))
        left.withBlank << word;
    else
        return word;
    return QString();
}

} // namespace WordEditors
