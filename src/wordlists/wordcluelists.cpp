// Word-and-clue list files: the writer of the placed words with their clues, and the readers
// that hand a file's entry lines to the import preview.
#include "files/documentwindow.h"
#include "model/globals.h"
#include "model/messages.h"
#include "platform/dialogs.h"
#include "platform/eventloop.h"
#include "text/app.h"
#include "wordlists/listcommands.h"
#include "wordlists/listfiles.h"
#include "wordlists/listrules.h"

#include <QStandardPaths>
#include <QWidget>

namespace WordLists {

namespace {

void showFormatError()
{
    Globals::MessageOk(QStringLiteral("File Format Error"),
                       QStringLiteral("No DELIMITER found in the file to separate the word and clues. "
                                      "Try Wordlist option in AutoCreate."));
}

void handOver(const WordLists::EntryLines& entries)
{
    using namespace Globals;
    tempwc.redim(-1);
    for (const QString& line : entries.lines) {
        tempwc.append(line);
        ++wcnt;
        platform::yieldToEventLoop();
    }
    sseparator = entries.separator;
    linesNotHandedOver() = {entries.noSeparator, entries.noColon};
}

QString desktopFolder() { return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation); }

// The preview of the lines handed over, over the document window; it says itself which lines
// it gives no word.
void showPreview() { DocumentWindow::instance().showImportPreview(); }

} // namespace

void exportWordClueList()
{
    using namespace Globals;
    const bool colon = sseparator == 1;
    const QString file = platform::Dialogs::saveFile(
        App::kFileExportWordClueList(), WordLists::documentsFolder(),
        App::kUntitled() + (colon ? QStringLiteral("_Colon.txt") : QStringLiteral("_Tab.txt")),
        WordLists::plainTextFilter(), colon ? App::kFileExportWordClueList1() : App::kFileExportWordClueList2());
    if (!file.isEmpty()) {
        QStringList placed, placedClues;
        for (Integer i = 1; i <= totalwords; ++i) {
            placed << list(i);
            placedClues << clist(i);
            platform::yieldToEventLoop();
        }
        QString error;
        const QString text = WordLists::wordClueListText(placed, placedClues, colon ? WordLists::kColon : WordLists::kTab);
        if (WordLists::writeTextFile(file, text, error))
            currentdir = WordLists::folderOf(file);
        else
            WordLists::reportSaveFailure(error);
    }
    // Back over the windows the export was chosen from (a tool with no window has none).
    if (DocumentWindow::exists()) {
        QWidget* w = DocumentWindow::instance().widget();
        w->show();
        w->raise();
    }
}

void loadWordClue()
{
    using namespace Globals;
    textformat = 0;
    tempwc.redim(-1);
    linesNotHandedOver() = {};
    const QString file = platform::Dialogs::openFile(App::kWordListPrompt1(), WordLists::startFolder(),
                                                     WordLists::plainAndRichFilter(), App::kWordListPrompt());
    qint64& oldwcnt = wordCountBeforeImport();
    oldwcnt = wcnt;
    if (file.isEmpty())
        return;
    currentdir = file;

    // Read before the reset, so that a file that cannot be read leaves the puzzle as it was.
    QString text, error;
    if (!WordLists::readTextFile(file, text, error)) {
        WordLists::reportReadFailure(error);
        return;
    }
    if (WordLists::reportEmptyFile(text, file))
        return;
    DocumentWindow::instance().newPuzzle();
    wcnt = 0;
    // The puzzle is now the empty one: Cancel in the preview must come back to its count.
    oldwcnt = 0;

    sseparator = WordLists::kNoSeparator;
    if (WordLists::isRichTextName(file)) {
        textformat = 1;
        RTFtext = text;
        sseparator = WordLists::rawSeparator(RTFtext);
    } else {
        handOver(WordLists::wordClueEntryLines(WordLists::splitLines(text)));
    }
    if (sseparator == WordLists::kNoSeparator) {
        showFormatError();
        return;
    }
    showPreview();
}

void loadWordClueEncrypted()
{
    using namespace Globals;
    textformat = 0;
    tempwc.redim(-1);
    linesNotHandedOver() = {};
    const QString start = currentdir.isEmpty() ? desktopFolder() : WordLists::startFolder();
    const QString file = platform::Dialogs::openFile(App::kWordListPrompt1(), start,
                                                     WordLists::plainAndRichFilter(), App::kWordListPrompt());
    if (file.isEmpty())
        return;
    QString text, error;
    if (!WordLists::readTextFile(file, text, error)) {
        WordLists::reportReadFailure(error);
        return;
    }
    if (WordLists::reportEmptyFile(text, file))
        return;
    qint64& oldwcnt = wordCountBeforeImport();
    oldwcnt = wcnt;
    wcnt = 0;
    currentdir = file;
    sseparator = WordLists::kNoSeparator;
    if (WordLists::isRichTextName(file)) {
        textformat = 1;
        RTFtext = text;
        sseparator = WordLists::rawSeparator(RTFtext);
    } else {
        // The line conversion hands each line on as it was read.
        handOver(WordLists::untrimmedEntryLines(WordLists::splitLines(text)));
    }
    if (sseparator == WordLists::kNoSeparator) {
        // The puzzle was not cleared: its words are still there, and so is their count.
        wcnt = oldwcnt;
        showFormatError();
        return;
    }
    showPreview();
}

void loadWordClue1()
{
    using namespace Globals;
    tempwc.redim(-1);
    linesNotHandedOver() = {};
    const QString file = platform::Dialogs::openFile(QString(), desktopFolder(), QString());
    if (file.isEmpty())
        return;
    QString text, error;
    if (!WordLists::readTextFile(file, text, error)) {
        WordLists::reportReadFailure(error);
        return;
    }
    wordCountBeforeImport() = wcnt;
    wcnt = 0;
    textformat = 0;
    sseparator = WordLists::kNoSeparator;
    handOver(WordLists::colonEntryLines(WordLists::splitLines(text)));
    showPreview();
}

} // namespace WordLists
