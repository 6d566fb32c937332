#pragma once
// The page routines of the puzzle types still to come note each call here, so the page
// dispatch can be checked before they draw anything.
#include <QStringList>

namespace PrintPages {

QStringList& standInCalls();
void noteStandIn(const char* name);

} // namespace PrintPages
