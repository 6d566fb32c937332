/*
 * Supplies what the find-a-word dialog has of its own, namely its control table, its list style
 * buttons and its two grid size popups, on top of the shared steps in FindAWordOptionsWnd. The
 * constructor sets the starting states, then binds the handlers, then loads the dialog from
 * Globals, and that order decides which changes reach Globals. Handlers store a choice as soon as
 * it changes. OK collects the controls into PrintOptions once more and hands them to layAndPrint,
 * which may leave the dialog open.
 */
#include "dialogs/printfwnd.h"

#include "model/globals.h"
#include "text/app.h"

#include <QComboBox>
#include <QLabel>

using DialogLayout::ControlRow;
using DialogLayout::Kind;
using DialogLayout::labelled;

namespace {

// Typed as the base class because bindClose takes the address of such a pointer in order to clear
// it. Only a PrintFWnd is ever stored here, which is what makes the cast in instance() valid.
FindAWordOptionsWnd* g_fwnd = nullptr;

// Both lists start at 6 and rise by one, so a row number plus 6 is the size: row 0 is 6 and row 19
// is 25. The change handlers and PushButton1_Action rely on this, so a different first entry means
// changing the 6 in all four places.
constexpr const char* kAcross = "6\n7\n8\n9\n10\n11\n12\n13\n14\n15\n16\n17\n18\n19\n20\n21\n22\n23\n24\n25";
constexpr const char* kDown = "6\n7\n8\n9\n10\n11\n12\n13\n14\n15\n16\n17\n18\n19\n20";

// FindAWordOptionsWnd looks up many of these controls by name, so the names are a contract with
// the base class. The radio buttons form two separate choices, 4 to 6 in GroupBox2 for the list
// style and 1 to 3 in GroupBox1 for the direction.
const ControlRow kPrintFWndControls[] = {
    {Kind::Header, "StaticText1", 27, 10, 510, 40, App::kWordScrambleTitle1, nullptr, nullptr, 14, true},
    {Kind::Label, "StaticText2", 22, 54, 442, 18, App::kWordScrambleTitle2, nullptr, nullptr, 12, true},
    labelled("StaticText2",
             {Kind::TitleField, "EditField1", 20, 74, 523, 22, nullptr, nullptr, nullptr, 12, false, nullptr, 32}),
    {Kind::Label, "StaticText3", 22, 102, 523, 18, App::kWordScrambleTitle3, nullptr, nullptr, 12, true},
    labelled("StaticText3",
             {Kind::TextArea, "EditField2", 20, 122, 523, 44, nullptr, nullptr, nullptr, 12, false, nullptr, 180}),
    {Kind::GroupBox, "GroupBox3", 20, 174, 168, 170, App::kPuzzle, nullptr, nullptr, 12, true},
    {Kind::Popup, "PopupMenu1", 36, 196, 130, 22, App::kUppercase, nullptr, "GroupBox3"},
    {Kind::CheckBox, "CheckBox3", 36, 222, 130, 20, App::kWordList, nullptr, "GroupBox3"},
    {Kind::CheckBox, "CheckBox1", 36, 245, 130, 20, App::kBorder, nullptr, "GroupBox3"},
    {Kind::CheckBox, "CheckBox5", 36, 268, 130, 20, App::kSolution, nullptr, "GroupBox3"},
    {Kind::CheckBox, "ColourBtn", 36, 291, 130, 20, App::kColour, nullptr, "GroupBox3"},
    {Kind::CheckBox, "DateCB", 36, 314, 130, 20, App::kName, nullptr, "GroupBox3", 12, false, App::kName1},
    {Kind::GroupBox, "GroupBox2", 198, 174, 168, 100, nullptr, "Wordlist", nullptr, 12, true},
    {Kind::RadioButton, "RadioButton4", 214, 196, 140, 20, App::kPlain, nullptr, "GroupBox2"},
    {Kind::RadioButton, "RadioButton5", 214, 220, 140, 20, App::kAnagram, nullptr, "GroupBox2"},
    {Kind::RadioButton, "RadioButton6", 214, 244, 140, 20, App::kMystery, nullptr, "GroupBox2"},
    {Kind::GroupBox, "GroupBox1", 376, 174, 168, 100, nullptr, "Word Direction", nullptr, 12, true},
    {Kind::RadioButton, "RadioButton1", 392, 196, 140, 20, nullptr, "2 Directions", "GroupBox1"},
    {Kind::RadioButton, "RadioButton2", 392, 220, 140, 20, nullptr, "4 Directions", "GroupBox1"},
    {Kind::RadioButton, "RadioButton3", 392, 244, 140, 20, nullptr, "8 Directions", "GroupBox1"},
    {Kind::Label, "StaticText4", 198, 288, 76, 20, App::kHorizontal},
    labelled("StaticText4", {Kind::Popup, "HorzPopupMenu2", 280, 287, 70, 22, nullptr, kAcross}),
    {Kind::Label, "StaticText5", 376, 288, 70, 20, App::kVertical},
    labelled("StaticText5", {Kind::Popup, "VertPopupMenu2", 452, 287, 70, 22, nullptr, kDown}),
    {Kind::PushButton, "PushButton2", 372, 356, 90, 22, App::kCancel},
    {Kind::PushButton, "PushButton1", 474, 356, 69, 22, App::kManualOK},
};

} // namespace

