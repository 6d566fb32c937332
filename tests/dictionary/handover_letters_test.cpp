// Dictionary rows handed over as words: a word saved with its accent apart from its letter
// becomes one letter a cell, a word with a character beyond the BMP is not handed over, and
// each word keeps the definition the dictionary stores under its row.
#include "sourcefixture.h"

#include "dictdata/dicthandover.h"
#include "model/fill.h"
#include "wordlists/letters_fixture.h"

#include <QProcess>
#include <QTemporaryDir>

using namespace Globals;
using namespace sourcetest;

namespace {

const QString kCafe = QStringLiteral("CAF") + QChar(0x00C9);
const QString kGrin = QString::fromUcs4(U"\U0001F600");
const QString kLetters = QStringLiteral("cafe") + QChar(0x0301) + QStringLiteral(" : a place to eat\nsun") + kGrin
                         + QStringLiteral(" : a smile\ntea : a drink\n");

class HandOverLettersTest : public SourceTest {
protected:
    // A text dictionary of CAFÉ written decomposed, a word with an emoji and TEA, opened in
    // the dictionary window.
    DictWnd& openLetters(const QString& text = kLetters)
    {
        DictWnd& w = DictWnd::instance();
        EXPECT_TRUE(dir.isValid());
        const QString path = letterstest::writeText(dir, QStringLiteral("letters.txt"), text);
        EXPECT_FALSE(path.isEmpty());
        Dialogs::script(DialogAnswer::file(path));
        w.OpenButton_Action();
        EXPECT_TRUE(Globals::myDictionary);
        Dialogs::clear();
        w.show();
        return w;
    }
    // The whole dictionary searched.
    static void searchAll(DictSearchWindow& w)
    {
        Search(w, QStringLiteral("10"), QStringLiteral(".*"));
        EXPECT_EQ(w.FoundList->ListCount(), 3);
    }
    QTemporaryDir dir;
};

bool oneCharacter(const QString& s) { return s.size() == 1 && !s.at(0).isSurrogate() && !s.at(0).isMark(); }

QString pdfText(const QString& pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    p.waitForFinished(20000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

TEST_F(HandOverLettersTest, ListPuzzlesGetComposedWordsWithTheirDefinitions)
{
    worksheet = 11;
    Pworksheet = 11;
    printsolution = true;
    DictWnd& w = openLetters();
    searchAll(w);
    Click(w.UseButton);
    ASSERT_TRUE(PrintScramWnd::exists());
    EXPECT_EQ(ftotalwords, 2);
    EXPECT_EQ(fwcnt, 2);
    EXPECT_EQ(Entries(fwords, 1, 3), (QStringList{kCafe, "TEA", ""}));
    EXPECT_EQ(Entries(flist, 1, 2), (QStringList{kCafe, "TEA"}));
    EXPECT_EQ(Entries(fclues, 1, 2), (QStringList{"a place to eat", "a drink"}));

    // On paper: the two words and their clues, nothing of the emoji word.
    const QString pdf = dir.filePath(QStringLiteral("match.pdf"));
    Dialogs::script(DialogAnswer::print(pdf));
    Click(PrintScramWnd::instance().findChild<QPushButton*>(QStringLiteral("PushButton1")));
    QApplication::processEvents();
    const QString text = pdfText(pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("a place to eat"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("TEA"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("SUN"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("a smile"))) << text.toStdString();
}

TEST_F(HandOverLettersTest, TheCrosswordAndTheExtraWordsTakeOneLetterACell)
{
    worksheet = 1;
    DictWnd& w = openLetters();
    searchAll(w);
    Click(w.UseButton);
    EXPECT_EQ(wcnt, 2);
    QStringList handed = Entries(words, 1, 2);
    handed.sort();
    EXPECT_EQ(handed, (QStringList{kCafe, "TEA"}));
    for (Integer i = 1; i <= 2; ++i)
        EXPECT_EQ(clues.at(i), words.at(i) == kCafe ? "a place to eat" : "a drink");
    ASSERT_GE(totalwords, 1);
    bool sawE = false;
    for (int x = 1; x <= xzone; ++x)
        for (int y = 1; y <= yzone; ++y) {
            const QString cell = letter(x, y);
            if (cell.isEmpty())
                continue;
            EXPECT_TRUE(oneCharacter(cell)) << cell.toStdString();
            sawE = sawE || cell == QString(QChar(0x00C9));
        }
    EXPECT_TRUE(sawE);

    // The extra-words window adds the same words to a crossword of one word.
    Fresh();
    worksheet = 1;
    PlaceCat(false);
    openLetters().Close();
    DictExtraWordsWnd& x = DictExtraWordsWnd::instance();
    searchAll(x);
    Click(x.UseButton);
    EXPECT_EQ(wcnt, 3);
    QStringList all = Entries(words, 1, 3);
    all.sort();
    EXPECT_EQ(all, (QStringList{kCafe, "CAT", "TEA"}));
}

// Rows that are all refused hand nothing over and replace nothing.
TEST_F(HandOverLettersTest, OnlyRefusedRowsLeaveTheListAsItWas)
{
    worksheet = 8;
    flist.at(1) = "OWL";
    fwords.at(1) = "OWL";
    ftotalwords = 1;
    fwcnt = 1;
    DictWnd& w = openLetters(QStringLiteral("sun") + kGrin + QStringLiteral(" : a smile\nbox") + QChar(0x0301)
                             + QStringLiteral(" : a loose accent\n"));
    Search(w, QStringLiteral("10"), QStringLiteral(".*"));
    ASSERT_EQ(w.FoundList->ListCount(), 2);
    Dialogs::clear();
    Dialogs::script(DialogAnswer::press("OK"));
    Click(w.UseButton);
    EXPECT_EQ(ftotalwords, 1);
    EXPECT_EQ(flist.at(1), "OWL");
    EXPECT_FALSE(PrintJumbleWnd::exists() && PrintJumbleWnd::instance().isVisible());
    ASSERT_EQ(Dialogs::asked().size(), 1u);
    EXPECT_EQ(Dialogs::asked()[0].message, "Dictionary Error");
}

// The second list's one writer takes words as the list readers do: composed, and without a
// word that holds a control character or a jamo no syllable took, so no filler or hint draws
// U+0001 as a letter or joins a loose jamo to its neighbour.
TEST_F(HandOverLettersTest, TheSecondListsWriterTakesNoControlLayoutCharacterOrLooseJamo)
{
    const struct {
        const char* what;
        QString word;
        QString kept; // empty: left out
    } cases[] = {
        {"a word", QStringLiteral("CAT"), QStringLiteral("CAT")},
        {"a decomposed accent", QStringLiteral("CAFE\u0301"), kCafe},
        {"a syllable and its final jamo", QStringLiteral("\uAC00\u11A8"), QStringLiteral("\uAC01")},
        {"U+0001", QStringLiteral("CA\u0001T"), QString()},
        {"TAB", QStringLiteral("CA\tT"), QString()},
        {"a C1 control, removed as the readers remove it", QStringLiteral("CA\u0080T"), QStringLiteral("CAT")},
        // Other spaces are blanks, as the readers make them; a dictionary's word may hold one.
        {"NEL", QStringLiteral("OW\u0085L"), QStringLiteral("OW L")},
        {"a no-break space", QStringLiteral("OW\u00A0L"), QStringLiteral("OW L")},
        {"an invisible character", QStringLiteral("OW\u200BL"), QStringLiteral("OWL")},
        {"a jamo a hyphen keeps from its syllable", QStringLiteral("\uAC00-\u11A8"), QString()},
    };
    QStringList words, clues, expected, expectedClues;
    for (const auto& c : cases) {
        words << c.word;
        clues << QString::fromUtf8(c.what);
        if (!c.kept.isEmpty()) {
            expected << c.kept;
            expectedClues << QString::fromUtf8(c.what);
        }
    }
    DictHandOver::SetSecondList(words, clues, DictHandOver::Placed::Yes);
    EXPECT_EQ(Entries(fwords, 1, fwcnt), expected);
    ASSERT_EQ(fwcnt, expected.size());
    EXPECT_EQ(ftotalwords, expected.size());
    EXPECT_EQ(Entries(fwords, 1, expected.size()), expected);
    EXPECT_EQ(Entries(flist, 1, expected.size()), expected);
    EXPECT_EQ(Entries(fclues, 1, expected.size()), expectedClues);
    EXPECT_EQ(fwords.at(expected.size() + 1), QString());
}

} // namespace
