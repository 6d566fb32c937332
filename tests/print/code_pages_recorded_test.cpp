// The code-cracker (from the crossword and on its own grid) and the code words pages of lists
// whose letters the 26 codes cover (A to Z, and German, whose Ä, Ö, Ü and ß stand as given
// letters), printed with their keys over a table of the settings that change them, drawn call
// for call as they were recorded before the code tables learnt other alphabets. The drawing of
// each combination is kept as its number of calls and a digest of every call (kind, place,
// size, text, font, style, colour, pen, wrap), under the faces the pages were measured in.
//
// To record the expectations for the faces of this machine, run the test with
// VPX_CODE_PAGES_RECORD=<file>; the lines it writes go into tests/data/print/code_pages_drawn.txt.
// VPX_CODE_PAGES_DUMP=<folder> writes every combination's calls in full, to compare two runs.
#include "print/crossword_fixture.h"
#include "print/print_fixture.h"

#include "mainwindow/mainwindow1.h"
#include "model/fill.h"
#include "model/globals.h"
#include "platform/graphics.h"
#include "platform/random.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QTextStream>

#include <map>

namespace code_pages_recorded {

using namespace Globals;
using Op = platform::GraphicsOp;
using printtest::Sheet;

const QStringList kAtoZWords = {"CROSSWORD", "ACORN", "NOTE", "ZEBU", "SWORD", "ORCHARD", "DRUM", "ROSE",
                                "QUIZ", "JOKE", "VIXEN", "HYMN"};
const QStringList kGermanWords = {"ÜBUNG", "FÜNF", "FUßBALL", "BÄCKER", "MÖWE", "ÄPFEL", "STRAßE", "BRÜCKE"};

QString number(double v) { return QString::number(v, 'g', 10); }

// One line per call: everything that shows on paper.
QString callLine(const Op& op)
{
    QStringList f{QString::number(op.kind), number(op.x), number(op.y), number(op.w), number(op.h),
                  op.font, number(op.size), QString::number(int(op.bold) + 2 * int(op.italic) + 4 * int(op.underline)),
                  op.color.name(QColor::HexArgb), number(op.penWidth), number(op.penHeight), number(op.wrap),
                  QString::number(int(op.condense)), op.fillColor.name(QColor::HexArgb), number(op.transparency)};
    f << op.text;
    return f.join(QLatin1Char('|'));
}

// The faces Arial and Times stand as here, and a digest of their widths: the expectations of
// one machine hold on another with the same faces.
QString faceKey()
{
    platform::Graphics g(612, 792);
    QByteArray widths;
    QStringList families;
    for (const char* face : {"Arial", "Times"}) {
        g.TextFont = QString::fromLatin1(face);
        families << QFontInfo(g.currentFont()).family().remove(QLatin1Char(' '));
        for (const double size : {6.0, 10.0, 12.0, 14.0, 20.0}) {
            g.TextSize = size;
            g.Bold = size == 20;
            widths += QByteArray::number(g.StringWidth(QStringLiteral("Hamburgefonstiv 0123456789 ÄÖÜß.")), 'g', 12);
        }
    }
    g.Bold = false;
    return families.join(QLatin1Char('+')) + QLatin1Char('@') +
           QString::fromLatin1(QCryptographicHash::hash(widths, QCryptographicHash::Sha1).toHex().left(10));
}

struct Drawn {
    int calls = 0;
    QString digest;
};

class CodePagesRecorded : public printtest::PrintTest {
protected:
    void SetUp() override
    {
        PrintTest::SetUp();
        printtest::gridOptions();
        printsolution = true;
        printclues = false;
        message = true;
    }

