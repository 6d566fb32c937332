/*
 * Holds the option handling shared by the print dialogs, with Globals as the state between the
 * controls and the print run. PrintDialogBase binds handlers to controls by name;
 * CrosswordOptionsWnd builds the controls, sets their creation states and then binds the options.
 * Event_Open must run after that: it saves the print flags and loads the controls, and a control
 * whose state changes writes back through its handler. From then on option changes go straight to
 * Globals, while OK takes over the title and instructions, prepares the print, checks the title,
 * closes and prints.
 */
#include "dialogs/printwnd_common.h"

#include "files/documentwindow.h"
#include "model/globals.h"
#include "platform/controls.h"
#include "print/printrequest.h"
#include "print/puzzlepages.h"
#include "text/app.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>

using DialogLayout::LimitedTextArea;

// Without a document window the dialog has no parent, and window modality then has no window to
// block.
PrintDialogBase::PrintDialogBase(const char* className, const QString& title, int width, int height)
    : QDialog(DocumentWindow::exists() ? DocumentWindow::instance().widget() : nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                            Qt::WindowCloseButtonHint)
{
    setObjectName(QString::fromUtf8(className));
    setWindowTitle(title);
    setWindowModality(Qt::WindowModal);
    setFixedSize(width, height);
}

void PrintDialogBase::onToggled(const char* name, std::function<void(bool)> handler)
{
    // toggled also fires when code changes the box, which is how loading in Event_Open reaches the
    // handlers. Setting a box to the state it already has fires nothing.
    connect(ctl<QCheckBox>(name), &QCheckBox::toggled, this, std::move(handler));
}

void PrintDialogBase::onSelected(const char* name, std::function<void()> handler)
{
    // toggled comes from the button that loses the selection as well as from the one that gains
    // it. The test lets the gaining one through, so going from RadioButton1 to RadioButton2 stores
    // hints 2 and doesn't run the handler for 1 again.
    connect(ctl<QRadioButton>(name), &QRadioButton::toggled, this, [h = std::move(handler)](bool on) {
        if (on)
            h();
    });
}

void PrintDialogBase::onClicked(const char* name, std::function<void()> handler)
{
    connect(ctl<QPushButton>(name), &QPushButton::clicked, this, std::move(handler));
}

void PrintDialogBase::onRowChanged(const char* name, std::function<void(int)> handler)
{
    connect(ctl<QComboBox>(name), &QComboBox::currentIndexChanged, this, std::move(handler));
}

void PrintDialogBase::setChecked(const char* name, bool on) { ctl<QCheckBox>(name)->setChecked(on); }

void PrintDialogBase::select(const char* name) { ctl<QRadioButton>(name)->setChecked(true); }

// done() emits finished before it returns, so whatever is connected to that signal has run by the
// time OKBtn_Action goes on to print.
void PrintDialogBase::closeForPrinting() { done(QDialog::Accepted); }

void PrintDialogBase::keyPressEvent(QKeyEvent* e)
{
    // Escape is the Cancel button's key; the close box (reject) restores nothing.
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        CancelBtn_Action();
        // QDialog would answer a plain Escape with reject(), closing the dialog without putting
        // the flags back, so the key must not reach it.
        return;
    }
    QDialog::keyPressEvent(e);
}

void PrintDialogBase::showInstructions(LimitedTextArea* area, const QString& text)
{
    area->SetText(PrintOptionRules::cleanInstructions(text));
}

QString PrintDialogBase::typed(const QString& text) { return text.isNull() ? QStringLiteral("") : text; }

void PrintDialogBase::setHints(int hints) { Globals::hints = hints; }

// Ticking the solution turns printpuzzle on as well, but unticking leaves it alone: from false,
// ticking and unticking ends with true. Cancel puts back the value saved at open.
void PrintDialogBase::setSolution(bool on)
{
    if (on) {
        Globals::printsolution = true;
        Globals::printpuzzle = true;
    } else {
        Globals::printsolution = false;
    }
    Globals::solution = 0;
}

// ---- the standard and no-peeky dialogs ----

