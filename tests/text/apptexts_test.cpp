// The text table: exact default texts, keys, the lookup path and the list of every constant
// the program's documents name.
#include "common/testing.h"

#include "platform/textlookup.h"
#include "text/app.h"

#include <QFile>
#include <QSet>
#include <QTextStream>

#include <functional>

namespace {

// Installs translations for one test and removes them afterwards.
class TranslationsTest : public ::testing::Test {
protected:
    // Runs after each test of the fixture, also when an assertion ends it early. The installed
    // table outlives the test body, and the other tests read French and German texts expecting the
    // defaults, so a table left in place would make them depend on the order of the run.
    void TearDown() override { platform::setTranslations({}); }
};

// One text to check: the constant, a way to read it in a given language, and the exact string it
// must give.
struct ExactText {
    // The bare constant, without the "App." prefix; the key lookup adds that prefix itself.
    const char* name;
    // Takes the language as an argument, so one row can be read in several languages.
    std::function<QString(const QString&)> read;
    QString expected;
};

// Builds a row from one identifier, so the name in the messages and the accessor called cannot
// drift apart: TEXT_CASE(kFileQuit, "Exit") gives the name "kFileQuit", a call of
// App::kFileQuit(l) and the expected text "Exit". The text must be a string literal, though it may
// be split into adjacent pieces, which the language joins. A text put together at run time needs
// an ExactText written out.
#define TEXT_CASE(n, s) ExactText{#n, [](const QString& l) { return App::n(l); }, QStringLiteral(s)}

// The rows are grouped by the detail that a careless edit or an editor's trimming would lose, such
// as a blank at the end. They are compared as whole strings, so odd spellings and doubled words in
// them are part of the expected value and must change together with the table.
std::vector<ExactText> trickyTexts()
{
    // Used by the last row alone, which is joined at run time so that its runs of blanks can be
    // counted. They do not pad to a common column: ".*" and 8 blanks take 10 characters, "{x}" and
    // 6 take 9, "{x,y}" and 3 take 8, "{x,}" and 5 take 9. Keep the counts as they are.
    const QString lf = QStringLiteral("\n");
    return {
        // trailing blanks
        TEXT_CASE(kWordScrambleTitle1, "Make your selections clicking the buttons below and then click OK. "),
        TEXT_CASE(kPrefsInstructions7, "Warning: Some layouts impose restrictions on the length of the clue. "),
        TEXT_CASE(kPreferencesTitle4,
                  "You can set the amount of time Vorpalix will try to place the words from the wordlist. "),
        TEXT_CASE(kInstruct5, "Instructions: Crack the code below to complete the Crossword Puzzle. List the words "
                              "as you find them in the space provided. "),
        TEXT_CASE(kWorksheetMsgPT, "Communicative Crossword "),
        // quotes inside, trailing blank
        TEXT_CASE(kPrintJumble10, "Not all words in the list will satisfy the conditions to create the Cartoon "
                                  "Jumble. Use the \"Test Word\" button to check and then click OK. "),
        TEXT_CASE(kPrintJumble, "Not all words in the list will satisfy the conditions to create the Jumble Word "
                                "Puzzle. Use the \"Test Word\" button to check. Make your selections and then "
                                "click OK. "),
        // leading blanks
        TEXT_CASE(kClueError1, " clue is missing. Do you want to continue printing?"),
        TEXT_CASE(kClueError2, " clue(s) are missing. Do you want to continue printing?"),
        // trailing and embedded line feeds, tabs
        TEXT_CASE(kInstruct1, "Instructions: Unscramble each anagram clue to find the answers\n"),
        TEXT_CASE(kClueToolMsg, "You haven't entered any clues yet!\n"),
        TEXT_CASE(kErrorAlert11, "The word doesn't seem to fit and has been deleted.\n"),
        TEXT_CASE(kErrorAlert19, "You have loaded a wordlist but you still need to add the CLUES.\nClose this "
                                 "window and add the clues before printing."),
        TEXT_CASE(kErrorAlert20, "The Definition Puzzle will print but NO Solution will be available using this "
                                 "option.\nFor best results create a complete Crossword and use the Current "
                                 "button.\n"),
        TEXT_CASE(kAutoInstruct3,
                  "Create a Crossword from a wordlist including clues. \nFormat = Word : Clue"),
        TEXT_CASE(kDictionaryError2, "Problem loading dictionary. Please locate the file 'Default Dictionary.txt' "
                                     "in the Vorpalix application folder.\n"),
        TEXT_CASE(kImportTitle2,
                  "eg   Word : Clue      OR  Word Clue\n       Word : Clue              Word Clue"),
        TEXT_CASE(kImportTitle3, "Word\tClue"),
        TEXT_CASE(kWorksheetMsg12, "Create Crossword Puzzle - Use the Current wordlist, Open a New wordlist or "
                                   "create a Dictionary wordlist for this Standard Crossword Puzzle.\n"),
        // popup lists: LF between items, none after the last
        TEXT_CASE(kDropShadow, "Drop Shadow\nBlackouts + Grid\nBlackouts\nPlain - No Grid"),
        TEXT_CASE(kDropShadow1, "Drop Shadow\nPlain - No Grid"),
        TEXT_CASE(kUppercase, "Lowercase\nUppercase"),
        TEXT_CASE(kDefnLines1, "1 Line\n2 Lines\n3 Lines\n4 Lines"),
        // ampersands
        TEXT_CASE(kBlackWhitePrinting, "Black && White Printing"),
        TEXT_CASE(kPrintJumble10Tip, "Drag & Drop Graphic Here"),
        // doubled blanks, odd spellings, the Italian default
        TEXT_CASE(kHTML3, "Enter a Title for your Puzzle.  NB: Don't use single quotes ' in these boxes!"),
        TEXT_CASE(kOpenBtn, "Apri una Lista"),
        TEXT_CASE(kHelpMsg1,
                  "Locate/download the DIvevUde.pdf for an explanation of the program features and for sample "
                  "printouts."),
        TEXT_CASE(kErrorAlert13, "The file that you have just Opened appears to be in the wrong format. The "
                                 "Vorpalix will try extract as many words as possible.\n"),
        TEXT_CASE(kFileQuit, "Exit"),
        TEXT_CASE(kSetsizeMsg, "Relocation Error"),
        // the long multi-paragraph descriptions
        TEXT_CASE(kWorksheetMsgPT1,
                  "This crossword was suggested by Odrin a language teacher for an oracy exercise.\n\n"
                  "Students work in pairs with a barrier between them, one student has all the down words and the "
                  "other has the across words.\n\n"
                  "They try to get  each other  to complete the crossword by defining the term they have in front "
                  "of them (without saying the word) to their partner.\n\n"
                  "The crossword type could also be used for lower ability students by giving them half the "
                  "words.\n"),
        TEXT_CASE(kWorksheetMsgPT15,
                  "Similar to the Cartoon Jumble.\n\n"
                  "Firstly users have to unscramble the the words but this time with the help of the clues. \n\n"
                  "Next they need to unscramble the letters that are boxed in each of the words above to reveal "
                  "the final answer. \n\n"
                  "Remember the word that you select as the answer must contain letters that appear in other "
                  "words.\n\n"
                  "Use the TEST button to find out if there are sufficient letters to make the word you have "
                  "selected.\n"),
        TEXT_CASE(kWorksheetMsgPT19, "An excellent review worksheet.\n\n"
                                     "Answers on the left and definitions/clues are randomly arranged on the "
                                     "right. \n\n"
                                     "Simply place the number of the clue along side the matching definition. \n\n"),
        ExactText{"kSearchDictHelp", [](const QString& l) { return App::kSearchDictHelp(l); },
                  QStringLiteral(".*") + QString(8, ' ') + "= one or more letters" + lf +
                      "{x}" + QString(6, ' ') + "= exactly x letters" + lf +
                      "{x,y}" + QString(3, ' ') + "= min x, max y letters" + lf +
                      "{x,}" + QString(5, ' ') + "= min x to unlimited letters" + lf +
                      "AB{1,} = Words starting with 'AB' " + lf +
                      "{1,4}P = Four letters ending with 'P'"},
    };
}

// Installs no translations, so every language asked for has to fall back to the default text.
TEST(AppTexts, TrickyTextsAreExactInEveryLanguage)
{
    for (const auto& c : trickyTexts()) {
        // A null language, the word "Default" and two language codes; all four must read alike.
        for (const QString& lang : {QString(), QStringLiteral("Default"), QStringLiteral("fr"), QStringLiteral("de")}) {
            // A mismatch does not stop the loop, so one run reports every text and language that
            // differs.
            EXPECT_EQ(c.read(lang), c.expected) << c.name << " in language \"" << lang << "\"";
        }
        // The table row and the key lookup give the same text.
        EXPECT_EQ(App::lookup(QStringLiteral("App.") + QLatin1String(c.name)), c.expected) << c.name;
    }
}

TEST(AppTexts, InstructionTextsEndAsStored)
{
    EXPECT_TRUE(App::kInstruct5().endsWith(QStringLiteral("provided. ")));
    // These three must stay without a closing full stop, unlike kInstruct13 below, whose whole
    // text is compared, full stop included.
    for (const QString& s : {App::kInstruct11(), App::kInstruct14(), App::kInstruct16()})
        EXPECT_FALSE(s.endsWith('.')) << s;
    // The line feed belongs to the stored text.
    EXPECT_TRUE(App::kInstruct1().endsWith(QStringLiteral("answers\n")));
    EXPECT_EQ(App::kInstruct13(), QStringLiteral("Unjumble each of the words and then use the boxed letters to form "
                                                 "the final Jumble word."));
}

TEST(AppTexts, KeysAreUniqueAndWellFormedAndTextsNeverEmpty)
{
    // Filled while the table is walked, so that each key is compared with those before it.
    QSet<QString> keys;
    for (const auto& e : App::table()) {
        const QString key = QString::fromLatin1(e.key);
        EXPECT_TRUE(key.startsWith(QStringLiteral("App.k"))) << key;
        // Has to come before the insert; after it, each key would be found as its own duplicate.
        EXPECT_FALSE(keys.contains(key)) << "duplicate key " << key;
        keys.insert(key);
        // Texts are decoded as UTF-8, while keys are read as Latin-1.
        EXPECT_FALSE(QString::fromUtf8(e.text).isEmpty()) << key;
    }
    // The key keeps the name's own capitals.
    EXPECT_TRUE(keys.contains(QStringLiteral("App.kFileExporthtml")));
    // The set compares with case, so this spelling is a different key from the one above.
    EXPECT_FALSE(keys.contains(QStringLiteral("App.kFileExportHTML")));
}

TEST(AppTexts, EveryNamedConstantIsInTheTable)
{
    QFile f(QStringLiteral(VPX_TEST_DATA "/text_constant_names.txt"));
    // Ends the test here, since an unopened file would give no names and the loop below would
    // check nothing.
    ASSERT_TRUE(f.open(QIODevice::ReadOnly | QIODevice::Text)) << f.fileName();
    // A set would swallow a repeated key and upset the count at the end; the test above checks
    // that there are none.
    QSet<QString> keys;
    for (const auto& e : App::table())
        keys.insert(QString::fromLatin1(e.key));
    QTextStream in(&f);
    // Counts the names of both files, so it must not be reset between them.
    int names = 0;
    while (!in.atEnd()) {
        const QString name = in.readLine().trimmed();
        // Blank lines, and lines of blanks alone after trimming, are not names and must not be
        // counted.
        if (name.isEmpty())
            continue;
        ++names;
        EXPECT_TRUE(keys.contains(QStringLiteral("App.") + name)) << "missing constant " << name;
    }
    // Guards against a list cut short: with few or no lines the loop would pass having checked
    // little.
    EXPECT_GT(names, 500);
    // Texts of our own are listed apart; together the two lists name the whole table.
    QFile own(QStringLiteral(VPX_TEST_DATA "/text_own_names.txt"));
    ASSERT_TRUE(own.open(QIODevice::ReadOnly | QIODevice::Text)) << own.fileName();
    QTextStream ownIn(&own);
    while (!ownIn.atEnd()) {
        const QString name = ownIn.readLine().trimmed();
        if (name.isEmpty())
            continue;
        // Goes on from the first list's count.
        ++names;
        EXPECT_TRUE(keys.contains(QStringLiteral("App.") + name)) << "missing constant " << name;
    }
    // Each name was looked up above, so equal counts mean that no key is left unlisted. This needs
    // each name to stand once across both files: a name in both would count twice against a single
    // key.
    EXPECT_EQ(keys.size(), names) << "the table holds constants that neither list names";
}

// Constants that read alike keep entries of their own, so one can be translated or reworded
// without the other.
TEST(AppTexts, SameTextStaysTwoEntries)
{
    EXPECT_EQ(App::kFileExportTabSeparated(), QStringLiteral("Tab Separated..."));
    EXPECT_EQ(App::kFileImportTabSeparated(), QStringLiteral("Tab Separated..."));
    EXPECT_EQ(App::kFileExportColonSeparated(), App::kFileImportColonSeparated());
    // The translation test below relies on this pair sharing the default "OK".
    EXPECT_EQ(App::kApply(), App::kManualOK());
    EXPECT_EQ(App::kHTML1(), App::kHTML2());
    EXPECT_EQ(App::kSaveList(), App::kSave());
}

TEST(AppTexts, UnknownKeyGivesEmptyText)
{
    // Null is stricter than empty: an entry holding an empty string would not pass.
    EXPECT_TRUE(App::lookup(QStringLiteral("App.kNoSuchText")).isNull());
    // The next line finds the same name with its prefix, so the missing prefix alone makes this
    // fail.
    EXPECT_TRUE(App::lookup(QStringLiteral("kFile")).isEmpty()); // the key needs its class prefix
    EXPECT_EQ(App::lookup(QStringLiteral("App.kFile")), QStringLiteral("File"));
}

TEST_F(TranslationsTest, AccessorHandsKeyAndLanguageToTheLookup)
{
    // Nested by language, then by full key, then the text.
    platform::setTranslations({{QStringLiteral("fr"),
                                {{QStringLiteral("App.kApply"), QStringLiteral("Valider")},
                                 {QStringLiteral("App.kInstruct1"), QStringLiteral("Anagrammes\n")}}}});
    // The accessor and the key lookup are separate ways in, and both must see the installed text.
    EXPECT_EQ(App::kApply(QStringLiteral("fr")), QStringLiteral("Valider"));
    EXPECT_EQ(App::lookup(QStringLiteral("App.kApply"), QStringLiteral("fr")), QStringLiteral("Valider"));
    // Another key with the same default text is not touched, nor is another language.
    EXPECT_EQ(App::kManualOK(QStringLiteral("fr")), QStringLiteral("OK"));
    // Without a language the default is given, even while French is installed.
    EXPECT_EQ(App::kApply(), QStringLiteral("OK"));
    // A language that has no translations installed falls back to the default too.
    EXPECT_EQ(App::kApply(QStringLiteral("de")), QStringLiteral("OK"));
    // No caching: a changed table is seen at the next read.
    platform::setTranslations({});
    // The same call gave "Valider" above, so a text kept from the first read would show here.
    EXPECT_EQ(App::kApply(QStringLiteral("fr")), QStringLiteral("OK"));
    EXPECT_EQ(App::kInstruct1(QStringLiteral("fr")), App::kInstruct1());
}

} // namespace
