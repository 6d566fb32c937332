// Letter case follows the language: the Turkish pairs (i with İ, ı with I) under a Turkish
// print language, a Turkish or Azerbaijani locale, or a text holding ı or İ; a Greek word
// lower-cased as a word; one character per letter whatever the rule. Every expectation is
// written out as the language writes it.
#include "platform/system.h"
#include "text/letters.h"

#include <gtest/gtest.h>

namespace {

// Runs each test under a locale of its choosing and puts the system's back.
class CaseRules : public ::testing::Test {
protected:
    void TearDown() override { Letters::setCaseLocale(QString()); }
};

QString u(const char* utf8) { return QString::fromUtf8(utf8); }

TEST_F(CaseRules, TurkishUnderItsLanguageItsLocaleOrItsLetters)
{
    const struct {
        const char* what;
        const char* language;
        const char* locale;
    } turkish[] = {
        {"the print language tr", "tr", "en_US"},
        {"a print language given as TR", "TR", "de_DE"},
        {"a tr_TR locale", "Default", "tr_TR"},
        {"an Azerbaijani locale", "", "az_AZ"},
    };
    for (const auto& t : turkish) {
        Letters::setCaseLocale(QString::fromLatin1(t.locale));
        const QString language = QString::fromLatin1(t.language);
        EXPECT_EQ(Letters::caseRule(language), Letters::CaseRule::Turkish) << t.what;
        EXPECT_EQ(Letters::upperLetters(u("istanbul"), language), u("İSTANBUL")) << t.what;
        EXPECT_EQ(Letters::upperLetters(u("ılık"), language), u("ILIK")) << t.what;
        EXPECT_EQ(Letters::lowerLetters(u("İSTANBUL"), language), u("istanbul")) << t.what;
        EXPECT_EQ(Letters::lowerLetters(u("ILIK"), language), u("ılık")) << t.what;
        EXPECT_EQ(Letters::lowerLetters(u("KIZ"), language), u("kız")) << t.what;
        EXPECT_EQ(Letters::upperKey(u("iki"), Letters::caseRule(language)), u("İKİ")) << t.what;
    }

    // Another language on another system: the text's own ı or İ makes it Turkish, and
    // nothing else does.
    Letters::setCaseLocale(QStringLiteral("en_US"));
    for (const char* language : {"", "Default", "de", "fr"}) {
        const QString l = QString::fromLatin1(language);
        EXPECT_EQ(Letters::caseRule(l), Letters::CaseRule::Common) << language;
        EXPECT_EQ(Letters::upperLetters(u("kite"), l), u("KITE")) << language;
        EXPECT_EQ(Letters::lowerLetters(u("KITE"), l), u("kite")) << language;
        EXPECT_EQ(Letters::upperLetters(u("ılık"), l), u("ILIK")) << language;
        EXPECT_EQ(Letters::lowerLetters(u("ŞEHİR"), l), u("şehir")) << language;
        EXPECT_EQ(Letters::lowerLetters(u("İSTANBUL")), u("istanbul")) << language;
    }
    // Codes that only begin like Turkish's, and the neutral locale.
    for (const char* code : {"tre", "azb_XX", "t"}) {
        Letters::setCaseLocale(QString::fromLatin1(code));
        EXPECT_EQ(Letters::caseRule(QString::fromLatin1(code)), Letters::CaseRule::Common) << code;
    }
}

TEST_F(CaseRules, AGreekWordIsLowerCasedAsAWordAndKeepsItsTonos)
{
    Letters::setCaseLocale(QStringLiteral("el_GR"));
    const std::pair<const char*, const char*> lower[] = {
        {"ΉΛΙΟΣ", "ήλιος"},
        {"ΣΧΟΛΕΊΟ", "σχολείο"},
        {"ΔΆΣΚΑΛΟΣ", "δάσκαλος"},
        {"Ο ΦΊΛΟΣ ΜΟΥ", "ο φίλος μου"},    // each word of a clue ends by itself
        {"ΦΊΛΟΣ.", "φίλος."},                // a full stop ends the word
        {"ΣΑΣ", "σας"},                       // the first sigma starts the word
        {"Σ", "σ"},                           // a letter alone is no word's end
        {"ΑΣ\u0301Β", "ασ\u0301β"},          // a mark between is passed over
    };
    for (const auto& [in, out] : lower)
        EXPECT_EQ(Letters::lowerLetters(u(in)), u(out)) << in;

    const std::pair<const char*, const char*> upper[] = {
        {"ευφυΐα", "ΕΥΦΥΪΑ"},          // no small letter left among the capitals
        {"προϋπόθεση", "ΠΡΟΫΠΌΘΕΣΗ"},
        {"ΰψος", "ΫΨΟΣ"},
        {"ήλιος", "ΉΛΙΟΣ"},            // the tonos stays as typed
        {"σχολείο", "ΣΧΟΛΕΊΟ"},
    };
    for (const auto& [in, out] : upper) {
        EXPECT_EQ(Letters::upperLetters(u(in)), u(out)) << in;
        // The key of a word and of its spelling in capitals is one.
        EXPECT_EQ(Letters::upperKey(u(in), Letters::CaseRule::Common), u(out)) << in;
    }
}

// A letter whose other case is longer keeps its one character under either rule.
TEST_F(CaseRules, EveryRuleKeepsOneCharacterALetter)
{
    const QString words[] = {u("straße"), u("İSTANBUL"), u("ıi"), u("ΐΰ"), u("ﬁsh"), u("ǅ")};
    for (const Letters::CaseRule rule : {Letters::CaseRule::Common, Letters::CaseRule::Turkish})
        for (const QString& w : words) {
            EXPECT_EQ(Letters::upperLetters(w, rule).size(), w.size()) << w.toStdString();
            EXPECT_EQ(Letters::lowerLetters(w, rule).size(), w.size()) << w.toStdString();
        }
    EXPECT_EQ(Letters::upperLetters(u("straße"), Letters::CaseRule::Turkish), u("STRAßE"));
    EXPECT_EQ(Letters::upperKey(u("straße"), Letters::CaseRule::Common), u("STRASSE"));
}

// Run by CTest under a Turkish locale (text.TurkishSystemLocale): the system's own locale,
// as Qt reads it, makes the rule Turkish with no print language.
TEST(CaseUnderTheSystemLocale, TurkishWhereTheSystemIsTurkish)
{
    if (!platform::localeIdentifier().startsWith(QLatin1String("tr")))
        GTEST_SKIP() << "run under LANG=tr_TR.UTF-8 by CTest";
    EXPECT_EQ(Letters::caseRule(QStringLiteral("Default")), Letters::CaseRule::Turkish);
    EXPECT_EQ(Letters::upperLetters(u("silgi")), u("SİLGİ"));
    EXPECT_EQ(Letters::lowerLetters(u("ILIK")), u("ılık"));
}

} // namespace
