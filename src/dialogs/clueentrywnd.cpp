// The clue entry window: its controls, the walk over the placed words, Remove All, Export,
// OK and Cancel.
#include "dialogs/clueentrywnd.h"

#include "dialogs/wordeditors_picture.h"
#include "files/documentwindow.h"
#include "model/casing.h"
#include "model/globals.h"
#include "model/keptpuzzlelists.h"
#include "model/messages.h"
#include "platform/controls.h"
#include "platform/eventloop.h"
#include "platform/system.h"
#include "text/app.h"
#include "wordlists/listcommands.h"
#include "wordlists/listrules.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QScrollBar>

namespace {

// Set by instance() and cleared in closeEvent, before the deferred deletion, so an opening in
// between gets a fresh window.
ClueEntryWnd* g_clueEntryWnd = nullptr;
// The size at which the positions in buildControls hold; resizeEvent measures the window's growth
// or shrinkage from it.
constexpr int kDesignWidth = 630;
constexpr int kDesignHeight = 376;

// An empty family gives the application's default font, and a pixel size of 0 leaves the font's
// own size, as OpenButton1 uses it.
QFont editorFont(const QString& family, int pixels, bool bold = false, bool italic = false)
{
    QFont f = family.isEmpty() ? QFont() : QFont(family);
    if (pixels > 0)
        f.setPixelSize(pixels); // the layouts take text sizes as pixels, as the main window does
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

QFont arial12(bool bold = false) { return editorFont(platform::arialFamily(), 12, bold); }

// The toolkit's keys as the character codes the key handlers speak.
int keyCode(const QKeyEvent* e)
{
    switch (e->key()) {
    case Qt::Key_Return:
        return 13;
    case Qt::Key_Enter:
        return 3;
    case Qt::Key_Left:
        return 28;
    case Qt::Key_Right:
        return 29;
    case Qt::Key_Backspace:
        return 8;
    default:
        // The first UTF-16 unit of the key's text: "a" gives 97, and a key without text, such as
        // Up, gives 0.
        return e->text().isEmpty() ? 0 : e->text().at(0).unicode();
    }
}

// Every equal word-list entry (letter case ignored) takes the clue.
void setWordListClues(const QString& word, const QString& clue)
{
    using namespace Globals;
    // The lists count from 1. The loop does not stop at the first match, so duplicates of the word
    // all take the clue, and pending events are handled between entries.
    for (Integer k = 1; k <= wcnt; ++k) {
        platform::yieldToEventLoop();
        if (sameWord(words(k), word, PrintLanguage))
            clues(k) = clue;
    }
}

} // namespace

// ---- the clue field ----

ClueTextArea::ClueTextArea(QWidget* parent) : QPlainTextEdit(parent)
{
    setTabChangesFocus(true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The field holds at most kMaxLength characters, whatever way the text arrives.
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        // The cut is made after the change and at the end of the text: with 1000 characters held,
        // 5 pasted into the middle push out the last 5, not the pasted ones. The cursor is a copy,
        // so the user's caret is not used for the selection. Removing the text raises textChanged
        // again, and that second run finds the length within the limit and returns.
        const QString t = toPlainText();
        if (t.size() <= kMaxLength)
            return;
        QTextCursor c = textCursor();
        c.movePosition(QTextCursor::Start);
        c.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, kMaxLength);
        c.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        c.removeSelectedText();
    });
}

