/*
 * Collects the options of the code-cracker crossword, stores them in Globals as they change, and
 * on OK turns them into a print description for PuzzlePages. The constructor builds the controls,
 * selects a starting level, binds the handlers and then lets Event_Open load the current settings
 * and save the flags that Cancel puts back. OK runs its checks while the dialog is still open,
 * closes it, and only then prints. g_clueless holds the one open window until it finishes or is
 * destroyed.
 */
#include "dialogs/printcluelesswnd.h"

#include "model/globals.h"
#include "platform/controls.h"
#include "print/codecracker.h"
#include "print/printrequest.h"
#include "print/puzzlepages.h"
#include "text/app.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>

using DialogLayout::ControlRow;
using DialogLayout::Kind;
using DialogLayout::labelled;
using DialogLayout::LimitedTextArea;

namespace {

PrintCluelessWnd* g_clueless = nullptr;

// Names tie the parts together: a control names its group, labelled() pairs a field with its
// label, and the code looks controls up by the same strings. A renamed entry must change in all
// those places. The last number of the text entries differs by field: 32 for the title, 180 for
// the instructions and 78 for EditField3.
const ControlRow kPrintCluelessWndControls[] = {
    {Kind::PushButton, "CancelBtn", 374, 431, 90, 22, App::kCancel},
    {Kind::Header, "StaticText1", 27, 16, 510, 49, App::kWordScrambleTitle1, nullptr, nullptr, 14, true},
    {Kind::PushButton, "OKBtn", 474, 431, 69, 22, App::kManualOK},
    {Kind::Label, "StaticText2", 22, 69, 442, 18, App::kWordScrambleTitle2, nullptr, nullptr, 12, true},
    {Kind::Label, "StaticText3", 22, 116, 442, 18, App::kWordScrambleTitle3, nullptr, nullptr, 12, true},
    labelled("StaticText2",
             {Kind::TitleField, "EditField1", 20, 88, 523, 22, nullptr, nullptr, nullptr, 12, false, nullptr, 32}),
    labelled("StaticText3",
             {Kind::TextArea, "EditField2", 20, 135, 523, 44, nullptr, nullptr, nullptr, 12, false, nullptr, 180}),
    {Kind::GroupBox, "GroupBox1", 374, 259, 168, 121, App::kHintsShow, nullptr, nullptr, 12, true},
    {Kind::RadioButton, "RadioButton1", 394, 281, 128, 21, App::kFirstLetter, nullptr, "GroupBox1"},
    {Kind::RadioButton, "RadioButton2", 394, 304, 128, 20, App::kVowels, nullptr, "GroupBox1"},
    {Kind::RadioButton, "RadioButton3", 394, 328, 128, 20, App::kConsonants, nullptr, "GroupBox1"},
    {Kind::RadioButton, "RadioButton14", 394, 352, 128, 20, App::kNoHint, nullptr, "GroupBox1"},
    {Kind::GroupBox, "GroupBox2", 193, 259, 164, 121, App::kLevel, nullptr, nullptr, 12, true},
    {Kind::RadioButton, "RadioButton4", 207, 281, 130, 20, App::kLevel1, nullptr, "GroupBox2"},
    {Kind::RadioButton, "RadioButton5", 207, 304, 119, 19, App::kLevel2, nullptr, "GroupBox2"},
    {Kind::RadioButton, "RadioButton6", 207, 326, 119, 20, App::kLevel3, nullptr, "GroupBox2"},
    {Kind::RadioButton, "RadioButton7", 207, 349, 119, 20, App::kLevel4, nullptr, "GroupBox2"},
    {Kind::GroupBox, "GroupBox3", 21, 259, 154, 185, App::kPuzzle, nullptr, nullptr, 12, true},
    {Kind::Popup, "PopupMenu1", 31, 281, 136, 22, App::kDropShadow, nullptr, "GroupBox3"},
    {Kind::CheckBox, "CheckBox3", 43, 313, 116, 20, App::kMessage, nullptr, "GroupBox3"},
    {Kind::CheckBox, "CheckBox1", 43, 337, 116, 20, App::kBorder, nullptr, "GroupBox3"},
    {Kind::CheckBox, "CheckBox5", 43, 362, 116, 20, App::kSolution, nullptr, "GroupBox3"},
    {Kind::CheckBox, "ColourBtn", 43, 387, 116, 20, App::kColour, nullptr, "GroupBox3"},
    {Kind::CheckBox, "DateCB", 43, 412, 107, 20, App::kName, nullptr, "GroupBox3", 12, false, App::kName1},
    labelled("StaticText4",
             {Kind::TextArea, "EditField3", 20, 209, 523, 44, nullptr, nullptr, nullptr, 12, false, nullptr, 78}),
    {Kind::Label, "StaticText4", 22, 189, 442, 18, App::kCluelessTitle1, nullptr, nullptr, 12, true},
};

// A button's place plus one is its level: level 3 is kLevels[2], RadioButton6. Event_Open relies
// on this in both directions.
const char* const kLevels[] = {"RadioButton4", "RadioButton5", "RadioButton6", "RadioButton7"};

} // namespace

