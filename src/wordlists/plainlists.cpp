// Plain word-list files: the reader behind the open dialog, the writers of the placed-word
// list, and the small list helpers of the main window.
#include "files/puzzlefile.h"
#include "model/documentwindow.h"
#include "model/fill.h"
#include "model/globals.h"
#include "model/messages.h"
#include "platform/controls.h"
#include "platform/cursor.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/eventloop.h"
#include "platform/rtf.h"
#include "text/app.h"
#include "wordlists/listcommands.h"
#include "wordlists/listfiles.h"
#include "wordlists/listrules.h"

#include <QBuffer>
#include <QImage>

namespace WordLists {

namespace {

QStringList placedRows()
{
    platform::ListBox& placed = DocumentWindow::instance().placedList();
    QStringList rows;
    for (int r = 0; r < placed.ListCount(); ++r) {
        rows << placed.Cell(r, 0);
        platform::yieldToEventLoop();
    }
    return rows;
}

// Writes the placed-word list to `file`; a failed write is reported. True when written.
bool writePlacedRows(const QString& file)
{
    QString error;
    if (!writeTextFile(file, wordListText(placedRows()), error)) {
        reportSaveFailure(error);
        return false;
    }
    return true;
}

} // namespace

bool loadList()
{
    using namespace Globals;
    textformat = 0;
    const QString file = platform::Dialogs::openFile(App::kWordListPrompt1(), WordLists::startFolder(),
                                                     WordLists::plainAndRichFilter(), App::kWordListPrompt());
    if (file.isEmpty()) {
        platform::setArrowCursor();
        return false;
    }
    currentdir = file;

    QString text, error;
    if (!WordLists::readTextFile(file, text, error)) {
        WordLists::reportReadFailure(error);
        platform::setArrowCursor();
        return false;
    }
    RTFtext = text;

    QStringList lines{QString()};
    if (WordLists::isRichTextName(file)) {
        textformat = 1;
        sseparator = WordLists::kNoSeparator;
        lines = WordLists::splitLines(platform::rtfToPlainText(RTFtext));
    } else if (WordLists::isPlainTextName(file)) {
        textformat = 0;
        sseparator = WordLists::kNoSeparator;
        lines = WordLists::splitLines(RTFtext);
    }

    const QStringList found = WordLists::loadlistWords(lines, worksheet);
    if (found.isEmpty()) {
        MessageOk(App::kErrorAlert(), App::kErrorAlert1());
        platform::setArrowCursor();
        return false;
    }

    DocumentWindow& w = DocumentWindow::instance();
    w.newPuzzle();
    // The list is a new puzzle: the title no longer names the file it replaced.
    w.widget()->setWindowTitle(PuzzleFiles::titlePrefix() + App::kUntitled() + QStringLiteral(".vpxtext"));
    WordLists::putWords(found);
    w.setOffered(DocumentWindow::Offer::WebPage, true);
    w.setOffered(DocumentWindow::Offer::ListExports, true);
    resetwords2();
    relnum = totalwords;
    pick = totalwords;
    gsavecrossword = true;
    srego = true;
    sarego = true;
    w.gridView().Invalidate(true);
    platform::setArrowCursor();
    return true;
}

void exportList()
{
    const QString file = platform::Dialogs::saveFile(App::kFileExportList1(), WordLists::documentsFolder(),
                                                     App::kUntitled() + QStringLiteral(".txt"),
                                                     WordLists::plainTextFilter(), App::kFileExportList());
    if (file.isEmpty())
        return;
    if (writePlacedRows(file))
        Globals::currentdir = WordLists::folderOf(file);
}

void saveList()
{
    const QString file = platform::Dialogs::saveFile(App::kSaveMsg5(), WordLists::startFolder(),
                                                     App::kUntitled() + QStringLiteral(".txt"),
                                                     WordLists::plainTextFilter(), App::kSaveMsg4());
    if (file.isEmpty())
        return;
    Globals::currentdir = file;
    writePlacedRows(file);
}

void saveDictList()
{
    // The same file and folder handling as Savelist: the dialog starts where the last one
    // did and the chosen file becomes the place the next one starts from.
    saveList();
}

void display(platform::ListBox* list)
{
    DocumentWindow& w = DocumentWindow::instance();
    if (list) {
        platform::ListBox& placed = w.placedList();
        placed.DeleteAllRows();
        Globals::totalwords = list->ListCount();
        for (int r = 0; r < list->ListCount(); ++r)
            placed.AddRow(list->Cell(r, 0));
    }
    w.widget()->show();
}

QString pictureToString(const QImage* p)
{
    if (!p)
        return QString();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (p->isNull() || !p->save(&buffer, "PNG") || png.isEmpty())
        throw platform::NilObjectError(QStringLiteral("the picture gave no PNG data"));
    return QString::fromLatin1(png.toBase64());
}

} // namespace WordLists
