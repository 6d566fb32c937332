/*
 * Turns the bytes of an old puzzle file into a PuzzleData by taking one line after another, so the
 * order of the reads is the file format and must not change. MacLines hands out the lines as
 * decoded text or as numbers checked against a range. A bad value throws OldFileDamage, which read
 * catches, turning it into the Damaged status, a message and an emptied puzzle. Words are checked
 * against the grid size read before them, and capitals are applied only after the last word is
 * known.
 */
#include "files/oldpuzzlereader.h"

#include "files/boundedread.h"
#include "files/macroman.h"
#include "files/puzzlefilereader.h"
#include "platform/eventloop.h"
#include "text/letters.h"

#include <new>

namespace {

using Globals::Integer;

// Thrown and caught within this file only; it carries the message that errorString later returns.
struct OldFileDamage {
    QString what;
};

// Keeps a reference to the bytes, not a copy, so the array must outlive it. A line may end in CR,
// LF or CR LF.
class MacLines {
public:
    explicit MacLines(const QByteArray& b) : b_(b) {}

    QString text(const char* what)
    {
        // Only a missing line is damage. An empty one is a valid text: "a\r\rb" gives "a", "" and
        // "b", and the last line needs no line end.
        if (pos_ >= b_.size())
            throw OldFileDamage{QStringLiteral("The file ends before its %1.").arg(QLatin1String(what))};
        qsizetype end = pos_;
        while (end < b_.size() && b_[end] != '\r' && b_[end] != '\n')
            ++end;
        // Read as every text that becomes words is read: byte 0xCA (a no-break space) is a
        // blank, and an accent saved apart from its letter joins it.
        const QString line = Letters::composed(MacRoman::decode(b_.mid(pos_, end - pos_)));
        pos_ = end;
        // In "TVPD\r\n20" the first line stops at index 4 and the step of 2 leads to the "2"; a
        // step of 1 would yield an extra empty line.
        if (pos_ < b_.size())
            pos_ += (b_[pos_] == '\r' && pos_ + 1 < b_.size() && b_[pos_ + 1] == '\n') ? 2 : 1;
        return line;
    }

    // Both bounds are allowed: a height read with 5 and 20 may be 5 or 20, but not 4 or 21.
    Integer number(const char* what, Integer lo, Integer hi)
    {
        const Integer v = PuzzleFileReader::numberValue(text(what));
        if (v < lo || v > hi)
            throw OldFileDamage{QStringLiteral("The %1 is %2, outside %3 to %4.")
                             .arg(QLatin1String(what))
                             .arg(v)
                             .arg(lo)
                             .arg(hi)};
        return v;
    }

private:
    const QByteArray& b_;
    qsizetype pos_ = 0;
};

} // namespace

OldPuzzleReader::Status OldPuzzleReader::read(QIODevice& device)
{
    constexpr qint64 kMaxOldFileSize = 64LL * 1024 * 1024;
    const FileBytes::ReadResult in = FileBytes::readAtMost(device, kMaxOldFileSize);
    if (!in.ok) {
        // Drops the result of an earlier read, so data() does not offer an old puzzle after this
        // failure.
        data_ = PuzzleData();
        error_ = in.error;
        return Status::Damaged;
    }
    return read(in.bytes);
}

OldPuzzleReader::Status OldPuzzleReader::read(const QByteArray& bytes)
{
    data_ = PuzzleData();
    error_.clear();
    MacLines in(bytes);
    // Tested before the first line is asked for, since text would throw on no bytes and the file
    // would count as damaged.
    if (bytes.isEmpty())
        return Status::NotOldFile;
    try {
        if (in.text("format mark").toUpper() != QLatin1String("TVPD"))
            return Status::NotOldFile;
        // Taken as text first, because later layouts have their version in this place. Such a file
        // is reported as not old, with an empty error text, and not as damaged.
        const QString second = in.text("width");
        if (second == QLatin1String("5") || second == QLatin1String("6"))
            return Status::NotOldFile;
        PuzzleData& d = data_;
        d.xzone = PuzzleFileReader::numberValue(second);
        if (d.xzone < 5 || d.xzone > 25)
            throw OldFileDamage{QStringLiteral("The width is %1, outside 5 to 25.").arg(d.xzone)};
        d.yzone = in.number("height", 5, 20);
        d.worksheet = in.number("puzzle type", 1, 15);
        d.direction = in.number("direction choice", 0, 2);
        d.totalwords = in.number("placed-word count", 0, 200);
        d.wcnt = d.totalwords;
        d.title = in.text("title");
        d.instructions = in.text("instructions");
        d.applyshape = in.number("shape flag", 0, 1);
        for (Integer k = 1; k <= d.totalwords; ++k) {
            d.list(k) = in.text("word records");
            // As in the later layouts: a word no cell can hold is damage, not a word to drop.
            if (Letters::holdsNonCellCharacter(d.list(k)))
                throw OldFileDamage{QStringLiteral("Word %1 holds a character no grid cell can hold.").arg(k)};
            d.listd(k) = in.number("direction of a word", 1, 2);
            // The start cell is checked against this puzzle's own width and height, so both must
            // have been read before any word.
            d.listx(k) = in.number("start column of a word", 1, d.xzone);
            d.listy(k) = in.number("start row of a word", 1, d.yzone);
            const QString clue = in.text("word records");
            d.clues(k) = clue;
            d.clist(k) = clue;
            // Direction 2 runs along the columns and 1 along the rows. A word of 5 letters from
            // column 18 ends at 18 + 5 - 1 = 22, which fits a width of 22 but not 21.
            const Integer end = (d.listd(k) == 2 ? d.listx(k) : d.listy(k)) + d.list(k).size() - 1;
            if (end > (d.listd(k) == 2 ? d.xzone : d.yzone))
                throw OldFileDamage{QStringLiteral("Word %1 runs off the grid.").arg(k)};
            // Events may be handled here while data_ is only partly filled, so data() is complete
            // only after read has returned Ok.
            platform::yieldToEventLoop();
        }
        // The words and the cells in capitals by one rule.
        const Letters::CaseRule rule = d.placedWordsCase();
        // A second loop is needed because the case rule depends on all the words and clues
        // together; a letter in the last clue can change how the first word is capitalized.
        for (Integer k = 1; k <= d.totalwords; ++k) {
            d.list(k) = Letters::upperLetters(d.list(k), rule);
            d.words(k) = d.list(k);
        }
        // Always the whole 25 x 20 table, column by column.
        for (Integer c = 1; c <= 25; ++c) {
            for (Integer r = 1; r <= 20; ++r) {
                const QString l = in.text("letters");
                // An empty line passes and leaves the cell empty.
                if (l.size() > 1)
                    throw OldFileDamage{QStringLiteral("The letter of cell (%1, %2) is not one character.").arg(c).arg(r)};
                const QString up = Letters::upperLetters(l, rule);
                d.letter(c, r) = up.size() == 1 ? up : l; // a cell holds one letter ("ß" stays)
            }
            platform::yieldToEventLoop();
        }
    } catch (const OldFileDamage& e) {
        // The message is kept and the half-read puzzle thrown away, so a caller never finds part
        // of a damaged file in data().
        error_ = e.what;
        data_ = PuzzleData();
        return Status::Damaged;
    } catch (const std::bad_alloc&) {
        error_ = FileBytes::outOfMemoryMessage();
        data_ = PuzzleData();
        return Status::Damaged;
    }
    return Status::Ok;
}
