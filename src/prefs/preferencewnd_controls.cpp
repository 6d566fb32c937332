// The controls of the preferences window as data: one row per control with its kind, name,
// parent, place in window coordinates (points, one point a pixel), caption and look. The
// builder turns the rows into widgets; the handlers are wired in preferencewnd.cpp.
#include "prefs/preferencewnd.h"

#include "dialogs/selectallfield.h"
#include "platform/controls.h"
#include "platform/windowcontrols.h"
#include "prefs/cfontpopup.h"
#include "text/app.h"

#include <QApplication>
#include <QCheckBox>
#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QStyle>
#include <QTabBar>

#include <algorithm>
#include <vector>

namespace {

// make() has a case for each kind. A kind added here needs one there too: without it make()
// returns null, which CreateControls would dereference at once.
enum class PrefKind { Label, Group, Check, Radio, Popup, FontPopup, Field, Password, Separator, Button, Swatch, RoundRect };

// The values are single bits, joined with | in a row's style: Bold | Centre | Wrap is 1 + 4 + 16 =
// 21. Centre, Right and Wrap have an effect on labels only, and Centre wins if Right is set as
// well.
enum Style : unsigned {
    Plain = 0,
    Bold = 1,
    Underline = 2,
    Centre = 4,
    Right = 8,
    Wrap = 16,
    Hidden = 32,
    Disabled = 64,
    SystemFont = 128,
};

// A popup list whose rows show whole when it opens: wide enough for its widest row with the
// room a scroll bar takes, and tall enough for a short list's every row, so no name is elided
// ("Port…uese") in a style whose open list scrolls.
class WholeRowsPopup : public QComboBox {
public:
    using QComboBox::QComboBox;
    void showPopup() override
    {
        // Qt shows ten rows by default, so the eleven languages would scroll; here the limit rises
        // to 11. Lists of more than 12 rows keep their limit and scroll.
        if (count() <= 12)
            setMaxVisibleItems(std::max(maxVisibleItems(), count()));
        QAbstractItemView* rows = view();
        const int frame = 2 * rows->frameWidth();
        // Measured after the limit may have been raised, so a short list that now fits reserves no
        // room for a scroll bar.
        const int bar = count() > maxVisibleItems() ? style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, rows) : 0;
        // The width has to be set before the base call, which lays out and shows the list. The
        // frame was counted twice, for the left and the right edge.
        rows->setMinimumWidth(rows->sizeHintForColumn(0) + frame + bar);
        QComboBox::showPopup();
    }
};

// One line of the control table. It is a plain aggregate filled by position, so the order of the
// members is part of the table's format, and trailing members left out take their defaults. The
// char pointers refer to string literals and so stay valid after the table is gone.
struct PrefRow {
    PrefKind kind;
    const char* name;
    int tab;            // 1..4 the tab's page, 0 the window itself
    const char* parent; // a group box or the sample page; empty: the tab page or the window
    // The coordinates count from the window's corner even for a control inside a group box;
    // placeControls turns them into the parent's own.
    int x, y, w, h;     // window coordinates
    QString text;       // caption, or a popup's rows one a line
    unsigned style = Plain;
    // Applied as a pixel size; 0 keeps the size the base font brings, as for PushButton1.
    int size = 12;      // text size in points
    int limit = 0;      // a field's most characters (0 none)
    const char* label = nullptr; // a field's or popup's label, which names it to a screen reader
};

// `row` with the label that stands beside its field or popup (the label's buddy).
PrefRow labelledRow(const char* label, PrefRow row)
{
    // The row is a copy, so it can be changed and returned. Setting the label here spares the
    // table from spelling out style, size and limit just to reach the last member.
    row.label = label;
    return row;
}

// Packs a popup's rows into the one text member of PrefRow; make() splits them at the line breaks
// again. The rows "10", "8" and "6" travel as one text of three lines, so a row must not contain a
// line break itself.
QString lines(std::initializer_list<const char*> rows)
{
    QStringList l;
    for (const char* r : rows)
        l << QString::fromUtf8(r);
    return l.join(QLatin1Char('\n'));
}

