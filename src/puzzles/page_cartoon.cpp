// The cartoon jumble pages: the jumble words scrambled, each in a box over its answer
// blanks, beside the user's picture stretched into a rounded frame with the caption framed
// under it; then the secret word's clue and its solution row. The solution page lists the
// words unscrambled and numbered, with their letters in the blanks.
#include "mainwindow/mainwindow1.h"
#include "model/globals.h"
#include "platform/eventloop.h"
#include "platform/imagekit.h"
#include "print/page.h"
#include "puzzles/wordpages.h"

#include <vector>

namespace {

using namespace WordPages;
using Globals::Integer;
using platform::Graphics;

const QColor kBlack(0, 0, 0);
const QString kClueHeading = QStringLiteral("Secret Jumble Clue");

// The marker boxes of blank k of the row of entry i's word, setting the shown flag of
// every entry with that word.
void markBlank(Graphics& g, std::vector<char>& shown, Integer i, int k, int x, int y)
{
    using namespace Globals;
    for (Integer j = 1; j <= Jumbleword.size(); ++j) {
        if (Jword(j).compare(Jword(i), Qt::CaseInsensitive) != 0)
            continue;
        shown[static_cast<size_t>(j)] = 1;
        if (jpos(j) == k)
            g.DrawRect(x, y - 16, 13, 15);
    }
}

// The hint after the last jumble word, empty: one line of the text style.
double lineAfterRows(Graphics& g)
{
    const Integer n = Globals::Jumbleword.size();
    return g.StringHeight(Globals::anagram(std::min<Integer>(n + 1, 200)), 200);
}

void drawPicture(Graphics& g, int top)
{
    using namespace Globals;
    if (!Jumbleart)
        return;
    g.DrawRoundRect(300, top, 220, 220, 20, 20);
    const platform::PicturePtr shown = printpuzzcolour ? Jumbleart : platform::GrayScale(Jumbleart, 2);
    g.DrawPicture(*shown, 310, top + 10, 200, 200, 0, 0, Jumbleart->Width(), Jumbleart->Height());
}

// The caption's framed box under the picture's place; answers the caption's height.
int drawCaption(Graphics& g, int top)
{
    using namespace Globals;
    if (Caption.isEmpty())
        return 0;
    const int c = itrunc(g.StringHeight(Caption, 190));
    g.DrawRoundRect(300, top + 240, 220, c + 20, 20, 20);
    g.ForeColor = textColour();
    g.DrawString(Caption, 310, top + 260, 200);
    return c;
}

// A continuation sheet goes on in the text style, without a heading.
bool continueRows(Page& page, int& y)
{
    if (!nextSheet(page))
        return false;
    Graphics& g = page.g();
    headingStyle(g, headingColour());
    textStyle(g);
    g.ForeColor = textColour();
    y = page.BodyTop() + 50;
    return true;
}

} // namespace

