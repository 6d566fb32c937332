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

QFont arial(int size, bool bold)
{
    QFont f(QStringLiteral("Arial"));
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

ListBox::ListBox(QWidget* parent, int columns) : ListBox(parent, columns, nullptr) {}

ListBox::ListBox(QWidget* parent, int columns, ListRowDelegate* rows) : QTreeWidget(parent)
{
    if (rows)
        rows->setParent(this);
    else
        rows = new ListRowDelegate(this);
    setItemDelegate(rows);
    setColumnCount(columns);
    setHeaderHidden(true);
    setRootIsDecorated(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformRowHeights(true);
    connect(this, &QTreeWidget::itemSelectionChanged, this, [this] {
        if (onChange)
            onChange();
    });
}

void ListBox::DeleteAllRows()
{
    clear();
    lastIndex_ = -1;
}

void ListBox::AddRow(const QString& text)
{
    auto* item = new QTreeWidgetItem(QStringList{text});
    addTopLevelItem(item);
    lastIndex_ = topLevelItemCount() - 1;
}

void ListBox::AddRows(const QStringList& texts)
{
    if (texts.isEmpty())
        return;
    QList<QTreeWidgetItem*> items;
    items.reserve(texts.size());
    for (const QString& text : texts)
        items.append(new QTreeWidgetItem(QStringList{text}));
    addTopLevelItems(items);
    lastIndex_ = topLevelItemCount() - 1;
}

void ListBox::SetRows(const QStringList& texts)
{
    // The selection goes first, as clear() lets it go before the rows.
    selectionModel()->clear();
    // Only an item as AddRows makes it (one column, the usual flags) is taken over.
    static const Qt::ItemFlags fresh = QTreeWidgetItem().flags();
    const int count = static_cast<int>(texts.size());
    int row = 0;
    for (; row < count && row < topLevelItemCount(); ++row) {
        QTreeWidgetItem* item = topLevelItem(row);
        if (item->columnCount() != 1 || item->flags() != fresh || item->childCount() != 0)
            break;
        if (item->text(0) != texts[row])
            item->setText(0, texts[row]);
    }
    for (int r = topLevelItemCount() - 1; r >= row; --r)
        delete takeTopLevelItem(r);
    AddRows(texts.mid(row));
    // What the view kept of the old rows (current row, hidden or expanded rows, open
    // editors) goes, as it does when the rows are all made anew.
    reset();
    lastIndex_ = topLevelItemCount() - 1;
}

void ListBox::InsertRow(int row, const QString& text, int indent)
{
    (void)indent;
    row = std::clamp(row, 0, topLevelItemCount());
    insertTopLevelItem(row, new QTreeWidgetItem(QStringList{text}));
    lastIndex_ = row;
}

void ListBox::RemoveRow(int row)
{
    if (row < 0 || row >= topLevelItemCount())
        throw IndexError(QStringLiteral("List row %1 does not exist").arg(row));
    delete takeTopLevelItem(row);
}

int ListBox::ListCount() const { return topLevelItemCount(); }

int ListBox::ListIndex() const
{
    const auto sel = selectedItems();
    if (sel.isEmpty())
        return -1;
    return indexOfTopLevelItem(sel.first());
}

void ListBox::SetListIndex(int row)
{
    if (row < 0 || row >= topLevelItemCount()) {
        clearSelection();
        setCurrentItem(nullptr);
        return;
    }
    QTreeWidgetItem* item = topLevelItem(row);
    if (item->isSelected() && currentItem() == item) {
        // Selecting the selected row again still counts as a change for the handler.
        if (onChange)
            onChange();
        return;
    }
    setCurrentItem(item);
    item->setSelected(true);
}

QString ListBox::Cell(int row, int column) const
{
    if (row < 0 || row >= topLevelItemCount())
        throw IndexError(QStringLiteral("List row %1 does not exist").arg(row));
    return topLevelItem(row)->text(column);
}

void ListBox::SetCell(int row, int column, const QString& text)
{
    if (row < 0 || row >= topLevelItemCount())
        throw IndexError(QStringLiteral("List row %1 does not exist").arg(row));
    topLevelItem(row)->setText(column, text);
}

void ListBox::Sort() { sortItems(SortedColumn, Qt::AscendingOrder); }

void ListBox::SetFocus() { setFocus(Qt::OtherFocusReason); }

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
    // stay the same.
    int captionsWidth(const QTabBar* bar) const
    {
        QString key = bar->font().key();
        for (int i = 0; i < bar->count(); ++i)
            key += QLatin1Char('\n') + bar->tabText(i);
        if (key != measured_) {
            const QFontMetrics fm(bar->font());
            width_ = 0;
            for (int i = 0; i < bar->count(); ++i)
                width_ += fm.size(Qt::TextShowMnemonic, bar->tabText(i)).width();
            measured_ = key;
        }
        return width_;
    }
    mutable QString measured_;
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
