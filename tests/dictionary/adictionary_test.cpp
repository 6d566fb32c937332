/*
 * Checks a dictionary store from end to end: cutting text lines into keys and definitions, looking
 * up, editing and saving them, and searching the keys by pattern. Lines reach the store through
 * the shared global list tempwc, which BuildFrom fills just before it constructs the store. The
 * pattern tests build one store per test from a fixture file, then compare what a search returns
 * with lists whose order counts too. Building and searching also touch the global word and clue
 * lists, so some tests check those as well as the store.
 */
#include "dictfixture.h"
#include "common/testing.h"

#include "common/dictionarykeys.h"
#include "dictdata/adictionary.h"
#include "dictdata/dictkeyindex.h"
#include "model/globals.h"
#include "platform/errors.h"

#include <QTemporaryDir>

namespace {

using platform::DialogAnswer;
using platform::Dialogs;

// The constructor gets no lines as an argument: it takes them from Globals::tempwc, so the list
// must be emptied and filled before the return. Without the redim(-1), lines of an earlier build
// would join this one. An empty `lines` leaves tempwc empty, which is the load error case.
ADictionary BuildFrom(const QStringList& lines)
{
    Globals::tempwc.redim(-1);
    for (const QString& l : lines)
        Globals::tempwc.append(l);
    return ADictionary(QString());
}

using vpxtest::Keys;

QStringList ToList(const platform::GrowArray<QString>& a)
{
    QStringList out;
    for (const QString& s : a)
        out << s;
    return out;
}

class ADictionaryTest : public vpxtest::ProgramTest {};

TEST_F(ADictionaryTest, LinesAreCutAtTheFirstColonAndTheFirstLineOfAKeyWins)
{
    // Seven lines give five keys: spaces around a key are dropped and its case is raised, so the
    // second and third lines repeat CAT and lose to "a pet". Only the first colon cuts, so RATIO
    // keeps "1:2". Spaces before a definition go, those after it stay.
    ADictionary d = BuildFrom({QStringLiteral("cat : a pet"), QStringLiteral("CAT: feline"), QStringLiteral(" Cat :x"),
                               QStringLiteral("ratio : 1:2"), QStringLiteral("ice cream :  frozen dessert  "),
                               QStringLiteral("dog :"), QStringLiteral(": nothing")});
    EXPECT_EQ(Keys(d), (QStringList{QStringLiteral("CAT"), QStringLiteral("RATIO"), QStringLiteral("ICE CREAM"),
                                    QStringLiteral("DOG"), QString()}));
    EXPECT_EQ(d.GetDefinition(QStringLiteral("CAT")), QStringLiteral("a pet"));
    EXPECT_EQ(d.GetDefinition(QStringLiteral("cat")), QStringLiteral("a pet"));
    EXPECT_EQ(d.GetDefinition(QStringLiteral("RATIO")), QStringLiteral("1:2"));
    EXPECT_EQ(d.GetDefinition(QStringLiteral("ICE CREAM")), QStringLiteral("frozen dessert  "));
    EXPECT_EQ(d.GetDefinition(QStringLiteral("DOG")), QString());
    EXPECT_EQ(d.GetDefinition(QString()), QStringLiteral("nothing"));
    // A missing key gives a sentence, not an error, and repeats the word as it was asked for, in
    // its own case.
    EXPECT_EQ(d.GetDefinition(QStringLiteral("zebu")), QStringLiteral("zebu is not in this Dictionary"));
    EXPECT_EQ(d.wordList, Keys(d));
    EXPECT_EQ(Globals::dictwordlist.count(), 5);
    EXPECT_EQ(Globals::dictclues.count(), 0);
}

// Two dictionaries with byte-order marks joined: a mark at a line's start is no part of its
// key, and a key or definition holding one reads back as it was stored.
TEST_F(ADictionaryTest, ByteOrderMarksAtLineStartsAreNoPartOfTheKey)
{
    const QString bom(QChar(0xFEFF));
    ADictionary d = BuildFrom({bom + "a : first", bom + "b : second", "c : " + bom + "kept"});
    EXPECT_EQ(Keys(d), (QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}));
    EXPECT_TRUE(d.HasKey(QStringLiteral("B")));
    EXPECT_EQ(d.GetDefinition(QStringLiteral("B")), QStringLiteral("second"));
    EXPECT_EQ(d.GetDefinition(QStringLiteral("C")), bom + "kept");

    // The index must tell a key with a mark from the same key without one. Decoding that strips a
    // leading mark would read key 0 back as plain B, and the search for B has to pass over it and
    // give 1.
    DictSearch::KeyIndex keys;
    for (const QString& k : {bom + "B", QStringLiteral("B"), bom + "\u00c9T\u00c9"})
        keys.append(k.toUtf8());
    EXPECT_EQ(keys.keyAt(0), bom + "B");
    EXPECT_EQ(keys.keyAt(2), bom + "\u00c9T\u00c9");
    EXPECT_EQ(keys.find(QByteArrayView("B")), 1);
}

