// The smallest lists that used to print one text over another, beyond the paper or through
// the footer, one for each way it happened, printed into real PDFs and read back. Set
// VPX_WRITE_DOCS=1 to write pictures of the keys with a long word at 16 points and of a
// 25-letter scramble under docs/.
#include "puzzles/layout_check.h"

#include <map>

namespace {

using namespace layouttest;
using Globals::Integer;

class LayoutCases : public LayoutTest {
protected:
    Printed expectClean(const Material& m, const QString& name)
    {
        const Printed p = printMaterial(m, name);
        EXPECT_GE(printtest::pageCount(p.words), 2);
        const QStringList wrong = faults(p);
        EXPECT_TRUE(wrong.isEmpty()) << wrong.join(QLatin1Char('\n')).toStdString();
        return p;
    }
    // A definition of about `length` characters in words of ordinary length.
    static QString definition(int length, int seed)
    {
        static const QStringList kWords{"a",     "trace", "of",     "the",   "hearts", "record", "drawn",
                                        "along", "paper", "strip",  "shows", "every",   "beat",   "clearly"};
        QString s;
        for (int i = seed; s.size() < length; ++i)
            s += (s.isEmpty() ? QString() : QStringLiteral(" ")) + kWords.at(i % kWords.size());
        return s;
    }
    static const PdfWord* find(const Printed& p, int page, const QString& text)
    {
        for (const auto& w : p.words)
            if (w.page == page && w.text == text)
                return &w;
        return nullptr;
    }
};

const QString kLongWord = QStringLiteral("ELECTROCARDIOGRAM");
const QString k25 = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXY");

TEST_F(LayoutCases, DefinitionsKeyLeaderStopsShortOfTheClue)
{
    // From 13 points on six periods are wider than the room between leader and clue.
    const Printed p = expectClean(material(13, 13, {"OAT", "EGG"}, {"Grain", "Laid by a hen"}), "leader13");
    const PdfWord* leader = find(p, 2, QStringLiteral("....."));
    ASSERT_NE(leader, nullptr) << "five periods at 13 points";
}

TEST_F(LayoutCases, LongWordStaysInColumnAOfDefinitionsAndWordMatch)
{
    struct Case {
        Integer type;
        const char* name;
    };
    for (const Case c : {Case{13, "definitions_electrocardiogram16"}, Case{11, "word_match_electrocardiogram16"}}) {
        SCOPED_TRACE(c.name);
        const Printed p = expectClean(material(c.type, 16, {kLongWord, "OAT", "EGG"},
                                               {"A record of the hearts beat", "Grain", "Laid by a hen"}),
                                      QString::fromLatin1(c.name));
        // The word is read back whole, on the puzzle and on its key.
        EXPECT_NE(find(p, 1, kLongWord), nullptr);
        EXPECT_NE(find(p, 2, kLongWord), nullptr);
        printtest::writeDocsPicture(last, 2, QString::fromLatin1(c.name) + QStringLiteral("_key"));
    }
}

TEST_F(LayoutCases, WordMatchEighteenLettersClearOfColumnB)
{
    expectClean(material(11, 16, {"ELECTROCARDIOGRAMS", "OAT"}, {"Records of the hearts beat", "Grain"}),
                "match18");
}

// The blanks of a row of `count` on a sheet: its short horizontal lines at one height, left
// to right; empty where no such row is.
std::vector<platform::GraphicsOp> blankRowOf(const Sheet& sheet, size_t count)
{
    std::map<double, std::vector<platform::GraphicsOp>> rows;
    for (const auto& op : sheet)
        if (op.kind == platform::GraphicsOp::Line && op.y == op.h && op.w > op.x && op.w - op.x < 30)
            rows[op.y].push_back(op);
    for (auto& [y, row] : rows)
        if (row.size() == count) {
            std::sort(row.begin(), row.end(), [](const auto& a, const auto& b) { return a.x < b.x; });
            return row;
        }
    return {};
}

// Whether `letter` is read back on `page` standing over the blank: a character of a word
// whose share of the word's box (the reader may join letters set close into one word) has
// its middle within the blank's x-range, on the blank's line or just above it.
bool letterOverBlank(const std::vector<PdfWord>& words, int page, QChar letter, const platform::GraphicsOp& blank)
{
    for (const auto& w : words) {
        if (w.page != page || w.yMax < blank.y - 20 || w.yMax > blank.y + 3 || w.text.isEmpty())
            continue;
        const double share = (w.xMax - w.xMin) / static_cast<double>(w.text.size());
        for (qsizetype i = 0; i < w.text.size(); ++i) {
            const double middle = w.xMin + share * (static_cast<double>(i) + 0.5);
            if (w.text.at(i) == letter && middle >= blank.x - 0.5 && middle <= blank.w + 0.5)
                return true;
        }
    }
    return false;
}

TEST_F(LayoutCases, BlankRowsOfTwentyFiveLettersStayInsideTheBorder)
{
    // Scramble, word jumble, clue jumble and code words, on both papers: nothing reaches the
    // border line (faults() checks it), and the key writes each letter in its own blank.
    for (const QString& paper : {QStringLiteral("Letter"), QStringLiteral("A4")})
        for (const Integer type : {Integer(15), Integer(8), Integer(9), Integer(12)}) {
            SCOPED_TRACE(QStringLiteral("%1 type %2").arg(paper).arg(type).toStdString());
            const Printed p = expectClean(material(type, 12, {k25, "OAT"}, {"The alphabet nearly", "Grain"},
                                                   QStringLiteral("AO"), paper),
                                          QStringLiteral("blanks%1_%2").arg(type).arg(paper));
            if (paper == QStringLiteral("Letter")) {
                const QString name = type == 15 ? QStringLiteral("word_scramble") : type == 8 ? QStringLiteral("word_jumble")
                                   : type == 9 ? QStringLiteral("clue_jumble") : QStringLiteral("code_words");
                printtest::writeDocsPicture(last, 1, name + QStringLiteral("_25_letters"));
                printtest::writeDocsPicture(last, 2, name + QStringLiteral("_25_letters_key"));
            }
            ASSERT_GE(p.sheets.size(), 2u);
            const auto blanks = blankRowOf(p.sheets[1], 25);
            ASSERT_EQ(blanks.size(), 25u) << "the key's row of 25 blanks";
            for (int n = 0; n < 25; ++n)
                EXPECT_TRUE(letterOverBlank(p.words, 2, k25.at(n), blanks[static_cast<size_t>(n)]))
                    << "letter " << n + 1 << " (" << QString(k25.at(n)).toStdString() << ") over blank "
                    << blanks[static_cast<size_t>(n)].x << ".." << blanks[static_cast<size_t>(n)].w;
        }
}

TEST_F(LayoutCases, ClueJumbleKeyWordClearOfTheLettersInItsBlanks)
{
    // Nineteen wide letters reach past x 280, where the row's blanks begin.
    const QString wide(19, QLatin1Char('W'));
    expectClean(material(9, 12, {wide + QStringLiteral("A"), "OAT"}, {"Wide", "Grain"}, QStringLiteral("AO")),
                "cluejumblekey");
}

TEST_F(LayoutCases, ClueListsBreakBeforeTheFooter)
{
    struct Case {
        Integer type;
        int size, length;
    };
    // Eleven dictionary-length definitions at 11 points (clue jumble), or 250 characters at
    // 15 (code words): drawn first and measured after, the last ones ran through the footer.
    for (const Case c : {Case{9, 11, 300}, Case{12, 15, 250}}) {
        SCOPED_TRACE(c.type);
        QStringList words, clues;
        QString secret;
        for (int i = 0; i < 11; ++i) {
            words << QString(QChar(u'A' + i)) + QStringLiteral("RRAY");
            clues << definition(c.length - 5 * (i % 3), i);
            secret += QChar(u'A' + i);
        }
        const Printed p = expectClean(material(c.type, c.size, words, clues, secret), QStringLiteral("cluelist%1").arg(c.type));
        EXPECT_GE(printtest::pageCount(p.words), 3) << "the list goes on on a second sheet";
        if (c.type == 9) {
            printtest::writeDocsPicture(last, 1, QStringLiteral("clue_jumble_long_clues"));
            printtest::writeDocsPicture(last, 2, QStringLiteral("clue_jumble_long_clues_continued"));
        }
    }
}

TEST_F(LayoutCases, ScrambleHeadingInALargeSizeClearOfTheFirstClue)
{
    // At 18 points the heading is set at 20 and wraps at 140: its second line was printed
    // where the first clue stands.
    expectClean(material(15, 18, {"OAT", "EGG"}, {"Grain", "Laid by a hen"}), "scrambleheading");
}

TEST_F(LayoutCases, FindAWordListsStayWithinTheMargins)
{
    struct Case {
        Integer type;
        int size;
        QStringList words;
    };
    const Case cases[] = {
        // Fourteen wide letters at 18 points: three columns would start left of the paper.
        {5, 18, {"MWMWMWMWMWMWMW", "OAT", "EGG", "FIG"}},
        // Twenty wide letters: the circle's lists crossed its border.
        {7, 12, {"WMWMWMWMWMWMWMWMWMWM", "MWMWMWMWMWMWMWMWMWMW", "OAT", "EGG"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        const Printed p = expectClean(material(c.type, c.size, c.words, {}), QStringLiteral("falist%1").arg(c.type));
        if (c.type == 5)
            printtest::writeDocsPicture(last, 2, QStringLiteral("findaword_long_word_18pt_key"));
        // The words of the lists lie within the rounded border of the sheets that have one.
        int checked = 0;
        for (size_t s = 0; s < p.sheets.size(); ++s) {
            platform::GraphicsOp border;
            for (const auto& op : printtest::ofKind(p.sheets[s], platform::GraphicsOp::RoundRect))
                if (op.w * op.h > border.w * border.h)
                    border = op;
            if (border.w < 300)
                continue;
            for (const auto& w : p.words)
                if (w.page == static_cast<int>(s) + 1 && c.words.contains(w.text)) {
                    EXPECT_GE(w.xMin, border.x) << describe(w).toStdString();
                    EXPECT_LE(w.xMax, border.x + border.w) << describe(w).toStdString();
                    ++checked;
                }
        }
        EXPECT_GE(checked, c.words.size());
    }
}

TEST_F(LayoutCases, MissingLetterHintsOfTwelveLetterWordsStandApart)
{
    // Twelve wide letters make a hint wider than the 125 units between columns.
    Material m = material(6, 12, {"WMWMWMWMWMWM", "MWMWMWMWMWMW", "WWMMWWMMWWMM", "OAT"}, {});
    m.style = 3;
    expectClean(m, "hints");
}

TEST_F(LayoutCases, UnbrokenRunInAClueIsBrokenOnEveryPage)
{
    const QString address = QStringLiteral("see www.") + QString(70, QLatin1Char('x')) + QStringLiteral(".org today");
    for (const Integer type : {Integer(9), Integer(11), Integer(12), Integer(13), Integer(15)}) {
        SCOPED_TRACE(type);
        expectClean(material(type, 12, {"OAT", "EGG"}, {address, "Laid by a hen"}, QStringLiteral("OE")),
                    QStringLiteral("run%1").arg(type));
    }
    Material m = material(6, 12, {"OAT", "EGG"}, {address, "Laid by a hen"});
    m.style = 4;
    expectClean(m, "run6");
}

TEST_F(LayoutCases, NumbersFromAHundredOnStandClearOfTheirTexts)
{
    // "100." at 19 points is wider than the room the clue list leaves before its clues.
    QStringList words, clues;
    for (int i = 0; i < 100; ++i) {
        words << QStringLiteral("W") + QString(QChar(u'A' + i / 26)) + QString(QChar(u'A' + i % 26));
        clues << QStringLiteral("clue");
    }
    expectClean(material(15, 19, words, clues), "hundred15");
    Material m = material(6, 12, words, clues);
    m.style = 4;
    expectClean(m, "hundred6");
}

TEST_F(LayoutCases, HintListKeepsLeftOfTheAnswerLines)
{
    // Scrambled hints of 25 letters in the third column reached the numbered answer lines,
    // which for more than 19 words stand right of the grid down to below its foot.
    QStringList words;
    for (int i = 0; i < 24; ++i)
        words << QString(QChar(u'A' + i)) + k25.mid(1);
    Material m = material(6, 12, words, {});
    m.style = 2;
    expectClean(m, "hintsbesidelines");
}

TEST_F(LayoutCases, ClueTallerThanASheetGoesOnByLines)
{
    // A clue of 4,000 characters takes more lines than a sheet holds: it is drawn a run of
    // lines at a time, every word on paper and none through the footer.
    for (const Integer type : {Integer(9), Integer(12), Integer(15)}) {
        SCOPED_TRACE(type);
        const Printed p = expectClean(material(type, 14, {"OAT", "EGG"}, {definition(4000, 0), "Laid by a hen"},
                                               QStringLiteral("OE")),
                                      QStringLiteral("tall%1").arg(type));
        EXPECT_GE(printtest::pageCount(p.words), 3);
    }
}

TEST_F(LayoutCases, SolutionLabelBelowABrokenRunInTheSecretClue)
{
    // An unbroken run three times the page's width, broken across lines as the clue lists
    // break it: "Solution:" stood on its last piece.
    const QString run = QStringLiteral("see www.") + QString(200, QLatin1Char('m')) + QStringLiteral(".org");
    for (const Integer type : {Integer(8), Integer(9)}) {
        SCOPED_TRACE(type);
        Material m = material(type, 12, {"OAT", "EGG"}, {"Grain", "Laid by a hen"}, QStringLiteral("OE"));
        m.showSecretClue = true;
        m.secretClue = run;
        expectClean(m, QStringLiteral("secretrun%1").arg(type));
    }
}

TEST_F(LayoutCases, ChineseClueOfFiveHundredCharactersStaysAboveTheFooter)
{
    // A clue with no blanks, 500 Han characters (what the clue field takes), at the largest
    // sizes: it ran through the footer's band and off the paper.
    for (const int size : {15, 16})
        for (const Integer type : {Integer(11), Integer(13)}) {
            SCOPED_TRACE(QStringLiteral("type %1 size %2").arg(type).arg(size).toStdString());
            for (const unsigned seed : {1u, 2u}) { // the long clue in Column B's first row, and in its second
                Material m = material(type, size, {hanText(2, 1), hanText(3, 2)}, {hanText(500), hanText(40, 3)});
                m.seed = seed;
                expectClean(m, QStringLiteral("hanclue%1_%2_%3").arg(type).arg(size).arg(seed));
            }
        }
}

// A sheet never holds its headings alone: an entry too tall for the room left under them
// begins there and its clue runs on to the next sheet, rather than leaving the first sheet
// with nothing but the title and the column headings. Five words with Chinese clues of 305 to
// 386 characters at 16 points on A4 (the definitions key); one clue of 550 characters on the
// word match's puzzle and key.
TEST_F(LayoutCases, NoSheetHoldsItsHeadingsAlone)
{
    struct Case {
        Integer type;
        const char* name;
        QStringList words, clues;
    };
    const Case cases[] = {
        {13, "definitions_long_chinese_clues",
         {hanText(2, 1), hanText(2, 9), hanText(3, 17), hanText(2, 25), hanText(3, 33)},
         {hanText(305, 100), hanText(330, 200), hanText(350, 300), hanText(370, 400), hanText(386, 50)}},
        {11, "word_match_one_long_chinese_clue", {hanText(2, 1)}, {hanText(550, 60)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Printed p = expectClean(material(c.type, 16, c.words, c.clues, {}, QStringLiteral("A4")), QString::fromLatin1(c.name));
        const int key = keyPage(p.words);
        ASSERT_LE(key, printtest::pageCount(p.words));
        // Every sheet holds a Han character of an entry, the puzzle's first and the key's first
        // among them; and entry 1 stands on both of those.
        for (int page = 1; page <= printtest::pageCount(p.words); ++page) {
            int han = 0;
            for (const auto& w : p.words)
                han += w.page == page && !w.text.isEmpty() && w.text.at(0).script() == QChar::Script_Han ? 1 : 0;
            EXPECT_GT(han, 0) << "sheet " << page << " holds no entry";
        }
        EXPECT_NE(find(p, 1, QStringLiteral("1.")), nullptr) << "entry 1 on the puzzle's first sheet";
        // The row's clue begins beside its word, in Column B, on the sheet the row stands on.
        // On the line of entry 1's number, a Han text in Column B: the clue's first line.
        const auto clueBeside = [&p](int page) {
            const PdfWord* label = nullptr;
            for (const auto& w : p.words)
                if (w.page == page && w.text == QStringLiteral("1.") && (!label || w.xMin < label->xMin))
                    label = &w;
            if (!label)
                return false;
            for (const auto& w : p.words)
                if (w.page == page && w.xMin > label->xMin + 150 && std::abs(w.yMin - label->yMin) < 8 && !w.text.isEmpty()
                    && w.text.at(0).script() == QChar::Script_Han)
                    return true;
            return false;
        };
        EXPECT_TRUE(clueBeside(c.type == 11 ? 1 : key)) << "the first row's clue is not beside its word";
        if (c.type == 13) {
            EXPECT_NE(find(p, key, QStringLiteral("1.")), nullptr) << "entry 1 on the key's first sheet";
        }
        if (c.type == 13)
            printtest::writeDocsPicture(last, key, QStringLiteral("definitions_long_chinese_clues_key"));
        else
            printtest::writeDocsPicture(last, 1, QStringLiteral("word_match_long_chinese_clue"));
    }
}

TEST_F(LayoutCases, FindAWordListOfLongWordsKeepsToItsSheet)
{
    // 24 words, four of 20 to 25 letters, at 16 points: four of them went on a sheet of their
    // own, on the puzzle and on the key, without the list's heading.
    QStringList words{k25, k25.left(22), QStringLiteral("ZYXWVUTSRQPONMLKJIHGFEDC"), QStringLiteral("QWERTYUIOPASDFGHJKLZ")};
    for (int i = 0; words.size() < 24; ++i)
        words << QString(QChar(u'A' + i)) + QStringLiteral("ND") + QString(QChar(u'A' + i));
    Material m = material(5, 16, words, {});
    m.gridWidth = 25;
    m.gridHeight = 12;
    const Printed p = expectClean(m, "fawlong16");
    EXPECT_EQ(printtest::pageCount(p.words), 2) << "the puzzle on one sheet, its key on the next";
    printtest::writeDocsPicture(last, 2, QStringLiteral("findaword_long_words_16pt_key"));
}

TEST_F(LayoutCases, FindAWordListThatMustGoOnCarriesItsHeading)
{
    // 150 words under a grid of 25 x 20 hold no sheet even at 10 points: the list goes on,
    // under its heading, on a sheet numbered 2 (faults() reads every footer's number).
    QStringList words;
    for (int i = 0; i < 150; ++i)
        words << QString(QChar(u'A' + i % 26)) + QString(QChar(u'A' + i / 26)) + QStringLiteral("X");
    Material m = material(5, 16, words, {});
    m.gridWidth = 25;
    m.gridHeight = 20;
    const Printed p = expectClean(m, "fawcontinued");
    const int key = keyPage(p.words);
    ASSERT_GE(key, 3) << "the puzzle's list goes on on a second sheet";
    for (int page = 2; page < key; ++page) {
        SCOPED_TRACE(page);
        const PdfWord* heading = find(p, page, QStringLiteral("WORDLIST"));
        ASSERT_NE(heading, nullptr);
        for (const auto& w : p.words)
            if (w.page == page && w.text.endsWith(QLatin1Char('X'))) {
                EXPECT_GT(w.yMin, heading->yMax) << "the list under its heading: " << describe(w).toStdString();
            }
    }
    printtest::writeDocsPicture(last, 2, QStringLiteral("findaword_list_continued"));
}

TEST_F(LayoutCases, HanWordInColumnAKeepsToOneLineAsALatinWordDoes)
{
    // Han words about as wide as Column A's room at 16 points: the painter may break Han text
    // between any two characters, and it broke the word where a Latin one is set smaller.
    for (const int length : {11, 12, 13, 14, 16}) {
        SCOPED_TRACE(length);
        const QString word = hanText(length, 5);
        const Printed p = expectClean(material(11, 16, {word, "OAT"}, {"A long word", "Grain"}),
                                      QStringLiteral("hanword%1").arg(length));
        for (const int page : {1, 2}) {
            // The word's pieces on the page (the reader splits it where it changes font or line).
            std::vector<double> lines;
            QString read;
            for (const auto& w : p.words)
                if (w.page == page && !w.text.isEmpty() && word.contains(w.text)) {
                    read += w.text;
                    if (std::none_of(lines.begin(), lines.end(), [&w](double y) { return std::abs(y - w.yMin) < 2; }))
                        lines.push_back(w.yMin);
                }
            EXPECT_EQ(read, word) << "page " << page;
            EXPECT_EQ(lines.size(), 1u) << "page " << page << ": the word on one line";
        }
    }
}

} // namespace
