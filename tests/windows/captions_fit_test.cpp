// Every caption of every window shows whole with the fonts this machine has: no label, check
// box, radio button or push button holds text wider or taller than the control; no popup
// menu has a row (or the text it shows) wider than its text field; no tab caption or group
// box title is cut; and no caption is cut by the edge of the control holding it or hidden
// under another control beside it.
//
// To cover a new window, add a row to kWindows: a name, how to open the window (with the
// content that makes its captions what the user sees) and how to close it again.
#include "common/tabcaptions.h"
#include "common/testing.h"
#include "dictionary/dictfixture.h"

#include "dialogs/clueentrywnd.h"
#include "dialogs/createwnd.h"
#include "dialogs/deletewnd.h"
#include "dialogs/manualwnd.h"
#include "dialogs/printclipwnd.h"
#include "dialogs/printcfwnd.h"
#include "dialogs/printcirclewnd.h"
#include "dialogs/cartoonjumblewnd.h"
#include "dialogs/printcluelesswnd.h"
#include "dialogs/printjumblewnd.h"
#include "dialogs/printscramwnd.h"
#include "dialogs/printcommwnd.h"
#include "dialogs/printfwnd.h"
#include "dialogs/printnopeekywnd.h"
#include "dialogs/printwnd.h"
#include "dialogs/setsizewnd.h"
#include "dialogs/shapewnd.h"
#include "dictionary/autownd.h"
#include "dictionary/currentwnd.h"
#include "dictionary/dictextrawordswnd.h"
#include "dictionary/dictwnd.h"
#include "dictionary/savechanges.h"
#include "gallery/menuwnd.h"
#include "mainwindow/aboutwnd.h"
#include "mainwindow/mainwindow1.h"
#include "mainwindow/saveprogresswnd.h"
#include "model/globals.h"
#include "prefs/preferencewnd.h"
#include "text/app.h"
#include "web/printhtmlwnd.h"
#include "dialogs/importpreviewwnd.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QStyleOptionTab>
#include <QTabBar>
#include <QTextDocument>

#include <functional>

namespace {

// The caption as drawn: a single "&" marks the access key and is not shown.
QString shownText(const QString& text)
{
    QString out = text;
    out.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    out.remove(QLatin1Char('&'));
    out.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return out;
}

int widestLine(const QFontMetrics& fm, const QString& text)
{
    int widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        widest = std::max(widest, fm.horizontalAdvance(line));
    return widest;
}

// The rows a popup menu can show in its field: every row, and the text it shows with no row.
QStringList popupTexts(const QComboBox* combo)
{
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts << combo->itemText(i);
    if (combo->currentIndex() < 0 && !combo->placeholderText().isEmpty())
        texts << combo->placeholderText();
    return texts;
}

// What the control shows as its caption (for the report).
QString captionOf(QWidget* w)
{
    if (auto* label = qobject_cast<QLabel*>(w))
        return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(w))
        return button->text();
    if (auto* combo = qobject_cast<QComboBox*>(w))
        return combo->currentText().isEmpty() ? combo->placeholderText() : combo->currentText();
    if (auto* box = qobject_cast<QGroupBox*>(w))
        return box->title();
    return QString();
}

// The label's text as laid out in its contents, in the label's own coordinates; empty when
// the label shows no text.
QRect labelTextRect(QLabel* label, int* needWidth = nullptr)
{
    const QString text = label->text();
    if (text.isEmpty() || !label->pixmap().isNull())
        return QRect();
    const QFontMetrics fm(label->font());
    const QRect room = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(),
                                                      -label->margin());
    int need = 0;
    int lines = 1;
    if (label->wordWrap()) {
        need = room.width();
        return QRect(room.topLeft(), QSize(room.width(), label->heightForWidth(label->width())));
    }
    if (label->textFormat() == Qt::RichText || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text))) {
        QTextDocument doc;
        doc.setDefaultFont(label->font());
        doc.setDocumentMargin(0);
        doc.setHtml(text);
        need = static_cast<int>(std::ceil(doc.idealWidth()));
        doc.setTextWidth(need);
        lines = std::max(1, static_cast<int>(std::ceil(doc.size().height() / fm.lineSpacing())));
    } else {
        need = widestLine(fm, text);
        lines = static_cast<int>(text.count(QLatin1Char('\n'))) + 1;
    }
    if (needWidth)
        *needWidth = need;
    const QSize size(need, fm.height() + (lines - 1) * fm.lineSpacing());
    return QStyle::alignedRect(label->layoutDirection(), QStyle::visualAlignment(label->layoutDirection(), label->alignment()),
                               size, room);
}

