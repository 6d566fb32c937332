/*
 * Shows one options dialog for several worksheet types and turns its choices into a print job.
 * Event_Open fills the controls from Globals and hides or shows some of them by worksheet; the
 * small handlers write changes straight back to Globals, while title and instructions are read
 * only on OK. OK checks the title, gathers the options, closes the dialog and then prints, in that
 * order. Cancel restores the flags saved at opening and leaves the other settings as they are.
 */
#include "dialogs/printscramwnd.h"

#include "model/globals.h"
#include "platform/controls.h"
#include "print/printrequest.h"
#include "print/puzzlepages.h"
#include "text/app.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

using DialogLayout::ControlRow;
using DialogLayout::Kind;
using DialogLayout::labelled;
using DialogLayout::LimitedTextArea;

namespace {

// Null unless a dialog is open. The constructor sets it; the finished handler and the destructor
// clear it, each only if it still points to their own object.
PrintScramWnd* g_scram = nullptr;

// One table serves all the types: the rows for hints, Solution Clue and answer lines are always
// built, and Event_Open decides which of them are seen. A row's name is its lookup key in the code
// below.
const ControlRow kPrintScramWndControls[] = {
    {Kind::Header, "StaticText1", 20, 10, 523, 40, App::kWordScrambleTitle1, nullptr, nullptr, 14, true},
    {Kind::Label, "StaticText2", 20, 54, 400, 18, App::kWordScrambleTitle2, nullptr, nullptr, 12, true},
    labelled("StaticText2",
             {Kind::TitleField, "EditField1", 20, 74, 523, 22, nullptr, nullptr, nullptr, 12, false, nullptr, 32}),
    {Kind::Label, "StaticText3", 20, 102, 523, 18, App::kWordScrambleTitle3, nullptr, nullptr, 12, true},
    labelled("StaticText3",
             {Kind::TextArea, "EditField2", 20, 122, 523, 56, nullptr, nullptr, nullptr, 12, false, nullptr, 180}),
    {Kind::GroupBox, "GroupBox3", 20, 188, 190, 166, nullptr, "Puzzle", nullptr, 12, true},
    {Kind::Popup, "PopupMenu1", 34, 210, 150, 22, App::kUppercase, nullptr, "GroupBox3"},
    {Kind::CheckBox, "CheckBox1", 34, 236, 170, 20, App::kBorder, nullptr, "GroupBox3"},
    {Kind::CheckBox, "CheckBox5", 34, 258, 170, 20, App::kSolution, nullptr, "GroupBox3"},
    {Kind::CheckBox, "CheckBox6", 34, 280, 170, 20, App::kSolutionClue, nullptr, "GroupBox3"},
    {Kind::CheckBox, "ColourBtn", 34, 302, 170, 20, App::kColour, nullptr, "GroupBox3"},
    {Kind::CheckBox, "DateCB", 34, 324, 170, 20, App::kName, nullptr, "GroupBox3", 12, false, App::kName1},
    {Kind::GroupBox, "HintsGroupBox", 222, 188, 170, 130, App::kHintsShow, nullptr, nullptr, 12, true},
    {Kind::RadioButton, "RadioButton1", 236, 212, 150, 20, App::kFirstLetter, nullptr, "HintsGroupBox"},
    {Kind::RadioButton, "RadioButton2", 236, 238, 150, 20, App::kVowels, nullptr, "HintsGroupBox"},
    {Kind::RadioButton, "RadioButton3", 236, 264, 150, 20, App::kConsonants, nullptr, "HintsGroupBox"},
    {Kind::RadioButton, "RadioButton4", 236, 290, 150, 20, App::kNoHint, nullptr, "HintsGroupBox"},
    {Kind::Label, "LinesST", 404, 190, 139, 18, App::kDefnLines, nullptr, nullptr, 12, true},
    labelled("LinesST", {Kind::Popup, "LinesPopupMenu", 404, 212, 139, 22, App::kDefnLines1}),
    {Kind::PushButton, "PushButton2", 375, 352, 80, 22, App::kCancel},
    {Kind::PushButton, "PushButton1", 463, 352, 80, 22, App::kManualOK},
};

// The position in this array is the value of Globals::hints: 0 is no hint, 1 first letter, 2
// vowels, 3 consonants. That is why RadioButton4 stands first; reordering the array would change
// what a stored value means.
const char* const kHintButtons[] = {"RadioButton4", "RadioButton1", "RadioButton2", "RadioButton3"};

} // namespace

