// The clueless crossword's print dialog: default title and instructions at every opening, the
// level buttons, the secret message, the second grid laid on OK and the empty-puzzle check;
// characters the code cannot number (Han) told before the print, with Go Back.
#include "dialogs/printwnd_fixture.h"

#include "text/app.h"

#include <QTemporaryDir>

#include <algorithm>

using namespace printwndtest;
using platform::DialogAnswer;
using platform::Dialogs;

namespace {

class PrintCluelessWndTest : public PrintDialogTest {
protected:
    void SetUp() override
    {
        PrintDialogTest::SetUp();
        Globals::worksheet = 3;
        Globals::currentclueless = 0;
        Globals::message = false;
        Globals::printclues = false;
        Globals::level = 0;
    }
    static PrintCluelessWnd& open()
    {
        PrintCluelessWnd::Show();
        return PrintCluelessWnd::instance();
    }
    static void wordList()
    {
        const char* words[] = {"APPLE", "PEAR", "PLUM", "GRAPE", "LEMON", "MELON"};
        Globals::fwcnt = 0;
        for (const char* w : words)
            Globals::fwords(++Globals::fwcnt) = QString::fromLatin1(w);
    }
};

TEST_F(PrintCluelessWndTest, OpensOnTheDefaultsAndTheLevelShownIsTheLevelPrinted)
{
    Globals::Puzzletitle = QStringLiteral("Earlier title");
    PrintCluelessWnd& d = open();
    EXPECT_EQ(d.EditField1()->Text(), QStringLiteral("Clueless Crossword"));
    EXPECT_EQ(d.EditField2()->Text(), App::kInstruct5());
    EXPECT_TRUE(checked(d, "RadioButton4"));
    EXPECT_EQ(Globals::level, 1);
    EXPECT_TRUE(Globals::Wordlistlines);

    click(d, "RadioButton7");
    EXPECT_EQ(Globals::level, 4);
    EXPECT_EQ(d.EditField2()->Text(),
              QStringLiteral("Instructions: Crack the code below to complete the Crossword Puzzle. List the words as you "
                             "find them in the space provided.  Level 4"));
    EXPECT_EQ(Globals::instructions, App::kInstruct5());
    closeAll();

    Globals::level = 3;
    PrintCluelessWnd& e = open();
    EXPECT_TRUE(checked(e, "RadioButton6"));
    EXPECT_EQ(Globals::level, 3);
    EXPECT_EQ(e.EditField2()->Text(), App::kInstruct5()); // the open sets the plain default again
}

// The user's own instructions stay at the opening and through the level buttons; another
// type's default gives way to the clueless one.
TEST_F(PrintCluelessWndTest, TheUsersInstructionsStayThroughOpeningAndLevels)
{
    Globals::instructions = QStringLiteral("Crack it, then tell a friend.");
    PrintCluelessWnd& d = open();
    EXPECT_EQ(d.EditField2()->Text(), QStringLiteral("Crack it, then tell a friend."));
    click(d, "RadioButton6");
    EXPECT_EQ(Globals::level, 3);
    EXPECT_EQ(d.EditField2()->Text(), QStringLiteral("Crack it, then tell a friend."));
    closeAll();
    Globals::instructions = App::kHTMLTitleInstructions();
    PrintCluelessWnd& e = open();
    EXPECT_EQ(e.EditField2()->Text(), App::kInstruct5());
}

TEST_F(PrintCluelessWndTest, MessageBoxFollowsTheClueFlagAndSetsTheMessage)
{
    Globals::printclues = true;
    Globals::message = false;
    PrintCluelessWnd& d = open();
    EXPECT_TRUE(checked(d, "CheckBox3"));
    EXPECT_TRUE(Globals::message);
    EXPECT_EQ(d.EditField2()->Text(), App::kInstruct5()); // chosen before the box was loaded
    click(d, "CheckBox3");
    click(d, "CancelBtn");
    EXPECT_TRUE(Globals::printclues);  // restored
    EXPECT_FALSE(Globals::message);    // not one of the four flags
    EXPECT_EQ(Globals::ButtonPressed, QStringLiteral("Cancel"));
    EXPECT_EQ(Globals::worksheet, 1);
}

TEST_F(PrintCluelessWndTest, ReturnInTheTitleIsConsumedAndTheMessageAreaTakes78)
{
    PrintCluelessWnd& d = open();
    d.EditField1()->setFocus();
    QTest::keyClick(d.EditField1(), Qt::Key_Return);
    QTest::keyClick(d.EditField1(), Qt::Key_Enter);
    EXPECT_TRUE(PrintCluelessWnd::exists());
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(d.EditField1()->Text(), QStringLiteral("Clueless Crossword"));
    QTest::keyClicks(d.EditField3(), QString(80, QLatin1Char('m')));
    EXPECT_EQ(d.EditField3()->Text().size(), 78);
}

TEST_F(PrintCluelessWndTest, EmptyWordListClosesAndReportsNothingToPrint)
{
    Globals::fwcnt = 0;
    PrintCluelessWnd& d = open();
    Dialogs::script(DialogAnswer::press(QStringLiteral("OK")));
    click(d, "OKBtn");
    QApplication::processEvents();
    EXPECT_FALSE(PrintCluelessWnd::exists());
    ASSERT_EQ(askedOf("message"), 1);
    EXPECT_EQ(Dialogs::asked().back().message, QStringLiteral("Printing Error"));
    EXPECT_EQ(Dialogs::asked().back().captions(), QStringList{QStringLiteral("OK")});
    EXPECT_EQ(askedOf("print"), 0);
    EXPECT_EQ(Globals::xzone, 5);
    EXPECT_EQ(Globals::yzone, 5);
}

TEST_F(PrintCluelessWndTest, LongTitleAtSize20PrintsOnA15By15SecondGrid)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("clueless.pdf"));
    wordList();
    Globals::printsolution = false;
    PrintCluelessWnd& d = open();
    d.EditField1()->clear();
    QTest::keyClicks(d.EditField1(), QString(44, QLatin1Char('t')));
    EXPECT_EQ(d.EditField1()->Text().size(), 44);
    QTest::keyClicks(d.EditField3(), QStringLiteral("FRUIT IS GOOD"));
    click(d, "CheckBox1");
    Dialogs::script(DialogAnswer::print(pdf));
    click(d, "OKBtn");
    QApplication::processEvents();
    EXPECT_FALSE(PrintCluelessWnd::exists());
    EXPECT_EQ(askedOf("message"), 0); // no "Heading Size Error" here
    EXPECT_EQ(Globals::Puzzletitle.size(), 44);
    EXPECT_EQ(Globals::cmess, QStringLiteral("FRUIT IS GOOD"));
    EXPECT_GT(Globals::ftotalwords, 0);
    EXPECT_EQ(Globals::fxzone, 15);
    EXPECT_EQ(Globals::xzone, 5);
    EXPECT_EQ(Globals::oldxzone, 5);
    EXPECT_FALSE(Globals::Wordlistlines);
    EXPECT_EQ(Globals::level, 1);
    EXPECT_TRUE(Globals::printborder);
    EXPECT_FALSE(Globals::PrintDate); // the Name follows Border only when the dialog opens
    const QStringList pages = pdfPages(pdf);
    ASSERT_EQ(pages.size(), 1);
    EXPECT_TRUE(pages[0].contains(QString(44, QLatin1Char('t')))) << pages[0];
    // The code-cracker page on the second grid, with the message typed.
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Code Cracker Table"))) << pages[0];
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Solve the Secret Message"))) << pages[0];
}

