// The handlers of the preferences window's controls: the Colour tab (swatches, sample page,
// black-and-white box, Preset Colours) and the option controls of the other tabs, which
// write their setting at once.
#include "prefs/preferencewnd.h"

#include "model/globals.h"
#include "platform/colourpicker.h"
#include "platform/dialogs.h"
#include "platform/graphics.h"
#include "platform/windowcontrols.h"
#include "prefs/cfontpopup.h"
#include "prefs/prefsrules.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QSignalBlocker>

namespace {

// Indexed by slot, 1 to 8, so entry 0 is a filler. The order has to match the cases in
// paintSlot(): entry 6 asks for the border colour, and case 6 paints the border samples.
const char* const kPrompts[9] = {
    "",
    "Select a Color for your puzzle TITLE",
    "Select a Color for your puzzle INSTRUCTIONS",
    "Select a Color for your Box Outlines",
    "Select a Color for your puzzle WORDLIST HEADING",
    "Select a Color for your puzzle WORDLIST",
    "Select a Color for your puzzle BORDER",
    "Select a Color for your puzzle FOOTER",
    "Select a Color for your Box Fill",
};

} // namespace

// ---- Colour tab ----

QColor PreferenceWnd::black() { return platform::isDarkMode() ? QColor(0, 0, 1) : QColor(0, 0, 0); }

// Changes the widgets and nothing else; the working colour in TempP(slot) is left to the caller. A
// slot outside 1 to 8 matches no case and merely repaints the swatches. Slot 4 colours two labels,
// slot 6 two frames instead of a label, and slot 8 has a swatch but no sample text.
void PreferenceWnd::paintSlot(int slot, const QColor& c)
{
    switch (slot) {
    case 1:
        Rectangle9->FillColor = c;
        PrefsRules::setTextColour(STheader, c);
        break;
    case 2:
        Rectangle10->FillColor = c;
        PrefsRules::setTextColour(STInstructions, c);
        break;
    case 3:
        Rectangle11->FillColor = c;
        PrefsRules::setTextColour(STPuzzle, c);
        break;
    case 4:
        Rectangle12->FillColor = c;
        PrefsRules::setTextColour(STWLHeading, c);
        PrefsRules::setTextColour(StaticText19, c);
        break;
    case 5:
        Rectangle13->FillColor = c;
        PrefsRules::setTextColour(STWordlist, c);
        break;
    case 6:
        Rectangle14->FillColor = c;
        RoundRectangle1->BorderColor = c;
        FooterRect->TopLeftColor = FooterRect->BottomRightColor = c;
        RoundRectangle1->update();
        FooterRect->update();
        break;
    case 7:
        Rectangle15->FillColor = c;
        PrefsRules::setTextColour(STFooter, c);
        break;
    case 8:
        Rectangle1->FillColor = c;
        break;
    }
    for (PrefsSwatch* s : {Rectangle9, Rectangle10, Rectangle11, Rectangle1, Rectangle12, Rectangle13, Rectangle14,
                           Rectangle15})
        s->update();
}

// c needs nine elements although c[0] is never read; an array parameter is just a pointer, so the
// compiler does not check the length.
void PreferenceWnd::showColours(const QColor c[9])
{
    for (int slot = 1; slot <= 8; ++slot)
        paintSlot(slot, c[slot]);
}

// Touches neither TempP nor ColourPit, which lets resetpuzzcolours() bring the stored colours back
// later.
void PreferenceWnd::showBlackAndWhite()
{
    const QColor k = black();
    Rectangle1->FillColor = QColor(100, 100, 100);
    for (PrefsSwatch* s : {Rectangle9, Rectangle10, Rectangle11, Rectangle12, Rectangle13, Rectangle14, Rectangle15}) {
        s->FillColor = k;
        s->update();
    }
    Rectangle1->update();
    for (QLabel* l : {STheader, STInstructions, STPuzzle, STWLHeading, StaticText19, STWordlist, STFooter})
        PrefsRules::setTextColour(l, k);
    FooterRect->TopLeftColor = FooterRect->BottomRightColor = k;
    FooterRect->update();
}

