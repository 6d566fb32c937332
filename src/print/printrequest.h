#pragma once
// One description of a print: the options a puzzle type's print dialog offers (and the page
// settings the preferences give), the second word list the type prints from, and the one
// function that leaves the shared puzzle state as the dialog's OK leaves it before the print
// run and answers what the print's pages draw from. The print dialogs read their controls into
// a PrintOptions and call preparePrint; the sample printouts and the windowless page program
// describe their prints the same way and press no dialog. Nothing here asks anything: the
// dialogs keep their questions.
#include "model/globals.h"
#include "platform/picture.h"

#include <QString>
#include <QStringList>

namespace PrintRequest {

using Globals::Integer;

struct PrintOptions {
    // Puzzletitle and instructions; a null text is the type's default, as the dialog shows it
    // at its opening (the find-a-word and circle instructions with their direction hint). The
    // instructions are stored cleaned (a carriage return becomes a blank).
    QString title, instructions;

    // The page's parts, as the dialogs show them at their first opening in a run without
    // preferences.
    bool puzzle = true;        // printpuzzle (a solution prints the puzzle too)
    bool clues = true;         // printclues (always for the clue find-a-word); the clueless
                               // crossword's Message box (and message)
    bool solution = true;      // printsolution
    bool wordList = false;     // printwordlist
    bool border = true;        // printborder (the circle's footer follows it)
    bool footer = false;       // printfooter
    bool date = true;          // PrintDate, the Name line (the dialogs tick it with the border)
    bool colour = false;       // printpuzzcolour (the circle's rings as well)
    bool answerLengths = true; // answerlength; never for the no-peeky crossword
    bool solutionClue = false; // printjumblesolclue

    Integer clueStyle = 1; // wordlisttype: 1 plain, 2 anagram, 3 mystery, 4 crossword clues
    Integer hints = 0;     // 0 none, 1 first letter, 2 vowels, 3 consonants
    Integer columns = 2;   // cluecolumns
    Integer gridStyle = 0; // blackouts (the popup's row)
    // The letter case the dialog's popup shows (0 lower, 1 upper): lettercase or flettercase,
    // as the type's dialog writes it. -1: the case the popup opens on (the find-a-word's own
    // letter case for the find-a-word, the puzzle's for the others).
    Integer letterCase = -1;

    // The find-a-word family: the direction (0: 2, 1: 4, 2: 8 directions) and the find-a-word
    // square's size (the circle and the clue find-a-word have their own).
    Integer direction = 0;
    Integer gridWidth = 20, gridHeight = 20;

    // The clueless crossword: its level and secret message.
    Integer level = 1;
    QString secretMessage;

    // The communicative crossword's sheets: 1 Across, 2 Down, 3 both.
    Integer sheets = 3;

    // The jumble family: the secret word and its clue (null: the list's first word and its
    // clue, the row the dialog opens on), and the cartoon jumble's picture and caption.
    QString secretWord, secretClue, caption;
    platform::PicturePtr cartoon;

    // Word definitions: answer lines per word.
    Integer answerLines = 2;

    // The page settings the preferences give and no print dialog changes.
    QString language = QStringLiteral("Default");
    QString footerText = Globals::DefaultFooter();
    QString titleFont = QStringLiteral("Arial"), clueFont = QStringLiteral("Arial"),
            puzzleFont = QStringLiteral("Arial");
    Integer titleSize = 32, clueSize = 12, numberSize = 8;
    QString acrossTitle = QStringLiteral("Across Clues"), downTitle = QStringLiteral("Down Clues");
    Integer solutionType = 1;

    // The options as the shared state holds them now: where a dialog starts from, its
    // controls having written their values as they changed.
    static PrintOptions current();
};

// One print as its pages draw it: the options as the type's print uses them, the type, and the
// sheet in hand. preparePrint makes it at the print's start from what the dialog shows, and
// every page and sheet routine reads its settings here, never from the shared state, so that
// no type's dialog changes another type's page. Each option holds what the type's print takes
// of the dialog's: the clue style the type's buttons give, the clue find-a-word always with its
// clues, the circle's footer with its border, no answer lengths on the no-peeky crossword, the
// letter case the type prints in (the crossword's own for the crossword family), the default
// title and instructions and the secret word and clue as OK takes them.
struct PrintDescription : PrintOptions {
    Integer type = 1;
    // The solution sheet is in hand: the answers are drawn, and no footer frames it.
    bool solutionSheet = false;
    // The code-cracker's word list on ruled lines (never, as the clueless dialog's OK leaves it).
    bool wordListLines = false;

    // The same print with its solution sheet in hand.
    PrintDescription solutionSheetOf() const;
};

// What type `type`'s print takes of the options `options`, the shared state left as it is: the
// description preparePrint hands on, but for the title, instructions and secret word, which are
// taken as given (preparePrint resolves their defaults first).
PrintDescription describe(Integer type, const PrintOptions& options);

// The second word list a type prints from (the crossword types print the crossword itself).
struct PrintLists {
    QStringList words, clues;
    // The crossword's placed words, in placing order: the second grid's placed list as well.
    bool placed = false;
    // Handed over from the crossword in the main window (Use Current): the clueless crossword
    // then prints on the crossword's own grid.
    bool fromCrossword = false;
    // The lists stand as a word source left them: nothing is written.
    bool asHandedOver = false;

    // What the puzzle request window's Use Current hands type `type` from the crossword.
    static PrintLists ofCrossword(Integer type);
    // The lists a word source has already handed over (what a print dialog prints).
    static PrintLists handedOver();
};

// Leaves the shared state as type `type`'s print dialog leaves it on OK, ready for the print
// run (PuzzlePages::PrintGPage): the lists, every option, and what OK computes from them: the
// default title and instructions, the saved copies of the standard crossword's pair, the
// no-peeky crossword's missing lengths, the find-a-word family's and the clueless crossword's
// second grid laid (random numbers drawn), the jumble's secret word and clue.
// Answers the print's description, which the print run (PuzzlePages::PrintGPage) is handed.
PrintDescription preparePrint(Integer type, const PrintLists& lists, const PrintOptions& options);

// What a dialog's OK takes before its checks, and so keeps when it then refuses to print: the
// title and instructions as typed (the standard crossword's saved copies too), the
// find-a-word square's and the circle's sizes, the jumble's clue, letter case and caption.
void takeTyped(Integer type, const PrintOptions& options);

// The instructions as stored: every carriage return becomes one blank; line feeds and
// everything else stay as typed.
QString cleanInstructions(const QString& text);

// The count of directions the find-a-word hint names for Globals::direction d ("" beyond 2).
QString directionCount(Integer d);
// `instructions` directly followed by "(Hint: N directions)" for Globals::direction.
QString withHint(const QString& instructions);

} // namespace PrintRequest
