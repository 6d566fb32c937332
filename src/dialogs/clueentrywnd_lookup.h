#pragma once
// The clue entry window's default dictionaries: one text file per language in the
// resources folder, lines of the word, " : " and the definition, and the notice that names
// the language when the first one of the run is loaded.
#include <QString>

namespace ClueLookup {

struct Language {
    QString noticeTitle;
    QString noticeText;
    QString fileName;
};

// The row of an upper-cased language code (the result of Globals::FindLocale); every code
// that no row names takes English.
Language languageFor(const QString& upperCode);

// True when a looked-up answer is the store's "not in this Dictionary" answer, in any
// letter case, wherever it stands.
bool isMiss(const QString& answer);

} // namespace ClueLookup
