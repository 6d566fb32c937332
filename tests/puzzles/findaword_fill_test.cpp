// The find-a-word fill (and the clueless fill, which tries its words the same way) on many
// seeded word lists, held against a recorded fixture: a faster fill must lay the same grids
// for the same seeds, so any change shows as a differing line.
//
// To record the fixture afresh from the present code, run this test with
// VPX_WRITE_FAW_FIXTURE=1; it then writes the file instead of comparing.
#include "common/testing.h"

#include "model/fill.h"
#include "model/globals.h"
#include "platform/random.h"

#include <QFile>
#include <QTextStream>

#include <cstdint>

using namespace Globals;

namespace {

QString fixturePath() { return QStringLiteral(VPX_TEST_DATA "/findaword_fill.txt"); }

// Words of 2 to 11 letters, mixed case, with a few repeated letters so that words cross.
void seededWords(std::uint64_t seed, int count)
{
    // A letter's share of the draws is its count here: E fills 4 of the 39 places. The draw below
    // takes sizeof minus one so that the closing null is never picked.
    static const char kLetters[] = "EEEEAAAOOIINNSSTTRRLLDDHCMUPBGWYFKVXZQJ";
    // A xorshift state of zero would stay zero, hence the + 1. The list has its own generator, so
    // changes to the program's random numbers leave the words alone.
    std::uint64_t s = seed * 0x9E3779B97F4A7C15ULL + 1;
    auto next = [&s] {
        s ^= s << 13;
        s ^= s >> 7;
        s ^= s << 17;
        return s;
    };
    fwcnt = count;
    for (int i = 1; i <= count; ++i) {
        const int len = 2 + static_cast<int>(next() % 10);
        QString w;
        for (int k = 0; k < len; ++k) {
            QChar c = QChar::fromLatin1(kLetters[next() % (sizeof(kLetters) - 1)]);
            w += next() % 4 == 0 ? c.toLower() : c;
        }
        fwords(i) = w;
        // About one word in three goes without a clue, so the listing also records empty ones.
        fclues(i) = next() % 3 == 0 ? QString() : QStringLiteral("clue %1").arg(i);
    }
}

// With clueless set, cols alone sizes the square zone and rows only limits what is printed, so the
// two must be equal there.
struct Config {
    Integer worksheet, cols, rows, direction, lettercase, words;
    bool shape;
    bool clueless;
};

// The leading "## " is how the comparison recognises a case's header; rewording this line means
// recording the fixture again.
QString describe(const Config& c, int seed)
{
    return QStringLiteral("## seed=%1 worksheet=%2 zone=%3x%4 direction=%5 lettercase=%6 words=%7 shape=%8 clueless=%9")
        .arg(seed)
        .arg(c.worksheet)
        .arg(c.cols)
        .arg(c.rows)
        .arg(c.direction)
        .arg(c.lettercase)
        .arg(c.words)
        .arg(c.shape ? 1 : 0)
        .arg(c.clueless ? 1 : 0);
}

// Runs one fill on global state: reset first, then settings, words and mask, then the fill and its
// listing.
QStringList runCase(const Config& c, int seed)
{
    vpxtest::resetProgram();
    worksheet = c.worksheet;
    direction = c.direction;
    lettercase = c.lettercase;
    Puzzleshape = c.shape ? 1 : 0;
    seededWords(static_cast<std::uint64_t>(seed), static_cast<int>(c.words));
    // Row 0 and column 0 are set too. With a shape, row 1 gets its marks at x = 5 and 12, since 5
    // + 2 = 7 and 12 + 2 = 14.
    for (Integer x = 0; x <= 25; ++x)
        for (Integer y = 0; y <= 20; ++y)
            fletter(x, y) = c.shape && (x + 2 * y) % 7 == 0 ? QStringLiteral("~") : QString();
    // Seeded last, so that nothing drawn during the setup can shift the sequence the fill sees.
    platform::random().seed(static_cast<std::uint64_t>(seed));
    if (c.clueless) {
        oldxzone = 25;
        oldyzone = 20;
        xzone = yzone = fxzone = fyzone = c.cols;
        SetCWords();
    } else {
        fxzone = c.cols;
        fyzone = c.rows;
        SetFwords();
    }
    QStringList out{describe(c, seed)};
    for (Integer y = 1; y <= c.rows; ++y) {
        QString row;
        for (Integer x = 1; x <= c.cols; ++x)
            row += fletter(x, y).isEmpty() ? QStringLiteral(".") : fletter(x, y);
        out << row;
    }
    for (Integer n = 1; n <= ftotalwords; ++n)
        out << QStringLiteral("%1 %2,%3 d%4 [%5]").arg(flist(n)).arg(flistx(n)).arg(flisty(n)).arg(flistd(n)).arg(currfclues(n));
    return out;
}

// Nine configurations with eight seeds each give 72 cases. The fixture is compared by position, so
// a case added or moved shifts all lines after it.
QStringList allCases()
{
    const Config configs[] = {
        {5, 10, 10, 2, 1, 10, false, false}, {5, 15, 15, 2, 1, 30, false, false}, {5, 20, 20, 2, 0, 30, false, false},
        {5, 25, 20, 1, 1, 60, false, false}, {5, 6, 6, 0, 1, 12, false, false},   {5, 12, 9, 2, 0, 40, true, false},
        {6, 18, 18, 2, 1, 40, false, false}, {7, 20, 8, 1, 0, 25, false, false},  {3, 15, 15, 2, 1, 20, false, true},
    };
    QStringList lines;
    for (const Config& c : configs)
        for (int seed = 1; seed <= 8; ++seed)
            lines << runCase(c, seed);
    return lines;
}

class FindAWordFill : public vpxtest::ProgramTest {};

TEST_F(FindAWordFill, SameGridsForTheSameSeeds)
{
    const QStringList lines = allCases();
    if (qEnvironmentVariableIntValue("VPX_WRITE_FAW_FIXTURE") == 1) {
        QFile f(fixturePath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text));
        QTextStream(&f) << lines.join(QLatin1Char('\n')) << '\n';
        GTEST_SKIP() << "fixture written";
    }
    QFile f(fixturePath());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly | QIODevice::Text));
    // Skipping empty parts drops the one after the final newline. No recorded line is itself
    // empty, as blank cells are written as dots.
    const QStringList recorded = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Must stop the test here, because the loop indexes both lists with the same i.
    ASSERT_EQ(recorded.size(), lines.size());
    QString header;
    int differing = 0;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines[i].startsWith(QStringLiteral("## ")))
            header = lines[i];
        // The count goes up only for a line that differs. The first five are shown in full and the
        // rest are merely counted, for the check at the end.
        if (lines[i] != recorded[i] && ++differing <= 5)
            ADD_FAILURE() << header << "\n  line " << i << ": " << lines[i] << "\n  recorded: " << recorded[i];
    }
    EXPECT_EQ(differing, 0);
}

} // namespace