TEST_F(PrintCluelessWndTest, CurrentCrosswordIsNotLaidAgain)
{
    Globals::currentclueless = 1;
    Globals::ftotalwords = 4;
    PrintCluelessWnd& d = open();
    click(d, "CheckBox5");
    Dialogs::script(DialogAnswer::print(QString()));
    click(d, "OKBtn");
    // The puzzle page and its solution page, each with its code table.
    for (const auto& sheet : platform::PrintJob::recordedSheets()) {
        EXPECT_TRUE(std::any_of(sheet.begin(), sheet.end(), [](const platform::GraphicsOp& op) {
            return op.kind == platform::GraphicsOp::Text && op.text == QStringLiteral("Code Cracker Table");
        }));
    }
    EXPECT_EQ(Globals::fxzone, 5);
    EXPECT_EQ(Globals::fyzone, 5);
    EXPECT_EQ(askedOf("print"), 1);
    EXPECT_EQ(sheetsSent(), 2u);
}

// The texts the last print drew in the grid of its puzzle sheet (above the code table).
QStringList cluelessPrinted()
{
    QStringList all;
    const auto sheets = platform::PrintJob::recordedSheets();
    if (!sheets.empty())
        for (const auto& op : sheets.front())
            if (op.kind == platform::GraphicsOp::Text && op.y > 135 && op.y < 500)
                all << op.text;
    return all;
}

