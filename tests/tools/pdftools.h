#pragma once
// The poppler tools on a PDF: every word with its box and page (pdftotext -bbox), the
// document's page count (pdfinfo), its fonts (pdffonts), and a page as a picture for docs/.
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <vector>

namespace pdftools {

struct Word {
    int page;
    double xMin, yMin, xMax, yMax;
    QString text;
};

inline QString run(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(60000))
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

inline std::vector<Word> words(const QString& pdf)
{
    const QString xml = run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    std::vector<Word> out;
    int page = 0;
    static const QRegularExpression token(QStringLiteral(
        "<page |<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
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

// The text of each page, as laid out on it.
inline QStringList pages(const QString& pdf, int count)
{
    QStringList out;
    for (int p = 1; p <= count; ++p)
        out << run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-f"), QString::number(p),
                                                 QStringLiteral("-l"), QString::number(p), pdf, QStringLiteral("-")});
    return out;
}

// pdfinfo's page count; -1 when poppler cannot read the file.
inline int pageCount(const QString& pdf)
{
    const auto m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)"))
                       .match(run(QStringLiteral("pdfinfo"), {pdf}));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

inline QString fonts(const QString& pdf) { return run(QStringLiteral("pdffonts"), {pdf}); }

// Page `page` as docs/<name>.png when pictures for the docs are asked for (VPX_WRITE_DOCS=1).
inline void writeDocsPicture(const QString& pdf, int page, const QString& name, int dpi = 100)
{
    if (qEnvironmentVariableIntValue("VPX_WRITE_DOCS") != 1)
        return;
    run(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QString::number(dpi),
                                     QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                                     QString::number(page), QStringLiteral("-singlefile"), pdf,
                                     QStringLiteral(VPX_SOURCE_DIR "/docs/") + name});
}

} // namespace pdftools
