#include "platform/controls.h"

#include "platform/errors.h"
#include "platform/graphics.h"

#include <QFontMetricsF>
#include <QApplication>
#include <QHash>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QTabBar>
#include <QTextLayout>

#include <cmath>

namespace platform {

QString arialFamily() { return Graphics::mapFamily(QStringLiteral("Arial")); }

QFont arial(int size, bool bold)
{
    QFont f(arialFamily());
    f.setPixelSize(size);
    f.setBold(bold);
    return f;
}

QFont systemFont(int size, bool bold)
{
    QFont f;
    if (size > 0)
        f.setPixelSize(size);
    f.setBold(bold);
    return f;
}

QPushButton* plainButton(const QString& caption, QWidget* parent, int x, int y, int w, int h)
{
    auto* b = new QPushButton(caption, parent);
    b->setGeometry(x, y, w, h);
    b->setFont(systemFont(12));
    b->setAutoDefault(false);
    return b;
}

void showModalOverParent(QWidget& w)
{
    if (QWidget* over = w.parentWidget())
        w.move(over->x() + (over->width() - w.width()) / 2, over->y() + (over->height() - w.height()) / 2);
    w.setWindowModality(Qt::WindowModal);
    w.show();
}

void setImage(QLabel* well, const std::shared_ptr<Picture>& picture, QSize fit)
{
    if (!well)
        return;
    if (!picture) {
        well->clear();
        return;
    }
    well->setPixmap(picture->pixmap(well->devicePixelRatioF(), fit));
}

int listRowHeight(const QFont& font)
{
    // Lists are laid out again at every change of their font, and a list of thousands of
    // rows asks for its one row height each time: the answer is kept per font.
    static QHash<QString, int> known;
    const QString key = font.key();
    if (const auto it = known.constFind(key); it != known.constEnd())
        return *it;
    // Capitals with the marks that reach highest (the Vietnamese stacked ones) and lowest,
    // and Han and Hangul, which another face may draw with a taller line than this one's.
    static const QString probe = QStringLiteral("ÄÅÉÑÖÜẤẪỖỮŘŠŽČĚŮÇŞĄĘỰẠgjpqy中國한글");
    QTextLayout layout(probe, font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(1e6);
    layout.endLayout();
    const QRectF ink = QFontMetricsF(font).boundingRect(probe);
    const double above = std::max(line.ascent(), -ink.top());
    const double below = std::max(line.descent(), ink.bottom());
    const int height = static_cast<int>(std::ceil(above + below));
    known.insert(key, height);
    return height;
}

QSize ListRowDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    QFont font = option.font;
    const QVariant own = index.data(Qt::FontRole);
    if (own.isValid())
        font = qvariant_cast<QFont>(own).resolve(option.font);
    size.setHeight(std::max(size.height(), listRowHeight(font)));
    return size;
}

void ListRowDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    // The line stands on the row's bottom: the room listRowHeight adds is all above it.
    option->displayAlignment = (option->displayAlignment & ~Qt::AlignVertical_Mask) | Qt::AlignBottom;
}

namespace {

// What the two item widgets call alike by other names.
template <class Widget>
struct ItemsOf;

template <>
struct ItemsOf<QListWidget> {
    using Item = QListWidgetItem;
    static int count(const QListWidget& w) { return w.count(); }
    static Item* at(const QListWidget& w, int row) { return w.item(row); }
    static Item* make(const QString& text) { return new QListWidgetItem(text); }
    static void insert(QListWidget& w, int row, Item* item) { w.insertItem(row, item); }
    static Item* take(QListWidget& w, int row) { return w.takeItem(row); }
    static int rowOf(const QListWidget& w, Item* item) { return w.row(item); }
    static bool hasColumn(const QListWidget&, int column) { return column == 0; }
    static QString text(const Item* item, int) { return item->text(); }
    static void setText(Item* item, int, const QString& text) { item->setText(text); }
    static bool plain(const Item* item, Qt::ItemFlags fresh) { return item->flags() == fresh; }
    static void sort(QListWidget& w, int) { w.sortItems(Qt::AscendingOrder); }
    static void addAll(QListWidget& w, const QStringList& texts) { w.addItems(texts); }
};

template <>
struct ItemsOf<QTreeWidget> {
    using Item = QTreeWidgetItem;
    static int count(const QTreeWidget& w) { return w.topLevelItemCount(); }
    static Item* at(const QTreeWidget& w, int row) { return w.topLevelItem(row); }
    static Item* make(const QString& text) { return new QTreeWidgetItem(QStringList{text}); }
    static void insert(QTreeWidget& w, int row, Item* item) { w.insertTopLevelItem(row, item); }
    static Item* take(QTreeWidget& w, int row) { return w.takeTopLevelItem(row); }
    static int rowOf(const QTreeWidget& w, Item* item) { return w.indexOfTopLevelItem(item); }
    static bool hasColumn(const QTreeWidget&, int column) { return column >= 0; }
    static QString text(const Item* item, int column) { return item->text(column); }
    static void setText(Item* item, int column, const QString& text) { item->setText(column, text); }
    // Only an item as AddRows makes it (one column, the usual flags) is taken over.
    static bool plain(const Item* item, Qt::ItemFlags fresh)
    {
        return item->columnCount() == 1 && item->flags() == fresh && item->childCount() == 0;
    }
    static void sort(QTreeWidget& w, int column) { w.sortItems(column, Qt::AscendingOrder); }
    static void addAll(QTreeWidget& w, const QStringList& texts)
    {
        QList<Item*> items;
        items.reserve(texts.size());
        for (const QString& text : texts)
            items.append(make(text));
        w.addTopLevelItems(items);
    }
};

} // namespace

