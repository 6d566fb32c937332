/*
 * Print dialog for a word puzzle with clues, in one of three clue styles. A control table
 * describes the window, and a single instance is built on first use, which binds the handlers and
 * then loads the settings from Globals. The style is the number in wordlisttype, matched to three
 * radio buttons. OK keeps the typed texts, asks about words with empty clues, and then lays and
 * prints the puzzle or stops.
 */
#include "dialogs/printcfwnd.h"

#include "model/globals.h"
#include "model/messages.h"
#include "text/app.h"

#include <QComboBox>

using DialogLayout::ControlRow;
using DialogLayout::Kind;
using DialogLayout::labelled;

namespace {

// Held as a pointer to the base class, the type whose address bindClose receives. Only the
// PrintCFWnd constructor sets it to an object, which is what makes the downcast in instance()
// valid.
FindAWordOptionsWnd* g_cfwnd = nullptr;

// Positions count from the window, also for controls inside a group box: GroupBox3 runs from y 174
// to 321, and its last box, DateCB, from 291 to 311. The names are the keys used by ctl, select
// and the constructor's name list, so a renamed row must be changed there too.
const ControlRow kPrintCFWndControls[] = {
    {Kind::Header, "StaticText1", 27, 10, 510, 40, App::kWordScrambleTitle1, nullptr, nullptr, 14, true},
    {Kind::Label, "StaticText2", 22, 54, 442, 18, App::kWordScrambleTitle2, nullptr, nullptr, 12, true},
    labelled("StaticText2",
             {Kind::TitleField, "EditField1", 20, 74, 523, 22, nullptr, nullptr, nullptr, 12, false, nullptr, 32}),
    {Kind::Label, "StaticText3", 22, 102, 523, 18, App::kWordScrambleTitle3, nullptr, nullptr, 12, true},
    labelled("StaticText3",
             {Kind::TextArea, "EditField2", 20, 122, 523, 44, nullptr, nullptr, nullptr, 12, false, nullptr, 180}),
    {Kind::GroupBox, "GroupBox3", 20, 174, 168, 147, App::kPuzzle, nullptr, nullptr, 12, true},
    {Kind::Popup, "PopupMenu1", 36, 196, 130, 22, App::kUppercase, nullptr, "GroupBox3"},
    {Kind::CheckBox, "CheckBox1", 36, 222, 130, 20, App::kBorder, nullptr, "GroupBox3"},
    {Kind::CheckBox, "CheckBox5", 36, 245, 130, 20, App::kSolution, nullptr, "GroupBox3"},
    {Kind::CheckBox, "ColourBtn", 36, 268, 130, 20, App::kColour, nullptr, "GroupBox3"},
    {Kind::CheckBox, "DateCB", 36, 291, 130, 20, App::kName, nullptr, "GroupBox3", 12, false, App::kName1},
    {Kind::GroupBox, "GroupBox2", 198, 174, 168, 100, App::kClue, nullptr, nullptr, 12, true},
    {Kind::RadioButton, "RadioButton7", 210, 196, 150, 20, App::kClueCrossword, nullptr, "GroupBox2"},
    {Kind::RadioButton, "RadioButton5", 210, 220, 150, 20, App::kClueAnagram, nullptr, "GroupBox2"},
    {Kind::RadioButton, "RadioButton6", 210, 244, 150, 20, App::kClueMystery, nullptr, "GroupBox2"},
    {Kind::GroupBox, "GroupBox1", 376, 174, 168, 100, App::kWordDirection, nullptr, nullptr, 12, true},
    {Kind::RadioButton, "RadioButton1", 392, 196, 140, 20, App::kWordDirection1, nullptr, "GroupBox1"},
    {Kind::RadioButton, "RadioButton2", 392, 220, 140, 20, App::kWordDirection2, nullptr, "GroupBox1"},
    {Kind::RadioButton, "RadioButton3", 392, 244, 140, 20, App::kWordDirection3, nullptr, "GroupBox1"},
    {Kind::PushButton, "PushButton2", 372, 354, 90, 22, App::kCancel},
    {Kind::PushButton, "PushButton1", 474, 354, 69, 22, App::kManualOK},
};

} // namespace

std::span<const ControlRow> PrintCFWnd::layout() { return kPrintCFWndControls; }

PrintCFWnd& PrintCFWnd::instance()
{
    if (!g_cfwnd)
        g_cfwnd = new PrintCFWnd();
    return static_cast<PrintCFWnd&>(*g_cfwnd);
}

