#pragma once
// The texts of the printed clue entries, shared by the clue lists: the text each placed word
// shows (its clue or its hint) and the entry made of it with the two-part mark and the length.
#include "print/printrequest.h"

#include <QString>

#include <vector>

namespace PrintLists {

// Text k (1..totalwords) of each placed word by the clue style: 1 the clue; 2 or 3 the hint,
// drawn afresh (renumbers the clues, then rebuilds the hints); other values empty. Element 0
// stays empty.
std::vector<QString> clueTexts(Globals::Integer style);

// " [x2]" and the length "p,q" of an answer with a hyphen, else no mark and its length.
struct AnswerLength {
    QString mark;
    QString length;
};
AnswerLength answerLength(const QString& answer);

// The entry of the one- and two-column lists: the text, for plain clues with the mark and, when
// the print's lengths are on, the length; an empty entry becomes one space so that it still
// takes a line.
QString entryText(const PrintRequest::PrintOptions& o, const QString& answer, const QString& text);

// The entry of the three-column lists: mark and length in every clue mode; may be empty.
QString entryText3(const PrintRequest::PrintOptions& o, const QString& answer, const QString& text);

} // namespace PrintLists
