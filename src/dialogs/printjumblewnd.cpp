/*
 * Builds a single options dialog from a table of control rows and passes its buttons on to checks
 * and print steps inherited from JumbleDialogBase. Show reaches the dialog through instance, which
 * creates it on demand; the constructor lays out and connects the controls and ends with
 * Event_Open, which picks the window title before openCommon runs. Closing clears g_jumble and
 * schedules deletion, so the next Show builds a new object. Globals::worksheet brings the puzzle
 * type in, and Cancel sets it back to 1.
 */
#include "dialogs/printjumblewnd.h"

#include "model/globals.h"
#include "text/app.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

using DialogLayout::ControlRow;
using DialogLayout::Kind;
using DialogLayout::labelled;

namespace {

PrintJumbleWnd* g_jumble = nullptr;

// The names are the keys that ctl and onClicked look up in the constructor, so renaming a row
// means changing them there too. FeedbackST and PopupMenu11 share nearly the same place (326, 332
// and 326, 330); they do not collide because the constructor hides the popup.
const ControlRow kPrintJumbleWndControls[] = {
    {Kind::Header, "StaticText6", 20, 10, 534, 50, App::kPrintJumble, nullptr, nullptr, 14, true},
    {Kind::Label, "StaticText3", 20, 64, 400, 18, App::kPrintJumble1, nullptr, nullptr, 12, true},
    labelled("StaticText3",
             {Kind::TitleField, "EditField1", 20, 84, 534, 22, nullptr, nullptr, nullptr, 12, false, nullptr, 32}),
    {Kind::Label, "StaticText4", 20, 112, 400, 18, App::kPrintJumble2, nullptr, nullptr, 12, true},
    labelled("StaticText4",
             {Kind::TextArea, "EditField2", 20, 132, 534, 56, nullptr, nullptr, nullptr, 12, false, nullptr, 180}),
    {Kind::GroupBox, "GroupBox3", 20, 198, 200, 184, nullptr, "Puzzle", nullptr, 12, true},
    {Kind::Popup, "PopupMenu1", 34, 222, 150, 22, nullptr, "Lowercase\nUppercase", "GroupBox3"},
    {Kind::CheckBox, "CheckBox1", 34, 250, 170, 20, App::kPrintJumble5, nullptr, "GroupBox3"},
    {Kind::CheckBox, "CheckBox5", 34, 274, 170, 20, App::kPrintJumble8, nullptr, "GroupBox3"},
    {Kind::CheckBox, "CheckBox6", 34, 298, 170, 20, App::kPrintJumble6, nullptr, "GroupBox3"},
    {Kind::CheckBox, "ColourBtn", 34, 322, 170, 20, App::kColour, nullptr, "GroupBox3"},
    {Kind::CheckBox, "DateCB", 34, 346, 170, 20, App::kName, nullptr, "GroupBox3", 12, false, App::kName1},
    {Kind::Label, "StaticText2", 232, 200, 110, 18, App::kPrintJumble3, nullptr, nullptr, 12, true},
    labelled("StaticText2", {Kind::TextArea, "CaptionEF", 348, 198, 206, 66}),
    {Kind::Label, "StaticText1", 232, 276, 250, 18, App::kPrintJumble4, nullptr, nullptr, 12, true},
    labelled("StaticText1", {Kind::Popup, "JumblePopupMenu", 232, 298, 322, 22}),
    {Kind::Label, "Label02", 232, 332, 90, 18, nullptr, "Language:", nullptr, 12, true},
    {Kind::Label, "FeedbackST", 326, 332, 228, 18},
    labelled("Label02",
             {Kind::Popup, "PopupMenu11", 326, 330, 140, 22, nullptr, "English\nFrench\nItalian\nGerman\nSpanish"}),
    {Kind::PushButton, "PreviewBtn", 196, 396, 80, 22, nullptr, "Preview"},
    {Kind::PushButton, "PushButton4", 282, 396, 100, 22, App::kTestWordBtn},
    {Kind::PushButton, "PushButton2", 388, 396, 80, 22, App::kCancel},
    {Kind::PushButton, "PushButton1", 474, 396, 80, 22, App::kManualOK},
};

} // namespace

