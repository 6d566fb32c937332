#pragma once
// The description of a print made of the shared state as it stands: each setting from the
// global a page of the type read it from before the pages took a description. A test that
// sets the shared state and prints or draws a page directly, as a dialog's handlers would
// leave the state, describes its print with it.
#include "model/globals.h"
#include "print/printrequest.h"

namespace vpxtest {

inline PrintRequest::PrintDescription stateDescription(Globals::Integer type = Globals::worksheet)
{
    using namespace Globals;
    PrintRequest::PrintDescription d;
    d.type = type;
    d.title = Puzzletitle;
    d.instructions = instructions;
    d.puzzle = printpuzzle;
    // The clueless crossword's Message box is its message switch.
    d.clues = type == 3 ? message : printclues;
    d.solution = printsolution;
    d.wordList = printwordlist;
    d.border = printborder;
    d.footer = printfooter;
    d.date = PrintDate;
    // The circle's rings follow their own switch.
    d.colour = type == 7 ? printcolour : printpuzzcolour;
    d.answerLengths = answerlength;
    d.solutionClue = printjumblesolclue;
    d.clueStyle = wordlisttype;
    d.hints = hints;
    d.columns = cluecolumns;
    d.gridStyle = blackouts;
    // The crossword family and the clue find-a-word print in the crossword's letter case, the
    // others in the second grid's.
    d.letterCase = (type >= 1 && type <= 4) || type == 6 ? lettercase : flettercase;
    d.direction = direction;
    d.gridWidth = fxzone;
    d.gridHeight = fyzone;
    d.level = level;
    d.secretMessage = cmess;
    d.sheets = Communicative;
    d.secretWord = Jumbleword;
    d.secretClue = JumbleClue;
    d.caption = Caption;
    d.cartoon = Jumbleart;
    d.answerLines = Lines;
    d.language = PrintLanguage;
    d.footerText = footer;
    d.titleFont = titlefont;
    d.clueFont = cluefont;
    d.puzzleFont = puzzlefont;
    d.titleSize = titlesize;
    d.clueSize = cluesize;
    d.numberSize = numbersize;
    d.acrossTitle = acrosstitle;
    d.downTitle = downtitle;
    d.solutionType = solutiontype;
    d.solutionSheet = solution != 0;
    d.wordListLines = Wordlistlines;
    return d;
}

} // namespace vpxtest
