#include "dictionary/dicthandover.h"

#include "dictionary/adictionary.h"
#include "mainwindow/mainwindow1.h"
#include "model/fill.h"
#include "model/globals.h"
#include "model/messages.h"
#include "platform/cursor.h"
#include "platform/errors.h"
#include "platform/eventloop.h"

#include <QRadioButton>

#include <algorithm>
#include <utility>
#include <vector>

namespace DictHandOver {

QString ClueFor(const QString& word, const QRadioButton* wordsAndClues)
{
    using namespace Globals;
    if (!platform::deref(wordsAndClues, "radio button").isChecked())
        return QString();
    QString clue = platform::deref(myDictionary, "dictionary").GetDefinition(word);
    const QString code = PrintLanguage.toUpper();
    if (code != QLatin1String("DEFAULT"))
        clue += QStringLiteral(" (") + code + QStringLiteral(")");
    return clue;
}

void OrderLongestFirst()
{
    using namespace Globals;
    std::vector<std::pair<QString, QString>> entries;
    for (Integer i = 1; i <= wcnt; ++i)
        entries.emplace_back(words.at(i), clues.at(i));
    std::stable_sort(entries.begin(), entries.end(),
                     [](const auto& a, const auto& b) { return a.first.length() > b.first.length(); });
    for (Integer i = 1; i <= wcnt; ++i) {
        words.at(i) = entries[static_cast<size_t>(i - 1)].first;
        clues.at(i) = entries[static_cast<size_t>(i - 1)].second;
        platform::yieldToEventLoop();
    }
}

void RebuildAndShow()
{
    using namespace Globals;
    regen = 1;
    // The fill engine builds the crossword from words/clues 1..wcnt.
    resetwords2();
    oldpick = totalwords;
    pick = totalwords;
    MainWindow1& mw = MainWindow1::instance();
    mw.CurrentClueEF->SetText(clist.at(totalwords));
    platform::setArrowCursor();
    mw.Canvas1->Invalidate(true);
    mw.ListBox2->viewport()->update();
    mw.ListBox1->viewport()->update();
    mw.TabPanel1->update();
    mw.nohtmlselected = true;
    mw.noexportselected = true;
    gsavecrossword = true;
    srego = true;
    saveaction = 2;
}

void ReportUseFailure()
{
    platform::setArrowCursor();
    Globals::MessageOkCancel(QStringLiteral("Dictionary Error"),
                             QStringLiteral("Problem Using dictionary. Please contact Talvane Software."), QString());
}

} // namespace DictHandOver
