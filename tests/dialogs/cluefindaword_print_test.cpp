// The clue find-a-word printed as a teacher prints it, into real PDFs read back with
// pdftotext: after another type's print dialog left its list box unticked (Extra Puzzles >
// Clue Find-A-Word, Continue, Open... a word-and-clue file, OK), its key in the case its
// dialog shows, and the code-cracker made from a crossword built after a print in Lowercase.
// Set VPX_WRITE_DOCS=1 to write a picture of the sheet under docs/.
#include "dialogs/printfwnd_fixture.h"

#include "common/pdfwords.h"
#include "dictionary/currentwnd.h"
#include "gallery/apppictures.h"
#include "gallery/menuwnd.h"
#include "mainwindow/menu_bar.h"
#include "model/fill.h"
#include "platform/random.h"

#include <QAction>
#include <QFile>
#include <QTemporaryDir>

#include <vector>

using namespace printfwndtest;
using platform::DialogAnswer;
using platform::Dialogs;
using pdfwords::PdfWord;

namespace {

using namespace Globals;

struct Entry {
    const char* word;
    const char* clue;
};
const Entry kFruit[] = {{"APPLE", "Keeps the doctor away"}, {"PEACH", "Soft and fuzzy"},
                        {"LEMON", "Sour and yellow"},       {"MELON", "Big and juicy"},
                        {"CHERRY", "Small and red"},        {"GRAPE", "Grows in bunches"}};

class ClueFindAWordPrint : public FindAWordDialogTest {
protected:
    void SetUp() override
    {
        FindAWordDialogTest::SetUp();
        AppPictures::folder() = QStringLiteral(VPX_BINARY_DIR "/resources/");
        platform::random().seed(11);
    }
    void TearDown() override
    {
        if (CurrentWnd::exists())
            CurrentWnd::instance().Close();
        if (MenuWnd::exists())
            MenuWnd::instance().close();
        if (PrintCluelessWnd::exists())
            PrintCluelessWnd::instance().reject();
        QApplication::processEvents();
        FindAWordDialogTest::TearDown();
    }

    QString pdf(const char* name) const { return dir.filePath(QString::fromLatin1(name) + QStringLiteral(".pdf")); }

    // A word-and-clue file, one word and its clue a line, a tab between them.
    QString fruitFile() const
    {
        const QString path = dir.filePath(QStringLiteral("fruit.txt"));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        for (const Entry& e : kFruit)
            f.write(QByteArray(e.word) + '\t' + e.clue + '\n');
        return path;
    }

