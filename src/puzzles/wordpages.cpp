#include "puzzles/wordpages.h"

#include "platform/eventloop.h"
#include "print/page.h"
#include "text/letters.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace WordPages {

QColor inColour(const QColor& c) { return Globals::printpuzzcolour ? c : QColor(0, 0, 0); }

QString cased(const QString& text)
{
    switch (Globals::flettercase) {
    case 0: return Letters::lowerLetters(text);
    case 1: return Letters::upperLetters(text);
    default: return text;
    }
}

void caseList(bool withSecretWord)
{
    using namespace Globals;
    for (Integer i = 1; i <= ftotalwords; ++i) {
        flist(i) = cased(flist(i));
        platform::yieldToEventLoop();
    }
    if (withSecretWord)
        Jumbleword = cased(Jumbleword);
}

void headingStyle(platform::Graphics& g, const QColor& colour)
{
    g.TextFont = Globals::puzzlefont;
    g.TextSize = 14;
    g.Bold = true;
    g.Underline = true;
    g.ForeColor = colour;
}

void textStyle(platform::Graphics& g)
{
    g.TextSize = 12;
    g.Bold = false;
    g.Underline = false;
}

QString clueOf(Integer j)
{
    using namespace Globals;
    const QString& word = flist(j);
    if (fwords(j).isEmpty() || fwords(j).compare(word, Qt::CaseInsensitive) == 0)
        return fclues(j);
    for (Integer k = 1; k <= fwcnt && k <= fwords.ubound(); ++k)
        if (fwords(k).compare(word, Qt::CaseInsensitive) == 0)
            return fclues(k);
    return fclues(j);
}

Integer collectSorted()
{
    using namespace Globals;
    TempFlist.redim(-1);
    TempFClues.redim(-1);
    std::vector<std::pair<QString, QString>> entries;
    // Only the words the list counts: entries past them may hold an earlier, longer list.
    const Integer last = std::min<Integer>(ftotalwords, flist.ubound());
    for (Integer j = 1; j <= last; ++j) {
        flist(j) = cased(flist(j));
        if (!flist(j).isEmpty())
            entries.emplace_back(flist(j), clueOf(j));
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

bool nextSheet(Page& page)
{
    page.NewSheet();
    if (page.Finished())
        return false;
    page.DrawHeaderAndFooter();
    return true;
}

} // namespace WordPages
