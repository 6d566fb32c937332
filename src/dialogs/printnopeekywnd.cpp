/*
 * Opens a single crossword options dialog on top of CrosswordOptionsWnd and keeps
 * Globals::answerlength from being changed for good by it. The constructor stores the setting
 * before Event_Open runs, and it comes back by one of two ways: in the finished handler when
 * nothing is printed, or in afterPrinting when a print run follows. The object deletes itself
 * after closing, so each newly built dialog stores the value it finds.
 */
#include "dialogs/printnopeekywnd.h"

#include "model/globals.h"
#include "text/app.h"

using DialogLayout::ControlRow;
using DialogLayout::Kind;
using DialogLayout::labelled;

namespace {

// The live dialog, or null when there is none. It is cleared on closing, before the object itself
// is gone, so exists() is already false while the deletion is pending.
PrintNoPeekyWnd* g_nopeeky = nullptr;

// Positions count from the window's corner even for a control inside a group box: RadioButton4 at
// 220, 337 lies 24 to the right of and 26 below the corner of GroupBox4 at 196, 311. Moving a box
// therefore means moving its rows as well. The names must stay in step with the list the
// constructor passes on.
const ControlRow kPrintNoPeekyWndControls[] = {
    {Kind::GroupBox, "GroupBox4", 196, 311, 164, 132, App::kClue1, nullptr, nullptr, 0, true, nullptr, 0, nullptr},
    {Kind::Separator, "Separator1", 202, 406, 149, 4, nullptr, nullptr, "GroupBox4"},
    {Kind::RadioButton, "RadioButton4", 220, 337, 118, 20, App::kPlain, nullptr, "GroupBox4"},
    {Kind::RadioButton, "RadioButton5", 220, 360, 118, 20, App::kAnagram, nullptr, "GroupBox4"},
    {Kind::RadioButton, "RadioButton6", 220, 384, 118, 20, App::kMystery, nullptr, "GroupBox4"},
    {Kind::CheckBox, "AnswerLenBox", 203, 413, 152, 20, App::kAppend, nullptr, "GroupBox4"},
    {Kind::PushButton, "CancelBtn", 376, 455, 90, 22, App::kCancel},
    {Kind::Header, "StaticText1", 27, 16, 510, 66, App::kPrintTitle1, nullptr, nullptr, 14, true},
    {Kind::PushButton, "OKBtn", 474, 455, 69, 22, App::kManualOK},
    {Kind::Label, "StaticText2", 22, 89, 442, 18, App::kWordScrambleTitle2, nullptr, nullptr, 12, true},
    {Kind::Label, "StaticText3", 22, 140, 442, 18, App::kWordScrambleTitle3, nullptr, nullptr, 12, true},
    labelled("StaticText2",
             {Kind::TitleField, "EditField1", 20, 109, 523, 22, nullptr, nullptr, nullptr, 12, false, nullptr, 32}),
    labelled("StaticText3",
             {Kind::TextArea, "EditField2", 20, 160, 523, 44, nullptr, nullptr, nullptr, 12, false, nullptr, 180}),
    {Kind::GroupBox, "GroupBox1", 376, 311, 168, 132, App::kHintsShow, nullptr, nullptr, 12, true},
    {Kind::RadioButton, "RadioButton1", 396, 333, 128, 21, App::kFirstLetter, nullptr, "GroupBox1"},
    {Kind::RadioButton, "RadioButton2", 396, 356, 122, 20, App::kVowels, nullptr, "GroupBox1"},
    {Kind::RadioButton, "RadioButton3", 396, 380, 128, 20, App::kConsonants, nullptr, "GroupBox1"},
    {Kind::RadioButton, "RadioButton14", 396, 404, 122, 20, App::kNoHint, nullptr, "GroupBox1"},
    {Kind::GroupBox, "GroupBox3", 21, 207, 524, 101, App::kPuzzle, nullptr, nullptr, 12, true},
    {Kind::Popup, "PopupMenu1", 32, 238, 127, 22, App::kDropShadow, nullptr, "GroupBox3"},
    {Kind::CheckBox, "CheckBox2", 301, 239, 102, 20, App::kWordList, nullptr, "GroupBox3"},
    {Kind::CheckBox, "CheckBox3", 192, 239, 97, 20, App::kClue1, nullptr, "GroupBox3"},
    {Kind::CheckBox, "CheckBox1", 192, 268, 97, 20, App::kBorder, nullptr, "GroupBox3"},
    {Kind::CheckBox, "CheckBox5", 301, 268, 102, 20, App::kSolution, nullptr, "GroupBox3"},
    {Kind::CheckBox, "DateCB", 32, 268, 127, 20, App::kName, nullptr, "GroupBox3", 12, false, App::kName1},
    {Kind::CheckBox, "ColourBtn", 415, 239, 110, 20, App::kColour, nullptr, "GroupBox3"},
    {Kind::CheckBox, "CheckBox6", 415, 268, 110, 20, App::kFooter, nullptr, "GroupBox3"},
    {Kind::GroupBox, "GroupBox2", 20, 311, 164, 75, App::kClue1, nullptr, nullptr, 12, true},
    {Kind::RadioButton, "ColumnsBtn1", 45, 333, 103, 20, App::kColumnClue, nullptr, "GroupBox2"},
    {Kind::RadioButton, "ColumnsBtn2", 45, 356, 103, 20, App::kColumnClue1, nullptr, "GroupBox2"},
};

} // namespace

