// The Chinese row of the dictionary search draws the words of one script, the system's
// locale's, and says which; the store keeps the meanings of both forms.
#include "sourcefixture.h"

#include "dictdata/adictionary.h"
#include "dictdata/chinesescript.h"
#include "dictdata/dictdatabase.h"
#include "dictdata/dictlanguages.h"
#include "dictionary/dictfixture.h"

#include <QTemporaryDir>

using namespace sourcetest;

namespace {

using Script = ChineseScript::Script;

TEST(ChineseScript, TaiwanHongKongAndMacaoReadTraditionalCharactersEveryOtherLocaleSimplified)
{
    // A locale counts as Traditional only when its language is Chinese and its territory matches
    // as a whole part: en_HK stays Simplified although HK is in it, and zh_TWX does too although
    // it begins with TW. The rows zh-TW.UTF-8 and zh_Hant_TW show that a hyphen, an encoding
    // suffix and a script part between language and territory do not hide the territory. The empty
    // locale gives Simplified.
    const std::pair<const char*, Script> cases[] = {
        {"zh_CN", Script::Simplified},     {"zh_SG", Script::Simplified},     {"zh_TW", Script::Traditional},
        {"zh_HK", Script::Traditional},    {"zh_MO", Script::Traditional},    {"zh_Hant_TW", Script::Traditional},
        {"zh-TW.UTF-8", Script::Traditional}, {"zh", Script::Simplified},
        {"en_US", Script::Simplified},     {"en_HK", Script::Simplified},     {"fr_FR", Script::Simplified},
        {"", Script::Simplified},          {"zh_TWX", Script::Simplified},
    };
    for (const auto& [locale, script] : cases)
        EXPECT_EQ(ChineseScript::forLocale(QString::fromUtf8(locale)), script) << locale;
}

// The notice the first search shows names the dictionary in the characters the class reads.
TEST(ChineseScript, TheDictionaryNoticeIsWrittenInTheLocalesScript)
{
    const std::pair<const char*, const char*> cases[] = {
        {"zh_CN", "默认词典是中文"}, {"zh_SG", "默认词典是中文"}, {"en_US", "默认词典是中文"},
        {"zh_TW", "默認詞典是中文"}, {"zh_HK", "默認詞典是中文"}, {"zh_Hant_MO", "默認詞典是中文"},
    };
    for (const auto& [locale, text] : cases) {
        // The locale is static state that noticeFor reads, since its own argument is only the
        // language code. It has to be set before the notice is fetched.
        ChineseScript::setLocale(QString::fromUtf8(locale));
        const auto notice = DictLanguages::noticeFor(QStringLiteral("CN"));
        EXPECT_EQ(notice.title, QStringLiteral("The default dictionary is Chinese")) << locale;
        EXPECT_EQ(notice.text, QString::fromUtf8(text)) << locale;
        // The other languages' notices are the same under every locale.
        EXPECT_EQ(DictLanguages::noticeFor(QStringLiteral("DE")).text, QStringLiteral("Das Standardwörterbuch ist Deutsch"));
    }
    // The locale outlives this test, so the last row's zh_Hant_MO is taken out again.
    ChineseScript::setLocale(QString());
}

// Gives each test its own temporary folder with an English dictionary in it. A test adds the
// Chinese one through writeChinese, and must do so before it selects the Chinese row of a search
// window.
class ChineseScriptSearch : public SourceTest {
protected:
    void SetUp() override
    {
        SourceTest::SetUp();
        ASSERT_TRUE(folder.isValid());
        ASSERT_TRUE(dicttest::WriteDictionary(path(QStringLiteral("Dictionary_English_Crypto.sqlite")),
                                              {QStringLiteral("CAT : a pet")}));
        DictLanguages::setResourcesFolder(folder.path());
        DictLanguages::setLoadedCode(QString());
    }
    void TearDown() override
    {
        // The locale and the resources folder are static, so both are put back here. The temporary
        // folder itself goes only when the fixture object is destroyed, after this method, so
        // nothing is left pointing at a deleted path.
        ChineseScript::setLocale(QString());
        DictLanguages::setResourcesFolder(QString());
        SourceTest::TearDown();
    }
    QString path(const QString& name) const { return QDir(folder.path()).filePath(name); }

    // A Chinese dictionary as the build writes it: the words, and the second table naming
    // those of one script only.
    void writeChinese(bool withScripts)
    {
        // The dictionary is built in memory and reaches the disk only through exportEncrypted at
        // the end. A failed ASSERT returns from this helper alone: the calling test is marked
        // failed but goes on running.
        DictDatabase db;
        ASSERT_TRUE(db.openMemory());
        ASSERT_TRUE(db.createDictTable());
        for (const auto& [word, meaning] : kRows)
            ASSERT_TRUE(db.insertEntry(QString::fromUtf8(word), QString::fromUtf8(meaning)));
        // 人民 is written alike in both scripts and is named in neither loop. A word without a
        // script entry belongs to both, which is why it stands in every expected list of the
        // search test.
        if (withScripts) {
            ASSERT_TRUE(db.createScriptTable());
            for (const char* w : {"中国", "电脑", "图书馆"})
                ASSERT_TRUE(db.insertScript(QString::fromUtf8(w), DictDatabase::WordScript::SimplifiedOnly));
            for (const char* w : {"中國", "電腦", "圖書館"})
                ASSERT_TRUE(db.insertScript(QString::fromUtf8(w), DictDatabase::WordScript::TraditionalOnly));
        }
        ASSERT_TRUE(db.exportEncrypted(path(QStringLiteral("Dictionary_Chinese_Crypto.sqlite")), DictKey::passphrase()));
    }
    static QStringList Found(DictSearchWindow& w)
    {
        // Keeps the order of the rows on screen. Comparing the result with a sorted list therefore
        // also checks that the window lists its words in order.
        QStringList out;
        for (int r = 0; r < w.FoundList->ListCount(); ++r)
            out << w.FoundList->Cell(r, 0);
        return out;
    }
    static QStringList Sorted(QStringList l)
    {
        // The parameter is a copy, so the caller's list keeps its order. The sort goes by
        // character code: 中国, 人民, 图书馆, 电脑 for the simplified words, which is not the order the
        // table of cases gives them in.
        l.sort();
        return l;
    }

