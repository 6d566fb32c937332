// The puzzle gallery: what it opens on from the toolbar and the Puzzles menu, a click on a
// puzzle button, Continue, Cancel and the close box, the current-file line, the frame and
// preview following the appearance, the keys, and its layout. Set VPX_WRITE_DOCS=1 to write
// pictures of it in the light and the dark appearance under docs/.
#include "gallery/gallery_fixture.h"

#include "gallery/bevelbuttonreplacement.h"
#include "mainwindow/mainwindow1.h"
#include "mainwindow/menu_bar.h"
#include "model/globals.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "text/app.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

namespace {

using namespace Globals;
using gallerytest::DarkPalette;
using platform::Dialogs;

// Goes through the twelve button types in order, so comparing the result with a one-name list
// proves two things at once: that button is down and no other is. With only type 9 chosen it gives
// {"BevelButton9"}; with no button down it gives an empty list.
QStringList pressed(const MenuWnd& w)
{
    QStringList out;
    for (Integer type = 2; type <= 13; ++type)
        if (w.buttonFor(type)->Value())
            out << w.buttonFor(type)->objectName();
    return out;
}

// Hands the toolbar item straight to the main window's handler instead of sending a mouse click.
// Called while the gallery is open, it runs no opening steps, so a test that wants a new opening
// has to close the gallery first.
void toolbar()
{
    MainWindow1& mw = MainWindow1::instance();
    mw.Toolbar12_Action(mw.Toolbar12->item(QStringLiteral("ExtraPuzzlesTool")));
}

// Adds nothing of its own. The inherited SetUp and TearDown close the gallery and the request
// window around each test, so the first toolbar() of a test meets no gallery left over from
// another.
class Gallery : public gallerytest::GalleryTest {};

TEST_F(Gallery, FirstOpeningFromTheToolbarShowsTheCommunicativeCrossword)
{
    toolbar();
    ASSERT_TRUE(MenuWnd::exists());
    MenuWnd& w = MenuWnd::instance();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.windowTitle(), "Vorpalix Puzzles");
    // The comparison is exact, so the trailing space is part of the expected title.
    EXPECT_EQ(w.TitleEF->text(), "Communicative Crossword ");
    EXPECT_EQ(w.DescriptionEF->toPlainText(), App::kWorksheetMsgPT1());
    EXPECT_EQ(w.PreviewCanvas->Backdrop(), AppPictures::VPP1());
    EXPECT_EQ(pressed(w), QStringList{"BevelButton2"});
    EXPECT_EQ(Pworksheet, 2);
    w.close();

    // The same opening in a dark appearance takes the dark twin.
    DarkPalette dark;
    toolbar();
    // Fetched through instance() again, because w referred to the gallery closed above.
    EXPECT_EQ(MenuWnd::instance().PreviewCanvas->Backdrop(), AppPictures::VPP1D());
}

TEST_F(Gallery, PuzzlesMenuOpensOnItsType)
{
    // Set away from 0 so that the check for 0 below shows that opening from the menu resets it.
    Puzzleshape = 1;
    QAction* item = Menu::instance().item(QStringLiteral("PuzzlesWordDefinitions"));
    ASSERT_TRUE(item);
    item->trigger();
    ASSERT_TRUE(MenuWnd::exists());
    MenuWnd& w = MenuWnd::instance();
    EXPECT_EQ(Pworksheet, 13);
    EXPECT_EQ(Puzzleshape, 0);
    EXPECT_EQ(w.TitleEF->text(), "Word Definitions");
    // The numbers in these names don't match the type. In the cases this suite checks, the picture
    // is type - 1 and the description 2 * type - 3: type 13 takes VPP12 and PT23, type 2 takes
    // VPP1 and PT1.
    EXPECT_EQ(w.DescriptionEF->toPlainText(), App::kWorksheetMsgPT23());
    EXPECT_EQ(w.PreviewCanvas->Backdrop(), AppPictures::VPP12());
    EXPECT_EQ(pressed(w), QStringList{"BevelButton13"});
}

