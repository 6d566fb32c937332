// The clue entry window's dictionary lookup: the language table, the built English clue
// dictionary, a custom dictionary and the once-per-run load.
#include "dialogs_fixture.h"

#include "dialogs/clueentrywnd_lookup.h"
#include "dictionary/dictfixture.h"
#include "dictdata/adictionary.h"
#include "dictdata/dictlanguages.h"
#include "model/messages.h"
#include "platform/controls.h"

#include <QCoreApplication>
#include <QFile>
#include <QTest>

using namespace Globals;
using platform::DialogAnswer;
using platform::Dialogs;

namespace {

// Codes are matched whole and in upper case. PT gives Portuguese but PT_BR falls through to the
// English row, as do ZH_CN and an empty code, so a regional code never borrows its parent
// language.
TEST(ClueLookupTable, EachCodeItsFileAndANoticeNamingItsLanguage)
{
    const struct {
        const char* code;
        const char* title;
        const char* text;
        const char* file;
    } cases[] = {
        {"FR", "The default dictionary is French", "Le dictionnaire par défaut est le français", "Dictionary_French_Crypto.txt"},
        {"DE", "The default dictionary is German", "Das Standardwörterbuch ist Deutsch", "Dictionary_German_Crypto.txt"},
        {"ES", "The default dictionary is Spanish", "Haga clic en Diccionario para cambiar", "Dictionary_Spanish_Crypto.txt"},
        {"IT", "The default dictionary is Italian", "Fare clic su Dizionario per modificare", "Dictionary_Italian_Crypto.txt"},
        {"NL", "The default dictionary is Dutch", "Het standaardwoordenboek is Nederlands", "Dictionary_Dutch_Crypto.txt"},
        {"TR", "The default dictionary is Turkish", "Varsayılan sözlük Türkçedir", "Dictionary_Turkish_Crypto..txt"},
        {"PT", "The default dictionary is Portuguese", "O dicionário padrão é o Português", "Dictionary_Portuguese_Crypto.txt"},
        {"SV", "The default dictionary is Swedish", "Standardordboken är Svenska", "Dictionary_Swedish_Crypto.txt"},
        {"PL", "The default dictionary is Polish", "Domyślnym słownikiem jest polski", "Dictionary_Polish_Crypto.txt"},
        {"EN", "The default dictionary is English", "Click Dictionary to change", "Default Dictionary_Crypto.txt"},
        {"PT_BR", "The default dictionary is English", "Click Dictionary to change", "Default Dictionary_Crypto.txt"},
        {"ZH_CN", "The default dictionary is English", "Click Dictionary to change", "Default Dictionary_Crypto.txt"},
        {"", "The default dictionary is English", "Click Dictionary to change", "Default Dictionary_Crypto.txt"},
    };
    for (const auto& c : cases) {
        // The expected texts hold letters outside ASCII, such as those in the Turkish and Polish
        // notices, so both sides must be decoded as UTF-8 for the comparisons below to hold.
        const ClueLookup::Language l = ClueLookup::languageFor(QString::fromUtf8(c.code));
        EXPECT_EQ(l.noticeTitle, QString::fromUtf8(c.title)) << c.code;
        EXPECT_EQ(l.noticeText, QString::fromUtf8(c.text)) << c.code;
        EXPECT_EQ(l.fileName, QString::fromUtf8(c.file)) << c.code;
    }
    // The system's "C" locale counts as English.
    EXPECT_EQ(FindLocale(QStringLiteral("en_US")), "en");
}

// A look-up reports failure through its text, not a separate flag, so isMiss searches for the
// marker phrase inside the answer without regard to case. A real definition that happens to
// contain the phrase is therefore taken as a miss too.
TEST(ClueLookupTable, MissMarkerInAnyCaseAnywhere)
{
    EXPECT_TRUE(ClueLookup::isMiss("ZQX is not in this Dictionary"));
    EXPECT_TRUE(ClueLookup::isMiss("a word that IS NOT IN THIS DICTIONARY, they say"));
    EXPECT_FALSE(ClueLookup::isMiss("a small insect"));
}

// The look-up keeps its state in globals (dictbuild, initmsg, myDictionary and the resources
// folder) that outlive a window. This fixture puts them back around each test, so that one test's
// loaded dictionary cannot answer the next one's search.
class ClueLookupTest : public vpxtest::EditorsTest {
protected:
    void SetUp() override
    {
        vpxtest::EditorsTest::SetUp();
        // With dictbuild false and initmsg 0 the program stands as at the start of a run: the
        // first search loads the default dictionary and shows its language notice. Tests that
        // supply their own store set dictbuild to true instead.
        dictbuild = false;
        initmsg = 0;
        myDictionary.reset();
        DictLanguages::setResourcesFolder(QString());
    }
    void TearDown() override
    {
        DictLanguages::setResourcesFolder(QString());
        myDictionary.reset();
        vpxtest::EditorsTest::TearDown();
    }
    // Fills the placed answers from index 1 and gives each a recognisable clue, so a test can tell
    // an untouched clue from a looked-up one. For {"ANT", "BEE"}, list(2) is "BEE", clist(2) is
    // "typed 2" and totalwords is 2. The tests call it before open(), so the window starts on
    // these words.
    static void place(std::initializer_list<const char*> answers)
    {
        Integer j = 0;
        for (const char* a : answers) {
            j += 1;
            list(j) = QString::fromLatin1(a);
            clist(j) = QStringLiteral("typed %1").arg(j);
        }
        totalwords = j;
    }
    ClueEntryWnd& open()
    {
        MainWindow1::instance().MenuCommand("OptionsEnterClues");
        return ClueEntryWnd::instance();
    }
    // The file is opened without the Text flag, so the bytes reach the disk unchanged and mixed
    // line endings survive on every platform. The QFile closes when it goes out of scope, which
    // flushes the content before the caller uses the path.
    QString writeFile(const QString& name, const QByteArray& bytes)
    {
        const QString path = tmp.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }
    // The built English clue dictionary answers here only when the system's language
    // picks it.
    static bool englishDefault()
    {
        // FindLocale gives a lower-case code such as "en", while the language table is keyed in
        // upper case, hence toUpper.
        const QString file = ClueLookup::languageFor(FindLocale().toUpper()).fileName;
        return file == QLatin1String("Default Dictionary_Crypto.txt")
               && QFile::exists(DictLanguages::resourcePath(file));
    }
};

TEST_F(ClueLookupTest, SearchAllAgainstTheBuiltEnglishDictionary)
{
    if (!englishDefault())
        GTEST_SKIP() << "the system language is not English or the dictionary was not built";
    // ZQXWVJ is the one answer meant to have no entry, which gives the count of 1 below and leaves
    // clue 3 as typed.
    place({"CAT", "DOG", "ZQXWVJ", "TREE"});
    ClueEntryWnd& w = open();
    // The single scripted OK answers the language notice that the first load shows.
    Dialogs::script({DialogAnswer::press("OK")});
    QTest::mouseClick(w.SearchAllBtn, Qt::LeftButton);
    ASSERT_EQ(Dialogs::asked().size(), 1u);
    EXPECT_EQ(Dialogs::asked()[0].message, "The default dictionary is English");
    EXPECT_EQ(Dialogs::asked()[0].explanation, "Click Dictionary to change");
    EXPECT_TRUE(dictbuild);
    EXPECT_EQ(initmsg, 1);
    EXPECT_EQ(w.ResultST->text(), "1 clues not found!");
    EXPECT_EQ(clist(3), "typed 3");
    for (int j : {1, 2, 4}) {
        EXPECT_NE(clist(j), QStringLiteral("typed %1").arg(j));
        EXPECT_FALSE(clist(j).isEmpty());
    }
    // The editor shows the first clue, so it must be refreshed after the search or it would still
    // hold the typed text.
    EXPECT_EQ(w.ClueEF->toPlainText(), clist(1));
    // Search All wrote the placed clues only; the word list gets them on OK.
    EXPECT_EQ(clues(1), "");

    // None missing, and the store is not loaded again (no second notice).
    list(3) = "HOUSE";
    QTest::mouseClick(w.SearchAllBtn, Qt::LeftButton);
    EXPECT_EQ(w.ResultST->text(), "Definitions were found for all your words. Edit as needed.");
    EXPECT_EQ(Dialogs::asked().size(), 1u);
}

TEST_F(ClueLookupTest, SearchTakesTheCurrentAnswersDefinitionOrShowsTheMiss)
{
    // The store takes its entries from the lines in tempwc, so they are put there before the
    // ADictionary is made; no file called mine.txt is written in this test.
    tempwc.redim(-1);
    for (const char* line : {"BEE : A flying insect", "ODD : it IS NOT IN THIS DICTIONARY at all"})
        tempwc.append(QString::fromLatin1(line));
    myDictionary = std::make_shared<ADictionary>(QStringLiteral("mine.txt"));
    // Marks the load as already done, so the first search uses this store instead of replacing it
    // with the default dictionary.
    dictbuild = true;
    place({"ANT", "bee", "ODD"});
    ClueEntryWnd& w = open();
    QTest::mouseClick(w.SearchBtn, Qt::LeftButton);
    EXPECT_EQ(w.ResultST->text(), "ANT is not in this Dictionary");
    EXPECT_EQ(clist(1), "typed 1");
    EXPECT_EQ(w.ClueEF->toPlainText(), "typed 1");
    QTest::mouseClick(w.NextBtn, Qt::LeftButton);
    // Moving to another answer clears the miss message left by the previous one.
    EXPECT_EQ(w.ResultST->text(), "");
    QTest::mouseClick(w.SearchBtn, Qt::LeftButton);
    // The answer "bee" finds the entry "BEE", so case does not matter, and the definition comes
    // back without the separator or the spaces around it.
    EXPECT_EQ(clist(2), "A flying insect");
    EXPECT_EQ(w.ClueEF->toPlainText(), "A flying insect");
    EXPECT_EQ(w.ResultST->text(), "");
    QTest::mouseClick(w.NextBtn, Qt::LeftButton);
    QTest::mouseClick(w.SearchBtn, Qt::LeftButton);
    EXPECT_EQ(clist(3), "typed 3") << "a definition holding the marker is a miss";
    // Two presses of Next from the first answer leave cluecnt at 3, and the searches in between
    // have not moved it.
    EXPECT_EQ(w.cluecnt, 3);
    // Every answer missing: the count is the number of placed words.
    list(2) = "GNU";
    QTest::mouseClick(w.SearchAllBtn, Qt::LeftButton);
    // ANT and GNU have no entry, and ODD counts with them because its definition holds the marker.
    EXPECT_EQ(w.ResultST->text(), "3 clues not found!");
}

TEST_F(ClueLookupTest, ACustomDictionaryOpenedFirstAnswersTheFirstSearch)
{
    place({"ANT", "BEE"});
    // One file mixes the three line endings (CR LF, CR alone, LF alone) and a colon with and
    // without a space before it. It must still split into three entries.
    const QString file = writeFile("mine.txt", "ant : A small worker\r\nbee: A flying insect\rowl : A night bird\n");
    ClueEntryWnd& w = open();
    Dialogs::script({DialogAnswer::file(file)});
    QTest::mouseClick(w.OpenButton1, Qt::LeftButton);
    EXPECT_EQ(sseparator, 1);
    EXPECT_EQ(tempwc.count(), 3);
    ASSERT_TRUE(myDictionary);
    QTest::mouseClick(w.SearchAllBtn, Qt::LeftButton);
    // No notice and no default load: the opened dictionary is the run's.
    EXPECT_EQ(Dialogs::asked().size(), 1u);
    EXPECT_EQ(clist(1), "A small worker");
    EXPECT_EQ(clist(2), "A flying insect");
    EXPECT_EQ(w.ResultST->text(), "Definitions were found for all your words. Edit as needed.");
}

TEST_F(ClueLookupTest, ACustomFileWithoutAColonChangesNothing)
{
    place({"ANT"});
    const QString file = writeFile("plain.txt", "ant\nbee\n");
    ClueEntryWnd& w = open();
    // An accepted file sets sseparator to 1, as the test above shows, so starting from -1 reveals
    // whether a refused file touched it.
    sseparator = -1;
    // The answers are used in order: the file for the first Open, OK for the error it raises, and
    // the cancel for the second Open.
    Dialogs::script({DialogAnswer::file(file), DialogAnswer::press("OK"), DialogAnswer::cancel()});
    QTest::mouseClick(w.OpenButton1, Qt::LeftButton);
    ASSERT_EQ(Dialogs::asked().size(), 2u);
    EXPECT_EQ(Dialogs::asked()[0].title, "Open Dictionary");
    EXPECT_EQ(Dialogs::asked()[0].message, "Open a Dictionary to create your Wordlists.");
    // It starts where the dictionaries are, not in the program's own folder.
    EXPECT_EQ(Dialogs::asked()[0].directory, DictLanguages::resourcesFolder());
    EXPECT_NE(Dialogs::asked()[0].directory, QCoreApplication::applicationDirPath());
    EXPECT_EQ(Dialogs::asked()[1].message, "Dictionary Error");
    EXPECT_EQ(sseparator, -1);
    EXPECT_FALSE(myDictionary);
    EXPECT_FALSE(dictbuild);
    // A cancelled dialog changes nothing either.
    QTest::mouseClick(w.OpenButton1, Qt::LeftButton);
    EXPECT_FALSE(myDictionary);
}

TEST_F(ClueLookupTest, AMissingDefaultIsReportedOnceAndNotRetried)
{
    // The temporary folder holds no dictionary, so the default load must fail.
    DictLanguages::setResourcesFolder(tmp.path());
    initmsg = 1; // a dictionary window has shown its notice already
    place({"ANT"});
    ClueEntryWnd& w = open();
    Dialogs::script({DialogAnswer::press("OK")});
    QTest::mouseClick(w.SearchBtn, Qt::LeftButton);
    ASSERT_EQ(Dialogs::asked().size(), 1u);
    EXPECT_EQ(Dialogs::asked()[0].message, "Dictionary Error");
    EXPECT_TRUE(Dialogs::asked()[0].explanation.startsWith("Problem loading dictionary."));
    // After the error the search still finishes, as an ordinary miss.
    EXPECT_EQ(w.ResultST->text(), "ANT is not in this Dictionary");
    QTest::mouseClick(w.SearchAllBtn, Qt::LeftButton);
    // The count stays at 1 because a failed load also counts as the run's load, so the second
    // search raises no further error.
    EXPECT_EQ(Dialogs::asked().size(), 1u);
    EXPECT_EQ(w.ResultST->text(), "1 clues not found!");
    EXPECT_EQ(clist(1), "typed 1");
}

// A store read from a dictionary database, as the dictionary windows load it, answers each
// look-up with the definition read for that answer; a database that fails later is reported
// once, as a failed load is, and its answers are misses.
TEST_F(ClueLookupTest, LookUpsReadEachDefinitionFromTheDatabaseWhenAsked)
{
    dicttest::FixtureFolder folder;
    const QString db = folder.path("Dictionary_English_Crypto.sqlite");
    DictLanguages::SQLRead(db);
    myDictionary = std::make_shared<ADictionary>(db);
    dictbuild = true;
    // Loading reads no definitions; the counter rises only as answers are looked up.
    EXPECT_EQ(myDictionary->DefinitionsRead(), 0);
    place({"ANT", "bee", "ZQX"});
    ClueEntryWnd& w = open();
    QTest::mouseClick(w.SearchBtn, Qt::LeftButton);
    EXPECT_EQ(clist(1), "a small insect");
    EXPECT_EQ(myDictionary->DefinitionsRead(), 1);
    QTest::mouseClick(w.SearchAllBtn, Qt::LeftButton);
    EXPECT_EQ(clist(2), "a flying insect");
    EXPECT_EQ(w.ResultST->text(), "1 clues not found!");
    // Definitions are not kept between look-ups. Search read ANT once, then Search All read ANT
    // again and bee, giving 1 + 2 = 3. ZQX has no entry and costs no read.
    EXPECT_EQ(myDictionary->DefinitionsRead(), 3);

    QFile spoiled(db);
    // ReadWrite keeps the existing content, whereas WriteOnly alone would truncate the file and
    // make size() 0, leaving nothing to overwrite.
    ASSERT_TRUE(spoiled.open(QIODevice::ReadWrite));
    spoiled.write(QByteArray(spoiled.size(), 'Z'));
    // Closing flushes the overwritten bytes, so the next search meets the damaged database.
    spoiled.close();
    Dialogs::script({DialogAnswer::press("OK")});
    QTest::mouseClick(w.SearchAllBtn, Qt::LeftButton);
    ASSERT_EQ(Dialogs::asked().size(), 1u);
    EXPECT_EQ(Dialogs::asked()[0].message, "Dictionary Error");
    EXPECT_TRUE(Dialogs::asked()[0].explanation.endsWith("Check the manual.(Nil)"));
    // ANT and bee were found a moment ago but now count as misses along with ZQX, and the clues
    // already filled in stay as they were.
    EXPECT_EQ(w.ResultST->text(), "3 clues not found!");
    EXPECT_EQ(clist(1), "a small insect");
}

} // namespace
