#pragma once
// Reading a printed PDF back with the poppler tools: every word with its box and page, the
// words of one page, and a picture of a page for the docs (only with VPX_WRITE_DOCS=1); and
// a print test that prints into PDF files of its own.
#include "common/pdfwords.h"
#include "print/print_fixture.h"

#include "platform/dialogs.h"

#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <vector>

namespace printtest {

using pdfwords::describe;
using pdfwords::PdfWord;
using pdfwords::runTool;
using pdfwords::wordsOf;
using pdfwords::writeDocsPicture;

inline int pageCount(const std::vector<PdfWord>& words)
{
    int n = 0;
    for (const auto& w : words)
        n = std::max(n, w.page);
    return n;
}

inline QStringList textOfPage(const std::vector<PdfWord>& words, int page)
{
    QStringList out;
    for (const auto& w : words)
        if (w.page == page)
            out << w.text;
    return out;
}

class PdfPrintTest : public PrintTest {
protected:
    // Prints through the print dialog into `file` and reads its words back.
    std::vector<PdfWord> printTo(const QString& file)
    {
        print(platform::DialogAnswer::print(file));
        EXPECT_TRUE(QFile::exists(file));
        return wordsOf(file);
    }
    QTemporaryDir dir;
};

// A crossword sheet printed as a teacher's grid options leave it, unshaded and without hints,
// into PDFs named in the test's own folder.
class GridPdfTest : public PdfPrintTest {
protected:
    void SetUp() override
    {
        PdfPrintTest::SetUp();
        gridOptions();
        Globals::blackouts = 0;
        Globals::hints = 0;
    }
    QString pdf(const QString& name) const { return dir.filePath(name + QStringLiteral(".pdf")); }
};

} // namespace printtest