TEST_F(Gallery, TypeWithoutAButtonSetsNothingButTheFileLine)
{
    // This command selects type 15, outside the 2 to 13 that have buttons, so the gallery opens
    // with no title, description, preview or pressed button. Only the file line is filled.
    MainWindow1::instance().MenuCommand(QStringLiteral("Puzzleswordscramble"));
    ASSERT_TRUE(MenuWnd::exists());
    MenuWnd& w = MenuWnd::instance();
    EXPECT_EQ(Pworksheet, 15);
    EXPECT_TRUE(w.TitleEF->text().isEmpty());
    EXPECT_TRUE(w.DescriptionEF->toPlainText().isEmpty());
    EXPECT_EQ(w.PreviewCanvas->Backdrop(), nullptr);
    EXPECT_TRUE(pressed(w).isEmpty());
    EXPECT_EQ(w.StaticText3->text(), "Nil");
}

TEST_F(Gallery, AClickChoosesTheTypeAndContinueHandsItOnWithTheGalleryOpen)
{
    Puzzleshape = 1;
    toolbar();
    MenuWnd& w = MenuWnd::instance();
    // The buttons measure 54 by 63, so (27, 30) lands near the middle of one.
    QTest::mouseClick(w.BevelButton9, Qt::LeftButton, {}, QPoint(27, 30));
    // Two globals are in play: Pworksheet is the gallery's choice and changes on the click, while
    // worksheet is the type being built and waits for Continue.
    EXPECT_EQ(Pworksheet, 9);
    EXPECT_EQ(worksheet, 1) << "choosing does not yet change the type being built";
    EXPECT_EQ(pressed(w), QStringList{"BevelButton9"});
    EXPECT_EQ(w.TitleEF->text(), "Clue Jumble");
    EXPECT_EQ(w.DescriptionEF->toPlainText(), App::kWorksheetMsgPT15());
    EXPECT_EQ(w.PreviewCanvas->Backdrop(), AppPictures::VPP8());

    // A second click elsewhere leaves only that one pressed; a click on it again changes nothing.
    QTest::mouseClick(w.BevelButton4, Qt::LeftButton, {}, QPoint(27, 30));
    // The buttons act as a radio group. If they toggled, this second click would release type 4
    // and leave the pressed list empty.
    QTest::mouseClick(w.BevelButton4, Qt::LeftButton, {}, QPoint(27, 30));
    EXPECT_EQ(pressed(w), QStringList{"BevelButton4"});
    EXPECT_EQ(w.TitleEF->text(), "No Peeky Crossword");
    // Moves the choice from 4 back to 9, so Continue has to hand on the latest choice, not an
    // earlier one.
    QTest::mouseClick(w.BevelButton9, Qt::LeftButton, {}, QPoint(27, 30));

    w.CreateBtn->click();
    EXPECT_EQ(worksheet, 9);
    EXPECT_EQ(Puzzleshape, 0);
    ASSERT_TRUE(CurrentWnd::exists());
    EXPECT_TRUE(CurrentWnd::instance().isVisible());
    EXPECT_TRUE(MenuWnd::exists());
    EXPECT_TRUE(w.isVisible());

    // The request window's Cancel drops back to 1; Continue again hands the type on again.
    CurrentWnd::instance().CancelButton->click();
    EXPECT_EQ(worksheet, 1);
    // The first Continue already cleared this, so it is set again to show that the second one
    // clears it too. The choice in Pworksheet outlived the request window's Cancel, which is why 9
    // comes back without another click.
    Puzzleshape = 1;
    w.CreateBtn->click();
    EXPECT_EQ(worksheet, 9);
    EXPECT_EQ(Puzzleshape, 0);
}

