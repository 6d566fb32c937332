#include "common/openingstate.h"

#include "model/fillerletters.h"
#include "model/globals.h"
#include "text/app.h"

namespace vpxtest {

void applyOpeningState()
{
    using namespace Globals;
    ResetState();
    // The window's opening.
    oldx = 800;
    oldy = 540;
    quitflag = false;
    ShowHelp = true;
    showgrid = true;
    worksheet = 1;
    yzone = 20;
    xzone = 25;
    wordir(0) = 2;
    wordir(1) = 4;
    wordir(2) = 8;
    wordplacement = 0;
    lettercase = 1;
    totalwords = 0;
    Pworksheet = 2;
    wordlisttype = 1;
    loadpuzzle = 0;
    Lines = 2;
    level = 1;
    wcnt = 0;
    FillerLetters::draw();
    answerlength = true;
    pad = QStringLiteral("     ");
    newbmp = 2;
    puzzlefont = QStringLiteral("Arial");
    // The preferences' defaults, with no preferences file.
    ApplyNoPreferencesDefaults();
    startpos = 0;
    searchtime = 2;
    prego = true;
    // The new puzzle the window starts with.
    applyshape = 0;
    ucnt = 0;
    usearch = 0;
    direction = 0;
    Puzzleshape = 0;
    regen = 1;
    Puzzletitle = QStringLiteral("Crossword Puzzle");
    savepuzzletitle = Puzzletitle;
    instructions = App::kInstruct();
    saveinstructions = instructions;
    srego = false;
    sarego = false;
    gsavecrossword = false;
    // What the window's drawing of the empty grid leaves: its cell size and the routine named
    // in an error report.
    xbox = 19;
    ybox = 23;
    rsMyModule = QStringLiteral("drawgrid");
}

} // namespace vpxtest
