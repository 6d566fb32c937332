// The cartoon jumble pages: the jumble words scrambled, each in a box over its answer
// blanks, beside the user's picture stretched into a rounded frame with the caption framed
// under it; then the secret word's clue and its solution row. The solution page lists the
// words unscrambled and numbered, with their letters in the blanks.
#include "print/puzzlepages.h"
#include "model/globals.h"
#include "platform/eventloop.h"
#include "platform/imagekit.h"
#include "print/inks.h"
#include "print/page.h"
#include "print/sheetflow.h"
#include "puzzles/rowlayout.h"
#include "puzzles/wordpages.h"
#include "text/letters.h"

#include <algorithm>
#include <vector>

namespace {

using namespace WordPages;
using Globals::Integer;
using platform::Graphics;

const QString kCartoonClueHeading = QStringLiteral("Secret Jumble Clue");

// The marker boxes of blank k of the row of entry i's word, setting the shown flag of
// every entry with that word.
void markBlank(Graphics& g, std::vector<char>& shown, Integer i, int k, double x, int y, double width = 13)
{
    using namespace Globals;
    for (Integer j = 1; j <= Jumbleword.size(); ++j) {
        if (Jword(j).compare(Jword(i), Qt::CaseInsensitive) != 0)
            continue;
        shown[static_cast<size_t>(j)] = 1;
        if (jpos(j) == k)
            g.DrawRect(x, y - 16, width, 15);
    }
}

// The hint after the last jumble word, empty: one line of the text style.
double lineAfterRows(Graphics& g)
{
    const Integer n = Globals::Jumbleword.size();
    return g.StringHeight(Globals::anagram(std::min<Integer>(n + 1, 200)), 200);
}

void drawPicture(Graphics& g, const PrintRequest::PrintDescription& d, int top)
{
    using namespace Globals;
    if (!d.cartoon)
        return;
    g.DrawRoundRect(300, top, 220, 220, 20, 20);
    const platform::PicturePtr shown = d.colour ? d.cartoon : platform::GrayScale(d.cartoon, 2);
    g.DrawPicture(*shown, 310, top + 10, 200, 200, 0, 0, d.cartoon->Width(), d.cartoon->Height());
}

// The caption's framed box under the picture's place; answers the caption's height.
int drawCaption(Graphics& g, const PrintRequest::PrintDescription& d, int top)
{
    using namespace Globals;
    if (d.caption.isEmpty())
        return 0;
    // A run wider than the frame (an address) is broken rather than drawn past it.
    const QString caption = PrintPages::breakWideWords(g, d.caption, 200);
    const int c = itrunc(std::max(g.StringHeight(d.caption, 190), g.StringHeight(caption, 200)));
    g.DrawRoundRect(300, top + 240, 220, c + 20, 20, 20);
    g.ForeColor = textColour(d);
    g.DrawString(caption, 310, top + 260, 200);
    return c;
}

// A continuation sheet goes on in the text style, without a heading.
bool continueRows(Page& page, const PrintRequest::PrintDescription& d, int& y)
{
    if (!nextSheet(page))
        return false;
    Graphics& g = page.g();
    headingStyle(g, d, headingColour(d));
    textStyle(g);
    g.ForeColor = textColour(d);
    y = page.BodyTop() + 50;
    return true;
}

} // namespace

