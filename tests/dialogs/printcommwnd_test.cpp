// The communicative crossword's print dialog: the two answer sheets, the two-row grid style
// and the instructions set afresh at every opening.
#include "dialogs/printwnd_fixture.h"

#include "mainwindow/mainwindow1.h"
#include "text/app.h"

#include <QPushButton>
#include <QTemporaryDir>

using namespace printwndtest;
using platform::DialogAnswer;
using platform::Dialogs;

namespace {

class PrintCommWndTest : public PrintDialogTest {
protected:
    static PrintCommWnd& open()
    {
        Globals::worksheet = 2;
        MainWindow1::instance().Instruct();
        PrintCommWnd::Show();
        return PrintCommWnd::instance();
    }
};

TEST_F(PrintCommWndTest, SheetChoiceFromTheAnswerBoxes)
{
    const struct {
        bool untickAcross, untickDown;
        Globals::Integer earlier, expected;
        QStringList sheets; // the answers written in on each page: Across CAT, WOE; Down COW, TOE
    } cases[] = {
        {false, false, 0, 3, {"CATWOE", "COWTOE"}},
        {true, false, 0, 2, {"COWTOE"}},
        {false, true, 0, 1, {"CATWOE"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        Globals::Communicative = c.earlier;
        PrintCommWnd& d = open();
        EXPECT_TRUE(checked(d, "CheckBox8"));
        EXPECT_TRUE(checked(d, "CheckBox7"));
        if (c.untickAcross)
            click(d, "CheckBox8");
        if (c.untickDown)
            click(d, "CheckBox7");
        Dialogs::script(DialogAnswer::print(QString()));
        click(d, "OKBtn");
        QApplication::processEvents();
        EXPECT_FALSE(PrintCommWnd::exists());
        EXPECT_EQ(Globals::Communicative, c.expected);
        QStringList written;
        for (const auto& sheet : platform::PrintJob::recordedSheets()) {
            QString letters;
            for (const platform::GraphicsOp& op : sheet)
                if (op.kind == platform::GraphicsOp::Text && op.text.size() == 1 && op.text.at(0).isLetter())
                    letters += op.text.toUpper();
            written << letters;
        }
        EXPECT_EQ(written, c.sheets);
    }
    EXPECT_EQ(PrintCommWnd::sheetsFor(false, false, 2), 2);
}

TEST_F(PrintCommWndTest, OkIsOffWhileNeitherSheetIsTicked)
{
    PrintCommWnd& d = open();
    auto* ok = d.ctl<QPushButton>("OKBtn");
    click(d, "CheckBox8");
    EXPECT_TRUE(ok->isEnabled());
    click(d, "CheckBox7");
    EXPECT_FALSE(ok->isEnabled());
    QTest::keyClick(d.EditField1(), Qt::Key_Return); // nor does Return print
    EXPECT_TRUE(PrintCommWnd::exists());
    EXPECT_EQ(askedOf("print"), 0);
    click(d, "CheckBox7");
    EXPECT_TRUE(ok->isEnabled());
}

TEST_F(PrintCommWndTest, GridStyleHasTwoRowsAndAValueWithoutARowIsKept)
{
    Globals::blackouts = 1;
    PrintCommWnd& d = open();
    auto* popup = d.ctl<QComboBox>("PopupMenu1");
    EXPECT_EQ(popup->currentIndex(), 1);
    popup->setCurrentIndex(0);
    EXPECT_EQ(Globals::blackouts, 0);
    click(d, "CancelBtn");
    EXPECT_EQ(Globals::blackouts, 0);

    Globals::blackouts = 3;
    PrintCommWnd& e = open();
    auto* shown = e.ctl<QComboBox>("PopupMenu1");
    EXPECT_EQ(shown->currentIndex(), 1);
    EXPECT_EQ(Globals::blackouts, 3);
    emit shown->activated(1); // the user picks the row already shown
    EXPECT_EQ(Globals::blackouts, 1);
}

TEST_F(PrintCommWndTest, DefaultInstructionsGiveWayAtEveryOpeningTheUsersStay)
{
    PrintCommWnd& d = open();
    EXPECT_EQ(d.EditField1()->Text(), QStringLiteral("Communicative Crossword Puzzle"));
    d.EditField2()->SetText(QStringLiteral("Talk it over"));
    Dialogs::script(DialogAnswer::print(QString()));
    click(d, "OKBtn");
    EXPECT_EQ(Globals::instructions, QStringLiteral("Talk it over"));
    // Opened by a command that leaves the instructions as they are (a puzzle from a file).
    Globals::worksheet = 2;
    PrintCommWnd::Show();
    PrintCommWnd& e = PrintCommWnd::instance();
    EXPECT_EQ(e.EditField2()->Text(), QStringLiteral("Talk it over"));
    EXPECT_EQ(Globals::wordlisttype, 1);
    click(e, "CancelBtn");
    // Another style's default (an anagram printout's) is replaced by the type's own.
    Globals::instructions = App::kInstruct1();
    PrintCommWnd::Show();
    PrintCommWnd& f = PrintCommWnd::instance();
    EXPECT_EQ(f.EditField2()->Text(), App::kInstruct3());
}

TEST_F(PrintCommWndTest, RefusedTitleKeepsWhatOkStoredAndAPdfComesOut)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("comm.pdf"));
    Globals::titlesize = 20;
    PrintCommWnd& d = open();
    click(d, "CheckBox8");
    d.EditField1()->setMaxLength(60); // past the field's own limit, to reach OK's check
    d.EditField1()->SetText(QString(41, QLatin1Char('c')));
    Dialogs::script(DialogAnswer::press(QStringLiteral("OK")));
    click(d, "OKBtn");
    EXPECT_TRUE(PrintCommWnd::exists());
    EXPECT_EQ(Globals::Communicative, 2);
    click(d, "CancelBtn");
    EXPECT_EQ(Globals::Communicative, 2);
    EXPECT_EQ(Globals::Puzzletitle.size(), 41);

    PrintCommWnd& e = open();
    e.EditField1()->SetText(QStringLiteral("Partners"));
    click(e, "CheckBox5");
    Dialogs::script(DialogAnswer::print(pdf));
    click(e, "OKBtn");
    // Both boxes ticked again: the Across sheet, the Down sheet under the title again, the
    // solution.
    const QStringList pages = pdfPages(pdf);
    ASSERT_EQ(pages.size(), 3);
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Partners")));
    EXPECT_TRUE(pages[1].contains(QStringLiteral("Partners")));
    EXPECT_FALSE(pages[0].contains(QStringLiteral("Pet"))); // no clue lists for this type
    EXPECT_TRUE(pages[2].contains(QStringLiteral("Solution")));
}

} // namespace
