// The fill's outcome on many seeded word lists, held against a recorded fixture: any change
// to the search (or to what it leaves behind for Relocate) shows as a differing line.
//
// To record the fixture afresh from the present code, run this test with
// VPX_WRITE_FILL_FIXTURE=1; it then writes the file instead of comparing.
#include "common/recordingview.h"
#include "common/testing.h"

#include "model/fill.h"
#include "model/globals.h"
#include "platform/random.h"

#include <QFile>
#include <QTextStream>

#include <cstdint>
#include <cstdlib>

using namespace Globals;

namespace {

QString fixturePath() { return QStringLiteral(VPX_TEST_DATA "/fill_equivalence.txt"); }

struct Rng {
    std::uint64_t s;
    std::uint64_t next()
    {
        s ^= s << 13;
        s ^= s >> 7;
        s ^= s << 17;
        return s;
    }
    int below(int n) { return static_cast<int>(next() % static_cast<std::uint64_t>(n)); }
};

// English-like letters, a narrow alphabet (many crossings) or now and then a letter
// outside A..Z, in mixed case.
QString randomWord(Rng& g, int alphabet)
{
    static const char kFreq[] = "EEEEEEEEEEEETTTTTTTTTAAAAAAAAOOOOOOOIIIIIIINNNNNNNSSSSSSHHHHHHRRRRRRDDDDLLLLUUUCCCMMMWWFFGGYYPPBVKJXQZ";
    const int len = 2 + g.below(11);
    QString w;
    for (int k = 0; k < len; ++k) {
        QChar ch;
        if (alphabet == 0)
            ch = QChar::fromLatin1(kFreq[g.below(static_cast<int>(sizeof(kFreq) - 1))]);
        else
            ch = QChar::fromLatin1(static_cast<char>('A' + g.below(alphabet)));
        if (g.below(40) == 0)
            ch = g.below(2) ? QChar(0x00C9) : QChar(0x00E9); // É / é
        if (g.below(3) == 0)
            ch = ch.toLower();
        w += ch;
    }
    return w;
}

// A few answers for the failure message some odd lists bring up; what was asked is recorded.
void answerAnything()
{
    platform::Dialogs::clear();
    platform::Dialogs::script({platform::DialogAnswer::press(QStringLiteral("OK")), platform::DialogAnswer::press(QStringLiteral("OK")),
                               platform::DialogAnswer::press(QStringLiteral("OK"))});
}

void appendState(QStringList& out, const QString& step, const vpxtest::RecordingView& view)
{
    out << QStringLiteral("# ") + step;
    for (const platform::DialogRequest& r : platform::Dialogs::asked())
        out << QStringLiteral("asked ") + r.title + QLatin1Char('|') + r.message;
    platform::Dialogs::clear();
    QString row;
    for (int r = 0; r <= 20; ++r) {
        row.clear();
        for (int c = 0; c <= 25; ++c) {
            const QString& cell = letter(c, r);
            row += cell.isEmpty() ? QStringLiteral(".") : cell.size() == 1 ? cell : QStringLiteral("[") + cell + QStringLiteral("]");
        }
        out << row;
    }
    out << QStringLiteral("totalwords=%1 ucnt=%2 relnum=%3 renlet=%4 reolet=%5 check=%6 pdir=%7 usearch=%8 section=%9")
               .arg(totalwords)
               .arg(ucnt)
               .arg(relnum)
               .arg(renlet)
               .arg(reolet)
               .arg(check)
               .arg(pdir)
               .arg(usearch)
               .arg(section);
    out << QStringLiteral("currword=") + currword + QStringLiteral(" currentclue=") + currentclue;
    for (Integer k = 0; k <= 200; ++k)
        if (!list(k).isEmpty() || listx(k) || listy(k) || listd(k) || !clist(k).isEmpty())
            out << QStringLiteral("L%1 %2 %3 %4 %5 %6").arg(k).arg(list(k)).arg(listx(k)).arg(listy(k)).arg(listd(k)).arg(clist(k));
    for (Integer k = 0; k <= 200; ++k)
        if (!ulist(k).isEmpty())
            out << QStringLiteral("U%1 %2").arg(k).arg(ulist(k));
    // The two lists and their tab captions as the window shows them.
    QString box1, box2;
    for (const QString& row : view.placedRows)
        box1 += row + QLatin1Char('|');
    for (const QString& row : view.unusedRows)
        box2 += row + QLatin1Char('|');
    out << QStringLiteral("B1 ") + box1 << QStringLiteral("B2 ") + box2;
    out << QStringLiteral("T ") + view.placedCaption + QLatin1Char('|') + view.unusedCaption;
}

// One seeded case: a build or a regenerate, then two typed words, then Delete of the last
// placed word (which retries the unused words once more).
void runCase(int n, QStringList& out, vpxtest::RecordingView& view)
{
    // A new crossword, as the window's New gives one.
    vpxtest::resetProgram();
    view.forget();
    Rng g{0x9E3779B97F4A7C15ULL ^ (static_cast<std::uint64_t>(n + 1) * 0xD1B54A32D192ED03ULL)};
    g.next();
    view.newPuzzle();
    platform::random().seed(1000 + static_cast<std::uint64_t>(n));
    startpos = g.below(3);
    lettercase = g.below(4) == 0 ? 0 : 1;
    xzone = g.below(3) == 0 ? 8 + g.below(18) : 25;
    yzone = g.below(3) == 0 ? 8 + g.below(13) : 20;
    applyshape = g.below(5) == 0 ? 1 : 0;
    if (applyshape == 1) {
        // A rough diamond with a few holes.
        const int cx = static_cast<int>(xzone) / 2 + 1, cy = static_cast<int>(yzone) / 2 + 1;
        const int rad = 4 + g.below(10);
        for (int c = 1; c <= xzone; ++c)
            for (int r = 1; r <= yzone; ++r)
                grid(c, r) = (std::abs(c - cx) + std::abs(r - cy) <= rad && g.below(25) != 0) ? 2 : 1;
    }
    const int alphabet = g.below(3) == 0 ? 4 + g.below(8) : 0;
    const int count = 5 + g.below(196);
    wcnt = count;
    for (int i = 1; i <= count; ++i) {
        words(i) = g.below(60) == 0 ? QString() : randomWord(g, alphabet);
        if (i > 1 && g.below(30) == 0)
            words(i) = words(g.below(i - 1) + 1).toLower(); // a repeated word
        clues(i) = g.below(5) == 0 ? QString() : QStringLiteral("c%1").arg(i);
    }
    const bool regenerate = g.below(2) == 0;
    out << QStringLiteral("## case %1 startpos=%2 lettercase=%3 zone=%4x%5 shape=%6 count=%7 %8")
               .arg(n)
               .arg(startpos)
               .arg(lettercase)
               .arg(xzone)
               .arg(yzone)
               .arg(applyshape)
               .arg(count)
               .arg(regenerate ? QStringLiteral("regenerate") : QStringLiteral("build"));
    answerAnything();
    if (regenerate)
        resetwords();
    else
        resetwords2();
    appendState(out, QStringLiteral("filled"), view);

    for (int t = 0; t < 2 && wcnt < 200; ++t) {
        wcnt += 1;
        words(wcnt) = randomWord(g, alphabet);
        clues(wcnt).clear();
        answerAnything();
        Setwords();
        appendState(out, QStringLiteral("typed"), view);
    }
    if (totalwords >= 2) {
        answerAnything();
        moveold(totalwords);
        appendState(out, QStringLiteral("deleted"), view);
    }
}

constexpr int kCases = 300;

TEST(FillEquivalence, OutcomesMatchTheRecordedFixture)
{
    QStringList got;
    {
        vpxtest::RecordingView view;
        for (int n = 0; n < kCases; ++n)
            runCase(n, got, view);
    }
    vpxtest::resetProgram();

    if (qEnvironmentVariableIntValue("VPX_WRITE_FILL_FIXTURE") == 1) {
        QFile f(fixturePath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text));
        QTextStream ts(&f);
        ts.setEncoding(QStringConverter::Utf8);
        for (const QString& line : got)
            ts << line << '\n';
        GTEST_SKIP() << "fixture written to " << fixturePath().toStdString();
    }

    QFile f(fixturePath());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly | QIODevice::Text)) << "missing " << fixturePath().toStdString();
    QTextStream ts(&f);
    ts.setEncoding(QStringConverter::Utf8);
    QStringList want;
    while (!ts.atEnd())
        want << ts.readLine();
    ASSERT_EQ(got.size(), want.size());
    QString currentCase;
    int shown = 0;
    for (qsizetype i = 0; i < got.size(); ++i) {
        if (want[i].startsWith(QStringLiteral("## ")))
            currentCase = want[i];
        if (got[i] != want[i] && shown++ < 5)
            ADD_FAILURE() << currentCase << "\n line " << i + 1 << "\n want: " << want[i] << "\n  got: " << got[i];
    }
    EXPECT_EQ(shown, 0) << "lines differing from the fixture";
}

} // namespace