// Builds the table in the order in which the widgets are created. A container has to stand before
// the controls that name it as parent, because CreateControls looks it up among the widgets
// already built. The order also sets the tab focus order and which of two overlapping siblings
// lies on top, so moving a row can change both.
std::vector<PrefRow> controlRows()
{
    const QString letters = QStringLiteral("A B C D E F G H I J K ");
    // Six identical lines of eleven letters form the sample page's grid.
    const QString puzzleBox = QStringList(6, letters).join(QStringLiteral("\n"));
    const QString clueLines = QStringLiteral("1.Word    Word   1. Word  Word\n2.Word    Word    2.Word  Word\n"
                                             "3.Word    Word    3.Word  Word\n4.Word    Word    4.Word  Word\n");
    return {
        // ---- tab 1 "Colour" ----
        {PrefKind::Label, "StaticText10", 1, "", 25, 54, 440, 40, App::kPreferencesTitle1(), Bold | Centre | Wrap},
        {PrefKind::Swatch, "Rectangle9", 1, "", 58, 106, 20, 20, {}},
        {PrefKind::Label, "StaticText11", 1, "", 96, 107, 164, 20, App::kPuzzleTitle()},
        {PrefKind::Swatch, "Rectangle10", 1, "", 58, 138, 20, 20, {}},
        {PrefKind::Label, "StaticText12", 1, "", 96, 139, 164, 20, App::kPrefsInstructions()},
        {PrefKind::Swatch, "Rectangle11", 1, "", 58, 170, 20, 20, {}},
        {PrefKind::Label, "StaticText14", 1, "", 96, 171, 164, 20, App::kPrefsInstructions2()},
        {PrefKind::Swatch, "Rectangle1", 1, "", 58, 202, 20, 20, {}},
        {PrefKind::Label, "StaticText6", 1, "", 96, 203, 164, 20, App::kPrefsInstructions5()},
        {PrefKind::Swatch, "Rectangle12", 1, "", 58, 234, 20, 20, {}},
        {PrefKind::Label, "StaticText15", 1, "", 96, 235, 164, 20, App::kPrefsInstructions3()},
        {PrefKind::Swatch, "Rectangle13", 1, "", 58, 266, 20, 20, {}},
        {PrefKind::Label, "StaticText16", 1, "", 96, 267, 164, 20, App::kClue1()},
        {PrefKind::Swatch, "Rectangle14", 1, "", 58, 298, 20, 20, {}},
        {PrefKind::Label, "StaticText17", 1, "", 96, 299, 164, 20, App::kBorder()},
        {PrefKind::Swatch, "Rectangle15", 1, "", 58, 330, 20, 20, {}},
        {PrefKind::Label, "StaticText18", 1, "", 96, 331, 164, 20, App::kFooterAuthor()},
        {PrefKind::RoundRect, "RoundRectangle1", 1, "", 281, 102, 162, 213, {}},
        {PrefKind::Label, "STheader", 1, "RoundRectangle1", 311, 107, 100, 20, QStringLiteral("Puzzle Title"),
         Bold | Underline | Centre | Wrap},
        {PrefKind::Label, "STInstructions", 1, "RoundRectangle1", 291, 125, 148, 15,
         QStringLiteral("Instructions: These instructions can be customised for each puzzle in the Header Menu Option."),
         Wrap, 6},
        {PrefKind::Label, "STPuzzle", 1, "RoundRectangle1", 311, 147, 109, 83, puzzleBox, Wrap, 10},
        {PrefKind::Label, "STWLHeading", 1, "RoundRectangle1", 311, 230, 41, 16, QStringLiteral("Across"),
         Underline | Centre | Wrap, 10},
        {PrefKind::Label, "StaticText19", 1, "RoundRectangle1", 364, 230, 41, 16, QStringLiteral("Down"),
         Underline | Centre | Wrap, 10},
        {PrefKind::Label, "STWordlist", 1, "RoundRectangle1", 298, 249, 128, 49, clueLines, Wrap, 8},
        {PrefKind::Swatch, "FooterRect", 1, "", 301, 315, 120, 14, {}},
        {PrefKind::Label, "STFooter", 1, "", 309, 317, 105, 10, QStringLiteral("Footer: Author Details"), Centre | Wrap, 6},
        {PrefKind::Check, "CheckBox6", 1, "", 281, 336, 160, 20, App::kBlackWhitePrinting(), SystemFont},
        // ---- tab 2 "Printing Options" ----
        {PrefKind::Label, "StaticText1", 2, "", 46, 53, 399, 49, App::kPreferencesTitle2(), Bold | Centre | Wrap},
        {PrefKind::Group, "GroupBox4", 2, "", 55, 107, 218, 121, App::kPuzzle(), Bold},
        {PrefKind::Popup, "PopupMenu1", 2, "GroupBox4", 68, 136, 112, 20, App::kDropShadow()},
        {PrefKind::Check, "CheckBox1", 2, "GroupBox4", 67, 168, 92, 20, App::kBorder()},
        {PrefKind::Check, "CheckBox3", 2, "GroupBox4", 162, 168, 103, 20, App::kClue1()},
        {PrefKind::Check, "CheckBox5", 2, "GroupBox4", 68, 195, 92, 20, App::kSolution()},
        {PrefKind::Check, "CheckBox2", 2, "GroupBox4", 162, 195, 103, 20, App::kFooter()},
        {PrefKind::Group, "GroupBox1", 2, "", 285, 107, 168, 121, App::kHintsShow(), Bold},
        {PrefKind::Radio, "RadioButton1", 2, "GroupBox1", 302, 128, 122, 21, App::kFirstLetter()},
        {PrefKind::Radio, "RadioButton2", 2, "GroupBox1", 302, 152, 122, 20, App::kVowels()},
        {PrefKind::Radio, "RadioButton3", 2, "GroupBox1", 302, 176, 122, 20, App::kConsonants()},
        {PrefKind::Radio, "RadioButton14", 2, "GroupBox1", 302, 201, 122, 20, App::kNoHint()},
        {PrefKind::Label, "StaticText2", 2, "", 20, 236, 453, 23, App::kPrefsInstructions6(), Bold | Centre | Wrap},
        {PrefKind::Label, "StaticText3", 2, "", 66, 257, 100, 20, App::kAcross()},
        {PrefKind::Label, "StaticText4", 2, "", 271, 257, 100, 20, App::kDown()},
        labelledRow("StaticText3", {PrefKind::Field, "AcrossEF", 2, "", 60, 278, 166, 22, {}, Plain, 12, 30}),
        labelledRow("StaticText4", {PrefKind::Field, "DownEF", 2, "", 267, 278, 166, 22, {}, Plain, 12, 30}),
        {PrefKind::Label, "StaticText5", 2, "", 66, 311, 100, 20, App::kFooter()},
        labelledRow("StaticText5", {PrefKind::Field, "FooterEF", 2, "", 60, 333, 373, 23, {}, Plain, 12, 60}),
        // ---- tab 3 "Layout" ----
        {PrefKind::Label, "StaticText7", 3, "", 46, 55, 401, 40, App::kPrefsInstructions7(), Bold | Centre | Wrap},
        {PrefKind::Group, "GroupBox5", 3, "", 52, 95, 119, 100, QStringLiteral("Clue Columns"), Bold},
        {PrefKind::Radio, "RadioButton20", 3, "GroupBox5", 75, 125, 32, 20, QStringLiteral("1")},
        {PrefKind::Radio, "RadioButton15", 3, "GroupBox5", 75, 153, 32, 19, QStringLiteral("2")},
        {PrefKind::Group, "GroupBox7", 3, "", 52, 217, 119, 117, App::kPrefsFirstWord(), Bold},
        {PrefKind::Radio, "RadioButton11", 3, "GroupBox7", 65, 240, 101, 20, App::kVertical()},
        {PrefKind::Radio, "RadioButton12", 3, "GroupBox7", 65, 269, 100, 20, App::kHorizontal()},
        {PrefKind::Radio, "RadioButton13", 3, "GroupBox7", 65, 298, 101, 20, App::kPrefsRandom()},
        {PrefKind::Group, "GroupBox6", 3, "", 183, 95, 136, 100, App::kSolution(), Bold},
        {PrefKind::Radio, "RadioButton17", 3, "GroupBox6", 192, 116, 115, 20, App::kFullPage()},
        {PrefKind::Radio, "RadioButton18", 3, "GroupBox6", 192, 143, 115, 20, App::kSmall()},
        {PrefKind::Radio, "RadioButton19", 3, "GroupBox6", 192, 170, 115, 20, QStringLiteral("Text Only")},
        {PrefKind::Label, "StaticText23", 3, "", 187, 207, 132, 20, App::kPrefsTitleSize()},
        labelledRow("StaticText23", {PrefKind::Popup, "PopupMenu7", 3, "", 187, 227, 80, 20,
                                     lines({"32", "28", "24", "20", "18", "16"})}),
        {PrefKind::Label, "StaticText8", 3, "", 187, 255, 136, 20, App::kClueFont()},
        labelledRow("StaticText8", {PrefKind::Popup, "PopupMenu2", 3, "", 187, 276, 80, 20,
                                    lines({"16", "14", "12", "11", "10", "9", "8", "7", "6"})}),
        {PrefKind::Label, "StaticText9", 3, "", 187, 305, 136, 19, App::kClueNumber(), Wrap},
        labelledRow("StaticText9", {PrefKind::Popup, "PopupMenu3", 3, "", 187, 324, 80, 20, lines({"10", "8", "6"})}),
        {PrefKind::Check, "ScaleCheckBox", 3, "", 328, 100, 138, 56, App::kScaleToFit(), Hidden | Disabled},
        {PrefKind::Label, "StaticText21", 3, "", 327, 152, 134, 20, App::kPrefsTitleStyle()},
        labelledRow("StaticText21", {PrefKind::Popup, "PopupMenu6", 3, "", 327, 173, 132, 20,
                                     lines({"Bold/Underline", "Bold", "Plain/Underline", "Plain"})}),
        {PrefKind::Label, "StaticText13", 3, "", 327, 207, 134, 20, App::kPrefsTitleFont()},
        labelledRow("StaticText13", {PrefKind::FontPopup, "PopupMenu4", 3, "", 327, 227, 132, 20, {}}),
        {PrefKind::Label, "StaticText20", 3, "", 327, 255, 137, 20, App::kPrefsClueFont()},
        labelledRow("StaticText20", {PrefKind::FontPopup, "PopupMenu5", 3, "", 327, 276, 132, 20, {}}),
        {PrefKind::Label, "StaticText24", 3, "", 327, 305, 138, 19, App::kPrefsBorderThickness(), Wrap},
        labelledRow("StaticText24", {PrefKind::Popup, "PopupMenu8", 3, "", 327, 324, 132, 20, lines({"1", "2", "3", "4"})}),
        // ---- tab 4 "Misc." ----
        {PrefKind::Label, "StaticText26", 4, "", 40, 56, 416, 51, App::kPreferencesTitle3(), Bold | Wrap},
        {PrefKind::Label, "StaticText25", 4, "", 49, 114, 123, 20, App::kPassword(), Bold | Right},
        labelledRow("StaticText25", {PrefKind::Password, "PlayerPasswordEF", 4, "", 178, 113, 150, 22, {}}),
        {PrefKind::Separator, "Separator1", 4, "", 57, 156, 376, 4, {}},
        {PrefKind::Label, "StaticText28", 4, "", 52, 164, 389, 45, App::kPreferencesTitle4(), Bold | Wrap | Hidden},
        {PrefKind::Label, "StaticText27", 4, "", 75, 206, 138, 20, App::kPrefsInstructions8(), Bold | Right | Hidden},
        labelledRow("StaticText27", {PrefKind::Popup, "PopupMenu10", 4, "", 222, 210, 106, 22,
                                     lines({"Quick", "Medium", "Long"}), Hidden}),
        {PrefKind::Separator, "Separator2", 4, "", 57, 245, 376, 4, {}},
        {PrefKind::Label, "Label01", 4, "", 40, 258, 208, 22, App::kPrefsInstructions9(), Bold | Wrap},
        {PrefKind::Button, "PushButton1", 4, "", 258, 259, 103, 20, App::kReset(), SystemFont, 0},
        {PrefKind::Label, "Label02", 4, "", 40, 296, 208, 20, QStringLiteral("Default Print Language"), Bold | Wrap},
        labelledRow("Label02", {PrefKind::Popup, "LanguagePopup", 4, "", 258, 295, 103, 22,
                                lines({"English", "French", "Italian", "German", "Spanish", "Dutch", "Chinese",
                                       "Turkish", "Portuguese", "Swedish", "Polish"})}),
        {PrefKind::Label, "Label03", 4, "", 41, 316, 207, 20, QStringLiteral("For titles and instructions"), Bold | Wrap},
        // ---- the button row, in focus order ----
        {PrefKind::Button, "CancelBtn", 0, "", 293, 389, 90, 22, App::kCancel(), SystemFont},
        {PrefKind::Button, "DefaultBtn", 0, "", 169, 389, 112, 22, App::kMakeDefault(), SystemFont},
        {PrefKind::Button, "ContinueBtn", 0, "", 395, 389, 79, 22, App::kManualOK(), SystemFont},
        {PrefKind::Button, "ResetBtn", 0, "", 20, 389, 140, 22, App::kPreset(), SystemFont},
    };
}

