// Every reader of a word list puts its words in capitals by the case rule of the list: the
// Turkish one under the print language "tr", under a Turkish locale, or wherever a line of the
// list holds ı or İ; the common one otherwise, so that an English list keeps its I.
#include "common/testing.h"

#include "text/letters.h"
#include "wordlists/listrules.h"

namespace {

QString u(const char* utf8) { return QString::fromUtf8(utf8); }

class ListCase : public ::testing::Test {
protected:
    void SetUp() override { Letters::setCaseLocale(QStringLiteral("en_US")); }
    void TearDown() override { Letters::setCaseLocale(QString()); }
};

// Each reader's words, sorted, from the same lines.
QStringList sortedWords(QStringList l)
{
    l.sort();
    return l;
}

struct ReaderWords {
    QStringList plain, secondGrid, clipboard, handedOver;
};

ReaderWords readByEveryReader(const QStringList& lines, const QString& language)
{
    return {sortedWords(WordLists::loadlistWords(lines, 5, language)), sortedWords(WordLists::flistWords(lines, language)),
            sortedWords(WordLists::clipboardWords(lines.join(QLatin1Char('\n')), language)),
            sortedWords(WordLists::launchlistWords(lines, language).words)};
}

TEST_F(ListCase, EveryReaderTakesTheRuleOfTheWholeList)
{
    const QStringList turkish{u("ılık"), u("istanbul"), u("kız"), u("şehir"), u("silgi")};
    const QStringList turkishCapitals = sortedWords({u("ILIK"), u("İSTANBUL"), u("KIZ"), u("ŞEHİR"), u("SİLGİ")});
    // Without ı or İ a list is Turkish only by its language or the system's.
    const QStringList dotted{u("istanbul"), u("kite")};
    const struct {
        const char* what;
        const char* locale;
        const char* language;
        QStringList lines;
        QStringList words;
    } cases[] = {
        {"a Turkish list under the print language tr", "en_US", "tr", turkish, turkishCapitals},
        {"a Turkish list under a Turkish locale", "tr_TR", "Default", turkish, turkishCapitals},
        {"i alone, under a Turkish locale", "tr_TR", "Default", dotted, sortedWords({u("İSTANBUL"), u("KİTE")})},
        {"a Turkish list with ı in some lines, in another language", "en_US", "Default", turkish, turkishCapitals},
        {"i alone, under tr", "en_US", "tr", dotted, sortedWords({u("İSTANBUL"), u("KİTE")})},
        {"i alone, in German", "en_US", "de", dotted, sortedWords({u("ISTANBUL"), u("KITE")})},
        {"an English list, no print language", "en_US", "", {u("kite"), u("mill")}, sortedWords({u("KITE"), u("MILL")})},
    };
    for (const auto& c : cases) {
        Letters::setCaseLocale(QString::fromLatin1(c.locale));
        const ReaderWords r = readByEveryReader(c.lines, QString::fromLatin1(c.language));
        EXPECT_EQ(r.plain, c.words) << c.what;
        EXPECT_EQ(r.secondGrid, c.words) << c.what;
        EXPECT_EQ(r.clipboard, c.words) << c.what;
        EXPECT_EQ(r.handedOver, c.words) << c.what;
    }
}

} // namespace
