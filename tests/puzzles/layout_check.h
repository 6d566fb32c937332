#pragma once
// A word-list puzzle of given material printed with its solution into a real PDF and read
// back with pdftotext -bbox-layout, and what is wrong with its layout: two words printed
// over each other, a word or a line beyond the paper, a word of a clue or an answer missing.
#include "print/pdf_readback.h"
#include "puzzles/jumble_list.h"

#include "mainwindow/mainwindow1.h"
#include "model/globals.h"
#include "platform/graphics.h"
#include "platform/random.h"
#include "puzzles/jumblechoice.h"
#include "text/letters.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHash>
#include <QRawFont>
#include <QRegularExpression>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <vector>

namespace layouttest {

using Globals::Integer;
using printtest::describe;
using printtest::PdfWord;
using printtest::Sheet;

struct Material {
    Integer type = 13;     // the worksheet
    Integer style = 1;     // the list style of the find-a-word family
    int size = 12;         // the clue size
    QString paper = QStringLiteral("Letter");
    QStringList words;
    QStringList clues;     // at the words' indexes; missing ones empty
    QString secret;        // the jumble family's secret word
    QString secretClue;
    bool showSecretClue = false;
    QString caption;       // the cartoon's
    unsigned seed = 1;     // of the program's own shuffles (word match, scrambles, code)
    bool lowerCase = false; // the page's letter case
    QString title;          // the puzzle's title, when not the usual one
    QString footer;         // the footer's text, when not the usual one
    int gridWidth = 0, gridHeight = 0; // the find-a-word grid's, when not the usual one
    QString puzzleFont;     // the words' face, when not the usual Arial
    QString clueFont;       // the clues' face, when not the usual Arial
};

inline Material material(Integer type, int size, const QStringList& words, const QStringList& clues,
                         const QString& secret = {}, const QString& paper = QStringLiteral("Letter"))
{
    Material m;
    m.type = type;
    m.size = size;
    m.words = words;
    m.clues = clues;
    m.secret = secret;
    m.paper = paper;
    return m;
}

struct Printed {
    std::vector<PdfWord> words;
    std::vector<Sheet> sheets;
    double width = 0, height = 0; // the paper, in points
    // Every word of every clue and answer the run printed: those of the puzzle's sheets, and
    // those of its key's (the sheets from the one that starts with "Solution" under the title).
    QStringList expected;
    QStringList expectedKey;
};

// The first page of the key: the first after page 1 with "Solution" near its top; past the
// last page when there is none.
inline int keyPage(const std::vector<PdfWord>& words)
{
    int first = 0;
    for (const auto& w : words)
        if (w.page > 1 && w.text == QStringLiteral("Solution") && w.yMax < 250 && (first == 0 || w.page < first))
            first = w.page;
    int last = 0;
    for (const auto& w : words)
        last = std::max(last, w.page);
    return first > 0 ? first : last + 1;
}

// Tolerances. pdftotext gives every word the box of its font's full ascent and descent,
// 1.12 of the size for the page's own fonts, a little more than the 1 line-height step the
// word lists advance by (ascent + 3 units): rows of a list that touch overlap by up to 7% of
// a box's height. A text printed over another overlaps it by far more, so boxes collide
// only where they share more than 15% of the shorter one's height. Across a row, words a
// page sets edge to edge (a leader and its clue) touch; half a unit is within the rounding
// of the reader's boxes, as it is at the paper's edge.
constexpr double kAcross = 0.5;
constexpr double kDownShare = 0.15;
constexpr double kPaper = 0.5;

// Where a word's characters come from a fallback font whose box is taller than the page's
// own font's (a Chinese font may give its lines 1.3 of the size), the reader's box reaches
// well beyond what that font inks: rows that touch would seem to overlap. Such a word is
// judged on the box the page's font gives its size and baseline, grown to the ink its
// glyphs really take, which is what a reader of the page sees. Measured in the clue font,
// whose fallbacks the page's other texts share.
struct WordBand {
    bool taller = false;     // a fallback font with a taller box than the page's font drew it
    double boxAscent = 0;    // that font's box, in sizes
    double boxDescent = 0;
    double ascent = 0;       // the page's font's box grown to the glyphs' ink, in sizes
    double descent = 0;
};

inline WordBand bandOf(const QString& text)
{
    static QHash<QString, WordBand> kept;
    // The face the page draws the clue font in, whatever a family of that name resolves to.
    const QString face = platform::Graphics::mapFamily(Globals::cluefont);
    const QString key = face + QLatin1Char('\n') + text;
    if (const auto it = kept.constFind(key); it != kept.constEnd())
        return *it;
    constexpr double kSize = 100;
    QFont font(face);
    font.setPixelSize(static_cast<int>(kSize));
    const QFontMetricsF own(font);
    WordBand band;
    band.ascent = own.ascent() / kSize;
    band.descent = own.descent() / kSize;
    QTextLayout layout(text, font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (line.isValid())
        line.setLineWidth(1e6);
    layout.endLayout();
    double ownBox = band.ascent + band.descent;
    double inkTop = 0, inkBottom = 0;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        const QRawFont raw = run.rawFont();
        const double a = raw.ascent() / kSize, d = raw.descent() / kSize;
        if (a + d > ownBox + 1e-6) {
            ownBox = a + d;
            band.taller = true;
            band.boxAscent = a;
            band.boxDescent = d;
        }
        for (const quint32 glyph : run.glyphIndexes()) {
            const QRectF ink = raw.boundingRect(glyph);
            inkTop = std::min(inkTop, ink.top() / kSize);
            inkBottom = std::max(inkBottom, ink.bottom() / kSize);
        }
    }
    band.ascent = std::max(band.ascent, -inkTop);
    band.descent = std::max(band.descent, inkBottom);
    kept.insert(key, band);
    return band;
}

// The word's box as collisions are judged: the reader's, or for a word in a taller-boxed
// fallback font the band at its baseline described above.
inline PdfWord judgedBox(const PdfWord& w)
{
    const WordBand band = bandOf(w.text);
    if (!band.taller)
        return w;
    PdfWord out = w;
    const double size = (w.yMax - w.yMin) / (band.boxAscent + band.boxDescent);
    const double baseline = w.yMin + band.boxAscent * size;
    out.yMin = baseline - band.ascent * size;
    out.yMax = baseline + band.descent * size;
    return out;
}

inline bool collide(const PdfWord& a, const PdfWord& b)
{
    const double dx = std::min(a.xMax, b.xMax) - std::max(a.xMin, b.xMin);
    const double dy = std::min(a.yMax, b.yMax) - std::max(a.yMin, b.yMin);
    const double shorter = std::min(a.yMax - a.yMin, b.yMax - b.yMin);
    return dx > kAcross && dy > kDownShare * shorter;
}

// What is wrong with the printed layout; empty when nothing is. At most `limit` faults.
inline QStringList faults(const Printed& p, int limit = 8)
{
    QStringList out;
    auto add = [&out, limit](const QString& s) {
        if (out.size() < limit)
            out << s;
    };
    // The paper's edge is judged on the reader's whole box, collisions on the judged one.
    std::vector<PdfWord> words;
    for (const PdfWord& w : p.words) {
        if (w.xMin < -kPaper || w.yMin < -kPaper || w.xMax > p.width + kPaper || w.yMax > p.height + kPaper)
            add(QStringLiteral("beyond the paper: ") + describe(w));
        words.push_back(judgedBox(w));
    }
    std::sort(words.begin(), words.end(), [](const PdfWord& a, const PdfWord& b) {
        return a.page != b.page ? a.page < b.page : a.yMin < b.yMin;
    });
    for (size_t i = 0; i < words.size(); ++i) {
        const PdfWord& a = words[i];
        for (size_t j = i + 1; j < words.size() && words[j].page == a.page && words[j].yMin < a.yMax; ++j)
            if (collide(a, words[j]))
                add(QStringLiteral("over each other: ") + describe(a) + QStringLiteral(" / ") + describe(words[j]));
    }
    const auto onPaper = [&p](double x, double y) {
        return x >= -kPaper && y >= -kPaper && x <= p.width + kPaper && y <= p.height + kPaper;
    };
    for (size_t s = 0; s < p.sheets.size(); ++s)
        for (const auto& op : p.sheets[s]) {
            using K = platform::GraphicsOp::Kind;
            bool inside = true;
            if (op.kind == K::Line)
                inside = onPaper(op.x, op.y) && onPaper(op.w, op.h);
            else if (op.kind == K::Rect || op.kind == K::RoundRect || op.kind == K::Oval || op.kind == K::FillRect)
                inside = onPaper(op.x, op.y) && onPaper(op.x + op.w, op.y + op.h);
            if (!inside)
                add(QStringLiteral("line beyond the paper on sheet %1 at (%2, %3)-(%4, %5)")
                        .arg(s + 1)
                        .arg(op.x)
                        .arg(op.y)
                        .arg(op.kind == K::Line ? op.w : op.x + op.w)
                        .arg(op.kind == K::Line ? op.h : op.y + op.h));
        }
    // Nothing crosses the sides of the page's border line (its pen reaches a unit either side
    // of the line) nor the lines of the footer's band.
    using K = platform::GraphicsOp::Kind;
    for (size_t s = 0; s < p.sheets.size(); ++s) {
        const int page = static_cast<int>(s) + 1;
        const platform::GraphicsOp* border = nullptr;
        const platform::GraphicsOp* band = nullptr;
        for (const auto& op : p.sheets[s]) {
            if (op.kind == K::RoundRect && op.penWidth == 2 && !border)
                border = &op;
            if (op.kind == K::Rect && op.h == 15 && op.w > 300 && !band)
                band = &op;
        }
        if (border) {
            const double inLeft = border->x + border->penWidth / 2, inRight = border->x + border->w - border->penWidth / 2;
            for (const auto& w : p.words)
                if (w.page == page && (w.xMin < inLeft - kAcross || w.xMax > inRight + kAcross))
                    add(QStringLiteral("over the border line: ") + describe(w));
            for (const auto& op : p.sheets[s]) {
                double left = 0, right = 0;
                if (op.kind == K::Line) {
                    left = std::min(op.x, op.w);
                    right = std::max(op.x, op.w);
                } else if (op.kind == K::Rect || op.kind == K::Oval) {
                    left = op.x;
                    right = op.x + op.w;
                } else {
                    continue;
                }
                const double pen = op.penWidth / 2;
                if (left - pen < inLeft - kAcross || right + pen > inRight + kAcross)
                    add(QStringLiteral("line over the border line on sheet %1 at x %2..%3").arg(page).arg(left).arg(right));
            }
        }
        if (band)
            for (const auto& w : p.words) {
                const bool across = w.xMax > band->x && w.xMin < band->x + band->w;
                const auto crosses = [&w](double y) { return w.yMin < y - kAcross && w.yMax > y + kAcross; };
                if (w.page == page && across && (crosses(band->y) || crosses(band->y + band->h)))
                    add(QStringLiteral("over the footer's band: ") + describe(w));
            }
    }
    // Every sheet's footer carries its own number: "Page" (or "page") and then the sheet's.
    for (size_t i = 0; i + 1 < p.words.size(); ++i) {
        const PdfWord& w = p.words[i];
        const PdfWord& n = p.words[i + 1];
        bool number = false;
        n.text.toInt(&number);
        if ((w.text == QStringLiteral("Page") || w.text == QStringLiteral("page")) && n.page == w.page && number &&
            w.yMin > p.height - 80 && n.text.toInt() != w.page)
            add(QStringLiteral("footer of page %1 reads %2").arg(w.page).arg(n.text));
    }
    // A word broken across lines is read back as pieces in reading order: the text of the
    // puzzle's pages run together holds each of its expected words whole, that of the key's
    // pages each of the key's. The reader may join a line of one column with the same line
    // of the next; so the pieces are also run together a column at a time (by where they
    // start, in bands of 60 units), and either run will do.
    const int key = keyPage(p.words);
    std::vector<const PdfWord*> byColumn;
    QString puzzle, keyText;
    for (const auto& w : p.words)
        if (onPaper(w.xMin, w.yMin) && onPaper(w.xMax, w.yMax)) {
            (w.page < key ? puzzle : keyText) += w.text;
            byColumn.push_back(&w);
        }
    std::stable_sort(byColumn.begin(), byColumn.end(), [](const PdfWord* a, const PdfWord* b) {
        const int ca = static_cast<int>(a->xMin / 60), cb = static_cast<int>(b->xMin / 60);
        return a->page != b->page ? a->page < b->page : ca != cb ? ca < cb : a->yMin < b->yMin;
    });
    // Within a column, words whose heights overlap by half the shorter stand on one line,
    // left to right.
    for (size_t i = 0; i < byColumn.size();) {
        size_t j = i + 1;
        const PdfWord* first = byColumn[i];
        const auto column = [](const PdfWord* w) { return std::pair(w->page, static_cast<int>(w->xMin / 60)); };
        while (j < byColumn.size() && column(byColumn[j]) == column(first) &&
               std::min(first->yMax, byColumn[j]->yMax) - byColumn[j]->yMin >
                   0.5 * std::min(first->yMax - first->yMin, byColumn[j]->yMax - byColumn[j]->yMin))
            ++j;
        std::stable_sort(byColumn.begin() + static_cast<std::ptrdiff_t>(i), byColumn.begin() + static_cast<std::ptrdiff_t>(j),
                         [](const PdfWord* a, const PdfWord* b) { return a->xMin < b->xMin; });
        i = j;
    }
    QString puzzleColumns, keyColumns;
    for (const PdfWord* w : byColumn)
        (w->page < key ? puzzleColumns : keyColumns) += w->text;
    // A clue begun beside its row and run on to the next sheet: its pieces run together a
    // column at a time across the sheets, the footers left out.
    std::vector<const PdfWord*> acrossSheets;
    for (const PdfWord* w : byColumn)
        if (w->yMin < p.height - 80)
            acrossSheets.push_back(w);
    // Stable: within a column of a sheet the words keep their reading order, line by line.
    std::stable_sort(acrossSheets.begin(), acrossSheets.end(), [key](const PdfWord* a, const PdfWord* b) {
        const int ca = static_cast<int>(a->xMin / 60), cb = static_cast<int>(b->xMin / 60);
        const bool ka = a->page >= key, kb = b->page >= key;
        return ka != kb ? kb : ca != cb ? ca < cb : a->page < b->page;
    });
    QString puzzleRun, keyRun;
    for (const PdfWord* w : acrossSheets)
        (w->page < key ? puzzleRun : keyRun) += w->text;
    for (const QString& e : p.expected)
        if (!puzzle.contains(e) && !puzzleColumns.contains(e) && !puzzleRun.contains(e))
            add(QStringLiteral("not on the puzzle's pages (before page %1): ").arg(key) + e);
    for (const QString& e : p.expectedKey)
        if (!keyText.contains(e) && !keyColumns.contains(e) && !keyRun.contains(e))
            add(QStringLiteral("not on the key's pages (from page %1): ").arg(key) + e);
    return out;
}

// The words of texts, split at blanks, as the reader gives them back (its entities decoded).
inline QStringList unitsOf(const QStringList& texts)
{
    QStringList out;
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    for (const QString& t : texts)
        for (const QString& w : t.split(blanks, Qt::SkipEmptyParts))
            out << w;
    return out;
}

class LayoutTest : public printtest::PdfPrintTest {
protected:
    void SetUp() override
    {
        PdfPrintTest::SetUp();
        printtest::gridOptions();
        printsolutionOn();
    }
    static void printsolutionOn()
    {
        using namespace Globals;
        printsolution = true;
        printborder = true;
        printfooter = true;
        footer = QStringLiteral("Page *PageNumber*");
        Lines = 2;
        hints = 1;
    }

