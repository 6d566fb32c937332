#pragma once
// The main window's own kinds of control: the word-entry box, the clue field, the backdrop
// of the puzzle area and the unused-word list whose rows can be dragged. The controls the
// windows below share with it (the select-all field, the rounded frame, text sizes, dropped
// items, the route of a document) are theirs: this header brings them in under their names.
#include "dialogs/selectallfield.h"
#include "files/documentroute.h"
#include "platform/controls.h"
#include "platform/windowcontrols.h"
#include "text/app.h"

#include <QString>
#include <QWidget>

class QKeyEvent;

using platform::DropItem;
using platform::DropItemFromMime;
using platform::RoundRectangle;
using platform::SetTextSize;
using platform::TextSize;

// The clue field above the grid: read-only, and a clue longer than the field shows from its
// first character (a line edit would scroll to the end of the text it is given).
class ClueField : public platform::TextField {
public:
    explicit ClueField(QWidget* parent = nullptr);
};

// The word-entry box: centred text; Return or Enter adds the typed word to the crossword;
// text holding a line break is not pasted.
class EditFieldCentred : public platform::TextField {
public:
    explicit EditFieldCentred(QWidget* parent = nullptr);
    void Event_Open();
    // `key` is the character code of the key (13 Return, 3 Enter). True: the key was consumed.
    bool Event_KeyDown(int key);
    // True: the paste is refused and nothing else is done with it.
    bool _EditPaste_Action();
    void Event_EnableMenuItems();
    bool _EditSelectAll_Action();

protected:
    // The menu bar's shortcuts win over the line edit's own editing keys (Ctrl+Z is Puzzle
    // Size here, not Undo); the box keeps only Cut, Copy, Paste and Select All, which the
    // Edit menu leaves to the focused field.
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
};

// Runs the focused field's own handler of an Edit menu item ("EditPaste", "EditSelectAll")
// and then, where that does not refuse it, the field's ordinary command. False when the
// focused widget is not one of the two field kinds (the menu's own handler then runs).
bool RunFocusedFieldMenuItem(const QString& itemName);
// The focused field's menu enabling (Select All), when a field of the two kinds has the focus.
void EnableFocusedFieldMenuItems();

// The system's appearance, read afresh at each call.
bool IsDarkAppearance();

// Rows of the word lists in alternating colours that follow the appearance; the unused
// list has darker odd rows in the dark appearance and keeps the list's own text colour.
class RowColourDelegate : public platform::ListRowDelegate {
public:
    RowColourDelegate(bool unusedList, QObject* parent) : platform::ListRowDelegate(parent), unused_(unusedList) {}
    // Background of a row and the text colour (invalid: the list's own) in an appearance.
    static QColor background(bool unusedList, bool dark, int row);
    static QColor text(bool unusedList, bool dark);
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    bool unused_;
};

// The backdrop behind the grid view: a panel in the grid view's own background colour.
class Backdrop : public QWidget {
public:
    explicit Backdrop(QWidget* parent = nullptr);
    // What one paint draws, for the current appearance: fill colour, outline colour, pen and
    // corner size (0 for square corners).
    struct Look {
        QColor fill, outline;
        int pen = 2;
        int corner = 0;
    };
    static Look currentLook();

protected:
    void paintEvent(QPaintEvent*) override;
};

// The unused-word list: its rows can be dragged out of it (the start of manual placement).
class UnusedListBox : public platform::ListBox {
public:
    explicit UnusedListBox(QWidget* parent = nullptr);

protected:
    void startDrag(Qt::DropActions supportedActions) override;
};

// The unused-word tab's caption for `count` words.
inline QString unusedCaption(qint64 count)
{
    return App::kUnused() + QStringLiteral(" (") + QString::number(count) + QLatin1Char(')');
}
