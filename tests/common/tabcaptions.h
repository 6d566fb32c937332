#pragma once
// Tab captions read as the style lays them out: a caption is cut when it is wider than the
// text room of its tab, or when its tab is not wholly inside the bar (behind its scroll
// buttons or past its end).
#include <QFontMetrics>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionTab>
#include <QTabBar>

namespace vpxtest {

// One line for each cut caption of `bar`; empty when all show whole.
inline QStringList cutTabCaptions(const QTabBar* bar)
{
    QStringList cut;
    const QFontMetrics fm(bar->font());
    for (int i = 0; i < bar->count(); ++i) {
        QStyleOptionTab opt;
        opt.initFrom(bar);
        opt.rect = bar->tabRect(i);
        opt.text = bar->tabText(i);
        opt.shape = bar->shape();
        opt.documentMode = bar->documentMode();
        const QRect text = bar->style()->subElementRect(QStyle::SE_TabBarTabText, &opt, bar);
        // As drawn: a single "&" marks the access key and is not shown.
        const int need = fm.size(Qt::TextShowMnemonic, bar->tabText(i)).width();
        if (need > text.width() || !bar->rect().contains(opt.rect))
            cut << QStringLiteral("tab \"%1\" needs %2 px, has %3 (tab %4..%5 in a bar %6 wide)")
                       .arg(bar->tabText(i))
                       .arg(need)
                       .arg(text.width())
                       .arg(opt.rect.left())
                       .arg(opt.rect.right())
                       .arg(bar->width());
    }
    return cut;
}

} // namespace vpxtest
