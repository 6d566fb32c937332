// How the preferences window looks: every caption shows whole in the fonts this machine
// has, and pictures of its four tabs in the light and the dark appearance. Set
// VPX_WRITE_DOCS=1 to write the pictures under docs/.
#include "prefs_common.h"

#include "model/globals.h"
#include "platform/controls.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionGroupBox>

#include <memory>

using namespace Globals;

namespace {

class PreferenceWndLookTest : public prefstest::PrefsTest {};

// The room a caption needs in its control, measured in the control's own font.
bool fits(QWidget* c, QString* why)
{
    const QFontMetrics fm(c->font());
    if (auto* l = qobject_cast<QLabel*>(c)) {
        if (l->wordWrap()) {
            const int need = l->heightForWidth(l->width());
            *why = QStringLiteral("needs %1 high, has %2").arg(need).arg(l->height());
            // Wrapped words must also fit across.
            for (const QString& word : l->text().split(QRegularExpression("\\s+"), Qt::SkipEmptyParts))
                if (fm.horizontalAdvance(word) > l->width())
                    return false;
            return need <= l->height();
        }
        int widest = 0;
        for (const QString& line : l->text().split('\n'))
            widest = std::max(widest, fm.horizontalAdvance(line));
        *why = QStringLiteral("needs %1 wide, has %2").arg(widest).arg(l->width());
        return widest <= l->width() && fm.height() <= l->height();
    }
    if (auto* g = qobject_cast<QGroupBox*>(c)) {
        QFont f = g->font();
        const int need = QFontMetrics(f).horizontalAdvance(g->title()) + 16;
        *why = QStringLiteral("title needs %1 wide, has %2").arg(need).arg(g->width());
        return need <= g->width();
    }
    if (auto* b = qobject_cast<QPushButton*>(c)) {
        // The text with the style's margins and frame; the style's wish for a wider button
        // (its minimum width) is no part of showing the caption.
        const int need = fm.horizontalAdvance(b->text()) + 2 * b->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, b) +
                         2 * b->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, b);
        *why = QStringLiteral("needs %1 wide, has %2").arg(need).arg(b->width());
        return need <= b->width() && fm.height() <= b->height();
    }
    const QSize hint = c->sizeHint();
    *why = QStringLiteral("needs %1 x %2, has %3 x %4").arg(hint.width()).arg(hint.height()).arg(c->width()).arg(c->height());
    return hint.width() <= c->width();
}

TEST_F(PreferenceWndLookTest, EveryCaptionShowsWhole)
{
    PreferenceWnd& w = PreferenceWnd::instance();
    w.show();
    const QList<QWidget*> controls = w.captionedControls();
    ASSERT_GT(controls.size(), 50);
    for (QWidget* c : controls) {
        QString why;
        EXPECT_TRUE(fits(c, &why)) << c->objectName() << ": " << why;
    }
    // A popup's rows show whole in its closed field as well.
    for (QComboBox* p : w.findChildren<QComboBox*>()) {
        if (!p->isVisibleTo(&w))
            continue;
        QStyleOptionComboBox opt;
        opt.initFrom(p);
        opt.editable = false;
        const QRect field = p->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, p);
        for (int i = 0; i < p->count(); ++i)
            EXPECT_LE(QFontMetrics(p->font()).horizontalAdvance(p->itemText(i)), field.width())
                << p->objectName() << ": " << p->itemText(i);
    }
    // Every control lies inside the window, and a tab's controls inside the tab panel.
    for (QWidget* c : w.findChildren<QWidget*>()) {
        const QVariant r = c->property("winRect");
        if (!r.isValid())
            continue;
        EXPECT_EQ(QRect(c->mapTo(&w, QPoint(0, 0)), c->size()), r.toRect()) << c->objectName();
    }
}

