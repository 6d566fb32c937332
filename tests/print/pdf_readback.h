#pragma once
// Reading a printed PDF back with the poppler tools: every word with its box and page, the
// words of one page, and a picture of a page for the docs (only with VPX_WRITE_DOCS=1); and
// a print test that prints into PDF files of its own.
#include "print/print_fixture.h"

#include "platform/dialogs.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <vector>

namespace printtest {

struct PdfWord {
    int page;
    double xMin, yMin, xMax, yMax;
    QString text;
};

inline QString runTool(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(20000))
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Every word of the file with its box, pages counted from 1; with `layout`, as the reader
// finds them when it also groups them into blocks and lines (-bbox-layout).
inline std::vector<PdfWord> wordsOf(const QString& pdf, bool layout = false)
{
    const QString xml = runTool(QStringLiteral("pdftotext"),
                                {layout ? QStringLiteral("-bbox-layout") : QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    std::vector<PdfWord> out;
    int page = 0;
    static const QRegularExpression token(
        QStringLiteral("<page |<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    auto it = token.globalMatch(xml);
    while (it.hasNext()) {
        const auto m = it.next();
        if (m.captured(0).startsWith(QStringLiteral("<page"))) {
            ++page;
            continue;
        }
        out.push_back({page, m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(),
                       m.captured(4).toDouble(), m.captured(5)});
    }
    return out;
}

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

// Page `page` of the PDF as docs/<name>.png when pictures for the docs are asked for.
inline void writeDocsPicture(const QString& pdf, int page, const QString& name)
{
    if (qEnvironmentVariableIntValue("VPX_WRITE_DOCS") != 1)
        return;
    const QString base = QStringLiteral(VPX_SOURCE_DIR "/docs/") + name;
    runTool(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("100"),
                                         QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                                         QString::number(page), QStringLiteral("-singlefile"), pdf, base});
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

} // namespace printtest
