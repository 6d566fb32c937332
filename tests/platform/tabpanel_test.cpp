// A panel's tabs narrow their spacing to fit its width, measured again whenever the captions or
// the font they are drawn in change.
#include "platform/controls.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QStyle>
#include <QTabBar>

namespace {

int tabsWidth(const QTabBar* bar)
{
    int w = 0;
    for (int i = 0; i < bar->count(); ++i)
        w += bar->tabRect(i).width();
    return w;
}

TEST(TabPanelSpacing, TheTabsFitThePanelAfterTheirCaptionsOrFontChange)
{
    platform::TabPanel panel;
    panel.addTab(new QWidget, QStringLiteral("A"));
    panel.addTab(new QWidget, QStringLiteral("B"));
    const QTabBar* bar = panel.tabBar();
    const QStringList longer{QStringLiteral("Wordlist (199)"), QStringLiteral("Unused (199)")};
    const int spacing = QApplication::style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, bar);
    ASSERT_GT(spacing, 16) << "the style leaves the spacing no room to narrow";
    const auto captionsWidth = [&](const QFont& font) {
        const QFontMetrics fm(font);
        return fm.size(Qt::TextShowMnemonic, longer[0]).width() + fm.size(Qt::TextShowMnemonic, longer[1]).width();
    };
    // Ten pixels short of the longer captions at the style's own spacing.
    const int width = captionsWidth(bar->font()) + 2 * spacing - 10;
    panel.resize(width, 120);
    const int shortTabs = tabsWidth(bar); // the short captions measured first
    ASSERT_LT(shortTabs, width);

    panel.SetCaption(0, longer[0]);
    panel.SetCaption(1, longer[1]);
    EXPECT_LE(tabsWidth(bar), width) << "spacing kept from the short captions";
    EXPECT_GT(tabsWidth(bar), width - 4) << "narrowed no more than it must";

    // A larger font: measured in it, the captions still fit with the least spacing left.
    QFont larger = bar->font();
    larger.setPixelSize(QFontInfo(bar->font()).pixelSize() + 1);
    ASSERT_LE(captionsWidth(larger) + 2 * 6, width);
    panel.tabBar()->setFont(larger);
    EXPECT_LE(tabsWidth(bar), width) << "spacing kept from the smaller font";

    // Back to the short captions: the style's own spacing again.
    panel.SetCaption(0, QStringLiteral("A"));
    panel.SetCaption(1, QStringLiteral("B"));
    panel.tabBar()->setFont(QFont());
    EXPECT_EQ(tabsWidth(bar), shortTabs);
}

} // namespace
