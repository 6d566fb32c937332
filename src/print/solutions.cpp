// The solution layouts of the standard, communicative and no-peeky crosswords.
#include "print/solutions.h"

#include "print/inks.h"
#include "print/puzzlepages.h"
#include "model/casing.h"
#include "model/globals.h"
#include "platform/graphics.h"
#include "text/app.h"
#include "text/letters.h"

#include <cmath>

namespace PrintPages {

namespace {

using Globals::Integer;

// Where an answers box stands and how its text sits in it.
struct AnswerBox {
    double left, top, width;
    double measureWrap; // the width the box's height is measured at
    double drawWrap;    // the width the text is drawn wrapped at
    double textDx, textDy;
    double extra;       // added to the measured text height
};

double boxHeight(const platform::Graphics& g, const QString& text, const AnswerBox& b)
{
    return std::trunc(g.StringHeight(text, b.measureWrap) + b.extra);
}

void drawOneBox(platform::Graphics& g, const QString& text, const AnswerBox& b)
{
    g.DrawRoundRect(b.left, b.top, b.width, boxHeight(g, text, b), 20, 20);
    g.DrawString(text, b.left + b.textDx, b.top + b.textDy, b.drawWrap);
}

// Room kept between the end of the longest line and the box's frame: the frame's pen and
// the curve of its corners, so that no letter touches or crosses it.
constexpr double kFrameClearance = 3;

// The text's paragraphs: it breaks at CR LF, CR and LF alike.
QStringList paragraphsOf(const QString& text)
{
    QString normalised = text;
    normalised.replace(QStringLiteral("\r\n"), QStringLiteral("\r")).replace(QLatin1Char('\n'), QLatin1Char('\r'));
    return normalised.split(QLatin1Char('\r'));
}

// The lines of the answers text at `width`, broken only between answers ("n.ANSWER" and the
// blanks after it), so an answer stays whole beside its number; an answer that alone is wider
// than the box is broken between its letters, never inside one.
QStringList answerLines(const platform::Graphics& g, const QString& text, double width)
{
    QStringList lines;
    for (const QString& paragraph : paragraphsOf(text)) {
        QString line;
        double lineWidth = 0; // of the line with its trailing blanks
        qsizetype i = 0;
        while (i < paragraph.size()) {
            qsizetype j = i;
            while (j < paragraph.size() && paragraph.at(j) != QLatin1Char(' '))
                ++j;
            const QString word = paragraph.mid(i, j - i);
            while (j < paragraph.size() && paragraph.at(j) == QLatin1Char(' '))
                ++j;
            const QString blanks = paragraph.mid(i + word.size(), j - i - word.size());
            i = j;
            const double wordWidth = word.isEmpty() ? 0 : g.StringWidth(word);
            if (!line.isEmpty() && lineWidth + wordWidth > width) {
                lines << line;
                line.clear();
                lineWidth = 0;
            }
            if (line.isEmpty() && wordWidth > width) {
                // Too wide for any line: as many letters on each line as it takes.
                QString piece;
                for (const QString& letter : Letters::letterUnits(word)) {
                    if (!piece.isEmpty() && g.StringWidth(piece + letter) > width) {
                        lines << piece;
                        piece.clear();
                    }
                    piece += letter;
                }
                line = piece + blanks;
                lineWidth = g.StringWidth(line);
                continue;
            }
            line += word + blanks;
            lineWidth += blanks.isEmpty() ? wordWidth : g.StringWidth(word + blanks);
        }
        lines << line;
    }
    return lines;
}

// True when the painter's own lines of the text break only after blanks: between answers,
// never inside one.
bool breaksBetweenAnswers(const QString& text, const QStringList& lines)
{
    qsizetype at = 0;
    for (const QString& line : lines) {
        if (text.mid(at, line.size()) != line)
            return false; // not the text's own lines: lay it out here
        at += line.size();
        if (at < text.size() && text.at(at) == QLatin1Char('\r'))
            ++at; // the paragraph ends here
        else if (at < text.size() && !line.endsWith(QLatin1Char(' ')))
            return false; // broken inside an answer
    }
    return at == text.size();
}

// The answers text as the box shows it, laid out in the room between the text's start and
// the frame less its clearance: the painter's lines there, a line break before each, where
// they break only between answers; else the lines of `answerLines`.
QString fittedAnswers(const platform::Graphics& g, const QString& given, const AnswerBox& b)
{
    QString text = given;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\r")).replace(QLatin1Char('\n'), QLatin1Char('\r'));
    const double room = std::min(b.drawWrap, b.width - b.textDx - kFrameClearance);
    // Laid out once: each line then fits the drawn and the measured width as it stands, so
    // neither the box's height nor its drawing lays the text out again.
    const QStringList narrower = g.BreakLines(text, room);
    if (!narrower.isEmpty() && breaksBetweenAnswers(text, narrower))
        return narrower.join(QChar(13));
    return answerLines(g, text, room).join(QChar(13));
}

// The box in one piece when it fits (or the sheet cannot break); otherwise as many whole
// lines as fit on each sheet, every part in a box of its own, so no answer runs off a sheet.
void drawAnswerBox(platform::Graphics& g, const QString& given, AnswerBox b, const SheetFlow& flow)
{
    const QString text = fittedAnswers(g, given, b);
    if (!flow.canBreak() || b.top + boxHeight(g, text, b) <= flow.bottom) {
        drawOneBox(g, text, b);
        return;
    }
    // The painter's own lines of the text: the same lines the box drawn whole would show.
    QStringList lines = g.BreakLines(text, b.drawWrap);
    if (lines.isEmpty())
        lines = wrapLines(g, text, b.drawWrap);
    const auto height = [&g, &b](const QString& part) { return boxHeight(g, part, b); };
    qsizetype next = 0;
    bool freshSheet = false;
    while (next < lines.size()) {
        qsizetype count = linesThatFit(lines, next, flow.bottom - b.top, height);
        // A fresh sheet always takes at least one line, so the loop cannot run without end.
        if (count == 0 && freshSheet)
            count = 1;
        if (count > 0) {
            drawOneBox(g, lines.mid(next, count).join(QChar(13)), b);
            next += count;
        }
        if (next < lines.size()) {
            b.top = flow.nextSheet();
            freshSheet = true;
        }
    }
}

} // namespace

QString answerEntries(bool across, const QString& language)
{
    using namespace Globals;
    QString out;
    const Integer count = across ? ac : dc;
    for (Integer k = 1; k <= count; ++k) {
        const Integer number = across ? aq(k) : dq(k);
        const Integer word = across ? acl(k) : dcl(k);
        out += QString::number(number) + QLatin1Char('.') + upperWord(list(word), language) + QStringLiteral("   ");
    }
    return out;
}

QString answersText(const QString& acrossHeading, const QString& downHeading, const QString& language)
{
    const QChar cr(13);
    return acrossHeading + cr + answerEntries(true, language) + cr + cr + downHeading + cr + answerEntries(false, language);
}

QStringList wrapLines(const platform::Graphics& g, const QString& text, double width)
{
    QStringList lines;
    for (const QString& paragraph : paragraphsOf(text)) {
        // Words with the blanks that follow them; a line breaks only between such tokens.
        QStringList tokens;
        qsizetype i = 0;
        while (i < paragraph.size()) {
            qsizetype j = i;
            while (j < paragraph.size() && paragraph.at(j) != QLatin1Char(' '))
                ++j;
            while (j < paragraph.size() && paragraph.at(j) == QLatin1Char(' '))
                ++j;
            tokens << paragraph.mid(i, j - i);
            i = j;
        }
        // Each token is measured once, with and without its blanks: a line is as wide as its
        // tokens side by side (nothing kerns across a blank), so no line is measured again
        // for every token added to it.
        QString line;
        double lineWidth = 0; // of the line with its trailing blanks
        for (const QString& token : tokens) {
            const QString word = token.trimmed();
            const double wordWidth = word.isEmpty() ? 0 : g.StringWidth(word);
            const double tokenWidth = word.size() == token.size() ? wordWidth : g.StringWidth(token);
            if (!line.isEmpty() && lineWidth + wordWidth > width) {
                lines << line;
                line = token;
                lineWidth = tokenWidth;
            } else {
                line += token;
                lineWidth += tokenWidth;
            }
        }
        lines << line;
    }
    return lines;
}

void drawSolutionText(platform::Graphics& g, const PrintRequest::PrintOptions& o, const SheetFlow& flow)
{
    using namespace Globals;
    PuzzlePages::instance().cluenum();
    const QString text = answersText(App::kAcross(o.language).toUpper() + QLatin1Char(':'),
                                     App::kDown(o.language).toUpper(), o.language);
    const double W = g.Width();
    double top = 0;
    if (o.solutionType == 0)
        top = static_cast<double>(yzone * 20 + 130);
    else if (o.solutionType == 2)
        top = 100;
    const double left = std::trunc(10 + (W - 30 - 520) / 2);
    g.TextFont = QStringLiteral("Times");
    g.TextSize = 12;
    drawAnswerBox(g, text, {left, top, W - (left + 40), W - (left + 40), W - (left + 50), 10, 20, 30}, flow);
}

void drawSolutionSmall(platform::Graphics& g, const PrintRequest::PrintOptions& o, const SheetFlow& flow)
{
    using namespace Globals;
    const double W = g.Width();
    const double L = std::trunc(W / 2 - 5.0 * static_cast<double>(xzone));
    for (Integer r = 1; r <= yzone; ++r) {
        const double y = 90 + static_cast<double>(r - 1) * 10;
        for (Integer c = 1; c <= xzone; ++c) {
            const double x = L + static_cast<double>(c - 1) * 10;
            g.ForeColor = kBlack;
            if (totalwords < 1)
                continue;
            const QString& cell = letter(c, r);
            g.ForeColor = cell.isEmpty() ? kGrey : kWhite;
            g.FillRect(x, y, 11, 11);
            g.ForeColor = kBlack;
            g.DrawRect(x, y, 11, 11);
            if (cell.isEmpty())
                continue;
            g.TextFont = QStringLiteral("Times");
            g.TextSize = 6;
            const double h = g.TextHeight();
            const double w = g.StringWidth(cell);
            g.DrawString(o.letterCase == 1 ? cell : lowerGridCell(c, r, puzzleCase(o.language)), x + (10 - w) / 2 + 0.5, y + 11 - h / 2);
        }
    }
    // Only the answers box reads the numbering, so it runs after the grid.
    PuzzlePages::instance().cluenum();
    const QString text = answersText(App::kAcross(o.language), App::kDown(o.language), o.language);
    g.TextFont = QStringLiteral("Times");
    g.TextSize = 12;
    const double B = std::trunc(W / 2 - 125);
    const double T = 100 + 10 * static_cast<double>(yzone);
    drawAnswerBox(g, text, {B, T, 250, 240, 240, 10, 15, 50}, flow);
}

} // namespace PrintPages

