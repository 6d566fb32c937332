/*
 * Runs the options dialog of the communicative crossword, from its single live instance to the
 * print call. The constructor builds the controls from one table, binds the handlers and then lets
 * Event_Open load the controls from Globals. Ticks and the grid style go back to Globals as they
 * change, so Cancel has saved flags to restore, while the title, the instructions and the choice
 * of sheets are read from the controls when OK is pressed. OK prepares the print first, may then
 * stop at a long title or at left-out words with the dialog still open, and otherwise closes it
 * and prints.
 */
#include "dialogs/printcommwnd.h"

#include "dialogs/printfwnd_common.h"
#include "model/globals.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "print/printrequest.h"
#include "print/puzzlepages.h"
#include "text/app.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QSignalBlocker>

using DialogLayout::ControlRow;
using DialogLayout::Kind;
using DialogLayout::labelled;
using DialogLayout::LimitedTextArea;

namespace {

// The live dialog, or null when there is none. It does not own the object: the dialog deletes
// itself after closing, and both the finished handler and the destructor clear this pointer.
PrintCommWnd* g_comm = nullptr;

// The names are the keys by which the rest of this class finds its controls, through ctl,
// setChecked and the on... binders. They are plain strings that the compiler cannot check, so a
// renamed row needs the same change at each use.
const ControlRow kPrintCommWndControls[] = {
    {Kind::PushButton, "CancelBtn", 373, 326, 90, 22, App::kCancel},
    {Kind::Header, "StaticText1", 27, 16, 510, 45, App::kWordScrambleTitle1, nullptr, nullptr, 14, true},
    {Kind::PushButton, "OKBtn", 475, 326, 69, 22, App::kManualOK},
    {Kind::Label, "StaticText2", 22, 59, 442, 18, App::kWordScrambleTitle2, nullptr, nullptr, 12, true},
    {Kind::Label, "StaticText3", 22, 106, 442, 18, App::kWordScrambleTitle3, nullptr, nullptr, 12, true},
    labelled("StaticText2",
             {Kind::TitleField, "EditField1", 20, 78, 523, 22, nullptr, nullptr, nullptr, 12, false, nullptr, 32}),
    labelled("StaticText3",
             {Kind::TextArea, "EditField2", 20, 125, 523, 44, nullptr, nullptr, nullptr, 12, false, nullptr, 180}),
    {Kind::GroupBox, "GroupBox3", 20, 181, 519, 133, nullptr, "Puzzle", nullptr, 12, true},
    {Kind::Popup, "PopupMenu1", 31, 212, 127, 22, App::kDropShadow1, nullptr, "GroupBox3"},
    {Kind::CheckBox, "CheckBox1", 190, 212, 112, 20, App::kBorder, nullptr, "GroupBox3"},
    {Kind::CheckBox, "CheckBox5", 190, 241, 112, 20, App::kSolution, nullptr, "GroupBox3"},
    {Kind::CheckBox, "ColourBtn", 190, 270, 112, 20, App::kColour, nullptr, "GroupBox3"},
    {Kind::CheckBox, "CheckBox6", 40, 270, 112, 20, App::kFooter, nullptr, "GroupBox3"},
    {Kind::CheckBox, "CheckBox8", 377, 212, 146, 20, App::kAcrossAnswers, nullptr, "GroupBox3", 0},
    {Kind::CheckBox, "CheckBox7", 377, 243, 146, 20, App::kDownAnswers1, nullptr, "GroupBox3", 0},
    {Kind::VSeparator, "Separator1", 343, 212, 14, 87, nullptr, nullptr, "GroupBox3"},
    {Kind::CheckBox, "DateCB", 40, 243, 127, 20, App::kName, nullptr, "GroupBox3", 12, false, App::kName1},
};

} // namespace

std::span<const ControlRow> PrintCommWnd::layout() { return kPrintCommWndControls; }

PrintCommWnd& PrintCommWnd::instance()
{
    if (!g_comm)
        g_comm = new PrintCommWnd();
    return *g_comm;
}

bool PrintCommWnd::exists() { return g_comm != nullptr; }

void PrintCommWnd::Show()
{
    PrintCommWnd& w = instance();
    w.show();
    w.raise();
    w.activateWindow();
}

