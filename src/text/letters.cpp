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

namespace {

// True when a character of the text may take part in composing: every combining mark, every
// character composing joins to the one before it and every one it reorders lies at U+0300 or
// above, so text without one is composed as it stands.
bool mayCompose(QStringView text)
{
    for (QChar c : text)
        if (c.unicode() >= 0x300)
            return true;
    return false;
}

} // namespace

QString composed(const QString& text)
{
    // Text of plain ASCII is clean and composed already; most word lists are.
    if (asciiOnly(text))
        return text;
    const QString clean = cleaned(text);
    if (!mayCompose(clean))
        return clean;
    // Composed a line at a time: composing one text takes time that grows with the square of
    // its length once it joins many letters and accents (each join moves the rest of the
    // text), which a list of half a million accented letters makes seconds. A line end joins
    // nothing before or after it and no mark is reordered across it, so the lines compose as
    // the whole text would.
    QString out;
    out.reserve(clean.size());
    for (qsizetype from = 0; from < clean.size();) {
        qsizetype to = from;
        while (to < clean.size() && clean.at(to) != u'\n' && clean.at(to) != u'\r')
            ++to;
        const QStringView line = QStringView(clean).mid(from, to - from);
        if (mayCompose(line))
            out += line.toString().normalized(QString::NormalizationForm_C);
        else
            out += line;
        if (to < clean.size())
            out += clean.at(to);
        from = to + 1;
    }
    return out;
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
