/*
 * Asks for the grid size and has the crossword rebuilt on it. Opening fills two fields from
 * Globals::xzone and yzone; OK passes their text through sizeFor, stores the result, drops an
 * applied shape that needs the full grid, closes the dialog, resets the words and updates the
 * document window if there is one. g_size points at the open dialog and is cleared on closing, but
 * the object lives until the event loop deletes it, so PushButton2_Action can go on after
 * accept().
 */
#include "dialogs/setsizewnd.h"

#include "dialogs/selectallfield.h"
#include "files/documentwindow.h"
#include "gallery/apppictures.h"
#include "model/fill.h"
#include "model/globals.h"
#include "platform/controls.h"
#include "platform/windowcontrols.h"
#include "model/messages.h"
#include "text/app.h"

#include <QLabel>
#include <QPushButton>
#include <QRegularExpressionValidator>

#include <algorithm>

namespace {

using platform::SetTextSize;

SetSizeWnd* g_size = nullptr;

// The number a field holds; an empty field reads 0.
qint64 numberOf(const QString& text)
{
    qint64 v = 0;
    for (const QChar ch : text.trimmed()) {
        // Reading stops at the first character that isn't an ASCII digit: "12a" gives 12 and "-3"
        // gives 0. isDigit() also accepts digits of other scripts, for which subtracting '0' gives
        // a wrong value, hence the test against 128. Stopping once v passes 1000 keeps the result
        // at 10009 or less, so it can't overflow.
        if (!ch.isDigit() || ch.unicode() >= 128 || v > 1000)
            break;
        v = v * 10 + (ch.unicode() - '0');
    }
    return v;
}

QLabel* label(QWidget* parent, const char* name, const QString& text, int left, int top, int width, int height)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    l->setGeometry(left, top, width, height);
    SetTextSize(l, 12);
    return l;
}

// The buttons share one row, so the caller chooses just the left edge.
QPushButton* button(QWidget* parent, const char* name, const QString& caption, int left)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    b->setGeometry(left, 118, 79, 22);
    SetTextSize(b, 12);
    return b;
}

SelectAllField* sizeField(QWidget* parent, const char* name, int top)
{
    auto* f = new SelectAllField(parent);
    f->setObjectName(QLatin1String(name));
    f->setGeometry(323, top, 69, 22);
    f->setMaxLength(2);
    // The pattern lets the field be empty, which numberOf reads as 0 and sizeFor raises to 5. The
    // field is the validator's parent and deletes it.
    f->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,2}")), f));
    f->setAlignment(Qt::AlignCenter);
    SetTextSize(f, 12);
    return f;
}

} // namespace

SetSizeWnd& SetSizeWnd::instance()
{
    // g_size is set once the constructor has returned, so code run by the constructor must not
    // call instance(): it would build a second dialog.
    if (!g_size)
        g_size = new SetSizeWnd();
    return *g_size;
}

bool SetSizeWnd::exists() { return g_size != nullptr; }

void SetSizeWnd::Show()
{
    SetSizeWnd& w = instance();
    w.show();
    w.raise();
}

SetSizeWnd::SetSizeWnd()
    : QDialog(DocumentWindow::exists() ? DocumentWindow::instance().widget() : nullptr,
              Qt::Sheet | Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("SetSizeWnd"));
    setWindowTitle(App::kSizeTitle());
    setWindowModality(Qt::WindowModal);
    setFixedSize(412, 160);
    SetTextSize(this, 12);

    StaticText1 = label(this, "StaticText1", QStringLiteral("HORIZONTAL (Min/Max 5 - 25)"), 107, 39, 213, 20);
    StaticText2 = label(this, "StaticText2", QStringLiteral("VERTICAL       (Min/Max 5 - 20)"), 107, 71, 213, 20);
    PushButton1 = button(this, "PushButton1", App::kCancel(), 222);
    PushButton2 = button(this, "PushButton2", App::kManualOK(), 313);
    PushButton2->setDefault(true);
    EditField1 = sizeField(this, "EditField1", 39);
    EditField2 = sizeField(this, "EditField2", 74);
    // Each label names the field beside it to a screen reader.
    StaticText1->setBuddy(EditField1);
    StaticText2->setBuddy(EditField2);
    ImageWell1 = new QLabel(this);
    ImageWell1->setObjectName(QStringLiteral("ImageWell1"));
    ImageWell1->setGeometry(20, 29, 75, 75);
    ImageWell1->setAlignment(Qt::AlignCenter);
    platform::setImage(ImageWell1, AppPictures::size60(), QSize(75, 75));

    setTabOrder(PushButton1, PushButton2);
    setTabOrder(PushButton2, EditField1);
    setTabOrder(EditField1, EditField2);
    connect(PushButton1, &QPushButton::clicked, this, [this] { PushButton1_Action(); });
    connect(PushButton2, &QPushButton::clicked, this, [this] { PushButton2_Action(); });
    // Cancel, Escape and the close box all end here; so does OK. Each opening starts afresh.
    connect(this, &QDialog::finished, this, [this] {
        if (g_size == this)
            g_size = nullptr;
        deleteLater();
    });
    // Fills both fields, so it has to follow their creation.
    EditField1_Open();
    // Puts the dialog's centre on the main window's: with that at 600, 400 and the dialog's own at
    // 205, 79, the corner goes to 395, 321.
    if (QWidget* main = parentWidget())
        move(main->geometry().center() - rect().center());
}

