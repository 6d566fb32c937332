#pragma once
// What the tests of a print's description share: the state a print is prepared on (the
// directions' counts, the largest grid) and four fruit with their clues.
#include "model/globals.h"
#include "print/printrequest.h"

namespace printrequesttest {

inline void resetForPrint()
{
    Globals::ResetState();
    Globals::wordir(0) = 2;
    Globals::wordir(1) = 4;
    Globals::wordir(2) = 8;
    Globals::xzone = 25;
    Globals::yzone = 20;
}

// APPLE, PEAR, PLUM and LEMON with their clues; `placed`: as the crossword's placed words.
inline PrintRequest::PrintLists fruit(bool placed)
{
    PrintRequest::PrintLists l;
    l.words = {QStringLiteral("APPLE"), QStringLiteral("PEAR"), QStringLiteral("PLUM"), QStringLiteral("LEMON")};
    l.clues = {QStringLiteral("Red or green"), QStringLiteral("Pear-shaped"), QStringLiteral("Purple"),
               QStringLiteral("Sour")};
    l.placed = placed;
    return l;
}

} // namespace printrequesttest