void MainWindow1::DrawJumbleCartoon(Page& page, Graphics& g)
{
    using namespace Globals;
    wordlisttype = 5;
    caseList(true);
    Jumble(g);
    Scramble();
    const Integer n = Jumbleword.size();
    const int L = page.CurrentLine;

    headingStyle(g, headingColour());
    g.DrawString(QStringLiteral("Jumble Words"), 60, L);
    textStyle(g);
    g.ForeColor = blankColour();
    g.PenWidth = 2;
    g.PenHeight = 2;
    drawPicture(g, L);
    g.ForeColor = blankColour();
    const int c = drawCaption(g, L);
    g.PenWidth = 1;
    g.PenHeight = 1;

    std::vector<char> shown(static_cast<size_t>(n + 1), 0);
    int y = L + 30 + c;
    for (Integer i = 1; i <= n; ++i) {
        platform::yieldToEventLoop();
        if (shown[static_cast<size_t>(i)])
            continue;
        g.ForeColor = textColour();
        const int b = itrunc(g.StringWidth(anagram(i)) + 50);
        g.DrawRect(60, y - 16, b, 20);
        g.DrawString(anagram(i), 75, y, 275);
        const double h = g.StringHeight(anagram(i), 200);
        y = itrunc(y + h + 15);
        g.ForeColor = blankColour();
        int x = 75;
        for (int k = 1; k <= anagram(i).size(); ++k) {
            g.DrawLine(x, y, x + 13, y);
            markBlank(g, shown, i, k, x, y);
            x += 16;
        }
        y = itrunc(y + h + 15);
        if (page.FooterTop() < y && !continueRows(page, y))
            return;
    }

    if (printjumblesolclue) {
        y = itrunc(y + 2 * (lineAfterRows(g) + 5));
        if (page.FooterTop() < y && !continueRows(page, y))
            return;
        headingStyle(g, headingColour());
        g.DrawString(kClueHeading, 60, y);
        textStyle(g);
        y = itrunc(y + g.StringHeight(kClueHeading, 200) + 5);
        if (page.FooterTop() < y) {
            if (!nextSheet(page))
                return;
            g.TextSize = 14;
            g.TextFont = puzzlefont;
            g.ForeColor = textColour();
            y = page.BodyTop() + 50;
        }
        g.DrawString(JumbleClue, 60, y, g.Width() - 120);
    }

    g.Bold = true;
    y = itrunc(y + g.StringHeight(JumbleClue, g.Width() - 120) + 5);
    if (page.FooterTop() < y) {
        if (!nextSheet(page))
            return;
        y = 120;
    }
    g.ForeColor = headingColour();
    g.DrawString(QStringLiteral("Solution:"), 60, y + 10);
    g.Bold = false;
    g.ForeColor = blankColour();
    for (Integer i = 1; i <= n; ++i)
        g.DrawRect(180 + 25 * (i - 1), y, 20, 20);
}

void MainWindow1::DrawJumbleCartoonSol(Page&, Graphics& g)
{
    using namespace Globals;
    const Integer n = Jumbleword.size();
    headingStyle(g, kBlack);
    g.DrawString(QStringLiteral("Jumble Words"), 60, 98);
    textStyle(g);
    int y = 120;
    int m = 0;
    std::vector<char> shown(static_cast<size_t>(n + 1), 0);
    for (Integer i = 1; i <= n; ++i) {
        platform::yieldToEventLoop();
        if (shown[static_cast<size_t>(i)])
            continue;
        ++m;
        g.DrawString(QString::number(m) + QStringLiteral("."), 50, y);
        g.DrawString(Jword(i), 75, y, 275);
        int x = 280;
        for (int k = 1; k <= anagram(i).size(); ++k) {
            g.DrawLine(x, y, x + 13, y);
            markBlank(g, shown, i, k, x, y);
            const QString ch = Jword(i).mid(k - 1, 1);
            g.DrawString(ch, centredIn(g, ch, x, 13), y - 5);
            x += 16;
        }
        y = itrunc(y + g.StringHeight(anagram(i), 200) + 15);
    }
    y = itrunc(y + 2 * (lineAfterRows(g) + 5));
    headingStyle(g, kBlack);
    g.DrawString(kClueHeading, 60, y);
    textStyle(g);
    y = itrunc(y + g.StringHeight(kClueHeading, 200) + 5);
    g.DrawString(JumbleClue, 60, y, g.Width() - 120);
    g.Bold = true;
    y = itrunc(y + g.StringHeight(JumbleClue, g.Width() - 180) + 5);
    g.DrawString(QStringLiteral("Solution:"), 60, y + 10);
    g.Bold = false;
    for (Integer i = 1; i <= n; ++i) {
        const int x = 180 + 25 * static_cast<int>(i - 1);
        const QString ch = Jumbleword.mid(i - 1, 1);
        g.DrawString(ch, centredIn(g, ch, x, 20), y + 14);
        g.DrawRect(x, y, 20, 20);
    }
}