std::span<const ControlRow> PrintScramWnd::layout() { return kPrintScramWndControls; }

PrintScramWnd& PrintScramWnd::instance()
{
    if (!g_scram)
        g_scram = new PrintScramWnd();
    return *g_scram;
}

bool PrintScramWnd::exists() { return g_scram != nullptr; }

void PrintScramWnd::Show()
{
    // Returns the open dialog if there is one, so a second call brings that window forward with
    // its typed text intact.
    PrintScramWnd& w = instance();
    w.show();
    w.raise();
    w.activateWindow();
}

PrintScramWnd::PrintScramWnd() : PrintDialogBase("PrintScramWnd", App::kWordScrambleTitle(), 563, 384)
{
    // Set first, so that code reached from the rest of the constructor finds this object through
    // instance().
    g_scram = this;
    DialogLayout::build(this, kPrintScramWndControls,
                        {"EditField1", "EditField2", "PopupMenu1", "CheckBox1", "CheckBox5", "CheckBox6", "ColourBtn",
                         "DateCB", "RadioButton1", "RadioButton2", "RadioButton3", "RadioButton4", "LinesPopupMenu",
                         "PushButton2", "PushButton1"});
    // As built: lower case, "2 Lines" (hidden with its label); no hint chosen.
    ctl<QComboBox>("PopupMenu1")->setCurrentIndex(0);
    // Row 1 stands for 2 lines, since LinesPopupMenu_Change adds 1 to the row. It agrees with the
    // Lines = 2 that Event_Open sets for type 13.
    ctl<QComboBox>("LinesPopupMenu")->setCurrentIndex(1);
    ctl<QComboBox>("LinesPopupMenu")->hide();
    ctl<QLabel>("LinesST")->hide();
    ctl<QPushButton>("PushButton1")->setDefault(true);

    onClicked("PushButton1", [this] { PushButton1_Action(); });
    onClicked("PushButton2", [this] { PushButton2_Action(); });
    onToggled("CheckBox1", [this](bool) { CheckBox1_Action(); });
    onToggled("CheckBox5", [this](bool) { CheckBox5_Action(); });
    onRowChanged("PopupMenu1", [this](int) { PopupMenu1_Change(); });
    onToggled("ColourBtn", [this](bool) { ColourBtn_Action(); });
    onToggled("CheckBox6", [this](bool) { CheckBox6_Action(); });
    onToggled("DateCB", [this](bool) { DateCB_Action(); });
    // hint is captured by value because the handlers outlive the loop; captured by reference, they
    // would read a variable that no longer exists.
    for (int hint = 0; hint < 4; ++hint)
        onSelected(kHintButtons[hint], [hint] { setHints(hint); });
    onRowChanged("LinesPopupMenu", [this](int) { LinesPopupMenu_Change(); });
    // Runs for OK and Cancel alike. Deletion waits for the event loop, which lets OKBtn_Action
    // finish after it has closed the dialog.
    connect(this, &QDialog::finished, this, [this] {
        if (g_scram == this)
            g_scram = nullptr;
        deleteLater();
    });
    Event_Open();
}

PrintScramWnd::~PrintScramWnd()
{
    if (g_scram == this)
        g_scram = nullptr;
}

// The two accessors look the control up on each call. The dialog owns it, so the pointer must not
// be kept past closing.
platform::TextField* PrintScramWnd::EditField1() const { return ctl<platform::TextField>("EditField1"); }
LimitedTextArea* PrintScramWnd::EditField2() const { return ctl<LimitedTextArea>("EditField2"); }

