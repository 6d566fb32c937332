#pragma once
// The word-list editor's rules that need no window: the word an imported line gives.
#include <QString>

namespace WordEditors {

// The word of one imported line: the text before its first blank, trimmed, in upper case,
// with the 22 characters of the cleaning set deleted (tab and ! " # $ % & ' ( ) * + , . / :
// ; < = > ? @); empty when the line begins with a blank or the word is not 2 to 24
// characters long.
QString importedWord(const QString& line);

} // namespace WordEditors
