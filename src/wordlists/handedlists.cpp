// Word lists that reach the program without its open dialog: a text file handed over by the
// system or dropped on the window, and the clipboard's text. Both become a new, untitled
// crossword in alphabetical order.
#include "dictionary/savechanges.h"
#include "mainwindow/mainwindow1.h"
#include "wordlists/listcommands.h"
#include "model/fill.h"
#include "model/globals.h"
#include "model/messages.h"
#include "platform/clipboard.h"
#include "platform/cursor.h"
#include "platform/eventloop.h"
#include "text/app.h"
#include "wordlists/listfiles.h"
#include "wordlists/listrules.h"

namespace {

void nameUntitled(MainWindow1& w)
{
    Globals::currentfile = App::kUntitled() + QStringLiteral(".vpxtext");
    w.setWindowTitle(QStringLiteral("Vorpalix V6 - ") + Globals::currentfile);
}

} // namespace

bool MainWindow1::checkforduplicates(const QStringList& list, const QString& word)
{
    return WordLists::checkForDuplicates(list, word);
}

void MainWindow1::Launchlist(const QString& file)
{
    using namespace Globals;
    if (file.isEmpty()) {
        MessageOkCancel(App::kFormatError(), App::kFormatError1());
        platform::setArrowCursor();
        return;
    }
    currentdir = file;
    QString text, error;
    if (!WordLists::readTextFile(file, text, error)) {
        WordLists::reportReadFailure(error);
        platform::setArrowCursor();
        return;
    }
    const WordLists::LaunchWords found = WordLists::launchlistWords(WordLists::splitLines(text));
    if (found.notice)
        MessageOk(App::kErrorAlert(), App::kErrorAlert13());
    if (found.words.isEmpty()) {
        // Nothing to build: the document keeps its name, and the user hears why.
        MessageOk(App::kErrorAlert(), App::kErrorAlert1());
        platform::setArrowCursor();
        return;
    }
    nameUntitled(*this);
    newfw();
    WordLists::putWords(found.words);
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
}

void MainWindow1::ClipboardImport()
{
    using namespace Globals;
    const QString text = platform::clipboardText();
    if (gsavecrossword && !text.isEmpty()) {
        saveaction = 2;
        SaveChanges::instance().ShowModalWithin(this);
        SaveChanges::instance().hide();
        if (ButtonPressed == QLatin1String("Cancel"))
            return;
        // A save that did not write the file stops the import as Cancel does.
        if (ButtonPressed == QLatin1String("Save") && totalwords > 0 && !SaveFW())
            return;
    }
    if (text.isEmpty())
        return;
    nameUntitled(*this);

    const QStringList found = WordLists::clipboardWords(text);
    if (found.size() < 2) {
        MessageOkCancel(App::kImportErrorMsg(), App::kImportErrorMsg1());
        return;
    }
    newfw();
    WordLists::putWords(found);
    resetwords2();
    regen = 1;
    oldpick = totalwords;
    pick = totalwords;
    relnum = totalwords;
    CurrentClueEF->SetText(QString());
    platform::setArrowCursor();
    Canvas1->Invalidate(true);
    nohtmlselected = true;
    noexportselected = true;
    gsavecrossword = true;
    srego = true;
    saveaction = 2;
}