// Why the control's caption does not fit inside the control, or an empty text when it does.
QString clipped(QWidget* w)
{
    const QFontMetrics fm(w->font());
    if (auto* label = qobject_cast<QLabel*>(w)) {
        int need = 0;
        const QRect text = labelTextRect(label, &need);
        if (text.isEmpty())
            return QString();
        const QRect room = label->contentsRect();
        if (label->wordWrap())
            return text.height() > label->height()
                ? QStringLiteral("needs %1 px of height, has %2").arg(text.height()).arg(label->height())
                : QString();
        if (need > room.width() - 2 * label->margin())
            return QStringLiteral("needs %1 px, has %2").arg(need).arg(room.width() - 2 * label->margin());
        if (text.height() > room.height())
            return QStringLiteral("needs %1 px of height, has %2").arg(text.height()).arg(room.height());
        return QString();
    }
    if (auto* button = qobject_cast<QPushButton*>(w)) {
        const QString text = shownText(button->text());
        if (text.isEmpty())
            return QString();
        // The margins Qt's own size hint adds around the text (before the style's minimum).
        QStyle* s = button->style();
        const int margins = s->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button)
            + 2 * s->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
        const int need = widestLine(fm, text) + margins
            + (button->icon().isNull() ? 0 : button->iconSize().width() + 4);
        if (need > button->width())
            return QStringLiteral("needs %1 px, has %2").arg(need).arg(button->width());
        const int lines = static_cast<int>(text.count(QLatin1Char('\n'))) + 1;
        const int high = fm.height() + (lines - 1) * fm.lineSpacing();
        return high > button->height() ? QStringLiteral("needs %1 px of height, has %2").arg(high).arg(button->height())
                                       : QString();
    }
    if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) {
        auto* box = static_cast<QAbstractButton*>(w);
        if (box->text().isEmpty())
            return QString();
        // Indicator, spacing and text, as the style measures them.
        const int need = box->sizeHint().width();
        if (need > box->width())
            return QStringLiteral("needs %1 px, has %2").arg(need).arg(box->width());
        return fm.height() > box->height() ? QStringLiteral("needs %1 px of height, has %2").arg(fm.height()).arg(box->height())
                                           : QString();
    }
    if (auto* combo = qobject_cast<QComboBox*>(w)) {
        // Each row is shown in the closed popup's field once chosen: each must fit there.
        QStyleOptionComboBox opt;
        opt.initFrom(combo);
        opt.editable = combo->isEditable();
        opt.frame = combo->hasFrame();
        const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, combo);
        // A row with less than a few pixels to spare is cut on a machine whose fonts measure
        // a little wider ("Blackouts + Gric"): the rows are fixed, the fonts are not.
        constexpr int kSpare = 3;
        const int room = field.width() - 2 - kSpare;
        QStringList cut;
        for (const QString& text : popupTexts(combo)) {
            const int need = fm.horizontalAdvance(text);
            if (need > room)
                cut << QStringLiteral("row \"%1\" needs %2 px, has %3").arg(text).arg(need).arg(room);
        }
        if (fm.height() > field.height() && combo->count() > 0)
            cut << QStringLiteral("needs %1 px of height, has %2").arg(fm.height()).arg(field.height());
        return cut.join(QStringLiteral("; "));
    }
    if (auto* box = qobject_cast<QGroupBox*>(w)) {
        if (box->title().isEmpty())
            return QString();
        QStyleOptionGroupBox opt;
        opt.initFrom(box);
        opt.text = box->title();
        opt.lineWidth = 1;
        opt.textAlignment = box->alignment();
        opt.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel
            | (box->isCheckable() ? QStyle::SC_GroupBoxCheckBox : QStyle::SC_None);
        if (box->isFlat())
            opt.features |= QStyleOptionFrame::Flat;
        const QRect title = box->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, box);
        const int need = fm.horizontalAdvance(shownText(box->title()));
        if (title.left() < 0 || title.right() >= box->width() || need > title.width())
            return QStringLiteral("title needs %1 px from %2, box is %3 wide").arg(need).arg(title.left()).arg(box->width());
        return QString();
    }
    if (auto* bar = qobject_cast<QTabBar*>(w))
        return vpxtest::cutTabCaptions(bar).join(QStringLiteral("; "));
    return QString();
}

bool showsCaption(QWidget* w)
{
    return qobject_cast<QLabel*>(w) || qobject_cast<QAbstractButton*>(w) || qobject_cast<QComboBox*>(w)
        || qobject_cast<QGroupBox*>(w) || qobject_cast<QTabBar*>(w);
}