TEST_F(Gallery, CancelEmptiesTheSecondGridListsUpToTheCrosswordsCount)
{
    // Fills entries 0 to 4 while the count below is 3. Cancel must clear 0 to 3, both ends
    // included, and leave entry 4 alone.
    for (Integer i = 0; i <= 4; ++i) {
        flist.at(i) = QStringLiteral("F%1").arg(i);
        fclues.at(i) = QStringLiteral("C%1").arg(i);
        fwords.at(i) = QStringLiteral("W%1").arg(i);
    }
    totalwords = 3;
    // Any value but 1 would do: it makes the final check show that Cancel put the type back.
    worksheet = 6;
    toolbar();
    MenuWnd::instance().CancelBtn->click();
    for (Integer i = 0; i <= 3; ++i) {
        EXPECT_TRUE(flist.at(i).isEmpty()) << i;
        EXPECT_TRUE(fclues.at(i).isEmpty()) << i;
        EXPECT_TRUE(fwords.at(i).isEmpty()) << i;
    }
    EXPECT_EQ(flist.at(4), "F4");
    EXPECT_EQ(fclues.at(4), "C4");
    EXPECT_EQ(fwords.at(4), "W4");
    EXPECT_EQ(worksheet, 1);
    EXPECT_FALSE(MenuWnd::exists());
}

TEST_F(Gallery, CloseBoxReturnsToTheStandardCrosswordAndKeepsTheChoice)
{
    flist.at(0) = QStringLiteral("kept");
    toolbar();
    QTest::mouseClick(MenuWnd::instance().BevelButton11, Qt::LeftButton, {}, QPoint(27, 30));
    // Set by hand because Continue was never pressed; without it worksheet could already be 1 and
    // the check after closing would prove nothing.
    worksheet = 11;
    MenuWnd::instance().close();
    EXPECT_FALSE(MenuWnd::exists());
    EXPECT_EQ(worksheet, 1);
    EXPECT_EQ(Pworksheet, 11);
    EXPECT_EQ(flist.at(0), "kept") << "the close box empties no list";
    // The new gallery opens on Pworksheet, which closing left at 11, so the choice outlives the
    // window.
    toolbar();
    EXPECT_EQ(pressed(MenuWnd::instance()), QStringList{"BevelButton11"});
    EXPECT_EQ(MenuWnd::instance().TitleEF->text(), "Word Match");
}

TEST_F(Gallery, EscapePressesCancelAndReturnPressesContinue)
{
    toolbar();
    // 5 is neither the standard type nor the gallery's choice of 2, so finding 2 afterwards shows
    // that Return really ran Continue.
    worksheet = 5;
    QTest::keyClick(&MenuWnd::instance(), Qt::Key_Return);
    EXPECT_EQ(worksheet, 2);
    ASSERT_TRUE(CurrentWnd::exists());
    CurrentWnd::instance().Close();
    QTest::keyClick(&MenuWnd::instance(), Qt::Key_Escape);
    EXPECT_FALSE(MenuWnd::exists());
    EXPECT_EQ(worksheet, 1);
}

TEST_F(Gallery, CurrentFileLineNeedsAFolderFromAFileDialog)
{
    currentfile = QStringLiteral("Untitled");
    toolbar();
    EXPECT_EQ(MenuWnd::instance().StaticText3->text(), "Nil");
    // Closed so that the next toolbar() runs the opening steps and reads the new folder and file
    // name.
    MenuWnd::instance().close();
    currentdir = QStringLiteral("/tmp/puzzles");
    currentfile = QStringLiteral("Fruit.vpx");
    toolbar();
    EXPECT_EQ(MenuWnd::instance().StaticText3->text(), "Fruit.vpx");
    // A second opening while it is open runs no opening steps: the choice shown stays.
    Pworksheet = 12;
    toolbar();
    // Had the opening steps run again, BevelButton12 would be the one pressed.
    EXPECT_EQ(pressed(MenuWnd::instance()), QStringList{"BevelButton2"});
}

