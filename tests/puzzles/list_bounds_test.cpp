// The word match and definitions pages print the words the second list counts, whatever
// earlier, longer lists left in the entries around them.
#include "puzzles/jumble_fixture.h"
#include "common/statedescription.h"

#include "mainwindow/mainwindow1.h"
#include "model/globals.h"

namespace {

using namespace Globals;

class ListBounds : public jumbletest::PageTest {};

TEST_F(ListBounds, OnlyTheCountedWordsArePrinted)
{
    MainWindow1& w = MainWindow1::instance();
    for (const Integer type : {Integer(11), Integer(13)}) {
        SCOPED_TRACE(type);
        jumbletest::list({"PEAR", "APPLE", "PLUM", "FIG", "LIME"}, QString(), {"Green", "Red", "Purple", "Soft", "Sour"});
        flist(0) = QStringLiteral("OLDZERO");
        fclues(0) = QStringLiteral("old clue");
        ftotalwords = 3; // FIG and LIME are what an earlier list left behind
        page->g().clearOps();
        if (type == 11)
            w.DrawWordmatch(*page, page->g(), vpxtest::stateDescription(11));
        else
            w.DrawDefinitions(*page, page->g(), vpxtest::stateDescription(13));
        ASSERT_EQ(TempFlist.count(), 3);
        EXPECT_EQ((QStringList{TempFlist(0), TempFlist(1), TempFlist(2)}), (QStringList{"APPLE", "PEAR", "PLUM"}));
        for (const QString& stale : {QStringLiteral("OLDZERO"), QStringLiteral("FIG"), QStringLiteral("LIME"),
                                     QStringLiteral("old clue"), QStringLiteral("Sour")})
            for (const QString& text : printtest::strings(ops()))
                EXPECT_FALSE(text.contains(stale, Qt::CaseInsensitive)) << text.toStdString();
    }
}

} // namespace
