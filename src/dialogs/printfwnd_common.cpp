/*
 * Holds the common course of the find-a-word option dialogs: building, opening, handling changes,
 * and the end of OK or Cancel. A derived constructor applies its starting states, calls bindShared
 * and bindClose, and then opens with beginOpening, its own loading, loadShared and endOpening.
 * Handlers write straight to Globals, and those for direction and list style also rewrite the
 * instructions field with the matching hint. On OK the derived class gathers typedOptions, checks
 * the title and calls layAndPrint, which lays the grid and decides between printing and staying
 * open.
 */
#include "dialogs/printfwnd_common.h"

#include "model/fill.h"
#include "model/globals.h"
#include "platform/controls.h"
#include "print/printrequest.h"
#include "print/puzzlepages.h"
#include "model/messages.h"
#include "platform/dialogs.h"
#include "text/app.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

using DialogLayout::LimitedTextArea;

FindAWordOptionsWnd::FindAWordOptionsWnd(const char* className, const QString& title, int width, int height,
                                         std::span<const DialogLayout::ControlRow> rows,
                                         std::initializer_list<const char*> focusOrder)
    : PrintDialogBase(className, title, width, height)
{
    DialogLayout::build(this, rows, focusOrder);
    ctl<QPushButton>("PushButton1")->setDefault(true);
    // PushButton1_Action is pure virtual here. The lambda calls it at the click, when the derived
    // object is complete; a direct call from this constructor would not reach the derived version.
    onClicked("PushButton1", [this] { PushButton1_Action(); });
    onClicked("PushButton2", [this] { PushButton2_Action(); });
}

platform::TextField* FindAWordOptionsWnd::EditField1() const { return ctl<platform::TextField>("EditField1"); }
LimitedTextArea* FindAWordOptionsWnd::EditField2() const { return ctl<LimitedTextArea>("EditField2"); }

// Takes the address of the derived class's instance pointer, which must outlive the dialog. It is
// cleared only if it still names this dialog, and deletion waits because the dialog is still
// emitting the signal.
void FindAWordOptionsWnd::bindClose(FindAWordOptionsWnd** instance)
{
    connect(this, &QDialog::finished, this, [this, instance] {
        if (*instance == this)
            *instance = nullptr;
        deleteLater();
    });
}

QString FindAWordOptionsWnd::withHint(const QString& instructions) { return PrintRequest::withHint(instructions); }

// Removing the old hint first makes the call repeatable: text that ends in a hint for 4 directions
// gets one for 8 after a change, not a second one behind it.
QString FindAWordOptionsWnd::hinted() { return withHint(PrintOptionRules::withoutHint(Globals::instructions)); }

// Instruct works from wordlisttype, so the shown style is put there for the call and the real one
// is put back afterwards. With wordlisttype 5 and Plain shown, it is 1 during the call and 5 again
// at the end. Puzzletitle is kept aside because Instruct also sets a default title.
void FindAWordOptionsWnd::instructionsOfShownStyle(Globals::Integer shownStyle)
{
    using namespace Globals;
    // Nothing is done when the shown style is the stored one, or when the instructions are the
    // user's own words.
    if (shownStyle == wordlisttype || !PrintOptionRules::isDefaultInstructions(instructions))
        return;
    const Integer style = wordlisttype;
    wordlisttype = shownStyle;
    const QString title = Puzzletitle;
    PuzzlePages::instance().Instruct();
    Puzzletitle = title;
    wordlisttype = style;
}

void FindAWordOptionsWnd::beginOpening()
{
    EditField1()->setMaxLength(PrintOptionRules::longestTitle(Globals::titlesize));
    PuzzlePages::instance().Instruct();
    // Taken before loadShared, whose loading can run handlers that write to Globals; a later
    // snapshot would make Cancel restore changed values.
    saved = PrintOptionRules::saveFlags();
}

void FindAWordOptionsWnd::endOpening(const QString& shownInstructions)
{
    DialogLayout::showTitle(*EditField1(), Globals::Puzzletitle, PrintOptionRules::longestTitle(Globals::titlesize));
    showInstructions(EditField2(), shownInstructions);
}

void FindAWordOptionsWnd::bindShared()
{
    onRowChanged("PopupMenu1", [this](int) { PopupMenu1_Change(); });
    // Not each dialog that shares this code has CheckBox3, so its presence is tested before it is
    // bound, and again before it is loaded.
    if (findChild<QCheckBox*>(QStringLiteral("CheckBox3")))
        onToggled("CheckBox3", [this](bool) { CheckBox3_Action(); });
    onToggled("CheckBox1", [this](bool) { CheckBox1_Action(); });
    onToggled("CheckBox5", [this](bool) { CheckBox5_Action(); });
    onToggled("ColourBtn", [this](bool) { ColourBtn_Action(); });
    onToggled("DateCB", [this](bool) { DateCB_Action(); });
    onSelected("RadioButton1", [this] { RadioButton1_Action(); });
    onSelected("RadioButton2", [this] { RadioButton2_Action(); });
    onSelected("RadioButton3", [this] { RadioButton3_Action(); });
}