void PuzzlePages::DrawJumbleCartoon(Page& page, Graphics& g, const PrintRequest::PrintDescription& d)
{
    using namespace Globals;
    caseList(d, true);
    Jumble(g);
    Scramble(5);
    const Integer n = Jumbleword.size();
    const int L = page.CurrentLine;

    headingStyle(g, d, headingColour(d));
    g.DrawString(QStringLiteral("Jumble Words"), 60, L);
    textStyle(g);
    g.ForeColor = blankColour(d);
    g.PenWidth = 2;
    g.PenHeight = 2;
    drawPicture(g, d, L);
    g.ForeColor = blankColour(d);
    const int c = drawCaption(g, d, L);
    g.PenWidth = 1;
    g.PenHeight = 1;

    std::vector<char> shown(static_cast<size_t>(n + 1), 0);
    int y = L + 30 + c;
    // Beside the picture and its caption a row ends before their frame; below them it may
    // reach the margin.
    const bool framed = d.cartoon || !d.caption.isEmpty();
    const int frameBottom = L + (d.caption.isEmpty() ? 220 : 260 + c);
    const int frameSheet = page.SheetNumber();
    for (Integer i = 1; i <= n; ++i) {
        platform::yieldToEventLoop();
        if (shown[static_cast<size_t>(i)])
            continue;
        const double h = g.StringHeight(anagram(i), 200);
        if (y + itrunc(h + 15) + 3 > page.FooterTop() && !continueRows(page, d, y))
            return;
        const bool beside = framed && page.SheetNumber() == frameSheet && y - 16 < frameBottom;
        const double right = beside ? 300 - kTextGap : page.PrintAreaRight();
        g.ForeColor = textColour(d);
        const Fitted fitted = fitWords(g, anagram(i), right - 110, 275);
        const int b = itrunc(fittedWidth(g, fitted) + 50);
        g.DrawRect(60, y - 16, b, 20);
        drawFitted(g, fitted, 75, y);
        y = itrunc(y + std::max(h, fittedHeight(g, fitted)) + 15);
        g.ForeColor = blankColour(d);
        const bool besideBlanks = framed && page.SheetNumber() == frameSheet && y - 16 < frameBottom;
        const BlankRow row = fitBlankRow({.count = static_cast<int>(anagram(i).size()),
                                          .left = 75,
                                          .pitch = 16,
                                          .blank = 13,
                                          .right = besideBlanks ? 300 - kTextGap : rowRight(page.PrintAreaRight()),
                                          .minPitch = 8,
                                          .ownLineLeft = 75});
        for (int k = 1; k <= anagram(i).size(); ++k) {
            g.DrawLine(row.x(k), y, row.x(k) + row.blank, y);
            markBlank(g, shown, i, k, row.x(k), y, row.blank);
        }
        y = itrunc(y + h + 15);
        if (page.FooterTop() < y && !continueRows(page, d, y))
            return;
    }

    // What reaches x 300 below the rows keeps clear of the picture and caption frame while
    // that stands on the same sheet.
    const auto clearOfFrame = [&](int top, double end) {
        return framed && page.SheetNumber() == frameSheet && top < frameBottom + 4 && end > 300 - kTextGap;
    };
    const QString clue = PrintPages::breakWideWords(g, d.secretClue, g.Width() - 120);
    if (d.solutionClue) {
        y = itrunc(y + 2 * (lineAfterRows(g) + 5));
        headingStyle(g, d, headingColour(d));
        const int headingH = itrunc(g.StringHeight(kCartoonClueHeading, 200) + 5);
        textStyle(g);
        if (clearOfFrame(y + headingH - 12, 60 + g.StringWidth(clue)))
            y = frameBottom + 16 - headingH + 12;
        // The heading and its clue stay together, on a further sheet where they would reach
        // the footer.
        if (y + headingH + itrunc(g.StringHeight(clue, g.Width() - 120)) > page.FooterTop() &&
            !continueRows(page, d, y))
            return;
        headingStyle(g, d, headingColour(d));
        g.DrawString(kCartoonClueHeading, 60, y);
        textStyle(g);
        y += headingH;
        g.DrawString(clue, 60, y, g.Width() - 120);
    }

    g.Bold = true;
    y = itrunc(y + std::max(g.StringHeight(d.secretClue, g.Width() - 120), g.StringHeight(clue, g.Width() - 120)) + 5);
    if (clearOfFrame(y, 180 + 25.0 * static_cast<double>(n)))
        y = frameBottom + 4;
    if (page.FooterTop() < y + 22) {
        if (!nextSheet(page))
            return;
        y = 120;
    }
    g.Bold = true;
    g.ForeColor = headingColour(d);
    g.DrawString(QStringLiteral("Solution:"), 60, y + 10);
    const double labelEnd = 60 + g.StringWidth(QStringLiteral("Solution:"));
    g.Bold = false;
    g.ForeColor = blankColour(d);
    drawSecretBoxes(page, g, y, labelEnd, false);
}