void ClueTextArea::keyPressEvent(QKeyEvent* e)
{
    // A modifier pressed on its own is no key of the text.
    const bool modifierOnly = e->key() == Qt::Key_Shift || e->key() == Qt::Key_Control || e->key() == Qt::Key_Alt
                              || e->key() == Qt::Key_Meta || e->key() == Qt::Key_AltGr;
    // A handled key does not reach the text area, so it neither changes the text nor moves the
    // caret.
    if (!modifierOnly && onKeyDown && onKeyDown(keyCode(e))) {
        e->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(e);
}

void ClueTextArea::insertFromMimeData(const QMimeData* source)
{
    // Pasted text keeps its carriage returns, so that storing the clue turns them to blanks.
    if (source && source->hasText()) {
        insertPlainText(source->text());
        return;
    }
    QPlainTextEdit::insertFromMimeData(source);
}

// ---- the window ----

ClueEntryWnd& ClueEntryWnd::instance()
{
    // Event_Open runs once for each window made, so a second call while the window is open keeps
    // the word shown and the clues put aside at the opening.
    if (!g_clueEntryWnd) {
        g_clueEntryWnd = new ClueEntryWnd();
        g_clueEntryWnd->Event_Open();
    }
    return *g_clueEntryWnd;
}

bool ClueEntryWnd::exists() { return g_clueEntryWnd != nullptr; }

void ClueEntryWnd::Open()
{
    // Event_Open starts on word 1, which needs at least one placed word.
    if (Globals::totalwords > 0) {
        instance().show();
    } else {
        Globals::MessageOk(App::kErrorAlert(), App::kClueToolMsg(), QString());
    }
}

ClueEntryWnd::ClueEntryWnd()
    : QDialog(DocumentWindow::exists() ? DocumentWindow::instance().widget() : nullptr,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                  | Qt::WindowMinMaxButtonsHint)
{
    setWindowTitle(App::kClueEntryTitle());
    setWindowModality(Qt::ApplicationModal);
    // Closing deletes the window, but only once control is back in the event loop, so code after
    // close() in a method still has a living object.
    setAttribute(Qt::WA_DeleteOnClose);
    // The limits hold the change from the design size between -210 and 30 pixels across and
    // between -56 and 124 down.
    setMinimumSize(420, 320);
    setMaximumSize(660, 500);
    buildControls();
    resize(kDesignWidth, kDesignHeight);
}

ClueEntryWnd::~ClueEntryWnd()
{
    if (g_clueEntryWnd == this)
        g_clueEntryWnd = nullptr;
}

void ClueEntryWnd::buildControls()
{
    // Places a control and records its design rectangle for resizeEvent; a control that does not
    // go through here stays where it was put when the window is resized.
    auto add = [this](QWidget* w, int x, int y, int width, int height, Anchor a) {
        w->setGeometry(x, y, width, height);
        placed_.push_back({w, QRect(x, y, width, height), a});
    };
    auto label = [&](const QString& text, int x, int y, int w, int h, const QFont& f, Qt::Alignment align,
                     Anchor a = TopLeft) {
        auto* l = new QLabel(text, this);
        l->setFont(f);
        l->setAlignment(align);
        add(l, x, y, w, h, a);
        return l;
    };
    auto button = [&](const QString& caption, int x, int y, int w, int h, const QString& tip = QString(),
                      const QFont& f = arial12()) {
        auto* b = new QPushButton(caption, this);
        b->setFont(f);
        // Buttons in a QDialog are auto-default unless told otherwise, and one with the focus
        // would then take Return away from Next, the default button.
        b->setAutoDefault(false);
        if (!tip.isEmpty())
            b->setToolTip(tip);
        add(b, x, y, w, h, RightBottom);
        return b;
    };

    StaticText1 = label(App::kClueEntryTitle2(), 108, 23, 495, 70, arial12(true), Qt::AlignHCenter | Qt::AlignTop,
                        LeftRight);
    StaticText1->setWordWrap(true);
    StaticText2 = label(App::kClueEntryTitle3(), 20, 144, 51, 20, arial12(true), Qt::AlignLeft | Qt::AlignVCenter);
    StaticText3 = label(App::kClueEntryTitle4(), 20, 184, 51, 20, arial12(true), Qt::AlignLeft | Qt::AlignVCenter);
    StaticText4 = label(QStringLiteral("Clue #:"), 20, 106, 51, 22, arial12(true), Qt::AlignLeft | Qt::AlignVCenter);

    ClueEF = new ClueTextArea(this);
    ClueEF->setFont(editorFont(QString(), 12));
    add(ClueEF, 77, 184, 527, 68, LeftRight);
    ClueEF->onKeyDown = [this](int key) { return ClueEF_KeyDown(key); };
    AnswerEF = new platform::TextField(this);
    AnswerEF->setFont(arial12());
    add(AnswerEF, 77, 144, 268, 24, TopLeft);
    ClueNumEF = new platform::TextField(this);
    ClueNumEF->setFont(arial12());
    add(ClueNumEF, 77, 106, 81, 22, TopLeft);
    ClueNumEF->onKeyDown = [this](QKeyEvent* e) { return ClueNumEF_KeyDown(keyCode(e)); };
    // Each label names its field to a screen reader.
    StaticText2->setBuddy(AnswerEF);
    StaticText3->setBuddy(ClueEF);
    StaticText4->setBuddy(ClueNumEF);

    NextBtn = button(App::kNext(), 427, 299, 85, 22);
    NextBtn->setDefault(true);
    PreviousBtn = button(App::kPrevious(), 179, 299, 85, 22);
    ClearAllBtn = button(App::kClearAll(), 77, 332, 90, 22, App::kClearAllTip());
    ExportBtn = button(App::kFileExport(), 179, 332, 85, 22, App::kFileExportTip());
    SearchAllBtn = button(App::kSearchAll(), 77, 299, 90, 22, App::kSearchAllTip());
    CancelBtn = button(App::kCancel(), 427, 332, 85, 22);
    ContinueBtn = button(App::kManualOK(), 524, 332, 80, 22);
    SearchBtn = button(App::kSearch(), 524, 299, 80, 22, App::kSearchTip());

    StaticText5 = label(App::kClueEntryTitle1(), 170, 105, 434, 36, arial12(), Qt::AlignLeft | Qt::AlignTop, LeftRight);
    StaticText5->setWordWrap(true);
    ResultST = label(QString(), 77, 266, 522, 23, editorFont(platform::arialFamily(), 12, false, true), Qt::AlignCenter,
                     LeftRightBottom);
    StaticText6 = label(QStringLiteral("(Clues - 1000 Characters Max)"), 365, 161, 208, 20, arial12(),
                        Qt::AlignRight | Qt::AlignVCenter);
    ImageWell1 = new EditorPictureCanvas(QStringLiteral("clue60"), this);
    add(ImageWell1, 20, 17, 75, 75, TopLeft);

    // Not passed to add(), and left out of the tab order, since it stays hidden and disabled.
    PushButton1 = new QPushButton(QStringLiteral("ASCII"), this);
    PushButton1->setGeometry(303, 333, 80, 20);
    PushButton1->setEnabled(false);
    PushButton1->setVisible(false);
    PushButton1->setAutoDefault(false);
    OpenButton1 = button(App::kOpenDictBtn(), 290, 299, 125, 22, App::kOpenDictTip(), editorFont(QString(), 0));

    QWidget* order[] = {ClueEF, AnswerEF, ClueNumEF, NextBtn, PreviousBtn, ClearAllBtn, ExportBtn,
                        SearchAllBtn, CancelBtn, ContinueBtn, SearchBtn, OpenButton1};
    // Links each control to the one after it; the bound stops at the last pair, so 12 controls get
    // 11 links.
    for (size_t i = 0; i + 1 < std::size(order); ++i)
        setTabOrder(order[i], order[i + 1]);

    connect(NextBtn, &QPushButton::clicked, this, [this] { NextBtn_Action(); });
    connect(PreviousBtn, &QPushButton::clicked, this, [this] { PreviousBtn_Action(); });
    connect(ClearAllBtn, &QPushButton::clicked, this, [this] { ClearAllBtn_Action(); });
    connect(ExportBtn, &QPushButton::clicked, this, [this] { ExportBtn_Action(); });
    connect(SearchAllBtn, &QPushButton::clicked, this, [this] { SearchAllBtn_Action(); });
    connect(CancelBtn, &QPushButton::clicked, this, [this] { CancelBtn_Action(); });
    connect(ContinueBtn, &QPushButton::clicked, this, [this] { ContinueBtn_Action(); });
    connect(SearchBtn, &QPushButton::clicked, this, [this] { SearchBtn_Action(); });
    connect(PushButton1, &QPushButton::clicked, this, [this] { PushButton1_Action(); });
    connect(OpenButton1, &QPushButton::clicked, this, [this] { OpenButton1_Action(); });
}

// Works from the design rectangles, not the current ones, so repeated resizing adds up no error.
// At 650 x 400 the growth is 20 and 24: the clue field widens from 527 to 547, the result line
// widens to 542 with its top moved from 266 to 290, and the OK button moves from 524, 332 to 544,
// 356 at its own size.
void ClueEntryWnd::resizeEvent(QResizeEvent* e)
{
    QDialog::resizeEvent(e);
    const int dw = width() - kDesignWidth;
    const int dh = height() - kDesignHeight;
    for (const Placed& p : placed_) {
        QRect r = p.design;
        switch (p.anchor) {
        case TopLeft:
            break;
        case LeftRight:
            r.setWidth(r.width() + dw);
            break;
        case LeftRightBottom:
            r.setWidth(r.width() + dw);
            r.moveTop(r.top() + dh);
            break;
        case RightBottom:
            r.moveTo(r.left() + dw, r.top() + dh);
            break;
        }
        p.control->setGeometry(r);
    }
}

void ClueEntryWnd::Event_Open()
{
    using namespace Globals;
    if (DocumentWindow::exists()) {
        // Centred across the main window, 50 pixels below its top.
        const QRect outer = DocumentWindow::instance().widget()->frameGeometry();
        // With the main window's left edge at 100 and a width of 1000, a dialog 630 wide starts at
        // 100 + 370 / 2 = 285.
        QWidget::move(outer.left() + (outer.width() - width()) / 2, outer.top() + 50);
    }
    // Taken before the window can write any clue, since closeEvent puts back exactly what was kept
    // here.
    kept_ = std::make_unique<KeptPuzzleLists>(KeptPuzzleLists::now());
    cluecnt = 1;
    showCurrent();
}

// Fills the three fields from word cluecnt, the number as in "3 of 12". Filling the clue field
// this way does not pass through ClueEF_KeyDown, so merely walking the words sets no change marks
// there.
void ClueEntryWnd::showCurrent()
{
    using namespace Globals;
    AnswerEF->SetText(list(cluecnt));
    ClueEF->setPlainText(clist(cluecnt));
    ClueNumEF->SetText(QString::number(cluecnt) + QStringLiteral(" of ") + QString::number(totalwords));
}

QString ClueEntryWnd::storeCurrentClue()
{
    // A clue is one line of the puzzle file: each line break becomes one blank.
    const QString clue = WordLists::oneLine(ClueEF->toPlainText());
    // Only the placed word's clue is written here. The equal word-list entries follow in step()
    // or, for the whole list, in ContinueBtn_Action.
    Globals::clist(cluecnt) = clue;
    return clue;
}

void ClueEntryWnd::step(int by)
{
    using namespace Globals;
    // The clue must be stored before cluecnt moves, because cluecnt says which word it belongs to;
    // afterwards it would land on the neighbour.
    const QString clue = storeCurrentClue();
    setWordListClues(list(cluecnt), clue);
    ResultST->setText(QString());
    cluecnt += by;
    // Wraps at both ends: with 12 words, Next from 12 gives 13 and so 1, and Previous from 1 gives
    // 0 and so 12.
    if (cluecnt > totalwords)
        cluecnt = 1;
    if (cluecnt < 1)
        cluecnt = totalwords;
    showCurrent();
}

void ClueEntryWnd::NextBtn_Action() { step(1); }
void ClueEntryWnd::PreviousBtn_Action() { step(-1); }

bool ClueEntryWnd::ClueEF_KeyDown(int key)
{
    // Return, Enter and Right go to the next word and Left to the previous one, so these keys
    // neither break the line nor move the caret within the clue.
    if (key == 13 || key == 3 || key == 29) {
        NextBtn->click();
        return true;
    }
    if (key == 28) {
        PreviousBtn->click();
        return true;
    }
    // Any other key marks the puzzle as changed before the text area sees it, even one that alters
    // nothing, such as Up. Returning false lets the text area act on it.
    Globals::gsavecrossword = true;
    Globals::srego = true;
    return false;
}

bool ClueEntryWnd::ClueNumEF_KeyDown(int key)
{
    // Return is taken here with a beep, so it does not go on to press Next, the default button.
    if (key == 13) {
        platform::beep();
        return true;
    }
    return false;
}

// Claims whatever keyPressEvent passes to it, so those keys do not travel on to a parent.
bool ClueEntryWnd::Event_KeyDown(int) { return true; }

void ClueEntryWnd::keyPressEvent(QKeyEvent* e)
{
    // Escape and Return keep their buttons (Cancel, Next); every other key ends here.
    if (e->key() == Qt::Key_Escape || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        QDialog::keyPressEvent(e);
        return;
    }
    if (Event_KeyDown(keyCode(e)))
        e->accept();
}

void ClueEntryWnd::ClearAllBtn_Action()
{
    using namespace Globals;
    for (Integer i = 1; i <= totalwords; ++i) {
        clues(i).clear();
        clist(i).clear();
    }
    // The field has to be emptied along with the lists, or the next step, Export or OK would store
    // its old text again.
    ClueEF->setPlainText(QString());
    ResultST->setText(QString());
}

void ClueEntryWnd::ExportBtn_Action()
{
    // The clue being edited is stored first, so the exported list holds it.
    storeCurrentClue();
    // Hiding sends no close event, so the window, its place in the walk and the kept clues all
    // survive the export.
    hide();
    WordLists::exportFormattedClues();
    show();
}

void ClueEntryWnd::ContinueBtn_Action()
{
    using namespace Globals;
    gsavecrossword = true;
    srego = true;
    saveaction = 2;
    // Stored before the loops below, which copy from clist; otherwise the last edit would miss the
    // word list.
    storeCurrentClue();
    // Fetched once, as the loops compare every word-list entry with every placed word: 50 entries
    // and 20 placed words make 1000 comparisons.
    const Letters::CaseRule rule = puzzleCase(PrintLanguage);
    for (Integer k = 1; k <= wcnt; ++k)
        for (Integer j = 1; j <= totalwords; ++j) {
            platform::yieldToEventLoop();
            // No stop at the first match: when two placed words are equal, the later one's clue is
            // the one that stays.
            if (sameWord(list(j), words(k), rule))
                clues(k) = clist(j);
        }
    // Must be set before close(), which runs closeEvent at once; without it the old clues would be
    // put back over the ones just carried over.
    committed_ = true;
    close();
    if (DocumentWindow::exists()) {
        DocumentWindow& mw = DocumentWindow::instance();
        // The clue for pick may have changed in this window, so the main window shows it anew.
        mw.showText(DocumentWindow::Field::Clue, clist(pick));
        mw.enableMenuItems();
    }
}

void ClueEntryWnd::CancelBtn_Action() { close(); }

// The base class would only hide the dialog without a close event, and the kept clues would not be
// put back. closeEvent does not call the base either, so the two do not call each other in a loop.
void ClueEntryWnd::reject() { CancelBtn_Action(); }

void ClueEntryWnd::closeEvent(QCloseEvent* e)
{
    // Cancel, Escape and the close box leave the clues as the window found them, whatever the
    // walk, Remove All and the searches stored meanwhile; OK has carried them over.
    if (!committed_ && kept_)
        kept_->putBack();
    // Dropped after use, so a further close event finds nothing to put back and cannot undo later
    // changes.
    kept_.reset();
    if (g_clueEntryWnd == this)
        g_clueEntryWnd = nullptr;
    e->accept();
}