    // Prints the material with its solution into `name`.pdf.
    Printed printMaterial(const Material& m, const QString& name)
    {
        using namespace Globals;
        jumbletest::list(m.words, m.secret, m.clues);
        cluefont = m.clueFont.isEmpty() ? QStringLiteral("Arial") : m.clueFont;
        if (!m.puzzleFont.isEmpty())
            puzzlefont = m.puzzleFont;
        cluesize = m.size;
        worksheet = m.type;
        Pworksheet = m.type;
        wordlisttype = m.style;
        flettercase = m.lowerCase ? 0 : 1;
        lettercase = flettercase;
        JumbleClue = m.secretClue;
        printjumblesolclue = m.showSecretClue;
        Caption = m.caption;
        printclues = true;
        footer = m.footer.isEmpty() ? QStringLiteral("Page *PageNumber*") : m.footer;
        Puzzletitle = m.title.isEmpty() ? QStringLiteral("Crossword Puzzle") : m.title;
        for (Integer c = 0; c <= 25; ++c)
            for (Integer r = 0; r <= 20; ++r) {
                fletter(c, r).clear();
                fill(c, r) = QStringLiteral("Q");
            }
        fxzone = m.type == 7 ? 20 : m.type == 6 ? 18 : 15;
        fyzone = m.type == 7 ? 8 : m.type == 6 ? 18 : 15;
        if (m.gridWidth > 0) {
            fxzone = m.gridWidth;
            fyzone = m.gridHeight;
        }
        misscnt = 0;
        for (Integer i = 1; i <= 200; ++i)
            currfclues(i) = i <= m.words.size() && i <= m.clues.size() ? m.clues.at(static_cast<int>(i - 1)) : QString();
        MainWindow1::instance().Instruct();
        platform::random().seed(m.seed);
        const QString file = dir.filePath(name + QStringLiteral(".pdf"));
        Printed p;
        p.sheets = printtest::print(platform::DialogAnswer::print(file, 0, 0, m.paper));
        p.words = printtest::wordsOf(file, true);
        last = file;
        const bool a4 = m.paper == QStringLiteral("A4");
        p.width = a4 ? 595.28 : 612;
        p.height = a4 ? 841.89 : 792;
        p.expected = expectedAfterRun(m, false);
        p.expectedKey = expectedAfterRun(m, true);
        return p;
    }