CrosswordOptionsWnd::CrosswordOptionsWnd(const char* className, int height,
                                         std::span<const DialogLayout::ControlRow> rows,
                                         std::initializer_list<const char*> focusOrder, bool noPeeky)
    : PrintDialogBase(className, App::kPrintTitle(), 565, height), noPeeky_(noPeeky)
{
    // The controls have to exist before select(), setChecked() or a binding looks them up by name.
    DialogLayout::build(this, rows, focusOrder);
    ctl<QPushButton>("OKBtn")->setDefault(true);
    // Creation states, before any handler is bound: plain clues, two columns, with lengths.
    select("RadioButton4");
    select("ColumnsBtn2");
    setChecked("AnswerLenBox", true);

    // Bound after the creation states, so those write nothing to Globals. Event_Open is left to
    // the derived class: PrintWnd's constructor calls it once its own language popup is loaded.
    onSelected("RadioButton4", [this] { RadioButton4_Action(); });
    onSelected("RadioButton5", [this] { RadioButton5_Action(); });
    onSelected("RadioButton6", [this] { RadioButton6_Action(); });
    onToggled("AnswerLenBox", [this](bool) { AnswerLenBox_Action(); });
    onSelected("RadioButton1", [this] { RadioButton1_Action(); });
    onSelected("RadioButton2", [this] { RadioButton2_Action(); });
    onSelected("RadioButton3", [this] { RadioButton3_Action(); });
    onSelected("RadioButton14", [this] { RadioButton14_Action(); });
    onRowChanged("PopupMenu1", [this](int) { PopupMenu1_Change(); });
    onToggled("CheckBox2", [this](bool) { CheckBox2_Action(); });
    onToggled("CheckBox3", [this](bool) { CheckBox3_Action(); });
    onToggled("CheckBox1", [this](bool) { CheckBox1_Action(); });
    onToggled("CheckBox5", [this](bool) { CheckBox5_Action(); });
    onToggled("DateCB", [this](bool) { DateCB_Action(); });
    onToggled("ColourBtn", [this](bool) { ColourBtn_Action(); });
    onToggled("CheckBox6", [this](bool) { CheckBox6_Action(); });
    onSelected("ColumnsBtn1", [this] { ColumnsBtn1_Action(); });
    onSelected("ColumnsBtn2", [this] { ColumnsBtn2_Action(); });
    onClicked("OKBtn", [this] { OKBtn_Action(); });
    onClicked("CancelBtn", [this] { CancelBtn_Action(); });
    EditField1()->onKeyDown = [this](QKeyEvent* e) { return EditField1_KeyDown(e->text()); };
}

platform::TextField* CrosswordOptionsWnd::EditField1() const { return ctl<platform::TextField>("EditField1"); }
LimitedTextArea* CrosswordOptionsWnd::EditField2() const { return ctl<LimitedTextArea>("EditField2"); }

void CrosswordOptionsWnd::Event_Open()
{
    using namespace Globals;
    EditField1()->setMaxLength(PrintOptionRules::longestTitle(titlesize));
    PrintOptionRules::resetClueStyle();
    // The dialog shows plain clues: instructions left by another style or window give way to
    // plain clues' own, and the user's own stay.
    instructions = PrintOptionRules::instructionsFor(instructions, PrintOptionRules::styleInstructions(styleType()));
    // Taken before the controls load, because loading runs handlers that write these flags. With
    // printsolution true and printpuzzle false, ticking CheckBox5 below turns printpuzzle on,
    // while saved still holds false for Cancel.
    saved = PrintOptionRules::saveFlags();

    auto* popup = ctl<QComboBox>("PopupMenu1");
    // When newbmp is 1 the popup goes to row 0 whatever blackouts holds. Otherwise blackouts is
    // the row, and the range test matters because setCurrentIndex with a row that doesn't exist
    // would clear the selection.
    const Integer row = newbmp == 1 ? 0 : blackouts;
    if (row >= 0 && row < popup->count())
        popup->setCurrentIndex(static_cast<int>(row));

    // The reset leaves "Plain", which the controls were built with.
    static const char* const kStyles[] = {"RadioButton4", "RadioButton5", "RadioButton6"};
    if (wordlisttype >= 1 && wordlisttype <= 3)
        select(kStyles[wordlisttype - 1]);
    // Indexed by hints, which puts the "no hint" button first: 0 selects RadioButton14 and 3
    // selects RadioButton3.
    static const char* const kHints[] = {"RadioButton14", "RadioButton1", "RadioButton2", "RadioButton3"};
    if (hints >= 0 && hints <= 3)
        select(kHints[hints]);
    // Another value leaves the two columns chosen at creation showing, and cluecolumns itself
    // unchanged.
    if (cluecolumns == 1)
        select("ColumnsBtn1");
    else if (cluecolumns == 2)
        select("ColumnsBtn2");

    setChecked("ColourBtn", printpuzzcolour);
    setChecked("CheckBox6", printfooter);
    auto* answers = ctl<QCheckBox>("AnswerLenBox");
    // The box was created ticked, so unticking it runs AnswerLenBox_Action and sets answerlength
    // to false. Disabling it keeps the user from turning it on again.
    if (noPeeky_ || worksheet == 4) {
        answers->setChecked(false);
        answers->setEnabled(false);
    } else {
        answers->setEnabled(true);
        answers->setChecked(answerlength);
    }
    setChecked("CheckBox3", printclues);
    setChecked("CheckBox1", printborder);
    // Opening with a border ticks DateCB too, and when that changes the box its handler sets
    // PrintDate.
    if (ctl<QCheckBox>("CheckBox1")->isChecked())
        setChecked("DateCB", true);
    setChecked("CheckBox5", printsolution);
    setChecked("CheckBox2", printwordlist);
    DialogLayout::showTitle(*EditField1(), Puzzletitle, PrintOptionRules::longestTitle(titlesize));
    showInstructions(EditField2(), instructions);
}

Globals::Integer CrosswordOptionsWnd::styleType() const { return noPeeky_ ? 4 : Globals::worksheet; }

