#pragma once
// The filler letters of the find-a-word grids and the circle. Each cell gets one uniform draw,
// kept beside the capital A-Z it gives; the letter a page prints is read from that draw in the
// alphabet of the words placed, so that no cell's script tells a word's letter from a filler.
#include "model/globals.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace FillerLetters {

// The letters a grid's fillers come from, and how often each. Words of A-Z letters alone give
// A..Z, each as likely, exactly as the fillers were always drawn. Any other letters of the
// words join A..Z, each as likely as one of them. Words with no A-Z letter at all give only
// their own letters, each as often as it occurs in them.
class Alphabet {
public:
    // Letters are taken one character at a time, each in capitals where its capital is one
    // character (the fillers are stored as capitals; the pages set the case they print in).
    static Alphabet of(const QStringList& words);

    // True when the alphabet is A..Z and nothing else.
    bool latinOnly() const { return letters_.size() == 26 && extra_ == 0; }
    const QStringList& letters() const { return letters_; }

    // The letter of the uniform draw r (0 <= r < 1).
    QString letterFor(double r) const;

private:
    QStringList letters_;     // A..Z first when the words hold any of them, then the others by code
    std::vector<qint64> upTo_; // running count of occurrences, one per letter (weighted draws)
    int extra_ = 0;            // letters beyond A..Z
    bool weighted_ = false;
};

// Draws every filler afresh, row by row over cells (0..25, 0..20): one number each, whose
// A-Z letter goes into Globals::fill and whose value is kept for the words' own alphabet.
void draw();

// The alphabet of the words on the second grid (Globals::flist 1..ftotalwords).
Alphabet ofPlacedWords();

// The filler of cell (column, row) in `alphabet`: the stored A-Z letter for A-Z words, else
// the letter that cell's draw gives in the alphabet.
QString at(const Alphabet& alphabet, Globals::Integer column, Globals::Integer row);

} // namespace FillerLetters
