// The word match and word definitions as a user prints them, into PDF files through their
// print dialog, read back: after two dictionary searches in a row the second print holds the
// words of the second search alone, every source of the second word list leaves exactly its
// own words in it, and an imported list's wrapped clues do not overprint the answer key.
#include "sourcefixture.h"

#include "model/fill.h"

#include <QProcess>
#include <QTemporaryDir>

using namespace Globals;
using namespace sourcetest;

namespace {

QString pdfText(const QString& pdf, int page)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                                          QString::number(page), pdf, QStringLiteral("-")});
    p.waitForFinished(20000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

int pageCount(const QString& pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {pdf});
    p.waitForFinished(20000);
    static const QRegularExpression pages(QStringLiteral("Pages:\\s+(\\d+)"));
    return pages.match(QString::fromUtf8(p.readAllStandardOutput())).captured(1).toInt();
}

class StaleWordsTest : public SourceTest {
protected:
    // Searches D for `pattern`, hands the words over (answering the message that names a word
    // with a blank, when one was found) and prints the puzzle and its key.
    QString searchAndPrint(const QString& count, const QString& pattern, const QString& name)
    {
        DictWnd& w = WindowOnD();
        Search(w, count, pattern);
        bool withBlank = false;
        for (int r = 0; r < w.FoundList->ListCount(); ++r)
            withBlank = withBlank || w.FoundList->Cell(r, 0).contains(QLatin1Char(' '));
        if (withBlank)
            Dialogs::script(DialogAnswer::press("OK"));
        Click(w.UseButton);
        EXPECT_TRUE(PrintScramWnd::exists());
        if (!PrintScramWnd::exists())
            return QString();
        PrintScramWnd& d = PrintScramWnd::instance();
        const QString pdf = dir.filePath(name + QStringLiteral(".pdf"));
        Dialogs::script(DialogAnswer::print(pdf));
        Click(d.findChild<QPushButton*>(QStringLiteral("PushButton1")));
        QApplication::processEvents();
        return pdf;
    }
    QTemporaryDir dir;
};

// The rows of an answer key: the Column A words of word match ("(n)   -  WORD") or of the
// definitions ("n.   WORD ......clue").
QStringList keyRows(const QString& text, Integer type)
{
    static const QRegularExpression match(QStringLiteral("^\\(\\d+\\)\\s+-\\s+(.+?)(\\s{2,}|$)"));
    static const QRegularExpression definition(QStringLiteral("^\\d+\\.\\s+(.+?)\\s*\\.{6}"));
    QStringList rows;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        const auto m = (type == 11 ? match : definition).match(line.trimmed());
        if (m.hasMatch())
            rows << m.captured(1).trimmed();
    }
    return rows;
}

TEST_F(StaleWordsTest, TheSecondSearchPrintsItsOwnWordsAlone)
{
    for (const Integer type : {Integer(11), Integer(13)}) {
        SCOPED_TRACE(type);
        Fresh();
        worksheet = type;
        Pworksheet = type;
        printsolution = true;
        const QString first = searchAndPrint(QStringLiteral("30"), QStringLiteral("{3,5}"), QStringLiteral("first"));
        ASSERT_FALSE(first.isEmpty());
        ASSERT_EQ(pageCount(first), 2);
        EXPECT_EQ(keyRows(pdfText(first, 2), type).size(), 11) << pdfText(first, 2).toStdString();

        const QString second = searchAndPrint(QStringLiteral("3"), QStringLiteral("S{3}"), QStringLiteral("second"));
        ASSERT_FALSE(second.isEmpty());
        ASSERT_EQ(pageCount(second), 2);
        QStringList handed = Entries(fwords, 1, 3);
        handed.sort();
        EXPECT_EQ(handed.filter(QRegularExpression(QStringLiteral("^S..."))).size(), 3);
        EXPECT_EQ(keyRows(pdfText(second, 2), type), handed) << pdfText(second, 2).toStdString();
        const QString puzzle = pdfText(second, 1);
        for (const char* gone : {"ABBEY", "HOUSE", "TABLE", "4."})
            EXPECT_FALSE(puzzle.contains(QLatin1String(gone))) << gone << "\n" << puzzle.toStdString();
        // The list holds the three words and nothing after them.
        EXPECT_EQ(ftotalwords, 3);
        for (Integer i = 4; i <= 200; ++i)
            ASSERT_TRUE(flist.at(i).isEmpty() && fwords.at(i).isEmpty() && fclues.at(i).isEmpty()) << i;
        EXPECT_TRUE(flist.at(0).isEmpty() && fwords.at(0).isEmpty());
    }
}