    // The sheets of one print, on the paper named, with every call counted and digested; in
    // full to the dump folder where one is named.
    static Drawn printed(const QString& name, const QString& paper)
    {
        const std::vector<Sheet> sheets = printtest::print(platform::DialogAnswer::print(QString(), 0, 0, paper));
        QStringList lines;
        for (size_t s = 0; s < sheets.size(); ++s) {
            lines << QStringLiteral("sheet %1").arg(s + 1);
            for (const Op& op : sheets[s])
                lines << callLine(op);
        }
        if (const QString dump = qEnvironmentVariable("VPX_CODE_PAGES_DUMP"); !dump.isEmpty()) {
            QDir().mkpath(dump);
            QFile f(dump + QLatin1Char('/') + name + QStringLiteral(".txt"));
            if (f.open(QIODevice::WriteOnly))
                f.write(lines.join(QLatin1Char('\n')).toUtf8());
        }
        const QByteArray all = lines.join(QLatin1Char('\n')).toUtf8();
        return {static_cast<int>(lines.size() - static_cast<qsizetype>(sheets.size())),
                QString::fromLatin1(QCryptographicHash::hash(all, QCryptographicHash::Sha1).toHex())};
    }

    // The second word list of the code words, with a clue to each word.
    static void codeWordsFrom(const QStringList& list, const QString& secret)
    {
        for (int i = 0; i <= 200; ++i) {
            flist(i).clear();
            fclues(i).clear();
            fwords(i).clear();
            anagram(i).clear();
        }
        ftotalwords = fwcnt = list.size();
        for (int i = 0; i < list.size(); ++i) {
            flist(i + 1) = fwords(i + 1) = list.at(i);
            fclues(i + 1) = QStringLiteral("A clue to word %1, long enough to take more than one line of the "
                                           "clue list where it is printed").arg(i + 1);
        }
        Jumbleword = secret;
    }

