// The code words pages over word lists beyond A to Z (German, Spanish, French) and over an A to
// Z list, drawn on a recorded page: each coded row and the secret word's row show the code
// number of every letter A to Z and every other letter as itself, on the puzzle and on the
// key, and the key's code table gives each number the letter the rows use it for. Lists of
// other alphabets (Russian, Greek) have every letter coded by a table of their own letters.
// Set VPX_WRITE_DOCS=1 to write a picture of the German secret row to docs/.
#include "print/pdf_readback.h"
#include "common/statedescription.h"
#include "puzzles/jumble_fixture.h"

#include "mainwindow/mainwindow1.h"
#include "model/globals.h"

#include <QImage>

#include <map>
#include <set>

namespace {

using namespace Globals;
using Op = platform::GraphicsOp;
using printtest::Sheet;

struct Lang {
    const char* name;
    QStringList words;
    QString secret;
};

const Lang kLangs[] = {
    {"German", {"ÜBUNG", "FÜNF", "FUßBALL", "BÄCKER", "MÖWE", "ÄPFEL", "STRAßE"}, QStringLiteral("BÄCKER")},
    {"Spanish", {"NIÑO", "CORAZÓN", "AÑO", "CANCIÓN", "MAÑANA", "ÁRBOL"}, QStringLiteral("NIÑO")},
    {"French", {"ÉCOLE", "FORÊT", "GARÇON", "NOËL", "CŒUR", "ÉLÈVE"}, QStringLiteral("GARÇON")},
    {"A to Z", {"TOE", "OAT", "EGG", "GOAT"}, QStringLiteral("GOAT")},
};

bool isAtoZ(QChar c) { return c >= QLatin1Char('A') && c <= QLatin1Char('Z'); }

// The code number of capital c, read from the code itself: the code words keep the number
// of letter a in solet(a).
QString numberOf(QChar c) { return QString::number(solet(c.unicode() - 'A' + 1)); }

// What a reader sees for each character of a word: its code number, or the character itself.
QStringList expectedTokens(const QString& word)
{
    QStringList out;
    for (const QChar c : word)
        out << (isAtoZ(c) ? numberOf(c) : QString(c));
    return out;
}

// The coded rows as drawn: per row, the code numbers (10 points) and the letters standing as
// themselves (12 points, not over a blank on the puzzle) left to right. A row begins at its
// label "n." at x 50 and ends at the next label or the clues' heading.
std::vector<QStringList> rowsOf(const Sheet& sheet, bool solution)
{
    std::vector<QStringList> rows;
    bool inRows = false;
    for (size_t i = 0; i < sheet.size(); ++i) {
        const Op& op = sheet[i];
        if (op.kind != Op::Text)
            continue;
        if (op.text == QStringLiteral("Code Words")) {
            inRows = true;
            continue;
        }
        if (!inRows)
            continue;
        if (op.text == QStringLiteral("Code Word Clues") || op.text == QStringLiteral("Secret Code Clue"))
            break;
        if (op.x == 50 && op.text.endsWith(QLatin1Char('.'))) {
            rows.emplace_back();
            continue;
        }
        if (rows.empty())
            continue;
        if (op.size == 10) {
            rows.back() << op.text;
        } else if (op.size == 12) {
            // On the key a coded letter stands over its number, drawn right after it.
            const bool overNumber = solution && i >= 1 && sheet[i - 1].kind == Op::Text && sheet[i - 1].size == 10;
            if (!overNumber)
                rows.back() << op.text;
        }
    }
    return rows;
}

// The secret row: for each box (20 high, after "Solution:"), its number under it and the
// letter in it.
struct SecretBox {
    QString number, letter;
};
std::vector<SecretBox> secretRow(const Sheet& sheet)
{
    std::vector<Op> boxes;
    bool after = false;
    for (const Op& op : sheet) {
        if (op.kind == Op::Text && op.text == QStringLiteral("Solution:"))
            after = true;
        else if (op.kind == Op::Text && op.text == QStringLiteral("Code Table"))
            break;
        else if (after && op.kind == Op::Rect && op.h == 20)
            boxes.push_back(op);
    }
    std::vector<SecretBox> out;
    for (const Op& b : boxes) {
        SecretBox s;
        for (const Op& op : sheet) {
            if (op.kind != Op::Text || op.x < b.x || op.x >= b.x + b.w)
                continue;
            if (op.y == b.y + 30)
                s.number = op.text;
            else if (op.y == b.y + 14)
                s.letter = op.text;
        }
        out.push_back(s);
    }
    return out;
}

class CodeWordsLetters : public jumbletest::PageTest {
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        cluesize = 12;
    }
    // The puzzle page and its key, drawn one after the other as a print run draws them.
    std::pair<Sheet, Sheet> drawPuzzleAndKey()
    {
        page->g().clearOps();
        w.DrawCodeWords(*page, page->g(), vpxtest::stateDescription(12));
        const Sheet puzzle = page->g().ops();
        page->g().clearOps();
        w.DrawCodeWordsSol(*page, page->g(), vpxtest::stateDescription(12));
        return {puzzle, page->g().ops()};
    }
    MainWindow1& w = MainWindow1::instance();
};

