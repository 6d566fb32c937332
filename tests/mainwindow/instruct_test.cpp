// The default title and instructions that MainWindow1::Instruct gives each puzzle type.
#include "common/testing.h"

#include "mainwindow/mainwindow1.h"
#include "model/globals.h"
#include "platform/textlookup.h"
#include "text/app.h"

namespace {

// Runs the main window's Instruct for the puzzle types and styles and checks which title and
// instruction texts it writes. The globals are first filled with this marker, so a text that
// Instruct leaves alone can be told from one it sets. One test walks a table with the default
// texts; the other installs translations and checks which texts follow the print language.
const QString kTyped = QStringLiteral("typed by the user");

class InstructTest : public vpxtest::ProgramTest {
protected:
    void SetUp() override
    {
        // The base set-up runs first so that the markers are written last and are what Instruct
        // finds.
        ProgramTest::SetUp();
        Globals::Puzzletitle = kTyped;
        Globals::instructions = kTyped;
        Globals::savepuzzletitle = kTyped;
        Globals::saveinstructions = kTyped;
    }
    void TearDown() override
    {
        // Translations are installed for the whole program, so they are emptied here or later
        // tests would read French texts.
        platform::setTranslations({});
        ProgramTest::TearDown();
    }
    // Instruct takes no arguments and reads its inputs from these globals, so they must be set
    // before the call. The message flag matters for type 3, where it picks between two texts.
    static void run(qint64 type, qint64 style, bool message = false)
    {
        Globals::worksheet = type;
        Globals::wordlisttype = style;
        Globals::message = message;
        MainWindow1::instance().Instruct();
    }
};

// One call and its expected result. Title and instructions can each stay unchanged on their own:
// type 1 with style 4 sets the title but keeps the instructions.
struct Case {
    int type;
    int style;
    bool message;
    const char* title;    // nullptr: unchanged
    QString instructions; // null: unchanged
};

TEST_F(InstructTest, TitleAndInstructionsPerType)
{
    // A default-constructed QString is null, which the check below tells apart from a text that is
    // merely empty.
    const QString same;
    // Types 5, 6 and 7 share texts for the same style, as style 4 gives kInstruct12 for both 5 and
    // 6. Type 3 ignores the style: 9 gives the same text as 1 when the flag is set. Types 0 and 14
    // change nothing.
    const Case cases[] = {
        {1, 1, false, "Crossword Puzzle", App::kInstruct()},
        {1, 2, false, "Crossword Puzzle", App::kInstruct1()},
        {1, 3, false, "Crossword Puzzle", App::kInstruct2()},
        {1, 4, false, "Crossword Puzzle", same},
        {2, 3, false, "Communicative Crossword Puzzle", App::kInstruct3()},
        {3, 1, true, "Clueless Crossword", App::kInstruct4()},
        {3, 1, false, "Clueless Crossword", App::kInstruct5()},
        {3, 9, true, "Clueless Crossword", App::kInstruct4()},
        {4, 1, false, "No Peeky Crossword Puzzle", App::kInstruct6()},
        {4, 2, false, "No Peeky Crossword Puzzle", App::kInstruct7()},
        {4, 3, false, "No Peeky Crossword Puzzle", App::kInstruct8()},
        {4, 5, false, "No Peeky Crossword Puzzle", same},
        {5, 1, false, "Find-A-Word Puzzle", App::kInstruct9()},
        {5, 2, false, "Find-A-Word Puzzle", App::kInstruct10()},
        {5, 3, false, "Find-A-Word Puzzle", App::kInstruct11()},
        {5, 4, false, "Find-A-Word Puzzle", App::kInstruct12()},
        {5, 5, false, "Find-A-Word Puzzle", same},
        {6, 4, false, "Clue Find-A-Word Puzzle", App::kInstruct12()},
        {6, 0, false, "Clue Find-A-Word Puzzle", same},
        {7, 2, false, "Circle Find-A-Word Puzzle", App::kInstruct10()},
        {7, 5, false, "Circle Find-A-Word Puzzle", same},
        {8, 1, false, "Word Jumble", App::kInstruct13()},
        {9, 1, false, "Clue Jumble", App::kInstruct13()},
        {10, 1, false, "Cartoon Jumble", App::kInstruct13()},
        {11, 1, false, "Word Match", App::kInstruct14()},
        {12, 1, false, "Code Words", App::kInstruct15()},
        {13, 1, false, "Word Definitions", App::kInstruct16()},
        {15, 1, false, "Clue Word Scramble",
         QStringLiteral("Instructions: Unscramble each word in the puzzle using the clues to help.")},
        {0, 1, false, nullptr, same},
        {14, 1, false, nullptr, same},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " style " << c.style << " message " << c.message);
        // The markers are written again for each row, otherwise a text set by the previous row
        // could hide a missing or an unwanted change.
        Globals::Puzzletitle = kTyped;
        Globals::instructions = kTyped;
        Globals::savepuzzletitle = kTyped;
        Globals::saveinstructions = kTyped;
        run(c.type, c.style, c.message);
        EXPECT_EQ(Globals::Puzzletitle, c.title ? QString::fromUtf8(c.title) : kTyped);
        EXPECT_EQ(Globals::instructions, c.instructions.isNull() ? kTyped : c.instructions);
        if (c.type == 1) {
            // The standard crossword's copies follow, even when the style left the instructions alone.
            EXPECT_EQ(Globals::savepuzzletitle, Globals::Puzzletitle);
            EXPECT_EQ(Globals::saveinstructions, Globals::instructions);
        } else {
            // Other types must not touch the saved copies, so the standard crossword's texts
            // survive a switch to another type.
            EXPECT_EQ(Globals::savepuzzletitle, kTyped);
            EXPECT_EQ(Globals::saveinstructions, kTyped);
        }
    }
}