TEST_F(StaleWordsTest, UseCurrentAfterASearchLeavesThePlacedWordsAlone)
{
    // A jumble from eleven found words (TABLE TOP left out), then a jumble of the current
    // one-word crossword.
    worksheet = 8;
    DictWnd& w = WindowOnD();
    Search(w, "30", "{3,5}");
    UseNamingTableTop(w.UseButton);
    ASSERT_EQ(ftotalwords, 11);
    PlaceCat(false);
    Pworksheet = 8;
    CurrentWnd& c = CurrentWnd::instance();
    c.Show();
    Click(c.CurrentButton);
    EXPECT_EQ(ftotalwords, 1);
    EXPECT_EQ(flist.at(1), "CAT");
    for (Integer i = 2; i <= 200; ++i)
        ASSERT_TRUE(flist.at(i).isEmpty() && fwords.at(i).isEmpty() && fclues.at(i).isEmpty()) << i;
}

TEST_F(StaleWordsTest, AFailingLookUpLeavesTheEarlierListWhole)
{
    for (Integer i = 0; i <= 20; ++i) {
        flist.at(i) = QStringLiteral("OLD%1").arg(i);
        fwords.at(i) = flist.at(i);
        fclues.at(i) = QStringLiteral("old clue");
    }
    ftotalwords = 20;
    fwcnt = 20;
    worksheet = 13;
    DictWnd& w = WindowOnD();
    Search(w, "30", "{3,5}");
    myDictionary.reset(); // the first definition looked up fails
    Dialogs::script({DialogAnswer::press("OK"), DialogAnswer::press("OK")});
    Click(w.UseButton);
    ASSERT_EQ(Dialogs::asked().size(), 2u);
    EXPECT_TRUE(TableTopNamedFirst());
    EXPECT_EQ(Dialogs::asked()[1].explanation, "Problem Using dictionary. Please contact Talvane Software.");
    EXPECT_EQ(ftotalwords, 20);
    for (Integer i = 0; i <= 20; ++i)
        ASSERT_EQ(flist.at(i), QStringLiteral("OLD%1").arg(i)) << i;
    EXPECT_EQ(fclues.at(1), "old clue");
}

TEST_F(StaleWordsTest, ImportedCluesThatWrapKeepTheirOwnLinesInTheKey)
{
    // The crossword an import of CLOUD<TAB>White or grey mass floating in the sky and its two
    // neighbours leaves: the clues in capitals, which wrap at 12 points.
    const QStringList words3{"CLOUD", "HAIL", "RAIN"};
    const QStringList clues3{"WHITE OR GREY MASS FLOATING IN THE SKY", "SMALL BALLS OF ICE FALLING FROM THE SKY",
                             "WATER FROM CLOUDS"};
    for (int i = 0; i < 3; ++i) {
        words.at(i + 1) = words3[i];
        clues.at(i + 1) = clues3[i];
    }
    wcnt = 3;
    resetwords2();
    cluesize = 12;
    ASSERT_EQ(totalwords, 3);
    printsolution = true;
    Pworksheet = 11;
    worksheet = 11;
    CurrentWnd& c = CurrentWnd::instance();
    c.Show();
    Click(c.CurrentButton);
    ASSERT_TRUE(PrintScramWnd::exists());
    const QString pdf = dir.filePath(QStringLiteral("sky.pdf"));
    Dialogs::script(DialogAnswer::print(pdf));
    Click(PrintScramWnd::instance().findChild<QPushButton*>(QStringLiteral("PushButton1")));
    QApplication::processEvents();
    ASSERT_EQ(pageCount(pdf), 2);
    // The key's lines, top to bottom: each clue's wrapped "SKY" on a line of its own.
    QStringList lines;
    for (const QString& l : pdfText(pdf, 2).split(QLatin1Char('\n')))
        if (!l.trimmed().isEmpty())
            lines << l.simplified();
    EXPECT_EQ(lines.filter(QRegularExpression(QStringLiteral("^SKY$"))).size(), 2) << lines.join('\n').toStdString();
    for (const char* clue : {"- WHITE OR GREY MASS FLOATING IN THE", "- SMALL BALLS OF ICE FALLING FROM THE",
                             "- WATER FROM CLOUDS"})
        EXPECT_EQ(lines.filter(QLatin1String(clue)).size(), 1) << clue << "\n" << lines.join('\n').toStdString();
}

} // namespace
