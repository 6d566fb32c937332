#include "dialogs/shapefile.h"

#include "model/globals.h"
#include "platform/savefile.h"

#include <QFile>
#include <QIODevice>

namespace ShapeFiles {

namespace {

// Splits the file into lines at CR LF, CR and LF alike; a last line without an ending counts.
QList<QByteArray> linesOf(const QByteArray& data)
{
    QList<QByteArray> lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < data.size(); ++i) {
        const char ch = data.at(i);
        if (ch != '\r' && ch != '\n')
            continue;
        lines << data.mid(start, i - start);
        if (ch == '\r' && i + 1 < data.size() && data.at(i + 1) == '\n')
            ++i;
        start = i + 1;
    }
    if (start < data.size())
        lines << data.mid(start);
    return lines;
}

int cellValue(long long v) { return v >= 0 && v <= 2 ? static_cast<int>(v) : 1; }

} // namespace

long long leadingNumber(const QString& line)
{
    int i = 0;
    const int n = static_cast<int>(line.size());
    while (i < n && (line.at(i) == QLatin1Char(' ') || line.at(i) == QLatin1Char('\t')))
        ++i;
    bool negative = false;
    if (i < n && (line.at(i) == QLatin1Char('-') || line.at(i) == QLatin1Char('+'))) {
        negative = line.at(i) == QLatin1Char('-');
        ++i;
    }
    // The fraction is dropped (truncation toward zero); a run of digits too long for any
    // cell state stops growing, so no line can overflow the value.
    long long value = 0;
    for (; i < n && line.at(i).isDigit() && line.at(i).unicode() < 128; ++i) {
        if (value < 1000000000LL)
            value = value * 10 + (line.at(i).unicode() - '0');
    }
    return negative ? -value : value;
}

ShapeMask read(QIODevice& in)
{
    ShapeMask mask;
    for (auto& row : mask.cells)
        row.fill(1);
    const QList<QByteArray> lines = linesOf(in.readAll());
    if (lines.isEmpty())
        return mask;
    // Lines 1 and 2 are the header; cell (r, c) stands on line 2 + 25 (r - 1) + c.
    qsizetype next = 2;
    for (int r = 1; r <= kRows; ++r) {
        for (int c = 1; c <= kColumns; ++c) {
            const long long v = next < lines.size() ? leadingNumber(QString::fromLatin1(lines.at(next))) : 0;
            mask.at(r, c) = cellValue(v);
            ++next;
        }
    }
    return mask;
}

bool read(const QString& fileName, ShapeMask& mask, QString* error)
{
    QFile f(fileName);
    if (fileName.isEmpty() || !f.open(QIODevice::ReadOnly)) {
        if (error)
            *error = f.errorString();
        return false;
    }
    mask = read(f);
    return true;
}

QByteArray bytes()
{
    QByteArray out;
    out.reserve(1508);
    out += "25\r\n20\r\n";
    for (int r = 1; r <= kRows; ++r)
        for (int c = 1; c <= kColumns; ++c)
            out += Globals::shapegrid(r, c) == 2 ? "2\r\n" : "1\r\n";
    return out;
}

bool write(const QString& fileName, QString* error)
{
    QString reason;
    if (platform::SaveFile::writeAll(fileName, bytes(), reason))
        return true;
    if (error)
        *error = reason;
    return false;
}

void adopt(const ShapeMask& mask)
{
    for (int r = 1; r <= kRows; ++r) {
        for (int c = 1; c <= kColumns; ++c) {
            Globals::shapegrid(r, c) = mask.at(r, c);
            Globals::GridSelected(r, c) = mask.at(r, c) == 2;
        }
    }
}

} // namespace ShapeFiles