    // A word of the list as the find-a-word keys case it.
    static QString cased(const QString& w)
    {
        return Globals::flettercase != 0 ? Letters::upperLetters(w) : Letters::lowerLetters(w);
    }

    // What the run must have put on the puzzle's pages, or with `key` on its key's, from what
    // it chose.
    static QStringList expectedAfterRun(const Material& m, bool key)
    {
        using namespace Globals;
        QStringList texts;
        switch (m.type) {
        case 5:
        case 7:
            if (key)
                for (Integer i = 1; i <= ftotalwords; ++i)
                    texts << cased(flist(i)); // the key lists the words in any style
            break;
        case 6:
            for (Integer i = 1; i <= ftotalwords; ++i)
                texts << (key ? cased(flist(i)) : m.style == 4 ? currfclues(i) : anagram(i));
            break;
        case 11:
        case 13: // both pages list the words; word match's puzzle and both keys their clues
            for (Integer i = 0; i < TempFlist.count(); ++i) {
                texts << TempFlist(i);
                if (key || m.type == 11)
                    texts << TempFClues(i);
            }
            break;
        case 15: // the puzzle's clues; the key's scrambles (each page scrambles afresh)
            for (Integer i = 1; i <= ftotalwords; ++i)
                texts << (key ? anagram(i) : fclues(i));
            break;
        default: // the jumble family: the key's chosen words, and the clues the puzzle lists
            for (Integer i = 1; i <= Jumbleword.size() && i <= Jword.ubound(); ++i) {
                if (key && m.type != 12) // code words spell their words a letter to a slot
                    texts << Jword(i);
                if (!key && (m.type == 9 || m.type == 12))
                    texts << jclues(i);
            }
            if (!key && m.showSecretClue)
                texts << JumbleClue;
            break;
        }
        return unitsOf(texts);
    }

    QString last;
};

// Han characters from a fixed stretch of the common block.
inline QString hanText(int n, int from = 0)
{
    QString s;
    for (int i = 0; i < n; ++i)
        s += QChar(0x4E2D + (from + i * 7) % 500);
    return s;
}

} // namespace layouttest
