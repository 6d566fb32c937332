// Manual placement: the dialog, the word it prepares, and the clicks in the grid view that
// place it.
#include "common/testing.h"

#include "dialogs/manualwnd.h"
#include "mainwindow/mainwindow1.h"
#include "mainwindow/mw_controls.h"
#include "model/fill.h"
#include "model/globals.h"
#include "platform/random.h"
#include "platform/system.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QPushButton>
#include <QTest>

using namespace Globals;
using platform::DialogAnswer;
using platform::Dialogs;

namespace {

class ManualTest : public vpxtest::ProgramTest {
protected:
    MainWindow1& w = MainWindow1::instance();
    void SetUp() override
    {
        vpxtest::ProgramTest::SetUp();
        platform::random().seed(11);
        startpos = 2; // the first word across the middle
    }
    void TearDown() override
    {
        if (ManualWnd::exists())
            ManualWnd::instance().reject();
        settle();
        manualmode = 0;
        manualtext.clear();
        vpxtest::ProgramTest::TearDown();
    }
    static void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
    // The word list, built into a crossword.
    static void build(const QStringList& ws, const QStringList& cs)
    {
        for (int i = 0; i < ws.size(); ++i) {
            words(i + 1) = ws[i];
            clues(i + 1) = cs[i];
        }
        wcnt = ws.size();
        resetwords2();
    }
    // A real click in the grid view on the middle of cell (column, row).
    void clickCell(qint64 c, qint64 r)
    {
        w.drawgrid4();
        const QPoint p(static_cast<int>(gridx(c, r) + xbox / 2), static_cast<int>(gridy(c, r) + ybox / 2));
        QTest::mouseClick(w.Canvas1, Qt::LeftButton, {}, p);
    }
    ManualWnd& openFromMenu()
    {
        w.MenuCommand(QStringLiteral("EditManualMode"));
        EXPECT_TRUE(ManualWnd::exists());
        return ManualWnd::instance();
    }
    static void pressOk(ManualWnd& d)
    {
        QTest::mouseClick(d.PushButton1, Qt::LeftButton);
        settle();
    }
};

TEST_F(ManualTest, ATypedWordIsPlacedInUpperCaseFromTheClickedCell)
{
    Dialogs::script({DialogAnswer::press("OK")});
    ManualWnd& d = openFromMenu();
    ASSERT_EQ(Dialogs::asked().size(), 1u);
    EXPECT_EQ(Dialogs::asked()[0].message, "Design Suggestion");
    EXPECT_EQ(d.ManualEF->Text(), "");
    EXPECT_EQ(d.PopupMenu1->currentText(), "Down");
    EXPECT_EQ(pdir, 1);
    EXPECT_EQ(manualtries, 0);
    QTest::keyClicks(d.ManualEF, "owl");
    d.PopupMenu1->setCurrentIndex(1);
    EXPECT_EQ(pdir, 2);
    pressOk(d);
    EXPECT_FALSE(ManualWnd::exists());
    EXPECT_EQ(manualmode, 1);
    EXPECT_EQ(currword, "OWL");
    EXPECT_EQ(wcnt, 1);
    EXPECT_EQ(words(1), "OWL");
    EXPECT_EQ(currentclue, "");
    EXPECT_TRUE(gsavecrossword);
    EXPECT_TRUE(w.noexportselected);

    clickCell(3, 4);
    EXPECT_EQ(manualmode, 0);
    ASSERT_EQ(totalwords, 1);
    EXPECT_EQ(list(1), "OWL");
    EXPECT_EQ(listx(1), 3);
    EXPECT_EQ(listy(1), 4);
    EXPECT_EQ(listd(1), 2);
    EXPECT_EQ(letter(3, 4) + letter(4, 4) + letter(5, 4), "OWL");
    EXPECT_EQ(pick, 1);
    EXPECT_EQ(w.ListBox1->List(0), "OWL");
    EXPECT_EQ(xs, gridx(1, 1));
    // Not armed any more: a further click places nothing.
    clickCell(10, 10);
    EXPECT_EQ(totalwords, 1);
}

TEST_F(ManualTest, RefusedCellsCountAndTheFourthClickTakesTheWordOut)
{
    build({"CAT"}, {"Pet"});
    ASSERT_EQ(totalwords, 1);
    ManualWnd& d = openFromMenu();
    d.ManualEF->setText("zebra");
    pressOk(d);
    EXPECT_EQ(wcnt, 2);
    // CAT's first cell holds C, not Z: refused three times, manual mode stays armed.
    for (int i = 1; i <= 3; ++i) {
        Dialogs::script({DialogAnswer::press("OK")});
        clickCell(listx(1), listy(1));
        EXPECT_EQ(manualmode, 1) << i;
        EXPECT_EQ(manualtries, i);
    }
    Dialogs::script({DialogAnswer::press("OK")});
    clickCell(1, 1);
    const auto& asked = Dialogs::asked();
    ASSERT_EQ(asked.size(), 4u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(asked[i].message, "Error Alert");
        EXPECT_EQ(asked[i].explanation, "Click on an empty square!");
    }
    EXPECT_EQ(asked[3].explanation, "The word doesn't seem to fit and has been deleted.\n");
    EXPECT_EQ(manualmode, 0);
    EXPECT_EQ(wcnt, 1);
    EXPECT_EQ(words(1), "CAT");
    EXPECT_EQ(words(2), "");
    EXPECT_EQ(totalwords, 1);
}

TEST_F(ManualTest, AWordThatDoesNotFitLeavesTheModeArmedAndThePictureComesBack)
{
    // A picture in the grid is put aside while the word waits for its cell.
    Clipart = std::make_shared<platform::Picture>(40, 30);
    newbmp = 1;
    showgrid = false;
    Dialogs::script({DialogAnswer::press("OK")});
    ManualWnd& d = openFromMenu();
    d.ManualEF->setText("PARROT");
    pressOk(d); // Down
    EXPECT_EQ(newbmp, 0);
    EXPECT_TRUE(showgrid);
    Dialogs::clear();
    clickCell(5, 17); // six letters from row 17 run past row 20: refused without a word
    EXPECT_TRUE(Dialogs::asked().empty());
    EXPECT_EQ(manualmode, 1);
    EXPECT_EQ(newbmp, 1);
    EXPECT_FALSE(showgrid);
    EXPECT_EQ(totalwords, 0);
    clickCell(5, 2);
    EXPECT_EQ(manualmode, 0);
    EXPECT_EQ(totalwords, 1);
    EXPECT_EQ(listd(1), 1);
}

TEST_F(ManualTest, AnUnusedWordDraggedOntoTheGridKeepsItsClue)
{
    build({"CAT", "QQQ", "TOE"}, {"Pet", "Letters", "Foot part"});
    ASSERT_EQ(ucnt, 1);
    ASSERT_EQ(ulist(1), "QQQ");
    ASSERT_EQ(w.ListBox2->ListCount(), 1);
    const qint64 placed = totalwords;

    QString dragged;
    ASSERT_TRUE(w.ListBox2_DragRow(0, dragged));
    w.Canvas1_DropObject(DropItem{QString(), dragged});
    ASSERT_TRUE(ManualWnd::exists());
    ManualWnd& d = ManualWnd::instance();
    EXPECT_EQ(d.ManualEF->Text(), "QQQ");
    d.PopupMenu1->setCurrentIndex(1);
    pressOk(d);

    EXPECT_EQ(ucnt, 0);
    EXPECT_EQ(ulist(1), "");
    EXPECT_EQ(w.ListBox2->ListCount(), 0);
    EXPECT_EQ(w.TabPanel1->Caption(1), "Unused (0)");
    EXPECT_EQ(upick, -1);
    EXPECT_EQ(manualtext, "");
    // Moved to the end of the word list; the words after it keep their clues.
    EXPECT_EQ(wcnt, 3);
    EXPECT_EQ(words(2), "TOE");
    EXPECT_EQ(clues(2), "Foot part");
    EXPECT_EQ(words(3), "QQQ");
    EXPECT_EQ(clues(3), "");
    EXPECT_EQ(currentclue, "Letters");
    EXPECT_EQ(manualmode, 1);

    clickCell(2, 18);
    ASSERT_EQ(totalwords, placed + 1);
    EXPECT_EQ(list(totalwords), "QQQ");
    EXPECT_EQ(clist(totalwords), "Letters");
    EXPECT_EQ(listd(totalwords), 2);
}

// Typed, not chosen: a word of the Unused list is that word. It is placed once, with its
// clue, and the retry of the unused words after the click does not place it again.
TEST_F(ManualTest, ATypedWordOfTheUnusedListIsThatWord)
{
    build({"CAT", "QQQ", "TOE"}, {"Pet", "Letters", "Foot part"});
    ASSERT_EQ(ucnt, 1);
    const qint64 placed = totalwords;
    ManualWnd& d = openFromMenu();
    d.ManualEF->setText("qqq");
    d.PopupMenu1->setCurrentIndex(1);
    pressOk(d);
    EXPECT_EQ(ucnt, 0);
    EXPECT_EQ(w.ListBox2->ListCount(), 0);
    EXPECT_EQ(w.TabPanel1->Caption(1), "Unused (0)");
    EXPECT_EQ(wcnt, 3);
    EXPECT_EQ(currentclue, "Letters");
    clickCell(2, 18);
    ASSERT_EQ(totalwords, placed + 1);
    int times = 0;
    for (qint64 k = 1; k <= totalwords; ++k)
        times += list(k).compare("QQQ", Qt::CaseInsensitive) == 0;
    EXPECT_EQ(times, 1);
    EXPECT_EQ(clist(totalwords), "Letters");
    for (qint64 k = 1; k <= totalwords; ++k)
        EXPECT_FALSE(clist(k).isEmpty()) << list(k).toStdString();
}

// A typed word that is already placed gets the entry box's double-entry question: Cancel
// places nothing and keeps the dialog; OK goes on with a duplicate, as the box would.
TEST_F(ManualTest, ATypedWordAlreadyPlacedAsksAsTheEntryBoxDoes)
{
    build({"CAT", "TOE"}, {"Pet", "Foot part"});
    ASSERT_EQ(totalwords, 2);
    ManualWnd& d = openFromMenu();
    d.ManualEF->setText("cat");
    Dialogs::script(DialogAnswer::press("Cancel"));
    pressOk(d);
    ASSERT_EQ(Dialogs::asked().size(), 1u);
    EXPECT_EQ(Dialogs::asked()[0].message, "Double entry warning");
    EXPECT_TRUE(ManualWnd::exists());
    EXPECT_EQ(manualmode, 0);
    EXPECT_EQ(wcnt, 2);
    Dialogs::script(DialogAnswer::press("OK"));
    pressOk(ManualWnd::instance());
    EXPECT_FALSE(ManualWnd::exists());
    EXPECT_EQ(manualmode, 1);
    EXPECT_EQ(wcnt, 3);
}

TEST_F(ManualTest, CancelAndTheCloseBoxDisarmAndKeepTheDraggedWord)
{
    build({"CAT", "QQQ"}, {"Pet", "Letters"});
    ASSERT_EQ(ucnt, 1);
    for (int way = 0; way < 2; ++way) {
        SCOPED_TRACE(way);
        QString dragged;
        w.ListBox2_DragRow(0, dragged);
        w.Event_DropObject(DropItem{QString(), dragged});
        ManualWnd& d = ManualWnd::instance();
        if (way == 0)
            QTest::mouseClick(d.PushButton2, Qt::LeftButton);
        else
            d.close();
        settle();
        EXPECT_FALSE(ManualWnd::exists());
        EXPECT_EQ(manualmode, 0);
        EXPECT_EQ(manualtext, "QQQ");
        EXPECT_EQ(ucnt, 1);
        EXPECT_EQ(wcnt, 2);
        EXPECT_EQ(w.ListBox2->ListCount(), 1);
    }
    // From the menu the dragged word shows again, and the direction starts at Down.
    ManualWnd& again = openFromMenu();
    EXPECT_EQ(again.ManualEF->Text(), "QQQ");
    EXPECT_EQ(again.PopupMenu1->currentIndex(), 0);
    EXPECT_EQ(pdir, 1);
}

TEST_F(ManualTest, AnEmptyFieldAddsNothingAndDoesNotArm)
{
    build({"CAT", "QQQ"}, {"Pet", "Letters"});
    QString dragged;
    w.ListBox2_DragRow(0, dragged);
    w.Canvas1_DropObject(DropItem{QString(), dragged});
    ManualWnd& d = ManualWnd::instance();
    d.ManualEF->clear();
    pressOk(d);
    EXPECT_FALSE(ManualWnd::exists());
    EXPECT_EQ(manualmode, 0);
    EXPECT_EQ(wcnt, 2);
    EXPECT_EQ(ucnt, 1);
    EXPECT_EQ(w.ListBox2->ListCount(), 1);

    // Blanks are a word as typed: taken whole, not trimmed.
    ManualWnd& d2 = openFromMenu();
    d2.ManualEF->setText(" ab ");
    pressOk(d2);
    EXPECT_EQ(currword, " AB ");
    EXPECT_EQ(manualmode, 1);
}

TEST_F(ManualTest, AFullWordListTakesNoFurtherWord)
{
    for (int i = 1; i <= 200; ++i)
        words(i) = "W" + QString::number(i);
    wcnt = 200;
    totalwords = 1; // no design suggestion
    ManualWnd& d = openFromMenu();
    d.ManualEF->setText("extra");
    pressOk(d);
    EXPECT_EQ(wcnt, 200);
    EXPECT_EQ(words(200), "W200");
    EXPECT_EQ(manualmode, 0);
}

// The typed word is read as a word typed in the entry box is: invisible characters go, other
// spaces become blanks, and a letter typed as its base and an accent is one letter, one cell.
TEST_F(ManualTest, ATypedWordIsCleanedAndComposedBeforeItIsPlaced)
{
    totalwords = 1; // no design suggestion
    const struct {
        QString typed;
        QString word; // empty: nothing is prepared
    } cases[] = {
        {QStringLiteral("e\u0301cole"), QStringLiteral("\u00C9COLE")},
        {QStringLiteral("ow\u200Bl\u00AD"), QStringLiteral("OWL")},
        {QStringLiteral("\uFEFF\uAC00\u200D\u11A8"), QStringLiteral("\uAC01")},
        {QStringLiteral("ice\u00A0cap"), QStringLiteral("ICE CAP")},
        {QStringLiteral("\u200B\u200F"), QString()},
    };
    for (const auto& c : cases) {
        manualmode = 0;
        currword.clear();
        ManualWnd& d = openFromMenu();
        d.ManualEF->setText(c.typed);
        pressOk(d);
        EXPECT_EQ(currword, c.word) << c.typed.toStdString();
        EXPECT_EQ(manualmode, c.word.isEmpty() ? 0 : 1) << c.typed.toStdString();
        if (ManualWnd::exists())
            ManualWnd::instance().reject();
        settle();
    }

    // An accent with no letter before it, or an emoji, is no letter of a cell: a beep, and the
    // window stays open with the word as typed; nothing is prepared.
    for (const QString& typed : {QStringLiteral("\u0301ab"), QStringLiteral("sun") + QString::fromUcs4(U"\U0001F600")}) {
        manualmode = 0;
        currword.clear();
        const int before = wcnt;
        const long long beeps = platform::beepCount();
        ManualWnd& d = openFromMenu();
        d.ManualEF->setText(typed);
        pressOk(d);
        EXPECT_EQ(platform::beepCount(), beeps + 1) << typed.toStdString();
        EXPECT_EQ(manualmode, 0);
        EXPECT_EQ(currword, "");
        EXPECT_EQ(wcnt, before);
        ASSERT_TRUE(ManualWnd::exists()) << typed.toStdString();
        EXPECT_EQ(d.ManualEF->Text(), typed);
        d.reject();
        settle();
    }

    // Placed: the accented letter takes one cell.
    manualmode = 0;
    totalwords = 0;
    Dialogs::script({DialogAnswer::press("OK")});
    ManualWnd& d = openFromMenu();
    d.ManualEF->setText(QStringLiteral("e\u0301te\u0301"));
    d.PopupMenu1->setCurrentIndex(1);
    pressOk(d);
    clickCell(3, 4);
    ASSERT_EQ(totalwords, 1);
    EXPECT_EQ(list(1), QStringLiteral("\u00C9T\u00C9"));
    EXPECT_EQ(letter(3, 4), QStringLiteral("\u00C9"));
    EXPECT_EQ(letter(4, 4), "T");
    EXPECT_EQ(letter(5, 4), QStringLiteral("\u00C9"));
    EXPECT_EQ(letter(6, 4), "");
}

} // namespace
