// Word lists that reach the program without its open dialog: a text file handed over by the
// system or dropped on the window, and the clipboard's text. Both become a new, untitled
// crossword in alphabetical order.
#include "files/documentwindow.h"
#include "files/puzzlefile.h"
#include "model/fill.h"
#include "model/fillview.h"
#include "model/globals.h"
#include "model/messages.h"
#include "platform/clipboard.h"
#include "platform/cursor.h"
#include "text/app.h"
#include "wordlists/listcommands.h"
#include "wordlists/listfiles.h"
#include "wordlists/listrules.h"

#include <QWidget>

namespace WordLists {

namespace {

void nameUntitled(DocumentWindow& w)
{
    Globals::currentfile = App::kUntitled() + QStringLiteral(".vpxtext");
    w.widget()->setWindowTitle(PuzzleFiles::titlePrefix() + Globals::currentfile);
}

} // namespace

void launchList(const QString& file)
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
    const WordLists::LaunchWords found = WordLists::launchlistWords(WordLists::splitLines(text), PrintLanguage);
    if (found.notice)
        MessageOk(App::kErrorAlert(), App::kErrorAlert13());
    if (found.words.isEmpty()) {
        // Nothing to build: the document keeps its name, and the user hears why.
        MessageOk(App::kErrorAlert(), App::kErrorAlert1());
        platform::setArrowCursor();
        return;
    }
    DocumentWindow& w = DocumentWindow::instance();
    nameUntitled(w);
    w.newPuzzle();
    WordLists::putWords(found.words);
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
}

void clipboardImport()
{
    using namespace Globals;
    DocumentWindow& w = DocumentWindow::instance();
    const QString text = platform::clipboardText();
    if (gsavecrossword && !text.isEmpty()) {
        saveaction = 2;
        FillView& view = shownView();
        view.askSaveChanges();
        if (ButtonPressed == QLatin1String("Cancel"))
            return;
        // A save that did not write the file stops the import as Cancel does.
        if (ButtonPressed == QLatin1String("Save") && totalwords > 0 && !view.saveCrossword())
            return;
    }
    if (text.isEmpty())
        return;
    nameUntitled(w);

    const QStringList found = WordLists::clipboardWords(text, PrintLanguage);
    if (found.size() < 2) {
        MessageOkCancel(App::kImportErrorMsg(), App::kImportErrorMsg1());
        return;
    }
    w.newPuzzle();
    WordLists::putWords(found);
    resetwords2();
    regen = 1;
    oldpick = totalwords;
    pick = totalwords;
    relnum = totalwords;
    w.showText(DocumentWindow::Field::Clue, QString());
    platform::setArrowCursor();
    w.redraw(DocumentWindow::View::Grid);
    w.setOffered(DocumentWindow::Offer::WebPage, true);
    w.setOffered(DocumentWindow::Offer::ListExports, true);
    gsavecrossword = true;
    srego = true;
    saveaction = 2;
}

} // namespace WordLists
