// The printed titles and default instructions of the puzzle types, as the printout shows
// them: the texts themselves, not the table entries they come from.
#include "common/testing.h"

#include "mainwindow/mainwindow1.h"
#include "model/globals.h"
#include "platform/textlookup.h"

namespace {

using namespace Globals;

// One case of the table: type, style and message are fed in through the globals worksheet,
// wordlisttype and message, and the two texts are what Puzzletitle and instructions must hold
// afterwards.
struct TitleRow {
    Integer type, style;
    // Makes a difference in this table only for type 3, whose instructions end with the secret
    // message when true and with the space provided when false.
    bool message;
    const char* title;
    const char* instructions;
};

// The texts are compared whole, so the newline closing {1, 2}, the space closing the second type 3
// row and the missing full stops of types 7, 11 and 13 are part of what is expected.
const TitleRow kRows[] = {
    {1, 1, false, "Crossword Puzzle", "Instructions: Fill in each answer by using the clues below."},
    {1, 2, false, "Crossword Puzzle", "Instructions: Unscramble each anagram clue to find the answers\n"},
    {1, 3, false, "Crossword Puzzle",
     "Instructions: Fill in the missing letters in the clues to solve the crossword answers."},
    {2, 1, false, "Communicative Crossword Puzzle",
     "Instructions: You either have all the DOWN words or all the ACROSS words to begin. Working with a partner "
     "orally give a clue to one of the words to help solve the puzzle."},
    {3, 1, true, "Clueless Crossword",
     "Instructions: Crack the code below to complete the Crossword Puzzle. List the words as you find them and "
     "solve the secret message."},
    {3, 1, false, "Clueless Crossword",
     "Instructions: Crack the code below to complete the Crossword Puzzle. List the words as you find them in the "
     "space provided. "},
    {4, 1, false, "No Peeky Crossword Puzzle",
     "Instructions: Fill in each answer by answering the clues below. You are not told how long the words are in "
     "the puzzle or clue!!"},
    {4, 2, false, "No Peeky Crossword Puzzle",
     "Instructions: Unscramble each anagram clue to find the answers. You are not told how long the words are in "
     "the puzzle or clue!!"},
    {4, 3, false, "No Peeky Crossword Puzzle",
     "Instructions: Fill in the missing letters in the clues to solve the crossword answers. You are not told how "
     "long the words are in the puzzle or clue!!"},
    {5, 1, false, "Find-A-Word Puzzle", "Instructions: Find each word from the wordlist in the puzzle below."},
    {6, 2, false, "Clue Find-A-Word Puzzle",
     "Instructions: Unscramble each word and then find each word in the puzzle below."},
    {7, 3, false, "Circle Find-A-Word Puzzle",
     "Instructions: Fill in the missing letters and then find each word from the wordlist in the puzzle below"},
    {5, 4, false, "Find-A-Word Puzzle",
     "Instructions: Find as many words in the puzzle as you can and write them in the space provided."},
    {8, 1, false, "Word Jumble",
     "Unjumble each of the words and then use the boxed letters to form the final Jumble word."},
    {9, 1, false, "Clue Jumble",
     "Unjumble each of the words and then use the boxed letters to form the final Jumble word."},
    {10, 1, false, "Cartoon Jumble",
     "Unjumble each of the words and then use the boxed letters to form the final Jumble word."},
    {11, 1, false, "Word Match", "Find the word or phrase from Column B that best matches the word in Column A"},
    {12, 1, false, "Code Words",
     "Use the clues to help solve the Code Words and then crack the code to find the solution word."},
    {13, 1, false, "Word Definitions", "Write a definition in Column B for the word or phrase in Column A"},
};

class PrintedTitles : public vpxtest::ProgramTest {
protected:
    // The translations are set through a free function and not held by the fixture, so they are
    // emptied here rather than left for whichever test runs next.
    void TearDown() override
    {
        platform::setTranslations({});
        ProgramTest::TearDown();
    }
};

// Runs the 19 rows once per language, 38 checks of each text; EXPECT_EQ lets the remaining rows
// run after a mismatch.
TEST_F(PrintedTitles, EachTypesTitleAndInstructions)
{
    // The German table is installed in the "Default" pass too, which shows that having a
    // translation is not enough: the print language has to select it.
    for (const char* lang : {"Default", "de"}) {
        // In German the instructions of the standard crossword come translated; every title
        // stays English, and a text with no translation falls back to English.
        platform::setTranslations(
            {{QStringLiteral("de"), {{QStringLiteral("App.kInstruct"), QStringLiteral("Anleitung: Füllen Sie jede Antwort aus.")}}}});
        PrintLanguage = QString::fromLatin1(lang);
        for (const TitleRow& r : kRows) {
            // The message flag is not in the trace, so the two type 3 rows carry the same label
            // and are told apart by their expected instructions.
            SCOPED_TRACE(testing::Message() << lang << " type " << r.type << " style " << r.style);
            // Instruct() takes no arguments, so its inputs must be in the globals before the call;
            // setting all three for every row keeps values from the previous row out.
            worksheet = r.type;
            wordlisttype = r.style;
            message = r.message;
            MainWindow1::instance().Instruct();
            EXPECT_EQ(Puzzletitle, QString::fromUtf8(r.title));
            // True for one of the 38 runs: "de" with {1, 1}. German {1, 2} still expects English,
            // as only App.kInstruct has a translation; another entry in the table above would need
            // this condition widened.
            const bool translated = PrintLanguage == QStringLiteral("de") && r.type == 1 && r.style == 1;
            EXPECT_EQ(instructions, translated ? QStringLiteral("Anleitung: Füllen Sie jede Antwort aus.")
                                               : QString::fromUtf8(r.instructions));
        }
    }
}

} // namespace
