// The print support module a printer setup loads: found beside the program, making printers for
// its own contract only, and refused (reported, never called) when missing or foreign, so that
// a print without it fails with its reason instead of crashing. The setups that print real
// PDFs through it are graphics_print_test.cpp's.
#include "common/testing.h"

#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/printer.h"

#include <QCoreApplication>
#include <QPageSize>
#include <QPagedPaintDevice>

#include <memory>

using platform::PrinterSetup;
using platform::PrintSupportModule;

namespace {

TEST(PrintSupportModule, TheProgramsModuleIsBesideItAndMakesPrintersOfItsOwnContract)
{
    const PrintSupportModule& module = PrintSupportModule::program();
    EXPECT_EQ(module.fileName(), QCoreApplication::applicationDirPath() + "/libvpx_printsupport.so");
    ASSERT_NE(module.make(), nullptr) << module.failure();
    EXPECT_TRUE(module.failure().isEmpty());
    EXPECT_EQ(&PrintSupportModule::program(), &module) << "loaded once";

    // A caller of another contract gets no printer to call through a table it reads otherwise.
    EXPECT_EQ(module.make()(PrintSupportEntry::kVersion + 1), nullptr);
    EXPECT_EQ(module.make()(PrintSupportEntry::kVersion - 1), nullptr);

    std::unique_ptr<PrintSupportEntry::Printer> printer(module.make()(PrintSupportEntry::kVersion));
    ASSERT_NE(printer, nullptr);
    ASSERT_NE(printer->device(), nullptr);
    // What the module's operations set is what its device then measures: a whole A4 sheet at
    // 72 dots per inch is 595 by 842 dots.
    printer->setPdfOutput();
    printer->setFullPage(true);
    printer->setResolution(72);
    printer->device()->setPageSize(QPageSize(QPageSize::A4));
    EXPECT_EQ(printer->device()->width(), 595);
    EXPECT_EQ(printer->device()->height(), 842);
    printer->setPageRange(true);
    printer->setFromTo(2, 3);
    EXPECT_TRUE(printer->pageRange());
    EXPECT_EQ(printer->fromPage(), 2);
    EXPECT_EQ(printer->toPage(), 3);
}

// A module that cannot serve: the setup is not made, and what it throws (which the print's
// caller shows as its printing error) names the file and the loader's reason. Nothing was asked
// of the user on the way.
TEST(PrintSupportModule, AMissingOrForeignModuleFailsTheSetupWithItsReason)
{
    const struct {
        const char* file;
        const char* reason; // a part of the loader's reason
    } cases[] = {
        {"/nonexistent/libvpx_printsupport.so", "No such file"},
        {"libc.so.6", "vpx_printsupport_printer"}, // loads, but is not the program's module
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        platform::Dialogs::clear();
        const PrintSupportModule module(QString::fromLatin1(c.file));
        EXPECT_EQ(module.make(), nullptr);
        EXPECT_TRUE(module.failure().contains(c.reason)) << module.failure();

        QString message;
        try {
            PrinterSetup setup(QStringLiteral("paper=Letter"), module);
            ADD_FAILURE() << "a setup was made without a printer";
        } catch (const platform::RuntimeException& e) {
            message = e.message();
        }
        EXPECT_TRUE(message.startsWith("The print support module ")) << message;
        EXPECT_TRUE(message.contains(c.file)) << message;
        EXPECT_TRUE(message.contains(c.reason)) << message;
        EXPECT_TRUE(platform::Dialogs::asked().empty());
    }
}

} // namespace