// Where the caption is drawn, in the parent's coordinates: the text of a label, the text and
// indicator of a check box or radio button, the whole of any other control.
QRect captionArea(QWidget* w)
{
    if (auto* label = qobject_cast<QLabel*>(w)) {
        const QRect text = labelTextRect(label);
        return text.isEmpty() ? QRect() : text.intersected(label->rect()).translated(label->pos());
    }
    if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) {
        auto* box = static_cast<QAbstractButton*>(w);
        if (box->text().isEmpty())
            return QRect();
        return QRect(box->pos(), QSize(std::min(box->width(), box->sizeHint().width()), box->height()));
    }
    return w->geometry();
}

// Why the caption is cut within its row: by the edge of the control that holds it, or by
// another caption control beside it that covers part of it.
QString cutInRow(QWidget* w)
{
    QWidget* parent = w->parentWidget();
    // A tab bar's own scroll buttons are the tab bar's business (a cut tab is reported).
    if (!parent || !showsCaption(w) || qobject_cast<QTabBar*>(w) || qobject_cast<QTabBar*>(parent))
        return QString();
    const QRect area = captionArea(w);
    if (area.isEmpty())
        return QString();
    if (!parent->rect().contains(area))
        return QStringLiteral("runs past the edge of %1 (%2x%3)")
            .arg(parent->objectName().isEmpty() ? QString::fromLatin1(parent->metaObject()->className()) : parent->objectName())
            .arg(parent->width())
            .arg(parent->height());
    for (QObject* o : parent->children()) {
        auto* other = qobject_cast<QWidget*>(o);
        if (!other || other == w || !other->isVisible() || qobject_cast<QGroupBox*>(other) || qobject_cast<QGroupBox*>(w))
            continue;
        if (!showsCaption(other) && !qobject_cast<QLineEdit*>(other))
            continue;
        const QRect theirs = captionArea(other);
        if (!theirs.isEmpty() && theirs.intersects(area))
            return QStringLiteral("overlaps %1 \"%2\"").arg(other->objectName(), captionOf(other));
    }
    return QString();
}

QStringList clippedCaptions(QWidget* window)
{
    QStringList out;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(window))
            continue;
        QString why = clipped(w);
        if (why.isEmpty())
            why = cutInRow(w);
        if (why.isEmpty())
            continue;
        out << QStringLiteral("%1 \"%2\" (%3 at %4,%5 size %6x%7): %8")
                   .arg(w->objectName(), captionOf(w), QString::fromLatin1(w->metaObject()->className()))
                   .arg(w->x())
                   .arg(w->y())
                   .arg(w->width())
                   .arg(w->height())
                   .arg(why);
    }
    return out;
}

// A word-and-clue list handed to the preview, as the import command leaves it.
void handOverWordClueList()
{
    using namespace Globals;
    textformat = 0;
    sseparator = 0;
    tempwc.redim(-1);
    for (const char* line : {"ANT\tsmall insect", "CAT\ta pet that purrs", "ZEBRA\tstriped horse of Africa"})
        tempwc.append(QString::fromLatin1(line));
}

// The main window with its longest tab captions: the most words either list can hold, the
// placed list's caption with the padding of a window not yet resized.
QWidget* fullestTabs()
{
    MainWindow1& w = MainWindow1::instance();
    Globals::pad = QStringLiteral("     ");
    w.TabPanel1->SetCaption(0, App::kWordList() + QStringLiteral(" (199)") + Globals::pad);
    w.TabPanel1->SetCaption(1, App::kUnused() + QStringLiteral(" (199)"));
    return &w;
}

struct WindowRow {
    const char* name;
    QSize size; // the window's size when it has none of its own (main window); empty: its own
    std::function<QWidget*()> open;
    std::function<void()> close;
};

