#include "dialogs/createwnd_import.h"

#include "wordlists/listrules.h"

namespace WordEditors {

QString importedWord(const QString& line)
{
    static const QString cleaning = QStringLiteral("\t!\"#$%&'()*+,./:;<=>?@");
    const int blank = static_cast<int>(line.indexOf(QLatin1Char(' ')));
    QString word = (blank < 0 ? line : line.left(blank)).trimmed().toUpper();
    QString kept;
    kept.reserve(word.size());
    for (const QChar c : word)
        if (!cleaning.contains(c))
            kept += c;
    const int n = WordLists::charCount(kept);
    return n >= 2 && n <= 24 ? kept : QString();
}

} // namespace WordEditors
