/*
 * Shared half of the jumble print dialogs: a secret word chosen in a popup, with its clue, is
 * carried into the print options. Controls are looked up by name, and the option handlers write
 * straight to Globals. Words come from flist and their clues from fclues at the same index. The
 * order is bindWordControls, then openCommon, then acceptForPrinting on OK, and printAccepted only
 * after that returned true, since it prints the options stored there.
 */
#include "dialogs/jumblewnd_common.h"

#include "model/globals.h"
#include "model/messages.h"
#include "platform/controls.h"
#include "print/codecracker.h"
#include "print/printrequest.h"
#include "print/puzzlepages.h"
#include "puzzles/jumblechoice.h"
#include "text/app.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

using DialogLayout::LimitedTextArea;

// Only the pointer clueField is kept, so the name must outlive the dialog, as a string literal
// does. It must name a LimitedTextArea, because the clue is written and read through that type.
JumbleDialogBase::JumbleDialogBase(const char* className, const QString& title, int width, int height,
                                   const char* clueField)
    : PrintDialogBase(className, title, width, height), clueField_(clueField)
{
}

platform::TextField* JumbleDialogBase::EditField1() const { return ctl<platform::TextField>("EditField1"); }
LimitedTextArea* JumbleDialogBase::EditField2() const { return ctl<LimitedTextArea>("EditField2"); }

void JumbleDialogBase::bindWordControls()
{
    // Built with no rows: the words come from the list when the dialog opens.
    ctl<QComboBox>("JumblePopupMenu")->clear();
    // Bound after the clear above, so that emptying the popup does not run the handler.
    onRowChanged("JumblePopupMenu", [this](int) { JumblePopupMenu_Change(); });
    onRowChanged("PopupMenu1", [this](int) { PopupMenu1_Change(); });
    onToggled("CheckBox1", [this](bool) { CheckBox1_Action(); });
    onToggled("CheckBox5", [this](bool) { CheckBox5_Action(); });
    onToggled("CheckBox6", [this](bool) { CheckBox6_Action(); });
    onToggled("ColourBtn", [this](bool) { ColourBtn_Action(); });
    onToggled("DateCB", [this](bool) { DateCB_Action(); });
}

void JumbleDialogBase::CheckBox1_Action() { Globals::printborder = ctl<QCheckBox>("CheckBox1")->isChecked(); }
void JumbleDialogBase::CheckBox5_Action() { setSolution(ctl<QCheckBox>("CheckBox5")->isChecked()); }
void JumbleDialogBase::PopupMenu1_Change() { Globals::flettercase = ctl<QComboBox>("PopupMenu1")->currentIndex(); }
void JumbleDialogBase::CheckBox6_Action() { Globals::printjumblesolclue = ctl<QCheckBox>("CheckBox6")->isChecked(); }
void JumbleDialogBase::ColourBtn_Action() { Globals::printpuzzcolour = ctl<QCheckBox>("ColourBtn")->isChecked(); }
void JumbleDialogBase::DateCB_Action() { Globals::PrintDate = ctl<QCheckBox>("DateCB")->isChecked(); }

QString JumbleDialogBase::checkjumble()
{
    // jok carries the result to acceptForPrinting, which ignores the returned text.
    jok = JumbleChoice::accepted();
    return jok ? App::kTestWordBtn1() : App::kTestWordBtn2();
}

void JumbleDialogBase::JumblePopupMenu_Change()
{
    using namespace Globals;
    // Popup rows count from 0 and the lists from 1, so row 4 reads flist(5). An empty popup gives
    // -1, and then word and clue stay as they were.
    const int r = ctl<QComboBox>("JumblePopupMenu")->currentIndex();
    if (r < 0 || r + 1 > flist.ubound())
        return;
    Jumbleword = flist(r + 1);
    ctl<LimitedTextArea>(clueField_)->SetText(fclues(r + 1));
}

void JumbleDialogBase::openCommon()
{
    using namespace Globals;
    EditField1()->setMaxLength(PrintOptionRules::titleFieldLimit(titlesize));
    setChecked("CheckBox1", printborder);
    // Border brings Name with it on opening; without Border the Name box is left alone here.
    if (ctl<QCheckBox>("CheckBox1")->isChecked())
        setChecked("DateCB", true);
    setChecked("ColourBtn", printpuzzcolour);
    setChecked("CheckBox5", printsolution);
    setChecked("CheckBox6", printjumblesolclue);
    DialogLayout::showTitle(*EditField1(), Puzzletitle, PrintOptionRules::titleFieldLimit(titlesize));
    showInstructions(EditField2(), instructions);
    auto* lettercasePopup = ctl<QComboBox>("PopupMenu1");
    if (lettercase >= 0 && lettercase < lettercasePopup->count())
        lettercasePopup->setCurrentIndex(static_cast<int>(lettercase));
    // Rows are appended in list order without clearing first, so the popup must still be empty or
    // row r no longer matches flist(r + 1).
    auto* words = ctl<QComboBox>("JumblePopupMenu");
    for (Integer i = 1; i <= ftotalwords; ++i)
        words->addItem(flist(i));
    // The first row is the secret word, whether or not adding it already selected it.
    words->setCurrentIndex(0);
    // Written directly because selecting a row that is already current signals no change. With no
    // words, Jumbleword and the clue field are left untouched.
    if (ftotalwords >= 1) {
        Jumbleword = flist(1);
        ctl<LimitedTextArea>(clueField_)->SetText(fclues(1));
    }
}

bool JumbleDialogBase::acceptForPrinting(const QString& caption)
{
    using namespace Globals;
    PrintRequest::PrintOptions o = PrintRequest::PrintOptions::current();
    o.title = typed(EditField1()->Text());
    o.instructions = typed(EditField2()->Text());
    o.secretClue = typed(ctl<LimitedTextArea>(clueField_)->Text());
    o.letterCase = ctl<QComboBox>("PopupMenu1")->currentIndex();
    // Null means no caption was given; an empty caption that is not null still replaces the
    // current one.
    if (!caption.isNull())
        o.caption = caption;
    // What OK takes stays taken when a check below refuses the print.
    PrintRequest::takeTyped(worksheet, o);
    // A title that came longer than the field takes (it is shown whole) is not cut unseen.
    if (Puzzletitle.size() > PrintOptionRules::titleFieldLimit(titlesize)) {
        PrintOptionRules::showTitleTooLong();
        return false;
    }
    // An empty list would pass the check (an empty secret word is accepted) and print nothing.
    if (!PrintOptionRules::checkPuzzle(true))
        return false;
    // Choosing another word does not update jok, so the check runs again on the present
    // Jumbleword.
    checkjumble();
    if (!jok) {
        MessageOkCancel(App::kWordJumbleError(), App::kWordJumbleError1(), QString());
        return false;
    }
    // Characters the code words' code cannot number would print as themselves.
    if (worksheet == 12 && !PrintOptionRules::printWithUncoded(CodeCracker::lettersWithoutCode(CodeCracker::codeWordsTexts())))
        return false;
    // Stored only once every check has passed, so a refused OK leaves the earlier accepted options
    // in place.
    accepted_ = o;
    return true;
}

void JumbleDialogBase::printAccepted()
{
    // accepted_ is still read after this call, so closing must not destroy the dialog at once.
    closeForPrinting();
    const PrintRequest::PrintDescription print =
        PrintRequest::preparePrint(Globals::worksheet, PrintRequest::PrintLists::handedOver(), accepted_);
    PuzzlePages::instance().PrintGPage(print);
}