TEST_F(ADictionaryTest, NoLinesShowsTheLoadErrorOnceAndGivesAnEmptyStore)
{
    Dialogs::script(DialogAnswer::press(QStringLiteral("OK")));
    ADictionary d = BuildFrom({});
    ASSERT_EQ(Dialogs::asked().size(), 1u);
    EXPECT_EQ(Dialogs::asked()[0].message, QStringLiteral("Dictionary Error"));
    EXPECT_TRUE(Dialogs::asked()[0].explanation.endsWith(QStringLiteral("Check the manual.(Nil)")));
    EXPECT_EQ(d.Count(), 0);
    EXPECT_EQ(d.GetDefinition(QStringLiteral("ZEBU")), QStringLiteral("ZEBU is not in this Dictionary"));
}

TEST_F(ADictionaryTest, EditingKeepsTheSortedListAndTheLetterIndex)
{
    ADictionary d;
    EXPECT_FALSE(d.AddToDictionary(QStringLiteral("123"), QStringLiteral("x")));
    EXPECT_TRUE(d.AddToDictionary(QStringLiteral("owl"), QStringLiteral("a bird")));
    EXPECT_FALSE(d.AddToDictionary(QStringLiteral("OWL"), QStringLiteral("other")));
    EXPECT_EQ(d.GetDefinition(QStringLiteral("OWL")), QStringLiteral("a bird"));
    // Entry k counts the words whose first letter is at or before the k-th of the alphabet. O is
    // the 15th, so OWL raises entries 15 to 26 by one; the refused second OWL must not raise them
    // again.
    for (int k = 0; k <= 26; ++k)
        EXPECT_EQ(d.wordIndex.at(k), k >= 15 ? 1 : 0) << k;
    EXPECT_TRUE(d.AddToDictionary(QStringLiteral("cat"), QStringLiteral("a pet")));
    EXPECT_EQ(d.wordList, (QStringList{QStringLiteral("CAT"), QStringLiteral("OWL")}));
    EXPECT_TRUE(d.RemoveFromDictionary(QStringLiteral("owl")));
    EXPECT_FALSE(d.RemoveFromDictionary(QStringLiteral("owl")));
    EXPECT_EQ(d.wordList, QStringList{QStringLiteral("CAT")});
    EXPECT_EQ(d.wordIndex.at(2), 0);
    EXPECT_EQ(d.wordIndex.at(3), 1); // CAT's raise stays, OWL's is gone
    EXPECT_EQ(d.wordIndex.at(15), 1);
    // With false the last argument replaces the definition; with true the text becomes the new key
    // and the definition moves along with it.
    EXPECT_TRUE(d.EditDictionaryEntry(QStringLiteral("cat"), QStringLiteral("feline"), false));
    EXPECT_EQ(d.GetDefinition(QStringLiteral("CAT")), QStringLiteral("feline"));
    EXPECT_TRUE(d.EditDictionaryEntry(QStringLiteral("cat"), QStringLiteral("puss"), true));
    EXPECT_EQ(d.GetDefinition(QStringLiteral("PUSS")), QStringLiteral("feline"));
    EXPECT_THROW(d.EditDictionaryEntry(QStringLiteral("gnu"), QStringLiteral("x"), true), platform::KeyNotFoundException);
}

TEST_F(ADictionaryTest, SaveWritesKeyColonDefinitionAndCarriageReturnsOnlyAfterAChange)
{
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(QStringLiteral("custom.txt"));
    ADictionary d;
    // Nothing has changed yet, so saving must not even create the file.
    d.SaveCustomDictionary(path);
    EXPECT_FALSE(QFile::exists(path));
    d.AddToDictionary(QStringLiteral("cat"), QStringLiteral("a pet"));
    d.AddToDictionary(QStringLiteral("dog"), QStringLiteral("a friend"));
    d.SaveCustomDictionary(path);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("CAT : a pet\rDOG : a friend\r"));
    EXPECT_FALSE(d.DictionaryChanged);
}

// ---- pattern search ----

struct PatternCase {
    const char* pattern;
    QStringList expected;
};

class PatternSearchTest : public vpxtest::ProgramTest {
protected:
    // The language is set for each test because the search depends on it and one test below
    // changes it.
    void SetUp() override
    {
        ProgramTest::SetUp();
        Globals::PrintLanguage = QStringLiteral("Default");
        store = std::make_shared<ADictionary>(BuildFrom(dicttest::FixtureLines(QStringLiteral("fixture_en.txt"))));
    }
    QStringList Find(const QString& pattern)
    {
        platform::GrowArray<QString> r;
        store->FindInDictionary(pattern, r);
        return ToList(r);
    }
    std::shared_ptr<ADictionary> store;
};

