// The word-entry box: a typed word is checked, added to the word list and placed at once.
#include "mainwindow/mainwindow1.h"
#include "mainwindow/mw_controls.h"

#include "model/casing.h"
#include "model/fill.h"
#include "model/globals.h"
#include "model/messages.h"
#include "platform/cursor.h"
#include "platform/dialogs.h"
#include "platform/system.h"
#include "text/app.h"
#include "text/letters.h"
#include "wordlists/listrules.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>

EditFieldCentred::EditFieldCentred(QWidget* parent) : platform::TextField(parent)
{
    setMaxLength(25);
    setFrame(true);
}

void EditFieldCentred::Event_Open() { setAlignment(Qt::AlignCenter); }

void EditFieldCentred::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        if (Event_KeyDown(e->key() == Qt::Key_Return ? 13 : 3))
            return;
        e->accept();
        return;
    }
    if (e->matches(QKeySequence::Paste)) {
        if (!_EditPaste_Action())
            paste();
        return;
    }
    QLineEdit::keyPressEvent(e);
}

void EditFieldCentred::mousePressEvent(QMouseEvent* e)
{
    if (MainWindow1::exists() && this == MainWindow1::instance().EFHelp)
        MainWindow1::instance().EFHelp_MouseDown(0, 0);
    QLineEdit::mousePressEvent(e);
}

bool MainWindow1::EFHelp_MouseDown(int, int)
{
    // The first press takes the hint text away; every press empties the box.
    EFHelp->SetText(QString());
    return false;
}

namespace {

// 0 acceptable, 1 already in the word list, 2 one character, 3 longer than the grid,
// 4 holds a blank. Later tests win over earlier ones. An ignored candidate is emptied.
int checkTypedWord(QString& word)
{
    using namespace Globals;
    int result = 0;
    for (Integer i = 1; i <= wcnt; ++i) {
        if (words(i).compare(word, Qt::CaseInsensitive) == 0) {
            result = 1;
            break;
        }
    }
    if (word.length() == 1)
        result = 2;
    if (word.toUpper() == App::kEnterWordsHere().toUpper())
        word.clear();
    if (word.length() > xzone || word.length() > yzone)
        result = 3;
    if (word.contains(QLatin1Char(' ')))
        result = 4;
    return result;
}

} // namespace

bool EditFieldCentred::Event_KeyDown(int key)
{
    using namespace Globals;
    if (key != 13 && key != 3)
        return false; // the window handles no other key: it is typed as usual
    if (wcnt > 198) {
        platform::Dialogs::alert(QStringLiteral("Word Limit Reached"));
        return false;
    }
    MainWindow1& w = MainWindow1::instance();
    // Composed first, so that a letter typed as its base and an accent takes one cell.
    QString word = upperWord(Letters::composed(text()), PrintLanguage).trimmed();
    SetText(QString());
    if (WordLists::holdsJunk(word)) {
        // Pasted or dropped into the box: a control character, an undecodable byte or a
        // character no cell can hold is no letter of the grid, and the word is refused as a
        // pasted line break is.
        platform::beep();
        SetFocus();
        return true;
    }
    const int result = checkTypedWord(word);
    bool add = false;
    bool duplicate = false;
    switch (result) {
    case 4:
        MessageOkCancel(App::kErrorAlert(), App::kErrorAlert4(), QString());
        break;
    case 3:
        MessageOkCancel(App::kErrorAlert(), App::kErrorAlert2(), QString());
        break;
    case 2:
        MessageOkCancel(App::kErrorAlert(), App::kErrorAlert3(), QString());
        break;
    case 1: {
        const int pressed = platform::Dialogs::message(App::kErrorAlert5(), App::kErrorAlert6(), 0,
                                                       {{App::kManualOK(), platform::ButtonRole::Action},
                                                        {App::kCancel(), platform::ButtonRole::Cancel}});
        add = duplicate = pressed == 0;
        break;
    }
    default:
        add = !word.isEmpty();
        break;
    }
    if (add) {
        platform::setWaitCursor();
        wcnt += 1;
        words(wcnt) = word;
        Setwords();
        // A typed word has no clue, a confirmed duplicate included; the words the retry of
        // the unused list placed after it keep theirs, and the selection goes to the typed
        // word itself when it found a place.
        const Integer entry = SetwordsEntry();
        const bool placed = entry >= 1 && entry <= totalwords;
        pick = placed ? entry : totalwords;
        if (placed)
            clist(entry).clear();
        if (!duplicate) {
            w.CurrentClueEF->SetText(clist(pick));
            w.ListBox1->SetListIndex(static_cast<int>(pick) - 1);
            w.ListBox1->viewport()->update();
            w.nohtmlselected = true;
            w.noexportselected = true;
        }
        w.Canvas1->Refresh(true);
        w.TabPanel1->update();
        platform::setArrowCursor();
        gsavecrossword = true;
        saveaction = 2;
        srego = true;
        sarego = true;
        w.Event_EnableMenuItems();
    }
    SetText(QString());
    SetFocus();
    return true;
}

bool EditFieldCentred::_EditPaste_Action()
{
    const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
    if (!mime || !mime->hasText())
        return false;
    // A line break of any kind, a TAB or another control character is no letter of the grid:
    // the junk rule of the box refuses it here as it would at Return.
    if (WordLists::holdsJunk(Letters::composed(mime->text()))) {
        platform::beep();
        return true;
    }
    return false;
}

void EditFieldCentred::Event_EnableMenuItems()
{
    if (!MainWindow1::exists())
        return;
    if (QAction* a = MainWindow1::instance().menuItem(QStringLiteral("EditSelectAll")))
        a->setEnabled(!text().isEmpty());
}

bool EditFieldCentred::_EditSelectAll_Action()
{
    setSelection(0, text().length());
    return false;
}
