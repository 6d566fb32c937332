#pragma once
// The puzzle's lists as one value: the word list with its clues, the placed words with their
// clues and places, the unused words, and the document's change marks. A window whose commands
// write these through at once takes one when it opens and puts it back when it closes by any
// way but its OK, so that its Cancel leaves the puzzle as the window found it.
#include "model/globals.h"

namespace Globals {

struct KeptPuzzleLists {
    Array1<QString, 200> words, clues, list, clist, ulist;
    Array1<Integer, 200> listx, listy, listd;
    Integer wcnt = 0, totalwords = 0, ucnt = 0;
    bool gsavecrossword = false, srego = false;

    // The lists as they are now.
    static KeptPuzzleLists now();
    // Writes every kept value back into the shared property it was taken from.
    void putBack() const;
};

} // namespace Globals
