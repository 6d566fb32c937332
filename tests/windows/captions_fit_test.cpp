// Every caption of every window shows whole with the fonts this machine has: no label, check
// box, radio button or push button holds text wider than the control.
//
// To cover a new window, add a row to kWindows: a name, how to open the window (with the
// content that makes its captions what the user sees) and how to close it again.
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
#include "web/printhtmlwnd.h"
#include "wordlists/importpreviewwnd.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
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

// Why the control's caption does not fit, or an empty text when it does.
QString clipped(QWidget* w)
{
    const QFontMetrics fm(w->font());
    if (auto* label = qobject_cast<QLabel*>(w)) {
        const QString text = label->text();
        if (text.isEmpty() || !label->pixmap().isNull())
            return QString();
        const QRect room = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(),
                                                          -label->margin());
        if (label->wordWrap()) {
            const int need = label->heightForWidth(label->width());
            return need > label->height() ? QStringLiteral("needs %1 px of height, has %2").arg(need).arg(label->height())
                                          : QString();
        }
        int need = 0;
        if (label->textFormat() == Qt::RichText
            || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text))) {
            QTextDocument doc;
            doc.setDefaultFont(label->font());
            doc.setDocumentMargin(0);
            doc.setHtml(text);
            need = static_cast<int>(std::ceil(doc.idealWidth()));
        } else {
            need = widestLine(fm, text);
        }
        return need > room.width() ? QStringLiteral("needs %1 px, has %2").arg(need).arg(room.width()) : QString();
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
        return need > button->width() ? QStringLiteral("needs %1 px, has %2").arg(need).arg(button->width())
                                      : QString();
    }
    if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) {
        auto* box = static_cast<QAbstractButton*>(w);
        if (box->text().isEmpty())
            return QString();
        // Indicator, spacing and text, as the style measures them.
        const int need = box->sizeHint().width();
        return need > box->width() ? QStringLiteral("needs %1 px, has %2").arg(need).arg(box->width()) : QString();
    }
    return QString();
}

QStringList clippedCaptions(QWidget* window)
{
    QStringList out;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(window))
            continue;
        const QString why = clipped(w);
        if (why.isEmpty())
            continue;
        const QString text = qobject_cast<QLabel*>(w) ? qobject_cast<QLabel*>(w)->text()
            : qobject_cast<QAbstractButton*>(w)      ? qobject_cast<QAbstractButton*>(w)->text()
                                                     : QString();
        out << QStringLiteral("%1 \"%2\" (%3 at %4,%5 size %6x%7): %8")
                   .arg(w->objectName(), text, QString::fromLatin1(w->metaObject()->className()))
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

struct WindowRow {
    const char* name;
    QSize size; // the window's size when it has none of its own (main window); empty: its own
    std::function<QWidget*()> open;
    std::function<void()> close;
};

const std::vector<WindowRow>& kWindows()
{
    static const std::vector<WindowRow> rows = {
        {"MainWindow1 1400x1000", QSize(1400, 1000), [] { return &MainWindow1::instance(); }, [] {}},
        {"MainWindow1 1024x700", QSize(1024, 700), [] { return &MainWindow1::instance(); }, [] {}},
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
