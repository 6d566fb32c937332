/*
 * Keeps the puzzle in one global record and gives its fields plain names in Globals through
 * references. Reading or writing Globals::totalwords goes straight to detail::state.totalwords,
 * with no setter or notice in between, so code that changes a property must keep the related ones
 * in step and tell the view itself. Lists are a table plus a count, and the count alone says how
 * much of the table is in use. A new property takes two entries: a member with its start value in
 * State, and a reference of the same type further down.
 */
#pragma once
// The shared puzzle state: every window, file routine, page and exporter reads and writes
// these properties by name. Arrays keep the puzzle's 1-based conventions: an upper bound N
// gives the elements 0..N, every access is checked, and the crossword and second grids are
// indexed (column, row) while the shape mask and selection are (row, column).
//
// The properties live in one record so that tests can put every one back to its start value
// (Globals::ResetState); the names below are references into it.
#include "platform/array.h"
#include "platform/graphics.h"

#include <QColor>
#include <QString>
#include <QtGlobal>

#include <memory>

// Only declared, because a pointer is all this header needs; files that use the properties need
// not include SQLite's own header.
struct sqlite3;
// The incomplete class is enough for the std::shared_ptr below, which fixes its deleter where the
// dictionary is created; only that place has to see the full class.
class ADictionary;

