// After a find-a-word or circle print, whose instructions end in its direction hint, every
// other type's print dialog opens on its own default instructions, not on the find-a-word's;
// instructions the teacher wrote stay as she wrote them. Each print is made as a user makes
// it, through the gallery, Use Current and the print dialog's OK, into a real PDF.
#include "gallery/gallery_fixture.h"

#include "dialogs/printcirclewnd.h"
#include "dialogs/printcluelesswnd.h"
#include "dialogs/printfwnd.h"
#include "dialogs/printjumblewnd.h"
#include "dialogs/printwnd.h"
#include "dictionary/handoverwindows.h"
#include "mainwindow/menu_bar.h"
#include "model/fill.h"
#include "model/globals.h"
#include "platform/dialogs.h"
#include "text/app.h"

#include <QAction>
#include <QFileInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

using namespace Globals;
using platform::DialogAnswer;
using platform::Dialogs;

class InstructionsAfterFindAWord : public gallerytest::FruitCrosswordTest {
protected:
    // Opens the gallery's puzzle `item` on the current crossword (Use Current).
    static void useCurrent(const char* item)
    {
        Menu::instance().item(QLatin1String(item))->trigger();
        QTest::mouseClick(MenuWnd::instance().CreateBtn, Qt::LeftButton);
        QTest::mouseClick(CurrentWnd::instance().CurrentButton, Qt::LeftButton);
    }
    static void closeGallery()
    {
        if (MenuWnd::exists() && MenuWnd::instance().isVisible())
            MenuWnd::instance().close();
        QApplication::processEvents();
    }
    // Prints the find-a-word (`circle` false) or the circle puzzle of the current crossword,
    // with `typed` in its instructions field when given; the instructions the print leaves.
    QString printFindAWord(bool circle, const QString& typed = QString())
    {
        wordlisttype = 1; // plain clues: the Anagram button below leaves its style behind
        useCurrent(circle ? "PuzzlesCircle" : "PuzzlesStandard");
        FindAWordOptionsWnd* d = circle ? static_cast<FindAWordOptionsWnd*>(&PrintCircleWnd::instance())
                                        : static_cast<FindAWordOptionsWnd*>(&PrintFWnd::instance());
        EXPECT_TRUE(d->isVisible());
        if (!typed.isNull())
            d->EditField2()->SetText(typed);
        const QString pdf = dir.filePath(QStringLiteral("fw%1.pdf").arg(++printed));
        Dialogs::script(DialogAnswer::print(pdf));
        d->OKBtn_Action();
        Dialogs::clear();
        EXPECT_GT(QFileInfo(pdf).size(), 0) << "printed";
        closeGallery();
        return instructions;
    }
    // File > Print on a puzzle opened from its file: the menu leaves the instructions to the
    // dialog then. The field as it opens, and after the Anagram clue style is chosen.
    static std::pair<QString, QString> crosswordDialog(const char* picture = nullptr)
    {
        loadpuzzle = 1;
        Menu::instance().item(QStringLiteral("FilePrint"))->trigger();
        PrintWnd& d = PrintWnd::instance();
        const QString opened = d.EditField2()->Text();
        if (picture)
            vpxtest::shownShot(d, picture);
        d.ctl<QRadioButton>("RadioButton5")->click();
        const QString anagram = d.EditField2()->Text();
        d.CancelBtn_Action();
        QApplication::processEvents();
        return {opened, anagram};
    }
    // The clueless crossword's dialog as the dictionary's Use opens it: on the words found,
    // with no default written before, and no secret message (an earlier print may leave one on).
    static QString cluelessDialog()
    {
        worksheet = 3;
        message = false;
        DictHandOver::SetSecondList({QStringLiteral("APPLE"), QStringLiteral("PEACH")}, {QString(), QString()},
                                    DictHandOver::Placed::No);
        DictHandOver::ShowPrintDialog("PrintCluelessWnd");
        PrintCluelessWnd& d = PrintCluelessWnd::instance();
        const QString shown = d.EditField2()->Text();
        d.CancelBtn_Action();
        QApplication::processEvents();
        return shown;
    }
    static QString jumbleDialog()
    {
        useCurrent("PuzzlesJumblewords");
        PrintJumbleWnd& d = PrintJumbleWnd::instance();
        const QString shown = d.EditField2()->Text();
        d.CancelBtn_Action();
        closeGallery();
        return shown;
    }

    QTemporaryDir dir;
    int printed = 0;
};

TEST_F(InstructionsAfterFindAWord, EachDialogShowsItsOwnDefault)
{
    for (const bool circle : {false, true}) {
        SCOPED_TRACE(circle ? "circle" : "find-a-word");
        const QString left = printFindAWord(circle);
        ASSERT_EQ(left, App::kInstruct9() + QStringLiteral("(Hint: 2 directions)"));

        const auto [opened, anagram] = crosswordDialog(circle ? nullptr : "printwnd-after-findaword-print.png");
        EXPECT_EQ(opened, App::kInstruct());
        EXPECT_EQ(anagram, App::kInstruct1());
        instructions = left;
        EXPECT_EQ(cluelessDialog(), App::kInstruct5());
        instructions = left;
        EXPECT_EQ(jumbleDialog(), App::kInstruct13());
    }
}

TEST_F(InstructionsAfterFindAWord, TheTeachersOwnInstructionsStay)
{
    // Typed over the field's default, with or without the hint it showed after it.
    for (const QString& typed : {QStringLiteral("Circle the fruit."), QStringLiteral("Circle the fruit.(Hint: 2 directions)")}) {
        SCOPED_TRACE(typed.toStdString());
        const QString left = printFindAWord(false, typed);
        ASSERT_EQ(left, typed);
        const auto [opened, anagram] = crosswordDialog();
        EXPECT_EQ(opened, typed);
        EXPECT_EQ(anagram, typed);
        instructions = left;
        EXPECT_EQ(cluelessDialog(), typed);
    }
}

} // namespace
