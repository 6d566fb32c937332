/*
 * Drives the two dictionary search windows through their fields and actions, then checks the lists
 * they show and the shared Globals they leave behind. A database is loaded when the first window
 * of a run opens or the language changes, a search fills the found list, and that list goes on as
 * a new crossword, as extra words or as a text file. Dialog answers are scripted before the step
 * that asks for them, and Dialogs::asked() tells afterwards what was shown. Each window is a
 * single instance that instance() creates on demand and that Close or a completed hand-over ends.
 */
#include "dictfixture.h"
#include "common/testing.h"

#include "dictdata/adictionary.h"
#include "dictionary/dictextrawordswnd.h"
#include "dictionary/dictwnd.h"
#include "mainwindow/mainwindow1.h"
#include "model/globals.h"
#include "text/app.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>

namespace {

using platform::DialogAnswer;
using platform::Dialogs;

QStringList Rows(const platform::ColumnListBox* list)
{
    QStringList out;
    for (int r = 0; r < list->ListCount(); ++r)
        out << list->Cell(r, 0);
    return out;
}

class DictWndTest : public vpxtest::ProgramTest {
protected:
    // The base set-up runs first so that these values hold whatever it puts in Globals. "Default"
    // stands for English, and worksheet 1 makes a hand-over build a crossword.
    void SetUp() override
    {
        ProgramTest::SetUp();
        Globals::PrintLanguage = QStringLiteral("Default");
        Globals::worksheet = 1;
    }
    // exists() is asked first because instance() would make a window just to close it. A window
    // left open would reach the next test with its old list and fields.
    void TearDown() override
    {
        if (DictWnd::exists())
            DictWnd::instance().Close();
        if (DictExtraWordsWnd::exists())
            DictExtraWordsWnd::instance().Close();
        ProgramTest::TearDown();
    }
    // Runs a search with the count and pattern given; the first search of a run shows the
    // notice, which the caller scripts.
    static void Search(DictSearchWindow& w, const QString& count, const QString& pattern)
    {
        w.EFMaxWords->SetText(count);
        w.inData->SetText(pattern);
        w.FindButton_Action();
    }
    // The windows load their databases from here, so a test that needs a missing or different one
    // changes the folder before the window loads it.
    dicttest::FixtureFolder folder;
};

TEST_F(DictWndTest, FirstOpeningLoadsEnglishOnceAndASearchListsTheMatchesSorted)
{
    DictWnd& w = DictWnd::instance();
    EXPECT_TRUE(Dialogs::asked().empty());
    ASSERT_TRUE(Globals::myDictionary);
    EXPECT_EQ(Globals::myDictionary->Count(), 23);
    EXPECT_TRUE(Globals::dictbuild);
    EXPECT_EQ(w.LanguagePopup->currentIndex(), 0);
    EXPECT_EQ(Globals::MaxWords, 30);
    EXPECT_EQ(w.EFMaxWords->Text(), QStringLiteral("30"));
    EXPECT_EQ(w.inData->Text(), QStringLiteral(".*"));
    EXPECT_FALSE(w.UseButton->isEnabled());
    EXPECT_FALSE(w.SaveList->isEnabled());
    EXPECT_TRUE(w.WCRadioBtn->isChecked());
    EXPECT_EQ(w.windowTitle(), App::kDictionarySearchTitle());
    EXPECT_EQ(w.size(), QSize(601, 374));

    Dialogs::script(DialogAnswer::press(QStringLiteral("OK")));
    Search(w, QStringLiteral("30"), QStringLiteral("{3}"));
    ASSERT_EQ(Dialogs::asked().size(), 1u);
    EXPECT_EQ(Dialogs::asked()[0].message, QStringLiteral("The default dictionary is English"));
    EXPECT_EQ(Dialogs::asked()[0].explanation, QStringLiteral("Click Dictionary to change"));
    EXPECT_EQ(Rows(w.FoundList), (QStringList{QStringLiteral("ANT"), QStringLiteral("BEE"), QStringLiteral("CAT"),
                                              QStringLiteral("ÉTÉ")}));
    // Before the search MaxWords was the 30 asked for; now it is the 4 words found, like cnt.
    EXPECT_EQ(Globals::MaxWords, 4);
    EXPECT_EQ(w.cnt, 4);
    EXPECT_TRUE(w.UseButton->isEnabled());
    EXPECT_TRUE(w.SaveList->isEnabled());

    // The notice comes once per run, and a later window loads nothing.
    Search(w, QStringLiteral("30"), QString());
    EXPECT_EQ(w.inData->Text(), QStringLiteral(".*"));
    // One less than the 23 entries loaded, since a search lists words that begin with a letter.
    // The empty pattern was searched as .*.
    EXPECT_EQ(w.cnt, 22);
    w.Close();
    // With the store dropped by hand, a pointer still null after the next instance() shows that
    // the new window loaded nothing.
    Globals::myDictionary.reset();
    DictWnd& again = DictWnd::instance();
    EXPECT_FALSE(Globals::myDictionary);
    EXPECT_EQ(again.FoundList->ListCount(), 0);
    EXPECT_EQ(Dialogs::asked().size(), 1u);
}

TEST_F(DictWndTest, RequestedCountIsReadFromTheLeadingNumberOfTheField)
{
    // Counts the default-language notice as already shown, so the searches need no scripted
    // answer.
    Globals::initmsg = 1;
    DictWnd& w = DictWnd::instance();
    // A field that doesn't start with a number from 1 to 199 is reset to 199, and that finds all
    // 22 words. "12.7" starts with 12: the text stays as typed and 12 words are listed.
    struct Case {
        const char* field;
        long long maxWords;
        const char* shownAfter;
    };
    // 22 words of the fixture begin with a letter.
    for (const Case& c : {Case{"abc", 22, "199"}, Case{"0", 22, "199"}, Case{"-3", 22, "199"}, Case{"250", 22, "199"},
                          Case{"12.7", 12, "12.7"}, Case{"1", 1, "1"}, Case{"199", 22, "199"}}) {
        Search(w, QString::fromUtf8(c.field), QStringLiteral(".*"));
        EXPECT_EQ(Globals::MaxWords, c.maxWords) << c.field;
        EXPECT_EQ(w.cnt, c.maxWords) << c.field;
        EXPECT_EQ(w.EFMaxWords->Text(), QString::fromUtf8(c.shownAfter)) << c.field;
        const QStringList rows = Rows(w.FoundList);
        EXPECT_EQ(rows.size(), c.maxWords) << c.field;
        // A set drops repeats, so equal sizes show that no word was picked twice, which matters
        // when 12 are taken from 22.
        EXPECT_EQ(QSet<QString>(rows.begin(), rows.end()).size(), rows.size()) << "distinct words for " << c.field;
    }
}

TEST_F(DictWndTest, NoMatchHasItsOwnNoticeAndLeavesNothingToHandOver)
{
    Globals::initmsg = 1;
    DictWnd& w = DictWnd::instance();
    // A search that succeeds comes first, so the disabled buttons and zero counts below are
    // changes and not the starting state.
    Search(w, QStringLiteral("30"), QStringLiteral("{3}"));
    ASSERT_TRUE(w.UseButton->isEnabled());
    Dialogs::script(DialogAnswer::press(QStringLiteral("OK")));
    Search(w, QStringLiteral("30"), QStringLiteral("QQQ"));
    ASSERT_EQ(Dialogs::asked().size(), 1u);
    EXPECT_EQ(Dialogs::asked()[0].message, App::kDictionaryError());
    EXPECT_NE(Dialogs::asked()[0].explanation, App::kDictionaryError2());
    // The notice takes a row of the list, so the number of words must be read from cnt, which is
    // 0, and not from ListCount, which is 1.
    EXPECT_EQ(Rows(w.FoundList), QStringList{QStringLiteral("No Words")});
    EXPECT_FALSE(w.UseButton->isEnabled());
    EXPECT_FALSE(w.SaveList->isEnabled());
    EXPECT_EQ(w.cnt, 0);
    EXPECT_EQ(Globals::MaxWords, 0);
}

TEST_F(DictWndTest, RefusedPatternShowsTheSyntaxMessageAndDisablesTheHandOver)
{
    Globals::initmsg = 1;
    DictWnd& w = DictWnd::instance();
    Search(w, QStringLiteral("30"), QStringLiteral("{3}"));
    // A blank, a ? with nothing before it and a range whose lower end exceeds its upper one are
    // refused. Unlike a search without matches, this leaves the list with no row at all.
    for (const char* bad : {"A B", "?AT", "{3,1}"}) {
        Dialogs::script(DialogAnswer::press(QStringLiteral("OK")));
        Search(w, QStringLiteral("30"), QString::fromUtf8(bad));
        EXPECT_EQ(Dialogs::asked().back().explanation, App::kDictionaryError3()) << bad;
        EXPECT_EQ(w.FoundList->ListCount(), 0) << bad;
        EXPECT_FALSE(w.UseButton->isEnabled()) << bad;
        EXPECT_EQ(w.cnt, 0) << bad;
        EXPECT_EQ(Globals::MaxWords, 0) << bad;
    }
}

TEST_F(DictWndTest, MissingDatabaseNamesItsFileOnceAndASearchThenFindsNoDictionary)
{
    QFile::remove(folder.path(QStringLiteral("Dictionary_English_Crypto.sqlite")));
    Dialogs::script(DialogAnswer::press(QStringLiteral("OK")));
    DictWnd& w = DictWnd::instance();
    ASSERT_EQ(Dialogs::asked().size(), 1u);
    EXPECT_EQ(Dialogs::asked()[0].message, App::kDictionaryError());
    EXPECT_TRUE(Dialogs::asked()[0].explanation.contains(QStringLiteral("Dictionary_English_Crypto.sqlite")));
    EXPECT_FALSE(Globals::myDictionary);

    Globals::initmsg = 1;
    Dialogs::script(DialogAnswer::press(QStringLiteral("OK")));
    Search(w, QStringLiteral("30"), QStringLiteral(".*"));
    EXPECT_EQ(Dialogs::asked().back().explanation, App::kDictionaryError3());
    w.Close();
    DictWnd::instance();
    // One dialog for the missing file and one for the failed search: the second window doesn't
    // name the file again.
    EXPECT_EQ(Dialogs::asked().size(), 2u);
}

TEST_F(DictWndTest, LanguagesLoadTheirDatabaseAndChineseHidesThePatternBlockOnlyHere)
{
    Globals::PrintLanguage = QStringLiteral("DE");
    DictWnd& w = DictWnd::instance();
    EXPECT_EQ(w.LanguagePopup->currentIndex(), 3);
    EXPECT_EQ(Globals::PrintLanguage, QStringLiteral("de"));
    ASSERT_TRUE(Globals::myDictionary);
    EXPECT_TRUE(Globals::myDictionary->HasKey(QStringLiteral("GRÜN")));

    Dialogs::script(DialogAnswer::press(QStringLiteral("OK"))); // no Chinese database
    w.LanguagePopup->setCurrentIndex(6);
    EXPECT_EQ(Globals::PrintLanguage, QStringLiteral("cn"));
    EXPECT_TRUE(Dialogs::asked().back().explanation.contains(QStringLiteral("Dictionary_Chinese_Crypto.sqlite")));
    EXPECT_TRUE(Globals::myDictionary->HasKey(QStringLiteral("GRÜN"))); // the store in use stays
    EXPECT_TRUE(w.SearchPatternLabel->isHidden());
    EXPECT_TRUE(w.Label2->isHidden());
    EXPECT_TRUE(w.StaticText7->isHidden());
    EXPECT_FALSE(w.inData->isEnabled());

    w.LanguagePopup->setCurrentIndex(0);
    EXPECT_EQ(Globals::PrintLanguage, QStringLiteral("Default"));
    EXPECT_FALSE(w.SearchPatternLabel->isHidden());
    EXPECT_TRUE(w.inData->isEnabled());
    EXPECT_TRUE(Globals::myDictionary->HasKey(QStringLiteral("ÉTÉ")));
    w.Close();

    DictExtraWordsWnd& x = DictExtraWordsWnd::instance();
    EXPECT_EQ(x.inData->Text(), QStringLiteral("{4}"));
    EXPECT_EQ(x.UseButton->text(), QStringLiteral("Add"));
    // This window has no buttons to open or save a file, so both pointers are null and code that
    // serves both windows must test them before use.
    EXPECT_EQ(x.OpenButton, nullptr);
    EXPECT_EQ(x.SaveList, nullptr);
    Dialogs::script(DialogAnswer::press(QStringLiteral("OK")));
    x.LanguagePopup->setCurrentIndex(6);
    EXPECT_FALSE(x.SearchPatternLabel->isHidden());
    EXPECT_TRUE(x.inData->isEnabled());
}

TEST_F(DictWndTest, ChinesePickTakesLongWordsFirstAndEndsWhenTheyRunOut)
{
    // Two words of six and seven characters among six of one or two. The file is written before
    // the language changes, since that is when it is read.
    ASSERT_TRUE(dicttest::WriteDictionary(folder.path(QStringLiteral("Dictionary_Chinese_Crypto.sqlite")),
                                          {QStringLiteral("一二三四五六 : a"), QStringLiteral("七八九十一二三 : b"),
                                           QStringLiteral("短 : c"), QStringLiteral("短二 : d"), QStringLiteral("短三 : e"),
                                           QStringLiteral("短四 : f"), QStringLiteral("短五 : g"),
                                           QStringLiteral("短六 : h")}));
    Globals::initmsg = 1;
    DictWnd& w = DictWnd::instance();
    w.LanguagePopup->setCurrentIndex(6);
    ASSERT_EQ(Globals::myDictionary->Count(), 8);
    // Five words drawn from eight by pure chance would include both long ones in 20 of 56 ways,
    // about 36 percent, so one round proves little and twenty in a row do.
    for (int round = 0; round < 20; ++round) {
        // The pattern has no effect for Chinese: no word here has three characters, yet five rows
        // come back.
        Search(w, QStringLiteral("5"), QStringLiteral("{3}"));
        const QStringList rows = Rows(w.FoundList);
        ASSERT_EQ(rows.size(), 5);
        EXPECT_TRUE(rows.contains(QStringLiteral("一二三四五六")));
        EXPECT_TRUE(rows.contains(QStringLiteral("七八九十一二三")));
    }
}

TEST_F(DictWndTest, HandOverBuildsANewCrosswordFromTheFoundWordsAndTheirDefinitions)
{
    Globals::initmsg = 1;
    DictWnd& w = DictWnd::instance();
    Search(w, QStringLiteral("30"), QStringLiteral("{4}"));
    ASSERT_EQ(w.cnt, 8);
    // The hand-over closes the window, so from here on the results are read from Globals and not
    // through w.
    w.UseButton_Action();
    EXPECT_FALSE(DictWnd::exists());
    EXPECT_EQ(Globals::wcnt, 8);
    EXPECT_EQ(Globals::MaxWords, 0);
    EXPECT_EQ(Globals::startpos, 1);
    // wcnt counts the words handed over and totalwords those placed in the grid. How many fit
    // isn't fixed, so the test asks for more than one.
    EXPECT_GT(Globals::totalwords, 1);
    EXPECT_EQ(Globals::pick, Globals::totalwords);
    EXPECT_TRUE(Globals::gsavecrossword);
    EXPECT_TRUE(Globals::srego);
    EXPECT_EQ(Globals::saveaction, 2);
    // The lists count from 1. Placement may reorder the words, so each clue is looked up by the
    // word at its own index, not in a fixed list.
    for (Globals::Integer i = 1; i <= Globals::wcnt; ++i)
        EXPECT_EQ(Globals::clues.at(i), Globals::myDictionary->GetDefinition(Globals::words.at(i)));
    EXPECT_EQ(MainWindow1::instance().CurrentClueEF->Text(), Globals::clist.at(Globals::totalwords));
}

TEST_F(DictWndTest, HandOverRefusesBeforeASearchAndStopsWhenTheSavePromptIsCancelled)
{
    Globals::initmsg = 1;
    DictWnd& w = DictWnd::instance();
    Dialogs::script(DialogAnswer::press(QStringLiteral("OK")));
    // Called directly, since the button is disabled until a search succeeds; the action makes its
    // own check as well.
    w.UseButton_Action();
    EXPECT_EQ(Dialogs::asked().back().explanation, App::kDictionaryError1());
    EXPECT_TRUE(DictWnd::exists());

    // A one-word puzzle with unsaved changes gives the hand-over something to lose, so it must ask
    // first.
    Globals::words.at(1) = QStringLiteral("KEEP");
    Globals::wcnt = 1;
    Globals::totalwords = 1;
    Globals::gsavecrossword = true;
    Search(w, QStringLiteral("30"), QStringLiteral("{4}"));
    Dialogs::script(DialogAnswer::press(App::kCancel()));
    w.UseButton_Action();
    EXPECT_EQ(Dialogs::asked().back().name, QStringLiteral("SaveChanges"));
    EXPECT_TRUE(DictWnd::exists());
    // The old word and count show that the prompt comes before anything is overwritten, which a
    // cancelled hand-over depends on.
    EXPECT_EQ(Globals::words.at(1), QStringLiteral("KEEP"));
    EXPECT_EQ(Globals::wcnt, 1);
}

TEST_F(DictWndTest, CluesCarryTheLanguageUnlessEnglishAndWordsOnlyLeavesThemEmpty)
{
    Globals::initmsg = 1;
    Globals::PrintLanguage = QStringLiteral("de");
    Globals::wordplacement = 2; // the found order
    DictWnd& w = DictWnd::instance();
    Search(w, QStringLiteral("30"), QStringLiteral("{4}"));
    ASSERT_EQ(Rows(w.FoundList), (QStringList{QStringLiteral("BAUM"), QStringLiteral("GRÜN"), QStringLiteral("HAUS")}));
    w.UseButton_Action();
    EXPECT_EQ(Globals::clues.at(1), QStringLiteral("tree (DE)"));

    DictWnd& again = DictWnd::instance();
    Search(again, QStringLiteral("30"), QStringLiteral("{4}"));
    // Set after the search: the choice between words with clues and words alone is read at the
    // hand-over.
    again.WRadioBtn->setChecked(true);
    Dialogs::script(DialogAnswer::press(App::kDoNotSave())); // the first hand-over is unsaved
    again.UseButton_Action();
    EXPECT_FALSE(DictWnd::exists());
    for (Globals::Integer i = 1; i <= Globals::wcnt; ++i)
        EXPECT_TRUE(Globals::clues.at(i).isEmpty());
}

// A row spelled Straße: the search lists it as STRAßE (its key, STRASSE, has a letter more
// than the word has cells), and hands that word over with its meaning.
TEST_F(DictWndTest, AWordIsListedAndHandedOverAsItsRowSpellsItInCapitals)
{
    ASSERT_TRUE(dicttest::WriteDictionary(folder.path(QStringLiteral("Dictionary_German_Crypto.sqlite")),
                                          {QStringLiteral("Stra\u00DFe : street"), QStringLiteral("Gru\u00DF : greeting"),
                                           QStringLiteral("Fu\u00DFball : football"), QStringLiteral("Haus : house")}));
    Globals::initmsg = 1;
    Globals::PrintLanguage = QStringLiteral("de");
    Globals::wordplacement = 2; // the found order
    DictWnd& w = DictWnd::instance();
    Search(w, QStringLiteral("30"), QStringLiteral(".*"));
    const QStringList expected{QStringLiteral("FU\u00DFBALL"), QStringLiteral("GRU\u00DF"), QStringLiteral("HAUS"),
                               QStringLiteral("STRA\u00DFE")};
    ASSERT_EQ(Rows(w.FoundList), expected);
    // The pattern still counts the key's letters: STRASSE has seven.
    Search(w, QStringLiteral("30"), QStringLiteral("{7}"));
    // FUSSBALL has eight letters, GRUSS five and HAUS four, so STRAßE alone matches, although it
    // shows six.
    EXPECT_EQ(Rows(w.FoundList), (QStringList{QStringLiteral("STRA\u00DFE")}));
    Search(w, QStringLiteral("30"), QStringLiteral(".*"));
    vpxtest::shownShot(w, QStringLiteral("dictionary-strasse.png"));

    w.UseButton_Action();
    ASSERT_EQ(Globals::wcnt, 4);
    QStringList words, clues;
    for (Globals::Integer i = 1; i <= Globals::wcnt; ++i) {
        words << Globals::words.at(i);
        clues << Globals::clues.at(i);
    }
    EXPECT_EQ(words, expected);
    EXPECT_EQ(clues, (QStringList{QStringLiteral("football (DE)"), QStringLiteral("greeting (DE)"),
                                  QStringLiteral("house (DE)"), QStringLiteral("street (DE)")}));
}

TEST_F(DictWndTest, ExtraWordsAreAddedAfterTheWordListUpTo199AndOrderedLongestFirst)
{
    Globals::initmsg = 1;
    const QStringList current{QStringLiteral("DOG"), QStringLiteral("HOUSE"), QStringLiteral("TREE")};
    for (int i = 0; i < current.size(); ++i)
        Globals::words.at(i + 1) = current[i];
    Globals::wcnt = 3;
    DictExtraWordsWnd& x = DictExtraWordsWnd::instance();
    Search(x, QStringLiteral("30"), QStringLiteral("{2}"));
    x.UseButton_Action();
    EXPECT_FALSE(DictExtraWordsWnd::exists());
    EXPECT_EQ(Globals::wcnt, 6);
    QStringList words;
    for (Globals::Integer i = 1; i <= Globals::wcnt; ++i)
        words << Globals::words.at(i);
    // The words already there are sorted along with the new ones: DOG, first before, is now third
    // behind HOUSE with five letters and TREE with four. Clues stay with their words, so index 4
    // holds the one for AB.
    EXPECT_EQ(words, (QStringList{QStringLiteral("HOUSE"), QStringLiteral("TREE"), QStringLiteral("DOG"),
                                  QStringLiteral("AB"), QStringLiteral("ÇA"), QStringLiteral("ÖL")}));
    EXPECT_EQ(Globals::clues.at(4), QStringLiteral("an abdominal muscle"));
    EXPECT_EQ(Globals::wordplacement, 1); // the word-length order

    // Leaves two free places below the limit of 199, fewer than the eight words the next search
    // finds.
    Globals::wcnt = 197;
    for (Globals::Integer i = 1; i <= 197; ++i)
        Globals::words.at(i) = QStringLiteral("ZZ");
    DictExtraWordsWnd& y = DictExtraWordsWnd::instance();
    Search(y, QStringLiteral("30"), QStringLiteral("{4}"));
    ASSERT_EQ(y.FoundList->ListCount(), 8);
    // Two fill the list to 199; the six found after it are named, not dropped unsaid.
    Dialogs::script(DialogAnswer::press("OK"));
    y.UseButton_Action();
    EXPECT_EQ(Globals::wcnt, 199);
    ASSERT_EQ(Dialogs::asked().size(), 1u);
    EXPECT_EQ(Dialogs::asked().front().message, QStringLiteral("Words Left Out of the Puzzle"));
    EXPECT_TRUE(Dialogs::asked().front().explanation.startsWith(
        QStringLiteral("Words found after the list held 199, the most Add Words fills it to (6): ")));
}

TEST_F(DictWndTest, FoundListIsSavedAsWordsOrAsACustomDictionaryThatReadsBack)
{
    Globals::initmsg = 1;
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(QStringLiteral("found.txt"));
    DictWnd& w = DictWnd::instance();
    Search(w, QStringLiteral("30"), QStringLiteral("{3}"));
    Dialogs::script(DialogAnswer::file(path));
    w.SaveList_Action();
    EXPECT_EQ(Dialogs::asked().back().defaultName, QStringLiteral("ZoZADizedizido.txt"));
    // currentdir takes the path of the file itself, not of its folder.
    EXPECT_EQ(Globals::currentdir, path);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(f.readAll()),
              QStringLiteral("ANT : a small insect\nBEE : a flying insect\nCAT : a small animal\nÉTÉ : summer\n"));
    f.close();

