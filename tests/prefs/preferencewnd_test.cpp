// The preferences window: its place, what each control writes and when, what OK, Make
// Default, Cancel and the close box keep, the colour tab and the print language.
#include "prefs_common.h"

#include "mainwindow/mainwindow1.h"
#include "mainwindow/mw_controls.h"
#include "model/globals.h"
#include "platform/controls.h"
#include "platform/textlookup.h"
#include "prefs/cfontpopup.h"
#include "prefs/prefsrules.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>

using namespace Globals;
using platform::DialogAnswer;
using platform::Dialogs;
using PrefsRules::textColour;

namespace {

// Drives the preferences window through its controls and action methods, then reads the effect
// from the globals, the window's members and the scripted dialogs. A test sets the globals first,
// because the window fills its controls from them as PreferenceWnd::instance() builds it. It then
// clicks or calls an action method and checks which globals moved at once and which waited for the
// end. closeWindow() also runs the deferred deletes, so the next instance() call starts from a
// fresh window. The colour tests use a second fixture that gives the eight colour slots known,
// distinct values.
class PreferenceWndTest : public prefstest::PrefsTest {};

TEST_F(PreferenceWndTest, OpensCentredUnderTheMainWindowsTopAndCannotBeResized)
{
    // The 513 x 475 frame is centred across and 50 below the top: 100 + 400 less half of 513 gives
    // 243, and 80 + 50 gives 130. The narrow window below needs care with rounding: half the
    // difference is -56.5 and must become -57, whereas plain integer division of -113 by 2 would
    // give -56.
    EXPECT_EQ(PreferenceWnd::placement(QRect(100, 80, 800, 600)), QRect(243, 130, 513, 475));
    EXPECT_EQ(PreferenceWnd::placement(QRect(0, 0, 400, 300)), QRect(-57, 50, 513, 475)) << "not moved onto the screen";
    MainWindow1& m = MainWindow1::instance();
    m.setGeometry(120, 90, 1000, 700);
    PreferenceWnd& w = PreferenceWnd::instance();
    // The geometry is read back from the main window, so the expected place follows the size it
    // really took. The window's own size, 493 x 435, is 20 narrower and 40 lower than the frame
    // that placement() returns.
    const QRect outer = PreferenceWnd::placement(m.geometry());
    EXPECT_EQ(w.pos(), outer.topLeft());
    EXPECT_EQ(w.size(), QSize(493, 435));
    EXPECT_EQ(w.minimumSize(), w.maximumSize());
    EXPECT_EQ(w.windowTitle(), "Vorpalix Preferences");
    EXPECT_EQ(w.TabPanel1->Value(), 0) << "opens on the Colour tab";
    EXPECT_EQ(w.TabPanel1->count(), 4);
    w.TabPanel1->SetValue(2);
    w.close();
    // Runs the deferred deletes after the close, so w must not be used from here on.
    closeWindow();
    EXPECT_EQ(PreferenceWnd::instance().TabPanel1->Value(), 0) << "a new window each time, on the Colour tab";
}

TEST_F(PreferenceWndTest, CancelPutsBackTheFourPrintFlagsOnly)
{
    // Each flag starts opposite to what its click makes of it, so a control that writes nothing
    // shows up. printpuzzle has no click of its own here; it changes only through the Solution
    // box.
    printborder = true, printclues = true, printsolution = false, printpuzzle = false, printfooter = true;
    // Starts at 1 on purpose. After Cancel it is 0, not this 1, which shows that it is worked out
    // again from the restored printsolution and not saved and put back like the flags.
    solution = 1;
    PreferenceWnd& w = PreferenceWnd::instance();
    w.CheckBox1->click();
    w.CheckBox3->click();
    w.CheckBox5->click();
    w.CheckBox2->click();
    EXPECT_FALSE(printborder);
    EXPECT_FALSE(printclues);
    EXPECT_TRUE(printsolution);
    EXPECT_TRUE(printpuzzle) << "ticking Solution turns the puzzle page on";
    EXPECT_EQ(solution, 0);
    EXPECT_FALSE(printfooter);
    w.CancelBtn_Action();
    EXPECT_TRUE(printborder);
    EXPECT_TRUE(printclues);
    EXPECT_FALSE(printsolution);
    EXPECT_FALSE(printpuzzle);
    EXPECT_EQ(solution, 0) << "from the solution flag at opening";
    EXPECT_FALSE(printfooter) << "the footer flag keeps the change";
    EXPECT_FALSE(PreferenceWnd::exists());
}

TEST_F(PreferenceWndTest, HintsWaitForOkAndTheOtherChoicesApplyAtOnce)
{
    // One way of ending the window, and the value hints must have afterwards: 3 where the picked
    // button is taken over, 1 where the choice is dropped.
    struct Case {
        const char* how;
        std::function<void(PreferenceWnd&)> end;
        Integer hints;
    } cases[] = {
        {"OK", [](PreferenceWnd& w) { w.ContinueBtn_Action(); }, 3},
        {"Cancel", [](PreferenceWnd& w) { w.CancelBtn_Action(); }, 1},
        {"Escape", [](PreferenceWnd& w) {
             QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
             QApplication::sendEvent(&w, &esc);
         }, 1},
        {"close box", [](PreferenceWnd& w) { w.close(); }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        // Set again in each round, because the round before left its choices in the globals. The
        // start values must also differ from the rows chosen below: setCurrentIndex() signals a
        // change only when the row really moves, so a cluesize already at 11 would prove nothing.
        hints = 1, startpos = 0, cluesize = 12, blackouts = 0;
        printborder = false;
        PreferenceWnd& w = PreferenceWnd::instance();
        EXPECT_TRUE(w.RadioButton1->isChecked());
        w.RadioButton3->click();
        EXPECT_EQ(hints, 1) << "not before OK";
        w.RadioButton12->click();
        w.PopupMenu2->setCurrentIndex(w.PopupMenu2->findText("11"));
        w.PopupMenu1->setCurrentIndex(2);
        w.CheckBox1->click();
        c.end(w);
        closeWindow();
        EXPECT_FALSE(PreferenceWnd::exists());
        EXPECT_EQ(hints, c.hints);
        EXPECT_EQ(startpos, 2) << "the first word applies at once";
        EXPECT_EQ(cluesize, 11);
        EXPECT_EQ(blackouts, 2);
        // Escape goes the way of Cancel and restores the border flag. The close box is a third
        // way: it drops the hints choice as Cancel does, yet keeps the border change as OK does.
        EXPECT_EQ(printborder, std::string(c.how) == "OK" || std::string(c.how) == "close box")
            << "only Cancel puts the border back";
    }
    EXPECT_EQ(PreferenceWnd::instance().PopupMenu2->currentText(), "11") << "the next opening shows the new size";
}

TEST_F(PreferenceWndTest, ControlsShowTheSettingsAndAValueOffTheirRowsSelectsNone)
{
    // hints, titlesize and headingtype hold codes without a button or row, the rest hold valid
    // ones. Opening must leave such a control unselected, and OK must then keep the old code and
    // not store a row of -1 or a first choice.
    hints = 7, startpos = 2, cluecolumns = 1, solutiontype = 0, titlesize = 5, headingtype = 9, numbersize = 10;
    borderthickness = 3, scaletofit = 1;
    PreferenceWnd& w = PreferenceWnd::instance();
    for (QRadioButton* b : {w.RadioButton1, w.RadioButton2, w.RadioButton3, w.RadioButton14})
        EXPECT_FALSE(b->isChecked()) << b->objectName();
    EXPECT_TRUE(w.RadioButton12->isChecked());
    EXPECT_TRUE(w.RadioButton20->isChecked());
    EXPECT_TRUE(w.RadioButton17->isChecked());
    EXPECT_EQ(w.PopupMenu7->currentIndex(), -1);
    EXPECT_EQ(w.PopupMenu6->currentIndex(), -1);
    EXPECT_EQ(w.PopupMenu3->currentText(), "10");
    EXPECT_EQ(w.PopupMenu8->currentText(), "3");
    EXPECT_TRUE(w.ScaleCheckBox->isChecked());
    // The box carries its setting although it is hidden. isVisibleTo() asks whether it would show
    // if the window did, so the answer does not depend on the window being on screen.
    EXPECT_FALSE(w.ScaleCheckBox->isVisibleTo(&w));
    w.ContinueBtn_Action();
    EXPECT_EQ(hints, 7) << "a code no button shows is kept";
    EXPECT_EQ(titlesize, 5);
    EXPECT_EQ(headingtype, 9);
}

TEST_F(PreferenceWndTest, HeadingsAndFooterFromTheFields)
{
    // The table is keyed by language code, then by text key. It has to be in place before the
    // window opens, since an empty acrosstitle is filled from it at that moment.
    platform::setTranslations({{"fr", {{"App.kAcross", "Horizontalement"}, {"App.kDown", "Verticalement"}}}});
    acrosstitle.clear();
    PrintLanguage = "fr";
    PreferenceWnd* w = &PreferenceWnd::instance();
    EXPECT_EQ(acrosstitle, "Horizontalement") << "filled in when the window opens";
    EXPECT_EQ(w->AcrossEF->text(), "Horizontalement");
    EXPECT_EQ(w->AcrossEF->maxLength(), 30);
    EXPECT_EQ(w->FooterEF->maxLength(), 60);
    // An emptied field does not store an empty text: the heading falls back to the word in the
    // print language and the footer to the standard line, while the typed Down heading is taken as
    // it is.
    w->AcrossEF->clear();
    w->DownEF->setText("Down words");
    w->FooterEF->clear();
    w->ContinueBtn_Action();
    EXPECT_EQ(acrosstitle, "Horizontalement");
    EXPECT_EQ(downtitle, "Down words");
    EXPECT_EQ(footer, "Made with Vorpalix");

    // OK closed the first window, so this opens a second one, and w is a pointer so that it can
    // move on to it. With the language at Default the emptied heading falls back to the English
    // word.
    PrintLanguage = "Default";
    w = &PreferenceWnd::instance();
    w->AcrossEF->clear();
    w->FooterEF->clear();
    w->PlayerPasswordEF->setText("not by OK");
    w->DefaultBtn_Action();
    EXPECT_EQ(acrosstitle, "Across");
    EXPECT_EQ(footer, DefaultFooter());
    EXPECT_EQ(Playerpassword, "not by OK") << "Make Default takes the password";
    // Make Default left the window open, so the same field can be changed again for the check on
    // OK.
    w->PlayerPasswordEF->setText("changed");
    w->ContinueBtn_Action();
    EXPECT_EQ(Playerpassword, "not by OK") << "OK does not";
    platform::setTranslations({});
}

TEST_F(PreferenceWndTest, PrintLanguageRows)
{
    // The stored code, the row it opens on, and the code after opening. Codes match without regard
    // to case, and FR keeps its capitals. A code that is not matched, zh and the empty text among
    // them, opens on English and is itself replaced by Default.
    const struct {
        const char* stored;
        const char* row;
        const char* after;
    } cases[] = {{"FR", "French", "FR"},      {"fr", "French", "fr"},  {"pl", "Polish", "pl"},
                 {"Default", "English", "Default"}, {"zh", "English", "Default"}, {"", "English", "Default"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        PrintLanguage = c.stored;
        PreferenceWnd& w = PreferenceWnd::instance();
        EXPECT_EQ(w.LanguagePopup->currentText(), c.row);
        EXPECT_EQ(PrintLanguage, c.after) << "a listed code is left as it was stored";
        closeWindow();
    }
    PreferenceWnd& w = PreferenceWnd::instance();
    w.LanguagePopup->setCurrentIndex(w.LanguagePopup->findText("Italian"));
    EXPECT_EQ(PrintLanguage, "it");
    // The answer has to be queued before the row changes, because the alert comes up inside
    // setCurrentIndex().
    Dialogs::script(DialogAnswer::press("OK"));
    w.LanguagePopup->setCurrentIndex(w.LanguagePopup->findText("Chinese"));
    ASSERT_EQ(Dialogs::asked().size(), 1u);
    EXPECT_EQ(Dialogs::asked()[0].kind, "alert");
    EXPECT_EQ(Dialogs::asked()[0].message, "Not Available");
    EXPECT_EQ(PrintLanguage, "Default");
    // The popup stays on the refused row while the stored language is already Default, so the
    // shown row cannot be read as the language in use.
    EXPECT_EQ(w.LanguagePopup->currentText(), "Chinese");
    w.CancelBtn_Action();
    EXPECT_EQ(PrintLanguage, "Default") << "Cancel keeps the language";
}

TEST_F(PreferenceWndTest, FontPopupsOpenOnTheStoredFontsAndWriteAChoiceAtOnce)
{
    titlefont = "No Such Font At All";
    // value(0) gives an empty string when the list is empty, where at(0) would stop the program.
    cluefont = cFontPopup::installedFonts().value(0);
    PreferenceWnd& w = PreferenceWnd::instance();
    EXPECT_EQ(w.PopupMenu4->currentIndex(), -1);
    EXPECT_EQ(titlefont, "No Such Font At All") << "kept until the user picks a font";
    // Though it has no row, the font in use is what the closed popup shows.
    EXPECT_EQ(w.PopupMenu4->placeholderText(), "No Such Font At All");
    EXPECT_EQ(w.PopupMenu5->currentText(), cluefont);
    ASSERT_GE(w.PopupMenu4->count(), 1);
    // The popup stands at -1, so even the only row of a one-font machine is a change and reaches
    // titlefont.
    w.PopupMenu4->setCurrentIndex(w.PopupMenu4->count() - 1);
    EXPECT_EQ(titlefont, w.PopupMenu4->currentText());
}

// ---- the Colour tab ----

class ColourTabTest : public prefstest::PrefsTest {
protected:
    void SetUp() override
    {
        // The base fixture prepares the program first, so that the slot colours are the last thing
        // set before the test body. Slot 2 becomes (20, 22, 32) and slot 8 (80, 28, 38); no two
        // slots share a channel value, so a mix-up of slots fails.
        prefstest::PrefsTest::SetUp();
        for (int s = 1; s <= 8; ++s)
            ColourPit(s) = QColor(10 * s, 20 + s, 30 + s);
    }
    // Must stay the same formula as in SetUp(). Expected colours come from here and not from
    // ColourPit, which the window may have written in the meantime.
    static QColor slot(int s) { return QColor(10 * s, 20 + s, 30 + s); }
};

TEST_F(ColourTabTest, ColourPrintingShowsEachSlotOnItsSwatchAndSample)
{
    printpuzzcolour = true;
    PreferenceWnd& w = PreferenceWnd::instance();
    EXPECT_FALSE(w.CheckBox6->isChecked());
    EXPECT_EQ(w.CheckBox6->text(), "Black && White Printing") << "shown with one ampersand";
    // Index 0 is a filler so that the index is the slot number. The rectangles run in order from 9
    // to 15, but slot 8 belongs to Rectangle1.
    PrefsSwatch* swatches[9] = {nullptr, w.Rectangle9, w.Rectangle10, w.Rectangle11, w.Rectangle12,
                                w.Rectangle13, w.Rectangle14, w.Rectangle15, w.Rectangle1};
    for (int s = 1; s <= 8; ++s)
        EXPECT_EQ(swatches[s]->FillColor, slot(s)) << "slot " << s;
    // Slot 4 colours two headings and slot 6 both the page border and the footer frame, so those
    // are checked in more than one place. Slot 8 shows on its swatch alone.
    EXPECT_EQ(textColour(w.STheader), slot(1));
    EXPECT_EQ(textColour(w.STInstructions), slot(2));
    EXPECT_EQ(textColour(w.STPuzzle), slot(3));
    EXPECT_EQ(textColour(w.STWLHeading), slot(4));
    EXPECT_EQ(textColour(w.StaticText19), slot(4));
    EXPECT_EQ(textColour(w.STWordlist), slot(5));
    EXPECT_EQ(w.RoundRectangle1->BorderColor, slot(6));
    EXPECT_EQ(w.FooterRect->TopLeftColor, slot(6));
    EXPECT_EQ(w.FooterRect->BottomRightColor, slot(6));
    EXPECT_EQ(textColour(w.STFooter), slot(7));
}

TEST_F(ColourTabTest, PickingAColourReachesTheSlotOnlyThroughOkOrMakeDefault)
{
    printpuzzcolour = true;
    const QColor picked(1, 2, 3);
    // named tells whether InstructionColour takes the pick, pit whether ColourPit(2) does. OK
    // writes both, Make Default only the slot, Cancel neither.
    struct Case {
        const char* how;
        bool named, pit;
    } cases[] = {{"OK", true, true}, {"Make Default", false, true}, {"Cancel", false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        ColourPit(2) = slot(2);
        // Neither the slot's colour nor the picked one, so a copy from the slot cannot pass for
        // the pick.
        InstructionColour = QColor(9, 9, 9);
        PreferenceWnd& w = PreferenceWnd::instance();
        Dialogs::script(DialogAnswer::pick(picked));
        w.Rectangle10_MouseDown();
        ASSERT_EQ(Dialogs::asked().size(), 1u);
        EXPECT_EQ(Dialogs::asked()[0].kind, "color");
        EXPECT_EQ(Dialogs::asked()[0].message, "Select a Color for your puzzle INSTRUCTIONS");
        EXPECT_EQ(Dialogs::asked()[0].color, slot(2)) << "the picker starts from the slot's colour";
        // The pick is held in TempP2 and previewed on the swatch and the sample. The globals are
        // untouched until one of the buttons below is pressed.
        EXPECT_EQ(w.TempP2, picked);
        EXPECT_EQ(w.Rectangle10->FillColor, picked);
        EXPECT_EQ(textColour(w.STInstructions), picked);
        if (std::string(c.how) == "OK")
            w.ContinueBtn_Action();
        else if (std::string(c.how) == "Make Default")
            w.DefaultBtn_Action();
        else
            w.CancelBtn_Action();
        EXPECT_EQ(ColourPit(2) == picked, c.pit);
        EXPECT_EQ(InstructionColour == picked, c.named);
        // Needed after Make Default, which leaves the window open; the next round would otherwise
        // get this same window with its old working colours.
        closeWindow();
        // Forgets the questions asked so far, so that the count of one and the index 0 hold in the
        // next round too.
        Dialogs::clear();
    }
}

TEST_F(ColourTabTest, EachSwatchRecoloursItsOwnSampleParts)
{
    printpuzzcolour = true;
    PreferenceWnd& w = PreferenceWnd::instance();
    const QColor c(200, 100, 50);
    // One answer for each of the three pickers below, used up in order.
    Dialogs::script({DialogAnswer::pick(c), DialogAnswer::pick(c), DialogAnswer::pick(c)});
    w.Rectangle12_MouseDown(); // Across/Down
    EXPECT_EQ(textColour(w.STWLHeading), c);
    EXPECT_EQ(textColour(w.StaticText19), c);
    w.Rectangle14_MouseDown(); // Border
    EXPECT_EQ(w.RoundRectangle1->BorderColor, c);
    EXPECT_EQ(w.FooterRect->TopLeftColor, c);
    EXPECT_EQ(w.FooterRect->BottomRightColor, c);
    // Taken before the Box Fill pick, to show afterwards that no neighbouring sample was
    // recoloured with it.
    const QColor wordlist = textColour(w.STWordlist);
    w.Rectangle1_MouseDown(); // Box Fill: its swatch alone
    EXPECT_EQ(w.Rectangle1->FillColor, c);
    EXPECT_EQ(w.TempP8, c);
    EXPECT_EQ(textColour(w.STWordlist), wordlist);
    EXPECT_EQ(Dialogs::asked()[2].message, "Select a Color for your Box Fill");

    Dialogs::script(DialogAnswer::cancel());
    w.Rectangle9_MouseDown();
    EXPECT_EQ(w.TempP1, slot(1)) << "a cancelled picker changes nothing";
    EXPECT_EQ(w.Rectangle9->FillColor, slot(1));
}

TEST_F(ColourTabTest, BlackAndWhiteTickAndColourPicks)
{
    printpuzzcolour = false;
    PreferenceWnd& w = PreferenceWnd::instance();
    // The box is the reverse of printpuzzcolour: ticked means that the flag is false.
    EXPECT_TRUE(w.CheckBox6->isChecked());
    EXPECT_EQ(w.Rectangle9->FillColor, QColor(0, 0, 0));
    EXPECT_EQ(textColour(w.STFooter), QColor(0, 0, 0));
    EXPECT_EQ(w.Rectangle1->FillColor, QColor(255, 255, 255)) << "opening leaves Box Fill as built";
    EXPECT_EQ(w.RoundRectangle1->BorderColor, QColor(0, 0, 0));
    EXPECT_EQ(w.TempP5, slot(5)) << "the working colours are loaded all the same";

    // Picking while ticked: back to colour, the stored colours reloaded, the pick on top.
    const QColor picked(7, 77, 177);
    Dialogs::script(DialogAnswer::pick(picked));
    w.Rectangle13_MouseDown();
    EXPECT_EQ(Dialogs::asked()[0].color, slot(5)) << "starts from the slot, not from the black shown";
    EXPECT_FALSE(w.CheckBox6->isChecked());
    EXPECT_TRUE(printpuzzcolour);
    EXPECT_EQ(w.Rectangle13->FillColor, picked);
    EXPECT_EQ(w.Rectangle9->FillColor, slot(1));
    EXPECT_EQ(textColour(w.STheader), slot(1));

    // Tick: black and white with a grey Box Fill; untick: the stored colours, the pick gone.
    w.CheckBox6->click();
    EXPECT_FALSE(printpuzzcolour);
    // Ticking the box turns Box Fill grey, while opening the window already ticked left it white;
    // the two paths are not interchangeable.
    EXPECT_EQ(w.Rectangle1->FillColor, QColor(100, 100, 100));
    EXPECT_EQ(w.Rectangle13->FillColor, QColor(0, 0, 0));
    EXPECT_EQ(w.FooterRect->TopLeftColor, QColor(0, 0, 0));
    w.CheckBox6->click();
    EXPECT_TRUE(printpuzzcolour);
    EXPECT_EQ(w.TempP5, slot(5));
    EXPECT_EQ(w.Rectangle13->FillColor, slot(5));
    EXPECT_EQ(w.Rectangle1->FillColor, slot(8));
    // Ends ticked, with the flag changed since the last untick, so the check after Cancel would
    // fail if Cancel put colour back.
    w.CheckBox6->click();
    w.CancelBtn_Action();
    EXPECT_FALSE(printpuzzcolour) << "Cancel keeps the black-and-white choice";
}

TEST_F(ColourTabTest, PresetColoursSetsCircleColourPrintingAndChangesNoSwatch)
{
    printcolour = false;
    printpuzzcolour = true;
    // Differs from slot 3, (30, 23, 33), so the test can tell the value loaded into TempC3 from
    // the colour that stays on the swatch.
    Colourit(3) = QColor(3, 3, 3);
    PreferenceWnd& w = PreferenceWnd::instance();
    w.ResetBtn_Action();
    EXPECT_TRUE(printcolour);
    EXPECT_EQ(w.TempC3, QColor(3, 3, 3));
    EXPECT_EQ(w.Rectangle11->FillColor, slot(3));
    EXPECT_TRUE(PreferenceWnd::exists());
    w.CancelBtn_Action();
    EXPECT_TRUE(printcolour);
}

TEST_F(ColourTabTest, DarkAppearanceGreySamplePageAndNearBlack)
{
    const QPalette light = QApplication::palette();
    QPalette dark = light;
    dark.setColor(QPalette::Window, QColor(40, 40, 40));
    dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
    QApplication::setPalette(dark);
    printpuzzcolour = false;
    PreferenceWnd& w = PreferenceWnd::instance();
    // In the dark appearance black is stored as (0, 0, 1), both on swatches and on sample texts,
    // so a comparison with pure black fails here.
    EXPECT_EQ(w.Rectangle9->FillColor, QColor(0, 0, 1));
    EXPECT_EQ(textColour(w.STPuzzle), QColor(0, 0, 1));
    w.grab(); // a paint
    // The sample page takes its grey while painting, so these two colours are only settled after
    // the grab above.
    EXPECT_EQ(w.RoundRectangle1->FillColor, QColor(170, 170, 170));
    EXPECT_EQ(w.FooterRect->FillColor, QColor(170, 170, 170));
    // The window opened ticked: the first click goes to colour, the second back to black and
    // white. This checks that ticking uses the near-black too, not just opening.
    w.CheckBox6->click();
    w.CheckBox6->click();
    EXPECT_EQ(w.Rectangle15->FillColor, QColor(0, 0, 1));
    EXPECT_EQ(w.Rectangle1->FillColor, QColor(100, 100, 100));
    // The palette belongs to the application and outlasts the window, so it is put back before the
    // next window is built.
    QApplication::setPalette(light);
    closeWindow();
    PreferenceWnd::instance().grab();
    EXPECT_EQ(PreferenceWnd::instance().RoundRectangle1->FillColor, QColor(255, 255, 255));
}

} // namespace