void PuzzlePages::DrawJumbleCartoonSol(Page& page, Graphics& g, const PrintRequest::PrintDescription& d)
{
    using namespace Globals;
    const Integer n = Jumbleword.size();
    headingStyle(g, d, kBlack);
    g.DrawString(QStringLiteral("Jumble Words"), 60, 98);
    textStyle(g);
    int y = 120;
    int m = 0;
    std::vector<char> shown(static_cast<size_t>(n + 1), 0);
    const double wordX = afterLabel(g, widestLabel(g, static_cast<int>(n), {}, QStringLiteral(".")), 50, 75);
    for (Integer i = 1; i <= n; ++i) {
        platform::yieldToEventLoop();
        if (shown[static_cast<size_t>(i)])
            continue;
        // The blanks stand from 280 while they fit beside the word within the margins, else
        // narrower or on a line of their own; a row that would reach the footer goes on.
        const Fitted fitted = fitWords(g, Jword(i), 275 - (wordX - 75), 275 - (wordX - 75));
        const BlankRow row = fitBlankRow({.count = static_cast<int>(anagram(i).size()),
                                          .left = 280,
                                          .pitch = 16,
                                          .blank = 13,
                                          .textEnd = wordX + fittedWidth(g, fitted),
                                          .right = rowRight(page.PrintAreaRight()),
                                          .minPitch = letterPitch(g, Letters::letterUnits(Jword(i))),
                                          .ownLineLeft = wordX});
        const int drop = row.below ? ownLineDrop(g, Jword(i), 18) : 0;
        if (m > 0 && y + drop + 3 > page.FooterTop() && !continueRows(page, d, y))
            return;
        g.ForeColor = kBlack;
        ++m;
        g.DrawString(QString::number(m) + QStringLiteral("."), 50, y);
        drawFitted(g, fitted, wordX, y);
        const int by = y + drop;
        for (int k = 1; k <= anagram(i).size(); ++k) {
            const double x = row.x(k);
            g.DrawLine(x, by, x + row.blank, by);
            markBlank(g, shown, i, k, x, by, row.blank);
            const QString ch = Jword(i).mid(k - 1, 1);
            g.DrawString(ch, x + itrunc((row.blank - g.StringWidth(ch)) / 2), by - 5);
        }
        y = itrunc(y + std::max(g.StringHeight(anagram(i), 200), fittedHeight(g, fitted)) + 15) + drop;
    }
    y = itrunc(y + 2 * (lineAfterRows(g) + 5));
    const QString clue = PrintPages::breakWideWords(g, d.secretClue, g.Width() - 120);
    headingStyle(g, d, kBlack);
    const int headingH = itrunc(g.StringHeight(kCartoonClueHeading, 200) + 5);
    textStyle(g);
    // The secret clue and its solution row stay together, on a further sheet if need be.
    if (y + headingH + itrunc(g.StringHeight(clue, g.Width() - 120) + 5) + 25 > page.FooterTop() &&
        !continueRows(page, d, y))
        return;
    g.ForeColor = kBlack;
    headingStyle(g, d, kBlack);
    g.DrawString(kCartoonClueHeading, 60, y);
    textStyle(g);
    y = itrunc(y + g.StringHeight(kCartoonClueHeading, 200) + 5);
    g.DrawString(clue, 60, y, g.Width() - 120);
    g.Bold = true;
    y = itrunc(y + std::max(g.StringHeight(d.secretClue, g.Width() - 180), g.StringHeight(clue, g.Width() - 120)) + 5);
    g.DrawString(QStringLiteral("Solution:"), 60, y + 10);
    const double labelEnd = 60 + g.StringWidth(QStringLiteral("Solution:"));
    g.Bold = false;
    drawSecretBoxes(page, g, y, labelEnd, true);
}
