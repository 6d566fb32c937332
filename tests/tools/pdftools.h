#pragma once
// The poppler tools on a PDF: every word with its box and page (pdftotext -bbox), the
// document's page count (pdfinfo), its fonts (pdffonts), and a page as a picture for docs/.
#include "common/pdfwords.h"

#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <vector>

namespace pdftools {

using Word = pdfwords::PdfWord;
using pdfwords::writeDocsPicture;

inline QString run(const QString& program, const QStringList& args) { return pdfwords::runTool(program, args); }

inline std::vector<Word> words(const QString& pdf) { return pdfwords::wordsOf(pdf); }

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

// A picture drawn on a page, as pdfimages -list gives it (soft masks left out): its page and
// its size there in points.
struct DrawnPicture {
    int page = 0;
    double width = 0, height = 0;
};

inline std::vector<DrawnPicture> pictures(const QString& pdf)
{
    std::vector<DrawnPicture> out;
    for (const QString& line : run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf}).split(QLatin1Char('\n'))) {
        // page num type width height color comp bpc enc interp object ID x-ppi y-ppi size ratio
        const QStringList cols = line.simplified().split(QLatin1Char(' '));
        if (cols.size() < 14 || cols[2] != QLatin1String("image"))
            continue;
        const double xppi = cols[12].toDouble(), yppi = cols[13].toDouble();
        if (xppi <= 0 || yppi <= 0)
            continue;
        out.push_back({cols[0].toInt(), cols[3].toDouble() * 72 / xppi, cols[4].toDouble() * 72 / yppi});
    }
    return out;
}

} // namespace pdftools
