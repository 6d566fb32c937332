#include "print/printrequest.h"

#include "model/fill.h"
#include "print/puzzlepages.h"
#include "text/letters.h"

namespace PrintRequest {

namespace {

bool findAWordFamily(Integer type) { return type >= 5 && type <= 7; }
bool jumbleFamily(Integer type) { return type == 8 || type == 9 || type == 10 || type == 12; }

// The clue style the type's dialog prints with: the crossword and find-a-word dialogs take
// it from their style buttons (Plain when none is offered), the clue find-a-word from its own
// (its crossword clues unless anagram or mystery); the others keep the style they are given.
Integer styleOf(Integer type, Integer style)
{
    switch (type) {
    case 1:
    case 4:
    case 5:
    case 7: return style >= 1 && style <= 3 ? style : 1;
    case 6: return style >= 2 && style <= 4 ? style : 4;
    default: return style;
    }
}

void writeLists(Integer type, const PrintLists& lists)
{
    using namespace Globals;
    if (lists.asHandedOver)
        return;
    // A word no cell can hold is left out, as every word source leaves it out.
    QStringList kept, keptClues;
    for (qsizetype k = 0; k < lists.words.size() && kept.size() < fwords.ubound(); ++k) {
        const QString word = Letters::composed(lists.words.at(k));
        if (Letters::holdsNonCellCharacter(word))
            continue;
        kept << word;
        keptClues << (k < lists.clues.size() ? lists.clues.at(k) : QString());
    }
    for (Integer i = 0; i <= fwords.ubound(); ++i) {
        fwords(i).clear();
        fclues(i).clear();
        if (lists.placed)
            flist(i).clear();
    }
    const Integer n = kept.size();
    for (Integer k = 1; k <= n; ++k) {
        fwords(k) = kept.at(k - 1);
        fclues(k) = keptClues.at(k - 1);
        if (lists.placed)
            flist(k) = kept.at(k - 1);
    }
    fwcnt = n;
    if (lists.placed)
        ftotalwords = n;
    if (lists.fromCrossword && (type == 3 || type == 6))
        ftotalwords = totalwords;
    if (type == 3)
        currentclueless = lists.fromCrossword ? 1 : 0;
}

void writeOptions(Integer type, const PrintOptions& o)
{
    using namespace Globals;
    PrintLanguage = o.language;
    footer = o.footerText;
    titlefont = o.titleFont;
    cluefont = o.clueFont;
    puzzlefont = o.puzzleFont;
    titlesize = o.titleSize;
    cluesize = o.clueSize;
    numbersize = o.numberSize;
    acrosstitle = o.acrossTitle;
    downtitle = o.downTitle;
    solutiontype = o.solutionType;

    printpuzzle = o.puzzle || o.solution;
    printsolution = o.solution;
    solution = 0;
    // The clue find-a-word's dialog has no box for its list (its print always has it): the
    // Clues box of the other dialogs keeps what the teacher set. The circle's Border box
    // prints the circle's footer, not every later print's: the Footer box keeps its own.
    if (type != 6)
        printclues = o.clues;
    printwordlist = o.wordList;
    printborder = o.border;
    printfooter = o.footer;
    PrintDate = o.date;
    printpuzzcolour = o.colour;
    if (type == 7)
        printcolour = o.colour;
    answerlength = type == 4 ? false : o.answerLengths;
    printjumblesolclue = o.solutionClue;
    wordlisttype = styleOf(type, o.clueStyle);
    hints = o.hints;
    cluecolumns = o.columns;
    blackouts = o.gridStyle;
    direction = o.direction;
    if (type == 2)
        Communicative = o.sheets;
    if (type == 13)
        Lines = o.answerLines;

    const Integer shownCase = o.letterCase >= 0 ? o.letterCase : type == 5 ? flettercase : lettercase;
    switch (type) {
    case 5: flettercase = shownCase; break;
    case 6: lettercase = shownCase; break;
    case 7:
        lettercase = shownCase;
        flettercase = shownCase;
        break;
    default:
        if (type >= 8)
            flettercase = shownCase;
        break;
    }
}

// The title and instructions the dialog shows at its opening for the options now written.
void defaultTexts(Integer type)
{
    using namespace Globals;
    PuzzlePages::instance().Instruct();
    if (type == 5 || type == 7)
        instructions = withHint(instructions);
}

void layClueless(const PrintOptions& o)
{
    using namespace Globals;
    Wordlistlines = false;
    cmess = o.secretMessage;
    level = o.level == 0 ? 1 : o.level;
    oldxzone = xzone;
    oldyzone = yzone;
    if (currentclueless == 1) {
        fxzone = xzone;
        fyzone = yzone;
    } else {
        xzone = yzone = fxzone = fyzone = 15;
        SetCWords();
        // The crossword keeps its own size whatever the fill leaves behind.
        xzone = oldxzone;
        yzone = oldyzone;
    }
    preview = 0;
}

void layFindAWord(Integer type, const PrintOptions& o)
{
    using namespace Globals;
    switch (type) {
    case 5:
        fxzone = o.gridWidth;
        fyzone = o.gridHeight;
        break;
    case 6: fxzone = fyzone = 18; break;
    default:
        fxzone = 20;
        fyzone = 8;
        break;
    }
    SetFwords();
    preview = 0;
}

void takeSecretWord(Integer type, const PrintOptions& o)
{
    using namespace Globals;
    if (!o.secretWord.isNull())
        Jumbleword = o.secretWord;
    else if (ftotalwords >= 1)
        Jumbleword = flist(1);
    if (!o.secretClue.isNull()) {
        JumbleClue = o.secretClue;
    } else {
        JumbleClue.clear();
        for (Integer k = 1; k <= ftotalwords; ++k)
            if (flist(k) == Jumbleword) {
                JumbleClue = fclues(k);
                break;
            }
    }
    if (type == 10) {
        Caption = o.caption;
        Jumbleart = o.cartoon;
    }
    solution = 0;
    printpuzzle = true;
}

// The letter case type `type` prints in: the crossword family's is the crossword's own (its
// dialogs have no popup for it), the others' the one their popup shows.
Integer printedCase(Integer type, const PrintOptions& o)
{
    using namespace Globals;
    if (type >= 1 && type <= 4)
        return lettercase;
    if (o.letterCase >= 0)
        return o.letterCase;
    return type == 5 ? flettercase : lettercase;
}

} // namespace

PrintDescription PrintDescription::solutionSheetOf() const
{
    PrintDescription d = *this;
    d.solutionSheet = true;
    d.footer = false;
    return d;
}

PrintDescription describe(Integer type, const PrintOptions& o)
{
    PrintDescription d;
    static_cast<PrintOptions&>(d) = o;
    d.type = type;
    d.instructions = o.instructions.isNull() ? QString() : cleanInstructions(o.instructions);
    d.puzzle = o.puzzle || o.solution;
    // The clue find-a-word's dialog has no box for its list: it always prints it.
    d.clues = type == 6 || o.clues;
    // The circle's Border box prints its footer too.
    d.footer = type == 7 ? o.footer || o.border : o.footer;
    d.answerLengths = type == 4 ? false : o.answerLengths;
    d.clueStyle = styleOf(type, o.clueStyle);
    d.letterCase = printedCase(type, o);
    if (type == 3)
        d.level = o.level == 0 ? 1 : o.level;
    return d;
}

PrintOptions PrintOptions::current()
{
    namespace G = Globals;
    PrintOptions o;
    o.title = G::Puzzletitle;
    o.instructions = G::instructions;
    o.puzzle = G::printpuzzle;
    o.clues = G::printclues;
    o.solution = G::printsolution;
    o.wordList = G::printwordlist;
    o.border = G::printborder;
    o.footer = G::printfooter;
    o.date = G::PrintDate;
    o.colour = G::printpuzzcolour;
    o.answerLengths = G::answerlength;
    o.solutionClue = G::printjumblesolclue;
    o.clueStyle = G::wordlisttype;
    o.hints = G::hints;
    o.columns = G::cluecolumns;
    o.gridStyle = G::blackouts;
    o.letterCase = G::lettercase;
    o.direction = G::direction;
    o.gridWidth = G::fxzone;
    o.gridHeight = G::fyzone;
    o.level = G::level;
    o.secretMessage = G::cmess;
    o.sheets = G::Communicative;
    o.secretWord = G::Jumbleword;
    o.secretClue = G::JumbleClue;
    o.caption = G::Caption;
    o.cartoon = G::Jumbleart;
    o.answerLines = G::Lines;
    o.language = G::PrintLanguage;
    o.footerText = G::footer;
    o.titleFont = G::titlefont;
    o.clueFont = G::cluefont;
    o.puzzleFont = G::puzzlefont;
    o.titleSize = G::titlesize;
    o.clueSize = G::cluesize;
    o.numberSize = G::numbersize;
    o.acrossTitle = G::acrosstitle;
    o.downTitle = G::downtitle;
    o.solutionType = G::solutiontype;
    return o;
}

PrintLists PrintLists::ofCrossword(Integer type)
{
    namespace G = Globals;
    PrintLists l;
    l.fromCrossword = true;
    switch (type) {
    case 1: l.asHandedOver = true; break;
    case 3:
    case 5:
    case 6:
    case 7:
        // The whole input list, placed or not; the clue find-a-word with its clues.
        for (Integer n = 1; n <= G::wcnt; ++n) {
            l.words << G::words(n);
            l.clues << (type == 6 ? G::clues(n) : QString());
        }
        break;
    default:
        // The placed words in placing order with their clues.
        l.placed = true;
        for (Integer n = 1; n <= G::totalwords; ++n) {
            l.words << G::list(n);
            l.clues << G::clist(n);
        }
        break;
    }
    return l;
}

PrintLists PrintLists::handedOver()
{
    PrintLists l;
    l.asHandedOver = true;
    return l;
}

namespace {

void takeTexts(Integer type, const PrintOptions& o)
{
    using namespace Globals;
    Puzzletitle = o.title;
    instructions = cleanInstructions(o.instructions);
    if (type == 1) {
        savepuzzletitle = Puzzletitle;
        saveinstructions = instructions;
    }
}

} // namespace

void takeTyped(Integer type, const PrintOptions& o)
{
    using namespace Globals;
    takeTexts(type, o);
    if (type == 5) {
        fxzone = o.gridWidth;
        fyzone = o.gridHeight;
    } else if (type == 7) {
        fxzone = 20;
        fyzone = 8;
    } else if (jumbleFamily(type)) {
        JumbleClue = o.secretClue;
        flettercase = o.letterCase >= 0 ? o.letterCase : lettercase;
        if (type == 10)
            Caption = o.caption;
    }
}

PrintDescription preparePrint(Integer type, const PrintLists& lists, const PrintOptions& options)
{
    using namespace Globals;
    worksheet = type;
    writeLists(type, lists);
    writeOptions(type, options);
    if (options.title.isNull() || options.instructions.isNull()) {
        defaultTexts(type);
        PrintOptions texts = options;
        if (texts.title.isNull())
            texts.title = Puzzletitle;
        if (texts.instructions.isNull())
            texts.instructions = instructions;
        takeTexts(type, texts);
    } else {
        takeTexts(type, options);
    }
    if (type == 3) {
        // The dialog shows the default of the message switch it opened on; its Message box
        // sets the switch from then on.
        message = options.clues;
        layClueless(options);
    } else if (findAWordFamily(type)) {
        layFindAWord(type, options);
    } else if (jumbleFamily(type)) {
        takeSecretWord(type, options);
    } else if (type == 11 || type == 13 || type == 15) {
        preview = 0;
    }
    PrintDescription d = describe(type, options);
    d.title = Puzzletitle;
    d.instructions = instructions;
    if (findAWordFamily(type)) {
        d.gridWidth = fxzone;
        d.gridHeight = fyzone;
    }
    if (jumbleFamily(type)) {
        d.secretWord = Jumbleword;
        d.secretClue = JumbleClue;
    }
    if (type == 3)
        d.wordListLines = Wordlistlines;
    return d;
}

QString cleanInstructions(const QString& text)
{
    QString out = text;
    out.replace(QChar(13), QChar(' '));
    return out;
}

QString directionCount(Integer d)
{
    static const char* const kCounts[] = {"2", "4", "8", ""};
    return d >= 0 && d < 4 ? QString::fromLatin1(kCounts[d]) : QString();
}

QString withHint(const QString& instructions)
{
    return instructions + QStringLiteral("(Hint: ") + directionCount(Globals::direction) + QStringLiteral(" directions)");
}

} // namespace PrintRequest
