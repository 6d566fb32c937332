// A letter is one character: words read from files and the clipboard are composed, a word
// that still holds a loose accent or a character of two UTF-16 units is dropped, and letter
// case never makes a word longer. Then the same lists through the find-a-word fill.
#include "common/testing.h"

#include "mainwindow/mainwindow1.h"
#include "model/fill.h"
#include "model/globals.h"
#include "platform/clipboard.h"
#include "platform/dialogs.h"
#include "platform/random.h"
#include "text/letters.h"
#include "wordlists/letters_fixture.h"
#include "wordlists/listrules.h"

#include <QTemporaryDir>

#include <algorithm>

namespace {

using namespace Globals;
using platform::DialogAnswer;
using platform::Dialogs;

// CAFÉ and NAÏVE as some systems save them: the base letter, then the combining accent.
const QString kCafeDecomposed = QStringLiteral("CAFE") + QChar(0x0301);
const QString kNaiveDecomposed = QStringLiteral("NAI") + QChar(0x0308) + QStringLiteral("VE");
const QString kCafe = QStringLiteral("CAF") + QChar(0x00C9);
const QString kNaive = QStringLiteral("NA") + QChar(0x00CF) + QStringLiteral("VE");
// A word with a character beyond the BMP (an emoji, two UTF-16 units).
const QString kEmoji = QStringLiteral("SUN") + QString::fromUcs4(U"\U0001F600");
// A mark no precomposed character holds: Q with a combining tilde stays two characters.
const QString kLooseMark = QStringLiteral("QUIQ") + QChar(0x0303);
const QString kStrasse = QStringLiteral("STRA") + QChar(0x00DF) + QStringLiteral("E");

// Every UTF-16 unit of the text is a letter of its own.
bool oneUnitPerCharacter(const QString& s)
{
    for (QChar c : s)
        if (c.isSurrogate() || c.isMark())
            return false;
    return true;
}

TEST(Letters, ComposingCaseAndUnits)
{
    EXPECT_EQ(Letters::composed(kCafeDecomposed), kCafe);
    EXPECT_EQ(Letters::composed(kNaiveDecomposed), kNaive);
    EXPECT_EQ(Letters::composed(QStringLiteral("PLAIN")), QStringLiteral("PLAIN"));

    EXPECT_FALSE(Letters::holdsNonCellCharacter(kCafe));
    EXPECT_TRUE(Letters::holdsNonCellCharacter(kCafeDecomposed));
    EXPECT_TRUE(Letters::holdsNonCellCharacter(Letters::composed(kLooseMark)));
    EXPECT_TRUE(Letters::holdsNonCellCharacter(kEmoji));

    const std::pair<QString, QString> upper[] = {
        {QStringLiteral("stra") + QChar(0x00DF) + QStringLiteral("e"), kStrasse}, // ß has no one-letter capital
        {QStringLiteral("caf") + QChar(0x00E9), kCafe},
        {QStringLiteral("mixed Case"), QStringLiteral("MIXED CASE")},
        {QChar(0xFB01) + QStringLiteral("sh"), QChar(0xFB01) + QStringLiteral("SH")}, // the fi ligature stays
    };
    for (const auto& [in, out] : upper) {
        EXPECT_EQ(Letters::upperLetters(in), out) << in.toStdString();
        EXPECT_EQ(Letters::upperLetters(in).size(), in.size());
    }
    // İ lower-cases to i and a dot above by the common rule: it stays. A text holding it is
    // cased by the Turkish rule, where it is i.
    const QString dotted = QStringLiteral("\u0130STANBUL");
    EXPECT_EQ(Letters::lowerLetters(dotted, Letters::CaseRule::Common), QStringLiteral("\u0130stanbul"));
    EXPECT_EQ(Letters::lowerLetters(dotted), QStringLiteral("istanbul"));

    EXPECT_EQ(Letters::letterUnits(kCafeDecomposed),
              (QStringList{"C", "A", "F", QStringLiteral("E") + QChar(0x0301)}));
    EXPECT_EQ(Letters::letterUnits(kEmoji), (QStringList{"S", "U", "N", QString::fromUcs4(U"\U0001F600")}));
    EXPECT_EQ(Letters::letterUnits(QStringLiteral("AB")), (QStringList{"A", "B"}));
    EXPECT_TRUE(Letters::letterUnits(QString()).isEmpty());
}

// Each reader composes the decomposed words and drops the ones no cell can hold.
TEST(Letters, EveryReaderComposesAndDropsWhatNoCellHolds)
{
    const QString text = kCafeDecomposed + QStringLiteral("\r\n") + kNaiveDecomposed.toLower() + QStringLiteral("\r\n")
                         + kEmoji + QStringLiteral("\r\n") + kLooseMark + QStringLiteral("\r\nstra") + QChar(0x00DF)
                         + QStringLiteral("e\r\nTEA\r\n");
    const QStringList lines = WordLists::splitLines(text);
    const QStringList expected{kCafe, kNaive, kStrasse, QStringLiteral("TEA")};
    auto sorted = [](QStringList l) {
        WordLists::sortTexts(l);
        return l;
    };
    EXPECT_EQ(sorted(WordLists::flistWords(lines)), sorted(expected));
    EXPECT_EQ(sorted(WordLists::loadlistWords(lines, 5)), sorted(expected));
    EXPECT_EQ(sorted(WordLists::clipboardWords(text)), sorted(expected));
    EXPECT_EQ(sorted(WordLists::launchlistWords(lines).words), sorted(expected));

    QStringList entries;
    for (const QString& line : lines)
        if (!line.isEmpty())
            entries << line + QStringLiteral("\tclue");
    const WordLists::PreviewParse parse = WordLists::parsePreview(WordLists::splitLines(entries.join('\n')), WordLists::kTab);
    QStringList words;
    for (const auto& row : parse.rows)
        words << Letters::upperLetters(row.word);
    EXPECT_EQ(sorted(words), sorted(expected));
}

// A control or layout character is no letter, nor is a Hangul jamo that no syllable took: one
// rule for every reader of words and for the puzzle file.
TEST(Letters, ControlsLayoutCharactersAndLooseJamoAreNoLetters)
{
    const struct {
        const char* what;
        QString text;
        bool noCell;
    } cases[] = {
        {"plain letters", QStringLiteral("CAT"), false},
        {"a blank, which the readers split or drop at", QStringLiteral("ICE CREAM"), false},
        {"a composed accent", kCafe, false},
        {"Han characters", QStringLiteral("\u4E2D\u56FD"), false},
        {"a Hangul syllable", QStringLiteral("\uAC01"), false},
        {"a compatibility jamo, a letter of its own", QStringLiteral("\u3131"), false},
        {"U+0001", QStringLiteral("CA\u0001T"), true},
        {"TAB", QStringLiteral("CA\tT"), true},
        {"DEL", QStringLiteral("CA\u007FT"), true},
        {"a C1 control", QStringLiteral("CA\u0080T"), true},
        {"NEL", QStringLiteral("CA\u0085T"), true},
        {"a no-break space", QStringLiteral("CA\u00A0T"), true},
        {"an ideographic space", QStringLiteral("\u4E2D\u3000\u56FD"), true},
        {"a line separator", QStringLiteral("CA\u2028T"), true},
        {"a zero-width space", QStringLiteral("CA\u200BT"), true},
        {"a loose final jamo", QStringLiteral("\uAC00-\u11A8"), true},
        {"a loose leading jamo", QStringLiteral("\u1100\uAC00"), true},
        {"an extended jamo", QStringLiteral("\uAC00\uD7B0"), true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Letters::holdsNonCellCharacter(c.text), c.noCell) << c.what;

    // The list readers drop such a word; the one whose jamo composes with its syllable stays.
    const QString text = QStringLiteral("\uAC00-\u11A8\r\nCA\u0001T\r\n\uAC00\u11A8\uB098\r\nOWL\r\n");
    const QStringList lines = WordLists::splitLines(text);
    EXPECT_EQ(WordLists::loadlistWords(lines, 5), (QStringList{"OWL", QStringLiteral("\uAC01\uB098")}));
    EXPECT_EQ(WordLists::flistWords(lines), (QStringList{"OWL", QStringLiteral("\uAC01\uB098")}));
    EXPECT_EQ(WordLists::launchlistWords({QStringLiteral("CA\u00A0T"), QStringLiteral("\uAC00-\u11A8"), "OWL"}).words,
              QStringList{"OWL"});
}

class LetterLists : public vpxtest::ProgramTest {
protected:
    void SetUp() override
    {
        vpxtest::ProgramTest::SetUp();
        ASSERT_TRUE(tmp.isValid());
        platform::random().seed(11);
        fxzone = 15;
        fyzone = 15;
        direction = 2;
        lettercase = 1;
    }

    // The list file, read through the Open dialog of the second grid's word list; `leftOut`
    // lines it does not read are said in a message, answered OK.
    void load(Integer type, const QString& text, bool leftOut = false)
    {
        worksheet = type;
        const QString path = letterstest::writeText(tmp, QStringLiteral("list.txt"), text);
        ASSERT_FALSE(path.isEmpty());
        Dialogs::script(DialogAnswer::file(path));
        if (leftOut)
            Dialogs::script(DialogAnswer::press(QStringLiteral("OK")));
        ASSERT_EQ(MainWindow1::instance().LoadFlist(), path);
    }

    static QStringList placed()
    {
        QStringList out;
        for (Integer n = 1; n <= ftotalwords; ++n)
            out << flist(n);
        return out;
    }

    // Every cell holds one character, and every placed word reads back from its cells.
    static void expectOneCharacterCells()
    {
        static const int kStep[9][2] = {{0, 0}, {0, 1}, {1, 0}, {0, -1}, {-1, 0}, {-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
        for (Integer x = 1; x <= fxzone; ++x)
            for (Integer y = 1; y <= fyzone; ++y) {
                const QString& cell = fletter(x, y);
                EXPECT_TRUE(cell.isEmpty() || (cell.size() == 1 && oneUnitPerCharacter(cell)))
                    << x << "," << y << " holds " << cell.toStdString();
            }
        for (Integer n = 1; n <= ftotalwords; ++n) {
            QString read;
            for (int k = 0; k < flist(n).size(); ++k)
                read += fletter(flistx(n) + k * kStep[flistd(n)][0], flisty(n) + k * kStep[flistd(n)][1]);
            EXPECT_EQ(read, flist(n));
        }
    }

    QTemporaryDir tmp;
};

TEST_F(LetterLists, DecomposedAndEmojiListsThroughTheFindAWord)
{
    const QString text = kCafeDecomposed + QStringLiteral("\n") + kNaiveDecomposed + QStringLiteral("\n") + kEmoji
                         + QStringLiteral("\n") + kLooseMark + QStringLiteral("\nTEAPOT\n");
    load(5, text, true);
    // The emoji and the loose mark are counted as lines not read.
    ASSERT_EQ(Dialogs::asked().size(), 2u);
    EXPECT_EQ(Dialogs::asked()[1].explanation, QStringLiteral("2 lines of the word list were not read:\n\n"
                                                              "Words with a character no grid cell can hold (2)."));
    EXPECT_EQ(fwcnt, 3);
    EXPECT_EQ(placed().size(), 3);
    EXPECT_TRUE(placed().contains(kCafe));
    EXPECT_TRUE(placed().contains(kNaive));
    EXPECT_FALSE(placed().contains(kEmoji));
    expectOneCharacterCells();
}

TEST_F(LetterLists, AWordFromElsewhereThatNoCellHoldsIsLeftOut)
{
    // A list that did not pass a reader (an older file, the crossword's own words).
    fwcnt = 3;
    fwords(1) = kEmoji;
    fwords(2) = kCafeDecomposed;
    fwords(3) = QStringLiteral("PLUM");
    worksheet = 5;
    SetFwords();
    EXPECT_EQ(placed(), QStringList{"PLUM"});
    EXPECT_EQ(fwordsLeftOut(), (QStringList{kEmoji, kCafeDecomposed}));
    expectOneCharacterCells();
}

TEST_F(LetterLists, AnUpperCaseGridHoldsUpperCaseWordsAndKeepsSharpS)
{
    // Lower case as an older list file holds it: the cells are capitals like the filler letters.
    fwcnt = 2;
    fwords(1) = QStringLiteral("stra") + QChar(0x00DF) + QStringLiteral("e");
    fwords(2) = QStringLiteral("otter");
    worksheet = 5;
    SetFwords();
    ASSERT_EQ(ftotalwords, 2);
    EXPECT_EQ(placed(), (QStringList{kStrasse, "OTTER"}));
    expectOneCharacterCells();

    // The same word read from a list file and placed in the crossword list.
    load(5, QStringLiteral("stra") + QChar(0x00DF) + QStringLiteral("e\n"));
    EXPECT_EQ(fwords(1), kStrasse);
    EXPECT_EQ(placed(), QStringList{kStrasse});
    expectOneCharacterCells();
}

TEST_F(LetterLists, SharpSAndCapitalSharpSNeverShareACell)
{
    // Ten words of five in a 5 x 5 grid cannot all lie apart: they cross, and a cell where
    // a word with ß and one with ẞ meet would show one of them wrongly.
    fxzone = 5;
    fyzone = 5;
    const QString small(5, QChar(0x00DF)), capital(5, QChar(0x1E9E));
    fwcnt = 10;
    for (Integer k = 1; k <= 10; ++k)
        fwords(k) = k % 2 ? small : capital;
    worksheet = 5;
    for (const quint32 seed : {1u, 2u, 3u, 4u, 5u}) {
        SCOPED_TRACE(seed);
        platform::random().seed(seed);
        SetFwords();
        ASSERT_GE(ftotalwords, 2);
        expectOneCharacterCells();
    }
}

// A list is composed a line, a word, at a time (composing one long text takes time growing with
// the square of its length): the result is exactly the NFC of the whole cleaned text, also
// where a mark follows a line end, a blank or a TAB, where a removed character stood between a
// letter and its accent, and where marks are reordered.
TEST(Letters, ALongListIsComposedAPieceAtATimeAsTheWholeWouldBe)
{
    auto whole = [](const QString& t) { return Letters::cleaned(t).normalized(QString::NormalizationForm_C); };
    const QString acute(QChar(0x0301));
    const struct {
        const char* what;
        QString in;
    } cases[] = {
        {"a mark after a line end", QStringLiteral("CAFE\n") + acute + QStringLiteral("X")},
        {"a mark after CR LF", QStringLiteral("E\r\n") + acute},
        {"a mark after a blank", QStringLiteral("E ") + acute},
        {"a mark after a TAB", QStringLiteral("E\t") + acute + QStringLiteral("\tclue")},
        {"a jamo after a line end", QStringLiteral("\u1100\u1161\n\u11A8")},
        {"a removed character between", QStringLiteral("CAFE\u200B") + acute + QStringLiteral("\r\nTE\u00ADA")},
        {"a next line made a blank", QStringLiteral("E\u0085") + acute},
        {"marks reordered within a word", QStringLiteral("A\u0302\u0323 O\u0323\u0302")},
        {"no line end at all", QStringLiteral("NAI\u0308VE")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Letters::composed(c.in), whole(c.in)) << c.what;
    EXPECT_EQ(Letters::composed(QStringLiteral("CAFE") + acute + QStringLiteral("\r\nTE")), QStringLiteral("CAF\u00C9\r\nTE"));

    // 20,000 decomposed É, five to a line, and a word with its clue: the same NFC as the
    // whole text.
    QString list;
    for (int i = 0; i < 4000; ++i)
        list += QStringLiteral("E%1E%1E%1E%1E%1\r\n").arg(acute);
    list += QStringLiteral("PE") + acute + QStringLiteral("RE : le pe") + acute + QStringLiteral("re\n");
    const QString got = Letters::composed(list);
    EXPECT_EQ(got, whole(list));
    EXPECT_EQ(got.count(QChar(0x00C9)), 20000 + 1);
    EXPECT_EQ(Letters::composed(QStringLiteral("PLAIN TEXT")), QStringLiteral("PLAIN TEXT"));
}

// One line of 250,000 decomposed É: composed, it is 250,000 É, and no piece handed to the
// composing is longer than a few hundred characters, so the work grows with the line (composed
// whole, each join moves the rest of the line). Mixed text of every kind that joins or
// reorders across characters composes as the whole of it does.
TEST(Letters, OneLongLineIsComposedInShortPiecesAsTheWholeWouldBe)
{
    QString line;
    line.reserve(500000);
    for (int i = 0; i < 250000; ++i)
        line += QStringLiteral("E\u0301");
    EXPECT_EQ(Letters::composed(line), QString(250000, QChar(0x00C9)));

    qsizetype longest = 0, handed = 0;
    const auto counting = [&](QStringView piece) {
        longest = std::max(longest, piece.size());
        handed += piece.size();
        return piece.toString().normalized(QString::NormalizationForm_C);
    };
    EXPECT_EQ(Letters::composedInPieces(line, counting), QString(250000, QChar(0x00C9)));
    EXPECT_LE(longest, 300);
    EXPECT_EQ(handed, line.size());

    // One letter with 40,000 accents of two classes, alternating: the piece is the letter with
    // all of them, handed over with its marks in the order composing puts them in (dot below
    // before acute), so the composing has none to exchange.
    QString accents(QChar(u'e'));
    for (int i = 0; i < 20000; ++i)
        accents += QStringLiteral("\u0301\u0323");
    bool inOrder = true;
    const auto ordering = [&](QStringView piece) {
        for (qsizetype i = 1; i < piece.size(); ++i)
            if (piece[i].combiningClass() != 0 && piece[i - 1].combiningClass() > piece[i].combiningClass())
                inOrder = false;
        return piece.toString().normalized(QString::NormalizationForm_C);
    };
    EXPECT_EQ(Letters::composedInPieces(accents, ordering),
              QStringLiteral("\u1EB9") + QString(19999, QChar(0x0323)) + QString(20000, QChar(0x0301)));
    EXPECT_TRUE(inOrder);

    // The same for a line of Hangul syllables as jamo (two and three to a syllable), Han
    // characters alone, and a mixture whose marks must be reordered and whose starters join
    // (Hangul, Oriya, Sinhala): cut only where nothing joins across.
    const QString syllables = QStringLiteral("\u1100\u1161\u11A8\u1102\u1165");         // 각너
    const QString han = QStringLiteral("\u4E2D\u56FD");
    const QString mixed = QStringLiteral("A\u0323\u0302\u0B47\u0B3E\u0DD9\u0DCF\u0DCA\u1100\u1161\u11A8o\u0308\u0304"
                                         "\u0F73\u0F71\u0F72x\u0300\u0315\u0301");
    for (const QString& unit : {syllables, han, mixed}) {
        QString text;
        for (int i = 0; i < 3000 / unit.size(); ++i)
            text += unit;
        longest = 0;
        handed = 0;
        const QString whole = text.normalized(QString::NormalizationForm_C);
        EXPECT_EQ(Letters::composedInPieces(text, counting), whole) << unit.toStdString();
        EXPECT_LE(longest, 300) << unit.toStdString();
        EXPECT_EQ(handed, text.size());
    }
}

TEST(Letters, InvisibleCharactersAreRemovedAndOtherSpacesAreBlanks)
{
    const QChar acute(0x0301);
    const struct {
        const char* what;
        QString in, out;
    } cases[] = {
        {"zero-width space", QStringLiteral("CA\u200BT"), QStringLiteral("CAT")},
        {"soft hyphen", QStringLiteral("WATER\u00ADMELON"), QStringLiteral("WATERMELON")},
        {"byte-order mark inside a line", QStringLiteral("DO\uFEFFG"), QStringLiteral("DOG")},
        {"zero-width joiner", QStringLiteral("OW\u200DL"), QStringLiteral("OWL")},
        {"right-to-left mark", QStringLiteral("EMU\u200F"), QStringLiteral("EMU")},
        {"right-to-left override", QStringLiteral("\u202EYAK"), QStringLiteral("YAK")},
        {"no-break space", QStringLiteral("ICE\u00A0CREAM"), QStringLiteral("ICE CREAM")},
        {"line separator", QStringLiteral("SEA\u2028LION"), QStringLiteral("SEA LION")},
        {"next line", QStringLiteral("ANT\u0085EATER"), QStringLiteral("ANT EATER")},
        {"an accent after a removed character composes", QStringLiteral("CAFE\u200B") + acute, QStringLiteral("CAF\u00C9")},
        {"TAB and line ends stay", QStringLiteral("A\tB\r\nC"), QStringLiteral("A\tB\r\nC")},
        {"C1 controls", QStringLiteral("\u0080DO\u0090G\u009F"), QStringLiteral("DOG")},
        {"a C1 control between a letter and its accent", QStringLiteral("CAFE\u0086") + acute, QStringLiteral("CAF\u00C9")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Letters::composed(c.in), c.out) << c.what;

    // Hangul: a jamo parted from its syllable by a removed character joins it, one cell.
    const QString syllable = QStringLiteral("\u1100\u1161"); // 가 as two jamo
    EXPECT_EQ(Letters::composed(syllable + QStringLiteral("\u200B\u11A8")), QStringLiteral("\uAC01"));

    // Through the readers: a word holding a blank-like character is dropped or split as a word
    // with a blank; a word holding an invisible one is the word without it.
    const QString text = QStringLiteral("CA\u200BT\r\nICE\u00A0CREAM\r\nSEA\u2028LION\r\nWATER\u00ADMELON\r\n");
    const QStringList lines = WordLists::splitLines(text);
    // The line separator ends a line, as the other line ends do.
    EXPECT_EQ(WordLists::loadlistWords(lines, 5), (QStringList{"WATERMELON", "LION", "CAT", "SEA"}));
    QStringList fromClipboard = WordLists::clipboardWords(text);
    EXPECT_EQ(fromClipboard, (QStringList{"CAT", "CREAM", "ICE", "LION", "SEA", "WATERMELON"}));
}

// A reader that deletes signs composes after its deletions: a Hangul syllable whose final
// jamo a deleted sign kept apart is one cell, as the syllable is.
TEST(Letters, ReadersComposeAfterTheirOwnDeletions)
{
    const QString line = QStringLiteral("\uAC00(\u11A8\uB098"); // 가(ᆨ나
    const QString word = QStringLiteral("\uAC01\uB098");         // 각나
    const QStringList lines = WordLists::splitLines(line + QStringLiteral("\r\n"));
    EXPECT_EQ(WordLists::loadlistWords(lines, 5), QStringList{word});
    EXPECT_EQ(WordLists::flistWords(lines), QStringList{word});
    EXPECT_EQ(WordLists::clipboardWords(line), QStringList{word});
    EXPECT_EQ(WordLists::cleanLoadlistLine(line), word);
    // The accent a deleted sign kept from its letter: one letter too.
    EXPECT_EQ(WordLists::loadlistWords(WordLists::splitLines(QStringLiteral("CAFE!\u0301\r\n")), 5),
              QStringList{QStringLiteral("CAF\u00C9")});
}

TEST_F(LetterLists, TheClipboardsWordsAreComposed)
{
    // The clipboard hands over what was copied; its words are composed where they are read.
    platform::setClipboardText(kCafeDecomposed + QStringLiteral(" TEA"));
    EXPECT_EQ(platform::clipboardText(), kCafeDecomposed + QStringLiteral(" TEA"));
    EXPECT_EQ(WordLists::clipboardWords(platform::clipboardText()),
              (QStringList{QStringLiteral("CAF\u00C9"), QStringLiteral("TEA")}));
}

} // namespace