void PrintScramWnd::Event_Open()
{
    using namespace Globals;
    EditField1()->setMaxLength(PrintOptionRules::titleFieldLimit(titlesize));
    // Writes Globals::instructions for the current type, so it has to run before showInstructions
    // displays them further down.
    PuzzlePages::instance().Instruct();
    // Taken before the check boxes are filled, because their handlers write printborder and
    // printsolution.
    saved = PrintOptionRules::saveFlags();
    auto* lettercasePopup = ctl<QComboBox>("PopupMenu1");
    // A value outside the popup's rows, such as -1, leaves the row 0 chosen by the constructor.
    if (lettercase >= 0 && lettercase < lettercasePopup->count())
        lettercasePopup->setCurrentIndex(static_cast<int>(lettercase));
    // The dialog works on this second variable: if lettercase is 1 and the user picks row 0,
    // flettercase becomes 0 and lettercase stays 1.
    flettercase = lettercase;
    // Types 11 and 13 have neither hints nor Solution Clue; 13 alone gets the popup for answer
    // lines. All other types take the branch with hints.
    const bool matchOrDefinitions = worksheet == 11 || worksheet == 13;
    if (matchOrDefinitions) {
        ctl<QCheckBox>("CheckBox6")->hide();
        ctl<QGroupBox>("HintsGroupBox")->hide();
        if (worksheet == 13) {
            ctl<QComboBox>("LinesPopupMenu")->show();
            ctl<QLabel>("LinesST")->show();
            // Each opening for type 13 starts from 2 lines again, whatever was chosen the time
            // before.
            Lines = 2;
        }
    } else {
        ctl<QCheckBox>("CheckBox6")->show();
        // With a value outside 0 to 3 no button is selected here, and the test also keeps the
        // array index in range.
        if (hints >= 0 && hints <= 3)
            select(kHintButtons[hints]);
    }
    setChecked("CheckBox1", printborder);
    if (ctl<QCheckBox>("CheckBox1")->isChecked())
        setChecked("DateCB", true);
    setChecked("ColourBtn", printpuzzcolour);
    setChecked("CheckBox5", printsolution);
    setChecked("CheckBox6", printjumblesolclue);
    DialogLayout::showTitle(*EditField1(), Puzzletitle, PrintOptionRules::titleFieldLimit(titlesize));
    showInstructions(EditField2(), instructions);
    // The other types keep the title given in the constructor.
    if (matchOrDefinitions)
        setWindowTitle(App::kPrintTitle());
}

void PrintScramWnd::CheckBox1_Action() { Globals::printborder = ctl<QCheckBox>("CheckBox1")->isChecked(); }
void PrintScramWnd::CheckBox5_Action() { setSolution(ctl<QCheckBox>("CheckBox5")->isChecked()); }
void PrintScramWnd::PopupMenu1_Change() { Globals::flettercase = ctl<QComboBox>("PopupMenu1")->currentIndex(); }
void PrintScramWnd::ColourBtn_Action() { Globals::printpuzzcolour = ctl<QCheckBox>("ColourBtn")->isChecked(); }
void PrintScramWnd::CheckBox6_Action() { Globals::printjumblesolclue = ctl<QCheckBox>("CheckBox6")->isChecked(); }
void PrintScramWnd::DateCB_Action() { Globals::PrintDate = ctl<QCheckBox>("DateCB")->isChecked(); }
// Rows count from 0 and lines from 1, so the first row gives 1 line.
void PrintScramWnd::LinesPopupMenu_Change() { Globals::Lines = ctl<QComboBox>("LinesPopupMenu")->currentIndex() + 1; }

void PrintScramWnd::OKBtn_Action()
{
    using namespace Globals;
    // A title that came longer than the field takes (it is shown whole) is not cut unseen.
    if (EditField1()->Text().size() > PrintOptionRules::titleFieldLimit(titlesize)) {
        // Leaves before closeForPrinting, so the dialog stays open and the title can be shortened.
        // At size 24 the field takes 40 characters: 40 go through, 41 end here.
        PrintOptionRules::showTitleTooLong();
        return;
    }
    // Starts from the current settings, which the handlers have kept up to date, and replaces just
    // the three values this dialog holds apart from them.
    PrintRequest::PrintOptions o = PrintRequest::PrintOptions::current();
    o.title = typed(EditField1()->Text());
    o.instructions = typed(EditField2()->Text());
    o.letterCase = flettercase;
    // Title and instructions have been copied out of the controls by now. Nothing after this line
    // touches a control, and new code here should not either, because the dialog is on its way to
    // deletion.
    closeForPrinting();
    // Reads worksheet at this point, so the type must not be reset earlier in this method.
    const PrintRequest::PrintDescription print =
        PrintRequest::preparePrint(worksheet, PrintRequest::PrintLists::handedOver(), o);
    // These pages print the second word list alone: with none there is nothing to print.
    if (!PrintOptionRules::checkPuzzle(true))
        return;
    // Reached only when ftotalwords is above 0. Otherwise checkPuzzle has shown its message and
    // the method ends with the dialog already closed.
    PuzzlePages::instance().PrintGPage(print);
}

void PrintScramWnd::CancelBtn_Action()
{
    // Colour, Solution Clue, letter case and answer lines are not among the saved flags, so
    // changes to them outlast a Cancel.
    PrintOptionRules::restoreFlags(saved);
    // Set ahead of reject, so that code run by the closing already finds the button's name.
    Globals::ButtonPressed = QStringLiteral("Cancel");
    reject();
}