    // Every combination printed, by name.
    std::map<QString, Drawn> printAll()
    {
        std::map<QString, Drawn> out;
        int i = 0;
        // The code-cracker: each grid source, hint rule, grid style, letter case and colour;
        // the level, the message, the word-list margins and the paper taking turns.
        for (const bool current : {true, false})
            for (const Integer h : {0, 1, 2, 3})
                for (const Integer b : {0, 1, 2, 3})
                    for (const Integer lc : {0, 1})
                        for (const bool colour : {false, true}) {
                            ++i;
                            const bool german = i % 4 == 0;
                            worksheet = 3;
                            hints = h;
                            blackouts = b;
                            lettercase = lc;
                            printpuzzcolour = colour;
                            PuzzleColour = QColor(0, 0, 200);
                            BoxfillColour = QColor(200, 230, 255);
                            WordlistColour = QColor(120, 0, 0);
                            level = 1 + i % 4;
                            cmess = i % 3 == 0 ? QString() : german ? QStringLiteral("Grüße aus Köln")
                                                                    : QStringLiteral("Crack the code, 2 days!");
                            Wordlistlines = i % 2 == 0;
                            MainWindow1::instance().Instruct();
                            const QString name = QStringLiteral("cracker-%1-%2-h%3-b%4-c%5-%6")
                                                     .arg(i)
                                                     .arg(current ? QStringLiteral("current") : QStringLiteral("own"))
                                                     .arg(h)
                                                     .arg(b)
                                                     .arg(lc)
                                                     .arg(colour ? QStringLiteral("colour") : QStringLiteral("black"));
                            for (const bool list2 : {false, true}) {
                                if (list2 && !german)
                                    continue;
                                platform::random().seed(static_cast<std::uint64_t>(1000 + i));
                                const QStringList& list = list2 ? kGermanWords : kAtoZWords;
                                if (current)
                                    printtest::codeCrackerFromCrossword(list);
                                else
                                    printtest::codeCrackerOnOwnGrid(list);
                                const QString paper = i % 5 == 0 ? QStringLiteral("A4") : QStringLiteral("Letter");
                                const QString full = name + (list2 ? QStringLiteral("-german") : QString());
                                out[full] = printed(full, paper);
                            }
                        }
        // The code words: each letter case, colour, secret clue and paper.
        for (const Integer lc : {0, 1, 2})
            for (const bool colour : {false, true})
                for (const bool clue : {false, true})
                    for (const bool a4 : {false, true})
                        for (const bool german : {false, true}) {
                            ++i;
                            worksheet = 12;
                            flettercase = lc;
                            printpuzzcolour = colour;
                            WordlistHeadingColour = QColor(0, 90, 0);
                            WordlistColour = QColor(120, 0, 0);
                            PuzzleColour = QColor(0, 0, 200);
                            printjumblesolclue = clue;
                            puzzlefont = QStringLiteral("Arial");
                            platform::random().seed(static_cast<std::uint64_t>(1000 + i));
                            if (german)
                                codeWordsFrom(kGermanWords, QStringLiteral("BÄCKER"));
                            else
                                codeWordsFrom(kAtoZWords, QStringLiteral("CROWN"));
                            JumbleClue = QStringLiteral("What a king wears, and what the secret word is");
                            MainWindow1::instance().Instruct();
                            const QString name = QStringLiteral("codewords-%1-case%2-%3-%4-%5-%6")
                                                     .arg(i)
                                                     .arg(lc)
                                                     .arg(colour ? QStringLiteral("colour") : QStringLiteral("black"))
                                                     .arg(clue ? QStringLiteral("clue") : QStringLiteral("noclue"))
                                                     .arg(a4 ? QStringLiteral("A4") : QStringLiteral("Letter"))
                                                     .arg(german ? QStringLiteral("german") : QStringLiteral("atoz"));
                            out[name] = printed(name, a4 ? QStringLiteral("A4") : QStringLiteral("Letter"));
                        }
        return out;
    }
};

TEST_F(CodePagesRecorded, ListsTheCodesCoverPrintCallForCallAsRecorded)
{
    const QString key = faceKey();
    const std::map<QString, Drawn> drawn = printAll();
    int calls = 0;
    for (const auto& [name, d] : drawn)
        calls += d.calls;

    if (const QString record = qEnvironmentVariable("VPX_CODE_PAGES_RECORD"); !record.isEmpty()) {
        QFile f(record);
        ASSERT_TRUE(f.open(QIODevice::Append | QIODevice::Text));
        QTextStream out(&f);
        for (const auto& [name, d] : drawn)
            out << key << ' ' << name << ' ' << d.calls << ' ' << d.digest << '\n';
        GTEST_SKIP() << "recorded " << drawn.size() << " combinations, " << calls << " calls, faces " << key.toStdString();
    }

    QFile data(QStringLiteral(VPX_TEST_DATA "/print/code_pages_drawn.txt"));
    ASSERT_TRUE(data.open(QIODevice::ReadOnly | QIODevice::Text));
    std::map<QString, Drawn> expected;
    while (!data.atEnd()) {
        const QStringList f = QString::fromUtf8(data.readLine()).trimmed().split(QLatin1Char(' '));
        if (f.size() == 4 && f.at(0) == key)
            expected[f.at(1)] = {f.at(2).toInt(), f.at(3)};
    }
    if (expected.empty())
        GTEST_SKIP() << "no drawing recorded under the faces " << key.toStdString()
                     << " (record it with VPX_CODE_PAGES_RECORD)";
    ASSERT_EQ(expected.size(), drawn.size());
    int same = 0;
    for (const auto& [name, d] : drawn) {
        SCOPED_TRACE(name.toStdString());
        ASSERT_TRUE(expected.count(name));
        EXPECT_EQ(d.calls, expected.at(name).calls);
        EXPECT_EQ(d.digest, expected.at(name).digest);
        same += d.digest == expected.at(name).digest ? 1 : 0;
    }
    EXPECT_EQ(same, static_cast<int>(drawn.size()));
    std::cout << "[ recorded ] " << drawn.size() << " combinations, " << calls << " calls, faces "
              << key.toStdString() << '\n';
}

} // namespace code_pages_recorded
