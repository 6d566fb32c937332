// File > Export As HTML > Static Web Page: the crossword page and, when asked, its solution
// page, each chosen in a save dialog of its own. What the export changes for itself
// (Globals::solution) is put back however it ends.
#include "model/globals.h"
#include "model/messages.h"
#include "platform/dialogs.h"
#include "print/puzzlepages.h"
#include "text/app.h"
#include "web/pagetext.h"
#include "web/staticpage.h"
#include "web/webcommands.h"

#include <QFileInfo>
#include <QStandardPaths>

namespace WebPages {

namespace {

const QString kHtmlFilter = QStringLiteral("HTML (*.htm *.html)");

} // namespace

void exportHTML()
{
    using namespace Globals;
    if (worksheet != 1) {
        MessageOk(App::kErrorAlert(), App::kErrorAlert16());
        return;
    }
    const QString path = platform::Dialogs::saveFile(
        App::kFileExporthtml(), QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
        QStringLiteral("WebPage.html"), kHtmlFilter, App::kFileSaveMsg());
    if (path.isEmpty())
        return;

    WebPages::KeepSolution keep;
    solution = 0;
    PuzzlePages& pages = PuzzlePages::instance();
    pages.cluenum();
    QStringList clueTexts(int(totalwords) + 1);
    if (wordlisttype == 2 || wordlisttype == 3)
        pages.ScrambleCross(Globals::wordlisttype);
    for (Integer i = 1; i <= totalwords; ++i)
        clueTexts[int(i)] = wordlisttype == 1 ? clist(i) : anagram(i);
    if (Puzzletitle.isEmpty())
        Puzzletitle = QStringLiteral("Vorpalix Puzzle");

    const QFileInfo page(path);
    if (!WebPages::savePage(path, WebPages::staticPage(page.fileName(), clueTexts)))
        return; // no solution page after a failed main page
    currentdir = page.absolutePath();
    if (!printhtmlsol)
        return;

    const QString solPath = platform::Dialogs::saveFile(App::kWebMsg(), currentdir, WebPages::solutionName(page.fileName()),
                                                        kHtmlFilter,
                                                        QStringLiteral("Choose a location to save your Web Page SOLUTION."));
    if (solPath.isEmpty())
        return;
    solution = 1;
    if (WebPages::savePage(solPath, WebPages::solutionPage()))
        currentdir = QFileInfo(solPath).absolutePath();
}

} // namespace WebPages
