// What frames each sheet of a word-list puzzle's print, and what a sheet holds, printed into
// real PDFs and read back: the footer on every sheet with the border off, the keys' sheets
// all alike, no sheet of headings alone after the definitions' last row, the word match
// key's first line of a long Han clue, and numbers from a hundred on clear of their words.
// Set VPX_WRITE_DOCS=1 to write pictures of the pages under docs/.
#include "puzzles/layout_check.h"

namespace {

using namespace layouttest;
using Globals::Integer;
using K = platform::GraphicsOp::Kind;

// A clue of about `length` characters in words of ordinary length.
QString definition(int length, int seed)
{
    static const QStringList kWords{"a",     "trace", "of",    "the",   "hearts", "record", "drawn",
                                    "along", "paper", "strip", "shows", "every",  "beat",   "clearly"};
    QString s;
    for (int i = seed; s.size() < length; ++i)
        s += (s.isEmpty() ? QString() : QStringLiteral(" ")) + kWords.at(i % kWords.size());
    return s;
}

class SheetFrames : public LayoutTest {
protected:
    static bool hasBorder(const printtest::Sheet& sheet)
    {
        return std::any_of(sheet.begin(), sheet.end(), [](const auto& op) { return op.kind == K::RoundRect && op.penWidth == 2; });
    }
    static bool hasBand(const printtest::Sheet& sheet)
    {
        return std::any_of(sheet.begin(), sheet.end(), [](const auto& op) { return op.kind == K::Rect && op.h == 15 && op.w > 300; });
    }
    // The number the footer of `page` shows, 0 when it has none.
    static int footerNumber(const Printed& p, int page)
    {
        for (size_t i = 0; i + 1 < p.words.size(); ++i)
            if (p.words[i].page == page && p.words[i].text == QStringLiteral("Page") && p.words[i].yMin > p.height - 80 &&
                p.words[i + 1].page == page)
                return p.words[i + 1].text.toInt();
        return 0;
    }
};

// Border unticked, Footer ticked: every sheet of the puzzle carries the footer band and its
// own number, continuation sheets too; none has a border.
TEST_F(SheetFrames, FooterOnEverySheetWithTheBorderOff)
{
    QStringList three, words, clues;
    for (int i = 0; i < 150; ++i)
        three << QString(QChar(u'A' + i % 26)) + QString(QChar(u'A' + i / 26)) + QStringLiteral("X");
    for (int i = 0; i < 40; ++i) {
        words << QString(QChar(u'A' + i % 26)) + QString(QChar(u'A' + i / 26)) + QStringLiteral("RAY");
        clues << definition(150 - 5 * (i % 3), i);
    }
    QString secret;
    for (int i = 0; i < 11; ++i)
        secret += QChar(u'A' + i);
    struct Case {
        const char* name;
        Material m;
    };
    Material findAWord = material(5, 16, three, {});
    findAWord.gridWidth = 25;
    findAWord.gridHeight = 20;
    Material clueFindAWord = material(6, 12, words, clues);
    clueFindAWord.style = 4;
    clueFindAWord.gridWidth = 25;
    clueFindAWord.gridHeight = 20;
    Material circle = material(7, 16, three.mid(0, 120), {});
    const Case cases[] = {
        {"find-a-word", findAWord},
        {"clue find-a-word", clueFindAWord},
        {"circle", circle},
        {"clue jumble", material(9, 11, words.mid(0, 11), clues.mid(0, 11), secret)},
        {"word match", material(11, 12, words, clues)},
        {"definitions", material(13, 12, words, clues)},
        {"scramble", material(15, 16, words, clues)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Globals::printborder = false;
        Globals::printfooter = true;
        const Printed p = printMaterial(c.m, QString::fromLatin1(c.name).replace(QLatin1Char(' '), QLatin1Char('_')));
        const int key = keyPage(p.words);
        ASSERT_GE(key, 3) << "the puzzle takes two sheets or more";
        for (int page = 1; page < key; ++page) {
            SCOPED_TRACE(page);
            EXPECT_EQ(footerNumber(p, page), page) << "the footer and its number";
            EXPECT_TRUE(hasBand(p.sheets[static_cast<size_t>(page - 1)])) << "the footer's band";
            EXPECT_FALSE(hasBorder(p.sheets[static_cast<size_t>(page - 1)]));
        }
        const QStringList wrong = faults(p);
        EXPECT_TRUE(wrong.isEmpty()) << wrong.join(QLatin1Char('\n')).toStdString();
        if (QByteArray(c.name) == "definitions")
            printtest::writeDocsPicture(last, 2, QStringLiteral("definitions_continued_footer_no_border"));
    }
}

// The word match and definitions keys: every sheet drawn as the first one is, without border
// or footer, whatever the puzzle's sheets carry.
TEST_F(SheetFrames, EveryKeySheetIsFramedAsItsFirst)
{
    QStringList words, clues;
    for (int i = 0; i < 60; ++i) {
        words << QString(QChar(u'A' + i % 26)) + QString(QChar(u'A' + i / 26)) + QStringLiteral("RAY");
        clues << definition(150, i);
    }
    for (const Integer type : {Integer(11), Integer(13)}) {
        SCOPED_TRACE(type);
        const Printed p = printMaterial(material(type, 12, words, clues), QStringLiteral("keyframes%1").arg(type));
        const int key = keyPage(p.words);
        const int pages = printtest::pageCount(p.words);
        ASSERT_GE(pages - key + 1, 2) << "the key takes two sheets or more";
        EXPECT_TRUE(hasBorder(p.sheets.front())) << "the puzzle's sheets keep their border";
        for (int page = key; page <= pages; ++page) {
            SCOPED_TRACE(page);
            EXPECT_FALSE(hasBorder(p.sheets[static_cast<size_t>(page - 1)]));
            EXPECT_FALSE(hasBand(p.sheets[static_cast<size_t>(page - 1)]));
            EXPECT_EQ(footerNumber(p, page), 0);
        }
        const QStringList wrong = faults(p);
        EXPECT_TRUE(wrong.isEmpty()) << wrong.join(QLatin1Char('\n')).toStdString();
    }
}

// Eleven words of three answer lines at 11 points fill the first sheet to its foot: the last
// line of the last word brought the cursor past the footer, and a second sheet held nothing
// but the column headings.
TEST_F(SheetFrames, ElevenDefinitionsOnOneSheet)
{
    QStringList words, clues;
    for (int i = 0; i < 11; ++i) {
        words << QString(QChar(u'A' + i)) + QStringLiteral("RRAY");
        clues << QStringLiteral("Clue %1").arg(i + 1);
    }
    Globals::Lines = 3;
    Material m = material(13, 11, words, clues);
    Globals::printsolution = false;
    Printed p = printMaterial(m, QStringLiteral("eleven_definitions"));
    p.expectedKey.clear(); // no key asked for
    EXPECT_EQ(printtest::pageCount(p.words), 1) << "every row on the first sheet, no sheet of headings alone";
    EXPECT_EQ(p.sheets.size(), 1u);
    QStringList read;
    for (const auto& w : p.words)
        read << w.text;
    EXPECT_TRUE(read.contains(QStringLiteral("KRRAY")));
    const QStringList wrong = faults(p);
    EXPECT_TRUE(wrong.isEmpty()) << wrong.join(QLatin1Char('\n')).toStdString();
}

// The word match key writes "- " before each clue; a Han clue with no blank, cut to the
// column's width, began its first line after the prefix and lost its last character to a
// line of its own. Every line of the clue but its last is a full one.
TEST_F(SheetFrames, WordMatchKeyKeepsAHanClueFirstLineWhole)
{
    for (const int size : {12, 16}) {
        SCOPED_TRACE(size);
        const QString clue = hanText(60, 11);
        const Printed p = printMaterial(material(11, size, {QStringLiteral("OAT"), QStringLiteral("EGG")},
                                                 {clue, QStringLiteral("Laid by a hen")}),
                                        QStringLiteral("wordmatch_han_key%1").arg(size));
        const int key = keyPage(p.words);
        // The clue's pieces on the key's page, line by line.
        std::vector<std::pair<double, QString>> lines;
        for (const auto& w : p.words) {
            if (w.page != key || w.text.isEmpty() || w.text.at(0).script() != QChar::Script_Han)
                continue;
            auto at = std::find_if(lines.begin(), lines.end(), [&w](const auto& l) { return std::abs(l.first - w.yMin) < 2; });
            if (at == lines.end())
                lines.push_back({w.yMin, w.text});
            else
                at->second += w.text;
        }
        std::sort(lines.begin(), lines.end());
        QString read;
        for (const auto& l : lines)
            read += l.second;
        EXPECT_EQ(read, clue) << "the clue whole, in order";
        ASSERT_GE(lines.size(), 3u);
        const qsizetype full = lines.front().second.size() + 1; // the first line and its "- "
        for (size_t i = 0; i + 1 < lines.size(); ++i)
            EXPECT_GE(lines[i].second.size(), full - 2) << "line " << i + 1 << " reads " << lines[i].second.toStdString();
        const QStringList wrong = faults(p);
        EXPECT_TRUE(wrong.isEmpty()) << wrong.join(QLatin1Char('\n')).toStdString();
        if (size == 16)
            printtest::writeDocsPicture(last, key, QStringLiteral("word_match_key_han_clue"));
    }
}

// A hundred rows and more at 16 points: "100." ran into its word on the definitions page.
// Each number of three digits stands a unit clear of its word, on the puzzle and on the key,
// in a sans and a serif face.
TEST_F(SheetFrames, NumbersFromAHundredClearOfTheirWords)
{
    QStringList words, clues;
    for (int i = 0; i < 105; ++i) {
        words << QStringLiteral("W") + QString(QChar(u'A' + i % 26)) + QString(QChar(u'A' + i / 26)) + QStringLiteral("D");
        clues << QStringLiteral("Clue");
    }
    for (const Integer lines : {1, 2})
        for (const char* face : {"Arial", "Times"}) {
            SCOPED_TRACE(testing::Message() << face << ", " << lines << " lines");
            Globals::Lines = lines;
            Material m = material(13, 16, words, clues);
            m.puzzleFont = QString::fromLatin1(face); // set after the list, which sets the usual face
            const Printed p = printMaterial(m, QStringLiteral("definitions105"));
            int hundreds = 0;
            for (const auto& w : p.words) {
                if (w.text.size() < 4 || !w.text.endsWith(QLatin1Char('.')) || w.text.chopped(1).toInt() < 100 || w.xMin > 100)
                    continue;
                ++hundreds;
                // The word beside it on its line.
                int beside = 0;
                for (const auto& o : p.words)
                    if (o.page == w.page && &o != &w && o.text.startsWith(QLatin1Char('W')) && std::abs(o.yMin - w.yMin) < 3) {
                        ++beside;
                        EXPECT_GE(o.xMin - w.xMax, 1.0) << describe(w).toStdString() << " / " << describe(o).toStdString();
                    }
                EXPECT_EQ(beside, 1) << describe(w).toStdString();
            }
            EXPECT_EQ(hundreds, 12) << "100. to 105. on the puzzle's pages and on its key's";
            const QStringList wrong = faults(p);
            EXPECT_TRUE(wrong.isEmpty()) << wrong.join(QLatin1Char('\n')).toStdString();
        }
}

} // namespace
