#include "files/puzzlefilereader.h"

#include "files/boundedread.h"

#include "platform/errors.h"
#include "text/letters.h"

#include <QBuffer>
#include <QFile>
#include <QIODevice>
#include <QImageReader>

#include <exception>
#include <limits>
#include <new>

namespace {

using Globals::Integer;

// Thrown inside the parse: the file does not hold a puzzle the model can take.
struct Damage {
    QString what;
};

[[noreturn]] void damaged(const QString& what) { throw Damage{what}; }

// Lines of a byte string, ended by CR LF, CR or LF alike. Reading past the end is damage:
// a complete file holds every line its counts announce.
class Lines {
public:
    explicit Lines(const QByteArray& b) : b_(b) {}

    QString text(const char* what)
    {
        if (pos_ >= b_.size())
            damaged(QStringLiteral("The file ends before its %1.").arg(QLatin1String(what)));
        qsizetype end = pos_;
        while (end < b_.size() && b_[end] != '\r' && b_[end] != '\n')
            ++end;
        QString line = QString::fromUtf8(b_.constData() + pos_, end - pos_);
        pos_ = end;
        if (pos_ < b_.size()) {
            if (b_[pos_] == '\r' && pos_ + 1 < b_.size() && b_[pos_ + 1] == '\n')
                pos_ += 2;
            else
                pos_ += 1;
        }
        return line;
    }

    Integer number(const char* what) { return PuzzleFileReader::numberValue(text(what)); }

    Integer number(const char* what, Integer lo, Integer hi)
    {
        const Integer v = number(what);
        if (v < lo || v > hi)
            damaged(QStringLiteral("The %1 is %2, outside %3 to %4.")
                        .arg(QLatin1String(what))
                        .arg(v)
                        .arg(lo)
                        .arg(hi));
        return v;
    }

    // Everything after the last line read, as raw bytes.
    QByteArray rest() const { return b_.mid(pos_); }

private:
    const QByteArray& b_;
    qsizetype pos_ = 0;
};

// A word holding a character no grid cell can hold (a combining accent with no letter of its
// own, say, from a file written before such words were refused) would put a lone accent in a
// cell and join it to another letter in a scrambled hint. Dropping the word alone would leave
// its letters in the stored grid, so the file is refused as damaged, as a word that runs off
// the grid is.
//
// The same holds for bytes that were not UTF-8 (read as U+FFFD, which stands for any number of
// them, so the word's length no longer matches its cells), and for a control or layout
// character (a zero-width space, a direction mark, U+0001, NEL, a no-break space), which is no
// letter: the rule the word-list readers and the second list's writer follow.
bool noCellHolds(const QString& text)
{
    if (Letters::holdsNonCellCharacter(text))
        return true;
    for (const QChar c : text)
        if (c.unicode() == 0xFFFD)
            return true;
    return false;
}

void checkWordLetters(const QString& word, const char* what, Integer k)
{
    if (noCellHolds(word))
        damaged(QStringLiteral("Word %1 of the %2 holds a character no grid cell can hold.")
                    .arg(k)
                    .arg(QLatin1String(what)));
}

// A cell holds one letter or nothing, by the rule the words follow: never an emoji (two
// UTF-16 units), a lone accent, an invisible character or U+FFFD.
bool isCellLetter(const QString& s) { return s.size() <= 1 && !noCellHolds(s); }

std::optional<QImage> decodeJpeg(const QByteArray& data)
{
    if (data.isEmpty())
        return std::nullopt;
    QBuffer buf;
    buf.setData(data);
    buf.open(QIODevice::ReadOnly);
    QImageReader r(&buf, "jpeg");
    r.setAllocationLimit(64); // megabytes
    QImage img = r.read();
    if (img.isNull())
        return std::nullopt;
    return img;
}

} // namespace