TEST_F(Gallery, FrameAndPreviewFollowTheAppearanceAtEachPaint)
{
    toolbar();
    MenuWnd& w = MenuWnd::instance();
    QTest::mouseClick(w.BevelButton7, Qt::LeftButton, {}, QPoint(27, 30));
    {
        DarkPalette dark;
        // The colour and the backdrop are chosen during painting, so a grab has to force a paint
        // before either is checked. The same holds after the light palette returns at the end of
        // this block.
        w.grab();
        EXPECT_EQ(w.RoundRectangle1->FillColor, QColor(255, 252, 232));
        EXPECT_EQ(w.PreviewCanvas->Backdrop(), AppPictures::VPP6D());
        const QImage shot = w.grab().toImage();
        // Samples the frame's bare fill: 6 pixels in from its left edge falls short of the
        // preview, which starts 14 pixels in (267 - 253), and 200 down is well away from the
        // rounded corners.
        EXPECT_EQ(shot.pixelColor(w.RoundRectangle1->x() + 6, w.RoundRectangle1->y() + 200), QColor(255, 252, 232));
    }
    w.grab();
    EXPECT_EQ(w.RoundRectangle1->FillColor, QColor(255, 255, 255));
    EXPECT_EQ(w.PreviewCanvas->Backdrop(), AppPictures::VPP6());
    EXPECT_EQ(w.TitleEF->text(), "Circle Find-A-Word") << "the title stays as it was";
}

TEST_F(Gallery, MissingPicturesLeaveTheirAreasEmptyAndEverythingElseSet)
{
    QTemporaryDir empty;
    AppPictures::folder() = empty.path() + QLatin1Char('/');
    // Pictures loaded earlier would otherwise still be served, and the empty folder would go
    // unnoticed.
    AppPictures::forgetAll();
    Pworksheet = 6;
    toolbar();
    MenuWnd& w = MenuWnd::instance();
    EXPECT_EQ(w.PreviewCanvas->Backdrop(), nullptr);
    EXPECT_EQ(w.BevelButton6->Icon(), nullptr);
    EXPECT_EQ(w.TitleEF->text(), "Clue Find-A-Word");
    EXPECT_EQ(w.DescriptionEF->toPlainText(), App::kWorksheetMsgPT9());
    EXPECT_EQ(pressed(w), QStringList{"BevelButton6"});
    EXPECT_TRUE(Dialogs::asked().empty()) << "no message about the pictures";
    w.close();
    AppPictures::folder() = QStringLiteral(VPX_BINARY_DIR "/resources/");
    // SetUp restores the folder but doesn't call forgetAll, so this call is needed for later tests
    // to load from the real folder again.
    AppPictures::forgetAll();
}

