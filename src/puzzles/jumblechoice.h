#pragma once
// The jumble word of each letter of the secret word Globals::Jumbleword: a first-fit search
// in list order over Globals::flist. The print dialogs' word check and the jumble-family
// pages run this one search, so the boxes a page prints are those the check accepted.
#include "model/globals.h"

namespace JumbleChoice {

using Globals::Integer;

// For each letter j of the secret word, the list is scanned from index k (the number of
// letters supplied so far) to ftotalwords; a word equal to the secret word is passed over,
// and a word is taken at the first occurrence of the letter unless that word already
// supplies a letter at that position. Globals::Jword and Globals::jpos are sized to the
// secret word's length n, entries 1..k filled and k+1..n "" and 0. With clues, entry i of
// Globals::jclues is the chosen word's clue, "No clue available" when it has none.
// Answers k; the secret word is accepted when k equals n.
Integer choose(bool withClues);

// The dialogs' check: true when every letter found a jumble word (an empty word is accepted).
bool accepted();

} // namespace JumbleChoice