Integer PuzzleFileReader::numberValue(const QString& line)
{
    qsizetype i = 0;
    const qsizetype n = line.size();
    while (i < n && (line.at(i) == QLatin1Char(' ') || line.at(i) == QLatin1Char('\t')))
        ++i;
    bool negative = false;
    if (i < n && (line.at(i) == QLatin1Char('-') || line.at(i) == QLatin1Char('+'))) {
        negative = line.at(i) == QLatin1Char('-');
        ++i;
    }
    // Far beyond every bound of the model, and far from overflowing.
    constexpr Integer cap = Integer(1) << 40;
    Integer v = 0;
    while (i < n && line.at(i) >= QLatin1Char('0') && line.at(i) <= QLatin1Char('9')) {
        if (v < cap)
            v = v * 10 + (line.at(i).unicode() - '0');
        ++i;
    }
    return negative ? -v : v;
}

bool PuzzleFileReader::isPlayerFileName(const QString& fileName)
{
    const QString up = fileName.toUpper();
    return up.endsWith(QLatin1String("VPP")) || up.endsWith(QLatin1String(".VPPTEXT"));
}

bool PuzzleFileReader::read(const QString& fileName)
{
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly)) {
        status_ = Status::Damaged;
        error_ = f.errorString();
        return false;
    }
    return read(&f);
}

bool PuzzleFileReader::read(QIODevice* device)
{
    if (!device || !device->isReadable()) {
        status_ = Status::Damaged;
        error_ = QStringLiteral("The file cannot be read.");
        return false;
    }
    if (!device->isSequential() && device->size() - device->pos() > kMaxFileSize) {
        status_ = Status::Damaged;
        error_ = QStringLiteral("The file is too large for a puzzle file.");
        return false;
    }
    // One byte past the limit tells a device of unknown size that holds too much.
    const FileBytes::ReadResult in = FileBytes::readAtMost(*device, kMaxFileSize + 1);
    if (!in.ok) {
        status_ = Status::Damaged;
        error_ = in.error;
        return false;
    }
    if (in.bytes.size() > kMaxFileSize) {
        status_ = Status::Damaged;
        error_ = QStringLiteral("The file is too large for a puzzle file.");
        return false;
    }
    return readBytes(in.bytes);
}

bool PuzzleFileReader::readBytes(const QByteArray& bytes)
{
    data_ = PuzzleData();
    error_.clear();
    try {
        parse(bytes);
        status_ = Status::Ok;
    } catch (const Damage& d) {
        status_ = d.what.isEmpty() ? Status::Refused : Status::Damaged;
        error_ = d.what.isEmpty() ? QStringLiteral("The puzzle type is not supported.") : d.what;
        const PuzzleData::Layout layout = data_.layout; // the refusal's message depends on it
        data_ = PuzzleData();
        data_.layout = layout;
    } catch (const std::bad_alloc&) {
        status_ = Status::Damaged;
        error_ = FileBytes::outOfMemoryMessage();
        data_ = PuzzleData();
    } catch (const std::exception& e) {
        // A checked table access that the checks above let through: still only damage.
        status_ = Status::Damaged;
        error_ = QString::fromLocal8Bit(e.what());
        data_ = PuzzleData();
    }
    return status_ == Status::Ok;
}

