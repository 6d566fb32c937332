// The word jumble and clue jumble pages: the distinct jumble words scrambled and numbered,
// each over a row of answer blanks with a box over every carrying letter; the clue jumble
// adds the numbered clues; then the secret word's clue and one box per letter of it. The
// solution pages repeat the rows with the answers written in, from what the puzzle page of
// the same print run chose.
#include "print/puzzlepages.h"
#include "model/globals.h"
#include "platform/eventloop.h"
#include "print/inks.h"
#include "print/page.h"
#include "print/sheetflow.h"
#include "puzzles/rowlayout.h"
#include "puzzles/wordpages.h"
#include "text/letters.h"
#include "text/app.h"

#include <algorithm>
#include <vector>

namespace {

using namespace WordPages;
using Globals::Integer;
using platform::Graphics;


struct RowShape {
    int blank;   // length of an answer blank
    int pitch;   // from one blank to the next
    int boxTop;  // the carrying box's top above the blank
    int boxW, boxH;
    int advance; // added after a row's height
};
constexpr RowShape kWordRows{13, 16, 16, 13, 15, 15};
constexpr RowShape kCluePuzzleRows{15, 18, 18, 15, 17, 10};
constexpr RowShape kSolutionRows{13, 16, 16, 13, 15, 15};

// The rows of the jumble words from line y; answers the line below the last, or -1 once
// nothing more prints. A word that carries several letters gets one row, with a box over
// each of its carrying positions. The blanks stand from 280 while they fit beside the word
// within the margins, else narrower or on a line of their own; a row that would reach the
// footer goes on a further sheet. With `rowClues` the clue of each row's introducing entry
// is collected in row order.
int drawRows(Page& page, Graphics& g, const PrintRequest::PrintDescription& d, int y, bool answers, const RowShape& s,
             QStringList* rowClues)
{
    using namespace Globals;
    const Integer n = Jumbleword.size();
    std::vector<char> shown(static_cast<size_t>(n + 1), 0);
    const QColor text = answers ? kBlack : textColour(d);
    const QColor blank = answers ? kBlack : blankColour(d);
    int k = 0;
    const double wordX = afterLabel(g, widestLabel(g, static_cast<int>(n), {}, QStringLiteral(".")), 50, 75);
    for (Integer p = 1; p <= n; ++p) {
        platform::yieldToEventLoop();
        if (shown[static_cast<size_t>(p)])
            continue;
        const QString shownWord = answers ? Jword(p) : anagram(p);
        const Fitted fitted = fitWords(g, shownWord, 275 - (wordX - 75), 275 - (wordX - 75));
        const QString w = Jword(p);
        g.TextFont = d.puzzleFont;
        const BlankRow row = fitBlankRow({.count = static_cast<int>(anagram(p).size()),
                                          .left = 280,
                                          .pitch = double(s.pitch),
                                          .blank = double(s.blank),
                                          .textEnd = wordX + fittedWidth(g, fitted),
                                          .right = rowRight(page.PrintAreaRight()),
                                          .minPitch = letterPitch(g, Letters::letterUnits(w)),
                                          .ownLineLeft = wordX});
        const double ratio = row.pitch / s.pitch;
        const int drop = row.below ? ownLineDrop(g, shownWord, s.boxTop + 2) : 0;
        if (k > 0 && y + drop + 3 > page.FooterTop()) {
            if (!nextSheet(page))
                return -1;
            textStyle(g);
            y = page.BodyTop() + 50;
        }
        ++k;
        g.ForeColor = text;
        g.DrawString(QString::number(k) + QStringLiteral("."), 50, y);
        drawFitted(g, fitted, wordX, y);
        if (rowClues)
            *rowClues << jclues(p);
        g.ForeColor = blank;
        const int by = y + drop;
        for (int b = 1; b <= anagram(p).size(); ++b) {
            const double x = row.x(b);
            g.DrawLine(x, by, x + row.blank, by);
            for (Integer q = 1; q <= n; ++q) {
                if (Jword(q).compare(w, Qt::CaseInsensitive) != 0)
                    continue;
                shown[static_cast<size_t>(q)] = 1;
                if (jpos(q) == b)
                    g.DrawRect(x, by - s.boxTop, s.boxW * ratio, s.boxH);
            }
            if (answers && b <= w.size()) {
                g.TextFont = d.puzzleFont;
                const QString c = w.mid(b - 1, 1);
                g.DrawString(c, x + itrunc((row.blank - g.StringWidth(c)) / 2), by - 5);
            }
        }
        y = itrunc(y + std::max(g.StringHeight(anagram(p), 200), fittedHeight(g, fitted)) + s.advance) + drop;
    }
    return y;
}

// The gap above the secret clue: twice one line of the text style (the hint after the last
// jumble word, which is empty) plus 5 each.
int clueGap(Graphics& g, int y)
{
    const Integer n = Globals::Jumbleword.size();
    const double h = g.StringHeight(Globals::anagram(std::min<Integer>(n + 1, 200)), 200);
    return itrunc(y + (h + 5) * 2);
}

// Starts a further sheet when a block `need` high would reach the footer from y; false once
// nothing more prints.
bool makeRoom(Page& page, int& y, int need)
{
    if (y + need <= page.FooterTop())
        return true;
    if (!nextSheet(page))
        return false;
    textStyle(page.g());
    y = page.BodyTop() + 50;
    return true;
}

// "Solution:" and one box per letter of the secret word (its letters written in on the
// solution pages) below the secret clue drawn from y, `drawnClue` high as drawn (0 where
// none is); `measureWidth` is the wrap at which the clue's space is measured. The boxes
// stand from 180 on a 25-unit pitch while they fit inside the border.
void drawSolutionRow(Page& page, Graphics& g, const PrintRequest::PrintDescription& d, int y, double measureWidth,
                     double drawnClue, const QString& label, const QColor& labelColour, const QColor& boxColour,
                     bool letters)
{
    using namespace Globals;
    g.Bold = true;
    y = itrunc(y + std::max(g.StringHeight(d.secretClue, measureWidth), drawnClue) + 5);
    if (!makeRoom(page, y, 22))
        return;
    g.Bold = true;
    g.ForeColor = labelColour;
    g.DrawString(label, 60, y + 10);
    const double labelEnd = 60 + g.StringWidth(label);
    g.Bold = false;
    g.ForeColor = boxColour;
    drawSecretBoxes(page, g, y, labelEnd, letters);
}

// The secret word's clue as it is drawn across the page, a run wider than the page broken.
QString secretClueText(Graphics& g, const QString& clue) { return PrintPages::breakWideWords(g, clue, g.Width() - 120); }

// Draws it at (60, y); answers its height as drawn.
double drawJumbleClueText(Graphics& g, const QString& clue, int y)
{
    const QString drawn = secretClueText(g, clue);
    g.DrawString(drawn, 60, y, g.Width() - 120);
    return g.StringHeight(drawn, g.Width() - 120);
}

// The room the secret clue's heading and clue take from the heading's line on.
int secretClueNeed(Graphics& g, const PrintRequest::PrintDescription& d)
{
    headingStyle(g, d, g.ForeColor);
    const int heading = itrunc(g.StringHeight(QStringLiteral("Secret Jumble Clue"), 200) + 5);
    textStyle(g);
    const double width = g.Width() - 120;
    const QString& clue = d.secretClue;
    return heading + itrunc(std::max(g.StringHeight(clue, width), g.StringHeight(secretClueText(g, clue), width)) + 5);
}

QString solutionLabel(const PrintRequest::PrintOptions& o) { return App::kSolution(o.language) + QStringLiteral(":"); }

// The secret word's jumble words and their scrambles, in the jumbles' own hint style.
void prepare(PuzzlePages& w, Graphics& g, const PrintRequest::PrintDescription& d)
{
    caseList(d, true);
    w.Jumble(g);
    w.Scramble(5);
}

} // namespace

