// A find-a-word of a crossword that holds STRAßE, printed through Use Current and the print
// dialog and read back from the PDF: the grid holds its ß in one cell, and the word lists of
// both sheets spell the word as the grid does, in either letter case.
#include "print/pdf_readback.h"

#include "dialogs/printfwnd.h"
#include "dictionary/currentwnd.h"
#include "model/fill.h"
#include "model/globals.h"
#include "platform/random.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QTest>

namespace {

using namespace Globals;
using platform::DialogAnswer;
using platform::Dialogs;

const QString kEszett = QString(QChar(0x00DF));

class LettersPdf : public printtest::PdfPrintTest {
protected:
    void SetUp() override
    {
        PdfPrintTest::SetUp();
        puzzlefont = QStringLiteral("Arial");
        printsolution = true;
        direction = 2;
    }
};

TEST_F(LettersPdf, FindAWordListsSpellSharpSAsTheGridDoes)
{
    const QStringList crossword{QStringLiteral("STRA") + kEszett + QStringLiteral("E"), QStringLiteral("CAF") + QChar(0x00C9),
                                "MANGO", "LEMON", "OLIVE", "PEACH"};
    for (Integer lettercase : {1, 0}) {
        SCOPED_TRACE(lettercase);
        wcnt = crossword.size();
        for (int i = 1; i <= wcnt; ++i) {
            words(i) = crossword.at(i - 1);
            clues(i) = QStringLiteral("Word %1").arg(i);
        }
        resetwords2();
        ASSERT_GT(totalwords, 0);
        platform::random().seed(5);
        flettercase = lettercase;
        Pworksheet = 5;
        worksheet = 5;
        CurrentWnd& c = CurrentWnd::instance();
        c.Show();
        QTest::mouseClick(c.CurrentButton, Qt::LeftButton);
        QApplication::processEvents();
        ASSERT_TRUE(PrintFWnd::exists() && PrintFWnd::instance().isVisible());
        // The letter case as the user picks it in the dialog.
        PrintFWnd::instance().ctl<QComboBox>("PopupMenu1")->setCurrentIndex(static_cast<int>(lettercase));
        ASSERT_EQ(flettercase, lettercase);
        const QString pdf = dir.filePath(QStringLiteral("sharp%1.pdf").arg(lettercase));
        Dialogs::script(DialogAnswer::print(pdf));
        QTest::mouseClick(PrintFWnd::instance().ctl<QAbstractButton>("PushButton1"), Qt::LeftButton);
        QApplication::processEvents();
        bool placed = false;
        for (Integer n = 1; n <= ftotalwords; ++n)
            placed = placed || flist(n).contains(kEszett, Qt::CaseInsensitive);
        ASSERT_TRUE(placed);
        const auto all = printtest::wordsOf(pdf);
        ASSERT_EQ(printtest::pageCount(all), 2);
        const QString word = lettercase == 1 ? QStringLiteral("STRA") + kEszett + QStringLiteral("E")
                                             : QStringLiteral("stra") + kEszett + QStringLiteral("e");
        for (int page : {1, 2}) {
            const QStringList text = printtest::textOfPage(all, page);
            SCOPED_TRACE(text.join(' ').toStdString());
            EXPECT_TRUE(text.contains(word));
            EXPECT_FALSE(text.contains(QStringLiteral("STRASSE"), Qt::CaseInsensitive));
            // The solution: one ß in the grid, one in the list. The puzzle page's fillers are
            // drawn from the words' letters, ß among them, so that it does not mark its word.
            if (page == 2) {
                EXPECT_EQ(text.join(QString()).count(kEszett), 2);
            } else {
                EXPECT_GT(text.join(QString()).count(kEszett), 2);
            }
        }
        if (lettercase == 1)
            printtest::writeDocsPicture(pdf, 1, QStringLiteral("print-findaword-sharp-s"));
    }
}

} // namespace
