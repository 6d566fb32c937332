/*
 * Passes Edit menu commands and shortcut keys between the menu bar and the focused text field, and
 * paints the backdrop and word list rows for the light or dark appearance. The focused field is
 * recognised by its type at each command, and the word-entry box gives up a key that a menu item
 * has as its shortcut. Painting asks for the appearance each time, so colours follow it without
 * being stored. A drag from the unused list first gets its text from the main window.
 */
#include "mainwindow/mw_controls.h"

#include "mainwindow/mainwindow1.h"
#include "mainwindow/menu_bar.h"
#include "model/globals.h"

#include <QAction>
#include <QApplication>
#include <QDrag>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QPainterPath>

// Lightness runs from 0 to 255, so a window colour of (32, 32, 32) counts as dark and (240, 240,
// 240) as light.
bool IsDarkAppearance()
{
    // Qt 6.4 has no colour-scheme query: a dark window colour is the dark appearance.
    return QApplication::palette().color(QPalette::Window).lightness() < 128;
}

bool RunFocusedFieldMenuItem(const QString& itemName)
{
    // With nothing focused both casts give null, and the call falls through to false.
    QWidget* focus = QApplication::focusWidget();
    if (auto* box = dynamic_cast<EditFieldCentred*>(focus)) {
        if (itemName == QLatin1String("EditPaste")) {
            if (!box->_EditPaste_Action())
                box->paste();
            return true;
        }
        if (itemName == QLatin1String("EditSelectAll")) {
            box->_EditSelectAll_Action();
            return true;
        }
        return false;
    }
    if (auto* field = dynamic_cast<SelectAllField*>(focus)) {
        if (itemName == QLatin1String("EditSelectAll")) {
            field->_EditSelectAll_Action();
            return true;
        }
    }
    return false;
}

namespace {
// True when a menu bar item other than the field's own edit commands has this key as its
// shortcut. A shifted punctuation key ("Ctrl+?") is looked up with and without its Shift.
bool menuClaims(const QKeyEvent* e)
{
    if (!Menu::exists() || !(e->modifiers() & Qt::ControlModifier))
        return false;
    static const QStringList fieldItems{QStringLiteral("EditCut"), QStringLiteral("EditCopy"),
                                        QStringLiteral("EditPaste"), QStringLiteral("EditSelectAll")};
    // The keypad flag is dropped because a shortcut such as Ctrl+1 is stored without it and would
    // not equal the same key pressed on the keypad.
    const Qt::KeyboardModifiers mods = e->modifiers() & ~Qt::KeypadModifier;
    const QKeySequence pressed(QKeyCombination(mods, Qt::Key(e->key())));
    // A key can arrive as Ctrl+Shift+?, which differs from a shortcut stored as Ctrl+?; with Shift
    // taken off the two are equal.
    const QKeySequence unshifted(QKeyCombination(mods & ~Qt::ShiftModifier, Qt::Key(e->key())));
    for (QAction* a : Menu::instance().allItems()) {
        if (a->shortcut().isEmpty() || fieldItems.contains(a->objectName()))
            continue;
        if (a->shortcut() == pressed || a->shortcut() == unshifted)
            return true;
    }
    return false;
}
} // namespace

bool EditFieldCentred::event(QEvent* e)
{
    // Qt sends ShortcutOverride before it tries the shortcuts, and a line edit accepts it for its
    // own editing keys, which would keep them from the menu. The type is tested first because the
    // cast holds only for key events.
    if (e->type() == QEvent::ShortcutOverride && menuClaims(static_cast<QKeyEvent*>(e))) {
        e->ignore(); // not overridden: the shortcut goes to the menu
        return true;
    }
    return platform::TextField::event(e);
}

void EnableFocusedFieldMenuItems()
{
    QWidget* focus = QApplication::focusWidget();
    if (auto* box = dynamic_cast<EditFieldCentred*>(focus))
        box->Event_EnableMenuItems();
    else if (auto* field = dynamic_cast<SelectAllField*>(focus))
        field->Event_EnableMenuItems();
}

