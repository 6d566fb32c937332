// Find-a-words in small letters printed as a teacher prints them (Use Current, the print
// dialog with "Lowercase", OK) and read back from the PDF: a Greek one lists and hides its
// words with their final ς, a Turkish one (print language "tr") spells ılık, kız, ışık and
// silgi with no capital İ among its small letters, on the puzzle and on its key.
#include "common/statedescription.h"
#include "print/pdf_readback.h"

#include "dialogs/printfwnd.h"
#include "dictionary/currentwnd.h"
#include "model/casing.h"
#include "model/fill.h"
#include "model/globals.h"
#include "platform/random.h"
#include "puzzles/findaword_fixture.h"
#include "puzzles/findawordpages.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QTest>

namespace {

using namespace Globals;
using platform::DialogAnswer;
using platform::Dialogs;

QString text8(const char* utf8) { return QString::fromUtf8(utf8); }

class LanguageCasePdf : public printtest::PdfPrintTest {
protected:
    void SetUp() override
    {
        PdfPrintTest::SetUp();
        Letters::setCaseLocale(QStringLiteral("en_US"));
        puzzlefont = QStringLiteral("Arial");
        printborder = false;
        printfooter = false;
        printsolution = true;
        direction = 1; // four directions
        lettercase = 1;
        xzone = 20;
        yzone = 20;
        startpos = 2;
    }
    void TearDown() override
    {
        Letters::setCaseLocale(QString());
        PdfPrintTest::TearDown();
    }
    // The words as a crossword (for Use Current), then the find-a-word of them in small
    // letters through its dialog, printed into `name`.pdf; the PDF's words.
    std::vector<printtest::PdfWord> printLowerCase(const QStringList& list, const QString& name)
    {
        wcnt = list.size();
        for (int i = 1; i <= wcnt; ++i) {
            words(i) = upperWord(list.at(i - 1), PrintLanguage);
            clues(i) = QStringLiteral("Word %1").arg(i);
        }
        resetwords2();
        EXPECT_GT(totalwords, 0);
        platform::random().seed(11);
        Pworksheet = 5;
        worksheet = 5;
        CurrentWnd& c = CurrentWnd::instance();
        flettercase = 0;
        c.Show();
        QTest::mouseClick(c.CurrentButton, Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_TRUE(PrintFWnd::exists() && PrintFWnd::instance().isVisible());
        if (!PrintFWnd::exists())
            return {};
        PrintFWnd::instance().ctl<QComboBox>("PopupMenu1")->setCurrentIndex(0); // Lowercase
        EXPECT_EQ(flettercase, 0);
        const QString pdf = dir.filePath(name + QStringLiteral(".pdf"));
        Dialogs::script(DialogAnswer::print(pdf));
        QTest::mouseClick(PrintFWnd::instance().ctl<QAbstractButton>("PushButton1"), Qt::LeftButton);
        QApplication::processEvents();
        pdfFile = pdf;
        return printtest::wordsOf(pdf);
    }
    QString pdfFile;
};

TEST_F(LanguageCasePdf, AGreekFindAWordInSmallLettersEndsItsWordsInFinalSigma)
{
    PrintLanguage = QStringLiteral("Default");
    const QStringList greek{text8("ΉΛΙΟΣ"), text8("ΔΆΣΚΑΛΟΣ"), text8("ΦΊΛΟΣ"), text8("ΣΧΟΛΕΊΟ"),
                            text8("ΘΆΛΑΣΣΑ"), text8("ΒΙΒΛΊΟ"), text8("ΜΑΘΗΤΉΣ"), text8("ΤΆΞΗ")};
    const auto all = printLowerCase(greek, QStringLiteral("greek"));
    ASSERT_EQ(printtest::pageCount(all), 2);
    ASSERT_GE(ftotalwords, 6);
    for (int page : {1, 2}) {
        const QStringList text = printtest::textOfPage(all, page);
        SCOPED_TRACE(text.join(' ').toStdString());
        for (Integer n = 1; n <= ftotalwords; ++n) {
            const QString upper = upperWord(flist(n), PrintLanguage);
            QString expected = upper.toLower();
            if (expected.endsWith(QChar(0x03C3)))
                expected.back() = QChar(0x03C2); // worked out apart from the rule: the last σ is ς
            EXPECT_TRUE(text.contains(expected)) << expected.toStdString();
        }
        for (const QString& w : text)
            EXPECT_FALSE(w.size() > 1 && w.endsWith(QChar(0x03C3))) << w.toStdString(); // no ήλιοσ
    }
    // The key's grid ends its words in ς where no other word crosses their ends: as many ς
    // cells as such words (each cell a word of one letter of its own).
    int finals = 0, ending = 0;
    for (const auto& w : all)
        finals += w.page == 2 && w.text == QString(QChar(0x03C2));
    for (Integer n = 1; n <= ftotalwords; ++n) {
        Integer dx = 0, dy = 0;
        FindAWordStep(flistd(n), dx, dy);
        const Integer L = flist(n).size();
        const Integer c = flistx(n) + (L - 1) * dx, r = flisty(n) + (L - 1) * dy;
        bool crossed = false; // another word passes through the last cell
        for (Integer m = 1; m <= ftotalwords; ++m) {
            Integer ex = 0, ey = 0;
            FindAWordStep(flistd(m), ex, ey);
            for (Integer k = 0; m != n && k < flist(m).size(); ++k)
                crossed = crossed || (flistx(m) + k * ex == c && flisty(m) + k * ey == r && k != flist(m).size() - 1);
        }
        ending += upperWord(flist(n), PrintLanguage).endsWith(QChar(0x03A3)) && !crossed;
    }
    EXPECT_GE(ending, 1);
    EXPECT_EQ(finals, ending);
    printtest::writeDocsPicture(pdfFile, 1, QStringLiteral("print-findaword-greek-lower"));
    printtest::writeDocsPicture(pdfFile, 2, QStringLiteral("print-findaword-greek-lower-solution"));
}

TEST_F(LanguageCasePdf, ATurkishFindAWordInSmallLettersSpellsItsOwnIs)
{
    PrintLanguage = QStringLiteral("tr");
    const QStringList turkish{text8("ılık"), text8("kız"), text8("ışık"), text8("silgi"), text8("şehir"),
                              text8("istanbul"), text8("kitap"), text8("öğretmen")};
    const auto all = printLowerCase(turkish, QStringLiteral("turkish"));
    ASSERT_EQ(printtest::pageCount(all), 2);
    ASSERT_EQ(ftotalwords, 8);
    for (int page : {1, 2}) {
        const QStringList text = printtest::textOfPage(all, page);
        SCOPED_TRACE(text.join(' ').toStdString());
        for (const QString& w : turkish)
            EXPECT_TRUE(text.contains(w)) << w.toStdString();
        for (const char* wrong : {"ilik", "kiz", "işik", "sİlgİ", "şehİr"})
            EXPECT_FALSE(text.contains(text8(wrong))) << wrong;
        // No capital İ, and no i with a dot of its own, among the small letters.
        for (const QString& w : text) {
            EXPECT_FALSE(w.contains(QChar(0x0130))) << w.toStdString();
            EXPECT_FALSE(w.contains(QChar(0x0307))) << w.toStdString();
        }
    }
    printtest::writeDocsPicture(pdfFile, 1, QStringLiteral("print-findaword-turkish-lower"));
    printtest::writeDocsPicture(pdfFile, 2, QStringLiteral("print-findaword-turkish-lower-solution"));
}

// The grid as the page draws it in small letters: each cell's letter by the puzzle's rule,
// a final ς only where the words through the cell end, fillers by the same rule.
class LanguageCaseGrid : public fawtest::PageTest {
protected:
    void TearDown() override
    {
        Letters::setCaseLocale(QString());
        fawtest::PageTest::TearDown();
    }
    // The letter drawn in cell (c, r) of a grid drawn at (left, top).
    QString drawnAt(Integer c, Integer r, double left, double top)
    {
        for (const auto& op : printtest::texts(ops()))
            if (op.y == top + 20.0 * static_cast<double>(r - 1) + 15 && op.x >= left + 20.0 * static_cast<double>(c - 1)
                && op.x < left + 20.0 * static_cast<double>(c))
                return op.text;
        return QString();
    }
};

TEST_F(LanguageCaseGrid, SmallLettersOfTheGridFollowTheRuleAndTheWordsEnds)
{
    Letters::setCaseLocale(QStringLiteral("en_US"));
    PrintLanguage = QStringLiteral("tr");
    fxzone = 6;
    fyzone = 3;
    fawtest::lay(1, text8("ΦΊΛΟΣ"), 1, 1, 2); // ends in (5, 1), which nothing else passes
    fawtest::lay(2, text8("ΣΚΆΦΗ"), 1, 3, 2); // begins in (1, 3)
    fawtest::lay(3, text8("SİL"), 6, 1, 1);   // down column 6
    FindAWordPages::drawGrid(g(), vpxtest::stateDescription(), 100, 200, 6, 3, 20, QColor(0, 0, 0), false, true);
    EXPECT_EQ(drawnAt(5, 1, 100, 200), text8("ς"));
    EXPECT_EQ(drawnAt(1, 3, 100, 200), text8("σ"));
    EXPECT_EQ(drawnAt(2, 1, 100, 200), text8("ί"));
    EXPECT_EQ(drawnAt(6, 2, 100, 200), text8("i"));
    EXPECT_EQ(drawnAt(6, 3, 100, 200), text8("l"));

    // The fillers of an A..Z list take the rule too: the fixture's Q is q, an I filler ı.
    fawtest::clearGrid();
    fawtest::lay(1, text8("KAZAN"), 1, 1, 2);
    fill(2, 2) = QStringLiteral("I");
    page->g().clearOps();
    FindAWordPages::drawGrid(g(), vpxtest::stateDescription(), 100, 200, 6, 3, 20, QColor(0, 0, 0), true, true);
    EXPECT_EQ(drawnAt(1, 2, 100, 200), text8("q"));
    EXPECT_EQ(drawnAt(2, 2, 100, 200), text8("ı"));
    EXPECT_EQ(drawnAt(2, 1, 100, 200), text8("a"));
}

} // namespace
