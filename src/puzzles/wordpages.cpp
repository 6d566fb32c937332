/*
 * Sets the style, letter case and order of the words and clues of a printed word puzzle, and
 * carries tall clues on to further sheets. The lists and the secret word are shared through
 * Globals and cased in place, so whatever is measured or drawn afterwards is the cased text.
 * collectSorted pairs words with clues through clueOf and leaves them in two parallel arrays.
 * Placing rows and splitting lines is left to fitBlankRow and drawFlowing, which drawTallClue
 * supplies with nextSheet.
 */
#include "puzzles/wordpages.h"

#include "model/casing.h"
#include "platform/eventloop.h"
#include "print/page.h"
#include "puzzles/rowlayout.h"
#include "text/letters.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace WordPages {

QString cased(const PrintOptions& o, const QString& text)
{
    switch (o.letterCase) {
    case 0: return Globals::lowerWord(text, o.language);
    case 1: return Globals::upperWord(text, o.language);
    default: return text;
    }
}

void caseList(const PrintOptions& o, bool withSecretWord)
{
    using namespace Globals;
    for (Integer i = 1; i <= ftotalwords; ++i) {
        flist(i) = cased(o, flist(i));
        platform::yieldToEventLoop();
    }
    if (withSecretWord)
        Jumbleword = cased(o, Jumbleword);
}

void headingStyle(platform::Graphics& g, const PrintOptions& o, const QColor& colour)
{
    g.TextFont = o.puzzleFont;
    g.TextSize = 14;
    g.Bold = true;
    g.Underline = true;
    g.ForeColor = colour;
}

void textStyle(platform::Graphics& g)
{
    // Font and colour stay as they were, so after headingStyle the text keeps the heading's colour
    // until the caller sets another.
    g.TextSize = 12;
    g.Bold = false;
    g.Underline = false;
}

QString clueOf(Integer j, const QString& language)
{
    using namespace Globals;
    const QString& word = flist(j);
    // The same index is tried first, so where the two lists agree a word entered twice keeps each
    // entry's own clue.
    if (fwords(j).isEmpty() || sameWord(fwords(j), word, language))
        return fclues(j);
    // With input words A, B, C and B left out of the list, j = 2 holds C: fwords(2) differs, the
    // search meets C at k = 3 and answers fclues(3).
    for (Integer k = 1; k <= fwcnt && k <= fwords.ubound(); ++k)
        if (sameWord(fwords(k), word, language))
            return fclues(k);
    return fclues(j);
}

Integer collectSorted(const PrintOptions& o)
{
    using namespace Globals;
    TempFlist.redim(-1);
    TempFClues.redim(-1);
    std::vector<std::pair<QString, QString>> entries;
    // Only the words the list counts: entries past them may hold an earlier, longer list.
    const Integer last = std::min<Integer>(ftotalwords, flist.ubound());
    for (Integer j = 1; j <= last; ++j) {
        // The sort below compares character codes, so the case set here decides the order: in text
        // left as typed, Z comes before a.
        flist(j) = cased(o, flist(j));
        if (!flist(j).isEmpty())
            entries.emplace_back(flist(j), clueOf(j, o.language));
        platform::yieldToEventLoop();
    }
    // Each clue moves with its own word; equal words keep their list order.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [word, clue] : entries) {
        TempFlist.append(word);
        TempFClues.append(clue);
    }
    return static_cast<Integer>(entries.size());
}

void columnHeadings(platform::Graphics& g, int y)
{
    g.DrawString(QStringLiteral("Column A"), 60, y);
    g.DrawString(QStringLiteral("Column B"), 330, y);
}

void drawSecretBoxes(Page& page, platform::Graphics& g, int y, double labelEnd, bool letters)
{
    const QString& secret = Globals::Jumbleword;
    const BlankRow row = fitBlankRow({.count = static_cast<int>(secret.size()),
                                      .left = 180,
                                      .pitch = 25,
                                      .blank = 20,
                                      .textEnd = labelEnd,
                                      .right = rowRight(page.PrintAreaRight()),
                                      .minPitch = letterPitch(g, Letters::letterUnits(secret)) + 2,
                                      .ownLineLeft = 180});
    for (int j = 1; j <= secret.size(); ++j) {
        const double x = row.x(j);
        if (letters) {
            const QString c = secret.mid(j - 1, 1);
            g.DrawString(c, x + itrunc((row.blank - g.StringWidth(c)) / 2), y + 14);
        }
        g.DrawRect(x, y, row.blank, 20);
    }
}

bool tallerThanASheet(Page& page, const platform::Graphics& g, const QString& clue, double width, int sheetTop, int gap)
{
    // Just reaching the footer counts as too tall: from 100, a height of 598 and a gap of 2 give
    // 700, too much for a footer top of 700.
    return sheetTop + g.StringHeight(clue, width) + gap >= page.FooterTop();
}

int drawTallClue(Page& page, platform::Graphics& g, const QString& label, double labelX, const QString& clue,
                 double x, int y, double width, int sheetTop, const std::function<void()>& onNewSheet)
{
    // The -1 ends the run in drawFlowing; onNewSheet runs only on a sheet that prints, after its
    // header and footer.
    const auto further = [&] {
        if (!nextSheet(page))
            return -1;
        onNewSheet();
        return sheetTop;
    };
    // The row the clue belongs to is drawn at y already: the clue begins beside it.
    const Flow flow{[&page] { return page.FooterTop(); }, further, sheetTop, false, true};
    return drawFlowing(g, label, labelX, clue, x, y, width, itrunc(g.StringHeight(clue, width) + 2), 2, flow);
}

bool nextSheet(Page& page)
{
    page.NewSheet();
    // Asked after NewSheet, so the answer covers the sheet just started; a finished run gets no
    // header or footer.
    if (page.Finished())
        return false;
    page.DrawHeaderAndFooter();
    return true;
}

} // namespace WordPages
