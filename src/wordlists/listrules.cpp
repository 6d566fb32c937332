#include "wordlists/listrules.h"

#include "text/app.h"
#include "text/letters.h"

#include <QRegularExpression>
#include <QStringDecoder>

#include <algorithm>

namespace WordLists {

namespace {

// TAB and the signs the file readers delete: 33..64 except the hyphen and the digits.
bool fileReaderDeletes(QChar c)
{
    const ushort u = c.unicode();
    if (u == 9)
        return true;
    if (u < 33 || u > 64)
        return false;
    return u != 45 && !(u >= 48 && u <= 57);
}

QString removeIf(const QString& s, bool (*test)(QChar))
{
    QString out;
    out.reserve(s.size());
    for (QChar c : s)
        if (!test(c))
            out += c;
    return out;
}

// A TAB is no letter: deleted as the open dialog's reader deletes it.
bool clipboardDeletes(QChar c) { return c.unicode() == 9 || (c.unicode() >= 33 && c.unicode() <= 64); }

bool holdsBlank(const QString& s) { return s.contains(QLatin1Char(' ')); }

} // namespace

bool holdsJunk(const QString& s)
{
    for (QChar c : s) {
        const ushort u = c.unicode();
        if (u < 32 || u == 127 || u == 0xFFFD)
            return true;
    }
    return Letters::holdsNonCellCharacter(s);
}

namespace {

// Every line end a text may bring: CR LF, CR and LF, and the next line (U+0085), line
// separator (U+2028) and paragraph separator (U+2029) of text from other systems and from
// word processors.
const QRegularExpression& lineEnds()
{
    static const QRegularExpression ends(QStringLiteral("\\r\\n|[\\r\\n\\x{0085}\\x{2028}\\x{2029}]"));
    return ends;
}

} // namespace

QStringList splitLines(const QString& text)
{
    // Cut before composing, which makes the other line ends blanks. Words are read from these
    // lines: a letter saved as its base and an accent is made one character here, before any
    // reader counts or cases it.
    QStringList lines = text.split(lineEnds());
    for (QString& line : lines) {
        line = Letters::composed(line);
        if (line.startsWith(QChar(0xFEFF)))
            line.remove(0, 1);
    }
    return lines;
}

QString withoutByteOrderMark(const QString& line)
{
    return line.startsWith(QChar(0xFEFF)) ? line.mid(1) : line;
}

QString exactUtf8(QByteArrayView utf8)
{
    QStringDecoder decode(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
    return decode(utf8);
}

int charCount(const QString& s)
{
    int n = 0;
    for (int i = 0; i < s.size(); ++i) {
        if (s.at(i).isHighSurrogate() && i + 1 < s.size() && s.at(i + 1).isLowSurrogate())
            ++i;
        ++n;
    }
    return n;
}

int textCompare(const QString& a, const QString& b)
{
    const int c = QString::compare(a, b, Qt::CaseInsensitive);
    return c < 0 ? -1 : c > 0 ? 1 : 0;
}

bool textLess(const QString& a, const QString& b) { return textCompare(a, b) < 0; }

void sortTexts(QStringList& list) { std::stable_sort(list.begin(), list.end(), textLess); }

bool containsText(const QStringList& list, const QString& word)
{
    for (const QString& e : list)
        if (textCompare(e, word) == 0)
            return true;
    return false;
}

Letters::CaseRule listCaseRule(const QStringList& lines, const QString& language)
{
    if (Letters::caseRule(language) == Letters::CaseRule::Turkish)
        return Letters::CaseRule::Turkish;
    for (const QString& line : lines)
        if (Letters::caseRule(language, line) == Letters::CaseRule::Turkish)
            return Letters::CaseRule::Turkish;
    return Letters::CaseRule::Common;
}

// ---- open dialog ----

// Composed last: a deleted sign may have stood between a letter and its accent, or a Hangul
// syllable and its final jamo.
QString cleanLoadlistLine(const QString& line, Letters::CaseRule rule)
{
    return Letters::composed(removeIf(Letters::upperLetters(line, rule), fileReaderDeletes));
}

QString cleanLoadlistLine(const QString& line) { return cleanLoadlistLine(line, Letters::caseRule(QString(), line)); }

PlainList plainList(const QStringList& lines, long long worksheet, const QString& language)
{
    PlainList out;
    const Letters::CaseRule rule = listCaseRule(lines, language);
    QStringList kept;
    for (const QString& line : lines) {
        if (line.trimmed().isEmpty())
            continue; // a blank line holds no word to miss
        const QString w = cleanLoadlistLine(line, rule);
        const int n = charCount(w);
        if (w.trimmed().isEmpty())
            ++out.signsOnly;
        else if (holdsJunk(w))
            ++out.junk;
        else if (n >= 25 || n < 2) {
            ++out.badLength;
            out.withBadLength << w;
        } else if (holdsBlank(w))
            out.withBlank << w;
        else
            kept << w;
    }
    if (kept.size() > PlainList::kMostPlainWords) {
        out.overLimit = static_cast<int>(kept.size()) - PlainList::kMostPlainWords;
        kept = kept.mid(0, PlainList::kMostPlainWords);
    }
    if ((worksheet == 1 || worksheet == 4) && kept.size() >= 2)
        sortTexts(kept);
    std::stable_sort(kept.begin(), kept.end(),
                     [](const QString& a, const QString& b) { return charCount(a) > charCount(b); });
    out.words = kept;
    return out;
}

QStringList loadlistWords(const QStringList& lines, long long worksheet, const QString& language)
{
    return plainList(lines, worksheet, language).words;
}

// ---- handed over by the system ----

LaunchWords launchlistWords(const QStringList& lines, const QString& language)
{
    LaunchWords out;
    const Letters::CaseRule rule = listCaseRule(lines, language);
    for (const QString& raw : lines) {
        const QString line = raw.trimmed();
        const QStringList fields = line.split(QLatin1Char(' '));
        if (fields.size() == 1) {
            const QString w = Letters::upperLetters(fields.first(), rule);
            const int n = charCount(w);
            if (out.words.size() < 200 && n >= 2 && n <= 25 && !holdsJunk(w))
                out.words << w;
            continue;
        }
        out.notice = true;
        for (const QString& f : fields) {
            const QString w = Letters::upperLetters(f.trimmed(), rule);
            const int n = charCount(w);
            if (out.words.size() < 200 && n >= 2 && n <= 25 && !holdsJunk(w) && !containsText(out.words, w))
                out.words << w;
        }
    }
    if (out.words.size() > 1)
        sortTexts(out.words);
    return out;
}

// ---- clipboard ----

QStringList clipboardWords(const QString& text, const QString& language)
{
    const QString cleaned = removeIf(text, clipboardDeletes);
    const Letters::CaseRule rule = listCaseRule({text}, language);
    QStringList accepted;
    for (const QString& line : splitLines(cleaned)) {
        for (const QString& field : line.split(QLatin1Char(' '))) {
            const QString w = Letters::upperLetters(field, rule);
            const int n = charCount(w);
            if (accepted.size() < 200 && n >= 2 && n <= 25 && !holdsJunk(w) && !containsText(accepted, w))
                accepted << w;
        }
    }
    sortTexts(accepted);
    return accepted;
}

// ---- second grid ----

namespace {

// The line without its blanks at either end and without white space at its end. A TAB at its
// start stays: it ends the line's first field, which is then empty.
QString trimmedKeepingLeadingTab(const QString& line)
{
    qsizetype from = 0, to = line.size();
    while (to > 0 && line.at(to - 1).isSpace())
        --to;
    while (from < to && line.at(from).isSpace() && line.at(from) != QLatin1Char('\t'))
        ++from;
    return line.mid(from, to - from);
}

} // namespace

SecondGridList secondGridList(const QStringList& lines, const QString& language)
{
    SecondGridList out;
    out.reader = SecondGridList::SecondGrid;
    const Letters::CaseRule rule = listCaseRule(lines, language);
    std::vector<Entry> taken;
    for (const QString& raw : lines) {
        const QString line = trimmedKeepingLeadingTab(raw);
        if (line.isEmpty())
            continue;
        // A word-and-clue line gives its word to the grid and its clue to the types with clues;
        // read whole, its clue would run into the word. The first TAB or colon ends the word:
        // no word holds either, while the clues of both kinds of file may ("CAT<TAB>pet: a
        // furry animal", "CAT:pet<TAB>a furry animal").
        const qsizetype tab = line.indexOf(QLatin1Char('\t'));
        const qsizetype colon = line.indexOf(QLatin1Char(':'));
        const qsizetype cut = tab < 0 ? colon : colon < 0 ? tab : std::min(tab, colon);
        const QString word = cut < 0 ? line : line.left(cut);
        // A TAB left in the clue is a blank: a clue is one field wherever it is written again.
        const QString clue =
            cut < 0 ? QString() : Letters::composed(line.mid(cut + 1).trimmed().replace(QLatin1Char('\t'), QLatin1Char(' ')));
        // Trimmed again: a deleted sign at the end leaves no blank behind.
        const QString w = Letters::composed(removeIf(word, fileReaderDeletes)).trimmed();
        const int n = charCount(w);
        if (w.isEmpty())
            ++out.noWord;
        else if (holdsJunk(w))
            ++out.junk;
        else if (n < 2 || n > 25) {
            ++out.badLength;
            out.withBadLength << Letters::upperLetters(w, rule);
        }
        else if (holdsBlank(w))
            out.withBlank << Letters::upperLetters(w, rule);
        else
            taken.push_back({Letters::upperLetters(w, rule), clue});
    }
    std::stable_sort(taken.begin(), taken.end(), [](const Entry& a, const Entry& b) { return textLess(a.word, b.word); });
    if (taken.size() > static_cast<size_t>(SecondGridList::kMostSecondGridWords)) {
        out.overLimit = static_cast<int>(taken.size()) - SecondGridList::kMostSecondGridWords;
        taken.resize(SecondGridList::kMostSecondGridWords);
    }
    for (const Entry& e : taken) {
        out.words << e.word;
        out.clues << e.clue;
    }
    return out;
}

QStringList flistWords(const QStringList& lines, const QString& language)
{
    return secondGridList(lines, language).words;
}

QString namedLeftOutWords(const QStringList& words)
{
    // A line of a hundred letters, named whole, would widen the box past the screen.
    constexpr int kNamed = 10;
    constexpr int kLongest = 30;
    QStringList shown;
    for (const QString& w : words.mid(0, kNamed))
        shown << (w.size() > kLongest ? w.left(kLongest - 1) + QChar(0x2026) : w);
    QString names = shown.join(QStringLiteral(", "));
    if (words.size() > kNamed)
        names += App::kWordsLeftOutAnd() + QString::number(words.size() - kNamed) + App::kWordsLeftOutMore();
    return names;
}

namespace {

struct LinesNotRead {
    int count;
    const QStringList& withBlank;
    int badLength;
    const QStringList& withBadLength;
    QString lengthReason;
    std::vector<std::pair<int, QString>> counted; // how many, and why, for each other reason
};

QString linesNotReadText(const LinesNotRead& l)
{
    QString text = l.count == 1 ? App::kListLinesLeftOut1() : App::kListLinesLeftOut2().arg(l.count);
    if (!l.withBlank.isEmpty())
        text += QStringLiteral("\n\n") + App::kListLeftOutBlank().arg(l.withBlank.size()).arg(namedLeftOutWords(l.withBlank));
    if (l.badLength > 0)
        text += QStringLiteral("\n\n") + l.lengthReason.arg(l.badLength).arg(namedLeftOutWords(l.withBadLength));
    for (const auto& [count, reason] : l.counted)
        if (count > 0)
            text += QStringLiteral("\n\n") + reason.arg(count);
    return text;
}

} // namespace

QString leftOutLinesText(const ListFileWords& list)
{
    if (list.reader == ListFileWords::Plain)
        return linesNotReadText({list.leftOut(), list.withBlank, list.badLength, list.withBadLength,
                                 App::kListLeftOutLength24(),
                                 {{list.junk, App::kListLeftOutJunk()},
                                  {list.signsOnly, App::kListLeftOutSignsOnly()},
                                  {list.overLimit, App::kListLeftOutOver200()}}});
    return linesNotReadText({list.leftOut(), list.withBlank, list.badLength, list.withBadLength,
                             App::kListLeftOutLength(),
                             {{list.junk, App::kListLeftOutJunk()},
                              {list.noWord, App::kListLeftOutNoWord()},
                              {list.overLimit, App::kListLeftOutOver()}}});
}

QString leftOutLinesText(const PreviewParse& parse)
{
    return linesNotReadText({parse.leftOut(), parse.withBlank, static_cast<int>(parse.tooLong.size()), parse.tooLong,
                             App::kListLeftOutPreviewLength(),
                             {{parse.junk, App::kListLeftOutJunk()},
                              {parse.noWord, App::kListLeftOutNoWord()},
                              {parse.noColon, App::kListLeftOutNoColon()},
                              {parse.noSeparator, App::kListLeftOutNoSeparator()},
                              {parse.overLimit, App::kListLeftOutOver()}}});
}

// ---- word-and-clue lists ----

namespace {

// The separator a word-and-clue line is cut at: the first TAB or colon it holds, so that a
// TAB list's clue may hold a colon ("horse<TAB>Translate: el caballo") as a colon list's clue
// may; kNoSeparator for a line with neither.
int lineSeparator(const QString& line)
{
    const qsizetype tab = line.indexOf(QLatin1Char('\t'));
    const qsizetype colon = line.indexOf(QLatin1Char(':'));
    if (tab < 0 && colon < 0)
        return kNoSeparator;
    return tab >= 0 && (colon < 0 || tab < colon) ? kTab : kColon;
}

} // namespace

EntryLines wordClueEntryLines(const QStringList& lines)
{
    EntryLines out;
    for (const QString& raw : lines) {
        const QString line = raw.trimmed();
        const int separator = lineSeparator(line);
        if (separator == kNoSeparator) {
            out.noSeparator += line.isEmpty() ? 0 : 1;
            continue;
        }
        out.separator = separator;
        out.lines << line;
    }
    if (out.lines.size() >= 2)
        sortTexts(out.lines);
    return out;
}

int rawSeparator(const QString& raw)
{
    int sep = kNoSeparator;
    if (raw.contains(QLatin1Char('\t')))
        sep = kTab;
    if (raw.contains(QLatin1Char(':')))
        sep = kColon;
    return sep;
}

EntryLines untrimmedEntryLines(const QStringList& lines)
{
    EntryLines out;
    for (const QString& line : lines) {
        const int separator = lineSeparator(line);
        if (separator == kNoSeparator) {
            out.noSeparator += line.trimmed().isEmpty() ? 0 : 1;
            continue;
        }
        out.separator = separator;
        out.lines << line;
    }
    if (out.lines.size() >= 2)
        sortTexts(out.lines);
    return out;
}

EntryLines colonEntryLines(const QStringList& lines)
{
    EntryLines out;
    for (const QString& raw : lines) {
        const QString line = raw.trimmed();
        if (!line.contains(QLatin1Char(':'))) {
            out.noColon += line.isEmpty() ? 0 : 1;
            continue;
        }
        out.separator = kColon;
        out.lines << line;
    }
    if (out.lines.size() >= 2)
        sortTexts(out.lines);
    return out;
}

PreviewParse parsePreview(const QStringList& lines, int separator)
{
    PreviewParse out;
    if (separator != kTab && separator != kColon)
        return out;
    const QChar sep = separator == kTab ? QLatin1Char('\t') : QLatin1Char(':');
    for (const QString& line : lines) {
        if (line.trimmed().isEmpty())
            continue; // an empty line holds no field: no row with an empty word
        // Cut at the first separator, as every other reader does: "Translate: la nube" and
        // "pet: a furry animal" are everyday clues.
        const qsizetype cut = line.indexOf(sep);
        if (cut < 0 && separator == kColon) {
            ++out.noColon;
            continue;
        }
        const QString field = cut < 0 ? line : line.left(cut);
        const QString clue = cut < 0 ? QString() : line.mid(cut + 1).trimmed().replace(QLatin1Char('\t'), QLatin1Char(' '));
        // The word is counted as it is placed: the blanks around it, before the colon above
        // all, are no letters of it.
        const QString word = field.trimmed();
        if (word.isEmpty())
            ++out.noWord;
        else if (holdsJunk(word))
            ++out.junk;
        else if (charCount(word) >= 20)
            out.tooLong << word;
        else if (holdsBlank(word))
            out.withBlank << word;
        else
            out.rows.push_back({separator == kTab ? word : field, clue});
    }
    std::stable_sort(out.rows.begin(), out.rows.end(),
                     [](const PreviewRow& a, const PreviewRow& b) { return textLess(a.word, b.word); });
    out.overLimit = std::max(0, static_cast<int>(out.rows.size()) - PreviewParse::kMostRows);
    return out;
}

// ---- writers ----

QString oneLine(const QString& value)
{
    // Every line end the readers cut at, so that the value reads back as one line.
    QString v = value;
    return v.replace(lineEnds(), QStringLiteral(" "));
}

QString wordListText(const QStringList& words)
{
    QString out;
    for (const QString& w : words)
        out += oneLine(w) + QStringLiteral("\r\n");
    return out;
}

QString wordClueListText(const QStringList& words, const QStringList& clues, int separator)
{
    const QString sep = separator == kColon ? QStringLiteral(":") : QStringLiteral("\t");
    QString out;
    for (int i = 0; i < words.size(); ++i)
        out += oneLine(words.at(i)) + sep + oneLine(i < clues.size() ? clues.at(i) : QString())
               + QStringLiteral("\r\n");
    return out;
}

QString numberedClueLine(const NumberedClue& c)
{
    return QString::number(c.number) + QStringLiteral(".  ") + c.clue + QStringLiteral(" (")
           + QString::number(charCount(c.answer)) + QStringLiteral(")");
}

QString numberedClueText(const QString& acrossHeading, const std::vector<NumberedClue>& across,
                         const QString& downHeading, const std::vector<NumberedClue>& down,
                         const QString& eol)
{
    QString out = acrossHeading + eol + eol;
    for (const auto& c : across)
        out += numberedClueLine(c) + eol;
    out += eol + QStringLiteral("========================") + eol + eol;
    out += downHeading + eol + eol;
    for (const auto& c : down)
        out += numberedClueLine(c) + eol;
    return out;
}

// ---- word orders ----

namespace {

template <typename SwapTest>
void exchangeSort(std::vector<Entry>& list, SwapTest swapWhen)
{
    const size_t n = list.size();
    for (size_t pass = 0; pass <= n; ++pass)
        for (size_t j = 0; j + 1 < n; ++j)
            if (swapWhen(list[j], list[j + 1]))
                std::swap(list[j], list[j + 1]);
}

} // namespace

void moveEmptyWordsToEnd(std::vector<Entry>& list)
{
    std::vector<Entry> kept;
    kept.reserve(list.size());
    for (const auto& e : list)
        if (!e.word.isEmpty())
            kept.push_back(e);
    kept.resize(list.size());
    list.swap(kept);
}

void orderByLength(std::vector<Entry>& list, int order)
{
    if (order == 1) {
        exchangeSort(list, [](const Entry& a, const Entry& b) { return charCount(a.word) < charCount(b.word); });
    } else if (order == 2) {
        exchangeSort(list, [](const Entry& a, const Entry& b) { return charCount(b.word) < charCount(a.word); });
        moveEmptyWordsToEnd(list);
    }
}

void orderAlpha(std::vector<Entry>& list, int order)
{
    if (order == 1) {
        exchangeSort(list, [](const Entry& a, const Entry& b) { return textCompare(a.word, b.word) > 0; });
        moveEmptyWordsToEnd(list);
    } else if (order == 2) {
        exchangeSort(list, [](const Entry& a, const Entry& b) { return textCompare(a.word, b.word) < 0; });
    }
}

bool alphaOnly(const QString& text)
{
    static const QRegularExpression notLetter(QStringLiteral("[^a-zA-Z]"));
    return !notLetter.match(text).hasMatch();
}

// ---- the word-list editor's import ----

QString editorLeftOutLinesText(const PlainList& list)
{
    // The plain list reader's reasons; only the limit is the editor's own.
    return linesNotReadText({list.leftOut(), list.withBlank, list.badLength, list.withBadLength,
                             App::kListLeftOutLength24(),
                             {{list.junk, App::kListLeftOutJunk()},
                              {list.signsOnly, App::kListLeftOutSignsOnly()},
                              {list.overLimit, App::kListLeftOutListFull()}}});
}

} // namespace WordLists
