/*
 * Sets the shared puzzle state in bulk: one routine brings back the start values, the other gives
 * the values used without a preferences file. The second changes only the properties it names, so
 * the others, such as printfooter, keep what they held.
 */
#include "model/globals.h"

namespace Globals {

// Assigns into the one record instead of replacing it, so the references in the header stay bound
// to it.
void ResetState() { detail::state = detail::State{}; }

QString DefaultFooter() { return QStringLiteral("Made with Vorpalix, the puzzle maker of the Vorpalix team"); }

void ApplyNoPreferencesDefaults()
{
    solution = 1;
    printborder = true;
    printpuzzle = true;
    printclues = true;
    printcolour = true;
    printsolution = true;
    printpuzzcolour = false;
    acrosstitle = QStringLiteral("Across Clues");
    downtitle = QStringLiteral("Down Clues");
    gposition = 6;
    hints = 0;
    cluesize = 12;
    wordlisttype = 1;
    worksheet = 1;
    numbersize = 8;
    cluecolumns = 2;
    solutiontype = 1;
    cluefont = QStringLiteral("Arial");
    titlefont = QStringLiteral("Arial");
    scaletofit = 0;
    borderthickness = 2;
    headingtype = 0;
    titlesize = 32;
    footer = DefaultFooter();
    Playerpassword.clear();
    // Colour slots as the preferences keep them; the title colour property has a default of
    // its own, which differs from slot 1.
    ColourPit(0) = QColor(255, 255, 255);
    ColourPit(1) = QColor(169, 9, 56);
    ColourPit(2) = QColor(0, 171, 0);
    ColourPit(3) = QColor(27, 64, 143);
    ColourPit(4) = QColor(191, 29, 49);
    ColourPit(5) = QColor(136, 130, 66);
    ColourPit(6) = QColor(90, 90, 90);
    ColourPit(7) = QColor(170, 163, 83);
    ColourPit(8) = QColor(39, 95, 212);
    ColourPit(9) = QColor(200, 200, 200);
    ColourPit(10) = QColor(0, 0, 0);
    HeaderColour = QColor(43, 34, 168);
    // From here to BoxfillColour the values repeat slots 2 to 8, but as separate copies: a later
    // change to a slot does not reach them.
    InstructionColour = QColor(0, 171, 0);
    PuzzleColour = QColor(27, 64, 143);
    WordlistHeadingColour = QColor(191, 29, 49);
    WordlistColour = QColor(136, 130, 66);
    BorderColour = QColor(90, 90, 90);
    FooterColour = QColor(170, 163, 83);
    BoxfillColour = QColor(39, 95, 212);
    srego = false;
    sarego = false;
    prego = true;
}

} // namespace Globals