TEST_F(CodeWordsLetters, EveryLetterNumberedOrGivenInTheRowsTheSecretRowAndTheKey)
{
    for (const Lang& lang : kLangs) {
        SCOPED_TRACE(lang.name);
        jumbletest::list(lang.words, lang.secret);
        const auto [puzzle, key] = drawPuzzleAndKey();

        // Each row is the word the page chose for a letter of the secret word, coded by the
        // code just drawn; every chosen word has its row.
        QStringList expected;
        for (Integer m = 1; m <= Jumbleword.size(); ++m)
            if (!anagram(m).isEmpty())
                expected << expectedTokens(Jword(m)).join(QLatin1Char(' '));
        ASSERT_GE(expected.size(), 2);
        for (const Sheet* s : {&puzzle, &key}) {
            QStringList seen;
            for (const QStringList& row : rowsOf(*s, s == &key)) {
                if (row.isEmpty())
                    continue;
                EXPECT_TRUE(expected.contains(row.join(QLatin1Char(' ')))) << row.join(QLatin1Char(' ')).toStdString();
                seen << row.join(QLatin1Char(' '));
            }
            for (const QString& e : expected)
                EXPECT_TRUE(seen.contains(e)) << "no row " << e.toStdString();
        }

        // The secret row: box k for letter k; a number under an A to Z letter (and the letter in
        // the box on the key), any other letter in its box on the puzzle as on the key.
        for (const Sheet* s : {&puzzle, &key}) {
            SCOPED_TRACE(s == &key ? "key" : "puzzle");
            const auto boxes = secretRow(*s);
            ASSERT_EQ(boxes.size(), static_cast<size_t>(lang.secret.size()));
            for (int k = 0; k < lang.secret.size(); ++k) {
                const QChar c = lang.secret.at(k);
                const SecretBox& b = boxes[static_cast<size_t>(k)];
                SCOPED_TRACE(QString(c).toStdString());
                if (isAtoZ(c)) {
                    EXPECT_EQ(b.number, numberOf(c));
                    EXPECT_EQ(b.letter, s == &key ? QString(c) : QString());
                } else {
                    EXPECT_TRUE(b.number.isEmpty());
                    EXPECT_EQ(b.letter, QString(c)) << "a box with neither number nor letter";
                }
            }
        }

        // The key's table: letter A..Z over the number the rows use for it.
        std::map<double, QString> letterAt, numberAt;
        double tableBase = 0;
        for (const Op& op : key)
            if (op.kind == Op::Text && op.text == QStringLiteral("Code Table"))
                tableBase = op.y;
        ASSERT_GT(tableBase, 0);
        for (const Op& op : key) {
            if (op.kind != Op::Text || op.size != 12 || op.y <= tableBase)
                continue;
            (op.text.toInt() > 0 ? numberAt : letterAt)[op.x] = op.text;
        }
        ASSERT_EQ(letterAt.size(), 26u);
        ASSERT_EQ(numberAt.size(), 26u);
        auto n = numberAt.begin();
        for (auto l = letterAt.begin(); l != letterAt.end(); ++l, ++n)
            EXPECT_EQ(n->second, numberOf(l->second.at(0))) << l->second.toStdString();
    }
}

// The key's code table of any size: letter -> number, each letter over its number.
std::map<QString, QString> keyCodeTable(const Sheet& key)
{
    double tableBase = 0;
    for (const Op& op : key)
        if (op.kind == Op::Text && op.text == QStringLiteral("Code Table"))
            tableBase = op.y;
    EXPECT_GT(tableBase, 0);
    std::map<double, QString> letterAt, numberAt;
    for (const Op& op : key) {
        if (op.kind != Op::Text || op.y <= tableBase)
            continue;
        (op.text.toInt() > 0 ? numberAt : letterAt)[op.x] = op.text;
    }
    EXPECT_EQ(letterAt.size(), numberAt.size());
    std::map<QString, QString> table;
    auto n = numberAt.begin();
    for (auto l = letterAt.begin(); l != letterAt.end() && n != numberAt.end(); ++l, ++n)
        table[l->second] = n->second;
    return table;
}

