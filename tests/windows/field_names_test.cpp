// Every text field and popup of every window is named for a screen reader by the label beside
// it (or, where none stands beside it, by its group box or the caption chosen for it), and no
// such control of a window is left out of the table below.
//
// What a screen reader is told is read through Qt's accessibility interface. A popup (combo
// box) on Linux and macOS answers its current row as its name, as the desktop's own toolkits
// do there, and tells its label through its "labelled by" relation instead: for a popup the
// name looked at there is that relation's.
#include "common/testing.h"
#include "dictionary/dictfixture.h"

#include "dialogs/cartoonjumblewnd.h"
#include "dialogs/clueentrywnd.h"
#include "dialogs/createwnd.h"
#include "dialogs/deletewnd.h"
#include "dialogs/importpreviewwnd.h"
#include "dialogs/manualwnd.h"
#include "dialogs/printcfwnd.h"
#include "dialogs/printcirclewnd.h"
#include "dialogs/printclipwnd.h"
#include "dialogs/printcluelesswnd.h"
#include "dialogs/printcommwnd.h"
#include "dialogs/printfwnd.h"
#include "dialogs/printjumblewnd.h"
#include "dialogs/printnopeekywnd.h"
#include "dialogs/printscramwnd.h"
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

#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

#include <algorithm>
#include <functional>
#include <vector>

// Named apart from the other window tests' helpers, which share this program's unity batches.
namespace fieldnames {

// The name a screen reader speaks for the control.
QString spokenName(QWidget* control)
{
    // Without an accessibility interface the answer is an empty string. Every caption in the table
    // has text, so such a control fails the comparison instead of crashing the test.
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(control);
    if (!iface)
        return QString();
#ifdef Q_OS_UNIX
    // Q_OS_UNIX is defined on both Linux and macOS. Elsewhere a popup falls through to the plain
    // name below, like any other control.
    if (qobject_cast<QComboBox*>(control)) {
        // Each relation is a pair of the related object's interface and the kind of relation, so
        // .first().first is the label itself and its own name is the caption. A popup with no
        // label gives an empty string, which the test reports as a mismatch. Only the first label
        // is read.
        const auto labels = iface->relations(QAccessible::Label);
        return labels.isEmpty() ? QString() : labels.first().first->text(QAccessible::Name);
    }
#endif
    // Text fields take this path on every platform, and their name is compared exactly as Qt
    // reports it.
    return iface->text(QAccessible::Name);
}

// Decides by class, so subclasses count too: a date or number box passes as a QAbstractSpinBox.
// QTextEdit and QPlainTextEdit are both asked for because neither derives from the other.
// qobject_cast gives null for a null pointer, so a null widget is simply not a field.
bool isField(const QWidget* w)
{
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w)
        || qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QTextEdit*>(w)
        || qobject_cast<const QAbstractSpinBox*>(w);
}

// The window's text fields and popups that a user can come to: not hidden on purpose, and not
// a part of another field (a spin box's line, an editable popup's line).
QList<QWidget*> fieldsOf(QWidget* window)
{
    QList<QWidget*> out;
    // The search goes through all levels of children, which also brings in the inner line edits
    // that Qt makes for spin boxes and editable popups. The parent walk below takes those out
    // again.
    for (QWidget* w : window->findChildren<QWidget*>()) {
        // Both conditions are needed. A child that has not been shown yet also answers true to
        // isHidden(), for example on a page not opened so far, and it must still be checked. The
        // explicit flag is set only once show or hide was called on the widget itself. Ancestors
        // are not looked at, so a field inside a hidden container still counts.
        if (!isField(w) || (w->isHidden() && w->testAttribute(Qt::WA_WState_ExplicitShowHide)))
            continue;
        bool part = false;
        // Climbs from the field's parent up to, but not including, the window, and stops at the
        // first ancestor that is itself a field. The line edit in a spin box meets the spin box
        // and is dropped, while the spin box meets only plain containers and is kept.
        for (QWidget* p = w->parentWidget(); p && p != window && !part; p = p->parentWidget())
            part = isField(p);
        if (!part)
            out << w;
    }
    return out;
}

// One expected control of a window. The pointer is borrowed from the window and may be null when a
// lookup failed, so it has to be checked before use.
struct Field {
    QWidget* control;
    const char* name; // the label's caption as the window shows it
};

// Finds a control by its object name at any depth. A missing one is recorded as a failure but does
// not stop the test, and the null is passed on so that the rest of the window's list is still
// built and checked.
QWidget* named(QWidget* window, const char* objectName)
{
    QWidget* w = window->findChild<QWidget*>(QString::fromLatin1(objectName));
    EXPECT_NE(w, nullptr) << objectName;
    return w;
}