void PuzzlePages::DrawJumbleWord(Page& page, Graphics& g, const PrintRequest::PrintDescription& d)
{
    using namespace Globals;
    prepare(*this, g, d);
    headingStyle(g, d, headingColour(d));
    g.DrawString(QStringLiteral("Jumble Words"), 60, page.CurrentLine + 10);
    textStyle(g);
    int y = drawRows(page, g, d, page.CurrentLine + 32, false, kWordRows, nullptr);
    if (y < 0)
        return;
    double drawnClue = 0;
    if (d.solutionClue) {
        y = clueGap(g, y);
        if (!makeRoom(page, y, secretClueNeed(g, d)))
            return;
        headingStyle(g, d, headingColour(d));
        g.DrawString(QStringLiteral("Secret Jumble Clue"), 60, y);
        textStyle(g);
        g.ForeColor = textColour(d);
        y = itrunc(y + g.StringHeight(QStringLiteral("Secret Jumble Clue"), 200) + 5);
        drawnClue = drawJumbleClueText(g, d.secretClue.isEmpty() ? QStringLiteral("No Clue available.") : d.secretClue, y);
    }
    drawSolutionRow(page, g, d, y, 200, drawnClue, solutionLabel(d), headingColour(d), blankColour(d), false);
}

void PuzzlePages::DrawJumbleWordSol(Page& page, Graphics& g, const PrintRequest::PrintDescription& d)
{
    using namespace Globals;
    headingStyle(g, d, kBlack);
    g.DrawString(QStringLiteral("Jumble Words"), 60, page.BodyTop() + 80);
    textStyle(g);
    int y = drawRows(page, g, d, page.BodyTop() + 110, true, kSolutionRows, nullptr);
    if (y < 0)
        return;
    y = clueGap(g, y);
    if (!makeRoom(page, y, secretClueNeed(g, d)))
        return;
    headingStyle(g, d, kBlack);
    g.DrawString(QStringLiteral("Secret Jumble Clue"), 60, y);
    textStyle(g);
    y = itrunc(y + g.StringHeight(QStringLiteral("Secret Jumble Clue"), 200) + 5);
    const double drawnClue = drawJumbleClueText(g, d.secretClue, y);
    drawSolutionRow(page, g, d, y, g.Width() - 180, drawnClue, solutionLabel(d), kBlack, kBlack, true);
}

