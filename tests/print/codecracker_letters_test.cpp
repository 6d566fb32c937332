// The code-cracker over word lists beyond A to Z (German, Spanish, French), of other alphabets
// (Russian, Greek) and over an A to Z list, made from the current crossword and on a grid of
// its own (where the dictionary's and the list file's words go too), printed whole: every
// letter cell of the puzzle carries a code number or stands as a given letter (a Latin letter
// beyond A to Z; a Cyrillic or Greek letter never), every cell of the key shows its letter,
// one letter has one number on the puzzle, the key and both code tables, and the secret
// message's boxes follow the same rule. Which letters a code is made of, for lists of every
// kind. Then the key's word lists with 15-letter words, in a real PDF: every word inside the
// paper. Set VPX_WRITE_DOCS=1 to write pictures of the German and Russian pages to docs/.
#include "print/crossword_fixture.h"
#include "print/pdf_readback.h"
#include "print/print_fixture.h"

#include "mainwindow/mainwindow1.h"
#include "model/fill.h"
#include "model/globals.h"
#include "platform/random.h"
#include "print/codecracker.h"

#include <QFile>
#include <QTemporaryDir>

#include <cmath>
#include <map>
#include <set>

namespace {

using namespace Globals;
using Op = platform::GraphicsOp;
using printtest::Sheet;

struct Lang {
    const char* name;
    std::vector<const char*> words;
    const char* message;
    bool ownAlphabet = false; // coded by its own letters, not by A to Z
};

const Lang kGerman{"German", {"ÜBUNG", "FÜNF", "FUßBALL", "BÄCKER", "MÖWE", "ÄPFEL", "STRAßE", "BRÜCKE"},
                   "Grüße aus Köln"};
const Lang kSpanish{"Spanish", {"NIÑO", "CORAZÓN", "CANCIÓN", "MAÑANA", "ÁRBOL", "PINGÜINO", "CAMIÓN", "AÑO"},
                    "Feliz año, niño"};
const Lang kFrench{"French", {"ÉCOLE", "FORÊT", "GARÇON", "NOËL", "HÔPITAL", "FENÊTRE", "CŒUR", "ÉLÈVE"},
                   "Joyeux Noël à l'école"};
const Lang kPlain{"A to Z", {"CROSSWORD", "ACORN", "NOTE", "ZEBU", "SWORD", "ORCHARD", "DRUM", "ROSE"},
                  "Crack the code!"};
const Lang kRussian{"Russian",
                    {"ШКОЛА", "УЧИТЕЛЬ", "КНИГА", "КОШКА", "СОБАКА", "МОЛОКО", "ЯБЛОКО", "ОКНО", "ЛАМПА", "РЕКА",
                     "МОРЕ", "СОЛНЦЕ", "ЁЖИК", "ПОДЪЕЗД", "ЗИМА", "ЛЕТО", "РЫБА", "ДРУГ"},
                    "Привет из Москвы!", true};
// Cyrillic words with Latin letters in the message: a table of more than 26 letters.
const Lang kMixed{"Russian with Latin", kRussian.words, "Привет, Bob! Jazz quiz, 7 days.", true};
// σ and ς in the message are one letter, Σ; Ή and Έ are letters of their own.
const Lang kGreek{"Greek",
                  {"ΗΛΙΟΣ", "ΘΑΛΑΣΣΑ", "ΣΧΟΛΕΙΟ", "ΔΑΣΚΑΛΟΣ", "ΦΙΛΟΣ", "ΒΙΒΛΙΟ", "ΜΗΛΟ", "ΝΕΡΟ", "ΨΑΡΙ", "ΣΠΙΤΙ",
                   "ΓΑΤΑ", "ΣΚΥΛΟΣ", "ΠΟΛΗ", "ΑΕΡΑΣ", "ΚΑΡΕΚΛΑ", "ΖΩΗ"},
                  "Καλή μέρα, φίλος σου!", true};

QStringList langWords(const Lang& lang)
{
    QStringList out;
    for (const char* w : lang.words)
        out << QString::fromUtf8(w);
    return out;
}
void currentFrom(const Lang& lang) { printtest::codeCrackerFromCrossword(langWords(lang)); }
// The list on the puzzle's own grid, as the print dialog's OK lays it, with no word-list margins.
void ownFrom(const Lang& lang)
{
    printtest::codeCrackerOnOwnGrid(langWords(lang));
    Wordlistlines = false;
}

// A grid's letter cells as the pages draw them: outlines of the cell's size, row by row.
struct GridShape {
    double w, h;     // the outline of a letter cell
    double below;    // everything of the grid stands above this y
    Integer cols, rows;
};

// Letter cells in the order they are drawn, each with the texts inside its outline.
struct Cell {
    QString letter;  // what the second grid holds there
    Op box;
    std::vector<Op> inside;
};

std::vector<Cell> cellsOf(const Sheet& sheet, const GridShape& shape)
{
    std::vector<Op> boxes;
    for (const Op& op : sheet)
        if (op.kind == Op::Rect && op.w == shape.w && op.h == shape.h && op.y < shape.below)
            boxes.push_back(op);
    std::vector<Cell> cells;
    for (Integer r = 1; r <= shape.rows; ++r)
        for (Integer c = 1; c <= shape.cols; ++c)
            if (!fletter(c, r).isEmpty())
                cells.push_back({fletter(c, r), {}, {}});
    EXPECT_EQ(boxes.size(), cells.size());
    for (size_t i = 0; i < std::min(boxes.size(), cells.size()); ++i) {
        cells[i].box = boxes[i];
        for (const Op& op : sheet)
            if (op.kind == Op::Text && op.x >= boxes[i].x && op.x < boxes[i].x + boxes[i].w && op.y > boxes[i].y
                && op.y <= boxes[i].y + boxes[i].h)
                cells[i].inside.push_back(op);
    }
    return cells;
}

// The message boxes (20 x 23 from y 600 down) with the texts inside each.
std::vector<Cell> messageBoxes(const Sheet& sheet)
{
    std::vector<Cell> boxes;
    for (const Op& op : sheet)
        if (op.kind == Op::Rect && op.w == 20 && op.h == 23 && op.y >= 600)
            boxes.push_back({QString(), op, {}});
    for (Cell& b : boxes)
        for (const Op& op : sheet)
            if (op.kind == Op::Text && op.x >= b.box.x && op.x < b.box.x + 20 && op.y > b.box.y && op.y <= b.box.y + 23)
                b.inside.push_back(op);
    return boxes;
}

bool isAtoZ(const QString& t) { return t.size() == 1 && t.at(0) >= QLatin1Char('A') && t.at(0) <= QLatin1Char('Z'); }

const Op* sized(const std::vector<Op>& ops, double size)
{
    for (const Op& op : ops)
        if (op.size == size)
            return &op;
    return nullptr;
}

// Whether a text drawn at `op` stands inside the box from x to right, measured in its font.
bool insideBox(const Op& op, double x, double right)
{
    platform::Graphics g(612, 792);
    g.TextFont = op.font;
    g.TextSize = op.size;
    g.Bold = op.bold;
    return op.x >= x && op.x + g.StringWidth(op.text) <= right;
}

// A code table: number -> letter, the numbers on one baseline over the letters on the next,
// each letter in the box of its number (the puzzle's table shows the givens alone), every
// text inside its box and every box on the paper.
std::map<int, QString> codeTable(const Sheet& sheet, double numberBaseline, double letterBaseline)
{
    std::vector<Op> boxes;
    for (const Op& op : sheet)
        if (op.kind == Op::Rect && op.h == 21 && op.y < numberBaseline && op.y > numberBaseline - 21)
            boxes.push_back(op);
    std::map<int, QString> table;
    for (const Op& box : boxes) {
        int n = 0;
        QString letter;
        for (const Op& op : sheet) {
            if (op.kind != Op::Text || op.x < box.x || op.x >= box.x + box.w)
                continue;
            if (op.y == numberBaseline)
                n = op.text.toInt();
            else if (op.y == letterBaseline)
                letter = op.text;
            else
                continue;
            EXPECT_TRUE(insideBox(op, box.x, box.x + box.w)) << op.text.toStdString() << " beyond its box";
        }
        EXPECT_GE(box.x, 21);
        EXPECT_LE(box.x + box.w, 612 - 21);
        EXPECT_GT(n, 0) << "a box of the table without its number";
        EXPECT_EQ(table.count(n), 0u) << n << " twice in the table";
        table[n] = letter;
    }
    return table;
}

// The letters a puzzle's code must hold, worked out from its words and message: A to Z for a
// list of Latin letters, else every letter used, as its capital.
std::set<QString> lettersOfCode(const Lang& lang, const QStringList& placed)
{
    std::set<QString> out;
    if (!lang.ownAlphabet) {
        for (char c = 'A'; c <= 'Z'; ++c)
            out.insert(QString(QLatin1Char(c)));
        return out;
    }
    for (const QString& text : placed + QStringList{QString::fromUtf8(lang.message)})
        for (const QChar ch : text)
            if (ch.isLetter())
                out.insert(QString(ch.toUpper()));
    return out;
}

class CodeCrackerLetters : public printtest::PrintTest {
protected:
    void SetUp() override
    {
        PrintTest::SetUp();
        worksheet = 3;
        printsolution = true;
        printclues = false;
        message = true;
        level = 2;
        hints = 0;
        blackouts = 3;
        lettercase = 1;
        puzzlefont = QStringLiteral("Arial");
        MainWindow1::instance().Instruct();
    }

