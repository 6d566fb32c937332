#pragma once
// The older playable crossword: a frameset page that splits the window into a feedback
// frame and a code frame, the feedback page with the instructions, the code page whose
// script checks the letters typed into its grid of boxes, and a plain solution page.
// The pages script each other across frames, so they work when served over HTTP.
//
// Puzzle texts are HTML-escaped where they reach markup (clue texts that the script writes
// into the feedback frame are escaped first and then written as script strings); file
// names are percent-encoded where a page refers to them.
#include <QString>
#include <QStringList>

#include <vector>

namespace WebPages {

// The name up to its first "." (the whole name when it has none); may be empty.
QString playableBaseName(const QString& fileName);

// The three pages of the set, named base + "main.htm", base + "w.htm", base + "c.htm".
QStringList framesetPage(const QString& base);
QStringList feedbackPage();
// Reads the clue numbering as it stands and `clueTexts` (index = placed word, 1..totalwords).
QStringList codePage(const QString& base, const std::vector<QString>& clueTexts);
// The solved grid and the placed words in four columns.
QStringList frameSetSolutionPage();

} // namespace WebPages
