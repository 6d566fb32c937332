// The pattern search on the compact keys gives what the plain per-word match of the
// expression gives: the same words in the same order, over whole shipped dictionaries and
// over keys that are not letters only.
#include "dictfixture.h"
#include "common/testing.h"

#include "common/dictionarykeys.h"
#include "dictdata/adictionary.h"
#include "dictdata/dictkeyindex.h"
#include "dictdata/dictlanguages.h"
#include "model/globals.h"
#include "platform/errors.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace {

using vpxtest::Keys;

// The search as it was: the translated expression on every key ("refused" for a malformed one).
QStringList PlainMatch(const QStringList& keys, const QString& pattern)
{
    const QRegularExpression re(DictPattern::Translate(pattern), QRegularExpression::UseUnicodePropertiesOption);
    if (!re.isValid())
        return {QStringLiteral("refused")};
    QStringList out;
    for (const QString& k : keys)
        if (re.match(k).hasMatch())
            out << k;
    return out;
}

QStringList Search(ADictionary& d, const QString& pattern)
{
    platform::GrowArray<QString> results;
    try {
        d.FindInDictionary(pattern, results);
    } catch (const platform::RegExException&) {
        return {QStringLiteral("refused")};
    }
    QStringList out;
    for (const QString& s : results)
        out << s;
    return out;
}

std::shared_ptr<ADictionary> LoadBuilt(const QString& file)
{
    const QString path = QStringLiteral(VPX_BINARY_DIR "/resources/") + file;
    if (!QFileInfo::exists(path))
        return nullptr;
    DictLanguages::SQLRead(path);
    return std::make_shared<ADictionary>(path);
}

class DictSearchTest : public vpxtest::ProgramTest {};

TEST_F(DictSearchTest, WholeEnglishDictionaryMatchesThePlainSearch)
{
    auto d = LoadBuilt(QStringLiteral("Dictionary_English_Crypto.sqlite"));
    if (!d)
        GTEST_SKIP() << "the English dictionary is not built";
    EXPECT_GE(d->Count(), 77474); // every one-word lemma of the lexical data
    const QStringList keys = Keys(*d);
    for (const char* pattern : {".*", "{4}", "A{3}", "C.T", "ST{2,}..{1,4}", "{1,4}P", "..LY{1,}", "", "Q", "*",
                                "E{2}*", "{25}", "{26,}", "X.{0,3}Z", "c.t", "A1", "{3", "2,}"}) {
        const QString p = QString::fromUtf8(pattern);
        const QString used = p.isEmpty() ? QStringLiteral(".*") : p;
        EXPECT_EQ(Search(*d, p), PlainMatch(keys, used)) << pattern;
    }
}

TEST_F(DictSearchTest, AccentedLettersInFrenchAndGermanMatchThePlainSearch)
{
    struct Case {
        const char* file;
        std::vector<const char*> patterns;
    } cases[] = {
        {"Dictionary_French_Crypto.sqlite", {"É{3,}", ".{2}É.*", "{3}É", "Ç{1,}", "{4}", ".*È.*"}},
        {"Dictionary_German_Crypto.sqlite", {"Ü{2,}", "..Ä.", "{3}SS", "ÖL{0,}", "{1,4}ẞ", "GR{2,}"}},
    };
    for (const Case& c : cases) {
        auto d = LoadBuilt(QString::fromLatin1(c.file));
        if (!d) {
            ADD_FAILURE() << c.file << " is not built";
            continue;
        }
        const QStringList keys = Keys(*d);
        for (const char* pattern : c.patterns)
            EXPECT_EQ(Search(*d, QString::fromUtf8(pattern)), PlainMatch(keys, QString::fromUtf8(pattern)))
                << c.file << " " << pattern;
    }
}

// Keys with spaces, digits or marks go to the expression; letters-only keys around them keep
// their places in the order.
TEST_F(DictSearchTest, KeysThatAreNotLettersOnlyKeepTheirOrder)
{
    Globals::tempwc.redim(-1);
    for (const char* line : {"CAT : a", "ICE CREAM : b", "COT : c", "CUT2 : d", "ÉTÉ : e", "C-T : f", "CATS : g",
                             "ÉCOLE : h", "A\xCC\x81T : i"})
        Globals::tempwc.append(QString::fromUtf8(line));
    ADictionary d{QString()};
    const QStringList keys = Keys(d);
    for (const char* pattern : {"{3}", "C.T", ".*", "{2}E", "C{1,}", "É.{3}", "ICE", "{1}"})
        EXPECT_EQ(Search(d, QString::fromUtf8(pattern)), PlainMatch(keys, QString::fromUtf8(pattern))) << pattern;
    // An added word is searched too.
    ASSERT_TRUE(d.AddToDictionary(QStringLiteral("cut"), QStringLiteral("x")));
    EXPECT_TRUE(Search(d, QStringLiteral("{3}")).contains(QStringLiteral("CUT")));
    ASSERT_TRUE(d.RemoveFromDictionary(QStringLiteral("cat")));
    EXPECT_FALSE(Search(d, QStringLiteral("{3}")).contains(QStringLiteral("CAT")));
}

TEST(DictSteps, PatternsBeyondLettersAndCountsAreLeftToTheExpression)
{
    using DictSearch::StepsOf;
    EXPECT_TRUE(StepsOf(DictPattern::Translate(QStringLiteral("ST{2,}..{1,4}"))));
    EXPECT_TRUE(StepsOf(DictPattern::Translate(QStringLiteral(".*"))));
    for (const char* p : {"{,3}", "A*{2}", "{3", "{2,1}", "A{2}{3}"})
        EXPECT_FALSE(StepsOf(DictPattern::Translate(QString::fromUtf8(p)))) << p;
    EXPECT_FALSE(StepsOf(QStringLiteral(".*"))); // the unanchored form of the Chinese search
}

} // namespace