// ---- clue field ----

ClueField::ClueField(QWidget* parent) : platform::TextField(parent)
{
    // Moving the cursor does not change the text, so this does not set itself off again.
    connect(this, &QLineEdit::textChanged, this, [this] { setCursorPosition(0); });
}

// ---- backdrop ----

Backdrop::Backdrop(QWidget* parent) : QWidget(parent) {}

Backdrop::Look Backdrop::currentLook()
{
    Look l;
    l.outline = QColor(90, 90, 90);
    l.pen = 2;
    if (IsDarkAppearance()) {
        l.fill = QColor(80, 115, 170);
        l.corner = 0;
    } else {
        l.fill = QColor(209, 234, 255);
        l.corner = 20;
    }
    return l;
}

void Backdrop::paintEvent(QPaintEvent*)
{
    const Look l = currentLook();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, l.corner > 0);
    // The two-pixel pen is centred on the edge, so the inset of 1 keeps the stroke inside: at
    // width 100 it covers 0 to 2 and 98 to 100.
    const QRectF r(1, 1, width() - 2, height() - 2);
    p.setPen(Qt::NoPen);
    p.setBrush(l.fill);
    // The corner size is a diameter, halved here to a radius: 20 gives 10.
    if (l.corner > 0)
        p.drawRoundedRect(r, l.corner / 2.0, l.corner / 2.0);
    else
        p.drawRect(QRectF(0, 0, width(), height()));
    p.setBrush(Qt::NoBrush);
    // Mitred, so the square outline reaches the outer corner pixels too.
    p.setPen(QPen(l.outline, l.pen, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    if (l.corner > 0)
        p.drawRoundedRect(r, l.corner / 2.0, l.corner / 2.0);
    else
        p.drawRect(r);
}

// ---- word lists ----

QColor RowColourDelegate::background(bool unusedList, bool dark, int row)
{
    const bool even = row % 2 == 0;
    if (!dark)
        return even ? QColor(255, 255, 255) : QColor(182, 211, 243);
    if (even)
        return QColor(120, 120, 120);
    return unusedList ? QColor(42, 75, 129) : QColor(80, 115, 170);
}

QColor RowColourDelegate::text(bool unusedList, bool dark)
{
    if (unusedList)
        return QColor();
    return dark ? QColor(200, 200, 200) : QColor(0, 0, 0);
}

void RowColourDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const bool dark = IsDarkAppearance();
    painter->fillRect(option.rect, background(unused_, dark, index.row()));
    QStyleOptionViewItem opt(option);
    const QColor t = text(unused_, dark);
    if (t.isValid()) {
        opt.palette.setColor(QPalette::Text, t);
        opt.palette.setColor(QPalette::HighlightedText, t);
    }
    platform::ListRowDelegate::paint(painter, opt, index);
}

UnusedListBox::UnusedListBox(QWidget* parent) : platform::ListBox(parent, new RowColourDelegate(true, nullptr))
{
    setDragEnabled(true);
    setDragDropMode(QAbstractItemView::DragOnly);
    setDropIndicatorShown(false);
}

void UnusedListBox::startDrag(Qt::DropActions)
{
    const int row = ListIndex();
    if (row < 0)
        return;
    QString text;
    if (!MainWindow1::instance().ListBox2_DragRow(row, text))
        return;
    auto* mime = new QMimeData();
    mime->setText(text);
    // The drag takes ownership of the mime data, and Qt deletes the drag once it is over, so
    // neither is freed here.
    auto* drag = new QDrag(this);
    drag->setMimeData(mime);
    // A drag that ends anywhere but on the window places nothing: it disarms placement.
    if (drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::CopyAction) == Qt::IgnoreAction)
        Globals::manualmode = 0;
}