std::span<const ControlRow> PrintNoPeekyWnd::layout() { return kPrintNoPeekyWndControls; }

PrintNoPeekyWnd& PrintNoPeekyWnd::instance()
{
    // A dialog that has finished but is not yet deleted no longer counts here, so reopening at
    // that moment builds a new one instead of reviving the old.
    if (!g_nopeeky)
        g_nopeeky = new PrintNoPeekyWnd();
    return *g_nopeeky;
}

bool PrintNoPeekyWnd::exists() { return g_nopeeky != nullptr; }

void PrintNoPeekyWnd::Show()
{
    PrintNoPeekyWnd& w = instance();
    // For a dialog that is already open, show changes nothing; raise and activateWindow are what
    // bring it back to the front.
    w.show();
    w.raise();
    w.activateWindow();
}

// No build call follows in the body: the table and the control names go to the base class, whose
// constructor has finished before g_nopeeky is set.
PrintNoPeekyWnd::PrintNoPeekyWnd()
    : CrosswordOptionsWnd("PrintNoPeekyWnd", 497, kPrintNoPeekyWndControls,
                          {"ColumnsBtn1", "ColumnsBtn2", "CancelBtn", "OKBtn", "EditField1", "EditField2",
                           "RadioButton1", "RadioButton2", "RadioButton3", "RadioButton14", "PopupMenu1",
                           "CheckBox3", "CheckBox2", "CheckBox1", "CheckBox5", "DateCB", "ColourBtn", "CheckBox6",
                           "RadioButton4", "RadioButton5", "RadioButton6", "AnswerLenBox"},
                          true)
{
    g_nopeeky = this;
    // Runs while the dialog closes, so printing_ must have its final value before then.
    connect(this, &QDialog::finished, this, [this] {
        // Cancel and the close box: the standard crossword's choice comes back at once; OK
        // brings it back once the print run has used the dialog's "no lengths".
        if (!printing_)
            Globals::answerlength = answerLengthAtOpen_;
        if (g_nopeeky == this)
            g_nopeeky = nullptr;
        deleteLater();
    });
    // Must stay ahead of Event_Open, so that the stored value is the one from before the opening.
    // If it was true, true comes back after Cancel or after printing.
    answerLengthAtOpen_ = Globals::answerlength;
    Event_Open();
}

PrintNoPeekyWnd::~PrintNoPeekyWnd()
{
    if (g_nopeeky == this)
        g_nopeeky = nullptr;
}

// Reads a member, so it has to run while the object still exists; the deleteLater of the finished
// handler takes effect only once control is back in the event loop.
void PrintNoPeekyWnd::afterPrinting() { Globals::answerlength = answerLengthAtOpen_; }