// slot has to lie between 1 and 8, as it indexes kPrompts with no check. When the picker gives no
// colour, the method returns before anything has changed, the black-and-white box included.
void PreferenceWnd::pickSlot(int slot)
{
    const auto chosen = platform::pickColour(TempP(slot), QString::fromLatin1(kPrompts[slot]), this);
    if (!chosen)
        return;
    // Leaving black and white first reloads the stored colours; the pick then goes on top,
    // so it is not lost to the reload.
    if (CheckBox6->isChecked()) {
        // Set before the box changes, because resetpuzzcolours() decides by this flag, not by the
        // box, what to show.
        Globals::printpuzzcolour = true;
        CheckBox6->setChecked(false);
    }
    // The pick goes into TempP, while PrefsFile::lines() saves ColourPit, so this step alone does
    // not bring it into the preferences file.
    TempP(slot) = *chosen;
    paintSlot(slot, *chosen);
}

void PreferenceWnd::CheckBox6_Action()
{
    using namespace Globals;
    if (CheckBox6->isChecked()) {
        printpuzzcolour = false;
        showBlackAndWhite();
    } else {
        printpuzzcolour = true;
    }
    // Relies on the flag set above. After unticking, it refills TempP from ColourPit, so picks
    // that were not stored are dropped; after ticking, TempP keeps its values.
    resetpuzzcolours();
}

void PreferenceWnd::resetpuzzcolours()
{
    using namespace Globals;
    if (printpuzzcolour) {
        QColor c[9];
        // The chain in the loop runs from right to left: the stored ColourPit value goes into
        // TempP, then into the copy that showColours() paints.
        for (int slot = 1; slot <= 8; ++slot)
            c[slot] = TempP(slot) = ColourPit(slot);
        showColours(c);
    } else {
        showBlackAndWhite();
    }
}

void PreferenceWnd::ResetBtn_Action()
{
    Globals::printcolour = true;
    resetcolours();
}

void PreferenceWnd::resetcolours()
{
    using namespace Globals;
    // Entry 0 belongs to slot 1, hence the slot - 1 below: slot 8 fills preset[7], which is
    // TempC8.
    QColor* preset[] = {&TempC1, &TempC2, &TempC3, &TempC4, &TempC5, &TempC6, &TempC7, &TempC8};
    for (int slot = 1; slot <= 8; ++slot)
        *preset[slot - 1] = Colourit(slot);
}

// ---- Printing Options tab ----

void PreferenceWnd::CheckBox1_Action() { Globals::printborder = CheckBox1->isChecked(); }
void PreferenceWnd::CheckBox2_Action() { Globals::printfooter = CheckBox2->isChecked(); }
void PreferenceWnd::CheckBox3_Action() { Globals::printclues = CheckBox3->isChecked(); }

void PreferenceWnd::CheckBox5_Action()
{
    using namespace Globals;
    printsolution = CheckBox5->isChecked();
    // Printing the solution brings the puzzle with it. Unticking leaves printpuzzle as it stands,
    // and solution goes back to 0 either way.
    if (printsolution)
        printpuzzle = true;
    solution = 0;
}

// Keeps the row's position, counted from 0, so reordering the popup's entries would change what a
// saved blackouts value means.
void PreferenceWnd::PopupMenu1_Change() { Globals::blackouts = PopupMenu1->currentIndex(); }

// ---- Layout tab ----