std::span<const ControlRow> PrintJumbleWnd::layout() { return kPrintJumbleWndControls; }

PrintJumbleWnd& PrintJumbleWnd::instance()
{
    if (!g_jumble)
        g_jumble = new PrintJumbleWnd();
    return *g_jumble;
}

bool PrintJumbleWnd::exists() { return g_jumble != nullptr; }

void PrintJumbleWnd::Show()
{
    PrintJumbleWnd& w = instance();
    w.show();
    w.raise();
    w.activateWindow();
}

PrintJumbleWnd::PrintJumbleWnd()
    : JumbleDialogBase("PrintJumbleWnd", App::kPrintJumbleTitle(), 574, 433, "CaptionEF")
{
    // Set before the layout and Event_Open run, so that a call to instance() from inside them
    // finds this object instead of constructing another.
    g_jumble = this;
    DialogLayout::build(this, kPrintJumbleWndControls,
                        {"EditField1", "EditField2", "PopupMenu1", "CheckBox1", "CheckBox5", "CheckBox6", "ColourBtn",
                         "DateCB", "CaptionEF", "JumblePopupMenu", "PushButton4", "PushButton2", "PushButton1"});
    ctl<QLabel>("StaticText2")->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* feedback = ctl<QLabel>("FeedbackST");
    feedback->setAlignment(Qt::AlignCenter);
    // The font is changed on a copy and handed back, because a label's font cannot be edited in
    // place.
    QFont italic = feedback->font();
    italic.setItalic(true);
    feedback->setFont(italic);
    ctl<QComboBox>("PopupMenu11")->hide();
    ctl<QPushButton>("PreviewBtn")->hide();
    ctl<QPushButton>("PreviewBtn")->setEnabled(false);
    // Rows count from 0, so 1 is Uppercase.
    ctl<QComboBox>("PopupMenu1")->setCurrentIndex(1);
    ctl<QPushButton>("PushButton1")->setDefault(true);

    bindWordControls();
    onClicked("PushButton4", [this] { PushButton4_Action(); });
    onClicked("PushButton1", [this] { PushButton1_Action(); });
    onClicked("PushButton2", [this] { PushButton2_Action(); });
    // QDialog emits finished after accept and reject alike. The dialog is still running its own
    // signal here, so it is deleted later from the event loop rather than on the spot.
    connect(this, &QDialog::finished, this, [this] {
        if (g_jumble == this)
            g_jumble = nullptr;
        deleteLater();
    });
    // Comes last because it needs the controls to exist.
    Event_Open();
}

PrintJumbleWnd::~PrintJumbleWnd()
{
    // Covers a deletion that never went through finished. After a normal close the pointer is
    // already null or belongs to a newer dialog, which the comparison leaves alone.
    if (g_jumble == this)
        g_jumble = nullptr;
}

void PrintJumbleWnd::Event_Open()
{
    using Globals::worksheet;
    // Any other type keeps the title given to the base class, which is the same one type 12 gets.
    switch (worksheet) {
    case 12: setWindowTitle(App::kPrintJumbleTitle()); break;
    case 8: setWindowTitle(App::kPrintJumbleTitle1()); break;
    case 9: setWindowTitle(App::kPrintJumbleTitle2()); break;
    default: break;
    }
    openCommon();
}

void PrintJumbleWnd::PushButton4_Action() { ctl<QLabel>("FeedbackST")->setText(checkjumble()); }

void PrintJumbleWnd::OKBtn_Action()
{
    if (acceptForPrinting())
        printAccepted();
}

void PrintJumbleWnd::CancelBtn_Action()
{
    // Set before reject, because reject emits finished and its handlers should already see the new
    // type.
    Globals::worksheet = 1;
    reject();
}
