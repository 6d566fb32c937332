// The word-list editor: the window, its opening and the commands on the rows.
#include "dialogs/createwnd.h"

#include "dialogs/wordeditors_picture.h"
#include "files/documentwindow.h"
#include "model/casing.h"
#include "model/globals.h"
#include "model/keptpuzzlelists.h"
#include "platform/controls.h"
#include "platform/eventloop.h"
#include "platform/system.h"
#include "text/app.h"
#include "text/letters.h"
#include "wordlists/listcommands.h"

#include <QCloseEvent>
#include <QFrame>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>

#include <optional>

namespace {

CreateWnd* g_createWnd = nullptr;
constexpr int kMaxRows = 200;

// The typed text as the grid takes a word: composed and cased a character at a time, so a
// letter typed as its base and an accent takes one cell and ß keeps its one cell. A character
// no cell can hold (a loose accent, one beyond the Basic Multilingual Plane) makes no word:
// refused with a beep (no value), the field kept as typed.
std::optional<QString> typedWord(const QString& text, bool upper)
{
    const QString word = Letters::composed(text);
    if (Letters::holdsNonCellCharacter(word)) {
        platform::beep();
        return std::nullopt;
    }
    return upper ? Globals::upperWord(word, Globals::PrintLanguage) : Globals::lowerWord(word, Globals::PrintLanguage);
}

using platform::systemFont;

// Return presses Add alone, whichever button has the focus: no button is a default.
using platform::plainButton;

} // namespace

CreateWnd& CreateWnd::instance()
{
    if (!g_createWnd) {
        g_createWnd = new CreateWnd();
        g_createWnd->Event_Open();
        g_createWnd->show();
    }
    return *g_createWnd;
}

bool CreateWnd::exists() { return g_createWnd != nullptr; }

CreateWnd::CreateWnd()
    : QDialog(DocumentWindow::exists() ? DocumentWindow::instance().widget() : nullptr,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setWindowTitle(App::kCreateEditWordlistWnd());
    setFixedSize(460, 435);
    setWindowModality(Qt::WindowModal);
    setAttribute(Qt::WA_DeleteOnClose);
    buildControls();
    Timer1 = new QTimer(this);
    Timer1->setSingleShot(true);
    Timer1->setInterval(500);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Action(); });
    Timer1->start();
}

CreateWnd::~CreateWnd()
{
    if (g_createWnd == this)
        g_createWnd = nullptr;
}

