// The shipped Turkish dictionaries, as the build wrote them: their words in Turkish capitals,
// found by a search for İ and looked up from a word in small letters.
#include "common/dictionarykeys.h"
#include "common/testing.h"

#include "dictdata/adictionary.h"
#include "dictdata/dictlanguages.h"
#include "model/globals.h"
#include "platform/array.h"
#include "text/letters.h"

#include <QFile>
#include <QFileInfo>

namespace {

class TurkishDictionary : public vpxtest::ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        Letters::setCaseLocale(QStringLiteral("en_US"));
        Globals::PrintLanguage = QStringLiteral("tr");
    }
    void TearDown() override
    {
        // The case locale outlives the fixture, so it is put back to the empty setting here;
        // otherwise en_US would carry over into later tests.
        Letters::setCaseLocale(QString());
        ProgramTest::TearDown();
    }
    static QString resource(const QString& name) { return QStringLiteral(VPX_BINARY_DIR "/resources/") + name; }
};

TEST_F(TurkishDictionary, TheDatabaseHoldsTurkishCapitalsAndFindsThem)
{
    const QString path = resource(QStringLiteral("Dictionary_Turkish_Crypto.sqlite"));
    if (!QFileInfo::exists(path))
        GTEST_SKIP() << "dict-freedict-tur-eng is not installed: the Turkish dictionary is not built";
    DictLanguages::SQLRead(path);
    ADictionary d(path);
    const QStringList keys = vpxtest::Keys(d);
    for (const char* word : {"\u0130K\u0130", "\u015EEH\u0130R", "K\u0130TAP"})
        EXPECT_TRUE(keys.contains(QString::fromUtf8(word))) << word;
    // These are what English upper-casing makes of iki, şehir and kitap: the small i becomes I,
    // not İ.
    for (const char* word : {"IKI", "\u015EEHIR", "KITAP"})
        EXPECT_FALSE(keys.contains(QString::fromUtf8(word))) << word;

    platform::GrowArray<QString> found;
    // The braces count the letters after the İ: İKİ fits, with two where at least one is asked
    // for.
    ASSERT_TRUE(d.FindInDictionary(QStringLiteral("\u0130{1,}"), found));
    QStringList words;
    for (const QString& w : found)
        words << w;
    EXPECT_TRUE(words.contains(QStringLiteral("\u0130K\u0130")));
    for (const QString& w : words)
        EXPECT_TRUE(w.startsWith(QChar(0x0130))) << w.toStdString();

    // A placed word held in small letters finds its entry.
    EXPECT_EQ(d.GetDefinition(QStringLiteral("iki")), QStringLiteral("two"));
    EXPECT_EQ(d.GetDefinition(QStringLiteral("\u0130K\u0130")), QStringLiteral("two"));
}

TEST_F(TurkishDictionary, TheClueDictionaryHoldsTheSameCapitals)
{
    // The two dots belong to the name. With one dot the file would not be found, and the test
    // would skip instead of failing.
    QFile f(resource(QStringLiteral("Dictionary_Turkish_Crypto..txt")));
    if (!f.exists())
        GTEST_SKIP() << "dict-freedict-tur-eng is not installed: the Turkish dictionary is not built";
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    // The list is compared line by line, so an entry must match in full: word, space, colon,
    // space, meaning.
    EXPECT_TRUE(lines.contains(QStringLiteral("\u0130K\u0130 : two")));
    EXPECT_TRUE(lines.contains(QStringLiteral("\u015EEH\u0130R : city, town")));
    EXPECT_FALSE(lines.contains(QStringLiteral("IKI : two")));
}

} // namespace
