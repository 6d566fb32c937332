#pragma once
// The interactive crossword page, in which the solver types the answers into the grid and
// checks them against a five-minute countdown, and the static solution page that follows
// it. Both read the clue numbering as it stands: their exporters refresh it first.
#include <QString>
#include <QStringList>

#include <vector>

namespace WebPages {

// The interactive page. `clueTexts` holds the shown text of each placed word (index 1..);
// `background` is the address of the background picture relative to the page, empty for
// none. Every puzzle text is escaped for the place it goes: markup or script string.
QStringList interactivePage(const std::vector<QString>& clueTexts, const QString& background);

// The solution page: the solved grid and the Across and Down answers.
QStringList playableSolutionPage();

} // namespace WebPages