// The title and instructions fields every print window has, with the labels over them.
std::vector<Field> titleAndInstructions(QWidget* w, const char* title = "Enter a Title for your Puzzle.",
                                        const char* instructions
                                        = "Enter the instructions you wish to appear at the top of your Puzzle.")
{
    // The defaults are the wording most print windows share. A window with other captions passes
    // its own, because the comparison is on the exact text.
    return {{named(w, "EditField1"), title}, {named(w, "EditField2"), instructions}};
}

// Takes the list by value and returns the extended copy, so calls can be nested: title and
// instructions make two entries, this adds a third, and a row may push more after it.
std::vector<Field> withPuzzlePopup(std::vector<Field> fields, QWidget* w)
{
    fields.push_back({named(w, "PopupMenu1"), "Puzzle"}); // in the "Puzzle" group box, no label of its own
    return fields;
}

// One window of the table. The test uses the parts in a fixed order: open, show, fields, hide,
// close. The fields callback therefore sees the window as it stands on screen.
struct WindowRow {
    const char* name;
    // A callback instead of a pointer, so nothing is opened until the test reaches this row, and a
    // row can set up program state first.
    std::function<QWidget*()> open;
    std::function<std::vector<Field>(QWidget*)> fields;
    // Runs after the test has already hidden the window. Rows that need nothing beyond that leave
    // it out and get this empty default.
    std::function<void()> close = [] {};
};

// Gives the shared instance of a window class as a plain QWidget, still owned by that class. The
// cast compiles only if W derives from QWidget.
template <class W>
QWidget* opened()
{
    return static_cast<QWidget*>(&W::instance());
}