const std::vector<WindowRow>& kWindows()
{
    static const std::vector<WindowRow> rows = {
        {"MainWindow1 1400x1000", QSize(1400, 1000), [] { return fullestTabs(); }, [] {}},
        {"MainWindow1 1024x700", QSize(1024, 700), [] { return fullestTabs(); }, [] {}},
        {"About", {}, [] { return &About::instance(); }, [] { About::instance().close(); }},
        {"SaveprogressWnd", {}, [] { return &SaveprogressWnd::instance(); }, [] { SaveprogressWnd::HideNotice(); }},
        {"SaveChanges", {}, [] { return &SaveChanges::instance(); }, [] { SaveChanges::instance().hide(); }},
        {"ImportPreviewWnd", {},
         [] {
             handOverWordClueList();
             ImportPreviewWnd::ShowPreview();
             return &ImportPreviewWnd::instance();
         },
         [] { ImportPreviewWnd::instance().hide(); }},
        {"DictWnd", {}, [] { return &DictWnd::instance(); }, [] { DictWnd::instance().Close(); }},
        {"DictExtraWordsWnd", {}, [] { return &DictExtraWordsWnd::instance(); },
         [] { DictExtraWordsWnd::instance().Close(); }},
        {"AutoWnd", {}, [] { return &AutoWnd::instance(); }, [] { AutoWnd::instance().Close(); }},
        {"CurrentWnd", {},
         [] {
             // The longest instruction text, with every button enabled.
             Globals::totalwords = 1;
             Globals::Pworksheet = 9;
             Globals::worksheet = 9;
             CurrentWnd::instance().Event_Open();
             return &CurrentWnd::instance();
         },
         [] { CurrentWnd::instance().Close(); }},
        // The windows below are shown by the test itself: their captions are set when built.
        {"SetSizeWnd", {}, [] { return static_cast<QWidget*>(&SetSizeWnd::instance()); }, [] {}},
        {"ManualWnd", {}, [] { return static_cast<QWidget*>(&ManualWnd::instance()); }, [] {}},
        {"ShapeWnd", {}, [] { return static_cast<QWidget*>(&ShapeWnd::instance()); }, [] {}},
        {"CreateWnd", {}, [] { return static_cast<QWidget*>(&CreateWnd::instance()); }, [] {}},
        {"DeleteWnd", {}, [] { return static_cast<QWidget*>(&DeleteWnd::instance()); }, [] {}},
        {"ClueEntryWnd", {}, [] { return static_cast<QWidget*>(&ClueEntryWnd::instance()); }, [] {}},
        {"PreferenceWnd", {}, [] { return static_cast<QWidget*>(&PreferenceWnd::instance()); }, [] {}},
        {"PrintWnd", {}, [] { return static_cast<QWidget*>(&PrintWnd::instance()); }, [] {}},
        {"PrintNoPeekyWnd", {}, [] { return static_cast<QWidget*>(&PrintNoPeekyWnd::instance()); }, [] {}},
        {"PrintCluelessWnd", {}, [] { return static_cast<QWidget*>(&PrintCluelessWnd::instance()); }, [] {}},
        {"PrintCommWnd", {}, [] { return static_cast<QWidget*>(&PrintCommWnd::instance()); }, [] {}},
        {"PrintFWnd", {}, [] { return static_cast<QWidget*>(&PrintFWnd::instance()); }, [] {}},
        {"PrintCFWnd", {}, [] { return static_cast<QWidget*>(&PrintCFWnd::instance()); }, [] {}},
        {"PrintCircleWnd", {}, [] { return static_cast<QWidget*>(&PrintCircleWnd::instance()); }, [] {}},
        {"PrintHTMLWnd", {}, [] { return static_cast<QWidget*>(&PrintHTMLWnd::instance()); }, [] {}},
        {"PrintClipWnd", {}, [] { return static_cast<QWidget*>(&PrintClipWnd::instance()); }, [] {}},
        {"PrintJumbleWnd", {}, [] { return static_cast<QWidget*>(&PrintJumbleWnd::instance()); }, [] {}},
        {"CartoonJumbleWnd", {}, [] { return static_cast<QWidget*>(&CartoonJumbleWnd::instance()); }, [] {}},
        {"PrintScramWnd 15", {},
         [] {
             Globals::worksheet = 15; // every control shown
             return static_cast<QWidget*>(&PrintScramWnd::instance());
         },
         [] {}},
        {"MenuWnd", {}, [] { return static_cast<QWidget*>(&MenuWnd::instance()); },
         [] { MenuWnd::instance().CancelBtn_Action(); }},
    };
    return rows;
}

class CaptionsFit : public vpxtest::ProgramTest {
protected:
    dicttest::FixtureFolder dictionaries; // the dictionary windows open on these
};

TEST_F(CaptionsFit, EveryCaptionOfEveryWindowShowsWhole)
{
    for (const WindowRow& row : kWindows()) {
        SCOPED_TRACE(row.name);
        platform::Dialogs::clear();
        // The preview is answered like a dialog: left open (the close box) it only shows.
        if (QLatin1String(row.name) == QLatin1String("ImportPreviewWnd"))
            platform::Dialogs::script(platform::DialogAnswer::cancel());
        QWidget* window = row.open();
        ASSERT_NE(window, nullptr);
        if (!row.size.isEmpty())
            window->resize(row.size);
        window->show();
        QApplication::processEvents();
        const QStringList bad = clippedCaptions(window);
        EXPECT_TRUE(bad.isEmpty()) << bad.join(QLatin1Char('\n')).toStdString();
        window->hide();
        row.close();
        QApplication::processEvents();
    }
}

} // namespace
