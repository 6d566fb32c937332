#pragma once
// The hint forms a clue list or word list can show in place of an answer: its letters in a
// random order, or its letters with every second one hidden. The routines that fill
// Globals::anagram (ScrambleCross for the crossword, Scramble for the second word list and
// the jumbles) are built on these two.
#include <QString>

namespace PrintHints {

// The letters of `word` (each character with its accents, a surrogate pair whole) in a
// uniformly random order other than the word itself, drawn from platform::Random: each next
// letter is taken from the ones still left, and an order that spells the word is drawn
// again. A word whose letters are all the same (or of one letter, or "") can only come back
// as itself. Any length.
QString scrambled(const QString& word);

// The first letter, then for each later position the letter itself at odd positions
// (third, fifth ...) and "__" at even ones: CROSSWORD gives C__O__S__O__D, AT gives A__.
QString missingLetters(const QString& word);

// Scramble's hint strings in the clue style made from the crossword's placed words
// (1..totalwords) instead of the second word list, for the crossword's own word list.
void scrambleCrosswordWords(qint64 style);

} // namespace PrintHints
