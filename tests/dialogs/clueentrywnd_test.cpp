// The clue entry window: the walk over the placed words with its keys, how a clue is
// stored, Remove All, Export, OK and Cancel (which puts back what the commands stored), and
// the layout as the window is resized.
#include "dialogs_fixture.h"

#include "dictdata/adictionary.h"
#include "mainwindow/menu_bar.h"
#include "platform/controls.h"
#include "model/placement.h"
#include "platform/system.h"

#include <QFile>
#include <QTest>

#include <memory>
#include <string>

using namespace Globals;
using platform::DialogAnswer;
using platform::Dialogs;

namespace {

const char* const kAnswers[12] = {"ANT", "BEE", "CAT", "DOG", "EMU", "FOX", "GNU", "HEN", "IBIS", "JAY", "KOI", "LARK"};

class ClueEntryTest : public vpxtest::EditorsTest {
protected:
    MainWindow1& mw = MainWindow1::instance();
    void SetUp() override
    {
        vpxtest::EditorsTest::SetUp();
        placeTwelve();
    }
    // Twelve placed words with their clues, and the same twelve in the word list.
    static void placeTwelve()
    {
        for (int j = 1; j <= 12; ++j) {
            list(j) = QString::fromLatin1(kAnswers[j - 1]);
            clist(j) = QStringLiteral("clue %1").arg(j);
            words(j) = list(j);
            clues(j) = clist(j);
        }
        totalwords = 12;
        wcnt = 12;
    }
    ClueEntryWnd& open()
    {
        mw.MenuCommand("OptionsEnterClues");
        EXPECT_TRUE(ClueEntryWnd::exists());
        return ClueEntryWnd::instance();
    }
    static QString position(ClueEntryWnd& w) { return w.ClueNumEF->Text(); }
    static void typeClue(ClueEntryWnd& w, const QString& text)
    {
        w.ClueEF->setPlainText(QString());
        QTest::keyClicks(w.ClueEF, text);
    }
    // A dictionary that knows two of the placed answers, BEE and DOG.
    static void useSmallDictionary()
    {
        tempwc.redim(-1);
        for (const char* line : {"BEE : A flying insect", "DOG : A loyal friend"})
            tempwc.append(QString::fromLatin1(line));
        myDictionary = std::make_shared<ADictionary>(QStringLiteral("small.txt"));
        dictbuild = true;
    }
    // Every placed word with its clue, every word-list entry with its clue, and the change marks.
    static QStringList clueState()
    {
        QStringList out;
        for (Integer j = 1; j <= totalwords; ++j)
            out << list(j) + QStringLiteral(" : ") + clist(j);
        for (Integer k = 1; k <= wcnt; ++k)
            out << words(k) + QStringLiteral(" = ") + clues(k);
        out << QStringLiteral("changed %1 save %2").arg(gsavecrossword).arg(srego);
        return out;
    }
};

TEST_F(ClueEntryTest, OpensOnTheFirstWordAndWrapsAtBothEnds)
{
    ClueEntryWnd& w = open();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(position(w), "1 of 12");
    EXPECT_EQ(w.AnswerEF->Text(), "ANT");
    EXPECT_EQ(w.ClueEF->toPlainText(), "clue 1");
    EXPECT_EQ(w.ResultST->text(), "");
    // Centred across the main window, 50 pixels below its top (the offscreen platform's
    // frames may differ by a pixel or two).
    const QRect outer = mw.frameGeometry();
    EXPECT_NEAR(w.pos().x(), outer.left() + (outer.width() - w.width()) / 2, 2);
    EXPECT_NEAR(w.pos().y(), outer.top() + 50, 2);
    QTest::mouseClick(w.PreviousBtn, Qt::LeftButton);
    EXPECT_EQ(position(w), "12 of 12");
    EXPECT_EQ(w.AnswerEF->Text(), "LARK");
    QTest::mouseClick(w.NextBtn, Qt::LeftButton);
    EXPECT_EQ(position(w), "1 of 12");
    EXPECT_EQ(w.ClueEF->toPlainText(), "clue 1");
    // A move by itself changes nothing to save.
    EXPECT_FALSE(gsavecrossword);
}

TEST_F(ClueEntryTest, ReturnEnterAndRightArrowAreNextLeftArrowIsPrevious)
{
    ClueEntryWnd& w = open();
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        const char* after;
    } keys[] = {
        {Qt::Key_Return, Qt::NoModifier, "2 of 12"},
        {Qt::Key_Right, Qt::NoModifier, "3 of 12"},
        {Qt::Key_Enter, Qt::KeypadModifier, "4 of 12"},
        {Qt::Key_Left, Qt::NoModifier, "3 of 12"},
        {Qt::Key_Left, Qt::NoModifier, "2 of 12"},
    };
    for (const auto& k : keys) {
        QTest::keyClick(w.ClueEF, k.key, k.mods);
        EXPECT_EQ(position(w), k.after);
    }
    // The navigation keys never reach the text, and do not mark the puzzle changed; nor
    // does a modifier pressed on its own.
    QTest::keyClick(w.ClueEF, Qt::Key_Shift);
    EXPECT_EQ(w.ClueEF->toPlainText(), "clue 2");
    EXPECT_FALSE(gsavecrossword);
    // Return in the position field only beeps.
    const long long beeps = platform::beepCount();
    QTest::keyClick(w.ClueNumEF, Qt::Key_Return);
    EXPECT_EQ(platform::beepCount(), beeps + 1);
    EXPECT_EQ(position(w), "2 of 12");
}

