// The interactive crossword page: a fixed frame, style sheet and script (resource texts
// under texts/) with the puzzle written into them: the title and instructions, the grid as
// script arrays and as a table, and the clue tables. The background picture, when the user
// wants one, is saved as a JPEG file that the page names relative to itself.
#include "model/casing.h"
#include "model/globals.h"
#include "model/messages.h"
#include "platform/dialogs.h"
#include "platform/graphics.h"
#include "platform/savefile.h"
#include "print/cluetexts.h"
#include "print/puzzlepages.h"
#include "text/app.h"
#include "web/interactivepage.h"
#include "web/pagetext.h"
#include "web/scripttext.h"
#include "web/staticpage.h"
#include "web/webcommands.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImageWriter>

#include <functional>

namespace WebPages {

namespace {

using namespace Globals;


// One script array of yzone rows of xzone elements, row r of the page being grid row r + 1.
QStringList scriptArray(const QString& name, const std::function<QString(Integer x, Integer y)>& element)
{
    QStringList out{name + QStringLiteral(" = new Array();")};
    for (Integer y = 1; y <= yzone; ++y) {
        QStringList row;
        for (Integer x = 1; x <= xzone; ++x)
            row << element(x, y);
        out << name + QLatin1Char('[') + num(y - 1) + QStringLiteral("] = new Array(") + row.join(QLatin1Char(','))
                   + QStringLiteral(");");
    }
    return out;
}

// The solution letters, the clue numbers and the empty guesses, cell by cell.
QStringList puzzleData()
{
    QStringList out = scriptArray(QStringLiteral("L"), [](Integer x, Integer y) {
        return QLatin1Char('\'') + scriptString(letter(x, y)) + QLatin1Char('\'');
    });
    out << scriptArray(QStringLiteral("CL"), [](Integer x, Integer y) {
        return QLatin1Char('\'') + (letter(x, y).isEmpty() ? QStringLiteral("0") : num(clnum(x, y))) + QLatin1Char('\'');
    });
    out << scriptArray(QStringLiteral("G"), [](Integer, Integer) { return QStringLiteral("''"); });
    return out;
}

// The grid the solver clicks: a numbered cell opens the entry forms of its clues; every
// letter cell has the span the script writes the guesses into. No letter is shown.
QStringList gridTable()
{
    QStringList out{QStringLiteral("<table class=\"CrosswordGrid\">"), QStringLiteral("<tbody>")};
    for (Integer y = 1; y <= yzone; ++y) {
        const Integer r = y - 1;
        QString row = QStringLiteral("<tr id=\"Row_") + num(r) + QStringLiteral("\">");
        for (Integer x = 1; x <= xzone; ++x) {
            const Integer c = x - 1;
            const QString id = quoted(QStringLiteral("L_") + num(r) + QLatin1Char('_') + num(c));
            const Integer n = clnum(x, y);
            if (letter(x, y).isEmpty()) {
                row += QStringLiteral("<td class=\"BlankCell\">&nbsp;</td>");
            } else if (n > 0) {
                const QString call =
                    quoted(QStringLiteral("ShowClue(") + num(n) + QLatin1Char(',') + num(r) + QLatin1Char(',') + num(c) + QLatin1Char(')'));
                row += QStringLiteral("<td class=\"NumLetterCell\"><a href=\"javascript:void(0);\" class=\"GridNum\" onclick=") + call
                       + QLatin1Char('>') + num(n) + QStringLiteral("</a><span class=\"NumLetterCellText\" id=") + id
                       + QStringLiteral(" onclick=") + call + QStringLiteral(">&nbsp;&nbsp;&nbsp;</span></td>");
            } else {
                row += QStringLiteral("<td class=\"LetterOnlyCell\"><span id=") + id + QStringLiteral(">&nbsp;</span></td>");
            }
        }
        out << row + QStringLiteral("</tr>");
    }
    out << QStringLiteral("</tbody>") << QStringLiteral("</table>");
    return out;
}

void clueList(QStringList& out, const QString& direction, const QString& letterCode, Integer count,
              const Array1<Integer, 200>& numbers, const Array1<Integer, 200>& words, const std::vector<QString>& texts)
{
    out << QStringLiteral("<table class=\"ClueList\">") << QStringLiteral("<tbody id=\"Clues") + direction + QStringLiteral("\">")
        << QStringLiteral("<tr><td colspan=\"2\"><h3 class=\"ExerciseSubtitle\" id=\"Clues") + direction
               + QStringLiteral("Label\">") + direction + QStringLiteral("</h3></td></tr>");
    for (Integer n = 1; n <= count; ++n) {
        const Integer w = words(n);
        const QString text = w >= 0 && size_t(w) < texts.size() ? texts[size_t(w)] : QString();
        out << QStringLiteral("<tr><td class=\"ClueNum\">") + num(numbers(n)) + QStringLiteral(". </td><td id=\"Clue_")
                   + letterCode + QLatin1Char('_') + num(numbers(n)) + QStringLiteral("\" class=\"Clue\">") + escaped(text)
                   + QStringLiteral("</td></tr>");
    }
    out << QStringLiteral("</tbody>") << QStringLiteral("</table>");
}

QStringList clueTables(const std::vector<QString>& texts)
{
    QStringList out{QStringLiteral("<table id=\"Clues\" style=\"display: table;\">"), QStringLiteral("<tbody>"),
                    QStringLiteral("<tr>"), QStringLiteral("<td>")};
    clueList(out, QStringLiteral("Across"), QStringLiteral("A"), ac, aq, acl, texts);
    out << QStringLiteral("</td>") << QStringLiteral("<td>");
    clueList(out, QStringLiteral("Down"), QStringLiteral("D"), dc, dq, dcl, texts);
    out << QStringLiteral("</td>") << QStringLiteral("</tr>") << QStringLiteral("</tbody>") << QStringLiteral("</table>");
    return out;
}

} // namespace

QStringList interactivePage(const std::vector<QString>& clueTexts, const QString& background)
{
    QStringList backgroundRule;
    if (!background.isEmpty())
        backgroundRule << QStringLiteral("background-image: url(\"") + urlEncoded(background) + QStringLiteral("\");");
    const QString title = savepuzzletitle.isEmpty() ? Puzzletitle : savepuzzletitle;
    const Letters::CaseRule capitals = puzzleCase(PrintLanguage);
    return resourceLines(QStringLiteral("crossword_page.html"),
                         {{QStringLiteral("Title"), {escaped(title)}},
                          {QStringLiteral("StyleSheet"),
                           resourceLines(QStringLiteral("exercise.css"), {{QStringLiteral("Background"), backgroundRule}})},
                          {QStringLiteral("SharedScript"), resourceLines(QStringLiteral("exercise_shared.js"))},
                          {QStringLiteral("EntryScript"), resourceLines(QStringLiteral("crossword_entry.js"), {}, capitals)},
                          {QStringLiteral("PuzzleData"), puzzleData()},
                          {QStringLiteral("CheckScript"), resourceLines(QStringLiteral("crossword_check.js"), {}, capitals)},
                          {QStringLiteral("Heading"), {escaped(Puzzletitle)}},
                          {QStringLiteral("Instructions"), {escaped(instructions)}},
                          {QStringLiteral("Grid"), gridTable()},
                          {QStringLiteral("Clues"), clueTables(clueTexts)}});
}

namespace {

// Offers the grid picture as the page's background. The picture is saved where the user
// chooses (the dialog starts beside the page); the result is its name relative to the
// page's folder, empty when there is none. False when the picture could not be saved.
bool backgroundPicture(const QString& pageFolder, QString* name)
{
    name->clear();
    if (!Clipart || Clipart->image().isNull())
        return true;
    if (MessageSelect(QStringLiteral("Web Page Save Request"),
                      QStringLiteral("Do you wish to save the current Background image as the Web Page Background?"),
                      QString(), QStringLiteral("OK"), QString(), QStringLiteral("Cancel"))
        != 1)
        return true;
    const QString path = platform::Dialogs::saveFile(QStringLiteral("Save Background Picture"), pageFolder,
                                                     QStringLiteral("Clipart.jpg"), QStringLiteral("JPEG (*.jpg *.jpeg)"));
    if (path.isEmpty())
        return true;
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    QString error;
    if (!writer.write(Clipart->image())) {
        error = writer.errorString();
    } else if (platform::SaveFile::writeAll(path, jpeg, error)) {
        *name = QDir(pageFolder).relativeFilePath(QFileInfo(path).absoluteFilePath());
        return true;
    }
    MessageOk(QStringLiteral("File Saving Error"), error);
    return false;
}

} // namespace

bool exportHTMLP4()
{
    using namespace Globals;
    if (worksheet != 1) {
        MessageOk(App::kErrorAlert(), App::kErrorAlert16());
        return false;
    }
    const QString path = platform::Dialogs::saveFile(QStringLiteral("Export As Web Page"), WebPages::startFolder(),
                                                     QStringLiteral("WebPage.html"), WebPages::htmlFilter(),
                                                     QStringLiteral("Choose a location to save your Web Page"));
    if (path.isEmpty())
        return false;

    WebPages::KeepSolution keep;
    solution = 0;
    PuzzlePages::instance().cluenum();
    const std::vector<QString> texts = PrintLists::clueTexts(Globals::wordlisttype);
    const QString folder = QFileInfo(path).absolutePath();
    QString background;
    if (!WebPages::backgroundPicture(folder, &background))
        return false;
    if (!WebPages::savePage(path, WebPages::interactivePage(texts, background)))
        return false;
    currentdir = folder;
    return true;
}

} // namespace WebPages