std::span<const ControlRow> PrintFWnd::layout() { return kPrintFWndControls; }

PrintFWnd& PrintFWnd::instance()
{
    if (!g_fwnd)
        g_fwnd = new PrintFWnd();
    return static_cast<PrintFWnd&>(*g_fwnd);
}

bool PrintFWnd::exists() { return g_fwnd != nullptr; }

void PrintFWnd::Show()
{
    PrintFWnd& w = instance();
    w.show();
    w.raise();
    w.activateWindow();
}

PrintFWnd::PrintFWnd()
    : FindAWordOptionsWnd("PrintFWnd", QStringLiteral("Find-A-Word Printing Options"), 563, 389, kPrintFWndControls,
                          {"EditField1", "EditField2", "PopupMenu1", "CheckBox3", "CheckBox1", "CheckBox5",
                           "ColourBtn", "DateCB", "RadioButton4", "RadioButton5", "RadioButton6", "RadioButton1",
                           "RadioButton2", "RadioButton3", "HorzPopupMenu2", "VertPopupMenu2", "PushButton2",
                           "PushButton1"})
{
    // Set before Event_Open, so that instance() called during the opening finds this dialog and
    // does not build a second one.
    g_fwnd = this;
    for (const char* label : {"StaticText4", "StaticText5"})
        ctl<QLabel>(label)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Created states, before any handler is bound: Plain, 20 by 20.
    select("RadioButton4");
    // Row 14 stands for 14 + 6 = 20. Event_Open does not touch the two size popups, so a new
    // dialog shows 20 by 20 whatever fxzone and fyzone hold.
    ctl<QComboBox>("HorzPopupMenu2")->setCurrentIndex(14);
    ctl<QComboBox>("VertPopupMenu2")->setCurrentIndex(14);
    // Binding comes after the starting states, so that those do not overwrite wordlisttype or the
    // grid size, and before Event_Open, whose loading is meant to act like a user's change.
    bindShared();
    onSelected("RadioButton4", [this] { RadioButton4_Action(); });
    onSelected("RadioButton5", [this] { RadioButton5_Action(); });
    onSelected("RadioButton6", [this] { RadioButton6_Action(); });
    onRowChanged("HorzPopupMenu2", [this](int) { HorzPopupMenu2_Change(); });
    onRowChanged("VertPopupMenu2", [this](int) { VertPopupMenu2_Change(); });
    // The address of a static pointer is passed, so it stays valid for as long as the connection
    // can fire.
    bindClose(&g_fwnd);
    Event_Open();
}

// The comparison protects a newer dialog: deletion is deferred after closing, and g_fwnd may point
// to that one by now.
PrintFWnd::~PrintFWnd()
{
    if (g_fwnd == this)
        g_fwnd = nullptr;
}

// The order matters. beginOpening saves the flags before loading can change them, loadListStyle
// may replace default instructions, and loadShared sets the direction. hinted() is therefore
// evaluated last, when both the instructions and the direction are settled.
void PrintFWnd::Event_Open()
{
    using namespace Globals;
    beginOpening();
    loadListStyle();
    loadShared(flettercase);
    endOpening(hinted());
}

void PrintFWnd::PopupMenu1_Change() { Globals::flettercase = ctl<QComboBox>("PopupMenu1")->currentIndex(); }
// The three buttons stand for wordlisttype 1, 2 and 3, the same numbering that loadListStyle and
// takeListStyle use.
void PrintFWnd::RadioButton4_Action() { styleWithHint(1); }
void PrintFWnd::RadioButton5_Action() { styleWithHint(2); }
void PrintFWnd::RadioButton6_Action() { styleWithHint(3); }
// Row 9 is the entry 15, and 9 + 6 stores 15.
void PrintFWnd::HorzPopupMenu2_Change() { Globals::fxzone = ctl<QComboBox>("HorzPopupMenu2")->currentIndex() + 6; }
void PrintFWnd::VertPopupMenu2_Change() { Globals::fyzone = ctl<QComboBox>("VertPopupMenu2")->currentIndex() + 6; }

void PrintFWnd::PushButton1_Action()
{
    PrintRequest::PrintOptions o = typedOptions();
    // The sizes are read from the popups again because the change handlers run only on a change.
    // If fxzone is 12 from earlier and the popup was left at its starting row, the handler has not
    // run, yet the options still carry the 20 that is shown.
    o.gridWidth = ctl<QComboBox>("HorzPopupMenu2")->currentIndex() + 6;
    o.gridHeight = ctl<QComboBox>("VertPopupMenu2")->currentIndex() + 6;
    // A refused title ends here, before the list style is taken and before any grid is laid.
    if (!titleTaken(5, o))
        return;
    takeListStyle(o);
    layAndPrint(5, o);
}
