// Every field of a print's options reaches the description the pages read, and the shared state
// the dialogs show next: each field set away from the value a dialog opens with, prepared for a
// type whose print uses it, leaves the literal value in both. A field the request drops, or
// overwrites with a value of its own, fails its row; a field added to the options without a
// row fails the table's count.
#include "print/printrequest.h"
#include "pages/printrequest_fixture.h"

#include "model/globals.h"
#include "platform/picture.h"
#include "print/puzzlepages.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>

namespace {

using PrintRequest::PrintLists;
using PrintRequest::PrintOptions;
using PrintRequest::preparePrint;

QString text(bool b) { return b ? QStringLiteral("true") : QStringLiteral("false"); }
QString text(Globals::Integer n) { return QString::number(n); }
QString text(const QString& s) { return s; }
QString text(const platform::PicturePtr& p)
{
    return p ? QStringLiteral("picture %1 x %2").arg(p->Width()).arg(p->Height()) : QStringLiteral("no picture");
}

struct Field {
    const char* name;
    int type;
    std::function<void(PrintOptions&)> set;
    const char* state;
    std::function<QString()> read;
    QString expected;
};

#define VPX_STATE(name) #name, [] { return text(Globals::name); }

const std::vector<Field>& fields()
{
    static const std::vector<Field> table = {
        {"title", 8, [](PrintOptions& o) { o.title = QStringLiteral("Weather words"); }, VPX_STATE(Puzzletitle),
         QStringLiteral("Weather words")},
        {"instructions", 8, [](PrintOptions& o) { o.instructions = QStringLiteral("Unjumble\rthem."); },
         VPX_STATE(instructions), QStringLiteral("Unjumble them.")},
        {"puzzle", 1, [](PrintOptions& o) { o.puzzle = o.solution = false; }, VPX_STATE(printpuzzle), QStringLiteral("false")},
        {"clues", 1, [](PrintOptions& o) { o.clues = false; }, VPX_STATE(printclues), QStringLiteral("false")},
        {"clues (clueless message)", 3, [](PrintOptions& o) { o.clues = false; }, VPX_STATE(message),
         QStringLiteral("false")},
        {"solution", 1, [](PrintOptions& o) { o.solution = false; }, VPX_STATE(printsolution), QStringLiteral("false")},
        {"wordList", 1, [](PrintOptions& o) { o.wordList = true; }, VPX_STATE(printwordlist), QStringLiteral("true")},
        {"border", 1, [](PrintOptions& o) { o.border = false; }, VPX_STATE(printborder), QStringLiteral("false")},
        {"footer", 1, [](PrintOptions& o) { o.footer = true; }, VPX_STATE(printfooter), QStringLiteral("true")},
        {"date", 1, [](PrintOptions& o) { o.date = false; }, VPX_STATE(PrintDate), QStringLiteral("false")},
        {"colour", 1, [](PrintOptions& o) { o.colour = true; }, VPX_STATE(printpuzzcolour), QStringLiteral("true")},
        {"colour (circle rings)", 7, [](PrintOptions& o) { o.colour = true; }, VPX_STATE(printcolour),
         QStringLiteral("true")},
        {"answerLengths", 1, [](PrintOptions& o) { o.answerLengths = false; }, VPX_STATE(answerlength),
         QStringLiteral("false")},
        {"solutionClue", 8, [](PrintOptions& o) { o.solutionClue = true; }, VPX_STATE(printjumblesolclue),
         QStringLiteral("true")},
        {"clueStyle", 1, [](PrintOptions& o) { o.clueStyle = 3; }, VPX_STATE(wordlisttype), QStringLiteral("3")},
        {"hints", 1, [](PrintOptions& o) { o.hints = 2; }, VPX_STATE(hints), QStringLiteral("2")},
        {"columns", 1, [](PrintOptions& o) { o.columns = 1; }, VPX_STATE(cluecolumns), QStringLiteral("1")},
        {"gridStyle", 1, [](PrintOptions& o) { o.gridStyle = 2; }, VPX_STATE(blackouts), QStringLiteral("2")},
        {"letterCase (find-a-word)", 5, [](PrintOptions& o) { o.letterCase = 1; }, VPX_STATE(flettercase),
         QStringLiteral("1")},
        {"letterCase (clue find-a-word)", 6, [](PrintOptions& o) { o.letterCase = 1; }, VPX_STATE(lettercase),
         QStringLiteral("1")},
        {"letterCase (circle letters)", 7, [](PrintOptions& o) { o.letterCase = 1; }, VPX_STATE(flettercase),
         QStringLiteral("1")},
        {"letterCase (circle words)", 7, [](PrintOptions& o) { o.letterCase = 1; }, VPX_STATE(lettercase),
         QStringLiteral("1")},
        {"letterCase (jumble)", 8, [](PrintOptions& o) { o.letterCase = 1; }, VPX_STATE(flettercase),
         QStringLiteral("1")},
        {"direction", 5, [](PrintOptions& o) { o.direction = 2; }, VPX_STATE(direction), QStringLiteral("2")},
        {"gridWidth", 5, [](PrintOptions& o) { o.gridWidth = 14; }, VPX_STATE(fxzone), QStringLiteral("14")},
        {"gridHeight", 5, [](PrintOptions& o) { o.gridHeight = 11; }, VPX_STATE(fyzone), QStringLiteral("11")},
        {"level", 3, [](PrintOptions& o) { o.level = 3; }, VPX_STATE(level), QStringLiteral("3")},
        {"secretMessage", 3, [](PrintOptions& o) { o.secretMessage = QStringLiteral("RAIN"); }, VPX_STATE(cmess),
         QStringLiteral("RAIN")},
        {"sheets", 2, [](PrintOptions& o) { o.sheets = 1; }, VPX_STATE(Communicative), QStringLiteral("1")},
        {"secretWord", 8, [](PrintOptions& o) { o.secretWord = QStringLiteral("PLUM"); }, VPX_STATE(Jumbleword),
         QStringLiteral("PLUM")},
        {"secretClue", 8, [](PrintOptions& o) { o.secretClue = QStringLiteral("A stone fruit"); },
         VPX_STATE(JumbleClue), QStringLiteral("A stone fruit")},
        {"cartoon", 10, [](PrintOptions& o) { o.cartoon = std::make_shared<platform::Picture>(37, 23); },
         VPX_STATE(Jumbleart), QStringLiteral("picture 37 x 23")},
        {"caption", 10, [](PrintOptions& o) { o.caption = QStringLiteral("What falls?"); }, VPX_STATE(Caption),
         QStringLiteral("What falls?")},
        {"answerLines", 13, [](PrintOptions& o) { o.answerLines = 4; }, VPX_STATE(Lines), QStringLiteral("4")},
        {"language", 1, [](PrintOptions& o) { o.language = QStringLiteral("FR"); }, VPX_STATE(PrintLanguage),
         QStringLiteral("FR")},
        {"footerText", 1, [](PrintOptions& o) { o.footerText = QStringLiteral("Class 4B"); }, VPX_STATE(footer),
         QStringLiteral("Class 4B")},
        {"titleFont", 1, [](PrintOptions& o) { o.titleFont = QStringLiteral("Courier"); }, VPX_STATE(titlefont),
         QStringLiteral("Courier")},
        {"clueFont", 1, [](PrintOptions& o) { o.clueFont = QStringLiteral("Times"); }, VPX_STATE(cluefont),
         QStringLiteral("Times")},
        {"puzzleFont", 1, [](PrintOptions& o) { o.puzzleFont = QStringLiteral("Helvetica"); }, VPX_STATE(puzzlefont),
         QStringLiteral("Helvetica")},
        {"titleSize", 1, [](PrintOptions& o) { o.titleSize = 24; }, VPX_STATE(titlesize), QStringLiteral("24")},
        {"clueSize", 1, [](PrintOptions& o) { o.clueSize = 14; }, VPX_STATE(cluesize), QStringLiteral("14")},
        {"numberSize", 1, [](PrintOptions& o) { o.numberSize = 10; }, VPX_STATE(numbersize), QStringLiteral("10")},
        {"acrossTitle", 1, [](PrintOptions& o) { o.acrossTitle = QStringLiteral("Horizontal"); },
         VPX_STATE(acrosstitle), QStringLiteral("Horizontal")},
        {"downTitle", 1, [](PrintOptions& o) { o.downTitle = QStringLiteral("Vertical"); }, VPX_STATE(downtitle),
         QStringLiteral("Vertical")},
        {"solutionType", 1, [](PrintOptions& o) { o.solutionType = 2; }, VPX_STATE(solutiontype), QStringLiteral("2")},
    };
    return table;
}

#undef VPX_STATE

// The description's value of a field, by the field's name.
QString described(const std::string& field, const PrintRequest::PrintDescription& d)
{
#define VPX_FIELD(name) {#name, [](const PrintRequest::PrintDescription& x) { return text(x.name); }}
    static const std::map<std::string, std::function<QString(const PrintRequest::PrintDescription&)>> fields = {
        VPX_FIELD(title),        VPX_FIELD(instructions), VPX_FIELD(puzzle),       VPX_FIELD(clues),
        VPX_FIELD(solution),     VPX_FIELD(wordList),     VPX_FIELD(border),       VPX_FIELD(footer),
        VPX_FIELD(date),         VPX_FIELD(colour),       VPX_FIELD(answerLengths), VPX_FIELD(solutionClue),
        VPX_FIELD(clueStyle),    VPX_FIELD(hints),        VPX_FIELD(columns),      VPX_FIELD(gridStyle),
        VPX_FIELD(letterCase),   VPX_FIELD(direction),    VPX_FIELD(gridWidth),    VPX_FIELD(gridHeight),
        VPX_FIELD(level),        VPX_FIELD(secretMessage), VPX_FIELD(sheets),      VPX_FIELD(secretWord),
        VPX_FIELD(secretClue),   VPX_FIELD(cartoon),      VPX_FIELD(caption),      VPX_FIELD(answerLines),
        VPX_FIELD(language),     VPX_FIELD(footerText),   VPX_FIELD(titleFont),    VPX_FIELD(clueFont),
        VPX_FIELD(puzzleFont),   VPX_FIELD(titleSize),    VPX_FIELD(clueSize),     VPX_FIELD(numberSize),
        VPX_FIELD(acrossTitle),  VPX_FIELD(downTitle),    VPX_FIELD(solutionType),
    };
#undef VPX_FIELD
    return fields.at(field.substr(0, field.find(" (")))(d);
}

class PreparedPrint : public ::testing::Test {
protected:
    void SetUp() override { printrequesttest::resetForPrint(); }
    void TearDown() override { Globals::ResetState(); }