    // Extra Puzzles > `item`, Continue: the puzzle-request window.
    static CurrentWnd& request(const char* item)
    {
        QAction* a = Menu::instance().item(QLatin1String(item));
        EXPECT_TRUE(a) << item;
        a->trigger();
        EXPECT_TRUE(MenuWnd::exists());
        QTest::mouseClick(MenuWnd::instance().CreateBtn, Qt::LeftButton);
        EXPECT_TRUE(CurrentWnd::exists() && CurrentWnd::instance().isVisible());
        return CurrentWnd::instance();
    }
    // ... then Open... the fruit file: the type's print dialog that opens.
    template <class Dialog>
    Dialog& openedFrom(const char* item)
    {
        CurrentWnd& w = request(item);
        Dialogs::script(DialogAnswer::file(fruitFile()));
        QTest::mouseClick(w.OpenButton, Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_TRUE(Dialog::exists());
        return Dialog::instance();
    }

public:
    // File > Print, Clues unticked, OK: the crossword's sheet.
    QString crosswordWithoutClues()
    {
        Menu::instance().item(QStringLiteral("FilePrint"))->trigger();
        EXPECT_TRUE(PrintWnd::exists());
        PrintWnd& d = PrintWnd::instance();
        if (checked(d, "CheckBox3"))
            click(d, "CheckBox3");
        const QString file = pdf("crossword");
        Dialogs::script(DialogAnswer::print(file));
        click(d, "OKBtn");
        QApplication::processEvents();
        return pdfPages(file).join(QLatin1Char('\f'));
    }
    // Extra Puzzles > Find-A-Word, Open..., Wordlist unticked, OK: the find-a-word's sheet.
    QString findAWordWithoutWordList()
    {
        PrintFWnd& d = openedFrom<PrintFWnd>("PuzzlesStandard");
        if (checked(d, "CheckBox3"))
            click(d, "CheckBox3");
        const QString file = pdf("findaword");
        Dialogs::script(DialogAnswer::print(file));
        click(d, "PushButton1");
        QApplication::processEvents();
        if (MenuWnd::exists())
            MenuWnd::instance().close();
        return pdfPages(file).join(QLatin1Char('\f'));
    }

protected:
    // The clue find-a-word's dialog's OK in the letter case row given, Solution ticked.
    QStringList printClueFindAWord(PrintCFWnd& d, int caseRow, const QString& file)
    {
        d.ctl<QComboBox>("PopupMenu1")->setCurrentIndex(caseRow);
        if (!checked(d, "CheckBox5"))
            click(d, "CheckBox5");
        Dialogs::script(DialogAnswer::print(file));
        click(d, "PushButton1");
        QApplication::processEvents();
        EXPECT_FALSE(PrintCFWnd::exists());
        return pdfPages(file);
    }

    QTemporaryDir dir;
};

// A whole word standing alone on a page (the grid's letters stand apart, one a cell).
bool standsAlone(const QString& page, const QString& word)
{
    return QRegularExpression(QStringLiteral("(^|\\s)") + QRegularExpression::escape(word) + QStringLiteral("(\\s|$)"))
        .match(page)
        .hasMatch();
}

TEST_F(ClueFindAWordPrint, EveryClueAfterAnotherTypeLeftItsListOut)
{
    struct Row {
        const char* before;
        QString (ClueFindAWordPrint::*print)();
        const char* leftOut; // on the earlier sheet, as its unticked box asked
    };
    const Row rows[] = {
        {"a crossword without its clues", &ClueFindAWordPrint::crosswordWithoutClues, "Pet"},
        {"a find-a-word without its word list", &ClueFindAWordPrint::findAWordWithoutWordList, "WORDLIST"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.before);
        closeMine();
        vpxtest::resetProgram();
        options();
        crossword();
        Globals::lettercase = 0;
        const QString before = (this->*r.print)();
        ASSERT_FALSE(before.isEmpty()) << "the first sheet printed";
        EXPECT_FALSE(before.contains(QLatin1String(r.leftOut)));
        ASSERT_FALSE(printclues);

        const QString file = pdf("cluefindaword");
        const QStringList pages = printClueFindAWord(openedFrom<PrintCFWnd>("PuzzlesClue"), 1, file);
        ASSERT_EQ(pages.size(), 2);
        EXPECT_TRUE(pages[0].contains(QStringLiteral("Puzzle Clues")));
        for (const Entry& e : kFruit)
            EXPECT_TRUE(pages[0].contains(QLatin1String(e.clue))) << e.clue << "\n" << pages[0].toStdString();
        for (int n = 1; n <= 6; ++n)
            EXPECT_TRUE(standsAlone(pages[0], QString::number(n) + QLatin1Char('.'))) << "answer line " << n;
        // The other type's box keeps what its user chose.
        EXPECT_FALSE(printclues);
        if (qstrcmp(r.leftOut, "Pet") == 0)
            pdfwords::writeDocsPicture(file, 1, QStringLiteral("cluefindaword-after-crossword"), 60);
        if (MenuWnd::exists())
            MenuWnd::instance().close();
    }
}

TEST_F(ClueFindAWordPrint, TheKeyListsItsWordsInTheCaseTheDialogShows)
{
    struct Row {
        int caseRow;        // the dialog's popup: 0 Lowercase, 1 Uppercase
        Integer otherCase;  // the find-a-word's own case, left the other way
        QString heading, apple, notApple;
    };
    const Row rows[] = {
        {1, 0, QStringLiteral("WORDLIST SOLUTION"), QStringLiteral("APPLE"), QStringLiteral("apple")},
        {0, 1, QStringLiteral("Wordlist Solution"), QStringLiteral("apple"), QStringLiteral("APPLE")},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.caseRow);
        flettercase = r.otherCase;
        fwcnt = 0;
        for (const Entry& e : kFruit) {
            fwords(++fwcnt) = QLatin1String(e.word);
            fclues(fwcnt) = QLatin1String(e.clue);
        }
        PrintCFWnd::Show();
        const QStringList pages = printClueFindAWord(PrintCFWnd::instance(), r.caseRow, pdf("key"));
        ASSERT_EQ(pages.size(), 2);
        const QString& key = pages[1];
        EXPECT_TRUE(key.contains(r.heading)) << key.toStdString();
        EXPECT_TRUE(standsAlone(key, r.apple)) << key.toStdString();
        EXPECT_FALSE(standsAlone(key, r.notApple));
        for (const Entry& e : kFruit) {
            const QString w = QLatin1String(e.word);
            EXPECT_TRUE(standsAlone(key, r.caseRow == 1 ? w : w.toLower())) << e.word;
        }
        EXPECT_EQ(flettercase, r.otherCase) << "the find-a-word's own case stays";
    }
}

// The small numbers (6 points) of page `page` above `bottom`.
std::vector<PdfWord> gridNumbers(const std::vector<PdfWord>& words, int page, double bottom)
{
    std::vector<PdfWord> out;
    for (const PdfWord& w : words) {
        bool number = false;
        w.text.toInt(&number);
        if (w.page == page && number && w.yMax - w.yMin < 8 && w.yMax <= bottom)
            out.push_back(w);
    }
    return out;
}

TEST_F(ClueFindAWordPrint, TheCodeCrackerAfterALowercasePrintNumbersEveryCell)
{
    fwcnt = 0;
    for (const Entry& e : kFruit) {
        fwords(++fwcnt) = QLatin1String(e.word);
        fclues(fwcnt) = QLatin1String(e.clue);
    }
    PrintCFWnd::Show();
    printClueFindAWord(PrintCFWnd::instance(), 0, pdf("lower"));
    ASSERT_EQ(lettercase, 0);

    // A crossword built from a list now, its first word Down in the centre.
    wcnt = 0;
    for (const Entry& e : kFruit) {
        words(++wcnt) = QLatin1String(e.word);
        clues(wcnt) = QLatin1String(e.clue);
    }
    xzone = 15;
    yzone = 15;
    startpos = 1;
    platform::random().seed(3);
    resetwords2();
    ASSERT_GE(totalwords, 4);
    Integer cells = 0;
    for (Integer c = 1; c <= xzone; ++c)
        for (Integer r = 1; r <= yzone; ++r)
            cells += !letter(c, r).isEmpty();

    // Extra Puzzles > Code Cracker, Continue, Use Current, OK, with its key.
    printsolution = true;
    cmess.clear();
    QTest::mouseClick(request("PuzzlesClueless").CurrentButton, Qt::LeftButton);
    ASSERT_TRUE(PrintCluelessWnd::exists());
    const QString file = pdf("codecracker");
    Dialogs::script(DialogAnswer::print(file));
    PrintCluelessWnd::instance().OKBtn_Action();
    QApplication::processEvents();
    const std::vector<PdfWord> words = pdfwords::wordsOf(file);
    // Above the code tables (at 550 on both sheets, under the grid) every letter cell has
    // its code number, on the puzzle and on its key.
    EXPECT_EQ(static_cast<Integer>(gridNumbers(words, 1, 28 + 550).size()), cells);
    EXPECT_EQ(static_cast<Integer>(gridNumbers(words, 2, 550).size()), cells);
}

} // namespace
