// The jumble family as a user prints it: the puzzle request window, Use Current (or a word
// list for the word scramble), the type's print dialog, OK, and a real PDF of the puzzle and
// its solution read back with pdftotext.
#include "dialogs/printwnd_fixture.h"

#include "dialogs/cartoonjumblewnd.h"
#include "dialogs/printjumblewnd.h"
#include "dialogs/printscramwnd.h"
#include "dictionary/currentwnd.h"
#include "mainwindow/mainwindow1.h"

#include <QFile>
#include <QTemporaryDir>

using namespace printwndtest;
using platform::DialogAnswer;
using platform::Dialogs;

namespace {

using namespace Globals;

// Both tests drive the same chain: requested() opens the request window for a type, a button there
// opens the print dialog, and that dialog's OK writes a PDF into dir.
class JumbleEndToEnd : public PrintDialogTest {
protected:
    // Closes a request window the test left open and lets its pending events run before the base
    // class tears down the state they may still use.
    void TearDown() override
    {
        // exists() is asked first because instance() serves as the way to open the window, as
        // requested() shows.
        if (CurrentWnd::exists())
            CurrentWnd::instance().Close();
        QApplication::processEvents();
        PrintDialogTest::TearDown();
    }
    // Sets both type globals before it fetches the window, so the window and the dialog it leads
    // to work for the same puzzle type.
    static CurrentWnd& requested(Integer type)
    {
        Pworksheet = type;
        worksheet = type;
        CurrentWnd& w = CurrentWnd::instance();
        w.Show();
        QApplication::processEvents();
        return w;
    }
    QTemporaryDir dir;
};

TEST_F(JumbleEndToEnd, UseCurrentThenTheDialogThenAPdf)
{
    // puzzle lists text expected on the first page and solution text on the second. Each is a
    // plain substring check, so order and position on the page are not tested.
    struct Case {
        Integer type;
        const char* file;
        QStringList puzzle, solution;
    };
    const Case cases[] = {
        {8, "jumble.pdf", {"Word Jumble", "Jumble Words", "Solution:"}, {"CAT", "COW", "WOE"}},
        {9, "clue.pdf", {"Clue Jumble", "Jumble Clues", "Pet", "Farm animal", "Sorrow"}, {"Foot digit"}},
        {10, "cartoon.pdf", {"Cartoon Jumble", "Jumble Words"}, {"CAT", "COW", "WOE"}},
        {11, "match.pdf", {"Word Match", "Column A", "___ CAT", "Farm animal"}, {"- Pet", "- Sorrow"}},
        {12, "codewords.pdf", {"Code Words", "Code Word Clues", "Secret Code Clue"}, {"Code Table"}},
        {13, "definitions.pdf", {"Word Definitions", "Column B", "WOE"}, {"Farm animal", "......"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // The solution goes on a page of its own, so the two-page check below depends on this
        // flag.
        printsolution = true;
        crossword();
        lettercase = 1;
        click(requested(c.type).CurrentButton);
        QApplication::processEvents();
        // Types 8, 9 and 12 share one dialog, 11 and 13 another, and 10 has its own. The casts
        // give the branches one common pointer type, which the conditional operator needs.
        QDialog* dialog = c.type == 10   ? static_cast<QDialog*>(&CartoonJumbleWnd::instance())
                          : c.type == 11 || c.type == 13 ? static_cast<QDialog*>(&PrintScramWnd::instance())
                                                         : static_cast<QDialog*>(&PrintJumbleWnd::instance());
        ASSERT_TRUE(dialog->isVisible());
        const char* ok = "PushButton1";
        // Types 11 and 13 skip this block, as no secret word is chosen for them here.
        if (c.type == 10 || c.type == 8 || c.type == 9 || c.type == 12) {
            // TOE, row 2 of the popup: its letters come from CAT, COW and WOE.
            auto* words = dialog->findChild<QComboBox*>(QStringLiteral("JumblePopupMenu"));
            ASSERT_NE(words, nullptr);
            // The index counts from 0, so 2 is the third word. TOE can take T from CAT, O from COW
            // and E from WOE.
            words->setCurrentIndex(2);
            EXPECT_EQ(Jumbleword, QStringLiteral("TOE"));
            ok = c.type == 10 ? "OKBtn" : "PushButton1";
        }
        const QString pdf = dir.filePath(QString::fromLatin1(c.file));
        // The answer is queued before the click, because the print dialog is asked for while the
        // click is being handled.
        Dialogs::script(DialogAnswer::print(pdf));
        click(dialog->findChild<QWidget*>(QLatin1String(ok)));
        QApplication::processEvents();
        const QStringList pages = pdfPages(pdf);
        // Stops here if a page is missing, since the loops below index both pages.
        ASSERT_EQ(pages.size(), 2);
        for (const QString& t : c.puzzle)
            EXPECT_TRUE(pages[0].contains(t)) << t.toStdString() << "\n" << pages[0].toStdString();
        for (const QString& t : c.solution)
            EXPECT_TRUE(pages[1].contains(t)) << t.toStdString() << "\n" << pages[1].toStdString();
    }
}

TEST_F(JumbleEndToEnd, WordScrambleFromAWordList)
{
    const QString list = dir.filePath(QStringLiteral("fruit.txt"));
    QFile f(list);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("apple\npear\nplum\n");
    f.close();
    printsolution = true;
    lettercase = 1;
    CurrentWnd& w = requested(15);
    // The answers are used in order: the file for the open dialog, then OK for the message that
    // follows it.
    Dialogs::script({DialogAnswer::file(list), DialogAnswer::press(QStringLiteral("OK"))});
    click(w.OpenButton);
    QApplication::processEvents();
    ASSERT_TRUE(PrintScramWnd::exists());
    PrintScramWnd& d = PrintScramWnd::instance();
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Word Scramble Printing Options"));
    click(d, "RadioButton1");
    const QString pdf = dir.filePath(QStringLiteral("scramble.pdf"));
    Dialogs::script(DialogAnswer::print(pdf));
    click(d, "PushButton1");
    QApplication::processEvents();
    const QStringList pages = pdfPages(pdf);
    ASSERT_EQ(pages.size(), 2);
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Scrambled Words")));
    // The list has three lines, so the number 3 on the page shows that the last word was read too.
    EXPECT_TRUE(pages[0].contains(QStringLiteral("3.")));
    EXPECT_TRUE(pages[1].contains(QStringLiteral("Scrambled Words")));
}

} // namespace