    // Read back as a custom dictionary: the same words, in the same order.
    Dialogs::script({DialogAnswer::press(QStringLiteral("OK")), DialogAnswer::file(path)});
    // The first answer closes a prompt and the second picks the file, which is why the prompt is
    // next to last in asked().
    w.OpenButton_Action();
    EXPECT_EQ(Dialogs::asked()[Dialogs::asked().size() - 2].explanation, App::kDictionaryPrompt2());
    EXPECT_EQ(w.windowTitle(), QDir::toNativeSeparators(path));
    ASSERT_EQ(Globals::myDictionary->Count(), 4);
    EXPECT_EQ(Globals::myDictionary->KeyAt(3), QStringLiteral("ÉTÉ"));
    EXPECT_EQ(Globals::myDictionary->GetDefinition(QStringLiteral("ANT")), QStringLiteral("a small insect"));

    w.WRadioBtn->setChecked(true);
    Dialogs::script(DialogAnswer::file(path));
    // No search has run since the dictionary was opened, so the four found words have outlived the
    // change of store.
    w.SaveList_Action();
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // É is the two UTF-8 bytes C3 89; the hex escape ends before T because T is no hex digit.
    EXPECT_EQ(f.readAll(), QByteArray("ANT\nBEE\nCAT\n\xC3\x89T\xC3\x89\n"));
}

