// The filler letters of the find-a-word grids and the circle: A-Z lists print exactly the
// fillers they always did, other letters of the words join the draw, a list in another script
// fills its grid with its own letters only, and a list of two scripts fills each script's
// share of the cells as it has of the words' letters.
#include "puzzles/findaword_fixture.h"
#include "common/statedescription.h"

#include "model/fillerletters.h"
#include "platform/random.h"

#include <QSet>

#include <cmath>
#include <cstdint>
#include <map>

namespace {

using namespace fawtest;
using namespace Globals;
using FillerLetters::Alphabet;

// Recorded from the program as it drew the fillers before they followed the words: seed 4242,
// the fillers drawn, a 6 x 6 grid with OWL across at (1, 1) and CAT down at (2, 3); then the
// circle set up from the same seed with OWL across at (1, 1).
const double kAfterDraws = 0.88956161548022783;
const QString kAtoZGrid = QStringLiteral("OWLHCAXDPDZQDCQXAFKALIOTETLPGPCYYTVZ");
const QString kAtoZRing1 = QStringLiteral("OWLHCATXDIRWIOSQJLCO");
const QString kAtoZRing8 = QStringLiteral("QAZTJVFXYVTUBFGJLKGD");

const QString kHan[] = {QStringLiteral("中国"), QStringLiteral("大学"), QStringLiteral("学生")};

// A word's letters, one character each.
QStringList unitsOf(const QString& s)
{
    QStringList out;
    for (QChar c : s)
        out << QString(c);
    return out;
}

TEST(FillerAlphabet, DrawsByTheTable)
{
    const QString ae(QChar(0xC4)), oe(QChar(0xD6)), ue(QChar(0xDC)), sz(QChar(0xDF));
    struct Row {
        const char* what;
        QStringList words;
        double r;
        QString letter;
    };
    // A..Z evenly; German letters after Z in code order (Ä Ö Ü ß), 30 in all; Han weighted by
    // occurrence: 中 1, 国 1, 大 1, 学 2, 生 1 of 6.
    const QStringList german{QStringLiteral("ÄPFEL"), QStringLiteral("größe"), QStringLiteral("ÜBER"),
                             QStringLiteral("straße")};
    const QStringList han{kHan[0], kHan[1], kHan[2]};
    const Row rows[] = {
        {"A-Z, first", {QStringLiteral("CAT")}, 0.0, QStringLiteral("A")},
        {"A-Z, middle", {QStringLiteral("CAT")}, 0.5, QStringLiteral("N")},
        {"A-Z, last", {QStringLiteral("CAT")}, 0.999, QStringLiteral("Z")},
        {"lower case is A-Z too", {QStringLiteral("cat")}, 13.5 / 26, QStringLiteral("N")},
        {"German, a Latin letter", german, 25.5 / 30, QStringLiteral("Z")},
        {"German, Ä", german, 26.5 / 30, ae},
        {"German, Ö", german, 27.5 / 30, oe},
        {"German, Ü", german, 28.5 / 30, ue},
        {"German, ß", german, 29.5 / 30, sz},
        {"Han, first of 6", han, 0.0, QStringLiteral("中")},
        {"Han, second sixth", han, 1.5 / 6, QStringLiteral("国")},
        {"Han, 学 covers 3..5 of 6", han, 3.0 / 6, QStringLiteral("学")},
        {"Han, 学 to its end", han, 4.99 / 6, QStringLiteral("学")},
        {"Han, last", han, 0.9999, QStringLiteral("生")},
        {"no words: A-Z", {}, 0.999, QStringLiteral("Z")},
    };
    for (const Row& row : rows)
        EXPECT_EQ(Alphabet::of(row.words).letterFor(row.r), row.letter) << row.what;

    EXPECT_TRUE(Alphabet::of({QStringLiteral("CAT"), QStringLiteral("dog")}).latinOnly());
    EXPECT_FALSE(Alphabet::of(german).latinOnly());
    EXPECT_EQ(Alphabet::of(german).letters().size(), 30);
    EXPECT_EQ(Alphabet::of(han).letters(), (QStringList{"中", "国", "大", "学", "生"}));
    // é joins in capitals (the fillers are stored as capitals); a character of two units
    // never becomes a filler, nor half of one; blanks are no letters.
    const Alphabet cafe = Alphabet::of({QStringLiteral("café au lait"), QStringLiteral("A") + QString::fromUcs4(U"\U0001F600")});
    EXPECT_EQ(cafe.letters().size(), 27);
    EXPECT_EQ(cafe.letters().back(), QStringLiteral("É"));
    for (const QString& l : cafe.letters())
        EXPECT_EQ(l.size(), 1) << qPrintable(l);
}

class Fillers : public PageTest {
protected:
    // The letters of the find-a-word grid's fxzone x fyzone cells, row by row.
    QStringList drawnGrid()
    {
        g().clearOps();
        MainWindow1::instance().DrawStandard(*page, g(), 50, vpxtest::stateDescription(5));
        return printtest::letterTexts(ops());
    }
    // The grid's letters outside the placed words, row by row.
    QString fillerCells(const QStringList& grid, Integer cols)
    {
        QString out;
        for (int i = 0; i < grid.size(); ++i)
            if (fletter(1 + i % cols, 1 + i / cols).isEmpty())
                out += grid[i];
        return out;
    }
    // How often each letter stands in the text.
    static std::map<QString, int> counts(const QString& text)
    {
        std::map<QString, int> n;
        for (const QString& u : unitsOf(text))
            n[u] += 1;
        return n;
    }
};

// The fillers of an A-Z list are the ones the program always drew from this seed: the same
// number of draws, the same letters, cell by cell (recorded from the program before the
// fillers followed the words' alphabet).
TEST_F(Fillers, AnAtoZListKeepsItsFillers)
{
    platform::random().seed(4242);
    MainWindow1::instance().fillletters();
    const double next = platform::random().Number();
    EXPECT_EQ(next, kAfterDraws) << "the draws took another count of numbers: " << QString::number(next, 'g', 17).toStdString();
    fxzone = fyzone = 6;
    lay(1, QStringLiteral("OWL"), 1, 1, 2);
    lay(2, QStringLiteral("CAT"), 2, 3, 1);
    const QStringList grid = drawnGrid();
    ASSERT_EQ(grid.size(), 36);
    EXPECT_EQ(grid.join(QString()), kAtoZGrid) << qPrintable(grid.join(QString()));

    // The circle draws afresh from the seed: the rings as they always were.
    clearGrid();
    platform::random().seed(4242);
    lay(1, QStringLiteral("OWL"), 1, 1, 2);
    MainWindow1::instance().Setcircle(vpxtest::stateDescription(7));
    EXPECT_EQ(circlet(1), kAtoZRing1) << qPrintable(circlet(1));
    EXPECT_EQ(circlet(8), kAtoZRing8) << qPrintable(circlet(8));
}

TEST_F(Fillers, AGermanListDrawsItsUmlautsAndSharpS)
{
    const QString ae(QChar(0xC4)), oe(QChar(0xD6)), ue(QChar(0xDC)), sz(QChar(0xDF));
    platform::random().seed(7);
    MainWindow1::instance().fillletters();
    fxzone = 25;
    fyzone = 20;
    lay(1, QStringLiteral("ÄPFEL"), 1, 1, 2);
    lay(2, QStringLiteral("GRÖSSE"), 1, 2, 2);
    lay(3, QStringLiteral("ÜBER"), 1, 3, 2);
    lay(4, QStringLiteral("STRAßE"), 1, 4, 2);
    const QString fillers = fillerCells(drawnGrid(), 25);
    ASSERT_EQ(fillers.size(), 500 - 21);
    const auto n = counts(fillers);
    for (const QString& extra : {ae, oe, ue, sz})
        EXPECT_GT(n.count(extra) ? n.at(extra) : 0, 4) << qPrintable(extra);
    int latin = 0;
    for (const auto& [letter, k] : n) {
        const bool isLatin = letter.size() == 1 && letter.at(0) >= u'A' && letter.at(0) <= u'Z';
        EXPECT_TRUE(isLatin || letter == ae || letter == oe || letter == ue || letter == sz) << qPrintable(letter);
        latin += isLatin ? k : 0;
    }
    EXPECT_GT(latin, 350); // A..Z stay 26 of the 30 letters
    // The lower-case page shows them in lower case, ß as it is.
    flettercase = 0;
    const QString lower = fillerCells(drawnGrid(), 25);
    EXPECT_TRUE(lower.contains(QChar(0xE4)) && lower.contains(QChar(0xDF)));
    EXPECT_EQ(lower, fillers.toLower());
}

// A Chinese list leaves nothing but its own characters on the grid, so no script tells its
// words from the fillers; 学, twice in the words, fills about twice as many cells as 中.
TEST_F(Fillers, AHanListFillsWithItsOwnCharacters)
{
    platform::random().seed(3);
    MainWindow1::instance().fillletters();
    fxzone = fyzone = 6;
    lay(1, kHan[0], 1, 1, 2);
    lay(2, kHan[1], 1, 2, 2);
    lay(3, kHan[2], 2, 3, 1);
    const QStringList grid = drawnGrid();
    ASSERT_EQ(grid.size(), 36);
    for (const QString& cell : grid)
        EXPECT_TRUE(QStringLiteral("中国大学生").contains(cell) && cell.size() == 1) << qPrintable(cell);

    fxzone = 25;
    fyzone = 20;
    const auto n = counts(fillerCells(drawnGrid(), 25));
    EXPECT_EQ(n.size(), 5u);
    EXPECT_GT(n.at(QStringLiteral("学")), 1.5 * n.at(QStringLiteral("中")));
    EXPECT_GT(n.at(QStringLiteral("学")), 130); // about 494 / 3
    EXPECT_LT(n.at(QStringLiteral("学")), 200);

    // The circle: its rings hold only the words' characters too.
    clearGrid();
    lay(1, kHan[0], 1, 1, 2);
    lay(2, kHan[1], 5, 4, 2);
    lay(3, kHan[2], 9, 6, 2);
    MainWindow1::instance().Setcircle(vpxtest::stateDescription(7));
    for (Integer r = 1; r <= 8; ++r) {
        ASSERT_EQ(circlet(r).size(), 20) << r;
        for (const QString& cell : unitsOf(circlet(r)))
            EXPECT_TRUE(QStringLiteral("中国大学生").contains(cell)) << r << qPrintable(cell);
    }
}

// The script of a drawn cell, as a reader of the page sees it.
enum class Script { Latin, Han, Other };
Script scriptOf(const QString& cell)
{
    if (cell.size() != 1)
        return Script::Other;
    const QChar c = cell.at(0);
    if (c.script() == QChar::Script_Latin)
        return Script::Latin;
    return c.script() == QChar::Script_Han ? Script::Han : Script::Other;
}

// Each script's share of the fillers is its share of the words' letters: a list of Han words
// with one word of Latin capitals fills a fifth of its cells with Latin letters (2 of the 10
// letters), not nearly all of them; a list with more Latin than Han the other way round. The
// words are laid by hand one to a row, the fillers of a 25 x 20 grid (over 470 cells) counted
// on the drawn page; a share is held within 0.06, over three deviations of the draw.
TEST_F(Fillers, EachScriptFillsItsShareOfTheCells)
{
    struct Case {
        const char* what;
        QStringList words;
        double latinShare; // Latin letters of the words over all their letters, counted by hand
        double hanShare;
    };
    const Case cases[] = {
        {"A-Z only", {"CAT", "DOG", "OWL", "EMU"}, 1.0, 0.0},
        {"Han only", {"中国", "大学", "学生", "电脑"}, 0.0, 1.0},
        {"Han with one word of Latin capitals", {"中国", "大学", "学生", "卡拉OK"}, 2.0 / 10, 8.0 / 10},
        {"German", {"ÄPFEL", "GRÖSSE", "ÜBER", "STRAßE"}, 1.0, 0.0},
        {"more Latin than Han", {"CAT", "DOG", "HORSE", "中国"}, 11.0 / 13, 2.0 / 13},
        {"Han with two Latin-capital words", {"中国", "卡拉OK", "T恤"}, 3.0 / 8, 5.0 / 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clearGrid();
        platform::random().seed(11);
        MainWindow1::instance().fillletters();
        fxzone = 25;
        fyzone = 20;
        for (int i = 0; i < c.words.size(); ++i)
            lay(i + 1, c.words[i], 1, i + 1, 2);
        const QString fillers = fillerCells(drawnGrid(), 25);
        int latin = 0, han = 0, other = 0;
        for (const QString& cell : unitsOf(fillers)) {
            switch (scriptOf(cell)) {
            case Script::Latin: ++latin; break;
            case Script::Han: ++han; break;
            case Script::Other: ++other; break;
            }
        }
        const double n = fillers.size();
        ASSERT_GT(n, 470);
        EXPECT_EQ(other, 0);
        EXPECT_NEAR(latin / n, c.latinShare, 0.06) << latin << " Latin, " << han << " Han";
        EXPECT_NEAR(han / n, c.hanShare, 0.06) << latin << " Latin, " << han << " Han";
        // A script the words do not hold never fills a cell.
        if (c.latinShare == 0.0) {
            EXPECT_EQ(latin, 0);
        }
        if (c.hanShare == 0.0) {
            EXPECT_EQ(han, 0);
        }
    }
}

// The four-word list in a 15 x 15 find-a-word and on the circle: no more Latin letters than a
// share the words give them; a Latin filler is any of A..Z, not only O and K.
TEST_F(Fillers, AHanListWithOneLatinWordKeepsItsGridHan)
{
    platform::random().seed(57);
    MainWindow1::instance().fillletters();
    fxzone = fyzone = 15;
    lay(1, QStringLiteral("中国"), 1, 1, 2);
    lay(2, QStringLiteral("大学"), 1, 2, 2);
    lay(3, QStringLiteral("学生"), 1, 3, 2);
    lay(4, QStringLiteral("卡拉OK"), 1, 4, 2);
    const QStringList grid = drawnGrid();
    ASSERT_EQ(grid.size(), 225);
    int latin = 0;
    QSet<QString> latinLetters;
    for (const QString& cell : grid)
        if (scriptOf(cell) == Script::Latin) {
            ++latin;
            latinLetters.insert(cell);
        }
    // 2 of the words' cells and about a fifth of the 215 fillers (43), far from the 175 of a
    // grid filled as if the words were A..Z ones.
    EXPECT_GT(latin, 20);
    EXPECT_LT(latin, 70);
    EXPECT_GT(latinLetters.size(), 10);

    clearGrid();
    platform::random().seed(57);
    lay(1, QStringLiteral("中国"), 1, 1, 2);
    lay(2, QStringLiteral("大学"), 5, 3, 2);
    lay(3, QStringLiteral("学生"), 9, 5, 2);
    lay(4, QStringLiteral("卡拉OK"), 1, 7, 2);
    MainWindow1::instance().Setcircle(vpxtest::stateDescription(7));
    int ringLatin = 0, ringCells = 0;
    for (Integer r = 1; r <= 8; ++r)
        for (const QString& cell : unitsOf(circlet(r))) {
            ++ringCells;
            ringLatin += scriptOf(cell) == Script::Latin ? 1 : 0;
        }
    ASSERT_EQ(ringCells, 160);
    EXPECT_GT(ringLatin, 12);
    EXPECT_LT(ringLatin, 55);
}

} // namespace

namespace {

using namespace fawtest;
using namespace Globals;

bool isLetterCell(const QString& cell) { return cell.size() == 1 && cell.at(0).isLetter(); }

// The cells of a list whose words hold signs and digits, drawn on the find-a-word page, the
// clue find-a-word page and the circle: a cell that is no letter is a cell of a word holding
// that very sign, so the grid's non-letters are exactly the words' own. Where the words'
// letters are A..Z, every filler is the A..Z letter drawn for that cell, as for any A..Z list.
class FillerSigns : public Fillers {
protected:
    // Lays the words one to a row from (1, 1); the count of their cells that are no letter.
    int layRows(const QStringList& words)
    {
        int signs = 0;
        for (int i = 0; i < words.size(); ++i) {
            lay(i + 1, words[i], 1, i + 1, 2);
            for (QChar ch : words[i])
                signs += ch.isLetter() ? 0 : 1;
        }
        return signs;
    }
    // The text drawn in each cell of a grid at (left, top) on a 20-unit pitch, by (column, row).
    std::map<std::pair<int, int>, QString> cellTexts(double left, double top, int cols, int rows)
    {
        std::map<std::pair<int, int>, QString> out;
        for (const auto& op : printtest::texts(ops())) {
            const int c = 1 + static_cast<int>(std::floor((op.x - left) / 20.0));
            const int r = 1 + static_cast<int>(std::floor((op.y - 15 - top) / 20.0 + 0.5));
            if (op.x >= left && c <= cols && r >= 1 && r <= rows)
                out[{c, r}] += op.text;
        }
        return out;
    }
    // Each drawn cell: a word's cell shows the word's character; a free cell shows a letter,
    // the stored A..Z filler where the words' letters are A..Z. The count of drawn non-letters.
    int checkCells(const std::map<std::pair<int, int>, QString>& cells, int cols, int rows, bool atoz)
    {
        int nonLetters = 0;
        EXPECT_EQ(cells.size(), static_cast<size_t>(cols * rows));
        for (const auto& [at, text] : cells) {
            const auto [c, r] = at;
            if (!isLetterCell(text)) {
                ++nonLetters;
                EXPECT_EQ(text, fletter(c, r)) << "a sign in a cell no word holds, at " << c << "," << r;
            }
            if (fletter(c, r).isEmpty() && atoz) {
                EXPECT_EQ(text, fill(c, r)) << c << "," << r;
            }
        }
        return nonLetters;
    }
};

TEST_F(FillerSigns, TheGridsNonLettersAreTheWordsOwn)
{
    struct Case {
        const char* what;
        QStringList words;
        bool atoz; // the words' letters are A..Z alone
    };
    const Case cases[] = {
        {"hyphen", {"X-RAY", "APPLE", "TIGER", "HOUSE", "GARDEN", "PENCIL"}, true},
        {"digits", {"R2D2", "C3PO", "ROBOT", "DROID"}, true},
        {"apostrophe", {"O'NEIL", "SMITH", "JONES", "BROWN"}, true},
        {"signs beside German letters", {"X-RAY", "O'NEIL", "R2D2", "ÄPFEL", "STRAßE"}, false},
        {"signs beside Han", {"T-恤", "中国", "卡拉OK", "R2D2"}, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        for (std::uint64_t seed : {1u, 2u, 3u}) {
            SCOPED_TRACE(seed);
            // The find-a-word page, 20 x 20 as the request window lays it.
            clearGrid();
            platform::random().seed(seed);
            MainWindow1::instance().fillletters();
            fxzone = fyzone = 20;
            const int signs = layRows(k.words);
            g().clearOps();
            MainWindow1::instance().DrawStandard(*page, g(), 50, vpxtest::stateDescription(5));
            const auto rects = printtest::ofKind(ops(), GraphicsOp::Rect);
            ASSERT_FALSE(rects.empty());
            EXPECT_EQ(checkCells(cellTexts(rects.front().x, rects.front().y, 20, 20), 20, 20, k.atoz), signs);

            // The clue find-a-word page, 18 x 18.
            g().clearOps();
            MainWindow1::instance().DrawClueFword(*page, g(), 56, vpxtest::stateDescription(6));
            const auto clueRects = printtest::ofKind(ops(), GraphicsOp::Rect);
            ASSERT_EQ(clueRects.size(), 324u);
            EXPECT_EQ(checkCells(cellTexts(clueRects.front().x, clueRects.front().y, 18, 18), 18, 18, k.atoz), signs);

            // The circle: its eight rings of 20.
            clearGrid();
            platform::random().seed(seed);
            layRows(k.words);
            MainWindow1::instance().Setcircle(vpxtest::stateDescription(7));
            int ringSigns = 0;
            for (Integer r = 1; r <= 8; ++r) {
                const QString ring = circlet(r);
                ASSERT_EQ(ring.size(), 20) << r;
                for (int c = 1; c <= 20; ++c) {
                    const QString cell = ring.mid(c - 1, 1);
                    if (isLetterCell(cell))
                        continue;
                    ++ringSigns;
                    EXPECT_EQ(cell, fletter(c, r)) << "a sign on ring " << r << " where no word stands, place " << c;
                }
            }
            EXPECT_EQ(ringSigns, signs);
        }
    }
}

} // namespace
