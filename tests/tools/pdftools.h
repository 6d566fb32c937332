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

} // namespace pdftools
