// The web pages of a Turkish puzzle compare a typed letter with the answer's in Turkish
// capitals (toLocaleUpperCase('tr'): a typed i is İ): the same page of another language
// differs in those calls alone, and is written as it always was. The browser cases play the
// Turkish pages (cases/*.mjs).
#include "common/testing.h"
#include "print/crossword_fixture.h"
#include "web/pagefile.h"

#include "mainwindow/mainwindow1.h"
#include "model/globals.h"
#include "text/letters.h"

#include <QDir>
#include <QTemporaryDir>

#include <functional>

namespace {

using namespace Globals;
using platform::DialogAnswer;
using platform::Dialogs;

class TurkishPageTest : public vpxtest::ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        Letters::setCaseLocale(QStringLiteral("en_US"));
        ASSERT_TRUE(dir.isValid());
        printtest::layWords(5, 5, {{"CAT", 1, 1, 2, "Feline pet"}, {"CUP", 1, 1, 1, "Tea vessel"},
                                   {"TOP", 3, 1, 1, "Spinning toy"}});
        worksheet = 1;
        wordlisttype = 1;
        Puzzletitle = QStringLiteral("Tiny");
        instructions = QStringLiteral("Fill in the grid.");
        HTMLTextHexColor = QStringLiteral("000000");
        HTMLBkgndHexColor = QStringLiteral("FFFFFF");
        HTMLTitleHexColor = QStringLiteral("AAAAAA");
        printhtmlsol = false;
        solution = 0;
    }
    void TearDown() override
    {
        Letters::setCaseLocale(QString());
        ProgramTest::TearDown();
    }
    QTemporaryDir dir;
};

TEST_F(TurkishPageTest, OnlyTheCapitalsOfTheComparisonsDiffer)
{
    MainWindow1& w = MainWindow1::instance();
    struct Family {
        const char* name;
        std::function<QString(const QString&)> write; // the page of the script, into a folder
    };
    const Family families[] = {
        {"interactive", [&](const QString& base) {
             Dialogs::script(DialogAnswer::file(QDir(base).filePath(QStringLiteral("page.html"))));
             EXPECT_TRUE(w.ExportHTMLP4());
             return QDir(base).filePath(QStringLiteral("page.html"));
         }},
        {"exercise", [&](const QString& base) {
             Dialogs::script(DialogAnswer::file(QDir(base).filePath(QStringLiteral("page.html"))));
             EXPECT_TRUE(w.ExportHTMLP2());
             return QDir(base).filePath(QStringLiteral("page.html"));
         }},
        {"exercise, playable variant", [&](const QString& base) {
             Dialogs::script(DialogAnswer::file(QDir(base).filePath(QStringLiteral("page.html"))));
             EXPECT_TRUE(w.ExportHTMLP5());
             return QDir(base).filePath(QStringLiteral("page.html"));
         }},
        {"playable", [&](const QString& base) {
             Dialogs::script({DialogAnswer::file(QDir(base).filePath(QStringLiteral("page.htm"))), DialogAnswer::cancel()});
             w.ExportHTMLPlayable();
             return QDir(base).filePath(QStringLiteral("pagec.htm")); // the code frame holds the script
         }},
    };
    // The playable page's table of capitals gives ı its I and i its İ.
    const QStringList playableTable{QStringLiteral("UpperString = UpperString.replace('I', '\\u0130');"),
                                    QStringLiteral("LowerString += '\\u0131'; UpperString += 'I';")};
    for (const Family& f : families) {
        SCOPED_TRACE(f.name);
        // The same file name in two folders, as a page names its own files.
        const QString de = dir.filePath(QStringLiteral("de")), tr = dir.filePath(QStringLiteral("tr"));
        ASSERT_TRUE(QDir().mkpath(de) && QDir().mkpath(tr));
        PrintLanguage = QStringLiteral("de");
        const QStringList other = webtest::readLines(f.write(de));
        PrintLanguage = QStringLiteral("tr");
        QStringList turkish = webtest::readLines(f.write(tr));
        ASSERT_FALSE(other.isEmpty());
        EXPECT_FALSE(other.join(QLatin1Char('\n')).contains(QStringLiteral("toLocaleUpperCase")));
        if (QString::fromLatin1(f.name) == QLatin1String("playable")) {
            const qsizetype at = turkish.indexOf(playableTable.first());
            ASSERT_GE(at, 0);
            EXPECT_EQ(turkish.mid(at, 2), playableTable);
            turkish.remove(at, 2);
        }
        ASSERT_EQ(turkish.size(), other.size());
        int differing = 0;
        for (qsizetype i = 0; i < other.size(); ++i) {
            if (other[i] == turkish[i])
                continue;
            ++differing;
            EXPECT_EQ(QString(other[i]).replace(QStringLiteral(".toUpperCase()"), QStringLiteral(".toLocaleUpperCase('tr')")),
                      turkish[i]);
        }
        EXPECT_GE(differing, 1);
    }
}

} // namespace
