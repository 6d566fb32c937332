#include "text/letters.h"

#include "platform/system.h"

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

namespace {

constexpr char16_t kDottedCapitalI = 0x0130; // İ
constexpr char16_t kDotlessSmallI = 0x0131;  // ı
constexpr char16_t kCapitalSigma = 0x03A3;   // Σ
constexpr char16_t kSmallSigma = 0x03C3;     // σ
constexpr char16_t kFinalSigma = 0x03C2;     // ς

// Greek ΐ and ΰ have no capital of one character (Unicode makes them three); a Greek word in
// capitals writes them Ϊ and Ϋ.
char16_t greekCapitalOf(char16_t u)
{
    switch (u) {
    case 0x0390: return 0x03AA; // ΐ -> Ϊ
    case 0x03B0: return 0x03AB; // ΰ -> Ϋ
    default: return 0;
    }
}

QString& caseLocale()
{
    static QString id;
    return id;
}

// "tr", "TR", "tr_TR", "az-Latn" ...: the language's own code, before any region.
bool turkishLanguage(QStringView code)
{
    if (code.size() < 2 || (code.size() > 2 && code.at(2) != QLatin1Char('_') && code.at(2) != QLatin1Char('-')))
        return false;
    const char16_t a = code.at(0).unicode() | 0x20, b = code.at(1).unicode() | 0x20;
    return (a == 't' && b == 'r') || (a == 'a' && b == 'z');
}

// Whether the locale the system runs in pairs its letters by the Turkish rule; asked once, as
// the system's locale stays for the run.
bool turkishLocale()
{
    static int cached = -1;
    static QString cachedFor;
    const QString& seam = caseLocale();
    if (cached < 0 || cachedFor != seam) {
        cached = turkishLanguage(seam.isEmpty() ? platform::localeIdentifier() : seam) ? 1 : 0;
        cachedFor = seam;
    }
    return cached == 1;
}

// A letter that has a case (what a final sigma must follow and may not precede).
bool cased(QChar c) { return c.isLower() || c.isUpper() || c.isTitleCase(); }

// What Unicode passes over when it looks for the letters around a sigma: accents and other
// marks, invisible format characters, modifier letters and signs, and the apostrophe, period,
// colon and middle dot that stand inside words.
bool caseIgnorable(QChar c)
{
    switch (c.unicode()) {
    case '\'':
    case '.':
    case ':':
    case 0x00B7:
    case 0x0387:
    case 0x2018:
    case 0x2019:
    case 0x2024:
    case 0x2027:
        return true;
    default:
        break;
    }
    switch (c.category()) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_Enclosing:
    case QChar::Other_Format:
    case QChar::Letter_Modifier:
    case QChar::Symbol_Modifier:
        return true;
    default:
        return false;
    }
}

// Whether the Σ at `i` ends a word: a letter stands before it and none after it, whatever
// ignorable characters lie between.
bool endsWord(const QString& text, qsizetype i)
{
    qsizetype before = i - 1;
    while (before >= 0 && caseIgnorable(text.at(before)))
        --before;
    if (before < 0 || !cased(text.at(before)))
        return false;
    qsizetype after = i + 1;
    while (after < text.size() && caseIgnorable(text.at(after)))
        ++after;
    return after >= text.size() || !cased(text.at(after));
}

} // namespace

void setCaseLocale(const QString& localeId) { caseLocale() = localeId; }

CaseRule caseRule(const QString& language, QStringView text)
{
    if (turkishLanguage(language) || turkishLocale())
        return CaseRule::Turkish;
    for (QChar c : text)
        if (c.unicode() == kDottedCapitalI || c.unicode() == kDotlessSmallI)
            return CaseRule::Turkish;
    return CaseRule::Common;
}

QString upperLetters(const QString& text, CaseRule rule)
{
    const bool turkish = rule == CaseRule::Turkish;
    if (asciiOnly(text) && (!turkish || !text.contains(QLatin1Char('i'))))
        return text.toUpper();
    return perCharacter(text, [turkish](const QString& c) {
        const char16_t u = c.at(0).unicode();
        if (turkish && u == 'i')
            return QString(QChar(kDottedCapitalI));
        if (const char16_t greek = greekCapitalOf(u))
            return QString(QChar(greek));
        return c.toUpper();
    });
}

QString lowerLetters(const QString& text, CaseRule rule)
{
    const bool turkish = rule == CaseRule::Turkish;
    if (asciiOnly(text) && (!turkish || !text.contains(QLatin1Char('I'))))
        return text.toLower();
    QString out = perCharacter(text, [turkish](const QString& c) {
        const char16_t u = c.at(0).unicode();
        if (turkish && u == 'I')
            return QString(QChar(kDotlessSmallI));
        if (turkish && u == kDottedCapitalI)
            return QString(QLatin1Char('i'));
        return c.toLower();
    });
    // A word is lower-cased as a word: its final capital sigma becomes the final form.
    for (qsizetype i = text.indexOf(QChar(kCapitalSigma)); i >= 0; i = text.indexOf(QChar(kCapitalSigma), i + 1))
        if (out.at(i).unicode() == kSmallSigma && endsWord(text, i))
            out[i] = QChar(kFinalSigma);
    return out;
}

QString upperLetters(const QString& text, const QString& language)
{
    return upperLetters(text, caseRule(language, text));
}

QString lowerLetters(const QString& text, const QString& language)
{
    return lowerLetters(text, caseRule(language, text));
}

QString upperLetters(const QString& text) { return upperLetters(text, caseRule(QString(), text)); }

QString lowerLetters(const QString& text) { return lowerLetters(text, caseRule(QString(), text)); }

QString upperKey(const QString& text, CaseRule rule)
{
    if (asciiOnly(text) && (rule != CaseRule::Turkish || !text.contains(QLatin1Char('i'))))
        return text.toUpper();
    QString s = text;
    for (QChar& c : s) {
        if (rule == CaseRule::Turkish && c == QLatin1Char('i'))
            c = QChar(kDottedCapitalI);
        else if (const char16_t greek = greekCapitalOf(c.unicode()))
            c = QChar(greek);
    }
    return s.toUpper();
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
