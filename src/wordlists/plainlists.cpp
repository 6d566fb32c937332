// Plain word-list files: the reader behind the open dialog, the writers of the placed-word
// list, and the small list helpers of the main window.
#include "files/documentwindow.h"
#include "files/puzzlefile.h"
#include "model/fill.h"
#include "model/globals.h"
#include "model/messages.h"
#include "platform/cursor.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/rtf.h"
#include "text/app.h"
#include "wordlists/listcommands.h"
#include "wordlists/listfiles.h"
#include "wordlists/listrules.h"

#include <QBuffer>
#include <QImage>
#include <QWidget>

namespace WordLists {

namespace {

// Writes the placed-word list, the rows the window shows, to `file`; a failed write is
// reported. True when written.
bool writePlacedRows(const QString& file)
{
    const QStringList rows = DocumentWindow::instance().rows(DocumentWindow::WordList::Placed);
    QString error;
    if (!writeTextFile(file, wordListText(rows), error)) {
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

    const WordLists::PlainList read = WordLists::plainList(lines, worksheet, PrintLanguage);
    const QStringList& found = read.words;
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
    w.redraw(DocumentWindow::View::Grid);
    platform::setArrowCursor();
    // Every line the crossword did not take, past its 200 words too, in one message over it.
    if (read.leftOut() > 0)
        MessageOk(App::kListLinesLeftOut(), WordLists::leftOutLinesText(read));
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

void display(const std::optional<QStringList>& rows)
{
    DocumentWindow& w = DocumentWindow::instance();
    if (rows) {
        Globals::totalwords = rows->size();
        w.showRows(DocumentWindow::WordList::Placed, *rows);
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
