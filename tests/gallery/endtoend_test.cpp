// A user's road to each crossword type's printout: the Extra Puzzles item, the gallery,
// Continue, the puzzle-request window, Use Current, the type's print dialog and its OK, into
// a real PDF read back with pdftotext.
#include "gallery/gallery_fixture.h"

#include "dialogs/printcluelesswnd.h"
#include "dialogs/printcommwnd.h"
#include "dialogs/printnopeekywnd.h"
#include "gallery/bevelbuttonreplacement.h"
#include "mainwindow/mainwindow1.h"
#include "mainwindow/menu_bar.h"
#include "mainwindow/mw_controls.h"
#include "model/fill.h"
#include "model/globals.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/random.h"
#include "print/pdf_readback.h"

#include <QAction>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

using namespace Globals;
using platform::DialogAnswer;
using platform::Dialogs;

// The text of each page of the PDF, as laid out on it.
QStringList pdfPages(const QString& pdf)
{
    QStringList pages;
    const int n = printtest::pageCount(printtest::wordsOf(pdf));
    for (int p = 1; p <= n; ++p)
        pages << printtest::runTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-f"),
                                                                  QString::number(p), QStringLiteral("-l"),
                                                                  QString::number(p), pdf, QStringLiteral("-")});
    return pages;
}

class EndToEnd : public gallerytest::FruitCrosswordTest {
protected:
    // Extra Puzzles > `item`, Continue, Use Current: the print dialog that opens.
    template <class Dialog>
    Dialog& throughTheGallery(const char* item, Integer type)
    {
        QAction* a = Menu::instance().item(QLatin1String(item));
        EXPECT_TRUE(a);
        a->trigger();
        EXPECT_TRUE(MenuWnd::exists());
        MenuWnd& gallery = MenuWnd::instance();
        EXPECT_TRUE(gallery.buttonFor(type)->Value());
        QTest::mouseClick(gallery.CreateBtn, Qt::LeftButton);
        EXPECT_EQ(worksheet, type);
        EXPECT_TRUE(CurrentWnd::exists() && CurrentWnd::instance().isVisible());
        EXPECT_TRUE(CurrentWnd::instance().CurrentButton->isEnabled());
        QTest::mouseClick(CurrentWnd::instance().CurrentButton, Qt::LeftButton);
        EXPECT_TRUE(Dialog::exists());
        EXPECT_TRUE(Dialog::instance().isVisible());
        EXPECT_TRUE(gallery.isVisible()) << "the gallery stays open behind";
        return Dialog::instance();
    }
    template <class Dialog>
    QStringList printFrom(Dialog& d)
    {
        const QString pdf = dir.filePath(QStringLiteral("puzzle.pdf"));
        d.EditField1()->SetText(QStringLiteral("Fruit Bowl"));
        Dialogs::script(DialogAnswer::print(pdf));
        QTest::mouseClick(d.template ctl<QPushButton>("OKBtn"), Qt::LeftButton);
        EXPECT_EQ(Dialogs::pending(), 0);
        return pdfPages(pdf);
    }
    QTemporaryDir dir;
};

// A word written in a grid row: its letters on one line, with the gaps pdftotext leaves.
bool inARow(const QString& page, const QString& word)
{
    QString pattern;
    for (const QChar c : word)
        pattern += QRegularExpression::escape(QString(c)) + QStringLiteral("[ ]*");
    return QRegularExpression(pattern).match(page).hasMatch();
}

QStringList placed(Integer direction)
{
    QStringList out;
    for (Integer k = 1; k <= totalwords; ++k)
        if (listd(k) == direction)
            out << list(k);
    return out;
}

TEST_F(EndToEnd, NoPeekyCrossword)
{
    auto& d = throughTheGallery<PrintNoPeekyWnd>("ExtraPuzzlesNoPeekyCrossword", 4);
    const QStringList pages = printFrom(d);
    ASSERT_EQ(pages.size(), 1);
    const QString& page = pages[0];
    EXPECT_TRUE(page.contains(QStringLiteral("Fruit Bowl")));
    EXPECT_TRUE(page.contains(QStringLiteral("Across Clues")));
    EXPECT_TRUE(page.contains(QStringLiteral("Down Clues")));
    // Every clue is listed; no answer shows in the grid.
    for (Integer k = 1; k <= totalwords; ++k) {
        EXPECT_TRUE(page.contains(clist(k))) << clist(k).toStdString();
        EXPECT_FALSE(inARow(page, list(k))) << list(k).toStdString();
    }
}

TEST_F(EndToEnd, CommunicativeCrossword)
{
    auto& d = throughTheGallery<PrintCommWnd>("AppkExtraPuzzlesCommunicativeCrossword", 2);
    const QStringList pages = printFrom(d);
    ASSERT_EQ(pages.size(), 2) << "one answer sheet per partner";
    ASSERT_FALSE(placed(2).isEmpty());
    for (const QString& page : pages)
        EXPECT_TRUE(page.contains(QStringLiteral("Fruit Bowl")));
    // The first sheet writes in the Across answers, the second leaves them out.
    for (const QString& across : placed(2)) {
        EXPECT_TRUE(inARow(pages[0], across)) << across.toStdString();
        EXPECT_FALSE(inARow(pages[1], across)) << across.toStdString();
    }
    for (Integer k = 1; k <= totalwords; ++k)
        EXPECT_FALSE(pages[0].contains(clist(k))) << "no clue lists on these sheets";
}

TEST_F(EndToEnd, CluelessCrossword)
{
    auto& d = throughTheGallery<PrintCluelessWnd>("PuzzlesClueless", 3);
    const QStringList pages = printFrom(d);
    ASSERT_EQ(pages.size(), 1);
    const QString& page = pages[0];
    EXPECT_TRUE(page.contains(QStringLiteral("Fruit Bowl")));
    EXPECT_TRUE(page.contains(QStringLiteral("Code Cracker Table")));
    EXPECT_TRUE(QRegularExpression(QStringLiteral("1 +2 +3 +4 +5 .* 24 +25 +26")).match(page).hasMatch());
    // The grid holds code numbers, not the answers.
    for (Integer k = 1; k <= totalwords; ++k)
        EXPECT_FALSE(inARow(page, list(k))) << list(k).toStdString();
}

} // namespace