void PuzzlePages::DrawCrosswordSolText(platform::Graphics& g, const PrintRequest::PrintDescription& d)
{
    PrintPages::drawSolutionText(g, d, {});
}

void PuzzlePages::DrawCrosswordSolSmall(platform::Graphics& g, qint64, const PrintRequest::PrintDescription& d)
{
    PrintPages::drawSolutionSmall(g, d, {});
}

void PuzzlePages::DrawCrosswordSol(platform::Graphics& g, qint64 n, const PrintRequest::PrintDescription& d)
{
    using namespace Globals;
    cluenum();
    const double xoff = static_cast<double>((25 - xzone) * 20 / 2);
    for (Integer r = 1; r <= yzone; ++r) {
        const double y = 90 + static_cast<double>(r - 1) * 20;
        for (Integer c = 1; c <= xzone; ++c) {
            const double x = static_cast<double>(n) + xoff + static_cast<double>(c - 1) * 20;
            g.ForeColor = QColor(0, 0, 0);
            const QString& cell = letter(c, r);
            if (totalwords <= 0 || cell.isEmpty())
                continue;
            g.DrawRect(x, y, 20, 20);
            if (clnum(c, r) > 0) {
                g.TextFont = QStringLiteral("Times");
                g.TextSize = static_cast<double>(d.numberSize);
                g.DrawString(QString::number(clnum(c, r)), x + 2, y + static_cast<double>(d.numberSize) - 1);
            }
            g.TextFont = d.puzzleFont;
            g.TextSize = 12;
            const double w = g.StringWidth(cell);
            g.DrawString(d.letterCase == 1 ? cell : lowerGridCell(c, r, puzzleCase(d.language)), x + (20 - w) / 2 + 0.5, y + 18);
        }
    }
}
