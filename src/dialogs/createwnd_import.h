#pragma once
// The word-list editor's rules that need no window: the word an imported line gives.
#include "text/letters.h"

#include <QString>

namespace WordEditors {

// The word of one imported line: the text before its first blank, trimmed, composed, in upper
// case a character at a time by `rule` (ß stays ß; the rule of the whole file, so that a
// Turkish file's i is İ in every word), with the 22 characters of the cleaning set deleted
// (tab and ! " # $ % & ' ( ) * + , . / : ; < = > ? @); empty when the line begins with a
// blank, the word is not 2 to 24 characters long or it holds a character no grid cell holds
// (the list readers' junk).
QString importedWord(const QString& line, Letters::CaseRule rule);
// The same by the line's own rule.
inline QString importedWord(const QString& line) { return importedWord(line, Letters::caseRule(QString(), line)); }

} // namespace WordEditors