void FindAWordOptionsWnd::loadShared(Globals::Integer popupRow)
{
    using namespace Globals;
    auto* popup = ctl<QComboBox>("PopupMenu1");
    // A stored value without a row, negative or past the end, leaves the popup on the row it
    // already shows.
    if (popupRow >= 0 && popupRow < popup->count())
        popup->setCurrentIndex(static_cast<int>(popupRow));
    // The range is tested before direction is used as an index into wordir. The button is chosen
    // by the number of directions found there, not by the index: a value of 8 selects
    // RadioButton3, and a value other than 2, 4 or 8 leaves the buttons alone.
    if (direction >= 0 && direction <= 3) {
        switch (wordir(direction)) {
        case 2: select("RadioButton1"); break;
        case 4: select("RadioButton2"); break;
        case 8: select("RadioButton3"); break;
        default: break;
        }
    }
    if (findChild<QCheckBox*>(QStringLiteral("CheckBox3")))
        setChecked("CheckBox3", printclues);
    setChecked("CheckBox1", printborder);
    // A ticked border also ticks DateCB during loading. CheckBox1_Action in this class does not,
    // so a later tick by the user affects the border alone.
    if (ctl<QCheckBox>("CheckBox1")->isChecked())
        setChecked("DateCB", true);
    setChecked("CheckBox5", printsolution);
    setChecked("ColourBtn", printpuzzcolour);
}

void FindAWordOptionsWnd::CheckBox3_Action() { Globals::printclues = ctl<QCheckBox>("CheckBox3")->isChecked(); }
void FindAWordOptionsWnd::CheckBox1_Action() { Globals::printborder = ctl<QCheckBox>("CheckBox1")->isChecked(); }
void FindAWordOptionsWnd::CheckBox5_Action() { setSolution(ctl<QCheckBox>("CheckBox5")->isChecked()); }
void FindAWordOptionsWnd::ColourBtn_Action() { Globals::printpuzzcolour = ctl<QCheckBox>("ColourBtn")->isChecked(); }
void FindAWordOptionsWnd::DateCB_Action() { Globals::PrintDate = ctl<QCheckBox>("DateCB")->isChecked(); }

void FindAWordOptionsWnd::setDirection(Globals::Integer direction)
{
    // The parameter hides the global of the same name, so the qualifier is needed. The global has
    // to be set before hinted() reads it for the new hint.
    Globals::direction = direction;
    showInstructions(EditField2(), hinted());
}

PrintRequest::PrintOptions FindAWordOptionsWnd::typedOptions() const
{
    PrintRequest::PrintOptions o = PrintRequest::PrintOptions::current();
    o.title = typed(EditField1()->Text());
    o.instructions = typed(EditField2()->Text());
    o.letterCase = ctl<QComboBox>("PopupMenu1")->currentIndex();
    return o;
}

// Tests the typed title in the options, because at this point preparePrint has not run and Globals
// still holds the earlier one. On refusal takeTyped stores the texts, so they are kept although no
// print was prepared.
bool FindAWordOptionsWnd::titleTaken(Globals::Integer type, const PrintRequest::PrintOptions& o)
{
    if (PrintOptionRules::titleFits(o.title, Globals::titlesize))
        return true;
    PrintRequest::takeTyped(type, o);
    PrintOptionRules::showTitleTooLong();
    return false;
}

// Position plus 1 is the style, so RadioButton5 at position 1 gives 2. With no button checked,
// clueStyle keeps the value it had in the options passed in.
void FindAWordOptionsWnd::takeListStyle(PrintRequest::PrintOptions& o) const
{
    static const char* const kStyles[] = {"RadioButton4", "RadioButton5", "RadioButton6"};
    for (int i = 0; i < 3; ++i)
        if (ctl<QRadioButton>(kStyles[i])->isChecked()) {
            o.clueStyle = i + 1;
            return;
        }
}

void FindAWordOptionsWnd::loadListStyle()
{
    static const char* const kStyles[] = {"RadioButton4", "RadioButton5", "RadioButton6"};
    const Globals::Integer type = Globals::wordlisttype;
    // The reverse of takeListStyle: type 2 selects kStyles[1], RadioButton5. A type outside 1 to 3
    // has no button, so the selection and wordlisttype stay, and only default instructions change
    // to those of style 1.
    if (type >= 1 && type <= 3)
        select(kStyles[type - 1]);
    else
        instructionsOfShownStyle(1);
}

