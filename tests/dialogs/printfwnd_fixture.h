#pragma once
// What the tests of the find-a-word family's print dialogs share: the crossword dialogs'
// fixture with none of the three dialogs open, a handed-over word list, and the direction
// hint the dialogs append.
#include "dialogs/printwnd_fixture.h"

#include "dialogs/printcfwnd.h"
#include "dialogs/printcirclewnd.h"
#include "dialogs/printfwnd.h"

#include <initializer_list>

namespace printfwndtest {

class FindAWordDialogTest : public printwndtest::PrintDialogTest {
protected:
    void SetUp() override
    {
        closeMine();
        PrintDialogTest::SetUp();
        Globals::direction = 2;
        Globals::flettercase = 0;
        Globals::lettercase = 0;
    }
    void TearDown() override
    {
        closeMine();
        PrintDialogTest::TearDown();
    }
    static void closeMine()
    {
        if (PrintFWnd::exists())
            PrintFWnd::instance().reject();
        if (PrintCFWnd::exists())
            PrintCFWnd::instance().reject();
        if (PrintCircleWnd::exists())
            PrintCircleWnd::instance().reject();
        QApplication::processEvents();
    }
    // The second word list 1..n; a null clue leaves the word without one.
    static void handOver(std::initializer_list<std::pair<const char*, const char*>> list)
    {
        Globals::fwcnt = 0;
        for (const auto& [w, c] : list) {
            Globals::fwcnt += 1;
            Globals::fwords(Globals::fwcnt) = QString::fromLatin1(w);
            Globals::fclues(Globals::fwcnt) = c ? QString::fromLatin1(c) : QString();
        }
    }
    static void fruit()
    {
        handOver({{"APPLE", "Red fruit"}, {"PEAR", "Green fruit"}, {"PLUM", "Purple fruit"},
                  {"KIWI", "Furry fruit"}, {"LIME", "Sour fruit"}, {"FIG", "Sweet fruit"}});
    }
    static QString hint(int n) { return QStringLiteral("(Hint: %1 directions)").arg(n); }
};

} // namespace printfwndtest