// A Han list would print every cell as its own answer: the teacher is told which characters,
// Go Back keeps the dialog as it was with nothing printed, OK prints them as they are. A
// Russian list, whose letters the code holds, prints without a word.
TEST_F(PrintCluelessWndTest, HanCharactersAreToldBeforeThePrintWithGoBack)
{
    Globals::hints = 0;
    const char* words[] = {"学校", "学生", "老师", "校长", "生日"};
    Globals::fwcnt = 0;
    for (const char* w : words)
        Globals::fwords(++Globals::fwcnt) = QString::fromUtf8(w);
    PrintCluelessWnd& d = open();
    QTest::keyClicks(d.EditField3(), QStringLiteral("OK"));
    Dialogs::script(DialogAnswer::press(QStringLiteral("Go Back")));
    click(d, "OKBtn");
    QApplication::processEvents();
    ASSERT_EQ(askedOf("message"), 1);
    const auto& told = Dialogs::asked().back();
    EXPECT_EQ(told.message, QStringLiteral("Letters Without a Code"));
    EXPECT_EQ(told.captions(), (QStringList{QStringLiteral("OK"), QStringLiteral("Go Back")}));
    // Every character of the placed words is named, and no Latin letter of the message.
    ASSERT_GT(Globals::ftotalwords, 1);
    for (Globals::Integer k = 1; k <= Globals::ftotalwords; ++k)
        for (const QChar c : Globals::flist(k))
            EXPECT_TRUE(told.explanation.contains(c)) << QString(c).toStdString();
    EXPECT_FALSE(told.explanation.contains(QStringLiteral("O,")));
    EXPECT_TRUE(PrintCluelessWnd::exists());
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(d.EditField3()->Text(), QStringLiteral("OK"));
    EXPECT_EQ(askedOf("print"), 0);
    vpxtest::writeDoc(vpxtest::messageOver(d, told), QStringLiteral("codecracker-han-message.png"));

    Dialogs::script({DialogAnswer::press(QStringLiteral("OK")), DialogAnswer::print(QString())});
    click(d, "OKBtn");
    QApplication::processEvents();
    EXPECT_FALSE(PrintCluelessWnd::exists());
    EXPECT_EQ(askedOf("print"), 1);
    EXPECT_TRUE(cluelessPrinted().contains(Globals::flist(1).left(1)));

    const char* russian[] = {"ШКОЛА", "КНИГА", "КОШКА", "МОЛОКО", "ОКНО"};
    Globals::fwcnt = 0;
    for (const char* w : russian)
        Globals::fwords(++Globals::fwcnt) = QString::fromUtf8(w);
    PrintCluelessWnd& e = open();
    Dialogs::script(DialogAnswer::print(QString()));
    click(e, "OKBtn");
    QApplication::processEvents();
    EXPECT_EQ(askedOf("message"), 2); // the two answers to the Han list's message alone
    EXPECT_EQ(askedOf("print"), 2);
    EXPECT_FALSE(cluelessPrinted().contains(QStringLiteral("Ш")));
}

} // namespace