const std::vector<WindowRow>& kWindows()
{
    // Built once, on the first call. It holds only names and callbacks, so building it creates no
    // window.
    static const std::vector<WindowRow> rows = {
        {"MainWindow1", [] { return opened<MainWindow1>(); },
         [](QWidget*) -> std::vector<Field> {
             // The controls are read straight from the window's members here, so the widget passed
             // in is not needed.
             MainWindow1& m = MainWindow1::instance();
             return {{m.EFHelp, "Word Entry"}, {m.CurrentClueEF, "Current Clue"}, {m.SizeEF, "Size"}};
         }},
        {"AutoWnd", [] { return opened<AutoWnd>(); }, [](QWidget*) { return std::vector<Field>{}; },
         [] { AutoWnd::instance().Close(); }},
        {"PreferenceWnd", [] { return opened<PreferenceWnd>(); },
         [](QWidget* w) -> std::vector<Field> {
             return {{named(w, "AcrossEF"), "Across"},
                     {named(w, "DownEF"), "Down"},
                     {named(w, "FooterEF"), "Footer"},
                     {named(w, "PlayerPasswordEF"), "Password:"},
                     {named(w, "PopupMenu1"), "Puzzle"},
                     {named(w, "PopupMenu7"), "Title Size"},
                     {named(w, "PopupMenu2"), "Clue Size"},
                     {named(w, "PopupMenu3"), "Clue Number"},
                     {named(w, "PopupMenu6"), "Title Style"},
                     {named(w, "PopupMenu4"), "Title Font"},
                     {named(w, "PopupMenu5"), "Clue Font"},
                     {named(w, "PopupMenu8"), "Border Thickness"},
                     {named(w, "LanguagePopup"), "Default Print Language"}};
         }},
        {"PrintFWnd", [] { return opened<PrintFWnd>(); },
         [](QWidget* w) {
             // Gives three entries, and the two pushes below bring this window to five.
             std::vector<Field> f = withPuzzlePopup(titleAndInstructions(w), w);
             f.push_back({named(w, "HorzPopupMenu2"), "Across"});
             f.push_back({named(w, "VertPopupMenu2"), "Down"});
             return f;
         }},
        {"PrintWnd", [] { return opened<PrintWnd>(); },
         [](QWidget* w) {
             std::vector<Field> f = withPuzzlePopup(titleAndInstructions(w), w);
             f.push_back({named(w, "LanguagePopup"), "Print Language:"});
             return f;
         }},
        {"PrintNoPeekyWnd", [] { return opened<PrintNoPeekyWnd>(); },
         [](QWidget* w) { return withPuzzlePopup(titleAndInstructions(w), w); }},
        {"PrintCluelessWnd", [] { return opened<PrintCluelessWnd>(); },
         [](QWidget* w) {
             std::vector<Field> f = withPuzzlePopup(titleAndInstructions(w), w);
             f.push_back({named(w, "EditField3"), "Enter your Secret Message here."});
             return f;
         }},
        {"PrintCommWnd", [] { return opened<PrintCommWnd>(); },
         [](QWidget* w) { return withPuzzlePopup(titleAndInstructions(w), w); }},
        {"PrintCFWnd", [] { return opened<PrintCFWnd>(); },
         [](QWidget* w) { return withPuzzlePopup(titleAndInstructions(w), w); }},
        {"PrintCircleWnd", [] { return opened<PrintCircleWnd>(); },
         [](QWidget* w) { return withPuzzlePopup(titleAndInstructions(w), w); }},
        {"PrintJumbleWnd", [] { return opened<PrintJumbleWnd>(); },
         [](QWidget* w) {
             // The captions here differ from the defaults in wording and capitals, and the title
             // has no full stop.
             std::vector<Field> f = withPuzzlePopup(
                 titleAndInstructions(w, "Enter A Title for your Puzzle", "Enter Puzzle Instructions"), w);
             f.push_back({named(w, "CaptionEF"), "Jumble Clue:"});
             f.push_back({named(w, "JumblePopupMenu"), "Select Jumble Word:"});
             f.push_back({named(w, "PopupMenu11"), "Language:"});
             return f;
         }},
        {"CartoonJumbleWnd", [] { return opened<CartoonJumbleWnd>(); },
         [](QWidget* w) {
             std::vector<Field> f = withPuzzlePopup(
                 titleAndInstructions(w, "Enter A Title for your Puzzle", "Enter Puzzle Instructions"), w);
             f.push_back({named(w, "ClueEF"), "Jumble Clue:"});
             // The same object name, CaptionEF, stands for the clue field in PrintJumbleWnd, so
             // the expected caption belongs to the window and not to the object name.
             f.push_back({named(w, "CaptionEF"), "Enter Cartoon Caption:"});
             f.push_back({named(w, "JumblePopupMenu"), "Select Jumble Word:"});
             return f;
         }},
        {"PrintScramWnd 15",
         [] {
             // Set ahead of opened so the value is in place before the window is fetched and
             // shown. Controls hidden on purpose are skipped by fieldsOf, so a setting that hid
             // some would leave them out of the completeness check.
             Globals::worksheet = 15; // every control shown
             return opened<PrintScramWnd>();
         },
         [](QWidget* w) {
             std::vector<Field> f = withPuzzlePopup(titleAndInstructions(w), w);
             f.push_back({named(w, "LinesPopupMenu"), "Definition/Lines"});
             return f;
         }},
        {"PrintHTMLWnd", [] { return opened<PrintHTMLWnd>(); },
         [](QWidget*) -> std::vector<Field> {
             PrintHTMLWnd& h = PrintHTMLWnd::instance();
             return {{h.EditField1, "Enter a Title for your Puzzle.  NB: Don't use single quotes ' in these boxes!"},
                     {h.EditField2, "Enter the instructions you wish to appear at the top of your Puzzle."}};
         }},
        {"PrintClipWnd", [] { return opened<PrintClipWnd>(); },
         [](QWidget*) -> std::vector<Field> { return {{PrintClipWnd::instance().PopupMenu1, "Puzzle"}}; }},
        {"ManualWnd", [] { return opened<ManualWnd>(); },
         [](QWidget*) -> std::vector<Field> {
             ManualWnd& m = ManualWnd::instance();
             return {{m.ManualEF, "Enter Word:"}, {m.PopupMenu1, "Direction:"}};
         }},
        {"SetSizeWnd", [] { return opened<SetSizeWnd>(); },
         [](QWidget*) -> std::vector<Field> {
             SetSizeWnd& s = SetSizeWnd::instance();
             // The run of spaces after VERTICAL is part of the caption and is compared as it
             // stands.
             return {{s.EditField1, "HORIZONTAL (Min/Max 5 - 25)"}, {s.EditField2, "VERTICAL       (Min/Max 5 - 20)"}};
         }},
        {"ClueEntryWnd", [] { return opened<ClueEntryWnd>(); },
         [](QWidget*) -> std::vector<Field> {
             ClueEntryWnd& c = ClueEntryWnd::instance();
             return {{c.ClueEF, "Clue:"}, {c.AnswerEF, "Answer:"}, {c.ClueNumEF, "Clue #:"}};
         },
         [] { ClueEntryWnd::instance().close(); }},
        {"CreateWnd", [] { return opened<CreateWnd>(); },
         [](QWidget*) -> std::vector<Field> { return {{CreateWnd::instance().myEditField, "Word Entry"}}; },
         [] { CreateWnd::instance().close(); }},
        {"DictWnd", [] { return opened<DictWnd>(); },
         [](QWidget*) -> std::vector<Field> {
             DictWnd& d = DictWnd::instance();
             return {{d.EFMaxWords, "Max Words (200)"}, {d.inData, "Search Entry"}, {d.LanguagePopup, "Dictionary"}};
         },
         [] { DictWnd::instance().Close(); }},
        {"DictExtraWordsWnd", [] { return opened<DictExtraWordsWnd>(); },
         [](QWidget*) -> std::vector<Field> {
             DictExtraWordsWnd& d = DictExtraWordsWnd::instance();
             return {{d.EFMaxWords, "Max Words (200)"}, {d.inData, "Search Entry"}, {d.LanguagePopup, "Dictionary"}};
         },
         [] { DictExtraWordsWnd::instance().Close(); }},
        {"ImportPreviewWnd", [] { return opened<ImportPreviewWnd>(); },
         [](QWidget*) -> std::vector<Field> { return {{ImportPreviewWnd::instance().RawTA, "Import File"}}; },
         [] { ImportPreviewWnd::instance().hide(); }},
        {"MenuWnd", [] { return opened<MenuWnd>(); },
         [](QWidget*) -> std::vector<Field> {
             // The trailing space in the description's expected name is compared too.
             MenuWnd& g = MenuWnd::instance();
             // The description is named by the puzzle shown: the gallery opens on the
             // communicative crossword.
             return {{g.TitleEF, "Puzzle"}, {g.DescriptionEF, "Communicative Crossword "}};
         },
         [] { MenuWnd::instance().CancelBtn_Action(); }},
        // Windows with no field or popup: one added there must be named and listed here.
        {"SaveChanges", [] { return opened<SaveChanges>(); }, [](QWidget*) { return std::vector<Field>{}; },
         [] { SaveChanges::instance().hide(); }},
        {"DeleteWnd", [] { return opened<DeleteWnd>(); }, [](QWidget*) { return std::vector<Field>{}; }},
        {"SaveprogressWnd", [] { return opened<SaveprogressWnd>(); }, [](QWidget*) { return std::vector<Field>{}; },
         [] { SaveprogressWnd::HideNotice(); }},
        {"ShapeWnd", [] { return opened<ShapeWnd>(); }, [](QWidget*) { return std::vector<Field>{}; }},
        {"CurrentWnd",
         [] {
             // The count is set before Event_Open so that the handler runs with it, and both come
             // before the test shows the window.
             Globals::totalwords = 1;
             CurrentWnd::instance().Event_Open();
             return opened<CurrentWnd>();
         },
         [](QWidget*) { return std::vector<Field>{}; }, [] { CurrentWnd::instance().Close(); }},
        {"About", [] { return opened<About>(); },
         [](QWidget*) -> std::vector<Field> { return {{About::instance().TextArea1, "Disclaimer"}}; },
         [] { About::instance().close(); }},
    };
    return rows;
}