void CreateWnd::buildControls()
{
    myListbox = new platform::ListBox(this);
    myListbox->setGeometry(20, 14, 420, 270);
    myListbox->setFont(systemFont(12));
    myListbox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    myListbox->setFrameShape(QFrame::StyledPanel);
    myListbox->onChange = [this] { myListbox_Change(); };

    addBtn = plainButton(App::kAddWord(), this, 350, 338, 90, 22);
    addBtn->setDefault(true);
    removeBtn = plainButton(App::kRemove(), this, 20, 338, 75, 22);
    changeBtn = plainButton(App::kChange(), this, 107, 338, 75, 22);
    ClearBtn = plainButton(App::kClearAll(), this, 194, 338, 99, 22);
    setRowCommands(false);

    Separator1 = new QFrame(this);
    Separator1->setFrameShape(QFrame::HLine);
    Separator1->setFrameShadow(QFrame::Sunken);
    Separator1->setGeometry(22, 372, 416, 4);

    AppendBtn = plainButton(App::kFileOpen(), this, 20, 393, 90, 22);
    CancelBtn = plainButton(App::kCancel(), this, 248, 393, 90, 22);
    SaveBtn = plainButton(App::kSave(), this, 122, 393, 90, 22);
    ApplyBtn = plainButton(App::kApply(), this, 348, 393, 90, 22);

    myEditField = new platform::TextField(this);
    myEditField->setGeometry(20, 302, 298, 22);
    myEditField->setFont(systemFont(0));
    // No label stands beside the entry field: it is named as the main window's word entry.
    myEditField->setAccessibleName(App::kWordEntry());

    Canvas1 = new EditorPictureCanvas(QStringLiteral("trash_can"), this);
    Canvas1->setGeometry(340, 296, 30, 30);
    Canvas1->setToolTip(QStringLiteral("Clear Text"));
    Canvas1->setCursor(Qt::PointingHandCursor);
    Canvas1->onMouseDown = [this](int x, int y) { return Canvas1_MouseDown(x, y); };

    RawTA = new QTextEdit(this);
    RawTA->setGeometry(477, 226, 100, 100);
    RawTA->setVisible(false);
    RawTA->setEnabled(false);

    // Tab order as the window lists its controls.
    setTabOrder(myListbox, addBtn);
    setTabOrder(addBtn, removeBtn);
    setTabOrder(removeBtn, changeBtn);
    setTabOrder(changeBtn, ClearBtn);
    setTabOrder(ClearBtn, AppendBtn);
    setTabOrder(AppendBtn, CancelBtn);
    setTabOrder(CancelBtn, SaveBtn);
    setTabOrder(SaveBtn, ApplyBtn);
    setTabOrder(ApplyBtn, myEditField);

    connect(addBtn, &QPushButton::clicked, this, [this] { addBtn_Action(); });
    connect(removeBtn, &QPushButton::clicked, this, [this] { removeBtn_Action(); });
    connect(changeBtn, &QPushButton::clicked, this, [this] { changeBtn_Action(); });
    connect(ClearBtn, &QPushButton::clicked, this, [this] { ClearBtn_Action(); });
    connect(AppendBtn, &QPushButton::clicked, this, [this] { AppendBtn_Action(); });
    connect(CancelBtn, &QPushButton::clicked, this, [this] { CancelBtn_Action(); });
    connect(SaveBtn, &QPushButton::clicked, this, [this] { SaveBtn_Action(); });
    connect(ApplyBtn, &QPushButton::clicked, this, [this] { ApplyBtn_Action(); });
}

void CreateWnd::setRowCommands(bool enabled)
{
    changeBtn->setEnabled(enabled);
    removeBtn->setEnabled(enabled);
    ClearBtn->setEnabled(enabled);
}

void CreateWnd::clearEntryField()
{
    myEditField->SetText(QString());
    myEditField->SetFocus();
}

// ---- opening and closing ----

void CreateWnd::Event_Open()
{
    using namespace Globals;
    if (DocumentWindow::exists()) {
        // Centred across the main window, 50 pixels below its top.
        const QRect outer = DocumentWindow::instance().widget()->frameGeometry();
        const double left = outer.left() + (outer.width() - width()) * 0.5;
        move(static_cast<int>(left), outer.top() + 50);
    }
    kept_ = std::make_unique<Globals::KeptPuzzleLists>(Globals::KeptPuzzleLists::now());
    ClearBtn->setEnabled(totalwords != 0);
    if (editlistbox) {
        cpick = wcnt;
        AppendBtn->setText(QStringLiteral("Append"));
    }
}

void CreateWnd::Display()
{
    using namespace Globals;
    for (Integer i = 1; i <= wcnt; ++i)
        myListbox->AddRow(words(i));
    myListbox->ScrollToLastRow();
    myListbox->SetListIndex(static_cast<int>(wcnt) - 1);
    clearEntryField();
}

bool CreateWnd::Event_CancelClose(bool)
{
    Globals::editlistbox = false;
    return false;
}

void CreateWnd::closeEvent(QCloseEvent* e)
{
    if (Event_CancelClose(false)) {
        e->ignore();
        return;
    }
    Timer1->stop();
    // Cancel, Escape and the close box leave the puzzle as the window found it, whatever the
    // commands wrote through meanwhile; OK has committed and rebuilt.
    if (!committed_ && kept_)
        kept_->putBack();
    kept_.reset();
    // Gone from now on: the next opening makes a fresh window.
    if (g_createWnd == this)
        g_createWnd = nullptr;
    e->accept();
}

// Escape is the Cancel button.
void CreateWnd::reject() { CancelBtn_Action(); }

// ---- the rows ----

