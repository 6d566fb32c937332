/*
 * Pins down the rules behind the print options: how long a title may be at each size, how
 * instructions are cleaned and told from default ones, which flags a cancelled dialog puts back,
 * and when a puzzle is refused. The title and cleaning tests need no program state and run from
 * tables of input and result. The others set the shared Globals first, call a rule, then read back
 * the Globals or the dialogs that were asked.
 */
#include "common/testing.h"
#include "dialogs/printoptionrules.h"
#include "model/globals.h"
#include "platform/textlookup.h"
#include "text/app.h"

using namespace PrintOptionRules;

namespace {

struct TitleCase {
    Globals::Integer size;
    int fieldLimit;
    int longest;
};

// The page takes fewer characters at 20, 18 and 16 points than the field lets in; a size
// from a hand-edited preferences file is held to 32 both ways.
constexpr TitleCase kTitleCases[] = {
    {32, 32, 32}, {28, 36, 36}, {24, 40, 40}, {20, 44, 40}, {18, 48, 42}, {16, 52, 48}, {22, 32, 32}, {0, 32, 32},
};

TEST(PrintOptionRules, TitleLimitsBySize)
{
    for (const TitleCase& c : kTitleCases) {
        SCOPED_TRACE(c.size);
        EXPECT_EQ(titleFieldLimit(c.size), c.fieldLimit);
        EXPECT_EQ(longestTitle(c.size), c.longest);
        // Both sides of the boundary are tried: at 16 points 48 characters fit and 49 do not,
        // although the field limit there is 52.
        EXPECT_TRUE(titleFits(QString(c.longest, QLatin1Char('x')), c.size));
        EXPECT_FALSE(titleFits(QString(c.longest + 1, QLatin1Char('x')), c.size));
    }
}

TEST(PrintOptionRules, InstructionsLoseCarriageReturnsOnly)
{
    // Each carriage return turns into one blank of its own, with no merging, so "\r\r" gives two
    // blanks and "\r\n" leaves a blank before the line feed that stays.
    const struct {
        const char* typed;
        const char* stored;
    } cases[] = {
        {"A\rB", "A B"},
        {"A\r\rB", "A  B"},
        {"A\nB", "A\nB"},
        {"A\r\nB", "A \nB"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(cleanInstructions(QString::fromLatin1(c.typed)), QString::fromLatin1(c.stored)) << c.typed;
}

using PrintOptionRulesState = vpxtest::ProgramTest;

TEST_F(PrintOptionRulesState, CancelPutsBackTheFourFlagsOnly)
{
    using namespace Globals;
    printpuzzle = true;
    printborder = false;
    printclues = true;
    printsolution = false;
    // Nothing below assigns worksheet again, so the 1 expected at the end is set by the save and
    // restore pair; the 3 is not put back.
    worksheet = 3;
    const SavedFlags s = saveFlags();
    printpuzzle = false;
    printborder = true;
    printclues = false;
    printsolution = true;
    printpuzzcolour = true;
    restoreFlags(s);
    EXPECT_TRUE(printpuzzle);
    EXPECT_FALSE(printborder);
    EXPECT_TRUE(printclues);
    EXPECT_FALSE(printsolution);
    EXPECT_TRUE(printpuzzcolour);
    EXPECT_EQ(worksheet, 1);
}

TEST_F(PrintOptionRulesState, EmptyPuzzleIsRefusedWithAnAlert)
{
    Globals::totalwords = 0;
    // The two counts differ on purpose: with true the puzzle passes although totalwords is 0, with
    // false it is refused.
    Globals::ftotalwords = 3;
    EXPECT_TRUE(checkPuzzle(true));
    platform::Dialogs::script(platform::DialogAnswer::press(QStringLiteral("OK")));
    EXPECT_FALSE(checkPuzzle(false));
    // A single request also shows that the accepted call before it asked nothing.
    ASSERT_EQ(platform::Dialogs::asked().size(), 1u);
    const auto& r = platform::Dialogs::asked().front();
    EXPECT_EQ(r.message, QStringLiteral("Printing Error"));
    EXPECT_EQ(r.explanation, QStringLiteral("There is no puzzle to print yet."));
    EXPECT_EQ(r.captions(), QStringList{QStringLiteral("OK")});
}

} // namespace

namespace {

// Which texts count as a default: every type's and style's, the web window's, the clueless
// levels', in the interface and the print language; never what the user wrote. Asking
// changes no setting.
TEST_F(PrintOptionRulesState, DefaultInstructionsOfEveryStyleTypeAndWindow)
{
    platform::setTranslations({{QStringLiteral("fr"),
                                {{QStringLiteral("App.kInstruct1"), QStringLiteral("Instructions : anagrammes")}}}});
    Globals::PrintLanguage = QStringLiteral("fr");
    // Beyond the plain texts, the list holds a default with a level added, the French text known
    // only through the print language, and one wrapped in blanks and a line break.
    const QString defaults[] = {App::kInstruct(),       App::kInstruct1(),
                                App::kInstruct3(),      App::kInstruct8(),
                                App::kInstruct12(),     App::kInstruct16(),
                                App::kHTMLTitleInstructions(),
                                App::kInstruct5() + QStringLiteral(" Level 4"),
                                QStringLiteral("Instructions : anagrammes"),
                                QStringLiteral("Instructions: Unscramble each word in the puzzle using the clues to help."),
                                QStringLiteral("  ") + App::kInstruct2() + QStringLiteral("\r\n")};
    Globals::worksheet = 4;
    Globals::wordlisttype = 3;
    Globals::Puzzletitle = QStringLiteral("Mine");
    Globals::instructions = QStringLiteral("Kept");
    for (const QString& d : defaults)
        EXPECT_TRUE(isDefaultInstructions(d)) << d.toStdString();
    // An empty text counts as the user's own, and so does a default with words added or only the
    // beginning of one.
    for (const QString& own : {QStringLiteral("Kept"), QString(), App::kInstruct() + QStringLiteral(" Use a pen."),
                               QStringLiteral("Instructions: Fill in each answer")})
        EXPECT_FALSE(isDefaultInstructions(own)) << own.toStdString();
    // Worksheet 4 with clue style 3 gives kInstruct8; passing 1 gives kInstruct2 while the stored
    // worksheet stays 4.
    EXPECT_EQ(styleInstructions(), App::kInstruct8());
    EXPECT_EQ(styleInstructions(1), App::kInstruct2());
    EXPECT_EQ(instructionsFor(App::kInstruct(), QStringLiteral("D")), QStringLiteral("D"));
    EXPECT_EQ(instructionsFor(QStringLiteral("Own"), QStringLiteral("D")), QStringLiteral("Own"));
    EXPECT_EQ(Globals::worksheet, 4);
    EXPECT_EQ(Globals::wordlisttype, 3);
    EXPECT_EQ(Globals::Puzzletitle, QStringLiteral("Mine"));
    EXPECT_EQ(Globals::instructions, QStringLiteral("Kept"));
    EXPECT_EQ(Globals::PrintLanguage, QStringLiteral("fr"));
    // Takes the French table away again so that it does not outlive this test.
    platform::setTranslations({});
}

} // namespace
