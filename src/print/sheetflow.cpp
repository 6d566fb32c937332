#include "print/sheetflow.h"

#include "platform/graphics.h"
#include "print/page.h"

#include <QTextBoundaryFinder>

#include <algorithm>
#include <vector>

namespace PrintPages {

PlainSheets::PlainSheets(Page& page)
    : page_(page), border_(page.Description().border), footer_(page.Description().footer)
{
    PrintRequest::PrintDescription plain = page.Description();
    plain.border = false;
    plain.footer = false;
    page.Describe(plain);
}

PlainSheets::~PlainSheets()
{
    PrintRequest::PrintDescription framed = page_.Description();
    framed.border = border_;
    framed.footer = footer_;
    page_.Describe(framed);
}

qsizetype linesThatFit(const QStringList& lines, qsizetype from, double room,
                       const std::function<double(const QString&)>& height)
{
    const qsizetype left = lines.size() - from;
    if (left <= 0 || height(lines.at(from)) > room)
        return 0;
    const auto run = [&](qsizetype n) { return lines.mid(from, n).join(QChar(13)); };
    // In one font every further line adds the same pitch; a line drawn in a taller fallback
    // font adds more, which the check below finds.
    const double one = height(QStringLiteral("X"));
    const double pitch = height(QStringLiteral("X\rX")) - one;
    qsizetype n = left;
    if (pitch > 0)
        n = std::clamp<qsizetype>(1 + static_cast<qsizetype>((room - one) / pitch), 1, left);
    while (n > 1 && height(run(n)) > room)
        --n;
    while (n < left && height(run(n + 1)) <= room)
        ++n;
    return n;
}

namespace {

bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\r') || c == QLatin1Char('\n');
}

// The word in pieces no wider than `width`, cut between characters as the reader sees them
// (never inside a letter with its accents or a pair of surrogates); each piece holds at least
// one such character, however narrow the width.
QString cutWord(const platform::Graphics& g, const QString& word, double width, double firstWidth)
{
    std::vector<qsizetype> cuts;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, word);
    for (qsizetype p = finder.toNextBoundary(); p > 0; p = finder.toNextBoundary())
        cuts.push_back(p);
    QString out;
    qsizetype start = 0;
    size_t first = 0; // the first cut after `start`
    while (first < cuts.size()) {
        // The furthest cut whose piece still fits: a binary search over the cuts left.
        size_t lo = first, hi = cuts.size() - 1;
        while (lo < hi) {
            const size_t mid = (lo + hi + 1) / 2;
            if (g.StringWidth(word.mid(start, cuts[mid] - start)) <= (out.isEmpty() ? firstWidth : width))
                lo = mid;
            else
                hi = mid - 1;
        }
        if (!out.isEmpty())
            out += QChar(13);
        out += word.mid(start, cuts[lo] - start);
        start = cuts[lo];
        first = lo + 1;
    }
    return out;
}

} // namespace

QString breakWideWords(const platform::Graphics& g, const QString& text, double width, double firstLineIndent)
{
    const double widest = g.MaxCharWidth();
    if (width <= 0 || widest <= 0)
        return text;
    // A word of no more characters than this cannot be wider than the width (with room for
    // characters from a wider fallback font): most texts pass without a word measured.
    const auto safe = static_cast<qsizetype>(width / (2 * widest));
    if (text.size() <= safe)
        return text;
    // Most texts have no word to cut: they are answered as they are, nothing copied.
    QString out;
    qsizetype copied = 0; // text before this is in `out` already
    bool first = true;     // the next word is the text's first: its line begins at the indent
    for (qsizetype i = 0; i < text.size();) {
        if (isBlank(text.at(i))) {
            ++i;
            continue;
        }
        qsizetype j = i;
        while (j < text.size() && !isBlank(text.at(j)))
            ++j;
        if (j - i > safe) {
            const QString word = text.mid(i, j - i);
            if (g.StringWidth(word) > width) {
                // The first word's first piece shares its line with the indent (and any
                // blanks before it); cut to the width alone, its last character would wrap
                // onto a line of its own.
                double firstWidth = width;
                const QString before = text.left(i);
                if (first && firstLineIndent > 0 && !before.contains(QChar(13)) && !before.contains(QChar(10)))
                    firstWidth = width - firstLineIndent - (i > 0 ? g.StringWidth(before) : 0);
                out.reserve(text.size() + 8);
                out += QStringView(text).mid(copied, i - copied);
                out += cutWord(g, word, width, firstWidth);
                copied = j;
            }
        }
        first = false;
        i = j;
    }
    if (copied == 0)
        return text;
    out += QStringView(text).mid(copied);
    return out;
}

} // namespace PrintPages
