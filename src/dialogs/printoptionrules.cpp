/*
 * Answers the questions the print dialogs share, working on the values in Globals and keeping no
 * puzzle state of its own. Title limits come from one table, and saveFlags and restoreFlags form a
 * pair around an open dialog. The instruction functions do not keep a second list of most default
 * texts: they run Instruct under temporarily changed settings, collect what it writes and compare
 * that with the text in question.
 */
#include "dialogs/printoptionrules.h"

#include "model/messages.h"
#include "platform/dialogs.h"
#include "print/printrequest.h"
#include "print/puzzlepages.h"
#include "text/app.h"

#include <QRegularExpression>
#include <QStringList>

namespace PrintOptionRules {

namespace {

// No row has longest above fieldLimit, so a title that fits can also be typed. The reverse does
// not hold: at size 20 a title of 43 characters is within the field's 44 but over the 40 that
// titleFits allows.
struct SizeRow {
    Globals::Integer size;
    int fieldLimit;
    int longest;
};

// At 20, 18 and 16 points fewer characters fit on the page than the wider field of the
// dialogs without a title check lets in.
constexpr SizeRow kSizes[] = {
    {32, 32, 32}, {28, 36, 36}, {24, 40, 40}, {20, 44, 40}, {18, 48, 42}, {16, 52, 48},
};
constexpr int kDefaultLimit = 32;

// Matches exactly and never picks a neighbour: size 22 gives null, and both callers then use 32.
// The pointer leads into a constant table and stays valid.
const SizeRow* rowOf(Globals::Integer size)
{
    for (const SizeRow& r : kSizes)
        if (r.size == size)
            return &r;
    return nullptr;
}

} // namespace

int titleFieldLimit(Globals::Integer titlesize)
{
    const SizeRow* r = rowOf(titlesize);
    return r ? r->fieldLimit : kDefaultLimit;
}

int longestTitle(Globals::Integer titlesize)
{
    const SizeRow* r = rowOf(titlesize);
    return r ? r->longest : kDefaultLimit;
}

bool titleFits(const QString& title, Globals::Integer titlesize)
{
    // The limit itself still fits: at size 18, 42 passes and 43 fails. QString counts UTF-16
    // units, so a character outside the basic plane, such as an emoji, counts as two or more.
    return title.size() <= longestTitle(titlesize);
}

void showTitleTooLong()
{
    Globals::MessageOkCancel(App::kHeadingSize(), App::kHeadingSize1(), QString());
}

QString cleanInstructions(const QString& text) { return PrintRequest::cleanInstructions(text); }

SavedFlags saveFlags()
{
    // Call this before any control can write a flag, or Cancel would bring back the changed value.
    SavedFlags s;
    s.oldx = Globals::printpuzzle;
    s.oldy = Globals::printborder;
    s.oldz = Globals::printclues;
    s.olds = Globals::printsolution;
    return s;
}

void restoreFlags(const SavedFlags& saved)
{
    Globals::printpuzzle = saved.oldx;
    Globals::printborder = saved.oldy;
    Globals::printclues = saved.oldz;
    Globals::printsolution = saved.olds;
    // The type is not among the saved values, so a caller that still needs it must read it before
    // this call.
    Globals::worksheet = 1;
}

bool checkPuzzle(bool secondGrid)
{
    const Globals::Integer placed = secondGrid ? Globals::ftotalwords : Globals::totalwords;
    if (placed > 0)
        return true;
    Globals::MessageOkCancel(App::kPrintErrorMsg(), App::kPrintErrorMsg1(), QString());
    return false;
}

bool printWithUncoded(const QStringList& uncoded)
{
    if (uncoded.isEmpty())
        return true;
    // With 13 characters the message names the first 10 and counts 3 more; with exactly 10 it
    // names them all and adds no count.
    const qsizetype n = uncoded.size();
    QString text = QString::number(n) + (n == 1 ? App::kUncodedLetters1() : App::kUncodedLetters2()) +
                   uncoded.mid(0, kUncodedNamed).join(QStringLiteral(", "));
    if (n > kUncodedNamed)
        text += App::kWordsLeftOutAnd() + QString::number(n - kUncodedNamed) + App::kWordsLeftOutMore();
    text += QStringLiteral(".\n\n") + App::kWordsLeftOutGoBack();
    // Closing the message is no choice to print on: the teacher is back in the dialog.
    return platform::Dialogs::message(App::kUncodedLetters(), text, 0,
                                      {{App::kManualOK(), platform::ButtonRole::Action},
                                       {App::kGoBack(), platform::ButtonRole::Cancel}}) == 0;
}

void resetClueStyle() { Globals::wordlisttype = 1; }

namespace {

// What Instruct writes for this type, style and clueless message switch; every
// setting it touches is put back.
QString instructOf(Globals::Integer worksheet, Globals::Integer style, bool message, const QString& lang)
{
    using namespace Globals;
    // The parameters worksheet and message hide the globals of the same name, so those two need
    // the Globals:: prefix throughout; without it the function would only assign to its own
    // parameters.
    const Integer keepWorksheet = Globals::worksheet, keepStyle = wordlisttype;
    const bool keepMessage = Globals::message;
    const QString keepLanguage = PrintLanguage;
    PrintLanguage = lang;
    const QString keepTitle = Puzzletitle, keepInstructions = instructions, keepSaveTitle = savepuzzletitle,
                  keepSaveInstructions = saveinstructions;
    Globals::worksheet = worksheet;
    wordlisttype = style;
    Globals::message = message;
    // Emptied first, so that a combination for which Instruct writes nothing yields an empty text
    // and not the one left from before.
    instructions.clear();
    PuzzlePages::instance().Instruct();
    const QString text = instructions;
    Globals::worksheet = keepWorksheet;
    wordlisttype = keepStyle;
    Globals::message = keepMessage;
    PrintLanguage = keepLanguage;
    Puzzletitle = keepTitle;
    instructions = keepInstructions;
    savepuzzletitle = keepSaveTitle;
    saveinstructions = keepSaveInstructions;
    return text;
}

// The order matters: trimming brings a hint to the very end, where the pattern looks for it, and
// simplified then folds line feeds and repeated blanks. "Find the words. (Hint: 8 directions)"
// followed by a line feed becomes "Find the words."
QString comparable(const QString& text) { return withoutHint(cleanInstructions(text).trimmed()).simplified(); }

} // namespace

QString withoutHint(const QString& instructions)
{
    static const QRegularExpression hint(QStringLiteral("\\(Hint: \\d* directions\\)$"));
    QString plain = instructions;
    plain.remove(hint);
    return plain;
}

bool isDefaultInstructions(const QString& text)
{
    const QString wanted = comparable(text);
    // Empty instructions are not a default, so instructionsFor leaves them empty.
    if (wanted.isEmpty())
        return false;
    // A copy, because instructOf overwrites and restores the global on each pass of the loops
    // below.
    const QString printLanguage = Globals::PrintLanguage;
    QStringList defaults{App::kHTMLTitleInstructions(), App::kHTMLTitleInstructions(printLanguage)};
    // Each language takes 15 types, 4 styles and 2 switch values, so 120 runs of Instruct, 240 for
    // both. When the two languages give the same texts, the repeats do no harm.
    for (const QString& lang : {QString(), printLanguage}) {
        // Every type and style Instruct knows.
        for (Globals::Integer type = 1; type <= 15; ++type)
            for (Globals::Integer style = 1; style <= 4; ++style)
                for (const bool message : {false, true})
                    defaults << instructOf(type, style, message, lang);
        // The clueless crossword's level buttons add the level to its default.
        for (const QString& clueless : {App::kInstruct4(lang), App::kInstruct5(lang)})
            for (int level = 1; level <= 4; ++level)
                defaults << clueless + QLatin1Char(' ') + App::kLevel(lang) + QLatin1Char(' ') + QString::number(level);
        defaults << App::kInstruct17(lang);
    }
    for (const QString& d : std::as_const(defaults))
        if (!d.isEmpty() && comparable(d) == wanted)
            return true;
    return false;
}

QString styleInstructions(Globals::Integer type)
{
    return instructOf(type != 0 ? type : Globals::worksheet, Globals::wordlisttype, Globals::message,
                      Globals::PrintLanguage);
}

QString instructionsFor(const QString& current, const QString& styleDefault)
{
    return isDefaultInstructions(current) ? styleDefault : current;
}

} // namespace PrintOptionRules