bool PrintCFWnd::exists() { return g_cfwnd != nullptr; }

// An open dialog is only brought to the front; its settings are not loaded again, since Event_Open
// runs from the constructor.
void PrintCFWnd::Show()
{
    PrintCFWnd& w = instance();
    w.show();
    w.raise();
    w.activateWindow();
}

PrintCFWnd::PrintCFWnd()
    : FindAWordOptionsWnd("PrintCFWnd", App::kClueFwordTitle(), 563, 387, kPrintCFWndControls,
                          {"EditField1", "EditField2", "PopupMenu1", "CheckBox1", "CheckBox5", "ColourBtn", "DateCB",
                           "RadioButton7", "RadioButton5", "RadioButton6", "RadioButton1", "RadioButton2",
                           "RadioButton3", "PushButton2", "PushButton1"})
{
    // Set before anything is bound or opened, so that a call to instance() from those steps finds
    // this object instead of building a second one.
    g_cfwnd = this;
    select("RadioButton7"); // Crossword Clue, before any handler is bound
    bindShared();
    onSelected("RadioButton7", [this] { RadioButton7_Action(); });
    onSelected("RadioButton5", [this] { RadioButton5_Action(); });
    onSelected("RadioButton6", [this] { RadioButton6_Action(); });
    bindClose(&g_cfwnd);
    Event_Open();
}

PrintCFWnd::~PrintCFWnd()
{
    // The test keeps a dialog that is destroyed late from clearing the pointer to a newer one.
    if (g_cfwnd == this)
        g_cfwnd = nullptr;
}

void PrintCFWnd::Event_Open()
{
    using namespace Globals;
    beginOpening();
    // The numbers pair with the buttons as in the handlers below: 2 is RadioButton5, 3 is
    // RadioButton6 and 4 is RadioButton7. Any other value falls back to 4, which needs no select
    // here because the constructor has already chosen RadioButton7.
    switch (wordlisttype) {
    case 2: select("RadioButton5"); break;
    case 3: select("RadioButton6"); break;
    case 4: select("RadioButton7"); break;
    default:
        instructionsOfShownStyle(4);
        wordlisttype = 4;
        break;
    }
    loadShared(lettercase);
    endOpening(instructions);
}

void PrintCFWnd::PopupMenu1_Change() { Globals::lettercase = ctl<QComboBox>("PopupMenu1")->currentIndex(); }
void PrintCFWnd::RadioButton7_Action() { styleWithHint(4); }
void PrintCFWnd::RadioButton5_Action() { styleWithHint(2); }
void PrintCFWnd::RadioButton6_Action() { styleWithHint(3); }

// Looks at entries 1 to fwcnt only. Clues "", "River" and "" give 2; a clue of one space counts as
// present, and an empty list gives 0.
Globals::Integer PrintCFWnd::missingClues()
{
    using namespace Globals;
    Integer n = 0;
    for (Integer i = 1; i <= fwcnt; ++i)
        n += fclues(i).isEmpty() ? 1 : 0;
    return n;
}

void PrintCFWnd::PushButton1_Action()
{
    using namespace Globals;
    // The print lists its clues whatever the crossword's Clues box or the find-a-word's
    // Wordlist box say: its description always has them, and those boxes are left as they are.
    PrintRequest::PrintOptions o = typedOptions();
    // A refused title ends OK here, before the texts are taken and before the question about
    // clues.
    if (!titleTaken(6, o))
        return;
    // The typed texts are kept whatever the answer to the missing clues.
    PrintRequest::takeTyped(6, o);
    misscnt = missingClues();
    if (misscnt > 0) {
        // One missing clue takes the first wording; two or more take the second.
        const QString text = QString::number(misscnt) + (misscnt == 1 ? App::kClueError1() : App::kClueError2());
        const Integer answer =
            MessageSelect(App::kClueError(), text, QString(), App::kContinue(), QString(), App::kCancel());
        // 3 is the Cancel button: it closes this dialog too, without printing, while the typed
        // texts stay taken.
        if (answer == 3) {
            closeForPrinting();
            return;
        }
        // Closing the question without an answer is no answer to go on with: nothing is
        // laid or printed and the dialog stays open.
        if (answer != 1)
            return;
    }
    // Reached only when no clue is missing or the answer was 1, Continue. The 6 must stay the same
    // as in titleTaken and takeTyped above, so that the texts are checked, kept and printed for
    // one kind of puzzle.
    layAndPrint(6, o);
}
