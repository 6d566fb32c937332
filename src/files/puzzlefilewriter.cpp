/*
 * Turns the puzzle in Globals into the bytes of a file and hands them to a device or a file name.
 * Both write methods first build everything in memory through encode, so a puzzle that cannot be
 * encoded leaves the target untouched. The order of lines in bytes is the format itself:
 * PuzzleFileReader::parse takes them back by position, so a change here needs the same change
 * there.
 */
#include "files/puzzlefilewriter.h"

#include "model/globals.h"
#include "platform/errors.h"
#include "platform/savefile.h"

#include <QBuffer>
#include <QIODevice>
#include <QImageWriter>
#include <QRegularExpression>

#include <exception>

namespace {

class LineSink {
public:
    void text(const QString& s) { put(PuzzleFileWriter::oneLine(s)); }
    void number(Globals::Integer n) { put(QString::number(n)); }
    void raw(const QByteArray& b) { out_ += b; }
    QByteArray take() { return std::move(out_); }

private:
    // Every value ends its line here, even an empty one, because the reader counts lines.
    void put(const QString& s)
    {
        out_ += s.toUtf8();
        out_ += "\r\n";
    }
    QByteArray out_;
};

QByteArray jpegBytes(const QImage& image)
{
    QByteArray data;
    QBuffer buf(&data);
    buf.open(QIODevice::WriteOnly);
    QImageWriter w(&buf, "jpeg");
    w.setQuality(100);
    // The null test comes first, so an empty image raises the error without reaching the encoder.
    if (image.isNull() || !w.write(image))
        throw platform::RuntimeException(QStringLiteral("The picture could not be encoded as JPEG: %1")
                                             .arg(w.errorString()));
    return data;
}

} // namespace

QString PuzzleFileWriter::oneLine(const QString& text)
{
    if (!text.contains(QLatin1Char('\r')) && !text.contains(QLatin1Char('\n')))
        return text;
    // The pair stands first in the pattern, so CR LF turns into one blank, not two.
    static const QRegularExpression breaks(QStringLiteral("\r\n|\r|\n"));
    QString s = text;
    s.replace(breaks, QStringLiteral(" "));
    return s;
}

QByteArray PuzzleFileWriter::bytes() const
{
    using namespace Globals;
    LineSink o;
    const Integer W = xzone;
    const Integer H = yzone;
    // The reader recognises the current layout by this leading 6.
    o.number(6);
    o.number(W);
    o.number(H);
    o.number(1); // the puzzle type is always written as the standard crossword
    o.number(direction);
    o.number(totalwords);
    o.text(author);
    // The title and instructions are chosen as a pair, by the saved title alone; applyPuzzle fills
    // the saved pair on opening.
    if (!savepuzzletitle.isEmpty()) {
        o.text(savepuzzletitle);
        o.text(saveinstructions);
    } else {
        o.text(Puzzletitle);
        o.text(instructions);
    }
    o.number(applyshape);
    // Row by row, two lines to a cell: a grid of 15 by 12 gives 360 lines here and 180 state lines
    // after them.
    for (Integer y = 1; y <= H; ++y)
        for (Integer x = 1; x <= W; ++x) {
            o.text(letter(x, y));
            o.text(pletter(x, y));
        }
    for (Integer y = 1; y <= H; ++y)
        for (Integer x = 1; x <= W; ++x)
            o.number(grid(x, y));
    for (Integer k = 1; k <= totalwords; ++k) {
        o.text(list(k));
        o.number(listd(k));
        o.number(listx(k));
        o.number(listy(k));
        o.text(clist(k));
    }
    o.number(wcnt);
    for (Integer i = 1; i <= wcnt; ++i)
        o.text(words(i));
    for (Integer i = 1; i <= wcnt; ++i)
        o.text(clues(i));
    o.number(ucnt);
    for (Integer i = 1; i <= ucnt; ++i)
        o.text(ulist(i));
    if (player_) {
        // Checked because the loop writes only blanks and would never touch the table. The reader
        // skips exactly wcnt lines in a player file.
        if (wcnt < 0 || wcnt > words.ubound())
            platform::throwIndexError(wcnt, words.ubound());
        for (Integer i = 1; i <= wcnt; ++i)
            o.text(QString());
    }
    o.text(Playerpassword);
    o.number(gposition);
    if (newbmp == 1)
        o.text(stretch ? QStringLiteral("12") : QStringLiteral("11"));
    else
        o.number(newbmp);
    // Must come last: the reader takes everything behind the marker as the picture.
    if (newbmp == 1 && Clipart) {
        o.raw("*BMP*");
        o.raw(jpegBytes(Clipart->image()));
    }
    return o.take();
}

bool PuzzleFileWriter::encode(QByteArray& data)
{
    error_.clear();
    try {
        data = bytes();
    } catch (const std::exception& e) {
        error_ = QString::fromLocal8Bit(e.what());
        return false;
    }
    return true;
}

bool PuzzleFileWriter::write(QIODevice* device)
{
    QByteArray data;
    if (!encode(data))
        return false;
    if (!device || !device->isWritable()) {
        error_ = QStringLiteral("The device is not open for writing.");
        return false;
    }
    // A short write counts as a failure too.
    if (device->write(data) != data.size()) {
        error_ = device->errorString();
        return false;
    }
    return true;
}

bool PuzzleFileWriter::write(const QString& fileName)
{
    QByteArray data;
    // The file is touched only once encoding has succeeded.
    return encode(data) && platform::SaveFile::writeAll(fileName, data, error_);
}
