// Plain word-list files: the reader behind the open dialog, the writers of the placed-word
// list, and the small list helpers of the main window.
#include "files/puzzlefile.h"
#include "mainwindow/mainwindow1.h"
#include "model/fill.h"
#include "model/globals.h"
#include "model/messages.h"
#include "platform/cursor.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/eventloop.h"
#include "platform/rtf.h"
#include "text/app.h"
#include "wordlists/listfiles.h"
#include "wordlists/listrules.h"

#include <QBuffer>
#include <QTextEdit>

namespace {

QStringList placedRows(const MainWindow1& w)
{
    QStringList rows;
    for (int r = 0; r < w.ListBox1->ListCount(); ++r) {
        rows << w.ListBox1->Cell(r, 0);
        platform::yieldToEventLoop();
    }
    return rows;
}

// Writes the placed-word list to `file`; a failed write is reported. True when written.
bool writePlacedRows(const MainWindow1& w, const QString& file)
{
    QString error;
    if (!WordLists::writeTextFile(file, WordLists::wordListText(placedRows(w)), error)) {
        WordLists::reportSaveFailure(error);
        return false;
    }
    return true;
}

} // namespace

bool MainWindow1::Loadlist()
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
        const QString plain = platform::rtfToPlainText(RTFtext);
        if (RawTA)
            RawTA->setPlainText(plain);
        lines = WordLists::splitLines(plain);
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

    newfw();
    // The list is a new puzzle: the title no longer names the file it replaced.
    setWindowTitle(PuzzleFiles::titlePrefix() + App::kUntitled() + QStringLiteral(".vpxtext"));
    WordLists::putWords(found);
    nohtmlselected = true;
    noexportselected = true;
    resetwords2();
    relnum = totalwords;
    pick = totalwords;
    gsavecrossword = true;
    srego = true;
    sarego = true;
    Canvas1->Invalidate(true);
    platform::setArrowCursor();
    return true;
}

void MainWindow1::ExportList()
{
    const QString file = platform::Dialogs::saveFile(App::kFileExportList1(), WordLists::documentsFolder(),
                                                     App::kUntitled() + QStringLiteral(".txt"),
                                                     WordLists::plainTextFilter(), App::kFileExportList());
    if (file.isEmpty())
        return;
    if (writePlacedRows(*this, file))
        Globals::currentdir = WordLists::folderOf(file);
}

void MainWindow1::Savelist()
{
    const QString file = platform::Dialogs::saveFile(App::kSaveMsg5(), WordLists::startFolder(),
                                                     App::kUntitled() + QStringLiteral(".txt"),
                                                     WordLists::plainTextFilter(), App::kSaveMsg4());
    if (file.isEmpty())
        return;
    Globals::currentdir = file;
    writePlacedRows(*this, file);
}

void MainWindow1::SaveDictList()
{
    // The same file and folder handling as Savelist: the dialog starts where the last one
    // did and the chosen file becomes the place the next one starts from.
    Savelist();
}

void MainWindow1::Display(platform::ListBox* list)
{
    if (list) {
        ListBox1->DeleteAllRows();
        Globals::totalwords = list->ListCount();
        for (int r = 0; r < list->ListCount(); ++r)
            ListBox1->AddRow(list->Cell(r, 0));
    }
    show();
}

bool MainWindow1::AlphaNumeric(const QString& text) { return WordLists::alphaOnly(text); }

QString MainWindow1::PictureToString(const QImage* p)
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