TEST_F(ClueEntryTest, ATypedClueIsStoredOnTheMoveInTheWordAndEveryEqualEntry)
{
    words(13) = "ant"; // a second entry of the first answer, in another case
    clues(13) = "old";
    wcnt = 13;
    ClueEntryWnd& w = open();
    typeClue(w, "Busy");
    EXPECT_TRUE(gsavecrossword);
    EXPECT_TRUE(srego);
    // A pasted carriage return becomes one blank.
    w.ClueEF->insertPlainText("\rinsect");
    QTest::keyClick(w.ClueEF, Qt::Key_Right);
    EXPECT_EQ(clist(1), "Busy insect");
    EXPECT_EQ(clues(1), "Busy insect");
    EXPECT_EQ(clues(13), "Busy insect");
    EXPECT_EQ(clues(2), "clue 2");
}

TEST_F(ClueEntryTest, ClueWithACarriageReturnIsStoredOnOneLine)
{
    ClueEntryWnd& w = open();
    w.ClueEF->setPlainText("line one\rline two");
    QTest::mouseClick(w.NextBtn, Qt::LeftButton);
    EXPECT_EQ(clist(1), "line one line two");
    EXPECT_EQ(clues(1), "line one line two");
}

TEST_F(ClueEntryTest, TheFieldHoldsAThousandCharacters)
{
    ClueEntryWnd& w = open();
    w.ClueEF->setPlainText(QString(1005, QLatin1Char('x')));
    EXPECT_EQ(w.ClueEF->toPlainText().size(), 1000);
}

