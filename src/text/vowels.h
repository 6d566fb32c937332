#pragma once
// Which letters the "Vowels" and "Consonants" hints give: one rule for every page that
// prints them.
#include <QString>

namespace Letters {

// True when the letter (one character, or a letter with its marks) is a vowel, in either case.
// Latin: A, E, I, O and U alone, and the Turkish I's (İ and ı, the other cases of i and I
// under the Turkish rule, so a page's hints do not change with its letter case); Ä, É and the
// other accented Latin letters are not. Cyrillic: А Е Ё И О У Ы Э Ю Я and І Ї Є; Greek: Α Ε Η
// Ι Ο Υ Ω; each of these two also with any accent or diaeresis (Ά, ΐ, Ѐ ...), since there
// the accent marks stress, not another letter. Й and Ў, a breve over И and У, are consonants.
bool isVowel(const QString& letter);

} // namespace Letters
