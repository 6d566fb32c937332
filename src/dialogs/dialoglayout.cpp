/*
 * Turns a table of rows into live widgets and finds them again by object name. build makes one
 * pass to create, style and place the controls, a second to tie labels to their fields and a third
 * to chain the focus; the later passes need the widgets of the first. Names are the one link
 * between table, containers, labels, focus order and the window's own handlers, so a wrong name
 * ends in an exception from find. The text area class and showTitle deal with length limits, the
 * first by cutting and the second by widening the limit.
 */
#include "dialogs/dialoglayout.h"

#include "dialogs/selectallfield.h"
#include "platform/graphics.h"
#include "platform/windowcontrols.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextBlock>

namespace DialogLayout {

LimitedTextArea::LimitedTextArea(QWidget* parent) : QPlainTextEdit(parent)
{
    setTabChangesFocus(true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // textChanged covers typing, pasting and dropping alike, so no input path needs its own check.
    connect(this, &QPlainTextEdit::textChanged, this, [this] { enforce(); });
}

void LimitedTextArea::setMaxLength(int n)
{
    maxLength_ = n;
    // A lowered limit cuts text that is already there, without waiting for the next edit.
    enforce();
}

void LimitedTextArea::SetText(const QString& text)
{
    setPlainText(text);
    enforce();
}

// Whatever arrives beyond the limit is cut off at the end, with the cursor kept where it
// can stay, so a paste cannot carry more than the printout makes room for.
void LimitedTextArea::enforce()
{
    // setPlainText below raises textChanged, which leads back here; the flag makes that inner call
    // return at once.
    if (enforcing_)
        return;
    const QString text = toPlainText();
    if (text.size() <= maxLength_)
        return;
    enforcing_ = true;
    // The position is read before the text is replaced, because setPlainText puts the cursor back
    // at the start. With a limit of 10, a cursor at 12 ends at 10 and one at 4 stays at 4.
    const int pos = std::min<int>(textCursor().position(), maxLength_);
    setPlainText(text.left(maxLength_));
    QTextCursor c = textCursor();
    c.setPosition(pos);
    setTextCursor(c);
    enforcing_ = false;
}

void showTitle(QLineEdit& field, const QString& title, int limit)
{
    // The limit has to be set before the text, since QLineEdit cuts what exceeds it. A title of 40
    // characters with a limit of 32 raises the field's limit to 40; a title of 20 leaves it at 32.
    field.setMaxLength(std::max<int>(limit, title.size()));
    field.setText(title);
}

namespace {

// A caption function wins over a fixed text; a row with neither gets an empty caption.
QString captionOf(const ControlRow& row)
{
    if (row.caption)
        return row.caption(QString());
    return row.fixed ? QString::fromUtf8(row.fixed) : QString();
}

void applyFont(QWidget* w, const ControlRow& row)
{
    QFont f = w->font();
    if (row.family) // Arial or Times in the face the pages draw them in, as platform::arial does
        f.setFamily(platform::Graphics::mapFamily(QString::fromUtf8(row.family)));
    else
        f.setFamily(QApplication::font().family());
    f.setBold(row.bold);
    w->setFont(f);
    // Both branches start from the font just set on the widget, so family and weight survive the
    // change of size.
    if (row.size > 0)
        platform::SetTextSize(w, row.size);
    else
        w->setFont([&] { QFont g = w->font(); g.setPointSizeF(QApplication::font().pointSizeF()); return g; }());
}

QWidget* make(QWidget* window, const ControlRow& row, QWidget* parent)
{
    const QString text = captionOf(row);
    switch (row.kind) {
    case Kind::GroupBox: return new QGroupBox(text, parent);
    case Kind::Separator:
    case Kind::VSeparator: {
        auto* line = new QFrame(parent);
        line->setFrameShape(row.kind == Kind::Separator ? QFrame::HLine : QFrame::VLine);
        line->setFrameShadow(QFrame::Sunken);
        return line;
    }
    case Kind::RadioButton: return new QRadioButton(text, parent);
    case Kind::CheckBox: return new QCheckBox(text, parent);
    case Kind::PushButton: {
        auto* b = new QPushButton(text, parent);
        // Push buttons in a QDialog are auto-default unless told otherwise, and Enter could then
        // press whichever has the focus. The window names its default button itself.
        b->setAutoDefault(false);
        return b;
    }
    case Kind::Label:
    case Kind::Header: {
        auto* l = new QLabel(text, parent);
        l->setAutoFillBackground(true);
        l->setTextInteractionFlags(Qt::NoTextInteraction);
        if (row.kind == Kind::Header) {
            l->setWordWrap(true);
            l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        } else {
            l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        }
        return l;
    }
    case Kind::TitleField: {
        auto* f = new SelectAllField(parent);
        // A row without a limit gets 32 characters here, and 32767 in a text area.
        f->setMaxLength(row.limit > 0 ? row.limit : 32);
        return f;
    }
    case Kind::TextArea: {
        auto* a = new LimitedTextArea(parent);
        a->setMaxLength(row.limit > 0 ? row.limit : 32767);
        return a;
    }
    case Kind::Popup: {
        auto* p = new QComboBox(parent);
        // The caption "A\nB\nC" gives three entries, and the first is chosen at the start.
        p->addItems(text.split(QLatin1Char('\n')));
        p->setCurrentIndex(0);
        return p;
    }
    }
    // Reached by no Kind listed in the enum. build uses the result unchecked, so a new Kind needs
    // its own case above.
    return nullptr;
}

// The kinds build may widen to fit their text. Header is left out because it wraps, and the others
// keep the width of their row.
bool showsCaption(Kind k)
{
    return k == Kind::RadioButton || k == Kind::CheckBox || k == Kind::PushButton || k == Kind::Label;
}

} // namespace

void build(QWidget* window, std::span<const ControlRow> rows, std::initializer_list<const char*> focusOrder)
{
    for (const ControlRow& row : rows) {
        QWidget* parent = window;
        QPoint origin(0, 0);
        if (row.container) {
            // The container's row must come before the rows it holds, or find throws. Its pos()
            // serves as window coordinates, which holds for a container placed directly on the
            // window.
            parent = find(window, row.container);
            origin = parent->pos();
        }
        QWidget* w = make(window, row, parent);
        w->setObjectName(QString::fromUtf8(row.name));
        // The font goes on before sizeHint is asked below, as the width needed depends on it.
        applyFont(w, row);
        if (row.tooltip)
            w->setToolTip(row.tooltip(QString()));
        int width = row.width;
        if (showsCaption(row.kind)) {
            // Room to the container's right edge (or the window's), less a small margin.
            const int room = (row.container ? parent->width() : window->width()) - (row.left - origin.x()) - 2;
            // The row's width is the least and is never reduced. In a 400 wide window a label at
            // 300 has room for 400 - 300 - 2 = 98: a hint of 70 widens a 50 wide row to 70, and a
            // hint of 120 stops at 98.
            width = std::max(width, std::min(w->sizeHint().width(), room));
        }
        w->setGeometry(row.left - origin.x(), row.top - origin.y(), width, row.height);
        w->show();
    }
    // A pass of its own, so that a field may name a label whose row comes later in the table.
    for (const ControlRow& row : rows)
        if (row.label)
            control<QLabel>(window, row.label)->setBuddy(find(window, row.name));
    // Names A, B, C give the pairs A-B and B-C; a list of one name or none sets no order.
    QWidget* previous = nullptr;
    for (const char* name : focusOrder) {
        QWidget* w = find(window, name);
        if (previous)
            QWidget::setTabOrder(previous, w);
        previous = w;
    }
}

QWidget* find(const QWidget* window, const char* name)
{
    // The search goes through nested children too, so controls inside group boxes are found from
    // the window. Names must be unique within it, since a duplicate would make the result
    // ambiguous.
    QWidget* w = window->findChild<QWidget*>(QString::fromUtf8(name));
    if (!w)
        throw platform::NilObjectError(QStringLiteral("The window has no control %1.").arg(QLatin1String(name)));
    return w;
}

} // namespace DialogLayout
