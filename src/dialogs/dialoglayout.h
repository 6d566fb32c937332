#pragma once
// Builds a dialog's controls from one table of rows: kind, name, place and size in the
// window's content area, container, caption (a text-table constant or a fixed text), font and
// the limit of text fields. The rows keep the order in which the controls are made, so the
// table is the whole description of what the window shows; handlers are bound by the window.
#include <QPlainTextEdit>
#include <QString>

#include <initializer_list>
#include <span>

class QLineEdit;
class QWidget;

namespace DialogLayout {

enum class Kind {
    GroupBox,
    Separator,   // a horizontal line
    VSeparator,  // an upright line
    RadioButton, // exclusive among the radio buttons of its group box
    CheckBox,
    PushButton,
    Label,       // one line, left-aligned, paints its own background
    Header,      // several lines, centred, paints its own background
    TitleField,  // a SelectAllField
    TextArea,    // a LimitedTextArea
    Popup,       // a QComboBox whose rows are the lines of its caption
};

using TextFn = QString (*)(const QString& lang);

struct ControlRow {
    Kind kind;
    const char* name;
    int left, top, width, height; // window coordinates, also inside a group box
    TextFn caption = nullptr;      // localisable caption, fetched once in the interface language
    const char* fixed = nullptr;   // or a fixed caption, not localised
    const char* container = nullptr; // the group box holding it; none: the window
    int size = 12;                 // text size; 0 the system's own size
    bool bold = false;
    TextFn tooltip = nullptr;
    int limit = 0;                 // characters a text field or area takes
    const char* family = "Arial";  // font; nullptr: the system's font
    const char* label = nullptr;   // a field's or popup's label, which names it to a screen reader
};

// `row` with the label that stands beside its field or popup: the label's caption is the
// control's name for a screen reader (the label's buddy). A control in a group box with no
// label of its own is named by the group box's title.
constexpr ControlRow labelled(const char* label, ControlRow row)
{
    row.label = label;
    return row;
}

// A several-line text area that takes at most `maxLength()` characters, whether typed,
// pasted or set from code; Tab moves the focus.
class LimitedTextArea : public QPlainTextEdit {
public:
    explicit LimitedTextArea(QWidget* parent = nullptr);
    int maxLength() const { return maxLength_; }
    void setMaxLength(int n);
    QString Text() const { return toPlainText(); }
    void SetText(const QString& text);

private:
    void enforce();
    int maxLength_ = 32767;
    bool enforcing_ = false;
};

// Shows `title` in a title field whose limit is `limit` characters: a title that arrives longer
// (from a puzzle file, or set at another title size) is shown whole, and the field takes no
// more than it holds, so OK can say it is too long rather than it being cut unseen.
void showTitle(QLineEdit& field, const QString& title, int limit);

// Makes the controls of `rows` on `window`, in order. A caption wider than its row is given
// the width it needs, as far as its container (or the window) leaves room, so it shows whole
// with the fonts at hand. `focusOrder` chains the keyboard focus through the named controls.
void build(QWidget* window, std::span<const ControlRow> rows, std::initializer_list<const char*> focusOrder = {});

// The control of that name and kind; throws NilObjectError when there is none.
QWidget* find(const QWidget* window, const char* name);
template <class T>
T* control(const QWidget* window, const char* name);

} // namespace DialogLayout

#include "platform/errors.h"

template <class T>
T* DialogLayout::control(const QWidget* window, const char* name)
{
    T* c = dynamic_cast<T*>(find(window, name));
    if (!c)
        throw platform::IllegalCastException(QStringLiteral("The control %1 is of another kind.").arg(QLatin1String(name)));
    return c;
}