void PuzzleFileReader::parse(const QByteArray& raw)
{
    QByteArray bytes = raw;
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    Lines in(bytes);
    PuzzleData& d = data_;

    const Integer first = in.number("first line");
    Integer width = first;
    if (first == 6) {
        d.layout = PuzzleData::Layout::Current;
        width = in.number("width");
    } else if (first == 5) {
        d.layout = PuzzleData::Layout::Five;
        width = in.number("width");
    } else {
        d.layout = PuzzleData::Layout::Oldest;
    }
    const bool current = d.layout == PuzzleData::Layout::Current;
    const bool oldest = d.layout == PuzzleData::Layout::Oldest;
    if (width < 5 || width > 25)
        damaged(QStringLiteral("The width is %1, outside 5 to 25.").arg(width));
    d.xzone = width;
    d.yzone = in.number("height", 5, 20);
    d.worksheet = in.number("puzzle type", 1, current ? 15 : std::numeric_limits<Integer>::max());
    d.direction = in.number("direction choice", 0, 2);
    if (!current && d.worksheet > 11)
        throw Damage{}; // refused, not damaged
    d.totalwords = in.number("placed-word count", 0, 200);
    d.author = in.text("author");
    d.title = in.text("title");
    d.instructions = in.text("instructions");
    d.applyshape = in.number("shape flag", 0, 1);

    const Integer W = d.xzone, H = d.yzone;
    for (Integer y = 1; y <= H; ++y)
        for (Integer x = 1; x <= W; ++x) {
            QString l = in.text("cell letters");
            if (!isCellLetter(l))
                damaged(QStringLiteral("The letter of cell (%1, %2) is not one letter.").arg(x).arg(y));
            d.letter(x, y) = l;
            d.pletter(x, y) = in.text("cell letters");
        }
    for (Integer y = 1; y <= H; ++y)
        for (Integer x = 1; x <= W; ++x)
            d.grid(x, y) = in.number("cell state", 0, 2);

    for (Integer k = 1; k <= d.totalwords; ++k) {
        d.list(k) = in.text("placed words");
        checkWordLetters(d.list(k), "placed words", k);
        d.listd(k) = in.number("direction of a placed word", 1, 2);
        d.listx(k) = in.number("start column of a placed word", 1, W);
        d.listy(k) = in.number("start row of a placed word", 1, H);
        d.clist(k) = in.text("placed words");
        const Integer len = d.list(k).size();
        const Integer end = (d.listd(k) == 2 ? d.listx(k) : d.listy(k)) + len - 1;
        if (end > (d.listd(k) == 2 ? W : H))
            damaged(QStringLiteral("Placed word %1 runs off the grid.").arg(k));
    }
    if (!current) {
        const Letters::CaseRule rule = d.placedWordsCase();
        for (Integer k = 1; k <= d.totalwords; ++k) {
            d.words(k) = Letters::upperLetters(d.list(k), rule);
            d.clues(k) = d.clist(k);
        }
    }
    d.wcnt = d.totalwords;

    if (!oldest) {
        d.wcnt = in.number("word count", 0, 200);
        for (Integer i = 1; i <= d.wcnt; ++i) {
            const QString w = in.text("word list");
            checkWordLetters(w, "word list", i);
            d.words(i) = current ? Letters::upperLetters(w) : w;
        }
        if (current)
            for (Integer i = 1; i <= d.wcnt; ++i)
                d.clues(i) = in.text("clue list");
        d.ucnt = in.number("unused-word count", 0, 200);
        if (d.totalwords + d.ucnt > 200)
            damaged(QStringLiteral("The file holds more than 200 placed and unused words."));
        for (Integer i = 1; i <= d.ucnt; ++i) {
            d.ulist(i) = in.text("unused words");
            checkWordLetters(d.ulist(i), "unused words", i);
        }
        if (current && player_)
            for (Integer i = 1; i <= d.wcnt; ++i)
                (void)in.text("player lines");
    }

    d.password = in.text("player password");
    d.gposition = in.number("picture position", 0, 6);
    const QString code = in.text("picture code");
    if (oldest) {
        const Integer state = PuzzleFileReader::numberValue(code);
        // 1 means a picture follows; 0 and 2 are the two states without one.
        d.newbmp = (state == 1 || state == 2) ? state : 0;
    } else if (code == QLatin1String("11")) {
        d.newbmp = 1;
        d.stretch = false;
    } else if (code == QLatin1String("12")) {
        d.newbmp = 1;
        d.stretch = true;
    } else if (code == QLatin1String("0")) {
        d.newbmp = 0;
        d.stretch = false;
    }
    if (d.newbmp && *d.newbmp == 1) {
        const QByteArray rest = in.rest();
        const qsizetype at = rest.indexOf("*BMP*");
        d.picture = decodeJpeg(at >= 0 ? rest.mid(at + 5) : rest.mid(5));
    }
}