std::span<const ControlRow> PrintCluelessWnd::layout() { return kPrintCluelessWndControls; }

PrintCluelessWnd& PrintCluelessWnd::instance()
{
    if (!g_clueless)
        g_clueless = new PrintCluelessWnd();
    return *g_clueless;
}

bool PrintCluelessWnd::exists() { return g_clueless != nullptr; }

// Works for a new window and for one already open, which comes to the front as the user left it.
void PrintCluelessWnd::Show()
{
    PrintCluelessWnd& w = instance();
    w.show();
    w.raise();
    w.activateWindow();
}

PrintCluelessWnd::PrintCluelessWnd() : PrintDialogBase("PrintCluelessWnd", App::kCluelessTitle(), 563, 471)
{
    // Stored at once, so that a call to instance() during the rest of the construction returns
    // this window.
    g_clueless = this;
    DialogLayout::build(this, kPrintCluelessWndControls,
                        {"CancelBtn", "OKBtn", "EditField1", "EditField2", "RadioButton1", "RadioButton2",
                         "RadioButton3", "RadioButton14", "RadioButton4", "RadioButton5", "RadioButton6",
                         "RadioButton7", "PopupMenu1", "CheckBox3", "CheckBox1", "CheckBox5", "ColourBtn", "DateCB",
                         "EditField3"});
    ctl<QPushButton>("OKBtn")->setDefault(true);
    // Guarantees that one level is selected even when Globals::level is outside 1 to 4; Event_Open
    // then stores level 1 from it.
    select("RadioButton4"); // Easy, before any handler is bound
    onClicked("OKBtn", [this] { OKBtn_Action(); });
    onClicked("CancelBtn", [this] { CancelBtn_Action(); });
    onSelected("RadioButton1", [this] { RadioButton1_Action(); });
    onSelected("RadioButton2", [this] { RadioButton2_Action(); });
    onSelected("RadioButton3", [this] { RadioButton3_Action(); });
    onSelected("RadioButton14", [this] { RadioButton14_Action(); });
    onSelected("RadioButton4", [this] { RadioButton4_Action(); });
    onSelected("RadioButton5", [this] { RadioButton5_Action(); });
    onSelected("RadioButton6", [this] { RadioButton6_Action(); });
    onSelected("RadioButton7", [this] { RadioButton7_Action(); });
    onRowChanged("PopupMenu1", [this](int) { PopupMenu1_Change(); });
    onToggled("CheckBox3", [this](bool) { CheckBox3_Action(); });
    onToggled("CheckBox1", [this](bool) { CheckBox1_Action(); });
    onToggled("CheckBox5", [this](bool) { CheckBox5_Action(); });
    onToggled("ColourBtn", [this](bool) { ColourBtn_Action(); });
    onToggled("DateCB", [this](bool) { DateCB_Action(); });
    // Turns the two Qt keys into the codes EditField1_KeyDown tests: 13 for Return, 3 for Enter on
    // the number pad, and 0 for any other key, which is then handled as usual.
    EditField1()->onKeyDown = [this](QKeyEvent* e) {
        const int key = e->key() == Qt::Key_Return ? 13 : e->key() == Qt::Key_Enter ? 3 : 0;
        return EditField1_KeyDown(key);
    };
    // QDialog sends finished when it closes by accept, reject or done. The pointer is cleared
    // straight away so the next Show() builds a new window, while the deletion waits until the
    // handler that closed this one has returned.
    connect(this, &QDialog::finished, this, [this] {
        if (g_clueless == this)
            g_clueless = nullptr;
        deleteLater();
    });
    Event_Open();
}