TEST_F(PatternSearchTest, PatternsFindTheWordsTheirTranslationDescribes)
{
    // The key 123 is taken out because even the widest pattern asks for letters at the start of a
    // key.
    const QStringList everyLetterKey = [this] {
        QStringList k = Keys(*store);
        k.removeAll(QStringLiteral("123"));
        return k;
    }();
    // A pattern covers the first run of letters, not the whole key: {5} finds TABLE TOP since a
    // space follows TABLE. Plain CAT needs one letter before it, so it finds SCAT and not CAT. The
    // letter before a brace may repeat, so ABBEY fits AB{2} as ABB and EY. Lower-case ab finds
    // nothing, as keys are upper case and case counts.
    const std::vector<PatternCase> cases{
        {".*", everyLetterKey},
        {"", everyLetterKey},
        {"{5}", {"STATE", "ABBEY", "HOUSE", "TABLE TOP", "NAÏVE", "RATIO"}},
        {"{2}", {"AB", "ÇA", "ÖL"}},
        {"{3}", {"ANT", "BEE", "CAT", "ÉTÉ"}},
        {"{6,}", {"HOUSES"}},
        {"CAT", {"SCAT"}},
        {"C.T", {"SCAT", "SCOT"}},
        {"ST{2}", {"STAR", "STEM", "STOP"}},
        {"AB{1,}", {"ABLE", "ABBEY"}},
        {"AB{2}", {"ABLE", "ABBEY"}},
        {"{1,3}É", {"ÉTÉ", "CAFÉ"}},
        {"É{1,}", {"ÉTÉ"}},
        {"{1,4}P", {"STOP"}},
        {"ZZZ", {}},
        {"ab{1,}", {}},
    };
    for (const auto& c : cases) {
        QStringList expected;
        for (const QString& e : c.expected)
            expected << e;
        EXPECT_EQ(Find(QString::fromUtf8(c.pattern)), expected) << c.pattern;
    }
}

TEST_F(PatternSearchTest, TranslationMatchesTheWrittenForms)
{
    EXPECT_EQ(DictPattern::Translate(QStringLiteral(".*")), QStringLiteral("^\\pL{1,}(?=$|\\PL)\\b"));
    EXPECT_EQ(DictPattern::Translate(QStringLiteral("{5}")), QStringLiteral("^\\pL{5}(?=$|\\PL)\\b"));
    EXPECT_EQ(DictPattern::Translate(QStringLiteral("AB{1,}")), QStringLiteral("^AB+\\pL{1,}(?=$|\\PL)\\b"));
    EXPECT_EQ(DictPattern::Translate(QStringLiteral("CAT")), QStringLiteral("^\\pLCAT(?=$|\\PL)\\b"));
}

TEST_F(PatternSearchTest, EveryRefusedCharacterFailsBeforeAnyWordIsTested)
{
    const QString refused = QStringLiteral(" ?-!()[]^$+\\|':;/\"#&@<>=~%_\t");
    for (const QChar c : refused) {
        platform::GrowArray<QString> r;
        // Old entries are put in both lists to show that a refused search still empties them
        // before it throws.
        r.append(QStringLiteral("stale"));
        Globals::dictclues.append(QStringLiteral("stale"));
        // Some of these, such as A-B or A B, are valid regular expressions, so the exception has
        // to come from the character check and not from the expression engine.
        EXPECT_THROW(store->FindInDictionary(QStringLiteral("A") + c + QStringLiteral("B"), r), platform::RegExException)
            << "character U+" << QString::number(c.unicode(), 16).toStdString();
        EXPECT_EQ(r.count(), 0);
        EXPECT_EQ(Globals::dictclues.count(), 0);
        EXPECT_FALSE(DictPattern::IsAllowed(QString(c)));
    }
    for (const char* ok : {"{3}", "A{2,}", "É.Ç", "9", "{1,4}P"})
        EXPECT_TRUE(DictPattern::IsAllowed(QString::fromUtf8(ok))) << ok;
}

TEST_F(PatternSearchTest, MalformedExpressionRaisesThePatternError)
{
    platform::GrowArray<QString> r;
    // Each character here is allowed, so the pattern passes that check and fails later, as an
    // expression whose minimum of 3 is above its maximum of 1.
    EXPECT_THROW(store->FindInDictionary(QStringLiteral("{3,1}"), r), platform::RegExException);
    EXPECT_EQ(r.count(), 0);
}

TEST_F(PatternSearchTest, ChineseIgnoresThePatternAndListsEveryKey)
{
    // The store was built under the default language, so the search itself must read this setting.
    // The pattern holds two refused characters, yet nothing is thrown, and the key 123 is listed
    // too.
    Globals::PrintLanguage = QStringLiteral("cn");
    EXPECT_EQ(Find(QStringLiteral("?!")), Keys(*store));
}

} // namespace
