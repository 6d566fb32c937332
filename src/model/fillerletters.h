#pragma once
// The filler letters of the find-a-word grids and the circle. Each cell gets one uniform draw,
// kept beside the capital A-Z it gives; the letter a page prints is read from that draw in the
// alphabet of the words placed, so that no cell's script tells a word's letter from a filler.
#include "model/globals.h"
#include "text/letters.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace FillerLetters {

// The letters a grid's fillers come from, and how often each. The words' letters are taken in
// two parts: the Latin letters, and those of every other script. Each part fills as many cells,
// in proportion, as it has letters in the words, so that no cell's script tells a word from a
// filler. The Latin part is A..Z and the words' other Latin letters (accented ones, ß), each as
// likely as another: words of A..Z alone give A..Z exactly as the fillers were always drawn. The
// other part gives the words' own letters, each as often as it occurs in them.
class Alphabet {
public:
    // Letters are taken one character at a time, each in capitals where its capital is one
    // character (the fillers are stored as capitals; the pages set the case they print in).
    // `rule` makes the capitals (the Turkish i is İ).
    static Alphabet of(const QStringList& words, Letters::CaseRule rule = Letters::CaseRule::Common);

    // True when the alphabet is A..Z and nothing else.
    bool latinOnly() const { return latin_.size() == 26 && others_.isEmpty(); }
    // A..Z and the other Latin letters, then the letters of the other scripts, each in code order.
    QStringList letters() const { return latin_ + others_; }
    // The share of the draws that gives a Latin letter (0..1).
    double latinShare() const { return latinShare_; }

    // The letter of the uniform draw r (0 <= r < 1).
    QString letterFor(double r) const;

private:
    QStringList latin_;        // A..Z, then the words' other Latin letters by code
    QStringList others_;       // the words' letters of other scripts, by code
    std::vector<qint64> upTo_; // running count of occurrences, one per letter of others_
    double latinShare_ = 1.0;
};

// Draws every filler afresh, row by row over cells (0..25, 0..20): one number each, whose
// A-Z letter goes into Globals::fill and whose value is kept for the words' own alphabet.
void draw();

// The alphabet of the words on the second grid (Globals::flist 1..ftotalwords), in the
// capitals of the puzzle's rule for `printLanguage`.
Alphabet ofPlacedWords(const QString& printLanguage);

// The filler of cell (column, row) in `alphabet`: the stored A-Z letter for A-Z words, else
// the letter that cell's draw gives in the alphabet.
QString at(const Alphabet& alphabet, Globals::Integer column, Globals::Integer row);

} // namespace FillerLetters
