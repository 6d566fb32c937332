#pragma once
// The page routines: the crossword report's run, the clue lists, the solution pages and every
// puzzle type's pages, drawn from the model with no widget. The main window derives from this
// class, so the routines are members of the window's one instance; a program with no window
// makes one of its own. What a routine needs of the window it asks of a PageWindow.
#include "model/globals.h"
#include "platform/array.h"
#include "platform/graphics.h"
#include "print/printrequest.h"

#include <QString>

#include <memory>

class Page;
class PageWindow;
class Printer;

class PuzzlePages {
public:
    // The routines of `window` (null: a program with no window, which shows nothing).
    explicit PuzzlePages(PageWindow* window);
    virtual ~PuzzlePages();
    PuzzlePages(const PuzzlePages&) = delete;
    PuzzlePages& operator=(const PuzzlePages&) = delete;

    // The routines in use: the last made of those still alive, whichever of them went first.
    // Throws platform::NilObjectError when there are none.
    static PuzzlePages& instance();
    static bool exists();

    // ---- state of the print run ----
    qint64 pagebottom = 0, pcnt = 0, printlast = 0;
    platform::Array1<qint64, Globals::kCodeLettersMax> ulet, tempc, level2;

    // ---- printed instructions ----
    // Sets the printed title and the default instructions of the puzzle type in
    // Globals::worksheet (instructions in Globals::PrintLanguage).
    void Instruct();

    // ---- the grids' filler letters ----
    // Draws random filler letters for the find-a-word and circle grids.
    void fillletters();

    // ---- print run (src/print/) ----
    // Every printout: runs the crossword report of the print described by `d` (as
    // PrintRequest::preparePrint answers it) on the printer the window asks the user for; a
    // problem on the way is told through the window. With no window it asks nothing: the
    // sheets are recorded (platform::PrintJob::recordedSheets) and printed nowhere, and a
    // problem passes to the caller as the error it is.
    void PrintGPage(const PrintRequest::PrintDescription& d);
    // The Preview buttons of the jumble and circle dialogs call this; there is no preview.
    void PrintPreviewPuzzle();
    // Numbers the crossword afresh: clnum, ac/aq/acl, dc/dq/dcl.
    void cluenum();
    // Draws the body of the printed page of the type printed; x is the left edge of the
    // 500-unit block.
    void drawpgrid(Page& page, qint64 x, const PrintRequest::PrintDescription& d);
    // Hints of the placed words into Globals::anagram by the clue style (2 anagram, 3 missing
    // letters; the others leave it alone).
    void ScrambleCross(Globals::Integer style);
    // Clue lists under the crossword, one or two columns, from the page's column cursors;
    // leave CurrentLineAcross/Down under the last entries.
    void printcrossclues1(Page& page, Printer& printer, const PrintRequest::PrintDescription& d);
    void printcrossclues21(Page& page, Printer& printer, const PrintRequest::PrintDescription& d);
    // Clue lists in columns 170 apart on a bare context; sets pcnt and pagebottom; returns
    // the last baseline.
    qint64 printcrossclues31(platform::Graphics& g, const PrintRequest::PrintDescription& d);
    // The sorted word list under the crossword, from under the lower column cursor; moves
    // CurrentLine under its last row.
    void WordlistPuzzle1(Page& page, Printer& printer, const PrintRequest::PrintDescription& d);
    // Lists of the find-a-word pages.
    void WordlistF(Page& page, const PrintRequest::PrintDescription& d);
    void PrintFclueClues(Page& page, platform::Graphics& g, const PrintRequest::PrintDescription& d);
    void WordlistCF(Page& page, platform::Graphics& g, const PrintRequest::PrintDescription& d);

    // ---- crossword pages and clue numbering (defined in src/print/) ----
    // The second grid's numbering, into the same results as cluenum (which the
    // code-cracker pages read).
    void cluefnum();
    // Hint strings into Globals::anagram by the style, for the second word list (2 anagram,
    // 3 missing letters) and the jumble words (5); ScrambleCross does 2 and 3 for the placed
    // words. Other styles leave anagram alone.
    void Scramble(Globals::Integer style);
    // Edit > Copy Crossword / Copy Solution: the clipboard picture window, modal.
    void PrintClipboardCrossword();
    // The clipboard pictures: the crossword at scale Globals::ScaleCrossClip, and its solved
    // grid; `n` is not read. Both draw only into g and paint no background.
    void DrawCrosswordClip(platform::Graphics& g, qint64 n, const PrintRequest::PrintDescription& d);
    void DrawCrosswordClipSolSmall(platform::Graphics& g, qint64 n, const PrintRequest::PrintDescription& d);
    // Solution layouts on a bare graphics context, drawn in one piece. The full grid and
    // the answers text renumber first; none moves a line cursor.
    void DrawCrosswordSol(platform::Graphics& g, qint64 x, const PrintRequest::PrintDescription& d);
    void DrawCrosswordSolSmall(platform::Graphics& g, qint64 x, const PrintRequest::PrintDescription& d);
    void DrawCrosswordSolText(platform::Graphics& g, const PrintRequest::PrintDescription& d);
    // The crossword's answers (or hints) as a sorted list under the grid, on a bare
    // context; further sheets through g.NextPage(). Sets pagebottom.
    void Wordlist(platform::Graphics& g, const PrintRequest::PrintDescription& d);
    // The standard crossword's grid, trimmed and centred on the print area with its top
    // row at CurrentLine - 15 (x is not used); numbers the clues, sets the blank counts,
    // oldxzone/oldyzone and both cell scales to 1; does not move the cursor.
    void DrawCrossword(Page& page, platform::Graphics& g, qint64 x, const PrintRequest::PrintDescription& d);

