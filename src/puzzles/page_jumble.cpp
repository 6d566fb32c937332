// The word jumble and clue jumble pages: the distinct jumble words scrambled and numbered,
// each over a row of answer blanks with a box over every carrying letter; the clue jumble
// adds the numbered clues; then the secret word's clue and one box per letter of it. The
// solution pages repeat the rows with the answers written in, from what the puzzle page of
// the same print run chose.
#include "mainwindow/mainwindow1.h"
#include "model/globals.h"
#include "platform/eventloop.h"
#include "print/page.h"
#include "puzzles/wordpages.h"
#include "text/app.h"

#include <vector>

namespace {

using namespace WordPages;
using Globals::Integer;
using platform::Graphics;

const QColor kBlack(0, 0, 0);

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

// The rows of the jumble words from line y; answers the line below the last. A word that
// carries several letters gets one row, with a box over each of its carrying positions.
// With `rowClues` the clue of each row's introducing entry is collected in row order.
int drawRows(Graphics& g, int y, bool solution, const RowShape& s, QStringList* rowClues)
{
    using namespace Globals;
    const Integer n = Jumbleword.size();
    std::vector<char> shown(static_cast<size_t>(n + 1), 0);
    const QColor text = solution ? kBlack : textColour();
    const QColor blank = solution ? kBlack : blankColour();
    int k = 0;
    for (Integer p = 1; p <= n; ++p) {
        platform::yieldToEventLoop();
        if (shown[static_cast<size_t>(p)])
            continue;
        ++k;
        g.ForeColor = text;
        g.DrawString(QString::number(k) + QStringLiteral("."), 50, y);
        g.DrawString(solution ? Jword(p) : anagram(p), 75, y, 275);
        if (rowClues)
            *rowClues << jclues(p);
        const QString w = Jword(p);
        g.ForeColor = blank;
        int x = 280;
        for (int b = 1; b <= anagram(p).size(); ++b) {
            g.DrawLine(x, y, x + s.blank, y);
            for (Integer q = 1; q <= n; ++q) {
                if (Jword(q).compare(w, Qt::CaseInsensitive) != 0)
                    continue;
                shown[static_cast<size_t>(q)] = 1;
                if (jpos(q) == b)
                    g.DrawRect(x, y - s.boxTop, s.boxW, s.boxH);
            }
            if (solution && b <= w.size()) {
                g.TextFont = puzzlefont;
                const QString c = w.mid(b - 1, 1);
                g.DrawString(c, centredIn(g, c, x, 13), y - 5);
            }
            x += s.pitch;
        }
        y = itrunc(y + g.StringHeight(anagram(p), 200) + s.advance);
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

// "Solution:" and one box per letter of the secret word (its letters written in on the
// solution pages); `measureWidth` is the wrap at which the clue's space is measured.
void drawSolutionRow(Graphics& g, int y, double measureWidth, const QString& label, const QColor& labelColour,
                     const QColor& boxColour, bool letters)
{
    using namespace Globals;
    g.Bold = true;
    y = itrunc(y + g.StringHeight(JumbleClue, measureWidth) + 5);
    g.ForeColor = labelColour;
    g.DrawString(label, 60, y + 10);
    g.Bold = false;
    g.ForeColor = boxColour;
    int x = 180;
    for (int j = 1; j <= Jumbleword.size(); ++j) {
        if (letters) {
            const QString c = Jumbleword.mid(j - 1, 1);
            g.DrawString(c, centredIn(g, c, x, 20), y + 14);
        }
        g.DrawRect(x, y, 20, 20);
        x += 25;
    }
}

QString solutionLabel() { return App::kSolution(Globals::PrintLanguage) + QStringLiteral(":"); }

void prepare(MainWindow1& w, Graphics& g)
{
    Globals::wordlisttype = 5;
    caseList(true);
    w.Jumble(g);
    w.Scramble();
}

} // namespace

void MainWindow1::DrawJumbleWord(Page& page, Graphics& g)
{
    using namespace Globals;
    prepare(*this, g);
    headingStyle(g, headingColour());
    g.DrawString(QStringLiteral("Jumble Words"), 60, page.CurrentLine + 10);
    textStyle(g);
    int y = drawRows(g, page.CurrentLine + 32, false, kWordRows, nullptr);
    if (printjumblesolclue) {
        y = clueGap(g, y);
        headingStyle(g, headingColour());
        g.DrawString(QStringLiteral("Secret Jumble Clue"), 60, y);
        textStyle(g);
        g.ForeColor = textColour();
        y = itrunc(y + g.StringHeight(QStringLiteral("Secret Jumble Clue"), 200) + 5);
        g.DrawString(JumbleClue.isEmpty() ? QStringLiteral("No Clue available.") : JumbleClue, 60, y, g.Width() - 120);
    }
    drawSolutionRow(g, y, 200, solutionLabel(), headingColour(), blankColour(), false);
}

void MainWindow1::DrawJumbleWordSol(Page& page, Graphics& g)
{
    using namespace Globals;
    headingStyle(g, kBlack);
    g.DrawString(QStringLiteral("Jumble Words"), 60, page.BodyTop() + 80);
    textStyle(g);
    int y = drawRows(g, page.BodyTop() + 110, true, kSolutionRows, nullptr);
    y = clueGap(g, y);
    headingStyle(g, kBlack);
    g.DrawString(QStringLiteral("Secret Jumble Clue"), 60, y);
    textStyle(g);
    y = itrunc(y + g.StringHeight(QStringLiteral("Secret Jumble Clue"), 200) + 5);
    g.DrawString(JumbleClue, 60, y, g.Width() - 120);
    drawSolutionRow(g, y, g.Width() - 180, solutionLabel(), kBlack, kBlack, true);
}

namespace {

// The heading and the clue of the secret word, drawn after its own height as the clue
// jumble does.
int drawSecretClue(Graphics& g, int y, const QColor& heading, const QColor& text)
{
    headingStyle(g, heading);
    y = itrunc(y + g.StringHeight(QStringLiteral("Secret Jumble Clue"), 200) + 5);
    g.DrawString(QStringLiteral("Secret Jumble Clue"), 60, y);
    textStyle(g);
    g.ForeColor = text;
    y = itrunc(y + g.StringHeight(QStringLiteral("Secret Jumble Clue"), 200) + 5);
    g.DrawString(Globals::JumbleClue, 60, y, g.Width() - 120);
    return y;
}

} // namespace

void MainWindow1::DrawJumbleClue(Page& page, Graphics& g)
{
    using namespace Globals;
    prepare(*this, g);
    headingStyle(g, headingColour());
    g.DrawString(QStringLiteral("Jumble Words"), 60, page.CurrentLine + 20);
    textStyle(g);
    QStringList rowClues;
    int y = drawRows(g, page.CurrentLine + 42, false, kCluePuzzleRows, &rowClues);

    headingStyle(g, headingColour());
    g.DrawString(QStringLiteral("Jumble Clues"), 60, y);
    textStyle(g);
    g.ForeColor = textColour();
    y = itrunc(y + g.StringHeight(QStringLiteral("Jumble Clues"), 200) + 5);
    for (int r = 1; r <= rowClues.size(); ++r) {
        const QString& clue = rowClues.at(r - 1);
        g.DrawString(QString::number(r) + QStringLiteral("."), 50, y);
        g.DrawString(clue, 75, y, 375);
        y = itrunc(y + g.StringHeight(clue, 375) + 5);
        if (page.FooterTop() < y) {
            if (!nextSheet(page))
                return;
            headingStyle(g, headingColour());
            g.DrawString(QStringLiteral("Jumble Clues"), 60, 98);
            textStyle(g);
            g.ForeColor = textColour();
            y = 120;
        }
        platform::yieldToEventLoop();
    }
    if (printjumblesolclue)
        y = drawSecretClue(g, y, headingColour(), textColour());
    drawSolutionRow(g, y, 200, QStringLiteral("Solution:"), headingColour(), blankColour(), false);
}

void MainWindow1::DrawJumbleClueSol(Page&, Graphics& g)
{
    using namespace Globals;
    headingStyle(g, kBlack);
    g.DrawString(QStringLiteral("Jumble Words"), 60, 98);
    textStyle(g);
    int y = drawRows(g, 120, true, kSolutionRows, nullptr);
    y = drawSecretClue(g, y, kBlack, kBlack);
    drawSolutionRow(g, y, 200, solutionLabel(), kBlack, blankColour(), true);
}
