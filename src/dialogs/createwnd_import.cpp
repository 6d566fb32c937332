#include "dialogs/createwnd_import.h"

#include "text/letters.h"
#include "wordlists/listrules.h"

namespace WordEditors {

QString importedWord(const QString& line, Letters::CaseRule rule)
{
    static const QString cleaning = QStringLiteral("\t!\"#$%&'()*+,./:;<=>?@");
    const int blank = static_cast<int>(line.indexOf(QLatin1Char(' ')));
    // Composed and cased a character at a time, as the list readers do: a letter saved as
    // its base and an accent takes one cell, and ß keeps its one cell.
    const QString word =
        Letters::upperLetters(Letters::composed((blank < 0 ? line : line.left(blank)).trimmed()), rule);
    QString kept;
    kept.reserve(word.size());
    for (const QChar c : word)
        if (!cleaning.contains(c))
            kept += c;
    // A word no grid can hold (a control character, a loose accent, a character beyond the
    // Basic Multilingual Plane) is dropped as the list readers drop it.
    if (WordLists::holdsJunk(kept))
        return QString();
    const int n = WordLists::charCount(kept);
    return n >= 2 && n <= 24 ? kept : QString();
}

} // namespace WordEditors