PrintCluelessWnd::~PrintCluelessWnd()
{
    // Covers a window destroyed without finishing. The test protects a newer window, since
    // deleteLater may run after one has been created.
    if (g_clueless == this)
        g_clueless = nullptr;
}

platform::TextField* PrintCluelessWnd::EditField1() const { return ctl<platform::TextField>("EditField1"); }
LimitedTextArea* PrintCluelessWnd::EditField2() const { return ctl<LimitedTextArea>("EditField2"); }
LimitedTextArea* PrintCluelessWnd::EditField3() const { return ctl<LimitedTextArea>("EditField3"); }

// Depends on Globals::message, so callers must have that flag up to date before they ask for the
// text.
QString PrintCluelessWnd::defaultInstructions()
{
    return Globals::message ? App::kInstruct4(Globals::PrintLanguage) : App::kInstruct5(Globals::PrintLanguage);
}

void PrintCluelessWnd::Event_Open()
{
    using namespace Globals;
    EditField1()->setMaxLength(PrintOptionRules::titleFieldLimit(titlesize));
    // Kept before Instruct runs, because that call can replace Globals::instructions. Below,
    // instructionsFor needs the earlier text to tell the user's own words from a default.
    const QString before = instructions;
    PuzzlePages::instance().Instruct();
    // Saved before any control is set, so the values are those from before the user's changes.
    // CancelBtn_Action restores exactly this copy.
    saved = PrintOptionRules::saveFlags();
    auto* popup = ctl<QComboBox>("PopupMenu1");
    // A style the popup has no row for leaves it on the row it was created with.
    if (blackouts >= 0 && blackouts < popup->count())
        popup->setCurrentIndex(static_cast<int>(blackouts));
    // The test guards the array index: level 0 would read kLevels[-1].
    if (level >= 1 && level <= 4)
        select(kLevels[level - 1]);
    // What the page prints is the level the buttons show, also when none was touched.
    for (int i = 0; i < 4; ++i)
        if (ctl<QRadioButton>(kLevels[i])->isChecked())
            level = i + 1;
    // The type's own default replaces any other default text; the user's own words stay.
    instructions = PrintOptionRules::instructionsFor(before, defaultInstructions());
    // Indexed by the hints value, so RadioButton14, which stores 0, comes first. With hints at 3,
    // RadioButton3 is selected. A value outside 0 to 3 selects nothing here.
    static const char* const kHints[] = {"RadioButton14", "RadioButton1", "RadioButton2", "RadioButton3"};
    if (hints >= 0 && hints <= 3)
        select(kHints[hints]);
    setChecked("CheckBox3", printclues);
    setChecked("CheckBox1", printborder);
    // A page opened with the border on also gets the name box ticked. With the border off, this
    // leaves the name box alone.
    if (ctl<QCheckBox>("CheckBox1")->isChecked())
        setChecked("DateCB", true);
    setChecked("ColourBtn", printpuzzcolour);
    setChecked("CheckBox5", printsolution);
    Wordlistlines = true;
    DialogLayout::showTitle(*EditField1(), Puzzletitle, PrintOptionRules::titleFieldLimit(titlesize));
    showInstructions(EditField2(), instructions);
    EditField3()->SetText(cmess);
}

// Always stores the level, but rewrites the instructions only while the field still holds a
// default text.
void PrintCluelessWnd::setLevel(Globals::Integer level)
{
    Globals::level = level;
    // A level names itself after the default text; what the user wrote stays as written.
    if (!PrintOptionRules::isDefaultInstructions(EditField2()->Text()))
        return;
    // Globals keeps the plain default, while the field gets the level added: for level 3 it ends
    // in a space, the level word, a space and "3". OKBtn_Action reads the field, so the longer
    // text is the one that goes into the print options.
    Globals::instructions = defaultInstructions();
    EditField2()->SetText(Globals::instructions + QLatin1Char(' ') + App::kLevel(Globals::PrintLanguage) +
                          QLatin1Char(' ') + QString::number(level));
}