SetSizeWnd::~SetSizeWnd()
{
    // Covers destruction without closing, such as with the parent window, and leaves a newer
    // dialog's pointer alone.
    if (g_size == this)
        g_size = nullptr;
}

void SetSizeWnd::EditField1_Open()
{
    EditField2->SetText(QString::number(Globals::yzone));
    EditField1->SetText(QString::number(Globals::xzone));
    EditField1->selectAll();
}

void SetSizeWnd::Event_Open() { EditField1->SetFocus(); }

// Showing puts the focus in the width field, whose text EditField1_Open has selected, so typing
// replaces the old number.
void SetSizeWnd::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    Event_Open();
}

void SetSizeWnd::PushButton1_Action() { reject(); }

SetSizeWnd::Size SetSizeWnd::sizeFor(const QString& widthText, const QString& heightText)
{
    Size s;
    s.width = numberOf(widthText);
    s.height = numberOf(heightText);
    s.width = std::max<qint64>(s.width, 5);
    s.height = std::max<qint64>(s.height, 5);
    s.width = std::min<qint64>(s.width, 25);
    s.height = std::min<qint64>(s.height, 20);
    // Starting from the shorter side makes a word count as too long unless it fits both ways. For
    // 15 by 10 and a longest word of 12, longest goes from 10 to 12, adjusted is set and the
    // result is 15 by 12. With no longer word the size stays as clamped.
    qint64 longest = std::min(s.width, s.height);
    for (qint64 i = 1; i <= Globals::wcnt; ++i) {
        if (Globals::words(i).length() > longest) {
            longest = Globals::words(i).length();
            s.adjusted = true;
        }
    }
    // The upper limits apply again after the raise: a word of 22 letters turns 10 by 10 into 22 by
    // 20.
    s.width = std::min<qint64>(std::max(s.width, longest), 25);
    s.height = std::min<qint64>(std::max(s.height, longest), 20);
    return s;
}

void SetSizeWnd::PushButton2_Action()
{
    using namespace Globals;
    // With no document window the grid takes its size and the crossword is rebuilt all the same.
    DocumentWindow* w = DocumentWindow::exists() ? &DocumentWindow::instance() : nullptr;
    regen = 1;
    const Size s = sizeFor(EditField1->Text(), EditField2->Text());
    xzone = s.width;
    yzone = s.height;
    if (s.adjusted) {
        // The longest word may not fit through the centre: the first word goes anywhere.
        startpos = 0;
        MessageOkCancel(App::kGridSizeErrorMsg(), App::kGridSizeErrorMsg1(), QString());
    }
    // Tested on the new size: 25 by 20 keeps the shape, while 25 by 18 clears the flag and empties
    // the grid.
    if (applyshape == 1 && !(xzone == 25 && yzone == 20)) {
        applyshape = 0;
        grid.fill(0);
        MessageOkCancel(App::kShapeErrorMsg(), App::kShapeErrorMsg1(), QString());
    }
    // finished is emitted in here and clears g_size. The steps below work on w and Globals, not on
    // the dialog's controls.
    accept();
    if (w)
        w->gridResized();
    resetwords2();
    gsavecrossword = true;
    srego = true;
    saveaction = 2;
    pick = totalwords;
    oldpick = totalwords;
    if (!w)
        return;
    w->highlightWord();
    // Rows count from 0, so the last of 8 placed words is row 7; an empty list gets no selection.
    if (const auto placed = w->rows(DocumentWindow::WordList::Placed).size(); placed > 0)
        w->selectPlacedRow(static_cast<int>(placed) - 1);
    w->repaintNow(DocumentWindow::View::Lists);
    w->giveFocus(DocumentWindow::Focus::PlacedList);
    w->enableMenuItems();
}