// The dictionaries the build makes from the lexical packages.
TEST_F(DictWndTest, BuiltEnglishAndGermanDictionariesOpenAndListWords)
{
    const QString built = QStringLiteral(VPX_BINARY_DIR "/resources");
    // Both files are needed, because the test switches to German after English; without them it is
    // skipped and not failed.
    if (!QFileInfo::exists(built + QStringLiteral("/Dictionary_English_Crypto.sqlite"))
        || !QFileInfo::exists(built + QStringLiteral("/Dictionary_German_Crypto.sqlite")))
        GTEST_SKIP() << "the built dictionaries are not there";
    // Has to come before instance(), which loads the English database from this folder.
    DictLanguages::setResourcesFolder(built);
    Globals::initmsg = 1;
    DictWnd& w = DictWnd::instance();
    ASSERT_TRUE(Globals::myDictionary);
    EXPECT_GT(Globals::myDictionary->Count(), 10000);
    Search(w, QStringLiteral("30"), QStringLiteral("{5}"));
    EXPECT_EQ(w.FoundList->ListCount(), 30);
    EXPECT_EQ(w.FoundList->Cell(0, 0).size(), 5);
    EXPECT_FALSE(Globals::myDictionary->GetDefinition(w.FoundList->Cell(0, 0)).contains(QStringLiteral("is not in")));

    w.LanguagePopup->setCurrentIndex(3);
    EXPECT_EQ(Globals::PrintLanguage, QStringLiteral("de"));
    EXPECT_GT(Globals::myDictionary->Count(), 10000);
    // A count in braces stands for letters of its own, as {3} alone does, so this asks for GR and
    // at least two more letters.
    Search(w, QStringLiteral("20"), QStringLiteral("GR{2,}"));
    EXPECT_EQ(w.FoundList->ListCount(), 20);
    EXPECT_TRUE(w.FoundList->Cell(0, 0).startsWith(QStringLiteral("GR")));
}

} // namespace
