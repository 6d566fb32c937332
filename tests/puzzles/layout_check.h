#pragma once
// A word-list puzzle of given material printed with its solution into a real PDF and read
// back with pdftotext -bbox-layout, and what is wrong with its layout: two words printed
// over each other, a word or a line beyond the paper, a word of a clue or an answer missing.
#include "print/pdf_readback.h"
#include "puzzles/jumble_list.h"

#include "mainwindow/mainwindow1.h"
#include "model/globals.h"
#include "platform/random.h"
#include "puzzles/jumblechoice.h"
#include "text/letters.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <vector>

namespace layouttest {

using Globals::Integer;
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
};

struct Printed {
    std::vector<PdfWord> words;
    std::vector<Sheet> sheets;
    double width = 0, height = 0; // the paper, in points
    QStringList expected;         // every word of every clue and answer the run printed
};

// Tolerances. pdftotext gives every word the box of its font's full ascent and descent,
// 1.12 of the size for the fonts used here, a little more than the 1 line-height step the
// word lists advance by (ascent + 3 units): rows of a list that touch overlap by up to 7% of
// a box's height. A text printed over another overlaps it by far more, so boxes collide
// only where they share more than 15% of the shorter one's height. Across a row, words a
// page sets edge to edge (a leader and its clue) touch; half a unit is within the rounding
// of the reader's boxes, as it is at the paper's edge.
constexpr double kAcross = 0.5;
constexpr double kDownShare = 0.15;
constexpr double kPaper = 0.5;

inline bool collide(const PdfWord& a, const PdfWord& b)
{
    const double dx = std::min(a.xMax, b.xMax) - std::max(a.xMin, b.xMin);
    const double dy = std::min(a.yMax, b.yMax) - std::max(a.yMin, b.yMin);
    const double shorter = std::min(a.yMax - a.yMin, b.yMax - b.yMin);
    return dx > kAcross && dy > kDownShare * shorter;
}

inline QString describe(const PdfWord& w)
{
    return QStringLiteral("p%1 \"%2\" [%3..%4 x %5..%6]")
        .arg(w.page)
        .arg(w.text)
        .arg(w.xMin, 0, 'f', 1)
        .arg(w.xMax, 0, 'f', 1)
        .arg(w.yMin, 0, 'f', 1)
        .arg(w.yMax, 0, 'f', 1);
}

// What is wrong with the printed layout; empty when nothing is. At most `limit` faults.
inline QStringList faults(const Printed& p, int limit = 8)
{
    QStringList out;
    auto add = [&out, limit](const QString& s) {
        if (out.size() < limit)
            out << s;
    };
    std::vector<PdfWord> words = p.words;
    std::sort(words.begin(), words.end(), [](const PdfWord& a, const PdfWord& b) {
        return a.page != b.page ? a.page < b.page : a.yMin < b.yMin;
    });
    for (size_t i = 0; i < words.size(); ++i) {
        const PdfWord& a = words[i];
        if (a.xMin < -kPaper || a.yMin < -kPaper || a.xMax > p.width + kPaper || a.yMax > p.height + kPaper)
            add(QStringLiteral("beyond the paper: ") + describe(a));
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
    // A word broken across lines is read back as pieces in reading order: the text of every
    // page run together holds each expected word whole.
    QString all;
    for (const auto& w : p.words)
        if (onPaper(w.xMin, w.yMin) && onPaper(w.xMax, w.yMax))
            all += w.text;
    for (const QString& e : p.expected)
        if (!all.contains(e))
            add(QStringLiteral("not on paper: ") + e);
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
        cluefont = QStringLiteral("Arial");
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
        for (Integer c = 0; c <= 25; ++c)
            for (Integer r = 0; r <= 20; ++r) {
                fletter(c, r).clear();
                fill(c, r) = QStringLiteral("Q");
            }
        fxzone = m.type == 7 ? 20 : m.type == 6 ? 18 : 15;
        fyzone = m.type == 7 ? 8 : m.type == 6 ? 18 : 15;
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
        p.expected = expectedAfterRun(m);
        return p;
    }

    // A word of the list as the find-a-word keys case it.
    static QString cased(const QString& w)
    {
        return Globals::flettercase != 0 ? Letters::upperLetters(w) : Letters::lowerLetters(w);
    }

    // What the run must have put on paper, from what it chose.
    static QStringList expectedAfterRun(const Material& m)
    {
        using namespace Globals;
        QStringList texts;
        switch (m.type) {
        case 5:
        case 7:
            for (Integer i = 1; i <= ftotalwords; ++i)
                texts << cased(flist(i)); // the key lists the words in any style
            break;
        case 6:
            for (Integer i = 1; i <= ftotalwords; ++i)
                texts << cased(flist(i)) << (m.style == 4 ? currfclues(i) : anagram(i));
            break;
        case 11:
        case 13:
            for (Integer i = 0; i < TempFlist.count(); ++i)
                texts << TempFlist(i) << TempFClues(i);
            break;
        case 15:
            for (Integer i = 1; i <= ftotalwords; ++i)
                texts << anagram(i) << fclues(i);
            break;
        default: // the jumble family: the chosen words, and the clues the page lists
            for (Integer i = 1; i <= Jumbleword.size() && i <= Jword.ubound(); ++i) {
                if (m.type != 12) // code words spell their words a letter to a slot
                    texts << Jword(i);
                if (m.type == 9 || m.type == 12)
                    texts << jclues(i);
            }
            if (m.showSecretClue)
                texts << JumbleClue;
            break;
        }
        return unitsOf(texts);
    }

    QString last;
};

} // namespace layouttest
