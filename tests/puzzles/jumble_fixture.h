#pragma once
// The second word list of the jumble-family page tests, and a page to draw them on.
#include "print/recorded_page.h"
#include "puzzles/jumble_list.h"


namespace jumbletest {

class PageTest : public printtest::RecordedPageTest {
protected:
    void SetUp() override
    {
        RecordedPageTest::SetUp();
        printtest::gridOptions();
        startPage();
        page->CurrentLine = 150;
    }
    const printtest::Sheet& ops() { return page->g().ops(); }
};

} // namespace jumbletest