namespace Globals {

using Integer = qint64;
using platform::Array1;
using platform::Array2;
using platform::GrowArray;
using platform::PicturePtr;

// The most letters one code table of the code-cracker and code words holds: "A" to "Z", or
// the letters of another alphabet a puzzle uses, in one row of boxes across an A4 sheet.
inline constexpr Integer kCodeLettersMax = 36;

namespace detail {
// Each initialiser is both the value at program start and the one ResetState returns to, so
// editing one changes both. ResetState assigns a new State over the old, member by member; a const
// or reference member would remove that assignment and the call would no longer compile.
struct State {
    // Crossword grid and grid view geometry
    Array2<QString, 25, 20> letter;      // (column, row): "" empty, a letter, "~" blocked
    // A blocked cell is marked twice, by 1 here and by "~" in letter, so code that blocks or frees
    // a cell has to change both. The value 2 is a third state: a plain test for nonzero takes
    // cells inside the shape for blocked ones.
    Array2<Integer, 25, 20> grid;        // (column, row): 0 free, 1 blocked, 2 inside the shape
    Array2<QString, 25, 20> pletter;
    Array2<QString, 25, 20> mletter;
    // Has the element type and bounds of letter, so an index that is valid in one is valid in the
    // other.
    Array2<QString, 25, 20> lettertemp;
    Array2<Integer, 25, 20> clnum;       // clue number of a cell, 0 none
    Array2<Integer, 25, 20> gridx;
    Array2<Integer, 25, 20> gridy;
    // The bounds are swapped along with the indices. The cell at column 22, row 3 is letter(22, 3)
    // but shapegrid(3, 22). Writing shapegrid(22, 3) breaks the bound of 20 and is caught, but for
    // column 5, row 3 a swapped shapegrid(5, 3) is within bounds and quietly means row 5, column
    // 3.
    Array2<Integer, 20, 25> shapegrid;   // (row, column)
    Array2<bool, 20, 25> GridSelected;   // (row, column)
    Integer xzone = 0;
    Integer yzone = 0;
    Integer oldxzone = 0;
    Integer oldyzone = 0;
    // Input words, placed words and unused words
    Array1<QString, 200> words;
    Array1<QString, 200> clues;
    Integer wcnt = 0;
    // Entries run from 1 to totalwords; element 0 exists but lies outside the list. The tables
    // from here to clist have the same upper bound, so an index that fits one fits the others.
    Array1<QString, 200> list;
    Array1<Integer, 200> listx;
    Array1<Integer, 200> listy;
    Array1<Integer, 200> listd;          // 1 Down, 2 Across
    Array1<QString, 200> clist;
    // 0 means an empty list, and a loop from 1 to totalwords then does nothing. The highest usable
    // value is 200, the last element of the tables; a loop that went on to 201 would fail their
    // bounds check.
    Integer totalwords = 0;
    Integer pick = 0;
    Array1<QString, 200> ulist;
    // Tells how far ulist is valid: text left in an element past ucnt is no longer part of the
    // list.
    Integer ucnt = 0;
    Integer upick = 0;
    // Working state of the fill
    QString currword;
    QString currentclue;
    Integer pdir = 0;
    Integer check = 0;
    Integer section = 0;
    Integer startpos = 0;
    Integer lettercase = 0;
    Integer applyshape = 0;
    Integer Puzzleshape = 0;
    Integer usearch = 0;
    Integer search = 0;
    Integer relnum = 0;
    Integer renlet = 0;
    Integer reolet = 0;
    Integer searchtime = 0;
    Integer manualmode = 0;
    QString manualtext;
    Integer manualtries = 0;
    // Second grid
    Array2<QString, 25, 20> fletter;
    // Larger than the other grids: bound 50 gives 51 by 51 elements, while FillerLetters::draw
    // writes only columns 0 to 25 and rows 0 to 20. Elements outside that area have no partner in
    // filldraw and are untouched by a new draw.
    Array2<QString, 50, 50> fill;
    // Kept because the letter in fill is enough only for an alphabet of exactly A to Z. Take a
    // draw of 0.97: times 26 it is 25.22, so fill holds Z. If the words add É, the alphabet has 27
    // letters, 0.97 times 27 is 26.19, and index 26 gives É from the same draw.
    Array2<double, 25, 20> filldraw; // the uniform number behind each cell's filler letter
    Array1<QString, 200> fwords;
    Array1<QString, 200> fclues;
    Integer fwcnt = 0;
    // Counted from 1 to ftotalwords. FillerLetters::ofPlacedWords reads exactly that range to
    // build the filler alphabet, so a word put in element 0 or past the count has no influence on
    // the fillers.
    Array1<QString, 200> flist;
    Array1<Integer, 200> flistx;
    Array1<Integer, 200> flisty;
    Array1<Integer, 200> flistd;
    Array1<QString, 200> currfclues;
    Integer ftotalwords = 0;
    Integer fxzone = 0;
    Integer fyzone = 0;
    Integer direction = 0;
    Array1<Integer, 3> wordir;
    Integer currentclueless = 0;
    // Copy tables
    Array1<QString, 200> listtemp;
    // The copy tables match list, listd, listx, listy, clist and ulist in type and bound. The
    // counts totalwords and ucnt have no partner here, so code that changes them between copying
    // and restoring must keep the old numbers itself.
    Array1<Integer, 200> listdtemp;
    Array1<Integer, 200> listxtemp;
    Array1<Integer, 200> listytemp;
    Array1<QString, 200> clisttemp;
    Array1<QString, 200> ulisttemp;
    // Clue numbering
    Integer ac = 0;
    Integer dc = 0;
    Array1<Integer, 200> aq;
    Array1<Integer, 200> dq;
    Array1<Integer, 200> acl;
    Array1<Integer, 200> dcl;
    Array1<Integer, 200> clue;
    // Arrays of the other puzzle types
    Array1<QString, 200> anagram;
    // Sized by the limit, not by the alphabet in use: indexes up to 36 are accepted even while
    // codeletters has only 26 characters, so the bounds check does not catch an index past the
    // current alphabet.
    Array1<Integer, kCodeLettersMax> solet;
    // The letters the code counts by: letter a of the code is character a (from 1) of it.
    QString codeletters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    // The 30 is only a starting argument and not part of the type. Whatever the array has become
    // during the run, ResetState puts back one built with 30.
    GrowArray<QString> Jword{30};
    GrowArray<Integer> jpos{30};
    GrowArray<QString> jclues{30};
    Array1<QString, 8> circlet;
    Array1<QString, 8> circletsol;
    // Growable arrays
    GrowArray<Integer> ranlist;
    GrowArray<Integer> t;
    GrowArray<Integer> ran;
    GrowArray<QString> TempFlist;
    GrowArray<QString> TempFClues;
    GrowArray<QString> tempwc;
    GrowArray<QString> dictwordlist;
    GrowArray<QString> dictclues;
    // Colour arrays
    Array1<QColor, 10> ColourPit{QColor(0, 0, 0)};
    // Has the same slots 0 to 10 as ColourPit, but ApplyNoPreferencesDefaults fills ColourPit
    // alone and leaves these as they are.
    Array1<QColor, 10> Colourit{QColor(0, 0, 0)};
    // Puzzle type and command state
    Integer worksheet = 0;
    // Starts at 2 while worksheet starts at 0. ApplyNoPreferencesDefaults sets worksheet to 1 and
    // does not touch this one, so the two differ until other code sets them.
    Integer Pworksheet = 2;
    Integer wordplacement = 0;
    Integer loadpuzzle = 0;
    bool editlistbox = false;
    Integer exporttype = 0;
    QString rsMyModule;
    // Document state
    bool gsavecrossword = false;
    bool srego = false;
    bool sarego = false;
    // False here, yet true once ApplyNoPreferencesDefaults has run, which sets srego and sarego to
    // false. A test that only calls ResetState therefore sees another combination than a run
    // without a preferences file.
    bool prego = false;
    QString currentfile;
    // Test for nil with isEmpty, which is true for a null and for an empty QString. isNull is
    // false for a text that was set to "", so it would take that for a real folder.
    QString currentdir;                  // folder reference: empty text is nil
    QString currentgdir;                 // folder reference: empty text is nil
    QString savevolfile;                 // file reference: empty text is nil
    QString savevolfileold;              // file reference: empty text is nil
    Integer saveaction = 0;
    QString ButtonPressed;
    bool AlreadyDoneSaveCheck = false;
    QString author;
    bool oldpuzzle = false;
    Integer drop = 0;
    bool quitflag = false;
    bool ShowHelp = false;
    bool CustomWin = false;
    // Titles, texts and fonts of printouts and exports
    QString Puzzletitle;
    QString savepuzzletitle;
    QString instructions;
    QString saveinstructions;
    QString acrosstitle;
    QString downtitle;
    // Empty at start. The text of DefaultFooter arrives only through ApplyNoPreferencesDefaults or
    // other code that assigns it, so ResetState alone leaves no footer text.
    QString footer;
    QString Caption;
    QString cmess;
    bool message = false;
    QString PrintLanguage;
    QString titlefont;
    QString cluefont;
    QString puzzlefont;
    Integer titlesize = 0;
    Integer headingtype = 0;
    Integer cluesize = 0;
    Integer numbersize = 0;
    // Print options
    bool printpuzzle = false;
    bool printsolution = false;
    Integer solution = 0;
    Integer solutiontype = 0;
    bool printclues = false;
    bool printwordlist = false;
    bool printborder = false;
    Integer borderthickness = 0;
    // Independent of the text in footer: ApplyNoPreferencesDefaults fills the text and leaves this
    // switch alone.
    bool printfooter = false;
    bool PrintDate = false;
    bool printcolour = false;
    bool printpuzzcolour = false;
    bool printjumblesolclue = false;
    Integer blackouts = 0;
    Integer hints = 0;
    Integer cluecolumns = 0;
    bool answerlength = false;
    Integer wordlisttype = 0;
    bool Wordlistlines = false;
    Integer Lines = 0;
    Integer level = 0;
    Integer Communicative = 0;
    Integer scaletofit = 0;
    Integer flettercase = 0;
    Integer preview = 0;
    Integer misscnt = 0;
    Integer totalpages = 0;
    Integer padpuzzleheader = 0;
    // The scale starts at 0 and has to be set before anything divides by it, since a
    // floating-point division by 0 gives infinity or NaN and does not stop the program.
    double scalecrossx = 0;
    double scalecrossy = 0;
    PicturePtr tempic;
    PicturePtr tempic2;
    PicturePtr tempic3;
    PicturePtr tempic4;
    // Print colours
    QColor HeaderColour = QColor(0, 0, 0);
    // Black is written out because a default-constructed QColor is an invalid colour, not black;
    // isValid would be false for it.
    QColor InstructionColour = QColor(0, 0, 0);
    QColor PuzzleColour = QColor(0, 0, 0);
    QColor WordlistHeadingColour = QColor(0, 0, 0);
    QColor WordlistColour = QColor(0, 0, 0);
    QColor BorderColour = QColor(0, 0, 0);
    QColor FooterColour = QColor(0, 0, 0);
    QColor BoxfillColour = QColor(0, 0, 0);
    // Web export
    Integer htmltype = 0;
    // On from the start, unlike the print switches above, which start off.
    // ApplyNoPreferencesDefaults does not change it.
    bool printhtmlsol = true;
    bool showhtmlclues = false;
    // The web colours start as valid black, so neither their value nor isValid can tell a chosen
    // black from one never set; HTMLColoursChosen carries that difference.
    QColor HTMLTitleColor = QColor(0, 0, 0);
    QColor HTMLBkgndColor = QColor(0, 0, 0);
    QColor HTMLTextColor = QColor(0, 0, 0);
    // A text of its own next to the QColor. Assigning one does not update the other, so both have
    // to be written when the colour changes.
    QString HTMLTitleHexColor;
    QString HTMLBkgndHexColor;
    QString HTMLTextHexColor;
    bool HTMLColoursChosen = false; // the web colours were set in this run (defaults or OK)
    // Clipboard copy
    PicturePtr cliptemp;
    Integer ScaleCrossClip = 0;
    bool CopyToClip = false;
    // Grid view, grid picture and highlight
    PicturePtr Buffpicture;
    PicturePtr Clipart;
    Integer newbmp = 0;
    bool showgrid = false;
    bool stretch = false;
    Integer gposition = 0;
    Integer xbox = 0;
    Integer ybox = 0;
    Integer xs = 0;
    double scalex = 0;
    double scaley = 0;
    Integer oldx = 0;
    Integer oldy = 0;
    double pscalex = 0;
    double pscaley = 0;
    QString pad;
    Integer regen = 0;
    Integer oldpick = 0;
    Integer Oldir = 0;
    Integer OldL = 0;
    bool stophighlight = false;
    QString tempshapename;
    Integer xblankcntop = 0;
    Integer xblankcntbottom = 0;
    Integer yblankcntop = 0;
    Integer yblankcntbottom = 0;
    // Jumbles
    QString Jumbleword;
    QString JumbleClue;
    PicturePtr Jumbleart;
    // Dictionary
    std::shared_ptr<ADictionary> myDictionary;
    // A plain pointer, so assigning null, as ResetState does, closes no database. myDictionary
    // differs: resetting it gives up one share, and a copy held elsewhere keeps the dictionary
    // alive.
    sqlite3* mDBSQLite = nullptr;
    bool TheirDict = false;
    bool dictbuild = false;
    Integer initmsg = 0;
    Integer showprompt = 0;
    Integer MaxWords = 0;
    // Word-list reading and preferences words
    Integer sseparator = 0;
    Integer textformat = 0;
    QString RTFtext;
    Integer importfile = 0;
    QString tempsearchtime;
    QString Playerpassword;
};
// inline makes this one object for the whole program, although many files include the header;
// static would give each file a puzzle of its own. A file-scope object defined after the include
// is initialised later than this record, so its constructor may already use the properties.
inline State state;
} // namespace detail

// Crossword grid and grid view geometry
inline Array2<QString, 25, 20>& letter = detail::state.letter;
// A reference must have exactly the type of its member, bounds included. Writing 20, 25 here in
// place of 25, 20 would not compile, so the declarations below cannot drift from State in size.
inline Array2<Integer, 25, 20>& grid = detail::state.grid;
inline Array2<QString, 25, 20>& pletter = detail::state.pletter;
inline Array2<QString, 25, 20>& mletter = detail::state.mletter;
inline Array2<QString, 25, 20>& lettertemp = detail::state.lettertemp;
inline Array2<Integer, 25, 20>& clnum = detail::state.clnum;
inline Array2<Integer, 25, 20>& gridx = detail::state.gridx;
inline Array2<Integer, 25, 20>& gridy = detail::state.gridy;
inline Array2<Integer, 20, 25>& shapegrid = detail::state.shapegrid;
inline Array2<bool, 20, 25>& GridSelected = detail::state.GridSelected;
inline Integer& xzone = detail::state.xzone;
inline Integer& yzone = detail::state.yzone;
inline Integer& oldxzone = detail::state.oldxzone;
inline Integer& oldyzone = detail::state.oldyzone;
// Input words, placed words and unused words
inline Array1<QString, 200>& words = detail::state.words;
inline Array1<QString, 200>& clues = detail::state.clues;
inline Integer& wcnt = detail::state.wcnt;
// std has a list, a fill and a search too. A file that opens both namespaces with using-directives
// can find these short names ambiguous, so Globals:: in front is the dependable form.
inline Array1<QString, 200>& list = detail::state.list;
// The compiler checks the type but not the name: bound to listy by mistake, this would still
// compile, and two properties would then share one table. Compare both names when adding a line.
inline Array1<Integer, 200>& listx = detail::state.listx;
inline Array1<Integer, 200>& listy = detail::state.listy;
inline Array1<Integer, 200>& listd = detail::state.listd;
inline Array1<QString, 200>& clist = detail::state.clist;
// A change here or in list does not reach the window by itself; the placed list follows when
// FillView::listsChanged is called.
inline Integer& totalwords = detail::state.totalwords;
inline Integer& pick = detail::state.pick;
inline Array1<QString, 200>& ulist = detail::state.ulist;
// After a change of ulist or ucnt the view has to be told with ListsChange::unused set, as that
// flag is what has the unused list refilled.
inline Integer& ucnt = detail::state.ucnt;
inline Integer& upick = detail::state.upick;
// Working state of the fill
inline QString& currword = detail::state.currword;
inline QString& currentclue = detail::state.currentclue;
inline Integer& pdir = detail::state.pdir;
inline Integer& check = detail::state.check;
inline Integer& section = detail::state.section;
inline Integer& startpos = detail::state.startpos;
inline Integer& lettercase = detail::state.lettercase;
inline Integer& applyshape = detail::state.applyshape;
inline Integer& Puzzleshape = detail::state.Puzzleshape;
inline Integer& usearch = detail::state.usearch;
inline Integer& search = detail::state.search;
inline Integer& relnum = detail::state.relnum;
inline Integer& renlet = detail::state.renlet;
inline Integer& reolet = detail::state.reolet;
inline Integer& searchtime = detail::state.searchtime;
inline Integer& manualmode = detail::state.manualmode;
inline QString& manualtext = detail::state.manualtext;
inline Integer& manualtries = detail::state.manualtries;
// Second grid
inline Array2<QString, 25, 20>& fletter = detail::state.fletter;
inline Array2<QString, 50, 50>& fill = detail::state.fill;
// Write this together with fill, as FillerLetters::draw does. FillerLetters::at reads fill for an
// A to Z alphabet and filldraw for any other, so changing only one shows up for some word lists
// and not for others.
inline Array2<double, 25, 20>& filldraw = detail::state.filldraw;
inline Array1<QString, 200>& fwords = detail::state.fwords;
inline Array1<QString, 200>& fclues = detail::state.fclues;
inline Integer& fwcnt = detail::state.fwcnt;
// An Alphabet takes its letters from these words when it is built and keeps its own copy. After
// the words change, call FillerLetters::ofPlacedWords again, or the fillers still follow the old
// ones.
inline Array1<QString, 200>& flist = detail::state.flist;
inline Array1<Integer, 200>& flistx = detail::state.flistx;
inline Array1<Integer, 200>& flisty = detail::state.flisty;
inline Array1<Integer, 200>& flistd = detail::state.flistd;
inline Array1<QString, 200>& currfclues = detail::state.currfclues;
// With 0 no word is read, and ofPlacedWords returns the plain alphabet A to Z.
inline Integer& ftotalwords = detail::state.ftotalwords;
inline Integer& fxzone = detail::state.fxzone;
inline Integer& fyzone = detail::state.fyzone;
inline Integer& direction = detail::state.direction;
inline Array1<Integer, 3>& wordir = detail::state.wordir;
inline Integer& currentclueless = detail::state.currentclueless;
// Copy tables
inline Array1<QString, 200>& listtemp = detail::state.listtemp;
inline Array1<Integer, 200>& listdtemp = detail::state.listdtemp;
inline Array1<Integer, 200>& listxtemp = detail::state.listxtemp;
inline Array1<Integer, 200>& listytemp = detail::state.listytemp;
inline Array1<QString, 200>& clisttemp = detail::state.clisttemp;
inline Array1<QString, 200>& ulisttemp = detail::state.ulisttemp;
// Clue numbering
inline Integer& ac = detail::state.ac;
inline Integer& dc = detail::state.dc;
inline Array1<Integer, 200>& aq = detail::state.aq;
inline Array1<Integer, 200>& dq = detail::state.dq;
inline Array1<Integer, 200>& acl = detail::state.acl;
inline Array1<Integer, 200>& dcl = detail::state.dcl;
inline Array1<Integer, 200>& clue = detail::state.clue;
// Arrays of the other puzzle types
inline Array1<QString, 200>& anagram = detail::state.anagram;
inline Array1<Integer, kCodeLettersMax>& solet = detail::state.solet;
// Positions count from 1 but QString counts from 0, so letter 3 is at(2), a C in the starting
// alphabet. A replacement must have at most kCodeLettersMax characters, or its last positions have
// no element in solet.
inline QString& codeletters = detail::state.codeletters;
// GrowArray has no bound in its type, so unlike the fixed tables this line does not show the
// starting 30, and a different number in State would go unnoticed here.
inline GrowArray<QString>& Jword = detail::state.Jword;
inline GrowArray<Integer>& jpos = detail::state.jpos;
inline GrowArray<QString>& jclues = detail::state.jclues;
inline Array1<QString, 8>& circlet = detail::state.circlet;
inline Array1<QString, 8>& circletsol = detail::state.circletsol;
// Growable arrays
inline GrowArray<Integer>& ranlist = detail::state.ranlist;
inline GrowArray<Integer>& t = detail::state.t;
inline GrowArray<Integer>& ran = detail::state.ran;
inline GrowArray<QString>& TempFlist = detail::state.TempFlist;
inline GrowArray<QString>& TempFClues = detail::state.TempFClues;
inline GrowArray<QString>& tempwc = detail::state.tempwc;
inline GrowArray<QString>& dictwordlist = detail::state.dictwordlist;
inline GrowArray<QString>& dictclues = detail::state.dictclues;
// Colour arrays
inline Array1<QColor, 10>& ColourPit = detail::state.ColourPit;
inline Array1<QColor, 10>& Colourit = detail::state.Colourit;
// Puzzle type and command state
inline Integer& worksheet = detail::state.worksheet;
inline Integer& Pworksheet = detail::state.Pworksheet;
inline Integer& wordplacement = detail::state.wordplacement;
inline Integer& loadpuzzle = detail::state.loadpuzzle;
inline bool& editlistbox = detail::state.editlistbox;
inline Integer& exporttype = detail::state.exporttype;
inline QString& rsMyModule = detail::state.rsMyModule;
// Document state
inline bool& gsavecrossword = detail::state.gsavecrossword;
inline bool& srego = detail::state.srego;
inline bool& sarego = detail::state.sarego;
inline bool& prego = detail::state.prego;
inline QString& currentfile = detail::state.currentfile;
inline QString& currentdir = detail::state.currentdir;
inline QString& currentgdir = detail::state.currentgdir;
inline QString& savevolfile = detail::state.savevolfile;
inline QString& savevolfileold = detail::state.savevolfileold;
inline Integer& saveaction = detail::state.saveaction;
inline QString& ButtonPressed = detail::state.ButtonPressed;
inline bool& AlreadyDoneSaveCheck = detail::state.AlreadyDoneSaveCheck;
inline QString& author = detail::state.author;
inline bool& oldpuzzle = detail::state.oldpuzzle;
inline Integer& drop = detail::state.drop;
inline bool& quitflag = detail::state.quitflag;
inline bool& ShowHelp = detail::state.ShowHelp;
inline bool& CustomWin = detail::state.CustomWin;
// Titles, texts and fonts of printouts and exports
inline QString& Puzzletitle = detail::state.Puzzletitle;
inline QString& savepuzzletitle = detail::state.savepuzzletitle;
inline QString& instructions = detail::state.instructions;
inline QString& saveinstructions = detail::state.saveinstructions;
inline QString& acrosstitle = detail::state.acrosstitle;
inline QString& downtitle = detail::state.downtitle;
inline QString& footer = detail::state.footer;
inline QString& Caption = detail::state.Caption;
inline QString& cmess = detail::state.cmess;
inline bool& message = detail::state.message;
inline QString& PrintLanguage = detail::state.PrintLanguage;
inline QString& titlefont = detail::state.titlefont;
inline QString& cluefont = detail::state.cluefont;
inline QString& puzzlefont = detail::state.puzzlefont;
inline Integer& titlesize = detail::state.titlesize;
inline Integer& headingtype = detail::state.headingtype;
inline Integer& cluesize = detail::state.cluesize;
inline Integer& numbersize = detail::state.numbersize;
// Print options
inline bool& printpuzzle = detail::state.printpuzzle;
inline bool& printsolution = detail::state.printsolution;
inline Integer& solution = detail::state.solution;
inline Integer& solutiontype = detail::state.solutiontype;
inline bool& printclues = detail::state.printclues;
inline bool& printwordlist = detail::state.printwordlist;
inline bool& printborder = detail::state.printborder;
inline Integer& borderthickness = detail::state.borderthickness;
inline bool& printfooter = detail::state.printfooter;
inline bool& PrintDate = detail::state.PrintDate;
inline bool& printcolour = detail::state.printcolour;
inline bool& printpuzzcolour = detail::state.printpuzzcolour;
inline bool& printjumblesolclue = detail::state.printjumblesolclue;
inline Integer& blackouts = detail::state.blackouts;
inline Integer& hints = detail::state.hints;
inline Integer& cluecolumns = detail::state.cluecolumns;
inline bool& answerlength = detail::state.answerlength;
inline Integer& wordlisttype = detail::state.wordlisttype;
inline bool& Wordlistlines = detail::state.Wordlistlines;
inline Integer& Lines = detail::state.Lines;
inline Integer& level = detail::state.level;
inline Integer& Communicative = detail::state.Communicative;
inline Integer& scaletofit = detail::state.scaletofit;
inline Integer& flettercase = detail::state.flettercase;
inline Integer& preview = detail::state.preview;
inline Integer& misscnt = detail::state.misscnt;
inline Integer& totalpages = detail::state.totalpages;
inline Integer& padpuzzleheader = detail::state.padpuzzleheader;
inline double& scalecrossx = detail::state.scalecrossx;
inline double& scalecrossy = detail::state.scalecrossy;
inline PicturePtr& tempic = detail::state.tempic;
inline PicturePtr& tempic2 = detail::state.tempic2;
inline PicturePtr& tempic3 = detail::state.tempic3;
inline PicturePtr& tempic4 = detail::state.tempic4;
// Print colours
inline QColor& HeaderColour = detail::state.HeaderColour;
inline QColor& InstructionColour = detail::state.InstructionColour;
inline QColor& PuzzleColour = detail::state.PuzzleColour;
inline QColor& WordlistHeadingColour = detail::state.WordlistHeadingColour;
inline QColor& WordlistColour = detail::state.WordlistColour;
inline QColor& BorderColour = detail::state.BorderColour;
inline QColor& FooterColour = detail::state.FooterColour;
inline QColor& BoxfillColour = detail::state.BoxfillColour;
// Web export
inline Integer& htmltype = detail::state.htmltype;
inline bool& printhtmlsol = detail::state.printhtmlsol;
inline bool& showhtmlclues = detail::state.showhtmlclues;
inline QColor& HTMLTitleColor = detail::state.HTMLTitleColor;
inline QColor& HTMLBkgndColor = detail::state.HTMLBkgndColor;
inline QColor& HTMLTextColor = detail::state.HTMLTextColor;
inline QString& HTMLTitleHexColor = detail::state.HTMLTitleHexColor;
inline QString& HTMLBkgndHexColor = detail::state.HTMLBkgndHexColor;
inline QString& HTMLTextHexColor = detail::state.HTMLTextHexColor;
inline bool& HTMLColoursChosen = detail::state.HTMLColoursChosen;
// Clipboard copy
inline PicturePtr& cliptemp = detail::state.cliptemp;
inline Integer& ScaleCrossClip = detail::state.ScaleCrossClip;
inline bool& CopyToClip = detail::state.CopyToClip;
// Grid view, grid picture and highlight
inline PicturePtr& Buffpicture = detail::state.Buffpicture;
inline PicturePtr& Clipart = detail::state.Clipart;
inline Integer& newbmp = detail::state.newbmp;
inline bool& showgrid = detail::state.showgrid;
inline bool& stretch = detail::state.stretch;
inline Integer& gposition = detail::state.gposition;
inline Integer& xbox = detail::state.xbox;
inline Integer& ybox = detail::state.ybox;
inline Integer& xs = detail::state.xs;
inline double& scalex = detail::state.scalex;
inline double& scaley = detail::state.scaley;
inline Integer& oldx = detail::state.oldx;
inline Integer& oldy = detail::state.oldy;
inline double& pscalex = detail::state.pscalex;
inline double& pscaley = detail::state.pscaley;
inline QString& pad = detail::state.pad;
inline Integer& regen = detail::state.regen;
inline Integer& oldpick = detail::state.oldpick;
inline Integer& Oldir = detail::state.Oldir;
inline Integer& OldL = detail::state.OldL;
inline bool& stophighlight = detail::state.stophighlight;
inline QString& tempshapename = detail::state.tempshapename;
inline Integer& xblankcntop = detail::state.xblankcntop;
inline Integer& xblankcntbottom = detail::state.xblankcntbottom;
inline Integer& yblankcntop = detail::state.yblankcntop;
inline Integer& yblankcntbottom = detail::state.yblankcntbottom;
// Jumbles
inline QString& Jumbleword = detail::state.Jumbleword;
inline QString& JumbleClue = detail::state.JumbleClue;
inline PicturePtr& Jumbleart = detail::state.Jumbleart;
// Dictionary
inline std::shared_ptr<ADictionary>& myDictionary = detail::state.myDictionary;
// A reference to the pointer itself, not to the database: an assignment changes the shared handle,
// and its address is that of the member in State, as a call like sqlite3_open needs to store the
// new handle.
inline sqlite3*& mDBSQLite = detail::state.mDBSQLite;
inline bool& TheirDict = detail::state.TheirDict;
inline bool& dictbuild = detail::state.dictbuild;
inline Integer& initmsg = detail::state.initmsg;
inline Integer& showprompt = detail::state.showprompt;
// Has no effect on the size of the word tables: they end at element 200 whatever number stands
// here.
inline Integer& MaxWords = detail::state.MaxWords;
// Word-list reading and preferences words
inline Integer& sseparator = detail::state.sseparator;
inline Integer& textformat = detail::state.textformat;
inline QString& RTFtext = detail::state.RTFtext;
inline Integer& importfile = detail::state.importfile;
// Text, while searchtime is a number, so a value needs converting on its way between them.
// QString::toLongLong gives 0 for text that is not a number; its ok argument tells that from a
// real 0.
inline QString& tempsearchtime = detail::state.tempsearchtime;
inline QString& Playerpassword = detail::state.Playerpassword;

// Puts every property back to its value at program start.
void ResetState();

// The values the preferences reader gives when there is no preferences file.
void ApplyNoPreferencesDefaults();

// The footer printed when the preferences give none.
QString DefaultFooter();

} // namespace Globals