TEST_F(CodeWordsLetters, ListsOfAnotherAlphabetHaveEveryLetterCodedByATableOfTheirOwnLetters)
{
    const Lang langs[] = {
        {"Russian", {"ШКОЛА", "КНИГА", "ДРУГ", "МОРЕ", "ЁЖИК", "СОБАКА", "РЫБА"}, QStringLiteral("МИР")},
        {"Greek", {"ΗΛΙΟΣ", "ΦΙΛΟΣ", "ΝΕΡΟ", "ΜΗΛΟ", "ΣΠΙΤΙ", "ΓΑΤΑ", "ΨΑΡΙ"}, QStringLiteral("ΦΩΣ")},
    };
    for (const Lang& lang : langs) {
        for (const Integer lc : {1, 0}) {
            SCOPED_TRACE(testing::Message() << lang.name << ", letter case " << lc);
            jumbletest::list(lang.words, lang.secret);
            flettercase = lc;
            const auto [puzzle, key] = drawPuzzleAndKey();

            // The table: each letter of the list and the secret word once, as its capital,
            // over the numbers 1 to their count.
            const std::map<QString, QString> table = keyCodeTable(key);
            std::set<QString> letters, numbers, expectedNumbers;
            for (const QString& word : lang.words + QStringList{lang.secret})
                for (const QChar c : word)
                    letters.insert(QString(c.toUpper()));
            std::set<QString> tableLetters;
            for (const auto& [l, n] : table) {
                tableLetters.insert(l);
                numbers.insert(n);
            }
            EXPECT_EQ(tableLetters, letters);
            for (size_t i = 1; i <= letters.size(); ++i)
                expectedNumbers.insert(QString::number(i));
            EXPECT_EQ(numbers, expectedNumbers);

            // Every row: a number under every letter, the table's, and no letter as itself.
            QStringList expected;
            for (Integer m = 1; m <= Jumbleword.size(); ++m) {
                if (anagram(m).isEmpty())
                    continue;
                QStringList row;
                for (const QChar c : Jword(m))
                    row << (table.count(QString(c.toUpper())) ? table.at(QString(c.toUpper())) : QStringLiteral("?"));
                expected << row.join(QLatin1Char(' '));
            }
            ASSERT_GE(expected.size(), 2);
            for (const Sheet* s : {&puzzle, &key}) {
                QStringList seen;
                for (const QStringList& row : rowsOf(*s, s == &key))
                    if (!row.isEmpty())
                        seen << row.join(QLatin1Char(' '));
                EXPECT_EQ(seen, expected) << (s == &key ? "key" : "puzzle");
            }
            // The secret row: the table's number under each box, the letter in it on the key only.
            for (const Sheet* s : {&puzzle, &key}) {
                const auto boxes = secretRow(*s);
                ASSERT_EQ(boxes.size(), static_cast<size_t>(lang.secret.size()));
                for (int k = 0; k < lang.secret.size(); ++k) {
                    const QString c(lang.secret.at(k));
                    EXPECT_EQ(boxes[static_cast<size_t>(k)].number, table.at(c)) << c.toStdString();
                    EXPECT_EQ(boxes[static_cast<size_t>(k)].letter.toUpper(), s == &key ? c : QString());
                }
            }
        }
    }
}

// The German secret row as printed, for the docs.
class CodeWordsLettersPdf : public printtest::PdfPrintTest {};

TEST_F(CodeWordsLettersPdf, GermanSecretRowForTheDocs)
{
    if (qEnvironmentVariableIntValue("VPX_WRITE_DOCS") != 1)
        GTEST_SKIP() << "pictures only with VPX_WRITE_DOCS=1";
    printtest::gridOptions();
    printsolution = true;
    printborder = false;
    printfooter = false;
    cluesize = 12;
    jumbletest::list(kLangs[0].words, kLangs[0].secret, {"Training", "Zahl", "Spiel", "Brot", "Vogel", "Obst", "Weg"});
    printjumblesolclue = true;
    JumbleClue = QStringLiteral("Er backt das Brot");
    worksheet = 12;
    MainWindow1::instance().Instruct();
    const QString file = dir.filePath(QStringLiteral("codewords.pdf"));
    printTo(file);
    printtest::writeDocsPicture(file, 1, QStringLiteral("codewords-secret-row"));
    printtest::writeDocsPicture(file, 2, QStringLiteral("codewords-secret-row-key"));
}

} // namespace
