#pragma once
// The word-list editor's rules that need no window: the word an imported line gives.
#include "text/letters.h"
#include "wordlists/listrules.h"

#include <QString>

namespace WordEditors {

// The word of one imported line: the line trimmed, in upper case a character at a time by
// `rule` (ß stays ß; the rule of the whole file, so that a Turkish file's i is İ in every word),
// with the 22 characters of the cleaning set deleted (tab and ! " # $ % & ' ( ) * + , . / : ; <
// = > ? @), composed and trimmed again. Empty when the line gives no word: it is blank, holds
// signs alone, holds a character no grid cell holds (the list readers' junk), is not 2 to 24
// characters long, or still holds a blank ("ice cream"; no cell can show one). Each line but a
// blank one is counted in `leftOut`, when given, as the plain list reader counts the lines it
// does not take, the words of a wrong length and those with a blank named.
QString importedWord(const QString& line, Letters::CaseRule rule, WordLists::PlainList* leftOut = nullptr);
// The same by the line's own rule.
inline QString importedWord(const QString& line, WordLists::PlainList* leftOut = nullptr)
{
    return importedWord(line, Letters::caseRule(QString(), line), leftOut);
}

} // namespace WordEditors
