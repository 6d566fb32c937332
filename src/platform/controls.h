#pragma once
// Controls with the vocabulary the windows are written in (rows counted from 0, -1 for no
// row). They are Qt widgets underneath; the windows own them.
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTreeWidget>
#include <QWidget>

#include <functional>
#include <memory>

namespace platform {

class Graphics;
class Picture;

// The face the windows and the pages draw Arial in (Liberation Sans), named, not whatever the
// system's aliases put first for "Arial" (Nimbus Sans stands higher, and taller, where
// ghostscript's fonts are installed): the windows' captions are sized for Arial's metrics.
QString arialFamily();
// Arial (Liberation Sans, as on the pages) at `size` window units: the window layouts give text sizes in
// the same units as positions.
QFont arial(int size, bool bold = false);
// The system's own face at `size` window units; 0 keeps its own size.
QFont systemFont(int size, bool bold = false);
// A push button placed at (x, y, w, h) in the system face at 12 units. It never takes Return
// for itself: each window says which of its buttons answers Return.
QPushButton* plainButton(const QString& caption, QWidget* parent, int x, int y, int w, int h);
// Shows `w` window-modal, centred over the window it belongs to.
void showModalOverParent(QWidget& w);
// An image well: `well` shows the picture at its own size (fitted into `fit` when given and
// larger), from the bitmap that suits the well's screen; nil shows nothing.
void setImage(QLabel* well, const std::shared_ptr<Picture>& picture, QSize fit = QSize());

// The height a row of a list needs in `font` to show every letter whole: the line of every
// script the lists show (Latin, Han and Hangul, whose letters may come from another face)
// with the marks above and below capitals that reach past it (Å, Ấ, Ự, Ç), in pixels.
int listRowHeight(const QFont& font);

// The delegate of every ListBox row. Rows are as tall as listRowHeight of their font, and
// their text stands on the bottom of the row, so the room above the line is where the marks
// over capitals go. A window that paints its rows itself derives its delegate from this one.
class ListRowDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};

// The rows of a list in the windows' vocabulary, over one of Qt's item widgets: `ListBox`
// (one column, a list widget) and `ColumnListBox` (columns, a tree widget that can show
// their header). Rows have one height, taken afresh from the font at every change of it.
template <class Widget>
class ListRows : public Widget {
public:
    void DeleteAllRows();
    void AddRow(const QString& text);
    // The rows in their order after the last one, added in one step.
    void AddRows(const QStringList& texts);
    // The rows become `texts` and no row is selected or current, as after DeleteAllRows and
    // AddRows (the change handler runs when a row was selected); rows whose item can show
    // the new text keep it instead of being made anew.
    void SetRows(const QStringList& texts);
    void InsertRow(int row, const QString& text, int indent = 0);
    void RemoveRow(int row);
    int ListCount() const;
    int LastIndex() const { return lastIndex_; }
    // Selected row, -1 for none; setting it selects the row and runs the change handler.
    int ListIndex() const;
    void SetListIndex(int row);
    QString Cell(int row, int column) const;
    void SetCell(int row, int column, const QString& text);
    QString List(int row) const { return Cell(row, 0); }
    // Sorts the rows by the sort column's text, ascending (display order only).
    void Sort();
    int SortedColumn = 0;
    void SetFocus();
    // Shows the last row.
    void ScrollToLastRow();

    // Runs whenever the selected row changes.
    std::function<void()> onChange;

protected:
    // With a delegate of the window's own for its rows, which the list takes: setting one
    // later would leave the first to be made, connected and dropped for nothing.
    ListRows(QWidget* parent, ListRowDelegate* rows);

private:
    int lastIndex_ = -1;
};

// One column of rows: a list widget, which lays out and draws one column for less than a
// tree widget does with its header and columns.
class ListBox : public ListRows<QListWidget> {
public:
    explicit ListBox(QWidget* parent = nullptr, ListRowDelegate* rows = nullptr);
};

// Rows in `columns` columns, under a header the window may show.
class ColumnListBox : public ListRows<QTreeWidget> {
public:
    explicit ColumnListBox(QWidget* parent = nullptr, int columns = 1);
};

extern template class ListRows<QListWidget>;
extern template class ListRows<QTreeWidget>;

// Its tabs share the panel's width: where the captions at the style's own spacing are wider
// than the panel, each tab's spacing narrows (down to a few pixels) before a caption would
// go behind the bar's scroll buttons.
class TabPanel : public QTabWidget {
public:
    explicit TabPanel(QWidget* parent = nullptr);
    // The caption as set; the tab shows it without its trailing blanks, which would only
    // take room from the other tabs.
    QString Caption(int index) const;
    void SetCaption(int index, const QString& text);
    int Value() const { return currentIndex(); }
    void SetValue(int index) { setCurrentIndex(index); }

protected:
    void resizeEvent(QResizeEvent* e) override;
};

class TextField : public QLineEdit {
public:
    explicit TextField(QWidget* parent = nullptr) : QLineEdit(parent) {}
    QString Text() const { return text(); }
    void SetText(const QString& t) { setText(t); }
    void SetFocus() { setFocus(Qt::OtherFocusReason); }
    std::function<bool(QKeyEvent*)> onKeyDown; // true: the key was handled

protected:
    void keyPressEvent(QKeyEvent* e) override;
};

// A canvas whose painting and mouse clicks are handled by the window that owns it.
class Canvas : public QWidget {
public:
    explicit Canvas(QWidget* parent = nullptr);
    // Asks for a repaint; the background is erased first when `eraseBackground` is true.
    void Invalidate(bool eraseBackground = true);
    void Refresh(bool eraseBackground = true) { Invalidate(eraseBackground); }
    int Width() const { return width(); }
    int Height() const { return height(); }

    std::function<void(Graphics&)> onPaint;
    std::function<bool(int x, int y)> onMouseDown;

    // The backdrop: drawn at the canvas's top left corner at the picture's own size before
    // the paint handler runs; nil draws none. Setting a different one repaints.
    const std::shared_ptr<Picture>& Backdrop() const { return backdrop_; }
    void SetBackdrop(const std::shared_ptr<Picture>& picture);

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    bool erase_ = true;
    std::shared_ptr<Picture> backdrop_;
};

} // namespace platform
