// The older playable crossword export: the frameset, feedback and code pages named after
// the chosen file, then the solution page in a dialog of its own. No menu item offers it.
// Each page is written whole or not at all; a failed page stops the export with its reason.
#include "mainwindow/mainwindow1.h"
#include "model/globals.h"
#include "model/messages.h"
#include "platform/dialogs.h"
#include "print/cluetexts.h"
#include "text/app.h"
#include "web/playablepage.h"
#include "web/staticpage.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

using platform::ButtonRole;
using platform::Dialogs;

const QString kSaveError = QStringLiteral("File Saving Error");
// The "text/html" file type, htm first: a bare name chosen in the dialog gets ".htm".
const QString kFilter = QStringLiteral("text/html (*.htm *.html)");

struct KeepSolution {
    Globals::Integer kept = Globals::solution;
    ~KeepSolution() { Globals::solution = kept; }
};

bool writePage(const QString& path, const QStringList& lines)
{
    QString error;
    if (WebPages::writeLines(path, lines, &error))
        return true;
    Globals::MessageOk(kSaveError, error);
    return false;
}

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

void MainWindow1::ExportHTMLPlayable()
{
    using namespace Globals;
    if (worksheet != 1) {
        MessageOk(App::kErrorAlert(), App::kErrorAlert16());
        return;
    }
    const QString chosen = Dialogs::saveFile(QStringLiteral("Export Playable Web Page"),
                                             QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation), QString(),
                                             kFilter, QStringLiteral("Choose a location to save your Playable Web Page"));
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

    if (!writePage(folder.filePath(frameset), WebPages::framesetPage(base))
        || !writePage(folder.filePath(feedback), WebPages::feedbackPage()))
        return;

    KeepSolution keep;
    solution = 0;
    cluenum();
    const std::vector<QString> clueTexts = PrintLists::clueTexts();
    if (!writePage(folder.filePath(code), WebPages::codePage(base, clueTexts)))
        return; // no solution page after a failed page

    // The dialog starts in the folder of the pages (the file chosen first need not exist).
    const QString solutionPath =
        Dialogs::saveFile(App::kFileExporthtml(), info.absolutePath(), base + QStringLiteral("Sol.htm"), kFilter,
                          QStringLiteral("Choose a location to save your Web Page SOLUTION."));
    if (solutionPath.isEmpty())
        return;
    solution = 1;
    writePage(solutionPath, WebPages::playableSolutionPage());
}

void MainWindow1::PrintHTMLClues()
{
    if (Globals::wordlisttype != 2 && Globals::wordlisttype != 3)
        return;
    cluenum();
    ScrambleCross();
}
