#include "text/letters.h"

#include <QTextBoundaryFinder>

#include <algorithm>
#include <vector>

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

namespace {

// The code point that starts at `i` (a surrogate pair whole).
char32_t codePointAt(QStringView text, qsizetype i)
{
    const QChar c = text.at(i);
    if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
        return QChar::surrogateToUcs4(c, text.at(i + 1));
    return c.unicode();
}

// True when composing the text cut before `i` gives what composing it whole gives: nothing
// before the cut joins the character at `i`, and no mark is reordered across it. A character
// below U+0300 (a line end, a blank, a Latin letter) never joins the one before it; another
// character that starts no mark may, and is tried with the few characters before it (the
// longest join of starters, a Hangul syllable of three jamo, spans three).
bool mayCutBefore(QStringView text, qsizetype i)
{
    if (text.at(i).isLowSurrogate())
        return false;
    const char32_t u = codePointAt(text, i);
    if (u < 0x300)
        return true;
    if (QChar::combiningClass(u) != 0)
        return false;
    const QString parts = QChar::decomposition(u);
    if (!parts.isEmpty() && QChar::combiningClass(codePointAt(parts, 0)) != 0)
        return false;
    qsizetype from = std::max<qsizetype>(0, i - 4);
    if (text.at(from).isLowSurrogate())
        --from;
    const qsizetype width = u > 0xFFFF ? 2 : 1;
    const QString before = text.mid(from, i - from).toString();
    const QString at = text.mid(i, width).toString();
    return (before + at).normalized(QString::NormalizationForm_C)
           == before.normalized(QString::NormalizationForm_C) + at.normalized(QString::NormalizationForm_C);
}

// The piece with each run of marks (characters of a combining class other than 0) sorted by
// class, keeping the order of marks of one class: the order composing puts them in, which
// composing otherwise reaches one exchange of neighbours at a time, in time that grows with
// the square of a run (a letter with thousands of alternating accents). Moving no mark out of
// its run, the sort leaves the composing with the same result.
QString withMarksInOrder(QStringView piece)
{
    struct Mark {
        int combiningClass;
        qsizetype from, width;
    };
    QString out;
    std::vector<Mark> run;
    qsizetype copied = 0;
    auto endRun = [&](qsizetype at) {
        const bool sorted = std::is_sorted(run.begin(), run.end(), [](const Mark& a, const Mark& b) {
            return a.combiningClass < b.combiningClass;
        });
        if (!sorted) {
            out += piece.mid(copied, run.front().from - copied);
            std::stable_sort(run.begin(), run.end(),
                             [](const Mark& a, const Mark& b) { return a.combiningClass < b.combiningClass; });
            for (const Mark& m : run)
                out += piece.mid(m.from, m.width);
            copied = at;
        }
        run.clear();
    };
    for (qsizetype i = 0; i < piece.size();) {
        const char32_t u = codePointAt(piece, i);
        const qsizetype width = u > 0xFFFF ? 2 : 1;
        const int cc = u < 0x300 ? 0 : QChar::combiningClass(u);
        if (cc != 0)
            run.push_back({cc, i, width});
        else if (!run.empty())
            endRun(i);
        i += width;
    }
    if (!run.empty())
        endRun(piece.size());
    if (copied == 0)
        return piece.toString();
    out += piece.mid(copied);
    return out;
}

} // namespace

QString composedInPieces(QStringView clean, const std::function<QString(QStringView)>& compose)
{
    // Composing one text takes time that grows with the square of the joins it makes (each
    // join moves the rest of the text): a line of 250,000 letters and accents takes seconds
    // whole. Cut where the pieces compose as the whole would, each piece stays short.
    constexpr qsizetype kPiece = 256;
    QString out;
    out.reserve(clean.size());
    qsizetype from = 0;
    auto flush = [&](qsizetype to) {
        const QStringView piece = clean.mid(from, to - from);
        if (mayCompose(piece))
            out += compose(withMarksInOrder(piece));
        else
            out += piece;
        from = to;
    };
    for (qsizetype i = kPiece; i < clean.size(); ++i)
        if (i - from >= kPiece && mayCutBefore(clean, i))
            flush(i);
    flush(clean.size());
    return out;
}

QString composed(const QString& text)
{
    // Text of plain ASCII is clean and composed already; most word lists are.
    if (asciiOnly(text))
        return text;
    const QString clean = cleaned(text);
    if (!mayCompose(clean))
        return clean;
    return composedInPieces(clean, [](QStringView piece) {
        return piece.toString().normalized(QString::NormalizationForm_C);
    });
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