namespace {

// The heading and the clue of the secret word, drawn after its own height as the clue
// jumble does; -1 once nothing more prints. `drawnClue` is the clue's height as drawn.
int drawSecretClue(Page& page, Graphics& g, const PrintRequest::PrintDescription& d, int y, const QColor& heading,
                   const QColor& text, double& drawnClue)
{
    headingStyle(g, d, heading);
    const int above = itrunc(g.StringHeight(QStringLiteral("Secret Jumble Clue"), 200) + 5);
    if (!makeRoom(page, y, above + secretClueNeed(g, d)))
        return -1;
    headingStyle(g, d, heading);
    y += above;
    g.DrawString(QStringLiteral("Secret Jumble Clue"), 60, y);
    textStyle(g);
    g.ForeColor = text;
    y = itrunc(y + g.StringHeight(QStringLiteral("Secret Jumble Clue"), 200) + 5);
    drawnClue = drawJumbleClueText(g, d.secretClue, y);
    return y;
}

} // namespace

void PuzzlePages::DrawJumbleClue(Page& page, Graphics& g, const PrintRequest::PrintDescription& d)
{
    using namespace Globals;
    prepare(*this, g, d);
    headingStyle(g, d, headingColour(d));
    g.DrawString(QStringLiteral("Jumble Words"), 60, page.CurrentLine + 20);
    textStyle(g);
    QStringList rowClues;
    int y = drawRows(page, g, d, page.CurrentLine + 42, false, kCluePuzzleRows, &rowClues);
    if (y < 0)
        return;

    headingStyle(g, d, headingColour(d));
    if (!makeRoom(page, y, itrunc(g.StringHeight(QStringLiteral("Jumble Clues"), 200) + 25)))
        return;
    headingStyle(g, d, headingColour(d));
    g.DrawString(QStringLiteral("Jumble Clues"), 60, y);
    textStyle(g);
    g.ForeColor = textColour(d);
    y = itrunc(y + g.StringHeight(QStringLiteral("Jumble Clues"), 200) + 5);
    const auto continued = [&page, &g, &d] {
        if (!nextSheet(page))
            return -1;
        headingStyle(g, d, headingColour(d));
        g.DrawString(QStringLiteral("Jumble Clues"), 60, 98);
        textStyle(g);
        g.ForeColor = textColour(d);
        return 120;
    };
    // Each clue is measured before it is drawn: one that would reach the footer goes on
    // the next sheet, clear of the widest number, its right edge kept.
    const Flow flow{[&page] { return page.FooterTop(); }, continued, 120, true};
    const double clueX = afterLabel(g, widestLabel(g, static_cast<int>(rowClues.size()), {}, QStringLiteral(".")), 50, 75);
    const double width = 375 - (clueX - 75);
    for (int r = 1; r <= rowClues.size(); ++r) {
        const QString clue = PrintPages::breakWideWords(g, rowClues.at(r - 1), width);
        y = drawFlowing(g, QString::number(r) + QStringLiteral("."), 50, clue, clueX, y, width,
                        listHeight(g, clue, 375, width, 5), 5, flow);
        if (y < 0)
            return;
        if (page.FooterTop() < y && (y = continued()) < 0)
            return;
        platform::yieldToEventLoop();
    }
    double drawnClue = 0;
    if (d.solutionClue)
        y = drawSecretClue(page, g, d, y, headingColour(d), textColour(d), drawnClue);
    if (y < 0)
        return;
    drawSolutionRow(page, g, d, y, 200, drawnClue, QStringLiteral("Solution:"), headingColour(d), blankColour(d), false);
}

void PuzzlePages::DrawJumbleClueSol(Page& page, Graphics& g, const PrintRequest::PrintDescription& d)
{
    using namespace Globals;
    headingStyle(g, d, kBlack);
    g.DrawString(QStringLiteral("Jumble Words"), 60, 98);
    textStyle(g);
    int y = drawRows(page, g, d, 120, true, kSolutionRows, nullptr);
    double drawnClue = 0;
    if (y >= 0)
        y = drawSecretClue(page, g, d, y, kBlack, kBlack, drawnClue);
    if (y >= 0)
        drawSolutionRow(page, g, d, y, 200, drawnClue, solutionLabel(d), kBlack, blankColour(d), true);
}