QFont fontOf(const PrefRow& r)
{
    // The base is the application's font for rows marked SystemFont and the Arial family for the
    // rest.
    QFont f = (r.style & SystemFont) ? QApplication::font() : QFont(platform::arialFamily());
    if (r.size > 0)
        f.setPixelSize(r.size);
    // Bold and underline are set even when they are off. Qt hands a parent's font down to its
    // children, so without an explicit off the radio buttons and check boxes would take the bold
    // of their group box.
    f.setBold(r.style & Bold);
    f.setUnderline(r.style & Underline);
    return f;
}

// "&&" in a caption stands for one ampersand; a single "&" is no mnemonic.
QString shown(const QString& caption) { return QString(caption).replace(QStringLiteral("&&"), QStringLiteral("&")); }

// Creates the bare widget for a row, owned by the parent. What all kinds have in common (name,
// font, place, visibility) is left to CreateControls, so a case here deals only with what is
// special to its kind.
QWidget* make(const PrefRow& r, QWidget* parent)
{
    const QString text = r.text;
    switch (r.kind) {
    case PrefKind::Label: {
        auto* l = new QLabel(parent);
        // By default a label guesses its format and could take a caption containing tags for rich
        // text.
        l->setTextFormat(Qt::PlainText);
        // The ampersand pair is reduced here because a plain label without a buddy would draw both
        // signs. Buttons, check boxes, radio buttons and group boxes get the caption unchanged,
        // since Qt itself draws their "&&" as one.
        l->setText(shown(text));
        l->setWordWrap(r.style & Wrap);
        // Text hangs from the top of its rectangle, so a caption that needs fewer lines than the
        // rectangle allows leaves the free space below.
        Qt::Alignment a = Qt::AlignTop;
        a |= (r.style & Centre) ? Qt::AlignHCenter : (r.style & Right) ? Qt::AlignRight : Qt::AlignLeft;
        l->setAlignment(a);
        return l;
    }
    case PrefKind::Group:
        return new QGroupBox(text, parent);
    case PrefKind::Check:
        return new QCheckBox(text, parent);
    case PrefKind::Radio:
        return new QRadioButton(text, parent);
    case PrefKind::Popup: {
        auto* p = new WholeRowsPopup(parent);
        // The first item added to an empty combo box becomes the current one, so each of these
        // popups starts on row 0. An empty text would still give one blank row, because splitting
        // it yields one empty part.
        p->addItems(text.split(QLatin1Char('\n')));
        return p;
    }
    case PrefKind::FontPopup:
        // Starts without font rows; PreferenceWnd::instance() fills it through Event_Open once the
        // handlers are connected.
        return new cFontPopup(parent);
    case PrefKind::Field:
    case PrefKind::Password: {
        auto* f = new SelectAllField(parent);
        // A limit of 0 leaves Qt's own maximum length in place instead of forbidding all input.
        if (r.limit > 0)
            f->setMaxLength(r.limit);
        if (r.kind == PrefKind::Password)
            f->setEchoMode(QLineEdit::Password);
        return f;
    }
    case PrefKind::Separator: {
        auto* s = new QFrame(parent);
        s->setFrameShape(QFrame::HLine);
        s->setFrameShadow(QFrame::Sunken);
        return s;
    }
    case PrefKind::Button: {
        auto* b = new QPushButton(text, parent);
        // An auto-default button would take over the Enter key while it has the focus. With this
        // off, Enter stays with ContinueBtn, which CreateControls makes the default.
        b->setAutoDefault(false);
        return b;
    }
    case PrefKind::Swatch:
        return new PrefsSwatch(parent);
    case PrefKind::RoundRect: {
        auto* rr = new platform::RoundRectangle(parent);
        // The sample page has a thinner outline than the class's usual 2 pixels.
        rr->BorderWidth = 1;
        rr->CornerWidth = 16;
        rr->CornerHeight = 16;
        return rr;
    }
    }
    return nullptr;
}

} // namespace