    // ---- page routines of the other puzzle types (their own work fills them in) ----
    // Communicative sheet 1..4 from CurrentLine; the caller moves the cursor afterwards.
    void DrawCrosswordCom(Page& page, platform::Graphics& g, qint64 x, qint64 sheet,
                          const PrintRequest::PrintDescription& d);
    // No-peeky grid from CurrentLine; numbers the clues for the lists after it.
    void DrawCrosswordNoPeeky(Page& page, platform::Graphics& g, qint64 x, const PrintRequest::PrintDescription& d);
    // Code-cracker pages from the current crossword, or from the second grid (g only).
    void DrawCurrentClueless(Page& page, platform::Graphics& g, const PrintRequest::PrintDescription& d);
    void DrawCurrentCluelessSol(Page& page, platform::Graphics& g, const PrintRequest::PrintDescription& d);
    void DrawClueless(platform::Graphics& g, const PrintRequest::PrintDescription& d);
    void DrawCluelessSol(platform::Graphics& g, const PrintRequest::PrintDescription& d);
    // Find-a-word, clue find-a-word and circle pages and their solutions.
    void DrawStandard(Page& page, platform::Graphics& g, qint64 x, const PrintRequest::PrintDescription& d);
    void DrawStandardSol(Page& page, platform::Graphics& g, qint64 x, const PrintRequest::PrintDescription& d);
    void DrawClueFword(Page& page, platform::Graphics& g, qint64 x, const PrintRequest::PrintDescription& d);
    void DrawClueFwordSol(platform::Graphics& g, qint64 x, const PrintRequest::PrintDescription& d);
    // The solution word list, placed by fyzone; sets CurrentLine.
    void WordlistFSol(Page& page, qint64 x, const PrintRequest::PrintDescription& d);
    // The circle's 20 x 8 second grid and its ring strings, in the print's letter case.
    void Setcircle(const PrintRequest::PrintDescription& d);
    void DrawPCircle(Page& page, platform::Graphics& g, qint64 x, const PrintRequest::PrintDescription& d);
    void DrawPCircleSol(Page& page, platform::Graphics& g, qint64 x, const PrintRequest::PrintDescription& d);
    // One ring's 20 letters around (cx, cy) at radius r from startDeg to endDeg (0 up,
    // clockwise); on the solution page only the letters of words in grid row `row`.
    void ShowTextAroundPCircle(const QString& text, qint64 cx, qint64 cy, qint64 r, qint64 startDeg, qint64 endDeg,
                               platform::Graphics& g, qint64 row, const PrintRequest::PrintDescription& d);
    // 20 spokes of length r + 10 from (cx, cy), 8 degrees past each letter place.
    void ShowPspokes(qint64 cx, qint64 cy, qint64 r, platform::Graphics& g, qint64 unused,
                     const PrintRequest::PrintDescription& d);
    // Empty; nothing calls them.
    void ShowTextAroundCircle(const QString& text, qint64 a, qint64 b, qint64 c, qint64 d, qint64 e, qint64 f);
    void ShowRefCircle(qint64 a, qint64 b, qint64 c, qint64 d);
    void Showspokes(qint64 a, qint64 b, qint64 c);
    void ShowRefCircleDiameter(qint64 a, qint64 b, qint64 c);
    // The jumble word of each letter of Globals::Jumbleword, with its carrying position and
    // clue (puzzles/jumblechoice.cpp); g is the page's context, passed by every caller.
    void Jumble(platform::Graphics& g);
    // Jumble, word match, code words, definitions and word scramble pages and solutions.
    void DrawJumbleWord(Page& page, platform::Graphics& g, const PrintRequest::PrintDescription& d);
    void DrawJumbleWordSol(Page& page, platform::Graphics& g, const PrintRequest::PrintDescription& d);
    void DrawJumbleClue(Page& page, platform::Graphics& g, const PrintRequest::PrintDescription& d);
    void DrawJumbleClueSol(Page& page, platform::Graphics& g, const PrintRequest::PrintDescription& d);
    void DrawJumbleCartoon(Page& page, platform::Graphics& g, const PrintRequest::PrintDescription& d);
    void DrawJumbleCartoonSol(Page& page, platform::Graphics& g, const PrintRequest::PrintDescription& d);
    void DrawWordmatch(Page& page, platform::Graphics& g, const PrintRequest::PrintDescription& d);
    void DrawWordmatchSol(Page& page, platform::Graphics& g, const PrintRequest::PrintDescription& d);
    void DrawCodeWords(Page& page, platform::Graphics& g, const PrintRequest::PrintDescription& d);
    void DrawCodeWordsSol(Page& page, platform::Graphics& g, const PrintRequest::PrintDescription& d);
    void DrawDefinitions(Page& page, platform::Graphics& g, const PrintRequest::PrintDescription& d);
    void DrawDefinitionsSol(Page& page, platform::Graphics& g, const PrintRequest::PrintDescription& d);
    void DrawWordScramble(Page& page, platform::Graphics& g, qint64 x, const PrintRequest::PrintDescription& d);
    void DrawWordScrambleSol(Page& page, platform::Graphics& g, const PrintRequest::PrintDescription& d);

protected:
    PageWindow* pageWindow() const { return window_; }

private:
    // The printer of a printout: the window's choice, or one that only records with no window.
    std::unique_ptr<Printer> printoutTarget();
    PageWindow* window_ = nullptr;
};
