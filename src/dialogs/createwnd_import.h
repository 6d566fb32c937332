#pragma once
// The word-list editor's rules that need no window: the word an imported line gives.
#include "wordlists/listrules.h"

#include <QString>

namespace WordEditors {

// The word of one imported line: the line trimmed, in upper case a character at a time (ß
// stays ß), with the 22 characters of the cleaning set deleted (tab and ! " # $ % & ' ( ) * + ,
// . / : ; < = > ? @), composed and trimmed again. Empty when the line gives no word: it is
// blank, holds signs alone, holds a character no grid cell holds (the list readers' junk), is
// not 2 to 24 characters long, or still holds a blank ("ice cream"; no cell can show one).
// Each line but a blank one is counted in `leftOut`, when given, as the plain list reader
// counts the lines it does not take, the words of a wrong length and those with a blank named.
QString importedWord(const QString& line, WordLists::PlainList* leftOut = nullptr);

} // namespace WordEditors
