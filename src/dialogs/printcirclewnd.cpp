/*
 * Turns the user's choices for the circle puzzle into Globals values and, on OK, into a
 * PrintOptions that is laid out and printed. g_circlewnd holds the one open window, and instance()
 * builds a new one when that pointer is null. The constructor keeps a strict order: create the
 * controls, set the starting word list style, bind the handlers, then call Event_Open to load the
 * current settings into the controls.
 */
#include "dialogs/printcirclewnd.h"

#include "model/globals.h"
#include "print/puzzlepages.h"
#include "text/app.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>

using DialogLayout::ControlRow;
using DialogLayout::Kind;
using DialogLayout::labelled;

namespace {

// Declared with the base type because its address goes to bindClose; instance() casts it back,
// which holds as long as nothing but a PrintCircleWnd is stored here.
FindAWordOptionsWnd* g_circlewnd = nullptr;

// The code finds controls by the names in this table, so a renamed entry must also change in the
// constructor's list and handlers. Positions count from the window even inside a group:
// RadioButton1 at 392 sits 16 to the right of GroupBox1 at 376.
const ControlRow kPrintCircleWndControls[] = {
    {Kind::PushButton, "PushButton1", 474, 376, 69, 22, App::kManualOK},
    {Kind::PushButton, "PushButton2", 372, 376, 90, 22, App::kCancel},
    {Kind::GroupBox, "GroupBox3", 20, 174, 168, 170, App::kPuzzle, nullptr, nullptr, 12, true},
    {Kind::Popup, "PopupMenu1", 36, 196, 130, 22, App::kUppercase, nullptr, "GroupBox3"},
    {Kind::CheckBox, "CheckBox3", 36, 222, 130, 20, App::kWordList, nullptr, "GroupBox3"},
    {Kind::CheckBox, "CheckBox1", 36, 245, 130, 20, App::kBorder, nullptr, "GroupBox3"},
    {Kind::CheckBox, "CheckBox5", 36, 268, 130, 20, App::kSolution, nullptr, "GroupBox3"},
    {Kind::CheckBox, "ColourBtn", 36, 291, 130, 20, App::kColour, nullptr, "GroupBox3"},
    {Kind::CheckBox, "DateCB", 36, 314, 130, 20, App::kName, nullptr, "GroupBox3", 12, false, App::kName1},
    {Kind::Label, "StaticText2", 22, 54, 442, 18, App::kWordScrambleTitle2, nullptr, nullptr, 12, true},
    {Kind::Label, "StaticText3", 22, 102, 523, 18, App::kWordScrambleTitle3, nullptr, nullptr, 12, true},
    labelled("StaticText2",
             {Kind::TitleField, "EditField1", 20, 74, 523, 22, nullptr, nullptr, nullptr, 12, false, nullptr, 32}),
    labelled("StaticText3",
             {Kind::TextArea, "EditField2", 20, 122, 523, 44, nullptr, nullptr, nullptr, 12, false, nullptr, 180}),
    {Kind::Header, "StaticText1", 27, 10, 510, 40, App::kWordScrambleTitle1, nullptr, nullptr, 14, true},
    {Kind::GroupBox, "GroupBox2", 198, 174, 168, 100, App::kWordList, nullptr, nullptr, 12, true},
    {Kind::RadioButton, "RadioButton4", 214, 196, 140, 20, App::kPlain, nullptr, "GroupBox2"},
    {Kind::RadioButton, "RadioButton5", 214, 220, 140, 20, App::kAnagram, nullptr, "GroupBox2"},
    {Kind::RadioButton, "RadioButton6", 214, 244, 140, 20, App::kMystery, nullptr, "GroupBox2"},
    {Kind::GroupBox, "GroupBox1", 376, 174, 168, 100, App::kWordDirection, nullptr, nullptr, 12, true},
    {Kind::RadioButton, "RadioButton1", 392, 196, 140, 20, App::kWordDirection1, nullptr, "GroupBox1"},
    {Kind::RadioButton, "RadioButton2", 392, 220, 140, 20, App::kWordDirection2, nullptr, "GroupBox1"},
    {Kind::RadioButton, "RadioButton3", 392, 244, 140, 20, App::kWordDirection3, nullptr, "GroupBox1"},
    {Kind::PushButton, "PreviewBtn", 20, 376, 90, 22, nullptr, "Preview"},
};

} // namespace

