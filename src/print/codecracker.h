#pragma once
// What the four code-cracker pages share: the letter code (which number stands for which
// letter), the numbers given away on the puzzle pages, the code table, the secret message in
// numbered boxes, and the look of a grid cell that holds no letter. The code words pages use
// the same letters of the code.
//
// A puzzle of A to Z words (Latin letters beyond them included) is coded by the letters "A"
// to "Z", a small letter counting as its capital: every other letter (Ä, Ñ, ß) and a word's
// own sign stands as a given in each of its cells, on the puzzle and on the key alike, and the
// table keeps its 26 codes. A puzzle that uses letters of another alphabet (Cyrillic, Greek)
// is coded by the letters it uses, those of A to Z among them, so that it never prints as its
// own key; only characters that are no letters of an alphabet (Han, kana, Hangul), or more
// letters than one table holds, stand as given there, and the print dialogs say so first.
#include "model/globals.h"
#include "platform/graphics.h"
#include "print/printrequest.h"

#include <QString>
#include <QStringList>

class PuzzlePages;

namespace CodeCracker {

using Globals::Integer;
using PrintRequest::PrintOptions;

// Most random draws the letter code or the givens get before they stop (the letters still
// without a number then take the numbers left over in alphabet order).
inline constexpr int kDrawLimit = 1000;

// 1..26 for "A".."Z" and "a".."z", 0 for every other character.
Integer alphabetIndex(QChar ch);

// The letters of the code for a puzzle whose words and message are `texts`: "A" to "Z" unless
// the texts hold letters of another alphabet than Latin, and then the letters they use, each
// once as its capital, A to Z first, the others in their alphabet's order. "A" to "Z" as well
// where those would be more than a table holds.
QString codeLettersFor(const QStringList& texts);
// The characters of `texts` that no code of theirs holds and that are no Latin letters: those
// of a script without an alphabet a table could hold (Han, kana, Hangul), and the letters of
// another alphabet where there are more than a table holds. Each once, as its capital where it
// has one, in the order they come.
QStringList lettersWithoutCode(const QStringList& texts);
// The texts of the code-cracker the next print makes: its placed words (the crossword's, or
// those of the second grid) and the boxes of the secret message.
QStringList crackerTexts(const QString& secretMessage);
// The texts of the code words the next print makes: the second list and the secret word.
QStringList codeWordsTexts();

// How many letters the code counts (Globals::codeletters); 26 for A to Z.
Integer codeSize();
// The code's letter (1..codeSize()) of a character, a small letter counting as its capital;
// 0 for a character the code does not hold.
Integer letterIndex(QChar ch);
// The code number whose letter is the first character of `cell`; 0 for a character the code
// does not hold and an empty cell.
Integer numberOfCell(const QString& cell);
// The code number of a message character, either case; 0 for a space, a digit, a mark.
Integer numberOfMessageChar(QChar ch);
// The capital that code number n stands for.
QString codeLetter(Integer n);
// What a grid cell shows as given because it has no code number: the cell's text for any
// letter or sign the code does not hold; empty for a coded letter, an empty cell and "~".
QString givenText(const QString& cell);
// The message character that a box shows as given: a letter the code does not hold, as a
// capital where it has a single one; empty for a coded letter, a space, a digit or a mark.
QString givenMessageLetter(QChar ch);

// Draws a new letter code into Globals::solet(1..codeSize()): a random arrangement of those
// numbers, marking the numbers taken in the window's tempc, which the caller has cleared.
void drawLetterCode(PuzzlePages& w);

// Takes the code's letters for the second grid's words and the print's secret message, clears
// the window's work arrays (ulet, tempc, level2) and the letter code, marks the letters of the
// placed words, draws a new letter code into Globals::solet and the givens for the print's
// level into level2.
void drawNewCode(PuzzlePages& w, const PrintOptions& o);

struct TableLayout {
    double left;              // left edge of number 1
    double pitch;             // 19 on the puzzle pages (shared edges), 20 on the solutions
    double numberTop, numberBaseline;
    double letterTop, letterBaseline;
    bool truncateCentring;    // centring offsets cut to whole units
    QString letterFont;       // font of the code letters
    // The letters shown: by code number, 0 for an empty box; nullptr shows every letter.
    const platform::Array1<qint64, Globals::kCodeLettersMax>* givens = nullptr;
    // Where a table longer than 26 boxes may reach, left and right.
    double areaLeft = 0, areaRight = 0;
};
// Where the boxes of a code table stand and how wide they are: left, pitch and box width.
struct TableBoxes {
    double left, pitch, width;
};
// 26 boxes or fewer stand where the layout puts them, 20 wide; a longer table stays there while
// it ends inside its area, else it is centred in it, and narrowed to fit where it is wider.
TableBoxes tableBoxes(const TableLayout& t, Integer count);
// The number boxes over their letter boxes, one for each letter of the code; numbers in
// "Times" 12, each text set smaller where it is wider than a narrowed box.
void drawCodeTable(platform::Graphics& g, const TableLayout& t);
// Draws `text` centred in the box of `width` from x on `baseline`, a size smaller where it is
// too wide for it; the size in force comes back afterwards.
void drawInBox(platform::Graphics& g, const QString& text, double x, double width, double baseline, bool truncate);

struct MessageLayout {
    double left, pitch;       // first box of each row, distance between boxes
    double top, rowPitch;     // top of the first row, distance between rows
    bool withLetters;         // the solution pages add the code letter to each number
};
// The 78 boxes of the print's secret message, drawn only when there is one; box k stands for
// character k, so characters after the 78th are not shown. "Arial" is in force.
void drawMessageBoxes(platform::Graphics& g, const PrintOptions& o, const MessageLayout& m);

// Whether the grid cell (c, r) holding `t` shows its letter by the print's hints.
bool hintDue(const PrintOptions& o, const QString& t, Integer c, Integer r);

// A cell without a letter in the puzzle grids: a block in grid styles 1 and 2, nothing else.
void drawEmptyCell(platform::Graphics& g, const PrintOptions& o, double x, double y, double w, double h);

// How a page draws the cells that hold a letter: the cell's frame, on a puzzle page the
// shadow under it, and where its letter stands. The four pages' grids differ in these alone.
struct CellLook {
    bool puzzle;         // a puzzle cell (white, framed in the outline colour, its letter shown as
                         // a hint or a given only, in the puzzle's font), else a solution cell
                         // (framed in black, every letter shown in the font in force)
    double w, h;         // the frame
    double shadow;       // the shadow's offset down and right (grid style 0), the shadow
    double shadowW, shadowH; // as large as given
    bool whiteUnderShadow; // the shadow's place whitened first, in every style but 3
    double letterSlot;   // the width the letter is centred in from the cell's left
    bool byStoredWidth;  // centred by the stored letter's width, also when drawn in lower case
    bool wholeUnits;     // the centring offset cut to whole units
};
// A cell (c, r) of a coded grid holding `t`, its top-left corner at (x, y): its frame, its
// code number in "Arial" 6 at (x + 2, y + 7), and its letter in 12 points on the baseline y + 18
// (as the print's letter case cases it) where the page shows it.
void drawCell(platform::Graphics& g, const PrintOptions& o, const CellLook& look, const QString& t, Integer c, Integer r,
              double x, double y);

// Colour of outlines, numbers and hint letters of the puzzle grids.
QColor outlineColour(const PrintOptions& o);

} // namespace CodeCracker