// Works in passes whose order matters: build the widgets from the table, tie labels to their
// fields, place everything, then bind the member pointers by name. The settings after that use the
// bound members. No handler is connected yet, so none of the values set here reaches Globals.
void PreferenceWnd::CreateControls()
{
    TabPanel1 = new platform::TabPanel(this);
    TabPanel1->setObjectName(QStringLiteral("TabPanel1"));
    QFont tabFont(platform::arialFamily());
    tabFont.setPixelSize(12);
    // The font is set before anything is placed because the tab bar's height decides where the
    // pages begin.
    TabPanel1->tabBar()->setFont(tabFont);
    // The order of the captions fixes the page indexes: a row's tab number is the index plus one,
    // so tab 3 is the page "Layout" at index 2.
    for (const QString& caption : {App::kColour(), App::kPrintTitle(), App::kLayout(), App::kMisc()}) {
        auto* page = new QWidget;
        // The page is created without a parent; addTab takes it over and the panel then owns it.
        TabPanel1->addTab(page, caption);
    }
    TabPanel1->setGeometry(20, 14, 453, 354);

    // The pairs are kept until all widgets exist, so a label may stand before or after its field
    // in the table.
    std::vector<std::pair<QWidget*, const char*>> labelledFields;
    for (const PrefRow& r : controlRows()) {
        // The parent is found in three steps: a named container first, then the tab's page, else
        // the window. RadioButton20 names GroupBox5 and goes into it, PopupMenu7 names none and
        // goes on page index 2, and CancelBtn with tab 0 goes on the window itself.
        QWidget* parent = this;
        // The parent name is an empty string, not null, when there is none, so its first character
        // is tested.
        if (*r.parent)
            parent = findChild<QWidget*>(QLatin1String(r.parent));
        else if (r.tab > 0)
            parent = TabPanel1->widget(r.tab - 1);
        QWidget* w = make(r, parent);
        w->setObjectName(QLatin1String(r.name));
        // The window rectangle stays with the widget as a property, so placeControls can work out
        // the position again at any later time without the table.
        w->setProperty("winRect", QRect(r.x, r.y, r.w, r.h));
        w->setFont(fontOf(r));
        // An explicit hide outlasts the showing of the parent, so these controls stay out of sight
        // when their page appears. They are still built and bound, and handlers can use them like
        // the others.
        if (r.style & Hidden)
            w->setVisible(false);
        if (r.style & Disabled)
            w->setEnabled(false);
        if (r.label)
            labelledFields.emplace_back(w, r.label);
        // Collects the widgets that draw a caption of their own; fields, popups, swatches and
        // separators have none. ScaleCheckBox is a check box but hidden, so it is left out. The
        // list holds plain pointers, and the widgets belong to their parents.
        if (r.kind == PrefKind::Label || r.kind == PrefKind::Check || r.kind == PrefKind::Radio || r.kind == PrefKind::Group ||
            r.kind == PrefKind::Button)
            if (!(r.style & Hidden))
                captioned_ << w;
    }
    // The label's name must be that of a Label row in the table, since the result of the search is
    // used at once.
    for (const auto& [field, label] : labelledFields)
        findChild<QLabel*>(QLatin1String(label))->setBuddy(field);
    // Gives the controls their places before the first show; showEvent does it again once the
    // style is settled.
    placeControls();

    // Each member is the control of its own name.
    auto get = [this](auto*& member, const char* name) {
        // Searches for the member's declared type and the name together. A class without Q_OBJECT,
        // such as PrefsSwatch, is matched by its nearest Qt base, so there the name alone picks
        // the widget and the row's kind has to agree with the member's type. A missing control
        // stops a debug build at the assertion.
        member = findChild<std::remove_reference_t<decltype(*member)>*>(QLatin1String(name));
        Q_ASSERT(member);
    };
// The # turns the member's identifier into the text searched for: VPX_CONTROL(CancelBtn) becomes
// get(CancelBtn, "CancelBtn"). Member and row must therefore be spelt alike.
#define VPX_CONTROL(name) get(name, #name)
    // A new control needs a member, a table row and an entry in this list. Without the entry the
    // member stays null, and connectHandlers or Event_Open would dereference it.
    VPX_CONTROL(StaticText10); VPX_CONTROL(StaticText11); VPX_CONTROL(StaticText12); VPX_CONTROL(StaticText14);
    VPX_CONTROL(StaticText6); VPX_CONTROL(StaticText15); VPX_CONTROL(StaticText16); VPX_CONTROL(StaticText17);
    VPX_CONTROL(StaticText18); VPX_CONTROL(Rectangle9); VPX_CONTROL(Rectangle10); VPX_CONTROL(Rectangle11);
    VPX_CONTROL(Rectangle1); VPX_CONTROL(Rectangle12); VPX_CONTROL(Rectangle13); VPX_CONTROL(Rectangle14);
    VPX_CONTROL(Rectangle15); VPX_CONTROL(RoundRectangle1); VPX_CONTROL(STheader); VPX_CONTROL(STInstructions);
    VPX_CONTROL(STPuzzle); VPX_CONTROL(STWLHeading); VPX_CONTROL(StaticText19); VPX_CONTROL(STWordlist);
    VPX_CONTROL(FooterRect); VPX_CONTROL(STFooter); VPX_CONTROL(CheckBox6); VPX_CONTROL(StaticText1);
    VPX_CONTROL(StaticText2); VPX_CONTROL(StaticText3); VPX_CONTROL(StaticText4); VPX_CONTROL(StaticText5);
    VPX_CONTROL(AcrossEF); VPX_CONTROL(DownEF); VPX_CONTROL(FooterEF); VPX_CONTROL(GroupBox1); VPX_CONTROL(GroupBox4);
    VPX_CONTROL(RadioButton1); VPX_CONTROL(RadioButton2); VPX_CONTROL(RadioButton3); VPX_CONTROL(RadioButton14);
    VPX_CONTROL(CheckBox1); VPX_CONTROL(CheckBox2); VPX_CONTROL(CheckBox3); VPX_CONTROL(CheckBox5);
    VPX_CONTROL(PopupMenu1); VPX_CONTROL(StaticText7); VPX_CONTROL(StaticText8); VPX_CONTROL(StaticText9);
    VPX_CONTROL(StaticText13); VPX_CONTROL(StaticText20); VPX_CONTROL(StaticText21); VPX_CONTROL(StaticText23);
    VPX_CONTROL(StaticText24); VPX_CONTROL(GroupBox5); VPX_CONTROL(GroupBox6); VPX_CONTROL(GroupBox7);
    VPX_CONTROL(RadioButton15); VPX_CONTROL(RadioButton20); VPX_CONTROL(RadioButton17); VPX_CONTROL(RadioButton18);
    VPX_CONTROL(RadioButton19); VPX_CONTROL(RadioButton11); VPX_CONTROL(RadioButton12); VPX_CONTROL(RadioButton13);
    VPX_CONTROL(PopupMenu2); VPX_CONTROL(PopupMenu3); VPX_CONTROL(PopupMenu6); VPX_CONTROL(PopupMenu7);
    VPX_CONTROL(PopupMenu8); VPX_CONTROL(PopupMenu4); VPX_CONTROL(PopupMenu5); VPX_CONTROL(ScaleCheckBox);
    VPX_CONTROL(StaticText25); VPX_CONTROL(StaticText26); VPX_CONTROL(StaticText27); VPX_CONTROL(StaticText28);
    VPX_CONTROL(Label01); VPX_CONTROL(Label02); VPX_CONTROL(Label03); VPX_CONTROL(PlayerPasswordEF);
    VPX_CONTROL(Separator1); VPX_CONTROL(Separator2); VPX_CONTROL(PopupMenu10); VPX_CONTROL(LanguagePopup);
    VPX_CONTROL(PushButton1); VPX_CONTROL(ResetBtn); VPX_CONTROL(DefaultBtn); VPX_CONTROL(CancelBtn);
    VPX_CONTROL(ContinueBtn);
#undef VPX_CONTROL

    // As created: the clue size on "12", the clue number on "8", the rest on their first row.
    PopupMenu2->setCurrentIndex(2);
    // Indexes count from 0, so in the list "10", "8", "6" index 1 is "8". Event_Open later
    // replaces both choices with the stored sizes.
    PopupMenu3->setCurrentIndex(1);
    DefaultBtn->setToolTip(App::kMakeDefault1());
    // Makes Enter press OK from anywhere in the window that does not use the key itself.
    ContinueBtn->setDefault(true);
    // The sample page's texts are built black; the window's opening colours them.
    for (QLabel* l : {STheader, STInstructions, STPuzzle, STWLHeading, StaticText19, STWordlist, STFooter}) {
        // The palette is changed as a copy and set back, so only the text colour differs and the
        // other roles stay as the label had them.
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, QColor(0, 0, 0));
        l->setPalette(p);
    }
    // The footer text is a sibling of this strip, not its child, and lies within it: 309 to 414
    // across and 317 to 327 down, inside 301 to 421 and 315 to 329. The strip goes to the bottom
    // so that its fill cannot cover the text.
    FooterRect->lower();
}