void PreferenceWnd::PopupMenu2_Change() { Globals::cluesize = PrefsRules::rowNumber(PopupMenu2->currentText()); }
void PreferenceWnd::PopupMenu3_Change() { Globals::numbersize = PrefsRules::rowNumber(PopupMenu3->currentText()); }
void PreferenceWnd::RadioButton15_Action() { Globals::cluecolumns = 2; }
void PreferenceWnd::RadioButton20_Action() { Globals::cluecolumns = 1; }
void PreferenceWnd::RadioButton17_Action() { Globals::solutiontype = 0; }
void PreferenceWnd::RadioButton18_Action() { Globals::solutiontype = 1; }
void PreferenceWnd::RadioButton19_Action() { Globals::solutiontype = 2; }
void PreferenceWnd::PopupMenu6_Change() { Globals::headingtype = PopupMenu6->currentIndex(); }
void PreferenceWnd::PopupMenu7_Change() { Globals::titlesize = PrefsRules::rowNumber(PopupMenu7->currentText()); }
void PreferenceWnd::PopupMenu8_Change()
{
    Globals::borderthickness = PrefsRules::rowNumber(PopupMenu8->currentText());
}
void PreferenceWnd::ScaleCheckBox_Action() { Globals::scaletofit = ScaleCheckBox->isChecked() ? 1 : 0; }
// The three buttons store 1, 2 and 0, which does not follow their numbering, and each keeps
// tempstartpos equal to startpos.
void PreferenceWnd::RadioButton11_Action() { Globals::startpos = tempstartpos = 1; }
void PreferenceWnd::RadioButton12_Action() { Globals::startpos = tempstartpos = 2; }
void PreferenceWnd::RadioButton13_Action() { Globals::startpos = tempstartpos = 0; }

void PreferenceWnd::PopupMenu4_Open() { PopupMenu4->setToFont(Globals::titlefont); }
void PreferenceWnd::PopupMenu4_FontSelected(const QString& name) { Globals::titlefont = name; }
void PreferenceWnd::PopupMenu5_Open() { PopupMenu5->setToFont(Globals::cluefont); }
void PreferenceWnd::PopupMenu5_FontSelected(const QString& name) { Globals::cluefont = name; }

// ---- Misc. tab ----

void PreferenceWnd::PopupMenu10_Open()
{
    // The hidden popup stands on the word in force, so opening the window keeps it.
    const int row = PopupMenu10->findText(Globals::tempsearchtime, Qt::MatchFixedString);
    // A word with no row leaves the selection alone, and the last line of the method then adopts
    // whatever the popup shows. The match ignores case, so that line can also swap a stored word
    // for the popup's own spelling.
    if (row >= 0) {
        // Without the blocker, moving the row could run PopupMenu10_Change() and work out
        // searchtime again merely because the popup was set up.
        const QSignalBlocker quiet(PopupMenu10);
        PopupMenu10->setCurrentIndex(row);
    }
    Globals::tempsearchtime = PopupMenu10->currentText();
}

void PreferenceWnd::PopupMenu10_Change()
{
    using namespace Globals;
    // The word is what lines() saves; searchtime is derived from it and has no line in the file.
    tempsearchtime = PopupMenu10->currentText();
    searchtime = PrefsRules::searchTimeOf(tempsearchtime, searchtime);
}

void PreferenceWnd::LanguagePopup_Open()
{
    // Shows the stored code; the stored text itself is left as it is.
    int row = PrefsRules::languageRow(Globals::PrintLanguage);
    // A code without a row is the exception: it is replaced by "Default" and shown as row 0.
    if (row < 0) {
        Globals::PrintLanguage = QStringLiteral("Default");
        row = 0;
    }
    const QSignalBlocker quiet(LanguagePopup);
    LanguagePopup->setCurrentIndex(row);
}

void PreferenceWnd::LanguagePopup_Change()
{
    const QString text = LanguagePopup->currentText();
    if (text == QLatin1String("Chinese")) {
        Globals::PrintLanguage = QStringLiteral("Default");
        platform::Dialogs::alert(QStringLiteral("Not Available"));
        // Going on from here would look up a code for the chosen text, which could replace the
        // "Default" just set.
        return;
    }
    const QString code = PrefsRules::languageCode(text);
    // A text without a code leaves the previous language in force.
    if (!code.isEmpty())
        Globals::PrintLanguage = code;
}