// Typing marks the puzzle changed while the window is open; Cancel loses the typed text and
// puts the change marks back as they were, set or not.
TEST_F(ClueEntryTest, CancelLosesTheTypedTextAndPutsTheChangeMarksBack)
{
    for (const bool markedBefore : {false, true}) {
        SCOPED_TRACE(markedBefore ? "changed before" : "saved before");
        gsavecrossword = markedBefore;
        srego = markedBefore;
        ClueEntryWnd& w = open();
        QTest::mouseClick(w.NextBtn, Qt::LeftButton);
        typeClue(w, "x");
        ASSERT_TRUE(gsavecrossword);
        ASSERT_TRUE(srego);
        QTest::mouseClick(w.CancelBtn, Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_FALSE(ClueEntryWnd::exists());
        EXPECT_EQ(clist(2), "clue 2");
        EXPECT_EQ(gsavecrossword, markedBefore);
        EXPECT_EQ(srego, markedBefore);
    }
    // The next opening starts afresh on the first word.
    EXPECT_EQ(position(open()), "1 of 12");
}

// Cancel, Escape and the close box after clues typed and stored by the walk, after Remove All,
// after Search and after Search All: every placed clue, every word-list clue and the change
// marks are as the window found them.
TEST_F(ClueEntryTest, CancelPutsBackEveryClueTheCommandsStored)
{
    useSmallDictionary();
    const QStringList before = clueState();
    ASSERT_EQ(before.size(), 25);
    const struct {
        const char* name;
        void (*act)(ClueEntryWnd&);
        // One placed word's clue and its word-list clue as the command left them.
        int j;
        const char* placedClue;
        const char* listClue;
    } commands[] = {
        {"typed clues",
         [](ClueEntryWnd& w) {
             typeClue(w, "Busy");
             QTest::keyClick(w.ClueEF, Qt::Key_Return);
             typeClue(w, "Buzzing");
             QTest::keyClick(w.ClueEF, Qt::Key_Left);
         },
         2, "Buzzing", "Buzzing"},
        {"Remove All", [](ClueEntryWnd& w) { QTest::mouseClick(w.ClearAllBtn, Qt::LeftButton); }, 5, "", ""},
        {"Search, then Next",
         [](ClueEntryWnd& w) {
             QTest::mouseClick(w.NextBtn, Qt::LeftButton);
             QTest::mouseClick(w.SearchBtn, Qt::LeftButton);
             QTest::mouseClick(w.NextBtn, Qt::LeftButton);
         },
         2, "A flying insect", "A flying insect"},
        {"Search All", [](ClueEntryWnd& w) { QTest::mouseClick(w.SearchAllBtn, Qt::LeftButton); }, 4,
         "A loyal friend", "clue 4"},
    };
    enum Way { CancelButton, Escape, CloseBox };
    for (const auto& c : commands)
        for (const Way way : {CancelButton, Escape, CloseBox}) {
            SCOPED_TRACE(std::string(c.name) + (way == CancelButton ? ", Cancel" : way == Escape ? ", Escape" : ", close box"));
            placeTwelve(); // afresh, whatever an earlier row left
            gsavecrossword = false;
            srego = false;
            ClueEntryWnd& w = open();
            c.act(w);
            EXPECT_EQ(clist(c.j), c.placedClue);
            EXPECT_EQ(clues(c.j), c.listClue);
            if (way == CancelButton)
                QTest::mouseClick(w.CancelBtn, Qt::LeftButton);
            else if (way == Escape)
                QTest::keyClick(&w, Qt::Key_Escape);
            else
                w.close();
            QApplication::processEvents();
            EXPECT_FALSE(ClueEntryWnd::exists());
            EXPECT_EQ(clist(c.j), QStringLiteral("clue %1").arg(c.j));
            EXPECT_EQ(clues(c.j), QStringLiteral("clue %1").arg(c.j));
            EXPECT_FALSE(gsavecrossword);
            EXPECT_FALSE(srego);
            EXPECT_EQ(clueState(), before);
        }
}

// OK after Remove All, Search All and a typed clue keeps all three: the placed clues as they
// stand and the word list's clues carried from them.
TEST_F(ClueEntryTest, OKKeepsTheRemovedTheFoundAndTheTypedClues)
{
    useSmallDictionary();
    ClueEntryWnd& w = open();
    QTest::mouseClick(w.ClearAllBtn, Qt::LeftButton);
    QTest::mouseClick(w.SearchAllBtn, Qt::LeftButton);
    EXPECT_EQ(w.ResultST->text(), "10 clues not found!");
    typeClue(w, "Busy");
    QTest::mouseClick(w.ContinueBtn, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_FALSE(ClueEntryWnd::exists());
    const QStringList kept = {"Busy", "A flying insect", "", "A loyal friend", "", "", "", "", "", "", "", ""};
    QStringList placed, listed;
    for (int j = 1; j <= 12; ++j) {
        placed << clist(j);
        listed << clues(j);
    }
    EXPECT_EQ(placed, kept);
    EXPECT_EQ(listed, kept);
    EXPECT_TRUE(gsavecrossword);
    EXPECT_TRUE(srego);
}

TEST_F(ClueEntryTest, RemoveAllEmptiesThePlacedWordsCluesOnly)
{
    for (int k = 13; k <= 15; ++k) {
        words(k) = QStringLiteral("X%1").arg(k);
        clues(k) = QStringLiteral("kept %1").arg(k);
    }
    wcnt = 15;
    ClueEntryWnd& w = open();
    w.ResultST->setText("something");
    QTest::mouseClick(w.ClearAllBtn, Qt::LeftButton);
    for (int i = 1; i <= 12; ++i) {
        EXPECT_EQ(clist(i), "");
        EXPECT_EQ(clues(i), "");
    }
    EXPECT_EQ(clues(13), "kept 13");
    EXPECT_EQ(w.ClueEF->toPlainText(), "");
    EXPECT_EQ(w.ResultST->text(), "");
    EXPECT_EQ(position(w), "1 of 12");
    EXPECT_FALSE(gsavecrossword);
}

TEST_F(ClueEntryTest, OKCarriesEachPlacedCluetoItsWordsAndShowsTheSelectedWordsClue)
{
    list(3) = "ant"; // placed twice: the later clue wins
    clist(3) = "later";
    pick = 5;
    ClueEntryWnd& w = open();
    typeClue(w, "first");
    QTest::mouseClick(w.ContinueBtn, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_FALSE(ClueEntryWnd::exists());
    EXPECT_EQ(clist(1), "first");
    EXPECT_EQ(clues(1), "later");
    EXPECT_EQ(clues(3), "clue 3"); // CAT is placed no more
    EXPECT_EQ(mw.CurrentClueEF->Text(), "clue 5");
    EXPECT_TRUE(gsavecrossword);
    EXPECT_TRUE(srego);
    EXPECT_EQ(saveaction, 2);
}

TEST_F(ClueEntryTest, ExportWritesTheClueBeingEdited)
{
    // Numbered clues need words on the grid.
    totalwords = 0;
    for (const auto& [word, dir] : {std::pair{"CROSSWORD", 2}, std::pair{"CLUE", 1}}) {
        currword = QString::fromLatin1(word);
        currentclue = "old";
        pdir = dir;
        Tryword(8, 6);
    }
    ASSERT_EQ(totalwords, 2);
    ClueEntryWnd& w = open();
    typeClue(w, "A busy insect");
    const QString file = tmp.filePath("clues.txt");
    Dialogs::script({DialogAnswer::file(file)});
    QTest::mouseClick(w.ExportBtn, Qt::LeftButton);
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(position(w), "1 of 2");
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().contains("A busy insect"));
    // A cancelled dialog writes nothing and the window comes back.
    Dialogs::script({DialogAnswer::cancel()});
    QTest::mouseClick(w.ExportBtn, Qt::LeftButton);
    EXPECT_TRUE(w.isVisible());
}

TEST_F(ClueEntryTest, WithoutPlacedWordsNothingOpens)
{
    totalwords = 0;
    Dialogs::script({DialogAnswer::press("OK"), DialogAnswer::press("OK")});
    mw.MenuCommand("OptionsEnterClues");
    mw.Toolbar12_Action(mw.Toolbar12->item("cluetool"));
    EXPECT_FALSE(ClueEntryWnd::exists());
    ASSERT_EQ(Dialogs::asked().size(), 2u);
    for (const auto& r : Dialogs::asked()) {
        EXPECT_EQ(r.message, "Error Alert");
        EXPECT_EQ(r.explanation, "You haven't entered any clues yet!\n");
    }
}

TEST_F(ClueEntryTest, CaptionsShowWholeAndTheLayoutFollowsTheWindowsSize)
{
    ClueEntryWnd& w = open();
    EXPECT_EQ(w.size(), QSize(630, 376));
    EXPECT_EQ(w.minimumSize(), QSize(420, 320));
    EXPECT_EQ(w.maximumSize(), QSize(660, 500));
    EXPECT_TRUE(w.NextBtn->isDefault());
    EXPECT_FALSE(w.PushButton1->isVisible());
    for (QPushButton* b : {w.NextBtn, w.PreviousBtn, w.ClearAllBtn, w.ExportBtn, w.SearchAllBtn, w.CancelBtn,
                           w.ContinueBtn, w.SearchBtn, w.OpenButton1})
        EXPECT_TRUE(fits(b, b->text(), 8)) << b->text();
    for (QLabel* l : {w.StaticText2, w.StaticText3, w.StaticText4, w.StaticText6})
        EXPECT_TRUE(fits(l, l->text(), 0)) << l->text();
    for (QLabel* l : {w.StaticText1, w.StaticText5}) {
        const QRect need = l->fontMetrics().boundingRect(QRect(0, 0, l->width(), 1000), Qt::TextWordWrap, l->text());
        EXPECT_LE(need.height(), l->height()) << l->text();
    }

    w.resize(660, 420);
    EXPECT_EQ(w.NextBtn->geometry(), QRect(457, 343, 85, 22));
    EXPECT_EQ(w.ClueEF->geometry(), QRect(77, 184, 557, 68));
    EXPECT_EQ(w.ResultST->geometry(), QRect(77, 310, 552, 23));
    EXPECT_EQ(w.StaticText1->geometry(), QRect(108, 23, 525, 70));
    EXPECT_EQ(w.AnswerEF->geometry(), QRect(77, 144, 268, 24));
    EXPECT_EQ(w.PushButton1->geometry(), QRect(303, 333, 80, 20));
}

} // namespace
