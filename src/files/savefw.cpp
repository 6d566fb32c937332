// File > Save and File > Save As: the puzzle file in the current layout. Neither ever ends
// the program; both tell the caller whether the file was written.
#include "files/filetypes.h"
#include "files/puzzlefile.h"
#include "files/puzzlefilereader.h"
#include "model/globals.h"
#include "platform/dialogs.h"
#include "text/app.h"

#include <QFileInfo>

namespace {

QString askPuzzleFile(const QString& start)
{
    const QString name = PuzzleFiles::suggestedName(QStringLiteral(".vpxtext"));
    return platform::Dialogs::saveFile(App::kFileSaveAs(),
                                       start, name, FileTypes::dialogFilter(FileTypes::Crosswords()),
                                       App::kFileSaveMsg());
}

// Steps shared by both commands once a file is chosen.
bool writeChosenFile()
{
    using namespace Globals;
    currentdir = savevolfile;
    currentfile = QFileInfo(savevolfile).fileName();
    // A player file stays a player file: its block of empty lines is written again.
    const bool player = PuzzleFileReader::isPlayerFileName(savevolfile);
    const bool written = PuzzleFiles::writePuzzle(savevolfile, player);
    if (written) {
        PuzzleFiles::showTitle(currentfile);
        srego = false;
        gsavecrossword = false;
    }
    stophighlight = false;
    return written;
}

} // namespace

namespace PuzzleFiles {

bool saveFW(bool& cancelled)
{
    using namespace Globals;
    stophighlight = true;
    if (savevolfile.isEmpty())
        savevolfile = askPuzzleFile(PuzzleFiles::documentsFolder());
    if (savevolfile.isEmpty()) {
        cancelled = true;
        stophighlight = false;
        return false;
    }
    return writeChosenFile();
}

bool saveFWAs(bool& cancelled)
{
    using namespace Globals;
    stophighlight = true;
    savevolfileold = savevolfile;
    const QString chosen = askPuzzleFile(savevolfile.isEmpty() ? PuzzleFiles::documentsFolder() : savevolfile);
    if (chosen.isEmpty()) {
        cancelled = true;
        savevolfile = savevolfileold;
        stophighlight = false;
        return false;
    }
    savevolfile = chosen;
    return writeChosenFile();
}

} // namespace PuzzleFiles
