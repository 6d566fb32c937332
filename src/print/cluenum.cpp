// The clue numbering of the crossword, as the printouts and the numbered clue lists use it.
// TODO(link): the clue numbering of the crossword pages replaces this body; until then it is
// the numbering the numbered clue lists have always made: cells from top to bottom and left
// to right, one number per cell where a placed word starts, the Down word entered before the
// Across word.
#include "mainwindow/mainwindow1.h"
#include "model/globals.h"

void MainWindow1::cluenum()
{
    using namespace Globals;
    clnum.fill(0);
    ac = 0;
    dc = 0;
    Integer number = 0;
    for (Integer y = 1; y <= 20; ++y) {
        for (Integer x = 1; x <= 25; ++x) {
            Integer down = 0, across = 0;
            for (Integer k = 1; k <= totalwords; ++k) {
                if (list(k).isEmpty() || listx(k) != x || listy(k) != y)
                    continue;
                if (listd(k) == 1 && down == 0)
                    down = k;
                else if (listd(k) == 2 && across == 0)
                    across = k;
            }
            if (down == 0 && across == 0)
                continue;
            ++number;
            clnum(x, y) = number;
            if (down != 0) {
                ++dc;
                dq(dc) = number;
                dcl(dc) = down;
            }
            if (across != 0) {
                ++ac;
                aq(ac) = number;
                acl(ac) = across;
            }
        }
    }
}
