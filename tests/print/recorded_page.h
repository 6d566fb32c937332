#pragma once
// A recorded print job on Letter with the crossword report's margins and footer band, for
// drawing one page routine at a time and reading back the sheets it made; and a comparison
// of two recorded drawings.
#include "print/print_fixture.h"

#include "common/statedescription.h"
#include "platform/dialogs.h"
#include "print/page.h"
#include "print/printer.h"

#include <memory>

namespace printtest {

// The same operations in the same order: kind, place, text and colour of each. Stops at the
// first difference in length (wrap in ASSERT_NO_FATAL_FAILURE to stop the test there too).
inline void expectSameDrawing(const Sheet& a, const Sheet& b)
{
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].kind, b[i].kind) << i;
        EXPECT_EQ(a[i].x, b[i].x) << i;
        EXPECT_EQ(a[i].y, b[i].y) << i;
        EXPECT_EQ(a[i].text, b[i].text) << i;
        EXPECT_EQ(a[i].color, b[i].color) << i;
    }
}

class RecordedPageTest : public PrintTest {
protected:
    void startPage()
    {
        platform::Dialogs::script(platform::DialogAnswer::print(QString(), 0, 0));
        page = printer.StartPrintingWithDialog(nullptr);
        ASSERT_TRUE(page);
        page->TopMargin = 0.4;
        page->BottomMargin = 0.5;
        page->LeftMargin = 0.3;
        page->RightMargin = 0.3;
        page->Footer.Height = 0.5;
        page->FontName(QStringLiteral("Arial"));
        page->FontSize(12);
        // The page frames its sheets as the shared state describes the print.
        page->Describe(vpxtest::stateDescription());
    }
    // Ends the job and hands back every sheet that reached the printer.
    std::vector<Sheet> finish()
    {
        printer.EndPrinting();
        page.reset();
        return platform::PrintJob::recordedSheets();
    }
    Printer printer;
    std::unique_ptr<Page> page;
};

} // namespace printtest
