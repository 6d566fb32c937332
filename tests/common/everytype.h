#pragma once
// A page of every puzzle type from one word list, through the page routines alone: what the
// program with no window (tests/common/pages_alone.cpp) prints, and what the program's own
// window prints for the same state in its tests. Everything here is of the layers: no window,
// no dialog.
#include "platform/graphics.h"
#include "platform/picture.h"
#include "print/printrequest.h"

#include <QList>
#include <QString>

#include <vector>

class PuzzlePages;

namespace EveryType {

struct Entry {
    QString word, clue;
};

struct Type {
    int code;
    const char* title;
};

using Sheets = std::vector<std::vector<platform::GraphicsOp>>;

// Every puzzle type, in the gallery's order.
const std::vector<Type>& types();

// The "WORD : clue" lines of a word list (a line with no " : " is a word with no clue; blank
// lines are skipped); empty when the file cannot be read.
QList<Entry> readList(const QString& path);

// The puzzle state type `type` starts from, on the state at its start (Globals::ResetState,
// and in the program the window's start-up after it): what the window's start-up sets, the
// crossword built from `entries`, the random numbers seeded by the type, so that two programs
// that run this hold the same state.
void setUp(PuzzlePages& pages, const Type& type, const QList<Entry>& entries);

// The print of type `type`: a title of its own, the instructions, a footer naming the type,
// no border, name line or solution page, 20-point titles; `cartoon` is the cartoon jumble's
// picture. Everything else is as the dialogs show it at their first opening.
PrintRequest::PrintOptions options(const Type& type, const platform::PicturePtr& cartoon);

// The secret word the jumble family prints once its list is in place: the first placed word
// whose letters the other words can spell (a null text for the other types).
QString secretWord(const Type& type);

// `setUp`, then the print described by `options` (with the secret word) prepared as the
// type's print dialog leaves it, from the lists Use Current hands over; the print's
// description.
PrintRequest::PrintDescription prepare(PuzzlePages& pages, const Type& type, const QList<Entry>& entries,
                                       const platform::PicturePtr& cartoon);

// The sheets of one print run of `pages` (puzzle sheets only) of the print described, recorded,
// not printed.
Sheets record(PuzzlePages& pages, const PrintRequest::PrintDescription& print);

// The sheets drawn one to a Letter page of a PDF at `path`; false when it cannot be written.
bool writePdf(const Sheets& sheets, const QString& path);

} // namespace EveryType
