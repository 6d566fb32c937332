#pragma once
// A printed PDF read back with the poppler tools: every word with its box and page
// (pdftotext -bbox, or -bbox-layout as the reader groups them into lines), and a page as a
// picture for docs/ (only with VPX_WRITE_DOCS=1).
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <vector>

namespace pdfwords {

struct PdfWord {
    int page;
    double xMin, yMin, xMax, yMax;
    QString text;
};

// A word with its page and box, for a failing check's message.
inline QString describe(const PdfWord& w)
{
    return QStringLiteral("p%1 \"%2\" [%3..%4 x %5..%6]")
        .arg(w.page)
        .arg(w.text)
        .arg(w.xMin, 0, 'f', 1)
        .arg(w.xMax, 0, 'f', 1)
        .arg(w.yMin, 0, 'f', 1)
        .arg(w.yMax, 0, 'f', 1);
}

// The tool's standard output; empty when it does not finish within a minute.
inline QString runTool(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(60000))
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

// Page `page` of the PDF as docs/<name>.png when pictures for the docs are asked for.
inline void writeDocsPicture(const QString& pdf, int page, const QString& name, int dpi = 100)
{
    if (qEnvironmentVariableIntValue("VPX_WRITE_DOCS") != 1)
        return;
    runTool(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QString::number(dpi),
                                         QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                                         QString::number(page), QStringLiteral("-singlefile"), pdf,
                                         QStringLiteral(VPX_SOURCE_DIR "/docs/") + name});
}

} // namespace pdfwords
