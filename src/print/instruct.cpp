// The default title and instructions of each puzzle type.
#include "print/puzzlepages.h"
#include "model/globals.h"
#include "text/app.h"

void PuzzlePages::Instruct()
{
    using namespace Globals;
    const QString lang = PrintLanguage;

    // The find-a-word family shares its instruction texts; only the title differs.
    auto findAWord = [&](const QString& title) {
        Puzzletitle = title;
        switch (wordlisttype) {
        case 1: instructions = App::kInstruct9(lang); break;
        case 2: instructions = App::kInstruct10(lang); break;
        case 3: instructions = App::kInstruct11(lang); break;
        case 4: instructions = App::kInstruct12(lang); break;
        default: break; // an unknown style keeps what the user typed
        }
    };

    switch (worksheet) {
    case 1:
        Puzzletitle = QStringLiteral("Crossword Puzzle");
        switch (wordlisttype) {
        case 1: instructions = App::kInstruct(lang); break;
        case 2: instructions = App::kInstruct1(lang); break;
        case 3: instructions = App::kInstruct2(lang); break;
        default: break;
        }
        // The puzzle file and the web export keep their own copies of the standard pair.
        savepuzzletitle = Puzzletitle;
        saveinstructions = instructions;
        break;
    case 2:
        Puzzletitle = QStringLiteral("Communicative Crossword Puzzle");
        instructions = App::kInstruct3(lang);
        break;
    case 3:
        Puzzletitle = QStringLiteral("Clueless Crossword");
        instructions = message ? App::kInstruct4(lang) : App::kInstruct5(lang);
        break;
    case 4:
        Puzzletitle = QStringLiteral("No Peeky Crossword Puzzle");
        switch (wordlisttype) {
        case 1: instructions = App::kInstruct6(lang); break;
        case 2: instructions = App::kInstruct7(lang); break;
        case 3: instructions = App::kInstruct8(lang); break;
        default: break;
        }
        break;
    case 5: findAWord(QStringLiteral("Find-A-Word Puzzle")); break;
    case 6: findAWord(QStringLiteral("Clue Find-A-Word Puzzle")); break;
    case 7: findAWord(QStringLiteral("Circle Find-A-Word Puzzle")); break;
    case 8:
        Puzzletitle = QStringLiteral("Word Jumble");
        instructions = App::kInstruct13(lang);
        break;
    case 9:
        Puzzletitle = QStringLiteral("Clue Jumble");
        instructions = App::kInstruct13(lang);
        break;
    case 10:
        Puzzletitle = QStringLiteral("Cartoon Jumble");
        instructions = App::kInstruct13(lang);
        break;
    case 11:
        Puzzletitle = QStringLiteral("Word Match");
        instructions = App::kInstruct14(lang);
        break;
    case 12:
        Puzzletitle = QStringLiteral("Code Words");
        instructions = App::kInstruct15(lang);
        break;
    case 13:
        Puzzletitle = QStringLiteral("Word Definitions");
        instructions = App::kInstruct16(lang);
        break;
    case 15:
        // The word scramble's text is fixed, not a table entry, so it is never translated.
        Puzzletitle = QStringLiteral("Clue Word Scramble");
        instructions = QStringLiteral("Instructions: Unscramble each word in the puzzle using the clues to help.");
        break;
    default:
        break;
    }
}
