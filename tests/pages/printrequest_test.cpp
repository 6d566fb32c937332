// The description of a print on the pages' floor, with no window: what preparePrint leaves
// for each kind of type (worked out from what each type's dialog does on OK), the defaults a
// dialog shows at its opening, the lists it writes, and that a dialog's own state read back
// into a description and prepared again is left as it was.
#include "print/printrequest.h"
#include "pages/printrequest_fixture.h"

#include "model/fill.h"
#include "model/globals.h"
#include "print/puzzlepages.h"
#include "text/app.h"

#include <gtest/gtest.h>

#include <tuple>

namespace {

using PrintRequest::PrintLists;
using PrintRequest::PrintOptions;
using PrintRequest::preparePrint;

class PrintRequestTest : public ::testing::Test {
protected:
    void SetUp() override { printrequesttest::resetForPrint(); }
    void TearDown() override { Globals::ResetState(); }

    static PrintLists fruit(bool placed) { return printrequesttest::fruit(placed); }

    static PrintOptions typed()
    {
        PrintOptions o;
        o.title = QStringLiteral("Fruit");
        o.instructions = QStringLiteral("Find the fruit.\rAll of it.");
        return o;
    }

    PuzzlePages pages_{nullptr};
};

TEST_F(PrintRequestTest, WritesTheListsAsAWordSourceHandsThemOver)
{
    using namespace Globals;
    // A word no cell can hold (a lone combining mark) is left out with its clue.
    PrintLists lists = fruit(true);
    lists.words.insert(1, QString(QChar(0x0301)));
    lists.clues.insert(1, QStringLiteral("Dropped"));
    preparePrint(11, lists, typed());
    EXPECT_EQ(fwcnt, 4);
    EXPECT_EQ(ftotalwords, 4);
    EXPECT_EQ(fwords(2), QStringLiteral("PEAR"));
    EXPECT_EQ(fclues(2), QStringLiteral("Pear-shaped"));
    EXPECT_EQ(flist(4), QStringLiteral("LEMON"));
    EXPECT_TRUE(fwords(5).isEmpty());

    // Words that are not the crossword's placed ones leave the placed list alone.
    flist(1) = QStringLiteral("KEPT");
    ftotalwords = 9;
    PrintLists input = fruit(false);
    input.words.removeLast();
    preparePrint(11, input, typed());
    EXPECT_EQ(fwcnt, 3);
    EXPECT_EQ(flist(1), QStringLiteral("KEPT"));
    EXPECT_EQ(ftotalwords, 9);

    // As handed over: nothing is written.
    fwords(1) = QStringLiteral("MINE");
    preparePrint(11, PrintLists::handedOver(), typed());
    EXPECT_EQ(fwords(1), QStringLiteral("MINE"));
    EXPECT_EQ(fwcnt, 3);
}

TEST_F(PrintRequestTest, TakesWhatEachTypesOkComputes)
{
    using namespace Globals;
    PrintOptions o = typed();
    o.answerLengths = true;
    o.clueStyle = 9;
    preparePrint(1, PrintLists::handedOver(), o);
    EXPECT_EQ(worksheet, 1);
    EXPECT_EQ(Puzzletitle, QStringLiteral("Fruit"));
    // A carriage return prints as a blank; the standard crossword keeps its copies.
    EXPECT_EQ(instructions, QStringLiteral("Find the fruit. All of it."));
    EXPECT_EQ(savepuzzletitle, QStringLiteral("Fruit"));
    EXPECT_EQ(saveinstructions, QStringLiteral("Find the fruit. All of it."));
    EXPECT_EQ(wordlisttype, 1); // a style the buttons do not offer prints plain
    EXPECT_TRUE(answerlength);

    // The no-peeky crossword never appends lengths; its pair is not the standard one's.
    savepuzzletitle.clear();
    o.clueStyle = 3;
    preparePrint(4, PrintLists::handedOver(), o);
    EXPECT_FALSE(answerlength);
    EXPECT_EQ(wordlisttype, 3);
    EXPECT_TRUE(savepuzzletitle.isEmpty());

    // The communicative crossword's sheets.
    o.sheets = 2;
    preparePrint(2, PrintLists::handedOver(), o);
    EXPECT_EQ(Communicative, 2);

    // A solution page prints its puzzle too.
    o.puzzle = false;
    o.solution = true;
    preparePrint(13, PrintLists::handedOver(), o);
    EXPECT_TRUE(printpuzzle);
    EXPECT_TRUE(printsolution);
    EXPECT_EQ(solution, 0);
    EXPECT_EQ(Lines, 2);
}

TEST_F(PrintRequestTest, LaysTheFindAWordFamilysGridsAtTheirSizes)
{
    using namespace Globals;
    struct Case {
        Globals::Integer type, style, width, height, shownStyle;
    };
    // The find-a-word takes the size asked; the clue find-a-word prints on 18 by 18 with its
    // crossword clues unless anagram or mystery; the circle on 20 by 8.
    const Case cases[] = {{5, 2, 12, 10, 2}, {6, 1, 12, 10, 4}, {6, 3, 12, 10, 3}, {7, 4, 12, 10, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        PrintOptions o = typed();
        o.clueStyle = c.style;
        o.gridWidth = c.width;
        o.gridHeight = c.height;
        preparePrint(c.type, fruit(false), o);
        const std::pair<Integer, Integer> size = c.type == 5 ? std::pair<Integer, Integer>{12, 10}
                                                 : c.type == 6 ? std::pair<Integer, Integer>{18, 18}
                                                               : std::pair<Integer, Integer>{20, 8};
        EXPECT_EQ(fxzone, size.first);
        EXPECT_EQ(fyzone, size.second);
        EXPECT_EQ(wordlisttype, c.shownStyle);
        // The grid is laid: every word placed, each letter in its cell.
        EXPECT_EQ(ftotalwords, 4);
        EXPECT_TRUE(fwordsLeftOut().isEmpty());
        EXPECT_FALSE(fletter(flistx(1), flisty(1)).isEmpty());
    }
}

TEST_F(PrintRequestTest, GivesTheDefaultTextsTheDialogsOpenWith)
{
    using namespace Globals;
    PrintOptions o;
    o.direction = 1;
    preparePrint(5, fruit(false), o);
    EXPECT_EQ(Puzzletitle, QStringLiteral("Find-A-Word Puzzle"));
    EXPECT_EQ(instructions, App::kInstruct9() + QStringLiteral("(Hint: 4 directions)"));
    // The clue find-a-word opens on its crossword clues, without the hint.
    preparePrint(6, fruit(false), o);
    EXPECT_EQ(Puzzletitle, QStringLiteral("Clue Find-A-Word Puzzle"));
    EXPECT_EQ(instructions, App::kInstruct12());
    // A typed title stays; the instructions are still the default.
    o.title = QStringLiteral("Mine");
    preparePrint(8, fruit(true), o);
    EXPECT_EQ(Puzzletitle, QStringLiteral("Mine"));
    EXPECT_EQ(instructions, App::kInstruct13());
    // The clueless crossword's default is that of the message switch it opens on.
    message = false;
    o.clues = true;
    preparePrint(3, fruit(false), o);
    EXPECT_EQ(instructions, App::kInstruct5());
    EXPECT_TRUE(message);
    EXPECT_TRUE(printclues);
}

TEST_F(PrintRequestTest, TheCluelessCrosswordPrintsOnTheCrosswordsGridOrOnAGridOfItsOwn)
{
    using namespace Globals;
    PrintOptions o = typed();
    o.level = 0;
    o.secretMessage = QStringLiteral("RAIN");
    PrintLists fromCrossword = fruit(false);
    fromCrossword.fromCrossword = true;
    totalwords = 3;
    preparePrint(3, fromCrossword, o);
    EXPECT_EQ(currentclueless, 1);
    EXPECT_EQ(fxzone, 25);
    EXPECT_EQ(fyzone, 20);
    EXPECT_EQ(ftotalwords, 3); // the crossword's placed words
    EXPECT_EQ(level, 1);
    EXPECT_EQ(cmess, QStringLiteral("RAIN"));
    EXPECT_FALSE(Wordlistlines);

    preparePrint(3, fruit(false), o);
    EXPECT_EQ(currentclueless, 0);
    EXPECT_EQ(fxzone, 15);
    EXPECT_EQ(fyzone, 15);
    EXPECT_GT(ftotalwords, 0);
    // The crossword keeps its own size.
    EXPECT_EQ(xzone, 25);
    EXPECT_EQ(yzone, 20);
}

TEST_F(PrintRequestTest, TheJumblesTakeTheirSecretWordAndLetterCase)
{
    using namespace Globals;
    lettercase = 0;
    flettercase = 1;
    PrintOptions o = typed();
    preparePrint(9, fruit(true), o);
    // The first row and its clue, as the dialog opens; the puzzle's letter case.
    EXPECT_EQ(Jumbleword, QStringLiteral("APPLE"));
    EXPECT_EQ(JumbleClue, QStringLiteral("Red or green"));
    EXPECT_EQ(flettercase, 0);

    o.secretWord = QStringLiteral("PLUM");
    o.letterCase = 1;
    o.caption = QStringLiteral("Under the picture");
    preparePrint(10, PrintLists::handedOver(), o);
    EXPECT_EQ(Jumbleword, QStringLiteral("PLUM"));
    EXPECT_EQ(JumbleClue, QStringLiteral("Purple"));
    EXPECT_EQ(flettercase, 1);
    EXPECT_EQ(Caption, QStringLiteral("Under the picture"));

    // The find-a-word keeps its own letter case unless one is asked.
    flettercase = 0;
    lettercase = 1;
    preparePrint(5, fruit(false), PrintOptions{});
    EXPECT_EQ(flettercase, 0);
    EXPECT_EQ(lettercase, 1);
}

// A dialog reads the state its controls wrote into a description and prepares it: every
// option then stands as it stood.
TEST_F(PrintRequestTest, TheStateReadBackAndPreparedAgainStaysAsItWas)
{
    using namespace Globals;
    PrintOptions first = typed();
    first.solution = true;
    first.border = false;
    first.footer = true;
    first.date = false;
    first.colour = true;
    first.wordList = true;
    first.answerLengths = false;
    first.solutionClue = true;
    first.clueStyle = 2;
    first.hints = 3;
    first.columns = 1;
    first.gridStyle = 2;
    first.letterCase = 0;
    first.direction = 2;
    first.level = 3;
    first.sheets = 1;
    first.answerLines = 3;
    first.language = QStringLiteral("fr");
    first.footerText = QStringLiteral("Page *PageNumber*");
    first.titleFont = QStringLiteral("Times New Roman");
    first.clueFont = QStringLiteral("Courier New");
    first.puzzleFont = QStringLiteral("Times New Roman");
    first.titleSize = 24;
    first.clueSize = 14;
    first.numberSize = 9;
    first.acrossTitle = QStringLiteral("Horizontal");
    first.downTitle = QStringLiteral("Vertical");
    first.solutionType = 2;
    for (const Globals::Integer type : {1, 2, 9, 11, 13}) {
        SCOPED_TRACE(type);
        preparePrint(type, fruit(true), first);
        const PrintOptions read = PrintOptions::current();
        preparePrint(type, PrintLists::handedOver(), read);
        const PrintOptions again = PrintOptions::current();
        EXPECT_EQ(again.title, read.title);
        EXPECT_EQ(again.instructions, read.instructions);
        EXPECT_EQ(std::make_tuple(again.puzzle, again.clues, again.solution, again.wordList, again.border, again.footer,
                                  again.date, again.colour, again.answerLengths, again.solutionClue),
                  std::make_tuple(read.puzzle, read.clues, read.solution, read.wordList, read.border, read.footer,
                                  read.date, read.colour, read.answerLengths, read.solutionClue));
        EXPECT_EQ(std::make_tuple(again.clueStyle, again.hints, again.columns, again.gridStyle, again.direction,
                                  again.level, again.sheets, again.answerLines, again.titleSize, again.clueSize,
                                  again.numberSize, again.solutionType),
                  std::make_tuple(read.clueStyle, read.hints, read.columns, read.gridStyle, read.direction,
                                  read.level, read.sheets, read.answerLines, read.titleSize, read.clueSize,
                                  read.numberSize, read.solutionType));
        EXPECT_EQ(QStringList({again.language, again.footerText, again.titleFont, again.clueFont, again.puzzleFont,
                               again.acrossTitle, again.downTitle, again.secretWord, again.secretClue}),
                  QStringList({read.language, read.footerText, read.titleFont, read.clueFont, read.puzzleFont,
                               read.acrossTitle, read.downTitle, read.secretWord, read.secretClue}));
        // And the options asked are those that print.
        EXPECT_EQ(cluecolumns, 1);
        EXPECT_EQ(hints, 3);
        EXPECT_EQ(footer, QStringLiteral("Page *PageNumber*"));
        EXPECT_EQ(acrosstitle, QStringLiteral("Horizontal"));
        EXPECT_EQ(titlesize, 24);
        EXPECT_EQ(PrintLanguage, QStringLiteral("fr"));
    }
}

} // namespace