    PuzzlePages pages_{nullptr};
};

class PrintOptionFields : public PreparedPrint, public ::testing::WithParamInterface<size_t> {};

TEST_P(PrintOptionFields, AFieldSetAwayFromItsDefaultIsWhatThePrintReads)
{
    const Field& f = fields().at(GetParam());
    SCOPED_TRACE(f.name);
    // Prepared from the defaults, neither holds the row's value already.
    const PrintRequest::PrintDescription asOpened = preparePrint(f.type, printrequesttest::fruit(true), PrintOptions());
    ASSERT_NE(f.read(), f.expected) << f.state << " holds the row's value with every field at its default";
    ASSERT_NE(described(f.name, asOpened), f.expected) << "the description holds the row's value with every field at its default";

    SetUp();
    PrintOptions o;
    f.set(o);
    const PrintRequest::PrintDescription d = preparePrint(f.type, printrequesttest::fruit(true), o);
    EXPECT_EQ(described(f.name, d), f.expected) << "the pages read the description's " << f.name;
    EXPECT_EQ(f.read(), f.expected) << "the dialogs show " << f.state;
}

std::string fieldName(const ::testing::TestParamInfo<size_t>& info)
{
    std::string name = fields().at(info.param).name;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(EveryField, PrintOptionFields, ::testing::Range<size_t>(0, fields().size()), fieldName);

// The description's fields, counted as the initialisers its brace form takes: one that converts
// to any type stands for each field.
struct AnyField {
    template <class T>
    operator T() const;
};

template <class T, size_t... I>
constexpr bool takesInitialisers(std::index_sequence<I...>)
{
    return requires { T{(void(I), AnyField{})...}; };
}

template <class T, size_t N = 0>
constexpr size_t fieldCount()
{
    if constexpr (takesInitialisers<T>(std::make_index_sequence<N + 1>{}))
        return fieldCount<T, N + 1>();
    else
        return N;
}

TEST(PrintOptionTable, EveryFieldOfTheDescriptionHasARow)
{
    std::set<std::string> named;
    for (const Field& f : fields()) {
        std::string name = f.name;
        named.insert(name.substr(0, name.find(" (")));
    }
    EXPECT_EQ(named.size(), fieldCount<PrintOptions>());
}

// The circle's Border box prints its footer as well; on the other types the footer is the
// Footer box's alone. The Footer box itself keeps what the teacher set: the circle's border is
// the circle's print's, not every later print's.
TEST_F(PreparedPrint, TheCirclesBorderBringsItsFooter)
{
    const struct {
        int type;
        bool border, footer;
        bool printed;
    } cases[] = {
        {7, true, false, true}, {7, false, false, false}, {7, false, true, true}, {7, true, true, true},
        {5, true, false, false}, {1, true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << ", border " << c.border << ", footer " << c.footer);
        printrequesttest::resetForPrint();
        PrintOptions o;
        o.border = c.border;
        o.footer = c.footer;
        const PrintRequest::PrintDescription d = preparePrint(c.type, printrequesttest::fruit(true), o);
        EXPECT_EQ(d.footer, c.printed) << "the footer printed";
        EXPECT_EQ(Globals::printfooter, c.footer) << "the Footer box";
    }
}

} // namespace