PrintCommWnd::PrintCommWnd() : PrintDialogBase("PrintCommWnd", App::kPrintTitle(), 564, 368)
{
    // Set here as well as in instance(), so that exists() and instance() already answer with this
    // object while Event_Open is still running.
    g_comm = this;
    DialogLayout::build(this, kPrintCommWndControls,
                        {"CancelBtn", "OKBtn", "EditField1", "EditField2", "PopupMenu1", "CheckBox1", "CheckBox5",
                         "ColourBtn", "CheckBox6", "CheckBox8", "CheckBox7", "DateCB"});
    // Both boxes are ticked before updateOK is bound, and OK needs no update because one tick is
    // enough to enable it. Communicative is not read for these ticks, so a new dialog starts with
    // both sheets chosen, which sheetsFor turns into 3.
    ctl<QCheckBox>("CheckBox8")->setChecked(true);
    ctl<QCheckBox>("CheckBox7")->setChecked(true);
    ctl<QPushButton>("OKBtn")->setDefault(true);
    // The handlers are bound before Event_Open runs, so a control that changes while it is being
    // loaded also writes its value to Globals.
    onClicked("OKBtn", [this] { OKBtn_Action(); });
    onClicked("CancelBtn", [this] { CancelBtn_Action(); });
    onRowChanged("PopupMenu1", [this](int) { PopupMenu1_Change(); });
    // A row picked by the user counts even when it is the row already shown (a grid style
    // with no row of its own shows row 1 until then).
    connect(ctl<QComboBox>("PopupMenu1"), &QComboBox::activated, this, [this](int) { PopupMenu1_Change(); });
    onToggled("CheckBox1", [this](bool) { CheckBox1_Action(); });
    onToggled("CheckBox5", [this](bool) { CheckBox5_Action(); });
    onToggled("ColourBtn", [this](bool) { ColourBtn_Action(); });
    onToggled("CheckBox6", [this](bool) { CheckBox6_Action(); });
    onToggled("DateCB", [this](bool) { DateCB_Action(); });
    // With neither sheet there would be nothing but a title to print.
    onToggled("CheckBox8", [this](bool) { updateOK(); });
    onToggled("CheckBox7", [this](bool) { updateOK(); });
    EditField1()->onKeyDown = [this](QKeyEvent* e) { return EditField1_KeyDown(e->text()); };
    // Qt emits finished for OK, Cancel and closing the window alike. Clearing the pointer at once
    // lets the next Show build a fresh dialog from the current Globals, and deleteLater is used
    // because this object is still in the middle of emitting the signal.
    connect(this, &QDialog::finished, this, [this] {
        if (g_comm == this)
            g_comm = nullptr;
        deleteLater();
    });
    Event_Open();
}

// Covers destruction that did not go through finished. The comparison matters because deletion is
// deferred: a newer dialog may already be stored in g_comm, and its pointer must stay.
PrintCommWnd::~PrintCommWnd()
{
    if (g_comm == this)
        g_comm = nullptr;
}

platform::TextField* PrintCommWnd::EditField1() const { return ctl<platform::TextField>("EditField1"); }
LimitedTextArea* PrintCommWnd::EditField2() const { return ctl<LimitedTextArea>("EditField2"); }

// Keeping OK disabled while both boxes are empty means that a click on it does not reach the last
// case of sheetsFor, which would reuse the earlier choice.
void PrintCommWnd::updateOK()
{
    ctl<QPushButton>("OKBtn")->setEnabled(ctl<QCheckBox>("CheckBox8")->isChecked() ||
                                         ctl<QCheckBox>("CheckBox7")->isChecked());
}

// The test for both boxes has to come first: with across and down both true, the test for down
// alone would also match and give 2 instead of 3.
Globals::Integer PrintCommWnd::sheetsFor(bool across, bool down, Globals::Integer earlier)
{
    if (across && down)
        return 3;
    if (down)
        return 2;
    if (across)
        return 1;
    return earlier;
}

void PrintCommWnd::Event_Open()
{
    using namespace Globals;
    // The limit depends on titlesize and is set before showTitle fills the field, which is given
    // the same limit.
    EditField1()->setMaxLength(PrintOptionRules::longestTitle(titlesize));
    PrintOptionRules::resetClueStyle();
    // The type's own default replaces any other default text; the user's own words stay.
    instructions = PrintOptionRules::instructionsFor(instructions, App::kInstruct3(PrintLanguage));
    // The snapshot for Cancel has to be taken before the controls are loaded, because loading can
    // run handlers that write to Globals.
    saved = PrintOptionRules::saveFlags();
    auto* popup = ctl<QComboBox>("PopupMenu1");
    // The popup's row number is the stored value itself: blackouts 0 shows the first row and 1 the
    // second.
    if (blackouts == 0 || blackouts == 1) {
        popup->setCurrentIndex(static_cast<int>(blackouts));
    } else {
        // No row of its own: show the plain style and keep the value until a row is picked.
        const QSignalBlocker quiet(popup);
        popup->setCurrentIndex(1);
    }
    setChecked("ColourBtn", printpuzzcolour);
    setChecked("CheckBox6", printfooter);
    setChecked("CheckBox1", printborder);
    // A border brings the DateCB tick with it at opening only. CheckBox1_Action does not repeat
    // this, so ticking the border later leaves DateCB as it is.
    if (ctl<QCheckBox>("CheckBox1")->isChecked())
        setChecked("DateCB", true);
    setChecked("CheckBox5", printsolution);
    DialogLayout::showTitle(*EditField1(), Puzzletitle, PrintOptionRules::longestTitle(titlesize));
    showInstructions(EditField2(), instructions);
}

