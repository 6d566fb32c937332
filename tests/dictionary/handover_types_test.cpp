// The search window's OK for every puzzle type, on fixture D: which lists each type fills,
// in which order and with which clues, what it leaves alone, and the checks that come first.
#include "dictfixture.h"
#include "sourcefixture.h"

#include "dictdata/adictionary.h"
#include "platform/cursor.h"
#include "platform/random.h"
#include "text/app.h"

#include <QProcess>
#include <QSet>
#include <QRadioButton>
#include <QTemporaryDir>

using namespace Globals;
using namespace sourcetest;

namespace {

// Tells which globals a type fills. Crossword means words and clues, counted by wcnt. SecondGrid
// means fwords and fclues, counted by fwcnt, with flist and ftotalwords left as they were.
// SecondGridAndList also puts the found words into flist and sets ftotalwords. The assertions
// branch on this value, so a wrong target in a row checks the wrong set of lists.
enum class Target { Crossword, SecondGrid, SecondGridAndList };
enum class Clue {
    Suffixed, // definition + " (XX)" with "Words and Clues", empty with "Words Only"
    Chosen,   // plain definition with "Words and Clues", empty with "Words Only"
    Always,   // plain definition whatever the choice
    Empty,    // always empty
    Untouched // the clue list is not written
};

struct TypeRow {
    Integer type;
    Target target;
    Clue clue;
    const char* dialog; // the print dialog opened after the search window closed; "" none
    const char* title;  // the title afterwards: the new puzzle's or the type's; "" unchanged
};

// One row for each type that takes the found words. For example, type 8 with "Words and Clues"
// must put the words into fwords and flist, plain definitions into fclues, and open
// PrintJumbleWnd. Types 14 and 15 have no row because they do not offer OK;
// TypesWithoutAHandOverNeverOfferOk covers them.
const TypeRow kTypes[] = {
    {1, Target::Crossword, Clue::Suffixed, "", "Crossword Puzzle"},
    {2, Target::Crossword, Clue::Chosen, "PrintCommWnd.show", "Communicative Crossword Puzzle"},
    {3, Target::SecondGrid, Clue::Empty, "PrintCluelessWnd.show", "Clueless Crossword"},
    {4, Target::Crossword, Clue::Chosen, "PrintNoPeekyWnd.show", "No Peeky Crossword Puzzle"},
    {5, Target::SecondGrid, Clue::Untouched, "PrintFWnd.show", "Find-A-Word Puzzle"},
    {6, Target::SecondGrid, Clue::Always, "PrintCFWnd.show", "Clue Find-A-Word Puzzle"},
    {7, Target::SecondGrid, Clue::Untouched, "PrintCircleWnd.show", "Circle Find-A-Word Puzzle"},
    {8, Target::SecondGridAndList, Clue::Chosen, "PrintJumbleWnd.show", "Word Jumble"},
    {9, Target::SecondGridAndList, Clue::Chosen, "PrintJumbleWnd.show", "Clue Jumble"},
    {10, Target::SecondGridAndList, Clue::Chosen, "CartoonJumbleWnd.show", "Cartoon Jumble"},
    {11, Target::SecondGridAndList, Clue::Always, "PrintScramWnd.show", "Word Match"},
    {12, Target::SecondGridAndList, Clue::Chosen, "PrintJumbleWnd.show", "Code Words"},
    {13, Target::SecondGridAndList, Clue::Always, "PrintScramWnd.show", "Word Definitions"},
};

// Builds the clue a row should give, from the fixture's own definition of the word. With Suffixed,
// "Words and Clues" and "fr" the result is the definition followed by " (FR)"; with "Default"
// nothing is appended. Chosen and Always ignore the language, so a suffix on those types fails the
// comparison.
QString ExpectedClue(Clue rule, const QString& word, bool wordsAndClues, const QString& lang)
{
    // There is no default label, so a compiler that checks switches over enums can point out a new
    // Clue value without a case. The return after the switch is reached only by a value outside
    // the enumerators.
    switch (rule) {
    case Clue::Suffixed:
        return wordsAndClues ? DefinitionInD(word) + (lang == "Default" ? "" : " (" + lang.toUpper() + ")") : "";
    case Clue::Chosen: return wordsAndClues ? DefinitionInD(word) : "";
    case Clue::Always: return DefinitionInD(word);
    case Clue::Empty: return "";
    case Clue::Untouched: return ""; // emptied with the list, and not written
    }
    return {};
}

// Gives the hand-over tests a recognisable earlier state for the second grid. A test calls
// OldSecondGrid before the hand-over, then tells a list that was written, emptied or left alone by
// whether the planted texts are still there.
class HandOverTest : public SourceTest {
protected:
    // The earlier second-grid lists: the grid types overwrite 1..12 and leave the rest, the
    // list puzzles empty them first.
    static void OldSecondGrid()
    {
        // Slot 0 and the slots past the found words are filled as well. The checks at index 0 and
        // 12 can then tell a list that was emptied first from one that was merely overwritten from
        // 1 to 11.
        for (Integer i = 0; i <= 20; ++i) {
            fwords.at(i) = "OLDWORD";
            fclues.at(i) = "OLD";
            flist.at(i) = "OLDLIST";
        }
        // Both counts differ from the 11 words handed over, so a count left alone reads 20 and a
        // count that was set reads 11.
        fwcnt = 20;
        ftotalwords = 20;
    }
};

TEST_F(HandOverTest, EachTypeFillsItsListsWithItsCluesAndOpensItsDialog)
{
    struct Choice {
        bool wordsAndClues;
        const char* lang;
    };
    // Two passes over 13 types give 26 hand-overs. The "fr" pass shows that type 1 gets the
    // language suffix and the other types do not. The "Words Only" pass shows that clue text
    // remains just for the Always rows 6, 11 and 13.
    for (const Choice choice : {Choice{true, "fr"}, Choice{false, "Default"}}) {
        for (const TypeRow& row : kTypes) {
            SCOPED_TRACE(QString("type %1, %2, %3")
                             .arg(row.type)
                             .arg(choice.wordsAndClues ? "Words and Clues" : "Words Only", choice.lang)
                             .toStdString());
            Fresh();
            MenuLinks::calls().clear();
            PlaceCat(false);
            OldSecondGrid();
            wordplacement = 1;
            Puzzletitle = "Mine";
            MainWindow1& mw = MainWindow1::instance();
            // Each of these flags starts opposite to the change expected of it: nographicselected
            // must drop to false for type 13, and the other two must rise to true for the
            // crossword types. Starting them at the expected end value would let a hand-over that
            // never sets them pass.
            mw.nographicselected = true;
            // A crossword built from the found words offers the web page and the list exports.
            mw.nohtmlselected = false;
            mw.noexportselected = false;
            worksheet = row.type;
            Pworksheet = row.type;
            DictWnd& w = WindowOnD();
            Search(w, "30", "{3,5}");
            ASSERT_TRUE(w.UseButton->isEnabled());
            // The language changes after the search has run, so the " (FR)" checked below has to
            // come from a value read from here on, not from one kept when the window opened.
            PrintLanguage = choice.lang;
            (choice.wordsAndClues ? w.WCRadioBtn : w.WRadioBtn)->setChecked(true);
            // Empties the record of questions, so that the count of one below covers the hand-over
            // alone.
            Dialogs::clear();

            UseNamingTableTop(w.UseButton);

            EXPECT_FALSE(DictWnd::exists()) << "the search window is closed";
            // An empty dialog name turns into an empty list, not a list holding an empty name.
            // Type 1 therefore has to open no window at all, and the other types exactly one.
            EXPECT_EQ(sourcetest::openedWindows(), row.dialog[0] ? QStringList{row.dialog} : QStringList{});
            EXPECT_EQ(Dialogs::asked().size(), 1u);
            EXPECT_TRUE(TableTopNamedFirst());
            EXPECT_EQ(lettercase, 1);
            if (row.target == Target::Crossword) {
                EXPECT_EQ(Entries(words, 1, wcnt), kLongest);
                for (Integer i = 1; i <= wcnt; ++i)
                    EXPECT_EQ(clues.at(i), ExpectedClue(row.clue, words.at(i), choice.wordsAndClues, choice.lang));
                EXPECT_GT(totalwords, 1);
                EXPECT_EQ(pick, totalwords);
                EXPECT_EQ(worksheet, row.type);
                EXPECT_TRUE(gsavecrossword);
                EXPECT_EQ(fwcnt, 20) << "the second grid is not touched";
                // Only the standard crossword takes the found words away.
                EXPECT_EQ(MaxWords, row.type == 1 ? 0 : 12);
            } else {
                EXPECT_TRUE(CatStillThere()) << "the crossword is not touched";
                EXPECT_EQ(worksheet, row.type);
                // The search finds 12 rows, but TABLE TOP is left out and named in the message, so
                // 11 words arrive. MaxWords still reads 12 afterwards, because it counts the rows
                // found and not the words handed over.
                EXPECT_EQ(fwcnt, 11);
                EXPECT_EQ(Entries(fwords, 1, 11), kHanded);
                // Every second-grid list holds the found words alone; the grids lay their own.
                EXPECT_EQ(fwords.at(0), QString());
                EXPECT_EQ(fwords.at(12), QString());
                EXPECT_EQ(fclues.at(12), QString());
                // Types 5 and 7 expect empty clues here although "OLD" was planted in every slot,
                // which shows that the clue list is cleared even for a type that writes no clue.
                for (Integer i = 1; i <= 11; ++i)
                    EXPECT_EQ(fclues.at(i), ExpectedClue(row.clue, fwords.at(i), choice.wordsAndClues, choice.lang));
                if (row.target == Target::SecondGridAndList) {
                    EXPECT_EQ(Entries(flist, 1, 11), kHanded);
                    EXPECT_EQ(ftotalwords, 11);
                } else {
                    EXPECT_EQ(flist.at(1), "OLDLIST") << "the dialog's OK lays the grid";
                    EXPECT_EQ(ftotalwords, 20);
                }
                EXPECT_EQ(MaxWords, 12);
            }
            EXPECT_EQ(Puzzletitle, row.title[0] ? QString(row.title) : QString("Mine"));
            EXPECT_EQ(mw.nographicselected, row.type != 13);
            EXPECT_EQ(mw.nohtmlselected, row.target == Target::Crossword);
            EXPECT_EQ(mw.noexportselected, row.target == Target::Crossword);
            EXPECT_EQ(platform::currentCursor(), platform::CursorShape::Arrow);
        }
    }
}

TEST_F(HandOverTest, StandardCrosswordTakesTheOrderCodeAndChineseGoesByLength)
{
    struct Case {
        Integer code;
        const char* lang;
        QStringList order; // empty: any order of the found words
        Integer codeAfter;
    };
    // Code 1 gives the longest words first, while 2 and 7 both keep the order handed over. Code 0
    // shuffles. With "cn" the code set beforehand does not count: 0 and 2 both end in length order
    // and are rewritten to 1, so the stored code names the order really used.
    const Case cases[] = {
        {1, "fr", kLongest, 1}, {2, "Default", kHanded, 2}, {7, "Default", kHanded, 7},
        {0, "Default", {}, 0},  {0, "cn", kLongest, 1},    {2, "cn", kLongest, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString("code %1 %2").arg(c.code).arg(c.lang).toStdString());
        Fresh();
        // A fixed seed makes the shuffle for code 0 the same on every run, so a failure can be
        // repeated.
        platform::random().seed(7);
        wordplacement = c.code;
        DictWnd& w = WindowOnD();
        Search(w, "30", "{3,5}");
        PrintLanguage = c.lang;
        UseNamingTableTop(w.UseButton);
        const QStringList got = Entries(words, 1, wcnt);
        // A shuffled result has no fixed order to compare with. Sorting it and matching kHanded,
        // which is in sorted order, still catches a word lost, doubled or replaced.
        if (c.order.isEmpty()) {
            QStringList sorted = got;
            sorted.sort();
            EXPECT_EQ(sorted, kHanded) << "a permutation of the words handed over";
            EXPECT_EQ(ranlist.at(0), 0);
        } else {
            EXPECT_EQ(got, c.order);
        }
        EXPECT_EQ(wordplacement, c.codeAfter);
        EXPECT_EQ(startpos, 1);
        // Each clue moved with its word.
        const QString suffix = QString(c.lang) == "Default" ? "" : " (" + QString(c.lang).toUpper() + ")";
        for (Integer i = 1; i <= wcnt; ++i)
            EXPECT_EQ(clues.at(i), DefinitionInD(words.at(i)) + suffix);
    }
}

TEST_F(HandOverTest, TheRandomOrderReachesEveryWordAtTheFront)
{
    // Over many draws each of the five words comes first: the shuffle is not stuck on one order.
    QSet<QString> firsts;
    // The seeds run from 1 to 60 and the loop ends as soon as all five words have led. With an
    // even shuffle, a given word would miss the front in all 60 rounds with a chance of 0.8 to the
    // power 60, about 1.5 in a million. Because the seeds are fixed, the outcome does not vary
    // between runs.
    for (int round = 0; round < 60 && firsts.size() < 5; ++round) {
        Fresh();
        platform::random().seed(static_cast<std::uint64_t>(round) + 1);
        wordplacement = 0;
        DictWnd& w = WindowOnD();
        Search(w, "30", "S{3}");
        ASSERT_EQ(w.cnt, 5);
        Click(w.UseButton);
        firsts.insert(words.at(1));
    }
    EXPECT_EQ(firsts.size(), 5);
}

// Breaks the found list in four ways and presses OK for several types. Nothing found, or a failed
// search, must give the "none yet" explanation; a count that does not fit the rows, or a "No
// Words" row, must give the failure text. In each case the planted lists, counts and title have to
// survive, so the checks must run before the first write.
TEST_F(HandOverTest, ChecksComeBeforeAnythingIsReplaced)
{
    struct Case {
        Integer type;
        const char* damage; // "none found", "failed search", "short list", "no words row"
        const char* explanation;
    };
    const QString noneYet = App::kDictionaryError1();
    const QString failure = "Problem Using dictionary. Please contact Talvane Software.";
    const Case cases[] = {
        {1, "none found", "n"}, {2, "none found", "n"}, {3, "none found", "n"}, {5, "none found", "n"},
        {11, "none found", "n"}, {1, "failed search", "n"}, {8, "failed search", "n"}, {13, "failed search", "n"},
        {1, "short list", "f"}, {4, "short list", "f"}, {3, "short list", "f"}, {6, "short list", "f"},
        {11, "short list", "f"}, {13, "short list", "f"}, {1, "no words row", "f"}, {9, "no words row", "f"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString("type %1, %2").arg(c.type).arg(c.damage).toStdString());
        Fresh();
        MenuLinks::calls().clear();
        PlaceCat(false);
        OldSecondGrid();
        Puzzletitle = "Mine";
        worksheet = c.type;
        DictWnd& w = WindowOnD();
        const QString damage = c.damage;
        if (damage != "none found")
            Search(w, "30", "{3,5}");
        // A good search has already filled the list and enabled OK. The second search then fails,
        // which shows that the earlier result cannot still be handed over.
        if (damage == "failed search") {
            ASSERT_TRUE(w.UseButton->isEnabled());
            Dialogs::script(DialogAnswer::press("OK"));
            Search(w, "30", "QQQ");
            EXPECT_FALSE(w.UseButton->isEnabled()) << "a failed search takes back the OK";
        } else if (damage == "short list") {
            MaxWords = 13; // one row more than the list holds
        } else if (damage == "no words row") {
            // The count and the list agree here, one row and a count of one, so a check of the
            // numbers alone would let this through. Only the text of the row shows that it is no
            // word.
            w.FoundList->DeleteAllRows();
            w.FoundList->AddRow("No Words");
            w.cnt = 1;
            MaxWords = 1;
        }
        Dialogs::script(DialogAnswer::press("OK"));
        // The action is called directly because OK is disabled after a failed search, and a click
        // on a disabled button would not reach the checks behind it.
        w.UseButton_Action();
        ASSERT_FALSE(Dialogs::asked().empty());
        // The last question is read, not the first, since a failed search has already put its own
        // message on the record.
        EXPECT_EQ(Dialogs::asked().back().message, App::kDictionaryError());
        EXPECT_EQ(Dialogs::asked().back().explanation, QString(c.explanation) == "n" ? noneYet : failure);
        EXPECT_TRUE(DictWnd::exists()) << "the search window stays open";
        EXPECT_TRUE(CatStillThere());
        EXPECT_EQ(fwcnt, 20);
        EXPECT_EQ(fwords.at(1), "OLDWORD");
        EXPECT_EQ(flist.at(1), "OLDLIST");
        EXPECT_EQ(ftotalwords, 20);
        EXPECT_EQ(Puzzletitle, "Mine");
        EXPECT_TRUE(sourcetest::openedWindows().isEmpty());
        Dialogs::clear();
    }
}

TEST_F(HandOverTest, TypesWithoutAHandOverNeverOfferOk)
{
    // The type numbers lie on both sides of the range 1 to 13 that has a hand-over. The search
    // still works for them and the list can be saved; only OK is withheld.
    for (const Integer type : {Integer(14), Integer(15), Integer(0), Integer(16)}) {
        SCOPED_TRACE(type);
        Fresh();
        PlaceCat(false);
        OldSecondGrid();
        worksheet = type;
        DictWnd& w = WindowOnD();
        Search(w, "30", "{3,5}");
        EXPECT_EQ(w.cnt, 12);
        EXPECT_FALSE(w.UseButton->isEnabled());
        EXPECT_TRUE(w.SaveList->isEnabled());
        // Calling the action past the disabled button must be silent: no message, the window still
        // open and no list changed.
        w.UseButton_Action();
        EXPECT_TRUE(Dialogs::asked().empty());
        EXPECT_TRUE(DictWnd::exists());
        EXPECT_TRUE(CatStillThere());
        EXPECT_EQ(fwords.at(1), "OLDWORD");
    }
}

TEST_F(HandOverTest, CrosswordTypesAskTheSavePromptAndStopWhenNothingWasSaved)
{
    // These are the three types whose target is the crossword, so they are the ones that would
    // overwrite unsaved work.
    for (const Integer type : {Integer(1), Integer(2), Integer(4)}) {
        for (const char* answer : {"Cancel", "Save?", "Don't Save"}) {
            SCOPED_TRACE(QString("type %1, %2").arg(type).arg(answer).toStdString());
            Fresh();
            MenuLinks::calls().clear();
            PlaceCat(true);
            wordplacement = 1;
            worksheet = type;
            DictWnd& w = WindowOnD();
            Search(w, "30", "{3,5}");
            Dialogs::clear();
            // TABLE TOP is named before the question.
            Dialogs::script(DialogAnswer::press("OK"));
            // "Save?" is a label of this test, not a button. It stands for pressing Save and then
            // cancelling the dialog that follows, so nothing is saved and the hand-over has to
            // stop just as it does for Cancel.
            if (QString(answer) == "Save?")
                Dialogs::script({DialogAnswer::press("Save"), DialogAnswer::cancel()});
            else
                Dialogs::script(DialogAnswer::press(answer));
            Click(w.UseButton);
            EXPECT_TRUE(TableTopNamedFirst());
            // Stops the test before index 1 is read from a shorter list. Index 0 is the message
            // about TABLE TOP and index 1 the save question.
            ASSERT_GE(AskedKinds().size(), 2);
            EXPECT_EQ(AskedKinds().at(1), "SaveChanges");
            if (QString(answer) == "Don't Save") {
                EXPECT_FALSE(DictWnd::exists());
                EXPECT_EQ(Entries(words, 1, wcnt), kLongest);
                sourcetest::openedWindows(); // closes the print dialog the hand-over opened
            } else {
                EXPECT_TRUE(DictWnd::exists()) << "the user can still cancel the search";
                EXPECT_TRUE(CatStillThere());
                EXPECT_TRUE(gsavecrossword);
                EXPECT_TRUE(sourcetest::openedWindows().isEmpty());
            }
        }
    }
}

TEST_F(HandOverTest, SecondGridTypesLeaveUnsavedWorkAloneWithoutAsking)
{
    // Takes two types from each second-grid target: 3 and 5 without flist, 8 and 13 with it. The
    // crossword is unsaved but is not replaced, so asking about it would be wrong.
    for (const Integer type : {Integer(3), Integer(5), Integer(8), Integer(13)}) {
        SCOPED_TRACE(type);
        Fresh();
        PlaceCat(true);
        worksheet = type;
        DictWnd& w = WindowOnD();
        Search(w, "30", "{3,5}");
        UseNamingTableTop(w.UseButton);
        EXPECT_EQ(Dialogs::asked().size(), 1u) << "no save question, only the words left out";
        EXPECT_TRUE(TableTopNamedFirst());
        EXPECT_TRUE(CatStillThere());
        EXPECT_TRUE(gsavecrossword);
        EXPECT_EQ(fwcnt, 11);
    }
}

// Every definition is looked up before anything is replaced: a dictionary that fails at the
// first look-up leaves the crossword and the second grid's lists exactly as they were.
TEST_F(HandOverTest, AFailingLookUpLeavesEveryListWhole)
{
    // Each of these types needs definitions as clues once "Words and Clues" is chosen. Types 3, 5
    // and 7 are absent because their clues stay empty, so a missing dictionary would not show in
    // them.
    for (const Integer type : {Integer(1), Integer(2), Integer(4), Integer(6), Integer(8), Integer(11)}) {
        SCOPED_TRACE(type);
        Fresh();
        PlaceCat(false);
        OldSecondGrid();
        worksheet = type;
        DictWnd& w = WindowOnD();
        Search(w, "30", "{3,5}");
        w.WCRadioBtn->setChecked(true);
        // Dropping the dictionary after the search keeps the found rows and the enabled OK, so the
        // failure first appears when a definition is looked up.
        myDictionary.reset();
        Dialogs::clear();
        Dialogs::script({DialogAnswer::press("OK"), DialogAnswer::press("OK")});
        Click(w.UseButton);
        ASSERT_EQ(Dialogs::asked().size(), 2u) << "no save prompt before the words are read";
        EXPECT_TRUE(TableTopNamedFirst());
        EXPECT_EQ(Dialogs::asked()[1].message, "Dictionary Error");
        EXPECT_TRUE(CatStillThere());
        EXPECT_EQ(fwcnt, 20);
        EXPECT_EQ(ftotalwords, 20);
        for (Integer i = 0; i <= 20; ++i) {
            EXPECT_EQ(fwords.at(i), "OLDWORD") << i;
            EXPECT_EQ(fclues.at(i), "OLD") << i;
            EXPECT_EQ(flist.at(i), "OLDLIST") << i;
        }
        EXPECT_TRUE(sourcetest::openedWindows().isEmpty());
        // Closes the window if it stayed open, so that the next type does not start with this
        // round's window and its found list.
        if (DictWnd::exists())
            DictWnd::instance().Close();
    }
}

TEST_F(HandOverTest, AFailingDictionaryDuringTheCopyShowsTheFailureAndKeepsTheCounts)
{
    // Type 6 looks every word up: with the dictionary gone the first look-up fails.
    OldSecondGrid();
    worksheet = 6;
    DictWnd& w = WindowOnD();
    Search(w, "30", "{3,5}");
    myDictionary.reset();
    Dialogs::script({DialogAnswer::press("OK"), DialogAnswer::press("OK")});
    Click(w.UseButton);
    ASSERT_EQ(Dialogs::asked().size(), 2u);
    EXPECT_TRUE(TableTopNamedFirst());
    EXPECT_EQ(Dialogs::asked()[1].explanation, "Problem Using dictionary. Please contact Talvane Software.");
    EXPECT_TRUE(DictWnd::exists());
    EXPECT_EQ(fwcnt, 20);
    EXPECT_TRUE(sourcetest::openedWindows().isEmpty());
    EXPECT_EQ(platform::currentCursor(), platform::CursorShape::Arrow);
}

// ---- extra words ----

class ExtraWordsTest : public SourceTest {
protected:
    // D as the open dictionary, then the extra-words window over it.
    static DictExtraWordsWnd& ExtraWindowOnD()
    {
        // Opening D through DictWnd sets the shared dictionary, which stays loaded when that
        // window closes. The extra-words window can then search it without opening one itself.
        DictWnd& w = DictWnd::instance();
        OpenD(w);
        w.Close();
        DictExtraWordsWnd& x = DictExtraWordsWnd::instance();
        x.show();
        return x;
    }
};

TEST_F(ExtraWordsTest, FoundWordsJoinTheListWhichIsRebuiltLongestFirst)
{
    // The lengths are mixed on purpose and several words share a length, so the result shows both
    // the sorting and what happens to ties.
    const QStringList current{"ELEPHANT", "TREE", "DOG", "HORSE", "ZEBRA", "LION", "OX", "GIRAFFE", "CAMEL", "BEAR"};
    for (int i = 0; i < current.size(); ++i) {
        words.at(i + 1) = current[i];
        clues.at(i + 1) = "mine " + current[i];
    }
    wcnt = 10;
    wordplacement = 2;
    MainWindow1& mw = MainWindow1::instance();
    mw.nohtmlselected = false;
    mw.noexportselected = false;
    DictExtraWordsWnd& x = ExtraWindowOnD();
    Search(x, "30", "S{3}");
    ASSERT_EQ(x.FoundList->ListCount(), 5);
    PrintLanguage = "fr";
    Click(x.UseButton);

    EXPECT_FALSE(DictExtraWordsWnd::exists());
    EXPECT_EQ(wcnt, 15);
    // Ten words and five found ones make 15. Words of equal length keep their earlier order, with
    // the new ones after the old: TREE, LION and BEAR come before SCAT to STOP, and the shorter
    // DOG and OX move behind them.
    EXPECT_EQ(Entries(words, 1, 15),
              (QStringList{"ELEPHANT", "GIRAFFE", "HORSE", "ZEBRA", "CAMEL", "TREE", "LION", "BEAR", "SCAT", "SCOT", "STAR",
                           "STEM", "STOP", "DOG", "OX"}));
    for (Integer i = 1; i <= 15; ++i) {
        const QString w = words.at(i);
        // The "mine" prefix marks the clues that were there before. They must travel with their
        // words unchanged, and only the five new words get a definition with the language suffix.
        EXPECT_EQ(clues.at(i), current.contains(w) ? "mine " + w : DefinitionInD(w) + " (FR)") << w.toStdString();
    }
    EXPECT_EQ(wordplacement, 1) << "the order code names the word-length order it used";
    EXPECT_EQ(startpos, 1);
    EXPECT_EQ(MaxWords, 0);
    EXPECT_GT(totalwords, 1);
    EXPECT_TRUE(mw.nohtmlselected) << "the rebuilt crossword offers the web page";
    EXPECT_TRUE(mw.noexportselected) << "and the list exports";
}

TEST_F(ExtraWordsTest, TheListStopsAt199Words)
{
    // With 197 words in place there is room for two more, so of the five found words SCAT and SCOT
    // go in and three are left over. The filler has two letters, which puts the four-letter
    // additions at the front after sorting.
    for (Integer i = 1; i <= 197; ++i)
        words.at(i) = "ZZ";
    wcnt = 197;
    DictExtraWordsWnd& x = ExtraWindowOnD();
    Search(x, "30", "S{3}");
    ASSERT_EQ(x.FoundList->ListCount(), 5);
    Dialogs::script(DialogAnswer::press("OK"));
    Click(x.UseButton);
    EXPECT_EQ(wcnt, 199);
    // The three found words past the list's room are named in the one message.
    ASSERT_EQ(Dialogs::asked().size(), 1u);
    EXPECT_TRUE(Dialogs::asked().front().explanation.startsWith(
        "Words found after the list held 199, the most Add Words fills it to (3): "));
    EXPECT_EQ(words.at(1), "SCAT") << "the two added words are the longest";
    EXPECT_EQ(words.at(2), "SCOT");
    EXPECT_EQ(words.at(3), "ZZ");
    // Index 200 is the first slot past the limit; a word there would mean that the list was
    // written beyond its count.
    EXPECT_TRUE(words.at(200).isEmpty());
}

TEST_F(ExtraWordsTest, NothingFoundLeavesTheCrosswordAsItWas)
{
    PlaceCat(false);
    DictExtraWordsWnd& x = ExtraWindowOnD();
    // Before a search: the list is empty although the count still reads 30.
    ASSERT_EQ(MaxWords, 30);
    Dialogs::script(DialogAnswer::press("OK"));
    x.UseButton_Action();
    EXPECT_EQ(Dialogs::asked().back().message, App::kDictionaryError());
    // After a search that found nothing.
    Dialogs::script({DialogAnswer::press("OK"), DialogAnswer::press("OK")});
    // The two answers scripted above are used in turn, one by the message of the search that finds
    // nothing and one by the refusal when OK is pressed.
    Search(x, "30", "QQQ");
    x.UseButton_Action();
    EXPECT_EQ(Dialogs::asked().back().explanation, App::kDictionaryError1());
    EXPECT_TRUE(DictExtraWordsWnd::exists());
    EXPECT_TRUE(CatStillThere());
    // A rebuild would have set the code to 1 for length order, so a 0 here shows that none was
    // started.
    EXPECT_EQ(wordplacement, 0);
}

// ---- D built into an encrypted database by the dictionary tool ----

TEST_F(HandOverTest, TheSameHandOverFromDBuiltIntoADatabase)
{
    // The folder and the database in it are removed when this object goes out of scope, so it has
    // to live until the test has finished reading definitions.
    QTemporaryDir dir;
    const QString db = dir.filePath("Dictionary_English_Crypto.sqlite");
    QProcess tool;
    tool.start(QStringLiteral(VPX_BINARY_DIR "/vorpalix-dicttool"), {"build", FixtureD(), db});
    // start returns before the tool has done its work. Waiting up to 30 seconds, and then checking
    // the exit code, keeps the test from opening a database that is half written or was not built.
    ASSERT_TRUE(tool.waitForFinished(30000));
    ASSERT_EQ(tool.exitCode(), 0);
    // The folder must be set before the window is created, because creating it is what loads the
    // dictionary. It is put back straight afterwards, before any assertion can leave the test, so
    // later tests do not look in a folder that is gone.
    DictLanguages::setResourcesFolder(dir.path());
    dictbuild = false;
    wordplacement = 1;
    DictWnd& w = DictWnd::instance();
    DictLanguages::setResourcesFolder(QString());
    ASSERT_TRUE(myDictionary);
    EXPECT_EQ(myDictionary->Count(), 17);
    w.show();
    Search(w, "30", "{3,5}");
    UseNamingTableTop(w.UseButton);
    EXPECT_TRUE(TableTopNamedFirst());
    EXPECT_EQ(Entries(words, 1, wcnt), kLongest);
    for (Integer i = 1; i <= wcnt; ++i)
        EXPECT_EQ(clues.at(i), DefinitionInD(words.at(i)));
}

} // namespace