template <class Widget>
ListRows<Widget>::ListRows(QWidget* parent, ListRowDelegate* rows) : Widget(parent)
{
    if (rows)
        rows->setParent(this);
    else
        rows = new ListRowDelegate(this);
    this->setItemDelegate(rows);
    this->setSelectionMode(QAbstractItemView::SingleSelection);
    QObject::connect(this, &Widget::itemSelectionChanged, this, [this] {
        if (onChange)
            onChange();
    });
}

template <class Widget>
void ListRows<Widget>::DeleteAllRows()
{
    this->clear();
    lastIndex_ = -1;
}

template <class Widget>
void ListRows<Widget>::AddRow(const QString& text)
{
    using Items = ItemsOf<Widget>;
    Items::insert(*this, Items::count(*this), Items::make(text));
    lastIndex_ = Items::count(*this) - 1;
}

template <class Widget>
void ListRows<Widget>::AddRows(const QStringList& texts)
{
    if (texts.isEmpty())
        return;
    ItemsOf<Widget>::addAll(*this, texts);
    lastIndex_ = ListCount() - 1;
}

template <class Widget>
void ListRows<Widget>::SetRows(const QStringList& texts)
{
    using Items = ItemsOf<Widget>;
    // The selection goes first, as clear() lets it go before the rows.
    this->selectionModel()->clear();
    static const Qt::ItemFlags fresh = typename Items::Item().flags();
    const int count = static_cast<int>(texts.size());
    int row = 0;
    for (; row < count && row < Items::count(*this); ++row) {
        auto* item = Items::at(*this, row);
        if (!Items::plain(item, fresh))
            break;
        if (Items::text(item, 0) != texts[row])
            Items::setText(item, 0, texts[row]);
    }
    for (int r = Items::count(*this) - 1; r >= row; --r)
        delete Items::take(*this, r);
    AddRows(texts.mid(row));
    // What the view kept of the old rows (current row, hidden or expanded rows, open
    // editors) goes, as it does when the rows are all made anew.
    this->reset();
    lastIndex_ = Items::count(*this) - 1;
}

template <class Widget>
void ListRows<Widget>::InsertRow(int row, const QString& text, int indent)
{
    (void)indent;
    using Items = ItemsOf<Widget>;
    row = std::clamp(row, 0, Items::count(*this));
    Items::insert(*this, row, Items::make(text));
    lastIndex_ = row;
}

template <class Widget>
void ListRows<Widget>::RemoveRow(int row)
{
    if (row < 0 || row >= ListCount())
        throw IndexError(QStringLiteral("List row %1 does not exist").arg(row));
    delete ItemsOf<Widget>::take(*this, row);
}

template <class Widget>
int ListRows<Widget>::ListCount() const
{
    return ItemsOf<Widget>::count(*this);
}

template <class Widget>
int ListRows<Widget>::ListIndex() const
{
    const auto sel = this->selectedItems();
    if (sel.isEmpty())
        return -1;
    return ItemsOf<Widget>::rowOf(*this, sel.first());
}

template <class Widget>
void ListRows<Widget>::SetListIndex(int row)
{
    if (row < 0 || row >= ListCount()) {
        this->clearSelection();
        this->setCurrentItem(nullptr);
        return;
    }
    auto* item = ItemsOf<Widget>::at(*this, row);
    if (item->isSelected() && this->currentItem() == item) {
        // Selecting the selected row again still counts as a change for the handler.
        if (onChange)
            onChange();
        return;
    }
    this->setCurrentItem(item);
    item->setSelected(true);
}

template <class Widget>
QString ListRows<Widget>::Cell(int row, int column) const
{
    using Items = ItemsOf<Widget>;
    if (row < 0 || row >= ListCount())
        throw IndexError(QStringLiteral("List row %1 does not exist").arg(row));
    if (!Items::hasColumn(*this, column))
        throw IndexError(QStringLiteral("List column %1 does not exist").arg(column));
    return Items::text(Items::at(*this, row), column);
}

