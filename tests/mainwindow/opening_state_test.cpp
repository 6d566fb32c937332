// The model floor's tests start from the state the window's opening leaves without a window
// (common/openingstate.h): that state is the window's own, field by field.
#include "common/openingstate.h"
#include "common/testing.h"

#include "model/fillerletters.h"
#include "model/globals.h"
#include "platform/random.h"

#include <QColor>
#include <QStringList>

using namespace Globals;

namespace {

// Compares two routes to the program's starting state: the window's own opening, and the function
// that sets up the same state without a window. state() writes the shared globals and grids as a
// list of "name=value" strings, using the shown() overloads to give each type one exact text form.
// The test takes one such list after each route and compares them entry by entry, so a failure
// names the field that differs. The fields are listed by hand, which means a new global is
// compared only once it has been added there.
QString shown(Integer v) { return QString::number(v); }
QString shown(bool v) { return v ? QStringLiteral("true") : QStringLiteral("false"); }
// 17 significant digits tell any two different doubles apart; 0.1 is written as
// 0.10000000000000001. A shorter form could make two unequal values look the same.
QString shown(double v) { return QString::number(v, 'g', 17); }
// The quotes make an empty string and spaces at either end visible in a failure message.
QString shown(const QString& v) { return QLatin1Char('"') + v + QLatin1Char('"'); }
// The alpha value is part of the text, so opaque red is #ffff0000 and a colour that differs only
// in transparency still differs here.
QString shown(const QColor& v) { return v.name(QColor::HexArgb); }

// Every plain field of the shared state, and the grids a fill reads and writes.
QStringList state()
{
    QStringList out;
// #name turns the argument into text and shown(name) picks the overload by its type, so a wcnt of
// 0 gives "wcnt=0". The macro carries its own semicolon, which is why the uses below stand side by
// side without one.
#define VPX_FIELD(name) out << QStringLiteral(#name "=") + shown(name);
    VPX_FIELD(xzone) VPX_FIELD(yzone) VPX_FIELD(oldxzone) VPX_FIELD(oldyzone) VPX_FIELD(wcnt)
    VPX_FIELD(totalwords) VPX_FIELD(pick) VPX_FIELD(ucnt) VPX_FIELD(upick) VPX_FIELD(currword)
    VPX_FIELD(currentclue) VPX_FIELD(pdir) VPX_FIELD(check) VPX_FIELD(section) VPX_FIELD(startpos)
    VPX_FIELD(lettercase) VPX_FIELD(applyshape) VPX_FIELD(Puzzleshape) VPX_FIELD(usearch)
    VPX_FIELD(search) VPX_FIELD(relnum) VPX_FIELD(renlet) VPX_FIELD(reolet) VPX_FIELD(searchtime)
    VPX_FIELD(manualmode) VPX_FIELD(manualtext) VPX_FIELD(manualtries) VPX_FIELD(fwcnt)
    VPX_FIELD(ftotalwords) VPX_FIELD(fxzone) VPX_FIELD(fyzone) VPX_FIELD(direction)
    VPX_FIELD(currentclueless) VPX_FIELD(ac) VPX_FIELD(dc) VPX_FIELD(worksheet)
    VPX_FIELD(Pworksheet) VPX_FIELD(wordplacement) VPX_FIELD(loadpuzzle) VPX_FIELD(editlistbox)
    VPX_FIELD(exporttype) VPX_FIELD(rsMyModule) VPX_FIELD(gsavecrossword) VPX_FIELD(srego)
    VPX_FIELD(sarego) VPX_FIELD(prego) VPX_FIELD(currentfile) VPX_FIELD(currentdir)
    VPX_FIELD(currentgdir) VPX_FIELD(savevolfile) VPX_FIELD(savevolfileold) VPX_FIELD(saveaction)
    VPX_FIELD(ButtonPressed) VPX_FIELD(AlreadyDoneSaveCheck) VPX_FIELD(author) VPX_FIELD(oldpuzzle)
    VPX_FIELD(drop) VPX_FIELD(quitflag) VPX_FIELD(ShowHelp) VPX_FIELD(CustomWin)
    VPX_FIELD(Puzzletitle) VPX_FIELD(savepuzzletitle) VPX_FIELD(instructions)
    VPX_FIELD(saveinstructions) VPX_FIELD(acrosstitle) VPX_FIELD(downtitle) VPX_FIELD(footer)
    VPX_FIELD(Caption) VPX_FIELD(cmess) VPX_FIELD(message) VPX_FIELD(PrintLanguage)
    VPX_FIELD(titlefont) VPX_FIELD(cluefont) VPX_FIELD(puzzlefont) VPX_FIELD(titlesize)
    VPX_FIELD(headingtype) VPX_FIELD(cluesize) VPX_FIELD(numbersize) VPX_FIELD(printpuzzle)
    VPX_FIELD(printsolution) VPX_FIELD(solution) VPX_FIELD(solutiontype) VPX_FIELD(printclues)
    VPX_FIELD(printwordlist) VPX_FIELD(printborder) VPX_FIELD(borderthickness)
    VPX_FIELD(printfooter) VPX_FIELD(PrintDate) VPX_FIELD(printcolour) VPX_FIELD(printpuzzcolour)
    VPX_FIELD(printjumblesolclue) VPX_FIELD(blackouts) VPX_FIELD(hints) VPX_FIELD(cluecolumns)
    VPX_FIELD(answerlength) VPX_FIELD(wordlisttype) VPX_FIELD(Wordlistlines) VPX_FIELD(Lines)
    VPX_FIELD(level) VPX_FIELD(Communicative) VPX_FIELD(scaletofit) VPX_FIELD(flettercase)
    VPX_FIELD(preview) VPX_FIELD(misscnt) VPX_FIELD(totalpages) VPX_FIELD(padpuzzleheader)
    VPX_FIELD(scalecrossx) VPX_FIELD(scalecrossy) VPX_FIELD(HeaderColour)
    VPX_FIELD(InstructionColour) VPX_FIELD(PuzzleColour) VPX_FIELD(WordlistHeadingColour)
    VPX_FIELD(WordlistColour) VPX_FIELD(BorderColour) VPX_FIELD(FooterColour)
    VPX_FIELD(BoxfillColour) VPX_FIELD(htmltype) VPX_FIELD(printhtmlsol) VPX_FIELD(showhtmlclues)
    VPX_FIELD(HTMLTitleColor) VPX_FIELD(HTMLBkgndColor) VPX_FIELD(HTMLTextColor)
    VPX_FIELD(HTMLTitleHexColor) VPX_FIELD(HTMLBkgndHexColor) VPX_FIELD(HTMLTextHexColor)
    VPX_FIELD(HTMLColoursChosen) VPX_FIELD(ScaleCrossClip) VPX_FIELD(CopyToClip) VPX_FIELD(newbmp)
    VPX_FIELD(showgrid) VPX_FIELD(stretch) VPX_FIELD(gposition) VPX_FIELD(xbox) VPX_FIELD(ybox)
    VPX_FIELD(xs) VPX_FIELD(scalex) VPX_FIELD(scaley) VPX_FIELD(oldx) VPX_FIELD(oldy)
    VPX_FIELD(pscalex) VPX_FIELD(pscaley) VPX_FIELD(pad) VPX_FIELD(regen) VPX_FIELD(oldpick)
    VPX_FIELD(Oldir) VPX_FIELD(OldL) VPX_FIELD(stophighlight) VPX_FIELD(tempshapename)
    VPX_FIELD(xblankcntop) VPX_FIELD(xblankcntbottom) VPX_FIELD(yblankcntop)
    VPX_FIELD(yblankcntbottom) VPX_FIELD(Jumbleword) VPX_FIELD(JumbleClue) VPX_FIELD(TheirDict)
    VPX_FIELD(dictbuild) VPX_FIELD(initmsg) VPX_FIELD(showprompt) VPX_FIELD(MaxWords)
    VPX_FIELD(sseparator) VPX_FIELD(textformat) VPX_FIELD(RTFtext) VPX_FIELD(importfile)
    VPX_FIELD(tempsearchtime) VPX_FIELD(Playerpassword)
#undef VPX_FIELD
    for (int k = 0; k <= 2; ++k)
        out << QStringLiteral("wordir(%1)=%2").arg(k).arg(wordir(k));
    // Index 0 is included in both directions, which gives 26 x 21 = 546 entries. Each entry joins
    // five grids for one cell, so a mismatch shows the whole cell.
    for (int c = 0; c <= 25; ++c)
        for (int r = 0; r <= 20; ++r)
            out << QStringLiteral("cell(%1,%2)=%3|%4|%5|%6|%7")
                       .arg(c)
                       .arg(r)
                       .arg(letter(c, r))
                       .arg(grid(c, r))
                       .arg(mletter(c, r))
                       .arg(fletter(c, r))
                       .arg(shown(filldraw(c, r)));
    // This grid has its own bounds, 0 to 50 both ways, and adds 51 x 51 = 2601 entries.
    for (int c = 0; c <= 50; ++c)
        for (int r = 0; r <= 50; ++r)
            out << QStringLiteral("fill(%1,%2)=").arg(c).arg(r) + fill(c, r);
    // The shape grids are indexed by row first and then column, the reverse of the cell grids
    // above. Swapping the indices would run the row index up to 25.
    for (int r = 0; r <= 20; ++r)
        for (int c = 0; c <= 25; ++c)
            out << QStringLiteral("shape(%1,%2)=%3|%4").arg(r).arg(c).arg(shapegrid(r, c)).arg(shown(GridSelected(r, c)));
    return out;
}

} // namespace

TEST(OpeningState, TheModelFloorsStartIsTheWindowsOpening)
{
    vpxtest::resetProgram(); // the window's opening and its new puzzle
    // The opening may have used up random numbers, so the generator is seeded again just before
    // the draw. The other side does the same, and equal seeds then give equal fillers.
    platform::random().seed(7);
    FillerLetters::draw(); // the fillers from the same draws on both sides
    const QStringList opened = state();
    vpxtest::applyOpeningState();
    platform::random().seed(7);
    FillerLetters::draw();
    const QStringList modelled = state();
    // Stops the test on unequal lengths, because the loop takes its bound from one list and
    // indexes both.
    ASSERT_EQ(opened.size(), modelled.size());
    for (qsizetype k = 0; k < opened.size(); ++k)
        EXPECT_EQ(modelled.at(k), opened.at(k));
    // This test has no fixture to tidy up after it, so it puts the program back to the window's
    // opening itself.
    vpxtest::resetProgram();
}
