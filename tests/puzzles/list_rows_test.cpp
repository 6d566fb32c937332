// The rows of the definitions, word match and scramble pages as they are laid out in the face
// they are drawn in, printed into real PDFs and read back: a definitions row keeps its answer
// lines on its own sheet, a three-digit number stands clear of the text after it, and the word
// match's answer blanks stand in one column whatever the width of the numbers before them. Each
// on Letter and A4, with the page's own faces (Arial, Times) and with the faces that stand in
// for them on other machines (Nimbus, DejaVu) named as the page's font where they are
// installed. Set VPX_WRITE_DOCS=1 to write pictures of the last two definitions sheets under docs/.
#include "puzzles/layout_check.h"

#include "puzzles/rowlayout.h"

#include <QFontDatabase>

#include <map>

namespace {

using namespace layouttest;
using Globals::Integer;
using K = platform::GraphicsOp::Kind;

const QStringList kPapers{QStringLiteral("Letter"), QStringLiteral("A4")};

// The page's own face and those that stand in for it here: a sans list or a serif one.
QStringList facesLike(const QString& own, const QStringList& standIns)
{
    QStringList faces{own};
    for (const QString& f : standIns)
        if (QFontDatabase::hasFamily(f))
            faces << f;
    return faces;
}
QStringList sansFaces() { return facesLike(QStringLiteral("Arial"), {QStringLiteral("Nimbus Sans"), QStringLiteral("DejaVu Sans")}); }
QStringList serifFaces() { return facesLike(QStringLiteral("Times"), {QStringLiteral("Nimbus Roman"), QStringLiteral("DejaVu Serif")}); }

bool isNumberLabel(const QString& text)
{
    static const QRegularExpression label(QStringLiteral("^\\d+\\.$"));
    return label.match(text).hasMatch();
}

class ListRows : public LayoutTest {};

// Seventeen words at 16 points with three answer lines each: on Letter the last row's third
// line went to a further sheet, which then held the headings and that line alone. A row now
// goes to the next sheet whole, so every sheet holds its rows' numbers, words and all their
// lines, none below the footer's band.
TEST_F(ListRows, DefinitionsRowsKeepTheirLinesOnTheirSheet)
{
    QStringList words, clues;
    for (int i = 0; i < 17; ++i) {
        words << QString(QChar(u'A' + i)) + QStringLiteral("RRAY");
        clues << QStringLiteral("Clue %1").arg(i + 1);
    }
    struct Case {
        int size;
        Integer lines;
    };
    // The size the fault was seen at, and a few others that break mid-list.
    const Case cases[] = {{16, 3}, {20, 4}, {14, 5}, {18, 2}};
    for (const Case& c : cases)
        for (const QString& paper : kPapers)
            for (const QString& face : c.size == 16 ? sansFaces() : QStringList{QStringLiteral("Arial")}) {
                SCOPED_TRACE(testing::Message() << c.size << " pt, " << c.lines << " lines, " << paper.toStdString()
                                                << ", " << face.toStdString());
                Globals::Lines = c.lines;
                Material m = material(13, c.size, words, clues, {}, paper);
                m.puzzleFont = face;
                Globals::printsolution = false;
                Printed p = printMaterial(m, QStringLiteral("definitions17"));
                p.expectedKey.clear(); // no key asked for
                int rows = 0;
                for (size_t s = 0; s < p.sheets.size(); ++s) {
                    const int page = static_cast<int>(s) + 1;
                    // The numbers of Column B, one a row, and the words of Column A.
                    int labels = 0, listed = 0;
                    for (const auto& w : p.words)
                        if (w.page == page && w.yMin < p.height - 80) {
                            labels += isNumberLabel(w.text) && w.xMin > 150 ? 1 : 0;
                            listed += w.text.endsWith(QStringLiteral("RRAY")) ? 1 : 0;
                        }
                    double bandTop = p.height;
                    for (const auto& op : p.sheets[s])
                        if (op.kind == K::Rect && op.h == 15 && op.w > 300)
                            bandTop = op.y;
                    int lines = 0;
                    for (const auto& op : p.sheets[s])
                        if (op.kind == K::Line) {
                            ++lines;
                            EXPECT_LT(op.y, bandTop) << "a line on sheet " << page << " at " << op.y;
                        }
                    EXPECT_GT(labels, 0) << "sheet " << page << " holds rows, not its headings alone";
                    EXPECT_EQ(listed, labels) << "sheet " << page;
                    EXPECT_EQ(lines, labels * c.lines) << "every row on sheet " << page << " with all its lines";
                    rows += labels;
                }
                EXPECT_EQ(rows, 17);
                const QStringList wrong = faults(p);
                EXPECT_TRUE(wrong.isEmpty()) << wrong.join(QLatin1Char('\n')).toStdString();
                if (c.size == 16 && paper == QStringLiteral("Letter") && face == QStringLiteral("Arial")) {
                    // Eight rows of 71 units from 124 fill the first two sheets; the 17th row
                    // stands whole on the third.
                    ASSERT_EQ(p.sheets.size(), 3u);
                    const QStringList third = printtest::textOfPage(p.words, 3);
                    EXPECT_TRUE(third.contains(QStringLiteral("QRRAY"))) << third.join(' ').toStdString();
                    EXPECT_TRUE(third.contains(QStringLiteral("17."))) << third.join(' ').toStdString();
                    printtest::writeDocsPicture(last, 2, QStringLiteral("definitions_17_words_16pt_sheet2"), 60);
                    printtest::writeDocsPicture(last, 3, QStringLiteral("definitions_17_words_16pt_last_sheet"), 60);
                }
            }
}

// The widest label of a list of n rows is as wide as the widest of its labels 1. to n. as
// measured one by one, in every face and size, the kerning between digits (two 1s stand closer
// than 1 and 0) included: with 111 rows "111." stood for the widest and "100." touched its word.
TEST_F(ListRows, TheWidestLabelIsAsWideAsEveryLabelOfTheList)
{
    platform::Graphics g(612, 792);
    int checked = 0;
    for (const QString& face : sansFaces() + serifFaces())
        for (const double size : {10.0, 12.0, 14.0, 16.0, 20.0})
            for (const QString& suffix : {QStringLiteral("."), QStringLiteral(". ")}) {
                g.TextFont = face;
                g.TextSize = size;
                double widest = 0;
                for (int n = 1; n <= 200; ++n) {
                    widest = std::max(widest, g.StringWidth((QString::number(n) + suffix).trimmed()));
                    const QString label = WordPages::widestLabel(g, n, {}, suffix);
                    ASSERT_GE(g.StringWidth(label.trimmed()), widest)
                        << n << " rows in " << face.toStdString() << " " << size << ": " << label.toStdString();
                    ++checked;
                }
            }
    EXPECT_GE(checked, 2 * 5 * 2 * 200);
}

// A hundred rows and more: each number of three digits, in the face and size of its row,
// ends at least a unit before the word, blank or clue after it on its line, on the puzzle's
// pages and on its key's, for the definitions, the word match and the scramble's clues.
TEST_F(ListRows, NumbersFromAHundredClearOfTheTextAfterThemInEveryFace)
{
    // 105 rows; and 111, whose "111." is narrower than "100." where two 1s are kerned.
    struct Rows {
        int count;
        std::vector<int> sizes;
    };
    for (const Rows& r : {Rows{105, {14, 16}}, Rows{111, {12}}}) {
        QStringList words, clues;
        for (int i = 0; i < r.count; ++i) {
            words << QStringLiteral("W") + QString(QChar(u'A' + i % 26)) + QString(QChar(u'A' + i / 26)) + QStringLiteral("D");
            clues << QStringLiteral("Clue");
        }
        const QStringList faces = sansFaces() + serifFaces();
        for (const Integer type : {13, 11, 15})
            for (const int size : r.sizes)
                for (const QString& paper : kPapers)
                    for (const QString& face : faces) {
                        SCOPED_TRACE(testing::Message() << r.count << " rows, type " << type << ", " << size << " pt, "
                                                        << paper.toStdString() << ", " << face.toStdString());
                        Globals::Lines = 1;
                        Material m = material(type, size, words, clues, {}, paper);
                        m.puzzleFont = face;
                        m.clueFont = face;
                        const Printed p = printMaterial(m, QStringLiteral("hundreds"));
                        int hundreds = 0;
                        for (const auto& w : p.words) {
                            // "100." on the pages, "(100)" before a word of the word match's key.
                            static const QRegularExpression hundred(QStringLiteral("^(\\d{3}\\.|\\(\\d{3}\\))$"));
                            if (!hundred.match(w.text).hasMatch())
                                continue;
                            ++hundreds;
                            // The nearest text after it on its line.
                            const PdfWord* next = nullptr;
                            for (const auto& o : p.words)
                                if (o.page == w.page && &o != &w && std::abs(o.yMin - w.yMin) < 3 && o.xMin > w.xMin &&
                                    (!next || o.xMin < next->xMin))
                                    next = &o;
                            double after = next ? next->xMin : 1e9;
                            // Or the answer line that follows it (the definitions' Column B).
                            for (const auto& op : p.sheets.at(static_cast<size_t>(w.page - 1)))
                                if (op.kind == K::Line && op.x > w.xMin && op.y > w.yMin && op.y < w.yMax + 2)
                                    after = std::min(after, op.x);
                            ASSERT_LT(after, 1e9) << "nothing after " << describe(w).toStdString();
                            EXPECT_GE(after - w.xMax, 1.0) << describe(w).toStdString() << " / "
                                                            << (next ? describe(*next).toStdString() : std::string("its line"));
                        }
                        // Each row from 100 on: the definitions and the word match number each
                        // twice on the puzzle (Columns A and B) and once on the key (the word match's
                        // key by its clue's number, as many of which are 100 or more); the scramble
                        // its rows and its clues, and its rows again on the key.
                        EXPECT_EQ(hundreds, 3 * (r.count - 99));
                        const QStringList wrong = faults(p);
                        EXPECT_TRUE(wrong.isEmpty()) << wrong.join(QLatin1Char('\n')).toStdString();
                        if (r.count == 111 && type == 13 && paper == QStringLiteral("Letter") && face == QStringLiteral("Arial"))
                            for (const auto& w : p.words)
                                if (w.text == QStringLiteral("100.")) {
                                    printtest::writeDocsPicture(last, w.page, QStringLiteral("definitions_111_rows_hundreds"));
                                    break;
                                }
                    }
    }
}

// The word match's answer blanks stand in one column: after "9." as after "10." and "100.",
// at 75 where the widest number leaves room for it, else a unit and a half after that number.
TEST_F(ListRows, WordMatchBlanksStandInOneColumn)
{
    for (const int n : {12, 105}) {
        QStringList words, clues;
        for (int i = 0; i < n; ++i) {
            words << QStringLiteral("W") + QString(QChar(u'A' + i % 26)) + QString(QChar(u'A' + i / 26)) + QStringLiteral("D");
            clues << QStringLiteral("Clue");
        }
        for (const int size : {10, 14, 16, 20})
            for (const QString& paper : kPapers)
                for (const QString& face : size == 16 ? sansFaces() + serifFaces() : QStringList{QStringLiteral("Arial")}) {
                    SCOPED_TRACE(testing::Message() << n << " words, " << size << " pt, " << paper.toStdString() << ", "
                                                    << face.toStdString());
                    Material m = material(11, size, words, clues, {}, paper);
                    m.puzzleFont = face;
                    const Printed p = printMaterial(m, QStringLiteral("blanks"));
                    const int key = keyPage(p.words);
                    std::map<int, double> blankAfter; // by the number of the row
                    double widestEnd = 0;
                    for (const auto& w : p.words) {
                        if (w.page >= key || w.xMin > 60 || !isNumberLabel(w.text))
                            continue;
                        widestEnd = std::max(widestEnd, w.xMax);
                        for (const auto& o : p.words)
                            if (o.page == w.page && o.text.startsWith(QStringLiteral("___")) && std::abs(o.yMin - w.yMin) < 3)
                                blankAfter[w.text.chopped(1).toInt()] = o.xMin;
                    }
                    ASSERT_EQ(blankAfter.size(), static_cast<size_t>(n)) << "a blank after every number";
                    const double column = blankAfter.at(1);
                    for (const auto& [row, x] : blankAfter)
                        EXPECT_NEAR(x, column, 0.05) << "the blank after " << row << ".";
                    EXPECT_GE(column, 75 - 0.05);
                    EXPECT_GE(column - widestEnd, 1.0);
                    if (widestEnd + 1.5 < 75) {
                        EXPECT_NEAR(column, 75, 0.05) << "where the numbers leave room, the blanks keep their place";
                    }
                }
    }
}

} // namespace