// The fixture folder is a member, so it exists before the test body opens the first window and
// lasts until the body has ended.
class FieldNames : public vpxtest::ProgramTest {
protected:
    dicttest::FixtureFolder dictionaries; // the dictionary windows open on these
};

// Checks each window in both directions: every listed control must speak its caption, and every
// field found in the window must be listed. The second check is what makes a newly added field
// fail until it gets an entry in the table.
TEST_F(FieldNames, EveryFieldAndPopupOfEveryWindowIsNamedByItsLabel)
{
    for (const WindowRow& row : kWindows()) {
        SCOPED_TRACE(row.name);
        QWidget* window = row.open();
        // Ends the whole test, as the calls below would go through a null pointer. The other
        // checks only record a failure and go on to the next control or window.
        ASSERT_NE(window, nullptr);
        window->show();
        // Lets the events queued by showing the window be handled before names and hidden states
        // are read.
        QApplication::processEvents();
        const std::vector<Field> fields = row.fields(window);
        for (const Field& f : fields) {
            // A null from named() has already been reported there, and the next line would
            // dereference it.
            if (!f.control)
                continue;
            SCOPED_TRACE(f.control->objectName().toStdString());
            EXPECT_EQ(spokenName(f.control), QString::fromUtf8(f.name));
        }
        for (QWidget* w : fieldsOf(window)) {
            // Compares pointers, not object names, so a second control with the same object name
            // is not taken for the listed one. For a row with an empty list any_of is false, so
            // any field at all fails.
            const bool listed = std::any_of(fields.begin(), fields.end(), [w](const Field& f) { return f.control == w; });
            EXPECT_TRUE(listed) << "a field left out of the table: " << w->metaObject()->className() << " "
                                << w->objectName().toStdString() << " named \"" << spokenName(w).toStdString()
                                << "\"";
        }
        window->hide();
        // Closing comes after the hide, and the events it queues are handled before the next row
        // opens its window.
        row.close();
        QApplication::processEvents();
    }
}

} // namespace fieldnames
