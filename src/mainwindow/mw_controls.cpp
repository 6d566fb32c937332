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
#include <QUrl>

bool IsDarkAppearance()
{
    // Qt 6.4 has no colour-scheme query: a dark window colour is the dark appearance.
    return QApplication::palette().color(QPalette::Window).lightness() < 128;
}

namespace {
double dpiOf(const QWidget* w)
{
    const int dpi = w ? w->logicalDpiY() : 96;
    return dpi > 0 ? dpi : 96;
}
} // namespace

void SetTextSize(QWidget* w, double size)
{
    QFont f = w->font();
    f.setPointSizeF(size * 72.0 / dpiOf(w));
    w->setFont(f);
}

double TextSize(const QWidget* w)
{
    const QFont f = w->font();
    if (f.pointSizeF() > 0)
        return f.pointSizeF() * dpiOf(w) / 72.0;
    return f.pixelSize();
}

// ---- select-all fields ----

void SelectAllField::Event_EnableMenuItems()
{
    if (!MainWindow1::exists())
        return;
    if (QAction* a = MainWindow1::instance().menuItem(QStringLiteral("EditSelectAll")))
        a->setEnabled(!text().isEmpty());
}

bool SelectAllField::_EditSelectAll_Action()
{
    setSelection(0, text().length());
    return false;
}

bool RunFocusedFieldMenuItem(const QString& itemName)
{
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
    const Qt::KeyboardModifiers mods = e->modifiers() & ~Qt::KeypadModifier;
    const QKeySequence pressed(QKeyCombination(mods, Qt::Key(e->key())));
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
    connect(this, &QLineEdit::textChanged, this, [this] { setCursorPosition(0); });
}

// ---- frame and backdrop ----

RoundRectangle::RoundRectangle(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent, false); }

void RoundRectangle::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const double half = BorderWidth / 2.0;
    QRectF r(half, half, width() - BorderWidth, height() - BorderWidth);
    p.setPen(QPen(BorderColor, BorderWidth));
    p.setBrush(FillColor);
    p.drawRoundedRect(r, CornerWidth / 2.0, CornerHeight / 2.0);
}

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
    const QRectF r(1, 1, width() - 2, height() - 2);
    p.setPen(Qt::NoPen);
    p.setBrush(l.fill);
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

UnusedListBox::UnusedListBox(QWidget* parent) : platform::ListBox(parent)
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
    auto* drag = new QDrag(this);
    drag->setMimeData(mime);
    // A drag that ends anywhere but on the window places nothing: it disarms placement.
    if (drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::CopyAction) == Qt::IgnoreAction)
        Globals::manualmode = 0;
}

DropItem DropItemFromMime(const QMimeData* mime)
{
    DropItem item;
    if (!mime)
        return item;
    for (const QUrl& url : mime->urls()) {
        if (url.isLocalFile()) {
            item.file = url.toLocalFile();
            break;
        }
    }
    item.text = mime->text();
    return item;
}

DocumentRoute RouteOfDocument(const QString& fileName)
{
    const QString name = fileName.toUpper();
    auto ends = [&name](const char* ending) { return name.endsWith(QLatin1String(ending)); };
    if (ends(".VPPTEXT") || ends(".VPXTEXT") || ends(".VP6") || ends(".VP5") || ends(".VPX") || ends(".VPP"))
        return DocumentRoute::PuzzleFile;
    if (ends(".SVP") || ends(".SVPTEXT") || ends(".VPS"))
        return DocumentRoute::ShapeFile;
    if (ends(".TXT"))
        return DocumentRoute::WordList;
    return DocumentRoute::Unknown;
}