// The print language list, open, shows every language whole, in a style whose open lists
// scroll past ten rows as in one that shows them all, at the window's text size and at a
// desktop's larger one; closed, it shows the longest whole at the window's size.
TEST_F(PreferenceWndLookTest, TheLanguageListShowsEveryLanguageWhole)
{
    PreferenceWnd& w = PreferenceWnd::instance();
    w.TabPanel1->SetValue(3);
    w.show();
    QComboBox* p = w.LanguagePopup;
    ASSERT_EQ(p->count(), 11);
    const QFont asBuilt = p->font();
    for (const char* styleName : {"Fusion", "Windows"}) {
        const std::unique_ptr<QStyle> style(QStyleFactory::create(QLatin1String(styleName)));
        ASSERT_TRUE(style) << styleName;
        for (const int pixels : {12, 17}) {
            SCOPED_TRACE(::testing::Message() << styleName << " at " << pixels << " px");
            p->setStyle(style.get());
            QFont f = asBuilt;
            f.setPixelSize(pixels);
            p->setFont(f);
            p->showPopup();
            QApplication::processEvents();
            QAbstractItemView* rows = p->view();
            ASSERT_TRUE(rows->isVisible());
            for (int i = 0; i < p->count(); ++i) {
                const QModelIndex at = rows->model()->index(i, 0);
                EXPECT_GE(rows->viewport()->width(), rows->sizeHintForIndex(at).width()) << qPrintable(p->itemText(i));
                const QRect row = rows->visualRect(at);
                EXPECT_TRUE(row.top() >= 0 && row.bottom() < rows->viewport()->height())
                    << "not scrolled away: " << qPrintable(p->itemText(i)) << " at " << row.top() << " of "
                    << rows->viewport()->height();
            }
            p->hidePopup();
            QApplication::processEvents();
        }
        p->setStyle(nullptr);
    }
    p->setFont(asBuilt);
    QStyleOptionComboBox opt;
    opt.initFrom(p);
    const QRect field = p->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, p);
    EXPECT_LE(QFontMetrics(p->font()).horizontalAdvance(QStringLiteral("Portuguese")), field.width());
}

QImage shootTabs(const char* appearance)
{
    PreferenceWnd& w = PreferenceWnd::instance();
    w.show();
    QImage last;
    const char* names[] = {"colour", "printing", "layout", "misc"};
    for (int tab = 0; tab < 4; ++tab) {
        w.TabPanel1->SetValue(tab);
        last = w.grab().toImage();
        if (qEnvironmentVariableIsSet("VPX_WRITE_DOCS")) {
            QDir().mkpath(VPX_SOURCE_DIR "/docs");
            last.save(QStringLiteral(VPX_SOURCE_DIR "/docs/preferences-%1-%2.png").arg(names[tab], appearance));
        }
    }
    return last;
}

TEST_F(PreferenceWndLookTest, PicturesOfTheFourTabsInBothAppearances)
{
    // Fonts this machine has, so that the font popups show a row.
    titlefont = "Liberation Serif";
    cluefont = "DejaVu Sans";
    printpuzzcolour = true;
    EXPECT_EQ(shootTabs("light").size(), QSize(493, 435));
    closeWindow();

    const QPalette light = QApplication::palette();
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(45, 45, 45));
    dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
    dark.setColor(QPalette::Base, QColor(30, 30, 30));
    dark.setColor(QPalette::AlternateBase, QColor(50, 50, 50));
    dark.setColor(QPalette::Text, QColor(230, 230, 230));
    dark.setColor(QPalette::Button, QColor(60, 60, 60));
    dark.setColor(QPalette::ButtonText, QColor(230, 230, 230));
    dark.setColor(QPalette::Highlight, QColor(42, 130, 218));
    dark.setColor(QPalette::HighlightedText, QColor(255, 255, 255));
    QApplication::setPalette(dark);
    printpuzzcolour = false;
    const QImage shot = shootTabs("dark");
    EXPECT_EQ(shot.size(), QSize(493, 435));
    QApplication::setPalette(light);
}

} // namespace
