// The letter grids and the scramble's rows of blanks draw a row's outlines or lines before
// its letters. On the printer every switch between a stroked shape and a letter is a pen
// change, which costs the PDF writer a fresh graphics state: drawn cell by cell, a 25 x 20
// grid made a thousand of them per sheet; row by row it makes two a row.
#include "puzzles/findaword_fixture.h"
#include "common/statedescription.h"
#include "puzzles/jumble_list.h"

namespace {

using namespace Globals;
using fawtest::lay;
using platform::GraphicsOp;

// The switches between a text and a stroked shape (outline or line) in drawing order.
int penChanges(const std::vector<GraphicsOp>& ops)
{
    int changes = 0;
    int last = -1; // 1 text, 0 stroke
    for (const GraphicsOp& op : ops) {
        if (op.kind != GraphicsOp::Text && op.kind != GraphicsOp::Rect && op.kind != GraphicsOp::Line)
            continue;
        const int now = op.kind == GraphicsOp::Text ? 1 : 0;
        changes += last >= 0 && now != last ? 1 : 0;
        last = now;
    }
    return changes;
}

class PenChanges : public fawtest::PageTest {};

TEST_F(PenChanges, GridsAndBlankRowsSwitchTwiceARow)
{
    struct Case {
        const char* name;
        void (*draw)(Page&);
        int rows;    // rows of cells or blanks drawn
        int letters; // letters drawn in them, each of them once
    };
    const Case cases[] = {
        {"find-a-word", [](Page& p) { MainWindow1::instance().DrawStandard(p, p.g(), 56, vpxtest::stateDescription(5)); }, 10, 100},
        {"find-a-word solution", [](Page& p) { MainWindow1::instance().DrawStandardSol(p, p.g(), 56, vpxtest::stateDescription(5)); }, 10, 6},
        {"scramble", [](Page& p) { MainWindow1::instance().DrawWordScramble(p, p.g(), 0, vpxtest::stateDescription(15)); }, 3, 3},
        {"scramble solution", [](Page& p) { MainWindow1::instance().DrawWordScrambleSol(p, p.g(), vpxtest::stateDescription(15)); }, 3, 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fawtest::clearGrid();
        fxzone = 10;
        fyzone = 10;
        lay(1, QStringLiteral("KIWI"), 2, 3, 2);
        lay(2, QStringLiteral("FIG"), 3, 2, 1); // crosses KIWI's I
        // The scramble's list; the grid keeps its letters.
        jumbletest::list({"PLANET", "COMET", "MOON"}, QString(), {"It circles a star", "A tail of ice", "At night"});
        hints = 1;
        page->CurrentLine = 150;
        g().clearOps();
        c.draw(*page);
        int letters = 0;
        for (const GraphicsOp& op : printtest::texts(ops()))
            letters += op.text.size() == 1 ? 1 : 0;
        EXPECT_GE(letters, c.letters); // each row has letters, so each row switches
        EXPECT_LE(penChanges(ops()), 2 * c.rows + 1);
    }
}

} // namespace
