/*
 * Builds a crossword page by filling the slots of one resource page text, and runs the export
 * around it. Both exports take the same path: checks, variant, save dialog, clue numbering, page
 * lines, file. The variant holds the texts and colours that differ, while the grid, the clue
 * numbers and the words are read from the shared puzzle state in Globals. That is why cluenum has
 * to run before exercisePage, which turns this state into the script's arrays.
 */
#include "web/exercisepage.h"

#include "files/filetypes.h"
#include "model/casing.h"
#include "model/globals.h"
#include "model/messages.h"
#include "platform/dialogs.h"
#include "platform/eventloop.h"
#include "print/cluetexts.h"
#include "print/puzzlepages.h"
#include "text/app.h"
#include "web/scripttext.h"
#include "web/pagetext.h"
#include "web/staticpage.h"
#include "web/webcommands.h"

#include <QFileInfo>
#include <QHash>

namespace WebPages {

namespace {

// A text that the page's script writes into a frame as markup.
QString markupString(const QString& text) { return scriptString(escaped(text)); }

QString singleQuoted(const QString& text) { return QLatin1Char('\'') + text + QLatin1Char('\''); }

// "N[i] = new Array(...);" for each grid row, items by column.
void gridArray(QStringList& out, const QString& name, QString (*item)(Globals::Integer x, Globals::Integer y))
{
    using namespace Globals;
    out << name + QStringLiteral(" = new Array();");
    for (Integer y = 1; y <= yzone; ++y) {
        QStringList items;
        for (Integer x = 1; x <= xzone; ++x)
            items << item(x, y);
        // The script counts from zero and the grid from one: y = 1 writes L[0], and column x lands
        // at index x - 1. The joined items are filled in last, so a percent sign in a letter is
        // not taken for another place marker.
        out << QStringLiteral("%1[%2] = new Array(%3);").arg(name).arg(y - 1).arg(items.join(QLatin1Char(',')));
        platform::yieldToEventLoop();
    }
}

QString letterItem(Globals::Integer x, Globals::Integer y) { return singleQuoted(scriptString(Globals::letter(x, y))); }

QString numberItem(Globals::Integer x, Globals::Integer y)
{
    return Globals::letter(x, y).isEmpty() ? QStringLiteral("'0'") : singleQuoted(QString::number(Globals::clnum(x, y)));
}

QString guessItem(Globals::Integer, Globals::Integer) { return QStringLiteral("''"); }

// A k beyond the list gives an empty clue instead of a bad read, and so does a negative one, since
// the cast makes it a huge index. The length counts the characters of list(k): a five-letter word
// turns "Fruit" into "Fruit (5)".
QString clueText(const ExerciseVariant& v, const std::vector<QString>& clueTexts, Globals::Integer k)
{
    using namespace Globals;
    const size_t i = static_cast<size_t>(k);
    QString text = i < clueTexts.size() ? clueTexts[i] : QString();
    if (v.answerLengths && wordlisttype == 1 && answerlength)
        text += QStringLiteral(" (%1)").arg(list(k).size());
    return text;
}

// "A[n] = '...'" for each entry of one direction.
void clueArray(QStringList& out, const ExerciseVariant& v, const std::vector<QString>& clueTexts, const QString& name,
               Globals::Integer count, Globals::Integer (*number)(Globals::Integer), Globals::Integer (*word)(Globals::Integer))
{
    out << name + QStringLiteral(" = new Array();");
    for (Globals::Integer n = 1; n <= count; ++n) {
        // The index is the clue number and not the running n: with numbers 1 and 4 the script gets
        // A[1] and A[4], and the places between stay undefined. The length has been added before
        // markupString, so the whole text is escaped once.
        out << QStringLiteral("%1[%2] = '%3'").arg(name).arg(number(n)).arg(markupString(clueText(v, clueTexts, word(n))))
                   + v.clueLineEnd;
        platform::yieldToEventLoop();
    }
}

QStringList puzzleData(const ExerciseVariant& v, const std::vector<QString>& clueTexts)
{
    using namespace Globals;
    QStringList out;
    gridArray(out, QStringLiteral("L"), letterItem);
    gridArray(out, QStringLiteral("C"), numberItem);
    gridArray(out, QStringLiteral("G"), guessItem);
    // aq and acl are array objects, so each is wrapped in a lambda without captures, which
    // converts to the plain function pointer that clueArray takes.
    clueArray(out, v, clueTexts, QStringLiteral("A"), ac, [](Integer n) { return aq(n); }, [](Integer n) { return acl(n); });
    clueArray(out, v, clueTexts, QStringLiteral("D"), dc, [](Integer n) { return dq(n); }, [](Integer n) { return dcl(n); });
    return out;
}

} // namespace

ExerciseVariant exerciseVariant()
{
    using namespace Globals;
    ExerciseVariant v;
    v.saveFilter = FileTypes::dialogFilter(FileTypes::HTML());
    v.author = escaped(QStringLiteral("Created by ") + author);
    v.windowTitle = escaped(savepuzzletitle.isEmpty() ? Puzzletitle : savepuzzletitle);
    // HTML escaping comes first and the script string form second, the reverse of how the browser
    // undoes them: the script string is read before its text is parsed as markup.
    v.exerciseTitle = markupString(Puzzletitle);
    v.instructions = markupString(instructions);
    v.correct = QStringLiteral("Great work, the puzzle is correct. Well done.");
    v.incorrect = QStringLiteral("Some of your answers are incorrect. The Incorrect squares have been erased.");
    v.scoreIs = QStringLiteral("Your Crossword score is ");
    v.titleRowColour = backgroundColour();
    v.panelColour = titleColour();
    v.frameRows = QStringLiteral("90,*");
    v.clueLineEnd = QStringLiteral(";");
    v.answerLengths = true;
    return v;
}

ExerciseVariant playableVariant()
{
    // clueLineEnd stays empty here, so the A and D lines end without a semicolon and rely on the
    // line break to end the statement; joining them into one line would break the script.
    // answerLengths stays false too.
    ExerciseVariant v;
    v.saveFilter = htmlFilter();
    v.author = QStringLiteral("Created by");
    v.windowTitle = QStringLiteral("My Title");
    v.exerciseTitle = QStringLiteral("My Title");
    v.subtitle = QStringLiteral("Crossword");
    v.instructions = QStringLiteral("Complete the crossword, then click on \"Check\" to check your answer. "
                                    "Click on a number in the grid to see the clue or clues for that number.");
    v.correct = QStringLiteral("Correct! Well done.");
    v.incorrect = QStringLiteral("Some of your answers are incorrect. Incorrect squares have been blanked out.");
    v.scoreIs = QStringLiteral("Your score is ");
    v.titleRowColour = QStringLiteral("ffffff");
    v.panelColour = QStringLiteral("ccccff");
    v.frameRows = QStringLiteral("30%,*");
    v.framesetNote = {
        QStringLiteral("<!--For full XHTML 1.0 compatibility the border and framespacing attributes of the frameset"),
        QStringLiteral("would have to be removed: current browsers need them for a proper display, but they make the document"),
        QStringLiteral("incompatible. The W3C XHTML 1 frameset document type declaration would then have to be added.-->"),
    };
    return v;
}

QStringList exercisePage(const ExerciseVariant& v, const std::vector<QString>& clueTexts)
{
    const auto one = [](const QString& text) { return QStringList{text}; };
    // Every value is a list because resourceLines can put several lines in place of one, which
    // DATA and FRAMESETNOTE use; the other slots hold a single text.
    const QHash<QString, QStringList> fills{
        {QStringLiteral("AUTHOR"), one(v.author)},
        {QStringLiteral("WINDOWTITLE"), one(v.windowTitle)},
        {QStringLiteral("EXERCISETITLE"), one(v.exerciseTitle)},
        {QStringLiteral("SUBTITLE"), one(v.subtitle)},
        {QStringLiteral("INSTRUCTIONS"), one(v.instructions)},
        {QStringLiteral("CORRECT"), one(v.correct)},
        {QStringLiteral("INCORRECT"), one(v.incorrect)},
        {QStringLiteral("SCOREIS"), one(v.scoreIs)},
        {QStringLiteral("TITLEROW"), one(v.titleRowColour)},
        {QStringLiteral("PANEL"), one(v.panelColour)},
        {QStringLiteral("ROWS"), one(v.frameRows)},
        {QStringLiteral("DATA"), puzzleData(v, clueTexts)},
        {QStringLiteral("FRAMESETNOTE"), v.framesetNote},
    };
    return resourceLines(QStringLiteral("exercisepage.html"), fills, Globals::puzzleCase(Globals::PrintLanguage));
}

bool exportExercisePage(ExerciseVariant (*variant)())
{
    using namespace Globals;
    if (worksheet != 1) {
        MessageOk(App::kErrorAlert(), App::kErrorAlert16());
        return false;
    }
    if (totalwords == 0) {
        MessageOk(App::kHTMLExportErrorMsg(), App::kHTMLExportErrorMsg1());
        return false;
    }
    const ExerciseVariant v = variant();
    const QString path = platform::Dialogs::saveFile(QStringLiteral("Export As Playable Web Page"), startFolder(),
                                                     QStringLiteral("PlayableWebPage.html"), v.saveFilter,
                                                     QStringLiteral("Choose a location to save your Web Page"));
    if (path.isEmpty())
        return false;

    // keep has to exist before solution is changed, so that it can put the old value back on each
    // return below. A cancelled dialog has left by then with nothing altered.
    KeepSolution keep;
    solution = 0;
    PuzzlePages::instance().cluenum();
    const QStringList lines = exercisePage(v, PrintLists::clueTexts(Globals::wordlisttype));
    if (lines.isEmpty()) { // the program's own page text could not be read
        MessageOk(QStringLiteral("File Saving Error"), QStringLiteral("The page text of the program is missing."));
        return false;
    }
    if (!savePage(path, lines))
        return false;
    // startFolder reads this, so the next dialog opens in the folder of the last page that was
    // really written.
    currentdir = QFileInfo(path).absolutePath();
    return true;
}

bool exportHTMLP2() { return exportExercisePage(exerciseVariant); }

bool exportHTMLP5() { return exportExercisePage(playableVariant); }

} // namespace WebPages