template <class Widget>
void ListRows<Widget>::SetCell(int row, int column, const QString& text)
{
    using Items = ItemsOf<Widget>;
    if (row < 0 || row >= ListCount())
        throw IndexError(QStringLiteral("List row %1 does not exist").arg(row));
    if (!Items::hasColumn(*this, column))
        throw IndexError(QStringLiteral("List column %1 does not exist").arg(column));
    Items::setText(Items::at(*this, row), column, text);
}

template <class Widget>
void ListRows<Widget>::Sort()
{
    ItemsOf<Widget>::sort(*this, SortedColumn);
}

template <class Widget>
void ListRows<Widget>::SetFocus()
{
    this->setFocus(Qt::OtherFocusReason);
}

template <class Widget>
void ListRows<Widget>::ScrollToLastRow()
{
    if (ListCount() > 0)
        this->scrollToItem(ItemsOf<Widget>::at(*this, ListCount() - 1));
}

template class ListRows<QListWidget>;
template class ListRows<QTreeWidget>;

ListBox::ListBox(QWidget* parent, ListRowDelegate* rows) : ListRows<QListWidget>(parent, rows)
{
    setUniformItemSizes(true);
}

ColumnListBox::ColumnListBox(QWidget* parent, int columns) : ListRows<QTreeWidget>(parent, nullptr)
{
    setColumnCount(columns);
    setHeaderHidden(true);
    setRootIsDecorated(false);
    setUniformRowHeights(true);
}

void TextField::keyPressEvent(QKeyEvent* e)
{
    if (onKeyDown && onKeyDown(e))
        return;
    QLineEdit::keyPressEvent(e);
}

Canvas::Canvas(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Canvas::Invalidate(bool eraseBackground)
{
    erase_ = eraseBackground;
    update();
}

void Canvas::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (erase_)
        p.fillRect(rect(), palette().window());
    Graphics g(&p, width(), height());
    if (backdrop_)
        g.DrawPicture(*backdrop_, 0, 0);
    if (onPaint)
        onPaint(g);
}

void Canvas::SetBackdrop(const std::shared_ptr<Picture>& picture)
{
    if (picture == backdrop_)
        return;
    backdrop_ = picture;
    update();
}

void Canvas::mousePressEvent(QMouseEvent* e)
{
    const QPoint pos = e->position().toPoint();
    if (onMouseDown && onMouseDown(pos.x(), pos.y()))
        return;
    QWidget::mousePressEvent(e);
}

} // namespace platform

namespace platform {

namespace {

// The spacing of a panel's tabs, narrowed where the captions would not fit the panel.
class TabSpacing : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        const int own = QProxyStyle::pixelMetric(metric, option, widget);
        const auto* bar = qobject_cast<const QTabBar*>(widget);
        if (metric != PM_TabBarTabHSpace || !bar || !bar->parentWidget() || bar->count() == 0)
            return own;
        const int fits = (bar->parentWidget()->width() - captionsWidth(bar)) / bar->count();
        constexpr int least = 6;
        return std::clamp(fits, least, std::max(least, own));
    }

private:
    // The captions measured as the bar measures them for its tabs' widths. The bar asks for
    // its spacing for every tab at every layout: the width is kept while font and captions
    // stay the same (compared as they are: a font's key is a text made afresh each time).
    int captionsWidth(const QTabBar* bar) const
    {
        bool same = bar->font() == measuredFont_ && bar->count() == measuredCaptions_.size();
        for (int i = 0; same && i < bar->count(); ++i)
            same = bar->tabText(i) == measuredCaptions_[i];
        if (!same) {
            const QFontMetrics fm(bar->font());
            width_ = 0;
            measuredCaptions_.clear();
            for (int i = 0; i < bar->count(); ++i) {
                measuredCaptions_ << bar->tabText(i);
                width_ += fm.size(Qt::TextShowMnemonic, measuredCaptions_.back()).width();
            }
            measuredFont_ = bar->font();
        }
        return width_;
    }
    mutable QFont measuredFont_;
    mutable QStringList measuredCaptions_;
    mutable int width_ = 0;
};

} // namespace

TabPanel::TabPanel(QWidget* parent) : QTabWidget(parent)
{
    // A style of the bar's own that draws as the program's style does.
    auto* spacing = new TabSpacing(QStyleFactory::create(QApplication::style()->name()));
    spacing->setParent(tabBar());
    tabBar()->setStyle(spacing);
}

void TabPanel::resizeEvent(QResizeEvent* e)
{
    QTabWidget::resizeEvent(e);
    // The tabs' spacing depends on the panel's width: the bar lays its tabs out again
    // (setting its elide mode is what makes it do so) and then asks for its new size.
    tabBar()->setElideMode(tabBar()->elideMode());
}

QString TabPanel::Caption(int index) const
{
    const QVariant set = tabBar()->tabData(index);
    return set.isValid() ? set.toString() : tabText(index);
}

void TabPanel::SetCaption(int index, const QString& text)
{
    tabBar()->setTabData(index, text);
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1) == QLatin1Char(' '))
        --end;
    setTabText(index, text.left(end));
}

} // namespace platform