// Puts each control at its window rectangle, whatever its parent. The result depends on the stored
// rectangles and the pages' present position, not on where the controls are now, so repeated calls
// do not add up.
void PreferenceWnd::placeControls()
{
    // The pages' place inside the tab panel follows from the tab bar; let the panel lay out.
    QResizeEvent resize(TabPanel1->size(), QSize());
    // sendEvent delivers at once, so the pages have their final place before mapTo asks for it
    // below; a posted event would arrive too late.
    QCoreApplication::sendEvent(TabPanel1, &resize);
    // A container must have its place before the controls inside it measure from it; findChildren
    // lists a parent ahead of its children, which gives that order.
    for (QWidget* w : findChildren<QWidget*>()) {
        const QVariant v = w->property("winRect");
        // The tab pages and the panel's own inner widgets carry no rectangle and are left where
        // the panel put them.
        if (!v.isValid())
            continue;
        const QRect r = v.toRect();
        // The origin is the parent's corner in window coordinates, zero for the window itself.
        // GroupBox4 sits at (55, 107), so PopupMenu1 with window place (68, 136) gets (13, 29)
        // inside it.
        const QPoint origin = w->parentWidget() == this ? QPoint() : w->parentWidget()->mapTo(this, QPoint(0, 0));
        w->setGeometry(r.translated(-origin));
    }
}