// A picked row can arrive here through both connections made in the constructor. Storing the same
// row number twice changes nothing.
void PrintCommWnd::PopupMenu1_Change() { Globals::blackouts = ctl<QComboBox>("PopupMenu1")->currentIndex(); }
void PrintCommWnd::CheckBox1_Action() { Globals::printborder = ctl<QCheckBox>("CheckBox1")->isChecked(); }
// Goes through setSolution of the base class, where the neighbouring handlers write their flag in
// Globals directly.
void PrintCommWnd::CheckBox5_Action() { setSolution(ctl<QCheckBox>("CheckBox5")->isChecked()); }
void PrintCommWnd::ColourBtn_Action() { Globals::printpuzzcolour = ctl<QCheckBox>("ColourBtn")->isChecked(); }
void PrintCommWnd::CheckBox6_Action() { Globals::printfooter = ctl<QCheckBox>("CheckBox6")->isChecked(); }
void PrintCommWnd::DateCB_Action() { Globals::PrintDate = ctl<QCheckBox>("DateCB")->isChecked(); }

void PrintCommWnd::OKBtn_Action()
{
    using namespace Globals;
    // Drops a word left by an earlier dialog, such as the "Cancel" that the find-a-word dialogs
    // store.
    ButtonPressed.clear();
    // Starts from the shared state, which already holds what the handlers wrote, and then replaces
    // the values that have to come from the controls at this moment.
    PrintRequest::PrintOptions o = PrintRequest::PrintOptions::current();
    o.title = typed(EditField1()->Text());
    o.instructions = typed(EditField2()->Text());
    o.sheets = sheetsFor(ctl<QCheckBox>("CheckBox8")->isChecked(), ctl<QCheckBox>("CheckBox7")->isChecked(),
                         Communicative);
    o.date = ctl<QCheckBox>("DateCB")->isChecked();
    // What OK takes stays taken when it refuses the title.
    const PrintRequest::PrintDescription print = PrintRequest::preparePrint(2, PrintRequest::PrintLists::handedOver(), o);
    // This test reads the global Puzzletitle and not o.title, so it has to follow preparePrint,
    // which takes over the typed title.
    if (!PrintOptionRules::titleFits(Puzzletitle, titlesize)) {
        PrintOptionRules::showTitleTooLong();
        return;
    }
    // Both sheets are the crossword in the main window, whose Unused tab the gallery hides: a
    // word of the list that found no place is named before the sheets are handed out, and the
    // teacher may go back and shorten the list or print without it.
    const QStringList out = leftOutWords();
    if (!out.isEmpty() && !printWithoutLeftOut(out))
        return;
    // From here on the dialog is not used again: print is a local value, so the printing does not
    // depend on the controls of a dialog that is closing.
    closeForPrinting();
    PuzzlePages::instance().PrintGPage(print);
}

// Counts from 1 to ucnt, as ulist does. Blank entries are skipped but the others are added
// untrimmed: with ucnt 3 and the entries "CAT", " " and "DOG", the result is CAT and DOG. With
// ucnt 0 the list is empty and OK shows no message.
QStringList PrintCommWnd::leftOutWords()
{
    using namespace Globals;
    QStringList out;
    for (Integer k = 1; k <= ucnt; ++k)
        if (!ulist(k).trimmed().isEmpty())
            out << ulist(k);
    return out;
}

bool PrintCommWnd::printWithoutLeftOut(const QStringList& words)
{
    // The find-a-word dialogs' message, word for word: OK goes on, Go Back (or closing the
    // message) leaves the dialog open with what OK took.
    return platform::Dialogs::message(App::kWordsLeftOut(), FindAWordOptionsWnd::leftOutText(words), 0,
                                      {{App::kManualOK(), platform::ButtonRole::Action},
                                       {App::kGoBack(), platform::ButtonRole::Cancel}}) == 0;
}

// The handlers have already written their changes to Globals, so the saved flags are put back
// before closing. The typed title and instructions need no undoing, since nothing but OK takes
// them.
void PrintCommWnd::CancelBtn_Action()
{
    PrintOptionRules::restoreFlags(saved);
    reject();
}
