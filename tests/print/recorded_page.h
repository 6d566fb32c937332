#pragma once
// A recorded print job on Letter with the crossword report's margins and footer band, for
// drawing one page routine at a time and reading back the sheets it made.
#include "print/print_fixture.h"

#include "platform/dialogs.h"
#include "print/page.h"
#include "print/printer.h"

#include <memory>

namespace printtest {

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
