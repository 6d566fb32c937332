// The word-list editor's buttons that reach beyond its rows: the import of a text file,
// the save of the rows, the commit that rebuilds the crossword, and Cancel.
#include "dialogs/createwnd.h"

#include "dialogs/createwnd_import.h"
#include "files/documentwindow.h"
#include "model/fill.h"
#include "model/globals.h"
#include "model/messages.h"
#include "platform/controls.h"
#include "platform/cursor.h"
#include "platform/dialogs.h"
#include "platform/eventloop.h"
#include "text/app.h"
#include "wordlists/listcommands.h"
#include "wordlists/listfiles.h"
#include "wordlists/listrules.h"

#include <QFile>
#include <QPushButton>

namespace {

constexpr int kMaxWords = 200;

// The word table as the duplicate test compares it: every entry, 0 to 200.
QStringList wordTable()
{
    QStringList table;
    for (int k = 0; k <= kMaxWords; ++k)
        table << Globals::words(k);
    return table;
}

} // namespace

void CreateWnd::AppendBtn_Action()
{
    using namespace Globals;
    const QString file = platform::Dialogs::openFile(App::kOpenBtn(), WordLists::startFolder(),
                                                     QStringLiteral("text/plain (*.txt)"), App::kAutoInstruct2());
    if (file.isEmpty()) {
        clearEntryField();
        return;
    }
    currentdir = file;
    if (WordLists::isRichTextName(file)) {
        MessageOk(App::kErrorAlert(), App::kErrorAlert1(), QString());
        return;
    }
    QString text, error;
    if (!WordLists::readTextFile(file, text, error)) {
        AppendBtn->setText(QStringLiteral("Append"));
        clearEntryField();
        return;
    }

    int added = 0;
    // The lines that gave no word the list takes, by why. A word the list holds already is
    // not missed.
    WordLists::PlainList leftOut;
    const QStringList lines = WordLists::splitLines(text);
    const Letters::CaseRule rule = WordLists::listCaseRule(lines, PrintLanguage);
    for (const QString& line : lines) {
        platform::yieldToEventLoop();
        const QString word = WordEditors::importedWord(line, rule, &leftOut);
        if (word.isEmpty())
            continue;
        editlistbox = true;
        if (WordLists::checkForDuplicates(wordTable(), word))
            continue;
        // A full table takes no further word, and the rows never outgrow what OK can store.
        if (wcnt >= kMaxWords || myListbox->ListCount() >= kMaxWords) {
            ++leftOut.overLimit;
            continue;
        }
        myListbox->AddRow(word);
        wcnt += 1;
        words(wcnt) = word;
        added += 1;
    }
    // One message: the count, then every line not taken, its word named where it has one.
    QString said = QString::number(added) + QLatin1Char(' ') + App::kAlertInput1();
    if (leftOut.leftOut() > 0)
        said += QStringLiteral("\n\n") + WordLists::editorLeftOutLinesText(leftOut);
    MessageOk(App::kAlertInput(), said, QString());
    AppendBtn->setText(QStringLiteral("Append"));
    clearEntryField();
}

void CreateWnd::SaveBtn_Action()
{
    const QString file = platform::Dialogs::saveFile(QString(), QString(), App::kUntitled() + QStringLiteral(".txt"),
                                                     QString());
    if (file.isEmpty())
        return;
    QStringList rows;
    const int count = myListbox->ListCount();
    for (int r = 0; r < count; ++r) {
        platform::yieldToEventLoop();
        rows << myListbox->Cell(r, 0);
    }
    QString error;
    if (!WordLists::writeTextFile(file, WordLists::wordListText(rows), error))
        WordLists::reportSaveFailure(error);
}

void CreateWnd::ApplyBtn_Action()
{
    using namespace Globals;
    wcnt = std::min(myListbox->ListCount(), kMaxWords);
    for (int r = 0; r < wcnt; ++r) {
        platform::yieldToEventLoop();
        const QString row = myListbox->Cell(r, 0);
        const QString trimmed = row.trimmed();
        if (!trimmed.isEmpty() && !WordLists::checkForDuplicates(wordTable(), trimmed))
            words(r + 1) = row;
    }
    committed_ = true;
    close();

    platform::setWaitCursor();
    resetwords2();
    pick = totalwords;
    gsavecrossword = true;
    srego = true;
    saveaction = 2;
    // With no document window the word list and the crossword are rebuilt all the same.
    DocumentWindow* mw = DocumentWindow::exists() ? &DocumentWindow::instance() : nullptr;
    if (mw) {
        mw->setOffered(DocumentWindow::Offer::WebPage, true);
        mw->setOffered(DocumentWindow::Offer::ListExports, true);
        mw->highlightWord();
        mw->showText(DocumentWindow::Field::WordEntry, QString());
    }
    platform::setArrowCursor();
    if (mw)
        mw->enableMenuItems();
}

void CreateWnd::CancelBtn_Action() { close(); }
