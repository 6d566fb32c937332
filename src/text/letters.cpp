#include "text/letters.h"

#include <QTextBoundaryFinder>

namespace Letters {

namespace {

// True when every UTF-16 unit of the text is a letter of its own.
bool oneUnitPerLetter(const QString& text)
{
    for (QChar c : text)
        if (c.unicode() >= 0x300 && (c.isSurrogate() || c.isMark()))
            return false;
    return true;
}

// The text with each character replaced by `change` of it when that is one character too.
template <typename Change>
QString perCharacter(const QString& text, Change change)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype n = text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate() ? 2 : 1;
        const QString one = text.mid(i, n);
        const QString changed = change(one);
        out += changed.size() == n ? changed : one;
        i += n;
    }
    return out;
}

bool asciiOnly(const QString& text)
{
    for (QChar c : text)
        if (c.unicode() >= 0x80)
            return false;
    return true;
}

} // namespace

QString cleaned(const QString& text)
{
    if (asciiOnly(text))
        return text;
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.unicode() < 0x80) {
            out += c;
        } else if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            const char32_t u = QChar::surrogateToUcs4(c, text.at(i + 1));
            if (QChar::category(u) != QChar::Other_Format)
                out += text.mid(i, 2);
            ++i;
        } else if (c.category() == QChar::Other_Format) {
            // nothing: it shows as nothing, and a cell of nothing is no letter
        } else if (c.isSpace()) {
            out += QLatin1Char(' ');
        } else if (c.category() == QChar::Other_Control) {
            // nothing: a C1 control (U+0080..U+009F; NEL is a line end, made a blank above)
            // is no letter either
        } else {
            out += c;
        }
    }
    return out;
}

QString composed(const QString& text)
{
    // Text of plain ASCII is clean and composed already; most word lists are.
    return asciiOnly(text) ? text : cleaned(text).normalized(QString::NormalizationForm_C);
}

bool isControlOrLayout(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 0x20 || u == 0x7F)
        return true;
    if (u < 0x80)
        return false;
    switch (c.category()) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Separator_Space:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    default:
        return false;
    }
}

namespace {

// The conjoining Hangul jamo: leading consonants, vowels and trailing consonants, with their
// extensions. Composing joins the modern ones to their syllable; one left over is a piece of
// a syllable, not a letter.
bool conjoiningJamo(char16_t u)
{
    return (u >= 0x1100 && u <= 0x11FF) || (u >= 0xA960 && u <= 0xA97F) || (u >= 0xD7B0 && u <= 0xD7FF);
}

} // namespace

bool holdsNonCellCharacter(const QString& text)
{
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (u >= 0x20 && u < 0x7F)
            continue;
        if (isControlOrLayout(c) || conjoiningJamo(u) || (u >= 0x300 && (c.isSurrogate() || c.isMark())))
            return true;
    }
    return false;
}

QString upperLetters(const QString& text)
{
    if (asciiOnly(text))
        return text.toUpper();
    return perCharacter(text, [](const QString& c) { return c.toUpper(); });
}

QString lowerLetters(const QString& text)
{
    if (asciiOnly(text))
        return text.toLower();
    return perCharacter(text, [](const QString& c) { return c.toLower(); });
}

QStringList letterUnits(const QString& word)
{
    QStringList units;
    if (oneUnitPerLetter(word)) {
        units.reserve(word.size());
        for (QChar c : word)
            units << QString(c);
        return units;
    }
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, word);
    qsizetype from = 0;
    while (finder.toNextBoundary() >= 0) {
        const qsizetype to = finder.position();
        if (to > from)
            units << word.mid(from, to - from);
        from = to;
    }
    return units;
}

} // namespace Letters
