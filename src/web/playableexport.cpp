// The older playable crossword export: the frameset, feedback and code pages named after
// the chosen file, then the solution page in a dialog of its own. No menu item offers it.
// Each page is written whole or not at all; a failed page stops the export with its reason.
#include "model/globals.h"
#include "model/messages.h"
#include "platform/dialogs.h"
#include "print/cluetexts.h"
#include "print/puzzlepages.h"
#include "text/app.h"
#include "web/pagetext.h"
#include "web/playablepage.h"
#include "web/staticpage.h"
#include "web/webcommands.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace WebPages {

namespace {

using platform::ButtonRole;
using platform::Dialogs;

const QString kSaveError = QStringLiteral("File Saving Error");

// Asked once when pages of the set are already there; false when the user keeps them.
bool mayReplace(const QDir& folder, const QStringList& names)
{
    QStringList existing;
    for (const QString& name : names)
        if (QFileInfo::exists(folder.filePath(name)))
            existing << name;
    if (existing.isEmpty())
        return true;
    const int pressed = Dialogs::message(QStringLiteral("Replace the existing pages?"),
                                         existing.join(QStringLiteral(", ")) + QStringLiteral(" will be replaced."), 0,
                                         {{QStringLiteral("Replace"), ButtonRole::Action}, {App::kCancel(), ButtonRole::Cancel}});
    return pressed == 0;
}

} // namespace

void exportHTMLPlayable()
{
    using namespace Globals;
    if (worksheet != 1) {
        MessageOk(App::kErrorAlert(), App::kErrorAlert16());
        return;
    }
    const QString chosen = Dialogs::saveFile(QStringLiteral("Export Playable Web Page"),
                                             QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation), QString(),
                                             WebPages::htmlFilter(), QStringLiteral("Choose a location to save your Playable Web Page"));
    if (chosen.isEmpty())
        return;
    const QFileInfo info(chosen);
    const QString base = WebPages::playableBaseName(info.fileName());
    if (base.isEmpty()) {
        MessageOk(kSaveError, QStringLiteral("The pages are named after the file name up to its first \".\", and \"")
                                  + info.fileName() + QStringLiteral("\" has no name before it."));
        return;
    }
    currentdir = chosen;
    const QDir folder = info.absoluteDir();
    const QString frameset = base + QStringLiteral("main.htm");
    const QString feedback = base + QStringLiteral("w.htm");
    const QString code = base + QStringLiteral("c.htm");
    if (!mayReplace(folder, {frameset, feedback, code}))
        return;

    if (!WebPages::savePage(folder.filePath(frameset), WebPages::framesetPage(base))
        || !WebPages::savePage(folder.filePath(feedback), WebPages::feedbackPage()))
        return;

    WebPages::KeepSolution keep;
    solution = 0;
    PuzzlePages::instance().cluenum();
    const std::vector<QString> clueTexts = PrintLists::clueTexts(Globals::wordlisttype);
    if (!WebPages::savePage(folder.filePath(code), WebPages::codePage(base, clueTexts)))
        return; // no solution page after a failed page

    // The dialog starts in the folder of the pages (the file chosen first need not exist).
    const QString solutionPath =
        Dialogs::saveFile(App::kFileExporthtml(), info.absolutePath(), base + QStringLiteral("Sol.htm"), WebPages::htmlFilter(),
                          QStringLiteral("Choose a location to save your Web Page SOLUTION."));
    if (solutionPath.isEmpty())
        return;
    solution = 1;
    WebPages::savePage(solutionPath, WebPages::frameSetSolutionPage());
}

void printHTMLClues()
{
    if (Globals::wordlisttype != 2 && Globals::wordlisttype != 3)
        return;
    PuzzlePages& pages = PuzzlePages::instance();
    pages.cluenum();
    pages.ScrambleCross(Globals::wordlisttype);
}

} // namespace WebPages