TEST_F(Gallery, LayoutInWindowCoordinates)
{
    toolbar();
    MenuWnd& w = MenuWnd::instance();
    EXPECT_EQ(w.size(), QSize(800, 515));
    EXPECT_EQ(w.minimumSize(), w.maximumSize()) << "not resizable";
    EXPECT_FALSE(w.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    // A control inside a group box has a position relative to that box; mapTo turns it into window
    // coordinates, so all rows below can be compared on one scale.
    const auto at = [&w](QWidget* c) { return QRect(c->mapTo(&w, QPoint(0, 0)), c->size()); };
    struct Row {
        QWidget* control;
        QRect place;
    };
    // Each place is x, y, width, height.
    const Row rows[] = {
        {w.StaticText1, {20, 8, 760, 44}},     {w.GroupBox1, {20, 57, 212, 93}},   {w.GroupBox2, {20, 159, 212, 93}},
        {w.GroupBox4, {20, 260, 212, 93}},     {w.GroupBox3, {20, 361, 212, 93}},  {w.BevelButton2, {33, 80, 54, 63}},
        {w.BevelButton3, {99, 81, 54, 63}},    {w.BevelButton7, {165, 183, 54, 63}}, {w.BevelButton10, {165, 283, 54, 63}},
        {w.BevelButton11, {33, 385, 54, 63}},  {w.RoundRectangle1, {253, 57, 294, 401}},
        {w.PreviewCanvas, {267, 68, 267, 377}}, {w.TitleEF, {568, 57, 212, 24}},    {w.DescriptionEF, {568, 96, 212, 367}},
        {w.StaticText3, {114, 470, 281, 20}},  {w.CancelBtn, {588, 475, 90, 20}},  {w.CreateBtn, {690, 475, 90, 20}},
    };
    for (const Row& r : rows)
        EXPECT_EQ(at(r.control), r.place) << r.control->objectName().toStdString();
    EXPECT_EQ(w.BevelButton9->parentWidget(), w.GroupBox4);
    EXPECT_EQ(w.BevelButton12->parentWidget(), w.GroupBox3);
    EXPECT_EQ(w.GroupBox4->title(), "Jumble");
    EXPECT_EQ(w.GroupBox3->title(), "Miscellaneous");
    EXPECT_EQ(w.BevelButton12->toolTip(), "Code Word");
    EXPECT_EQ(w.BevelButton12->Caption(), "Code");
    EXPECT_EQ(w.BevelButton4->Caption(), "No Peeky");
    EXPECT_EQ(w.BevelButton2->Icon(), AppPictures::new40());
    // The puzzle buttons never take the keyboard focus, so clicking one doesn't draw Return or
    // Escape away from Continue and Cancel.
    EXPECT_EQ(w.BevelButton2->focusPolicy(), Qt::NoFocus);
    EXPECT_TRUE(w.TitleEF->isReadOnly());
    EXPECT_TRUE(w.CreateBtn->isDefault());
}

TEST_F(Gallery, CaptionsOfThePuzzleButtonsFitWhole)
{
    toolbar();
    MenuWnd& w = MenuWnd::instance();
    // Forces a paint before the captions are read, since the check concerns the captions as
    // painted.
    w.grab();
    // Indexed by type - 2, so type 2 reads "Comm" and type 13 reads "Defn". "Clue" stands twice,
    // for types 6 and 9, so a caption alone doesn't identify a type.
    const char* captions[] = {"Comm", "Clueless", "No Peeky", "Standard", "Clue", "Circle",
                              "Word", "Clue",     "Cartoon",  "Match",    "Code", "Defn"};
    for (Integer type = 2; type <= 13; ++type)
        EXPECT_EQ(w.buttonFor(type)->Caption(), captions[type - 2]) << "painted without shortening";
}

TEST_F(Gallery, PicturesForTheDocs)
{
    // Tests only whether the variable exists, so even VPX_WRITE_DOCS=0 runs this case.
    if (!qEnvironmentVariableIsSet("VPX_WRITE_DOCS"))
        GTEST_SKIP() << "only for the documentation pictures";
    toolbar();
    MenuWnd& w = MenuWnd::instance();
    QTest::mouseClick(w.BevelButton5, Qt::LeftButton, {}, QPoint(27, 30));
    const QImage light = w.grab().toImage();
    // A grab is measured in device pixels: at a ratio of 2 the 800 by 515 window gives a 1600 by
    // 1030 image.
    EXPECT_EQ(light.size(), w.size() * w.devicePixelRatioF());
    gallerytest::writeDoc(light, QStringLiteral("gallery-light.png"));
    {
        DarkPalette dark;
        QApplication::processEvents();
        QTest::mouseClick(w.BevelButton3, Qt::LeftButton, {}, QPoint(27, 30));
        // This first grab runs a paint, at which the frame and preview take their dark look; the
        // picture kept is the one from the second grab.
        w.grab();
        const QImage shown = w.grab().toImage();
        EXPECT_NE(shown, light);
        gallerytest::writeDoc(shown, QStringLiteral("gallery-dark.png"));
    }
    MainWindow1& mw = MainWindow1::instance();
    mw.resize(1400, 900);
    mw.show();
    QApplication::processEvents();
    const QImage toolbarImage = mw.Toolbar12->grab().toImage();
    EXPECT_FALSE(toolbarImage.isNull());
    gallerytest::writeDoc(toolbarImage, QStringLiteral("toolbar.png"));
    // The main window is a single shared instance, so it is hidden again for whatever runs next.
    mw.hide();
}

} // namespace