    // Prints the puzzle and its key and checks them cell by cell; `given` counts the cells
    // shown as given.
    void checkPrinted(const Lang& lang, bool current, int& given)
    {
        given = 0;
        cmess = QString::fromUtf8(lang.message);
        const std::vector<Sheet> sheets = printtest::print();
        ASSERT_EQ(sheets.size(), 2u);
        const GridShape puzzleGrid = current ? GridShape{19, 21, 540, xzone, yzone} : GridShape{20, 22, 520, 15, 15};
        const GridShape keyGrid = current ? GridShape{20, 21, 540, xzone, yzone} : GridShape{20, 23, 520, 15, 15};
        const auto table = current ? codeTable(sheets[1], 570, 590) : codeTable(sheets[1], 550, 570);
        QStringList placed;
        for (Integer k = 1; k <= ftotalwords; ++k)
            placed << flist(k);
        // The key's table: every letter of the code once, under the numbers 1 to its size.
        const std::set<QString> letters = lettersOfCode(lang, placed);
        std::set<QString> tableLetters;
        for (const auto& [n, l] : table)
            tableLetters.insert(l);
        EXPECT_EQ(tableLetters, letters);
        ASSERT_EQ(table.size(), letters.size());
        if (&lang == &kMixed) {
            EXPECT_GT(table.size(), 26u) << "a table longer than a row of 26";
        }
        EXPECT_EQ(table.begin()->first, 1);
        EXPECT_EQ(table.rbegin()->first, static_cast<int>(letters.size()));
        // The puzzle's table: the same numbers, each given letter the key's. The page made from
        // the crossword stands its table by the print area's top, 550 over its heading's baseline.
        const auto heading = printtest::findText(sheets[0], QStringLiteral("Code Cracker Table"));
        ASSERT_TRUE(heading);
        const double top = current ? heading->y - 550 : 0;
        const auto puzzleTable = current ? codeTable(sheets[0], top + 570, top + 590) : codeTable(sheets[0], 550, 570);
        ASSERT_EQ(puzzleTable.size(), table.size());
        int givens = 0;
        for (const auto& [n, l] : puzzleTable) {
            if (!l.isEmpty()) {
                ++givens;
                EXPECT_EQ(l, table.at(n)) << "given " << n;
            }
        }
        EXPECT_GT(givens, 0);
        const auto isCoded = [&lang](const QString& t) {
            return lang.ownAlphabet ? t.size() == 1 && t.at(0).isLetter() : isAtoZ(t);
        };

        std::map<QString, int> codeOf;
        std::map<int, QString> letterOf;
        for (const Cell& cell : cellsOf(sheets[0], puzzleGrid)) {
            SCOPED_TRACE(cell.letter.toStdString() + " on the puzzle");
            if (isCoded(cell.letter)) {
                // A coded cell: its number and nothing else (no hints asked for).
                EXPECT_EQ(cell.inside.size(), 1u);
                const Op* number = sized(cell.inside, 6);
                if (!number) {
                    ADD_FAILURE() << "a letter cell without a number";
                    continue;
                }
                const int n = number->text.toInt();
                // One letter one number, one number one letter, and the key's table agrees.
                EXPECT_TRUE(!codeOf.count(cell.letter) || codeOf[cell.letter] == n);
                EXPECT_TRUE(!letterOf.count(n) || letterOf[n] == cell.letter);
                codeOf[cell.letter] = n;
                letterOf[n] = cell.letter;
                EXPECT_EQ(table.count(n) ? table.at(n) : QString(), cell.letter);
            } else {
                // A given: its letter, no number.
                ++given;
                ASSERT_EQ(cell.inside.size(), 1u) << "neither number nor letter";
                EXPECT_EQ(cell.inside[0].size, 12);
                EXPECT_EQ(cell.inside[0].text, cell.letter);
            }
        }
        for (const Cell& cell : cellsOf(sheets[1], keyGrid)) {
            SCOPED_TRACE(cell.letter.toStdString() + " on the key");
            const Op* shown = sized(cell.inside, 12);
            ASSERT_TRUE(shown) << "a key cell without its letter";
            EXPECT_EQ(shown->text, cell.letter);
            const Op* number = sized(cell.inside, 6);
            if (isCoded(cell.letter)) {
                ASSERT_TRUE(number);
                EXPECT_EQ(number->text.toInt(), codeOf[cell.letter]);
            } else {
                EXPECT_FALSE(number);
            }
        }

        // The message, box k for character k, on the puzzle and on the key.
        for (int s = 0; s < 2; ++s) {
            const std::vector<Cell> boxes = messageBoxes(sheets[static_cast<size_t>(s)]);
            EXPECT_EQ(boxes.size(), 78u);
            for (int k = 0; k < cmess.size() && k < static_cast<int>(boxes.size()); ++k) {
                const QChar ch = cmess.at(k);
                const auto& inside = boxes[static_cast<size_t>(k)].inside;
                SCOPED_TRACE(testing::Message() << "message box " << k + 1 << " on sheet " << s + 1);
                const Op* number = sized(inside, 6);
                const Op* letter = sized(inside, 12);
                const QString capital(ch.toUpper());
                if (isCoded(capital)) {
                    ASSERT_TRUE(number);
                    EXPECT_EQ(table.at(number->text.toInt()), capital);
                    EXPECT_EQ(letter != nullptr, s == 1);
                } else if (ch.isLetter()) {
                    EXPECT_FALSE(number);
                    ASSERT_TRUE(letter) << "a letter of the message without a box of its own";
                    EXPECT_EQ(letter->text, capital);
                } else {
                    EXPECT_TRUE(inside.empty());
                }
            }
        }
    }
};

TEST_F(CodeCrackerLetters, EveryCellNumberedOrGivenAndEveryKeyCellWithItsLetter)
{
    for (const Lang* lang : {&kGerman, &kSpanish, &kFrench, &kPlain, &kRussian, &kGreek, &kMixed}) {
        for (const bool current : {true, false}) {
            for (const std::uint64_t seed : {7u, 2026u}) {
                SCOPED_TRACE(testing::Message() << lang->name << (current ? ", current crossword" : ", own grid")
                                                << ", seed " << seed);
                platform::random().seed(seed);
                if (current)
                    currentFrom(*lang);
                else
                    ownFrom(*lang);
                ASSERT_GE(current ? totalwords : ftotalwords, 4);
                int given = 0;
                checkPrinted(*lang, current, given);
                // The Latin lists beyond A to Z reach the given cells; the A to Z list and those
                // of other alphabets have none.
                if (lang == &kPlain || lang->ownAlphabet)
                    EXPECT_EQ(given, 0);
                else
                    EXPECT_GT(given, 0);
            }
        }
    }
}

// Which letters a code is made of, and what it cannot number, for texts of every kind.
TEST(CodeLetters, AtoZUnlessAnotherAlphabetAndEveryCharacterNoTableHoldsNamed)
{
    const QString atoz = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    struct Case {
        const char* name;
        QStringList texts;
        QString letters;
        QStringList uncoded;
    };
    const Case cases[] = {
        {"A to Z", {"CAT", "dog", "Crack it, 2 days!"}, atoz, {}},
        {"Latin beyond A to Z", {"ÄPFEL", "STRAßE", "ılık", "IŞIK"}, atoz, {}},
        // Each letter once as its capital, a letter with a mark right after its base.
        {"Russian", {"ЁЖ", "ЕДА", "ёлка"}, QStringLiteral("АДЕЁЖКЛ"), {}},
        // ς and σ are Σ; Ό is a letter of its own.
        {"Greek", {"ΣΟΦΟΣ", "σοφός"}, QStringLiteral("ΟΌΣΦ"), {}},
        {"Latin and Cyrillic", {"TAXI", "ТАКСИ"}, QStringLiteral("AITXАИКСТ"), {}},
        {"Han", {"中文", "CAT"}, atoz, {"中", "文"}},
        {"Han among Cyrillic", {"中", "ДА"}, QStringLiteral("АД"), {"中"}},
        {"kana", {"ねこ"}, atoz, {"ね", "こ"}},
        {"36 letters, as many as a table holds", {atoz, "АБВГДЕЖЗИЙ"}, atoz + QStringLiteral("АБВГДЕЖЗИЙ"), {}},
        {"37 letters", {atoz, "АБВГДЕЖЗИЙК"}, atoz, {"А", "Б", "В", "Г", "Д", "Е", "Ж", "З", "И", "Й", "К"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CodeCracker::codeLettersFor(c.texts), c.letters);
        EXPECT_EQ(CodeCracker::lettersWithoutCode(c.texts), c.uncoded);
    }
}

// A table of 26 boxes or fewer stands where its page puts it; a longer one stays there while
// it fits, else it is centred in its area and narrowed.
TEST(CodeLetters, ALongerTableIsCentredAndNarrowedWithinItsArea)
{
    CodeCracker::TableLayout t{46, 20, 0, 0, 0, 0, true, QStringLiteral("Arial"), nullptr, 21, 574};
    struct Case {
        Globals::Integer count;
        double left, pitch, width;
    };
    const Case cases[] = {
        {26, 46, 20, 20},
        {20, 46, 20, 20},
        {27, 27, 20, 20}, // would end at 46 + 540 = 586, past 574: centred in the 553, 540 wide
        {36, 27, 15, 15}, // 720 wide at 20: a pitch of trunc(553 / 36), 540 wide, centred
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        const CodeCracker::TableBoxes b = CodeCracker::tableBoxes(t, c.count);
        EXPECT_EQ(b.pitch, c.pitch);
        EXPECT_EQ(b.width, c.width);
        EXPECT_EQ(b.left, c.left);
    }
    // On a puzzle page's pitch of 19 the boxes share their edges, a unit wider than the pitch.
    t.pitch = 19;
    const CodeCracker::TableBoxes b = CodeCracker::tableBoxes(t, 36);
    EXPECT_EQ(b.pitch, 15);
    EXPECT_EQ(b.width, 16);
    EXPECT_EQ(b.left, 27); // 15 x 35 + 16 = 541 wide
}

// The key's word lists beside the grid on a Letter sheet: 15-letter words (and longer) stay
// inside the paper and clear of the grid; a list of short words keeps its columns at 15 and
// W - 115.
class CodeCrackerWordLists : public printtest::PdfPrintTest {
protected:
    void SetUp() override
    {
        PdfPrintTest::SetUp();
        worksheet = 3;
        printsolution = true;
        printclues = false;
        printborder = true;
        cluesize = 12;
        message = false;
        cmess.clear();
        level = 2;
        hints = 0;
        blackouts = 1;
        lettercase = 1;
        MainWindow1::instance().Instruct();
        currentclueless = 0;
        Wordlistlines = false;
    }
    // The words printed on the key sheet (page 2) beside the grid's rows.
    std::vector<printtest::PdfWord> printKey(const QStringList& list, const QString& name,
                                             const QString& paper = QStringLiteral("Letter"))
    {
        // Straight onto the own grid, as the fill would lay them: one per row, across.
        for (Integer c = 0; c <= 25; ++c)
            for (Integer r = 0; r <= 20; ++r)
                fletter(c, r).clear();
        ftotalwords = 0;
        for (const QString& w : list) {
            ++ftotalwords;
            flist(ftotalwords) = w;
            flistx(ftotalwords) = 1;
            flisty(ftotalwords) = 2 * ftotalwords - 1;
            flistd(ftotalwords) = 2;
            for (int k = 0; k < w.size() && k < 15; ++k)
                fletter(1 + k, flisty(ftotalwords)) = w.mid(k, 1);
        }
        fxzone = fyzone = 15;
        const QString file = dir.filePath(name + QStringLiteral(".pdf"));
        printtest::print(platform::DialogAnswer::print(file, 0, 0, paper));
        const auto words = printtest::wordsOf(file);
        EXPECT_EQ(printtest::pageCount(words), 2);
        lastFile = file;
        std::vector<printtest::PdfWord> out;
        for (const auto& w : words)
            if (w.page == 2 && list.contains(w.text))
                out.push_back(w);
        EXPECT_EQ(static_cast<int>(out.size()), list.size()) << "every word printed on the key";
        return out;
    }
    QString lastFile;
};

TEST_F(CodeCrackerWordLists, FifteenLetterWordsStayInsideTheLetterPaper)
{
    struct Case {
        const char* name;
        QStringList words;
    };
    const Case cases[] = {
        {"fifteen", {"UNDERSTATEMENTS", "CAT", "MISUNDERSTANDS", "DOG", "WORKINGWOMANLY", "INTERNATIONALLY",
                     "EXTRAORDINARYS", "WATERMELONSEED"}},
        {"wide", {"WWWWWWWWWWWWWWW", "MMMMMMMMMMMMMMM", "WWWWWWWWWWWWWWWWWWWWWWWWW", "ÄÖÜÄÖÜÄÖÜÄÖÜÄÖÜ"}},
    };
    // The own grid stands 300 wide from trunc((paper width - 285) / 2).
    const std::pair<QString, double> papers[] = {{QStringLiteral("Letter"), 612}, {QStringLiteral("A4"), 595.28}};
    for (const auto& [paper, width] : papers) {
        const double gridLeft = std::trunc((width - 285) / 2), gridRight = gridLeft + 300;
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.name << " on " << paper.toStdString());
            for (const auto& w : printKey(c.words, QString::fromLatin1(c.name) + paper, paper)) {
                EXPECT_GE(w.xMin, 0) << printtest::describe(w).toStdString();
                EXPECT_LE(w.xMax, width - 10) << printtest::describe(w).toStdString();
                // Left of the grid or right of it, never across it.
                EXPECT_TRUE(w.xMax <= gridLeft || w.xMin >= gridRight) << printtest::describe(w).toStdString();
            }
            if (paper == QStringLiteral("Letter"))
                printtest::writeDocsPicture(lastFile, 2, QStringLiteral("codecracker-key-") + QString::fromLatin1(c.name));
        }
    }
}