void FindAWordOptionsWnd::styleWithHint(Globals::Integer type)
{
    // Each step feeds the next: Instruct reads the new type, and hinted() reads the instructions
    // that Instruct has set.
    Globals::wordlisttype = type;
    PuzzlePages::instance().Instruct();
    showInstructions(EditField2(), hinted());
}

namespace {
// How many words are left out and the first of them, as one sentence.
QString leftOutNames(const QStringList& words)
{
    // With 12 words the text gives the number 12, the first 10 names and then 2 as the number of
    // the rest. With 10 or fewer all are named and the last part is dropped, since mid simply
    // stops at the end of a shorter list.
    const qsizetype n = words.size();
    QString text = QString::number(n) + (n == 1 ? App::kWordsLeftOut1() : App::kWordsLeftOut2()) +
                   words.mid(0, FindAWordOptionsWnd::kLeftOutNamed).join(QStringLiteral(", "));
    if (n > FindAWordOptionsWnd::kLeftOutNamed)
        text += App::kWordsLeftOutAnd() + QString::number(n - FindAWordOptionsWnd::kLeftOutNamed) +
                App::kWordsLeftOutMore();
    return text + QStringLiteral(".");
}
} // namespace

QString FindAWordOptionsWnd::leftOutText(const QStringList& words)
{
    return leftOutNames(words) + QStringLiteral("\n\n") + App::kWordsLeftOutGoBack();
}

QString FindAWordOptionsWnd::noWordFitsText(const QStringList& words, Globals::Integer across, Globals::Integer down)
{
    // The grid's longest line, across or down, is the longest word any direction can hold.
    const Globals::Integer longest = std::max(across, down);
    // On a grid of 8 by 12 the limit is 12, so this is true only if each word has at least 13
    // letters. It would also be true for an empty list, but layAndPrint asks only when words were
    // left out.
    const bool allLonger = std::all_of(words.begin(), words.end(),
                                       [longest](const QString& w) { return w.size() > longest; });
    return leftOutNames(words) + QStringLiteral("\n\n") +
           (allLonger ? App::kNoWordFitsLonger() : App::kNoWordFits()).arg(across).arg(down);
}

bool FindAWordOptionsWnd::printWithoutLeftOut(const QStringList& words)
{
    // Closing the message is no choice to print on: the teacher is back in the dialog.
    return platform::Dialogs::message(App::kWordsLeftOut(), leftOutText(words), 0,
                                      {{App::kManualOK(), platform::ButtonRole::Action},
                                       {App::kGoBack(), platform::ButtonRole::Cancel}}) == 0;
}

// Separates three outcomes by the number of words placed and the list of those left out. None
// placed but some left out stops here, some placed and some left out asks first, and none of
// either goes on to checkPuzzle.
void FindAWordOptionsWnd::layAndPrint(Globals::Integer type, const PrintRequest::PrintOptions& o)
{
    // Has to come first, because the tests below read ftotalwords and fwordsLeftOut as this call
    // leaves them. The grid is thus already laid when the user is asked.
    const PrintRequest::PrintDescription print = PrintRequest::preparePrint(type, PrintRequest::PrintLists::handedOver(), o);
    const QStringList& out = Globals::fwordsLeftOut();
    if (Globals::ftotalwords == 0 && !out.isEmpty()) {
        // Words were given and none went on the grid: the words are named and why, and the
        // dialog stays open with every setting as the teacher left it; there is nothing to
        // print, so nothing offers to.
        platform::Dialogs::message(App::kWordsLeftOut(), noWordFitsText(out, Globals::fxzone, Globals::fyzone), 0,
                                   {{App::kGoBack(), platform::ButtonRole::Cancel}});
        return;
    }
    // A sheet handed out must not be believed to hold words it does not: say which are missing,
    // and let the teacher go back and make the grid larger or the list shorter.
    if (Globals::ftotalwords > 0 && !out.isEmpty())
        if (!printWithoutLeftOut(out))
            return;
    closeForPrinting();
    // Runs after the dialog has closed, so an error shown here does not lead back to the options.
    if (!PrintOptionRules::checkPuzzle(true))
        return;
    PuzzlePages::instance().PrintGPage(print);
}

void FindAWordOptionsWnd::PushButton2_Action()
{
    // Undoes what the handlers wrote to the saved flags. ButtonPressed is set before reject(), so
    // code that reacts to the closing already finds "Cancel" there.
    PrintOptionRules::restoreFlags(saved);
    Globals::ButtonPressed = QStringLiteral("Cancel");
    reject();
}