// Changes the clue style without losing typed words. Default wording in the field gives way to the
// new style's; other wording stays, so with typed words a click on RadioButton5 sets wordlisttype
// to 2 and leaves the field alone.
void CrosswordOptionsWnd::clueStyle(Globals::Integer type)
{
    using namespace Globals;
    // What the field holds now is what OK would store: the user's own words stay.
    const QString shown = EditField2()->Text();
    // Copied before Instruct(), which may replace instructions; the else branch puts the copy
    // back.
    const QString kept = instructions;
    wordlisttype = type;
    PuzzlePages::instance().Instruct();
    if (PrintOptionRules::isDefaultInstructions(shown))
        showInstructions(EditField2(), PrintOptionRules::styleInstructions(styleType()));
    else
        instructions = kept;
}

// Event_Open turns these numbers back into buttons through kStyles, and the hint numbers through
// kHints, so both sides have to change together.
void CrosswordOptionsWnd::RadioButton4_Action() { clueStyle(1); }
void CrosswordOptionsWnd::RadioButton5_Action() { clueStyle(2); }
void CrosswordOptionsWnd::RadioButton6_Action() { clueStyle(3); }
// The check box handlers read the box itself, not the signal's argument, so a direct call stores
// the right value too.
void CrosswordOptionsWnd::AnswerLenBox_Action() { Globals::answerlength = ctl<QCheckBox>("AnswerLenBox")->isChecked(); }
void CrosswordOptionsWnd::RadioButton1_Action() { setHints(1); }
void CrosswordOptionsWnd::RadioButton2_Action() { setHints(2); }
void CrosswordOptionsWnd::RadioButton3_Action() { setHints(3); }
void CrosswordOptionsWnd::RadioButton14_Action() { setHints(0); }
// The row number itself is stored, so reordering the popup's lines would change what a stored
// value selects.
void CrosswordOptionsWnd::PopupMenu1_Change() { Globals::blackouts = ctl<QComboBox>("PopupMenu1")->currentIndex(); }
void CrosswordOptionsWnd::CheckBox2_Action() { Globals::printwordlist = ctl<QCheckBox>("CheckBox2")->isChecked(); }
void CrosswordOptionsWnd::CheckBox3_Action() { Globals::printclues = ctl<QCheckBox>("CheckBox3")->isChecked(); }
void CrosswordOptionsWnd::CheckBox1_Action() { Globals::printborder = ctl<QCheckBox>("CheckBox1")->isChecked(); }
void CrosswordOptionsWnd::CheckBox5_Action() { setSolution(ctl<QCheckBox>("CheckBox5")->isChecked()); }
void CrosswordOptionsWnd::DateCB_Action() { Globals::PrintDate = ctl<QCheckBox>("DateCB")->isChecked(); }
void CrosswordOptionsWnd::ColourBtn_Action() { Globals::printpuzzcolour = ctl<QCheckBox>("ColourBtn")->isChecked(); }
void CrosswordOptionsWnd::CheckBox6_Action() { Globals::printfooter = ctl<QCheckBox>("CheckBox6")->isChecked(); }
void CrosswordOptionsWnd::ColumnsBtn1_Action() { Globals::cluecolumns = 1; }
void CrosswordOptionsWnd::ColumnsBtn2_Action() { Globals::cluecolumns = 2; }

void CrosswordOptionsWnd::OKBtn_Action()
{
    using namespace Globals;
    ButtonPressed.clear();
    // Starts from the shared options and overrides them with what the controls hold. With no style
    // button selected, clueStyle stays as current() gave it.
    PrintRequest::PrintOptions o = PrintRequest::PrintOptions::current();
    if (ctl<QRadioButton>("RadioButton4")->isChecked())
        o.clueStyle = 1;
    else if (ctl<QRadioButton>("RadioButton5")->isChecked())
        o.clueStyle = 2;
    else if (ctl<QRadioButton>("RadioButton6")->isChecked())
        o.clueStyle = 3;
    o.title = typed(EditField1()->Text());
    o.instructions = typed(EditField2()->Text());
    o.date = ctl<QCheckBox>("DateCB")->isChecked();
    // What OK takes stays taken when it refuses the title.
    const PrintRequest::PrintDescription print =
        PrintRequest::preparePrint(worksheet, PrintRequest::PrintLists::handedOver(), o);
    // The test is on Puzzletitle, not on the field, so preparePrint has to come first. On refusal
    // the dialog stays open and the title can be shortened.
    if (!PrintOptionRules::titleFits(Puzzletitle, titlesize)) {
        PrintOptionRules::showTitleTooLong();
        return;
    }
    // Set before closing, because code that runs on finished inside closeForPrinting() may need to
    // see it.
    printing_ = true;
    closeForPrinting();
    // The description was made while the dialog was open, so it doesn't depend on the controls any
    // more.
    PuzzlePages::instance().PrintGPage(print);
    afterPrinting();
}

void CrosswordOptionsWnd::CancelBtn_Action()
{
    // Restored before reject(), so that whatever finished sets off sees the old flags. Options
    // outside saved, such as hints and cluecolumns, keep what their handlers wrote.
    PrintOptionRules::restoreFlags(saved);
    reject();
}