TEST_F(CodeCrackerWordLists, ShortWordsKeepTheirColumns)
{
    const QStringList list = {"APPLE", "PEAR", "PLUM", "CHERRY", "GRAPE", "LEMON"};
    const auto words = printKey(list, QStringLiteral("short"));
    for (const auto& w : words) {
        const int k = static_cast<int>(list.indexOf(w.text)) + 1;
        // Arial's left side bearing puts the box's left a little right of the drawing's left.
        const double left = k % 2 == 1 ? 15 : 612 - 115;
        EXPECT_NEAR(w.xMin, left, 2) << printtest::describe(w).toStdString();
    }
}

// The German and Russian pictures for the docs: the puzzle from the current crossword and its
// key.
TEST_F(CodeCrackerWordLists, GermanAndRussianPagesForTheDocs)
{
    if (qEnvironmentVariableIntValue("VPX_WRITE_DOCS") != 1)
        GTEST_SKIP() << "pictures only with VPX_WRITE_DOCS=1";
    printborder = true;
    blackouts = 1;
    message = true;
    MainWindow1::instance().Instruct();
    for (const auto& [lang, name] : {std::pair{&kGerman, "german"}, std::pair{&kRussian, "russian"}}) {
        cmess = QString::fromUtf8(lang->message);
        platform::random().seed(2026);
        currentFrom(*lang);
        const QString file = dir.filePath(QString::fromLatin1(name) + QStringLiteral(".pdf"));
        printTo(file);
        printtest::writeDocsPicture(file, 1, QStringLiteral("codecracker-%1-puzzle").arg(QString::fromLatin1(name)));
        printtest::writeDocsPicture(file, 2, QStringLiteral("codecracker-%1-key").arg(QString::fromLatin1(name)));
    }
}

} // namespace
