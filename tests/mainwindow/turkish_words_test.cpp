// Turkish words typed, saved and opened keep their spelling: the word-entry box writes them in
// Turkish capitals under the print language "tr" (istanbul is İSTANBUL, ılık is ILIK), a saved
// puzzle holds those capitals and gives them back, and a puzzle file of the oldest layout,
// which keeps its words in small letters, is read by the Turkish rule when its texts are
// Turkish.
#include "common/testing.h"

#include "files/puzzlefile.h"
#include "mainwindow/mainwindow1.h"
#include "model/casing.h"
#include "model/globals.h"
#include "platform/random.h"
#include "text/letters.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Globals;
using platform::DialogAnswer;
using platform::Dialogs;

namespace {

QString u(const char* utf8) { return QString::fromUtf8(utf8); }

class TurkishWords : public vpxtest::ProgramTest {
protected:
    MainWindow1& w = MainWindow1::instance();
    void SetUp() override
    {
        vpxtest::ProgramTest::SetUp();
        Letters::setCaseLocale(QStringLiteral("en_US"));
        platform::random().seed(7);
        startpos = 2;
    }
    void TearDown() override
    {
        Letters::setCaseLocale(QString());
        vpxtest::ProgramTest::TearDown();
    }
    // The word as typed (its letters put in the box, as a keyboard of its language puts them),
    // then Return.
    void type(const QString& text)
    {
        w.EFHelp->SetText(text);
        QTest::keyClick(w.EFHelp, Qt::Key_Return);
    }
    QTemporaryDir dir;
};

TEST_F(TurkishWords, TypedWordsTakeTheCapitalsOfTheirLanguage)
{
    const struct {
        const char* language;
        const char* typed;
        const char* word;
    } cases[] = {
        {"tr", "istanbul", "İSTANBUL"}, {"tr", "ılık", "ILIK"},       {"tr", "kite", "KİTE"},
        {"Default", "ılık", "ILIK"},    {"Default", "şehİr", "ŞEHİR"}, {"Default", "kite", "KITE"},
        {"de", "mill", "MILL"},
    };
    for (const auto& c : cases) {
        w.newfw();
        PrintLanguage = QString::fromLatin1(c.language);
        type(u(c.typed));
        ASSERT_EQ(wcnt, 1) << c.typed;
        EXPECT_EQ(words(1), u(c.word)) << c.language << " " << c.typed;
    }
}

TEST_F(TurkishWords, ASavedPuzzleKeepsTheTurkishSpelling)
{
    PrintLanguage = QStringLiteral("tr");
    for (const char* typed : {"istanbul", "silgi", "ılık"})
        type(u(typed));
    ASSERT_EQ(wcnt, 3);
    const QString file = dir.filePath(QStringLiteral("turkce.vpxtext"));
    Dialogs::script(DialogAnswer::file(file));
    ASSERT_TRUE(w.SaveFW());
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString saved = QString::fromUtf8(f.readAll());
    for (const char* capitals : {"\r\nİSTANBUL\r\n", "\r\nSİLGİ\r\n", "\r\nILIK\r\n"})
        EXPECT_TRUE(saved.contains(u(capitals))) << capitals;

    // Opened again where the print language is another: the words as saved, and in small
    // letters the puzzle's own İ makes them Turkish.
    w.newfw();
    PrintLanguage = QStringLiteral("Default");
    ASSERT_TRUE(Globals::OpenFW(file));
    QStringList opened;
    for (Integer k = 1; k <= wcnt; ++k)
        opened << words(k);
    opened.sort();
    EXPECT_EQ(opened, (QStringList{u("ILIK"), u("SİLGİ"), u("İSTANBUL")}));
    EXPECT_EQ(lowerWord(u("ILIK"), PrintLanguage), u("ılık"));
    EXPECT_EQ(lowerWord(u("İSTANBUL"), PrintLanguage), u("istanbul"));
}

// The oldest layout holds its placed words as the puzzle showed them ("Ant", "asp"). A file
// of that layout with Turkish words in small letters and a Turkish clue gives the words İLK
// and İKİ.
TEST_F(TurkishWords, AnOldestLayoutFileWithTurkishTextsIsReadByTheTurkishRule)
{
    QFile fixture(QStringLiteral(VPX_TEST_DATA "/files/oldest.vpx"));
    ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
    QByteArray bytes = fixture.readAll();
    // The words, the clue and the grid's letters of the fixture: ANT across and ASP down
    // from (1, 1), a K at (7, 5).
    bytes.replace("\r\nAnt\r\n", "\r\nilk\r\n");
    bytes.replace("\r\nasp\r\n", "\r\niki\r\n");
    bytes.replace("\r\nSnake\r\n", QByteArray("\r\nSay\xC4\xB1\r\n")); // Sayı, a number
    // The cells keep their capitals, as the program that wrote the layout wrote them.
    const QByteArray dotted = QStringLiteral("İ").toUtf8();
    for (const auto& [from, to] : {std::pair<QByteArray, QByteArray>{"\r\nA\r\n", "\r\n" + dotted + "\r\n"},
                                   {"\r\nN\r\n", "\r\nL\r\n"}, {"\r\nT\r\n", "\r\nK\r\n"},
                                   {"\r\nS\r\n", "\r\nK\r\n"}, {"\r\nP\r\n", "\r\n" + dotted + "\r\n"}})
        bytes.replace(from, to);
    const QString file = dir.filePath(QStringLiteral("eski.vpx"));
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(bytes);
    out.close();

    w.newfw();
    PrintLanguage = QStringLiteral("Default");
    ASSERT_TRUE(Globals::OpenFW(file));
    ASSERT_EQ(totalwords, 2);
    EXPECT_EQ(list(1), u("ilk"));
    EXPECT_EQ(words(1), u("İLK"));
    EXPECT_EQ(words(2), u("İKİ"));
    EXPECT_EQ(letter(1, 1), u("İ"));
}

} // namespace