TEST_F(InstructTest, InstructionsFollowThePrintLanguageTitlesDoNot)
{
    // Texts are found by language and then by key. Only three keys are given, one for each of the
    // translated types tried below.
    platform::setTranslations(
        {{QStringLiteral("fr"),
          {{QStringLiteral("App.kInstruct"), QStringLiteral("Consignes : remplissez chaque réponse.")},
           {QStringLiteral("App.kInstruct5"), QStringLiteral("Consignes : déchiffrez le code. ")},
           {QStringLiteral("App.kInstruct13"), QStringLiteral("Remettez les lettres dans l'ordre.")}}}});
    Globals::PrintLanguage = QStringLiteral("fr");

    run(1, 1);
    EXPECT_EQ(Globals::Puzzletitle, QStringLiteral("Crossword Puzzle"));
    EXPECT_EQ(Globals::instructions, QStringLiteral("Consignes : remplissez chaque réponse."));
    EXPECT_EQ(Globals::saveinstructions, Globals::instructions);

    run(3, 1, false);
    EXPECT_EQ(Globals::Puzzletitle, QStringLiteral("Clueless Crossword"));
    // The trailing space is part of the translation and has to arrive untrimmed.
    EXPECT_EQ(Globals::instructions, QStringLiteral("Consignes : déchiffrez le code. "));

    // Type 10 takes its text from kInstruct13, which the table above also expects for types 8 and
    // 9.
    run(10, 1);
    EXPECT_EQ(Globals::Puzzletitle, QStringLiteral("Cartoon Jumble"));
    EXPECT_EQ(Globals::instructions, QStringLiteral("Remettez les lettres dans l'ordre."));

    // The word scramble's text is not looked up at all.
    run(15, 1);
    EXPECT_EQ(Globals::instructions,
              QStringLiteral("Instructions: Unscramble each word in the puzzle using the clues to help."));

    // A language without translations gives the default texts.
    Globals::PrintLanguage = QStringLiteral("de");
    run(1, 2);
    EXPECT_EQ(Globals::instructions, App::kInstruct1());
}

} // namespace