std::span<const ControlRow> PrintCircleWnd::layout() { return kPrintCircleWndControls; }

PrintCircleWnd& PrintCircleWnd::instance()
{
    if (!g_circlewnd)
        g_circlewnd = new PrintCircleWnd();
    return static_cast<PrintCircleWnd&>(*g_circlewnd);
}

bool PrintCircleWnd::exists() { return g_circlewnd != nullptr; }

// Also serves a window that is already open: instance() returns it, and raising and activating
// bring it to the front with its choices kept.
void PrintCircleWnd::Show()
{
    PrintCircleWnd& w = instance();
    w.show();
    w.raise();
    w.activateWindow();
}

PrintCircleWnd::PrintCircleWnd()
    : FindAWordOptionsWnd("PrintCircleWnd", App::kPrintTitle(), 563, 410, kPrintCircleWndControls,
                          {"EditField1", "EditField2", "PopupMenu1", "CheckBox3", "CheckBox1", "CheckBox5",
                           "ColourBtn", "DateCB", "RadioButton4", "RadioButton5", "RadioButton6", "RadioButton1",
                           "RadioButton2", "RadioButton3", "PushButton2", "PushButton1"})
{
    // Set before the rest of the body, so that a call to instance() made while the window loads
    // finds this one and does not build a second.
    g_circlewnd = this;
    auto* preview = ctl<QPushButton>("PreviewBtn");
    preview->setVisible(false);
    preview->setEnabled(false);
    // With the handlers bound first, this selection could run style(1) and overwrite wordlisttype
    // before Event_Open has begun.
    select("RadioButton4"); // Plain, before any handler is bound
    bindShared();
    onSelected("RadioButton4", [this] { RadioButton4_Action(); });
    onSelected("RadioButton5", [this] { RadioButton5_Action(); });
    onSelected("RadioButton6", [this] { RadioButton6_Action(); });
    onClicked("PreviewBtn", [this] { PreviewBtn_Action(); });
    bindClose(&g_circlewnd);
    Event_Open();
}

PrintCircleWnd::~PrintCircleWnd()
{
    // The test keeps a window that is destroyed late from clearing the pointer of a newer one.
    if (g_circlewnd == this)
        g_circlewnd = nullptr;
}

void PrintCircleWnd::Event_Open()
{
    using namespace Globals;
    beginOpening();
    loadListStyle();
    loadShared(lettercase);
    // The rings print by Globals::printcolour, which a run without preferences starts on
    // while the box starts unticked: the box's handler runs even where the box stays as
    // created, so that the rings print as the box shows.
    ColourBtn_Action();
    endOpening(hinted());
}

// The type must be stored before Instruct runs, because the text is read back from
// Globals::instructions afterwards and has to match the new style. Choosing Anagram, for example,
// stores 2 and then shows the text for 2.
void PrintCircleWnd::style(Globals::Integer type)
{
    Globals::wordlisttype = type;
    PuzzlePages::instance().Instruct();
    showInstructions(EditField2(), Globals::instructions); // the style's own text, no hint
}

void PrintCircleWnd::PopupMenu1_Change()
{
    const int row = ctl<QComboBox>("PopupMenu1")->currentIndex();
    Globals::flettercase = row;
    Globals::lettercase = row;
}

void PrintCircleWnd::ColourBtn_Action()
{
    // One box drives two settings, so both are written together and cannot differ after a click.
    const bool on = ctl<QCheckBox>("ColourBtn")->isChecked();
    Globals::printcolour = on;
    Globals::printpuzzcolour = on;
}

void PrintCircleWnd::RadioButton4_Action() { style(1); }
void PrintCircleWnd::RadioButton5_Action() { style(2); }
void PrintCircleWnd::RadioButton6_Action() { style(3); }
void PrintCircleWnd::PreviewBtn_Action() { PuzzlePages::instance().PrintPreviewPuzzle(); }

void PrintCircleWnd::PushButton1_Action()
{
    PrintRequest::PrintOptions o = typedOptions();
    // A refused title ends the action before anything is laid out. The same 7 must go to the title
    // check and to layAndPrint, so that both work on the same kind of puzzle.
    if (!titleTaken(7, o))
        return;
    takeListStyle(o);
    layAndPrint(7, o);
}