void PrintCluelessWnd::RadioButton1_Action() { setHints(1); }
void PrintCluelessWnd::RadioButton2_Action() { setHints(2); }
void PrintCluelessWnd::RadioButton3_Action() { setHints(3); }
void PrintCluelessWnd::RadioButton14_Action() { setHints(0); }
void PrintCluelessWnd::RadioButton4_Action() { setLevel(1); }
void PrintCluelessWnd::RadioButton5_Action() { setLevel(2); }
void PrintCluelessWnd::RadioButton6_Action() { setLevel(3); }
void PrintCluelessWnd::RadioButton7_Action() { setLevel(4); }
void PrintCluelessWnd::PopupMenu1_Change() { Globals::blackouts = ctl<QComboBox>("PopupMenu1")->currentIndex(); }

// Sets two flags from one box. defaultInstructions() reads message, so the next level chosen uses
// the default text that fits this box.
void PrintCluelessWnd::CheckBox3_Action()
{
    const bool on = ctl<QCheckBox>("CheckBox3")->isChecked();
    Globals::printclues = on;
    Globals::message = on;
}

void PrintCluelessWnd::CheckBox1_Action() { Globals::printborder = ctl<QCheckBox>("CheckBox1")->isChecked(); }
void PrintCluelessWnd::CheckBox5_Action() { setSolution(ctl<QCheckBox>("CheckBox5")->isChecked()); }
void PrintCluelessWnd::ColourBtn_Action() { Globals::printpuzzcolour = ctl<QCheckBox>("ColourBtn")->isChecked(); }
void PrintCluelessWnd::DateCB_Action() { Globals::PrintDate = ctl<QCheckBox>("DateCB")->isChecked(); }

// True tells the field that the key has been dealt with.
bool PrintCluelessWnd::EditField1_KeyDown(int key) { return key == 13 || key == 3; }

// Goes from the cheapest check to the print itself. The two returns before closeForPrinting leave
// the dialog open with everything typed still in it; the one after it only skips the printing.
void PrintCluelessWnd::OKBtn_Action()
{
    using namespace Globals;
    // A title that came longer than the field takes (it is shown whole) is not cut unseen.
    if (EditField1()->Text().size() > PrintOptionRules::titleFieldLimit(titlesize)) {
        PrintOptionRules::showTitleTooLong();
        return;
    }
    // Starts from the current settings, so whatever is not set below, such as values the handlers
    // have already put into Globals, comes from current(). The text fields have no change handler
    // bound here and must be read now.
    PrintRequest::PrintOptions o = PrintRequest::PrintOptions::current();
    o.title = typed(EditField1()->Text());
    o.instructions = typed(EditField2()->Text());
    o.clues = ctl<QCheckBox>("CheckBox3")->isChecked();
    // Taken exactly as typed, unlike the title and instructions, which go through typed() first.
    o.secretMessage = EditField3()->Text();
    o.border = ctl<QCheckBox>("CheckBox1")->isChecked();
    o.date = ctl<QCheckBox>("DateCB")->isChecked();
    // The words are laid on a second grid of their own unless the crossword itself is printed.
    const PrintRequest::PrintDescription print = PrintRequest::preparePrint(3, PrintRequest::PrintLists::handedOver(), o);
    // Characters the code cannot number would print as themselves: said while the teacher can
    // still go back to the dialog.
    if (!PrintOptionRules::printWithUncoded(CodeCracker::lettersWithoutCode(CodeCracker::crackerTexts(Globals::cmess))))
        return;
    // From here on the code must not touch a control, since closing schedules the window for
    // deletion. The print description is a local value made beforehand, so it can still be used.
    closeForPrinting();
    // Stops when there is no puzzle to print; the dialog is already closed by then.
    if (!PrintOptionRules::checkPuzzle(true))
        return;
    PuzzlePages::instance().PrintGPage(print);
}

// The handlers write to Globals as the user clicks, so closing alone would keep those changes. The
// saved flags go back first, and then reject() closes the window. A border ticked by mistake is an
// example of what must not reach the next print.
void PrintCluelessWnd::CancelBtn_Action()
{
    PrintOptionRules::restoreFlags(saved);
    Globals::ButtonPressed = QStringLiteral("Cancel");
    reject();
}
