#pragma once
// Shared set-up of the print tests: the print options a print dialog would leave, a 5 x 5
// crossword (CAT, COW, TOE, WOE), a long list that needs more sheets, the colours the grids
// draw in, and readers of the sheets a run sent to the printer.
#include "common/testing.h"
#include "mainwindow/mainwindow1.h"
#include "model/globals.h"
#include "platform/printer.h"
#include "print/printrequest.h"

#include <QColor>
#include <QString>

#include <optional>
#include <vector>

namespace printtest {

using Sheet = std::vector<platform::GraphicsOp>;

// The grids' colours: open boxes, lines and numbers, the drop shadow, shaded cells.
inline const QColor kWhite(255, 255, 255);
inline const QColor kBlack(0, 0, 0);
inline const QColor kShadow(50, 50, 50);
inline const QColor kGrey(100, 100, 100);

// What the grid tests start from: clue numbers at 8 points, letters in Arial as stored, not
// in preview, no shape.
void gridOptions();

// Letter, black and white, border and footer "Page *PageNumber*", no Name line, plain clues
// in two columns with lengths, Arial 12, title "Crossword Puzzle" 20 points bold underlined.
void printOptions();

// Places word k at (x, y) in direction d (1 Down, 2 Across) with its clue, letters and all.
void place(Globals::Integer k, const QString& word, Globals::Integer x, Globals::Integer y, Globals::Integer d,
           const QString& clue);

// CAT across and COW down from (1, 1), TOE down from (3, 1), WOE across from (1, 3):
// Across 1 CAT "Pet", 3 WOE "Sorrow"; Down 1 COW "Farm animal", 2 TOE "Foot digit".
void fiveByFive();

// `n` words on a 25 x 20 grid, each starting in a cell of its own, every clue two lines long
// in a clue column: the lists need more than one sheet.
void longList(int n);

// Runs PrintGPage with the print dialog answered by `answer`; the sheets sent.
std::vector<Sheet> print(const platform::DialogAnswer& answer);
// Recorded only, every page (or `from` to `to`).
std::vector<Sheet> print(int from = 0, int to = 0);
// Recorded only, every page of the print described (as PrintRequest::preparePrint answers it).
std::vector<Sheet> print(const PrintRequest::PrintDescription& described);

// The text operations of a sheet, in order, and the first one with this text.
std::vector<platform::GraphicsOp> texts(const Sheet& sheet);
std::optional<platform::GraphicsOp> findText(const Sheet& sheet, const QString& text);
std::vector<platform::GraphicsOp> ofKind(const Sheet& sheet, platform::GraphicsOp::Kind kind);
// All texts of a sheet, as one list of strings.
QStringList strings(const Sheet& sheet);
// The texts not in Times (the clue numbers' font), in drawing order: the letters.
QStringList letterTexts(const Sheet& sheet);
// The first text drawn at exactly (x, y), or null.
const platform::GraphicsOp* textAt(const Sheet& sheet, double x, double y);
// Whether an operation of this kind covers exactly x, y, w, h (in any colour, or in `colour`).
bool hasOp(const Sheet& sheet, platform::GraphicsOp::Kind kind, double x, double y, double w, double h);
bool hasOp(const Sheet& sheet, platform::GraphicsOp::Kind kind, double x, double y, double w, double h,
           const QColor& colour);
// Whether a rectangle of any size is filled in `colour` from the corner (x, y).
bool hasFill(const Sheet& sheet, double x, double y, const QColor& colour);

class PrintTest : public vpxtest::ProgramTest {
protected:
    void SetUp() override
    {
        vpxtest::ProgramTest::SetUp();
        printOptions();
    }
};

} // namespace printtest