void CreateWnd::myListbox_Change()
{
    const int row = myListbox->ListIndex();
    if (row < 0) {
        setRowCommands(false);
        return;
    }
    setRowCommands(true);
    myEditField->SetText(myListbox->Cell(row, 0));
}

void CreateWnd::addBtn_Action()
{
    using namespace Globals;
    const std::optional<QString> typed = typedWord(myEditField->Text(), true);
    if (!typed)
        return;
    const QString& t = *typed;
    if (myListbox->ListCount() >= kMaxRows || (editlistbox && wcnt >= kMaxRows))
        return;

    bool duplicate = false;
    if (editlistbox) {
        QStringList table;
        for (int k = 0; k <= 200; ++k)
            table << words(k);
        duplicate = WordLists::checkForDuplicates(table, t);
    } else {
        for (int r = 0; r < myListbox->ListCount() && !duplicate; ++r) {
            platform::yieldToEventLoop();
            duplicate = myListbox->Cell(r, 0).compare(t, Qt::CaseInsensitive) == 0;
        }
    }
    if (duplicate) {
        myEditField->SetText(QString());
        return;
    }

    myListbox->AddRow(t);
    if (editlistbox) {
        wcnt += 1;
        cpick = wcnt;
        words(wcnt) = t.trimmed();
    } else {
        cpick = myListbox->ListCount();
    }
    ClearBtn->setEnabled(myListbox->ListCount() >= 1);
    myListbox->SetListIndex(static_cast<int>(cpick) - 1);
    myEditField->SetText(QString());
}

void CreateWnd::removeBtn_Action()
{
    using namespace Globals;
    const int row = myListbox->ListIndex();
    if (row < 0)
        return;
    const QString s = myListbox->Cell(row, 0);
    for (Integer i = 1; i <= wcnt; ++i) {
        platform::yieldToEventLoop();
        if (words(i).compare(s, Qt::CaseInsensitive) != 0)
            continue;
        for (Integer k = i; k <= wcnt - 1; ++k) {
            words(k) = words(k + 1);
            clues(k) = clues(k + 1);
        }
        words(wcnt).clear();
        clues(wcnt).clear();
        wcnt -= 1;
        break;
    }
    // The placed words stay as they are: only OK rebuilds the crossword, so a Cancel after
    // a Remove leaves the grid and its tables matching each other.
    myListbox->RemoveRow(row);
    myListbox->SetListIndex(-1);
    myListbox_Change();
    myEditField->SetText(QString());
    editlistbox = true;
}

void CreateWnd::changeBtn_Action()
{
    using namespace Globals;
    const int row = myListbox->ListIndex();
    if (row < 0)
        return;
    const QString o = myListbox->Cell(row, 0);
    const std::optional<QString> typed = typedWord(myEditField->Text(), lettercase == 1);
    if (!typed)
        return;
    const QString& n = *typed;
    myListbox->SetCell(row, 0, n);
    if (!editlistbox)
        return;
    for (Integer k = 1; k <= wcnt; ++k) {
        platform::yieldToEventLoop();
        if (sameWord(words(k), o, PrintLanguage))
            words(k) = n;
    }
}

void CreateWnd::ClearBtn_Action()
{
    using namespace Globals;
    myListbox->DeleteAllRows();
    myListbox_Change();
    myEditField->SetText(QString());
    ClearBtn->setEnabled(false);
    editlistbox = true;
    for (Integer i = 1; i <= wcnt; ++i) {
        platform::yieldToEventLoop();
        words(i).clear();
        clues(i).clear();
    }
    wcnt = 0;
}

void CreateWnd::Timer1_Action()
{
    using namespace Globals;
    if (!editlistbox)
        return;
    const int row = static_cast<int>(cpick) - 1;
    myListbox->SetListIndex(row);
    const int selected = myListbox->ListIndex();
    myEditField->SetText(selected >= 0 ? myListbox->Cell(selected, 0) : QString());
    setRowCommands(true);
}

bool CreateWnd::Canvas1_MouseDown(int, int)
{
    clearEntryField();
    return false;
}