    // Three meanings with two forms each and one word common to both scripts make seven rows, of
    // which either script shows 3 + 1 = 4.
    static constexpr std::pair<const char*, const char*> kRows[] = {
        {"中国", "China"},     {"中國", "China"},       {"人民", "the people"}, {"电脑", "computer"},
        {"電腦", "computer"}, {"图书馆", "library"}, {"圖書館", "library"},
    };
    QTemporaryDir folder;
};

TEST_F(ChineseScriptSearch, TheSearchListsTheWordsOfTheLocalesScriptAndSaysWhich)
{
    writeChinese(true);
    const struct {
        const char* locale;
        QStringList words;
        const char* caption;
    } cases[] = {
        {"zh_CN", {"中国", "人民", "电脑", "图书馆"}, "Chinese words in simplified characters"},
        {"zh_TW", {"中國", "人民", "電腦", "圖書館"}, "Chinese words in traditional characters"},
        {"zh_MO", {"中國", "人民", "電腦", "圖書館"}, "Chinese words in traditional characters"},
        {"de_DE", {"中国", "人民", "电脑", "图书馆"}, "Chinese words in simplified characters"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        ChineseScript::setLocale(QString::fromUtf8(c.locale));
        for (const bool extraWords : {false, true}) {
            // The two windows are different classes, and the conditional operator needs one common
            // type, hence the casts to their shared base.
            DictSearchWindow& w = extraWords ? static_cast<DictSearchWindow&>(DictExtraWordsWnd::instance())
                                             : static_cast<DictSearchWindow&>(DictWnd::instance());
            // A child widget reports itself visible only while its window is shown, so the label
            // checks below need this call first.
            w.show();
            EXPECT_FALSE(w.ScriptLabel->isVisible()) << "English is no Chinese row";
            // Row 6 is Chinese, as the check of PrintLanguage confirms, and row 0 further down is
            // English.
            w.SelectLanguageRow(6);
            ASSERT_EQ(Globals::PrintLanguage, QStringLiteral("cn"));
            EXPECT_TRUE(w.ScriptLabel->isVisible());
            EXPECT_EQ(w.ScriptLabel->text(), QString::fromUtf8(c.caption));
            // More asked for than there are: every word of the script, and only those.
            w.EFMaxWords->SetText(QStringLiteral("30"));
            w.FindButton_Action();
            EXPECT_EQ(Found(w), Sorted(c.words));
            // The locale is a plain character pointer; wrapping it in QByteArray compares the text
            // and not the addresses.
            if (extraWords && QByteArray(c.locale) == "zh_TW")
                vpxtest::shownShot(w, QStringLiteral("dictionary-extra-words-chinese.png"));
            // Fewer: drawn at random from the same words.
            platform::random().seed(7);
            w.EFMaxWords->SetText(QStringLiteral("2"));
            w.FindButton_Action();
            ASSERT_EQ(w.FoundList->ListCount(), 2);
            for (const QString& word : Found(w))
                EXPECT_TRUE(c.words.contains(word)) << word.toStdString();
            // The meanings of the other script's forms stay found.
            EXPECT_EQ(Globals::myDictionary->GetDefinition(QStringLiteral("中國")), QStringLiteral("China"));
            EXPECT_EQ(Globals::myDictionary->GetDefinition(QStringLiteral("电脑")), QStringLiteral("computer"));
            // Going back to English hides the label again and leaves the language as the next
            // round expects it when its window opens.
            w.SelectLanguageRow(0);
            EXPECT_FALSE(w.ScriptLabel->isVisible());
            w.Close();
            QApplication::processEvents();
        }
    }
}

// A Chinese dictionary without the table (one written before it, or by hand) names no word's
// script: its search lists every word.
TEST_F(ChineseScriptSearch, ADictionaryThatNamesNoScriptListsEveryWord)
{
    // The same seven words without the script table. The locale is still set to zh_TW, so a search
    // that went by the locale alone would give fewer than seven, and the 30 asked for cuts nothing
    // off.
    writeChinese(false);
    ChineseScript::setLocale(QStringLiteral("zh_TW"));
    DictWnd& w = DictWnd::instance();
    w.SelectLanguageRow(6);
    w.EFMaxWords->SetText(QStringLiteral("30"));
    w.FindButton_Action();
    QStringList all;
    for (const auto& [word, meaning] : kRows)
        all << QString::fromUtf8(word);
    EXPECT_EQ(Found(w), Sorted(all));
}

} // namespace
