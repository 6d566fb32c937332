// The four crossword print dialogs against their control tables: every control of the table
// exists under its name and kind, sits at its place in window coordinates (also inside a
// group box), shows its caption whole with the fonts of this machine and lies inside the
// window; plus the window frames and the rows of the popups.
#include "dialogs/printwnd_fixture.h"

#include "mainwindow/mw_controls.h"
#include "text/app.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

using namespace printwndtest;
using DialogLayout::ControlRow;
using DialogLayout::Kind;

namespace {

// Tells whether a control has the widget class its table row calls for. A failed cast, or a null
// widget, yields a null pointer and so false.
bool isKind(QWidget* w, Kind k)
{
    switch (k) {
    case Kind::GroupBox: return qobject_cast<QGroupBox*>(w);
    case Kind::Separator:
    // QLabel derives from QFrame, so without the second test a label would pass as a separator
    // line.
    case Kind::VSeparator: return qobject_cast<QFrame*>(w) && !qobject_cast<QLabel*>(w);
    case Kind::RadioButton: return qobject_cast<QRadioButton*>(w);
    case Kind::CheckBox: return qobject_cast<QCheckBox*>(w);
    case Kind::PushButton: return qobject_cast<QPushButton*>(w);
    case Kind::Label:
    case Kind::Header: return qobject_cast<QLabel*>(w);
    // This cast and the one for the text area go by C++ run-time types, so they do not depend on
    // the classes carrying Qt's own type information.
    case Kind::TitleField: return dynamic_cast<SelectAllField*>(w);
    case Kind::TextArea: return dynamic_cast<DialogLayout::LimitedTextArea*>(w);
    case Kind::Popup: return qobject_cast<QComboBox*>(w);
    }
    return false;
}

// Reads the visible text whichever property holds it; push buttons, radio buttons and check boxes
// share the QAbstractButton branch. Other widgets give an empty text.
QString shownText(QWidget* w)
{
    if (auto* b = qobject_cast<QAbstractButton*>(w))
        return b->text();
    if (auto* l = qobject_cast<QLabel*>(w))
        return l->text();
    if (auto* g = qobject_cast<QGroupBox*>(w))
        return g->title();
    return QString();
}

// Walks the rows of one dialog's table and compares each with the live widget. The caller passes
// the expected number of rows, so a row dropped from the table fails here instead of shortening
// the check unnoticed. The assertion on it leaves only this helper; the calling test goes on.
void checkAgainstTable(QDialog& d, std::span<const ControlRow> rows, size_t count)
{
    ASSERT_EQ(rows.size(), count);
    for (const ControlRow& row : rows) {
        SCOPED_TRACE(row.name);
        QWidget* w = DialogLayout::find(&d, row.name);
        EXPECT_TRUE(isKind(w, row.kind));
        // A widget's own position is relative to its parent, so a control in a group box has to be
        // mapped to the window before it can match the table.
        const QPoint at = w->mapTo(&d, QPoint(0, 0));
        EXPECT_EQ(at, QPoint(row.left, row.top));
        EXPECT_EQ(w->height(), row.height);
        // Height must match exactly, but a control may be wider than its row says, as long as it
        // still lies inside the window.
        EXPECT_GE(w->width(), row.width);
        EXPECT_TRUE(QRect(QPoint(0, 0), d.size()).contains(QRect(at, w->size())));
        if (row.container) {
            EXPECT_EQ(w->parentWidget()->objectName(), QString::fromLatin1(row.container));
        }
        // A caption function takes precedence over the fixed text; a row with neither is expected
        // to show nothing.
        const QString caption = row.caption ? row.caption(QString()) : QString::fromUtf8(row.fixed ? row.fixed : "");
        if (row.kind == Kind::RadioButton || row.kind == Kind::CheckBox || row.kind == Kind::PushButton ||
            row.kind == Kind::Label || row.kind == Kind::Header || row.kind == Kind::GroupBox) {
            EXPECT_EQ(shownText(w), caption);
        }
        if (row.kind == Kind::RadioButton || row.kind == Kind::CheckBox || row.kind == Kind::PushButton ||
            row.kind == Kind::Label) {
            EXPECT_LE(w->sizeHint().width(), w->width()) << "caption cut off";
        }
        // Headers are measured by height instead of width: the text may wrap, so what counts is
        // whether the lines needed at the present width fit.
        if (row.kind == Kind::Header) {
            auto* l = qobject_cast<QLabel*>(w);
            EXPECT_LE(l->heightForWidth(l->width()), l->height()) << "header cut off";
        }
        if (row.bold) {
            EXPECT_TRUE(w->font().bold());
        }
    }
}

QStringList rows(QComboBox* c)
{
    QStringList out;
    for (int i = 0; i < c->count(); ++i)
        out << c->itemText(i);
    return out;
}

using PrintLayoutTest = PrintDialogTest;

TEST_F(PrintLayoutTest, StandardDialog)
{
    PrintWnd& d = PrintWnd::instance();
    EXPECT_EQ(d.size(), QSize(565, 503));
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Printing Options"));
    // Equal minimum and maximum sizes mean the user cannot resize the window, which keeps the
    // table's positions valid.
    EXPECT_EQ(d.minimumSize(), d.maximumSize());
    checkAgainstTable(d, PrintWnd::layout(), 32);
    EXPECT_EQ(rows(d.ctl<QComboBox>("PopupMenu1")),
              (QStringList{"Drop Shadow", "Blackouts + Grid", "Blackouts", "Plain - No Grid"}));
    EXPECT_EQ(rows(d.ctl<QComboBox>("LanguagePopup")),
              (QStringList{"English", "French", "Italian", "German", "Spanish", "Dutch", "Chinese", "Turkish",
                           "Portuguese", "Swedish", "Polish"}));
    EXPECT_FALSE(d.ctl<QComboBox>("LanguagePopup")->isEnabled());
    EXPECT_TRUE(d.ctl<QPushButton>("OKBtn")->isDefault());
    EXPECT_EQ(d.ctl<QWidget>("DateCB")->toolTip(), QStringLiteral("Put NAME on the top of the printout"));
    EXPECT_EQ(d.EditField2()->maxLength(), 180);
}

TEST_F(PrintLayoutTest, NoPeekyDialog)
{
    PrintNoPeekyWnd& d = PrintNoPeekyWnd::instance();
    EXPECT_EQ(d.size(), QSize(565, 497));
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Printing Options"));
    checkAgainstTable(d, PrintNoPeekyWnd::layout(), 30);
    // Looked up with findChild because ctl throws for a name that does not exist, while here the
    // absence is the expected result.
    EXPECT_EQ(d.findChild<QWidget*>(QStringLiteral("LanguagePopup")), nullptr);
    EXPECT_EQ(d.ctl<QWidget>("CancelBtn")->geometry(), QRect(376, 455, 90, 22));
}

TEST_F(PrintLayoutTest, CluelessDialog)
{
    PrintCluelessWnd& d = PrintCluelessWnd::instance();
    EXPECT_EQ(d.size(), QSize(563, 471));
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Clueless Printing Options"));
    checkAgainstTable(d, PrintCluelessWnd::layout(), 26);
    EXPECT_EQ(d.EditField2()->maxLength(), 180);
    EXPECT_EQ(d.EditField3()->maxLength(), 78);
}

TEST_F(PrintLayoutTest, CommunicativeDialog)
{
    PrintCommWnd& d = PrintCommWnd::instance();
    EXPECT_EQ(d.size(), QSize(564, 368));
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Printing Options"));
    checkAgainstTable(d, PrintCommWnd::layout(), 17);
    EXPECT_EQ(rows(d.ctl<QComboBox>("PopupMenu1")), (QStringList{"Drop Shadow", "Plain - No Grid"}));
    EXPECT_EQ(d.ctl<QLabel>("StaticText1")->text(),
              QStringLiteral("Make your selections clicking the buttons below and then click OK. "));
    EXPECT_EQ(d.ctl<QGroupBox>("GroupBox3")->title(), QStringLiteral("Puzzle"));
}

// A control the window's code asks for under a wrong name or kind is an error, not a crash.
TEST_F(PrintLayoutTest, MissingOrMistypedControlThrows)
{
    PrintCommWnd& d = PrintCommWnd::instance();
    // An unknown name and a known name of another class raise different exceptions; PopupMenu1
    // does exist in this window, but as a combo box.
    EXPECT_THROW(d.ctl<QCheckBox>("NoSuchBox"), platform::NilObjectError);
    EXPECT_THROW(d.ctl<QCheckBox>("PopupMenu1"), platform::IllegalCastException);
}

} // namespace
