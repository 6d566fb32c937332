/*
 * Runs the one preferences window: instance() builds it and fills it from the Globals settings,
 * and the handlers carry changes back. Colours, hints and start position wait in working copies,
 * headings and footer in their fields; OK and Make Default copy them to Globals, while Cancel puts
 * back the print flags noted in Event_Open. Handlers are connected before the settings are loaded,
 * so the loading has to block signals. OK, Cancel and the close box all end in closeWindow(),
 * which forgets the window at once and deletes it later.
 */
#include "prefs/preferencewnd.h"

#include "dialogs/selectallfield.h"
#include "files/documentwindow.h"
#include "model/globals.h"
#include "model/messages.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/graphics.h"
#include "platform/windowcontrols.h"
#include "prefs/cfontpopup.h"
#include "prefs/prefsfile.h"
#include "prefs/prefsfolder.h"
#include "prefs/prefsrules.h"
#include "text/app.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

#include <algorithm>
#include <cmath>

namespace {
// The live window, or null when there is none. It is set in instance() and cleared in
// closeWindow() or the destructor. It does not own the window, which goes with its Qt parent or by
// the deferred delete.
PreferenceWnd* g_wnd = nullptr;
} // namespace

// ---- PrefsSwatch ----

PrefsSwatch::PrefsSwatch(QWidget* parent) : QWidget(parent) {}

void PrefsSwatch::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const int w = width(), h = height();
    p.fillRect(rect(), FillColor);
    p.setPen(TopLeftColor);
    p.drawLine(0, 0, w - 1, 0);
    p.drawLine(0, 0, 0, h - 1);
    // Drawn second, so this colour takes the two corners both pairs of lines share, top right and
    // bottom left.
    p.setPen(BottomRightColor);
    p.drawLine(0, h - 1, w - 1, h - 1);
    p.drawLine(w - 1, 0, w - 1, h - 1);
}

void PrefsSwatch::mousePressEvent(QMouseEvent* e)
{
    // FooterRect is a swatch with no callback, and calling an empty std::function would throw.
    if (onMouseDown)
        onMouseDown();
    e->ignore();
}

// ---- the window ----

PreferenceWnd& PreferenceWnd::instance()
{
    if (!g_wnd) {
        QWidget* parent = DocumentWindow::exists() ? DocumentWindow::instance().widget() : nullptr;
        // The pointer is stored before the opening handlers run, so a call to instance() from one
        // of them gets this window instead of building a second.
        g_wnd = new PreferenceWnd(parent);
        // The controls' own opening handlers run before the window's.
        g_wnd->LanguagePopup_Open();
        // The font popup appends its rows here, so this runs once per window. It then raises Open,
        // which the constructor has already set through connectHandlers.
        g_wnd->PopupMenu4->Event_Open();
        g_wnd->PopupMenu5->Event_Open();
        g_wnd->PopupMenu10_Open();
        g_wnd->Event_Open();
    }
    return *g_wnd;
}

bool PreferenceWnd::exists() { return g_wnd != nullptr; }

QRect PreferenceWnd::placement(const QRect& main)
{
    // The content of 493 by 435 gives a frame of 513 by 475. For a main window 800 wide at left
    // 100 the corner falls at 100 + 287 * 0.5 = 243.5, floored to 243. Unlike a plain cast, floor
    // also rounds leftwards when the value is negative, as on a screen left of the main one.
    const int outerW = kWidth + 20, outerH = kHeight + 40;
    const double left = main.left() + (main.width() - outerW) * 0.5;
    return QRect(static_cast<int>(std::floor(left)), main.top() + 50, outerW, outerH);
}

PreferenceWnd::PreferenceWnd(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(App::kPreferencesTitle());
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(kWidth, kHeight);
    setModal(true);
    // The order is fixed: connectHandlers dereferences the member pointers that CreateControls
    // fills.
    CreateControls();
    connectHandlers();
    TabPanel1->SetValue(0);
}

PreferenceWnd::~PreferenceWnd()
{
    // A newer window may be open by the time a deferred delete gets here, so the pointer is
    // cleared only if it still means this one. The check also serves deletion by the parent, which
    // does not pass through closeWindow().
    if (g_wnd == this)
        g_wnd = nullptr;
}

void PreferenceWnd::ShowWindow()
{
    setWindowModality(Qt::ApplicationModal);
    show();
    raise();
    activateWindow();
}

// CreateControls gives each widget its row's name as object name, and findChild searches all
// levels, so controls inside tab pages and group boxes are found too.
QWidget* PreferenceWnd::control(const QString& name) const { return findChild<QWidget*>(name); }

QList<QWidget*> PreferenceWnd::captionedControls() const { return captioned_; }

QColor& PreferenceWnd::TempP(int slot)
{
    // Entry 0 repeats TempP1 so that slot numbers index the array directly. The clamp keeps entry
    // 0 from being read and sends an outside slot to the nearest end: 0 gives TempP1, 9 gives
    // TempP8.
    QColor* const byslot[] = {&TempP1, &TempP1, &TempP2, &TempP3, &TempP4, &TempP5, &TempP6, &TempP7, &TempP8};
    return *byslot[std::clamp(slot, 1, 8)];
}

void PreferenceWnd::connectHandlers()
{
    connect(TabPanel1, &QTabWidget::currentChanged, this, [this](int) { TabPanel1_Change(); });
    Rectangle9->onMouseDown = [this] { Rectangle9_MouseDown(); };
    Rectangle10->onMouseDown = [this] { Rectangle10_MouseDown(); };
    Rectangle11->onMouseDown = [this] { Rectangle11_MouseDown(); };
    Rectangle1->onMouseDown = [this] { Rectangle1_MouseDown(); };
    Rectangle12->onMouseDown = [this] { Rectangle12_MouseDown(); };
    Rectangle13->onMouseDown = [this] { Rectangle13_MouseDown(); };
    Rectangle14->onMouseDown = [this] { Rectangle14_MouseDown(); };
    Rectangle15->onMouseDown = [this] { Rectangle15_MouseDown(); };

    auto onToggle = [this](QCheckBox* box, void (PreferenceWnd::*handler)()) {
        // The handler is captured by value because the parameter is long gone when the box is
        // toggled.
        connect(box, &QCheckBox::toggled, this, [this, handler](bool) { (this->*handler)(); });
    };
    onToggle(CheckBox6, &PreferenceWnd::CheckBox6_Action);
    onToggle(CheckBox1, &PreferenceWnd::CheckBox1_Action);
    onToggle(CheckBox2, &PreferenceWnd::CheckBox2_Action);
    onToggle(CheckBox3, &PreferenceWnd::CheckBox3_Action);
    onToggle(CheckBox5, &PreferenceWnd::CheckBox5_Action);
    onToggle(ScaleCheckBox, &PreferenceWnd::ScaleCheckBox_Action);

    // A radio button's Action is its being chosen.
    auto onChosen = [this](QRadioButton* b, void (PreferenceWnd::*handler)()) {
        connect(b, &QRadioButton::toggled, this, [this, handler](bool on) {
            // Moving the choice makes the old button signal off and the new one on; without this
            // test the old button's handler would run as well.
            if (on)
                (this->*handler)();
        });
    };
    onChosen(RadioButton1, &PreferenceWnd::RadioButton1_Action);
    onChosen(RadioButton2, &PreferenceWnd::RadioButton2_Action);
    onChosen(RadioButton3, &PreferenceWnd::RadioButton3_Action);
    onChosen(RadioButton14, &PreferenceWnd::RadioButton14_Action);
    onChosen(RadioButton15, &PreferenceWnd::RadioButton15_Action);
    onChosen(RadioButton20, &PreferenceWnd::RadioButton20_Action);
    onChosen(RadioButton17, &PreferenceWnd::RadioButton17_Action);
    onChosen(RadioButton18, &PreferenceWnd::RadioButton18_Action);
    onChosen(RadioButton19, &PreferenceWnd::RadioButton19_Action);
    onChosen(RadioButton11, &PreferenceWnd::RadioButton11_Action);
    onChosen(RadioButton12, &PreferenceWnd::RadioButton12_Action);
    onChosen(RadioButton13, &PreferenceWnd::RadioButton13_Action);

    auto onChange = [this](QComboBox* p, void (PreferenceWnd::*handler)()) {
        connect(p, &QComboBox::currentIndexChanged, this, [this, handler](int) { (this->*handler)(); });
    };
    onChange(PopupMenu1, &PreferenceWnd::PopupMenu1_Change);
    onChange(PopupMenu2, &PreferenceWnd::PopupMenu2_Change);
    onChange(PopupMenu3, &PreferenceWnd::PopupMenu3_Change);
    onChange(PopupMenu6, &PreferenceWnd::PopupMenu6_Change);
    onChange(PopupMenu7, &PreferenceWnd::PopupMenu7_Change);
    onChange(PopupMenu8, &PreferenceWnd::PopupMenu8_Change);
    onChange(PopupMenu10, &PreferenceWnd::PopupMenu10_Change);
    onChange(LanguagePopup, &PreferenceWnd::LanguagePopup_Change);

    // The font popups do not go through onChange: cFontPopup listens to its own index change and
    // passes on the font's name instead of a row.
    PopupMenu4->Open = [this] { PopupMenu4_Open(); };
    PopupMenu4->FontSelected = [this](const QString& n) { PopupMenu4_FontSelected(n); };
    PopupMenu5->Open = [this] { PopupMenu5_Open(); };
    PopupMenu5->FontSelected = [this](const QString& n) { PopupMenu5_FontSelected(n); };

    connect(PushButton1, &QPushButton::clicked, this, [this] { PushButton1_Action(); });
    connect(ResetBtn, &QPushButton::clicked, this, [this] { ResetBtn_Action(); });
    connect(DefaultBtn, &QPushButton::clicked, this, [this] { DefaultBtn_Action(); });
    connect(CancelBtn, &QPushButton::clicked, this, [this] { CancelBtn_Action(); });
    connect(ContinueBtn, &QPushButton::clicked, this, [this] { ContinueBtn_Action(); });
}

// ---- opening ----

void PreferenceWnd::Event_Open()
{
    using namespace Globals;
    if (DocumentWindow::exists())
        move(placement(DocumentWindow::instance().widget()->geometry()).topLeft()); // the frame's corner
    // Loading the controls shows the settings; it is not a change by the user, so no
    // handler runs and nothing is written back.
    const QSignalBlocker b6(CheckBox6);
    // The setting says colour and the box says black and white, hence the negation.
    CheckBox6->setChecked(!printpuzzcolour);
    // The working copies are loaded in both modes, so OK has the real colours to write back even
    // when the tab shows black.
    for (int slot = 1; slot <= 8; ++slot)
        TempP(slot) = ColourPit(slot);
    if (printpuzzcolour) {
        // Nine elements let slots 1..8 index the array directly; element 0 stays an invalid
        // colour.
        QColor c[9];
        for (int slot = 1; slot <= 8; ++slot)
            c[slot] = TempP(slot);
        showColours(c);
    } else {
        // The box-fill swatch and the page's outline stay as built.
        const QColor k = black();
        for (PrefsSwatch* s : {Rectangle9, Rectangle10, Rectangle11, Rectangle12, Rectangle13, Rectangle14, Rectangle15})
            s->FillColor = k;
        for (QLabel* l : {STheader, STInstructions, STPuzzle, STWLHeading, StaticText19, STWordlist, STFooter})
            PrefsRules::setTextColour(l, k);
        FooterRect->TopLeftColor = FooterRect->BottomRightColor = k;
    }

    temphints = hints;
    tempgposition = gposition;
    tempstartpos = startpos;
    // These four are what Cancel puts back, so they are read before any handler can change the
    // flags.
    oldx = printpuzzle;
    oldy = printborder;
    oldz = printclues;
    olds = printsolution;

    // These blockers last until the function returns, whereas those in choose and select end with
    // each single control.
    const QSignalBlocker b1(CheckBox1), b2(CheckBox2), b3(CheckBox3), b5(CheckBox5), bs(ScaleCheckBox);
    CheckBox1->setChecked(printborder);
    CheckBox2->setChecked(printfooter);
    CheckBox3->setChecked(printclues);
    CheckBox5->setChecked(printsolution);
    ScaleCheckBox->setChecked(scaletofit != 0);

    // Checks the button whose code equals the value; buttons and codes run in parallel and n is
    // the length of both. Hints of 0 match the fourth code and check RadioButton14. A value with
    // no code leaves the group as it is.
    auto choose = [](QRadioButton* const* buttons, const qint64* codes, int n, qint64 value) {
        for (int i = 0; i < n; ++i)
            if (codes[i] == value) {
                // Only the newly checked button is silenced. One that loses its check still
                // signals, but connectHandlers drops signals for off.
                const QSignalBlocker quiet(buttons[i]);
                buttons[i]->setChecked(true);
            }
    };
    {
        QRadioButton* const hintButtons[] = {RadioButton1, RadioButton2, RadioButton3, RadioButton14};
        const qint64 hintCodes[] = {1, 2, 3, 0};
        choose(hintButtons, hintCodes, 4, hints);
        QRadioButton* const startButtons[] = {RadioButton11, RadioButton12, RadioButton13};
        const qint64 startCodes[] = {1, 2, 0};
        choose(startButtons, startCodes, 3, startpos);
        QRadioButton* const columnButtons[] = {RadioButton20, RadioButton15};
        const qint64 columnCodes[] = {1, 2};
        choose(columnButtons, columnCodes, 2, cluecolumns);
        QRadioButton* const solutionButtons[] = {RadioButton17, RadioButton18, RadioButton19};
        const qint64 solutionCodes[] = {0, 1, 2};
        choose(solutionButtons, solutionCodes, 3, solutiontype);
    }

    auto select = [](QComboBox* p, int row) {
        const QSignalBlocker quiet(p);
        // A row outside the list shows no selection: with the four rows of PopupMenu8, row 4
        // becomes -1.
        p->setCurrentIndex(row >= 0 && row < p->count() ? row : -1);
    };
    select(PopupMenu1, static_cast<int>(blackouts));
    select(PopupMenu6, static_cast<int>(headingtype));
    select(PopupMenu2, PrefsRules::rowOfNumber(PopupMenu2, cluesize));
    select(PopupMenu3, PrefsRules::rowOfNumber(PopupMenu3, numbersize));
    select(PopupMenu7, PrefsRules::rowOfNumber(PopupMenu7, titlesize));
    select(PopupMenu8, PrefsRules::rowOfNumber(PopupMenu8, borderthickness));

    // An empty heading or footer is filled in the setting itself, not just in the field, so the
    // default stays even if the window is cancelled.
    if (acrosstitle.isEmpty())
        acrosstitle = App::kAcross(PrintLanguage);
    if (downtitle.isEmpty())
        downtitle = App::kDown(PrintLanguage);
    if (footer.isEmpty())
        footer = DefaultFooter();
    AcrossEF->SetText(acrosstitle);
    DownEF->SetText(downtitle);
    FooterEF->SetText(footer);
    PlayerPasswordEF->SetText(Playerpassword);
    // The match ignores case; findText answers -1 for text that is not listed, which select shows
    // as no selection.
    select(PopupMenu10, PopupMenu10->findText(tempsearchtime, Qt::MatchFixedString));
    TabPanel1->update();
}

void PreferenceWnd::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // The style is applied at the first show; the pages may sit a little elsewhere then.
    placeControls();
}

void PreferenceWnd::paintEvent(QPaintEvent* e)
{
    Event_Paint();
    QDialog::paintEvent(e);
}

void PreferenceWnd::Event_Paint()
{
    const QColor fill = platform::isDarkMode() ? QColor(170, 170, 170) : QColor(255, 255, 255);
    // This runs inside a paint, so update() is called only on a real change; otherwise each paint
    // would schedule another one.
    if (RoundRectangle1->FillColor != fill) {
        RoundRectangle1->FillColor = fill;
        RoundRectangle1->update();
    }
    if (FooterRect->FillColor != fill) {
        FooterRect->FillColor = fill;
        FooterRect->update();
    }
}

void PreferenceWnd::TabPanel1_Change() { TabPanel1->update(); }

// ---- closing ----

void PreferenceWnd::closeWindow()
{
    // Forgetting the window first lets instance() build a new one while this one waits for
    // deletion. The delete is deferred because the callers are handlers of this window and its
    // buttons, which must be able to return into a living object.
    if (g_wnd == this)
        g_wnd = nullptr;
    hide();
    deleteLater();
}

void PreferenceWnd::keyPressEvent(QKeyEvent* e)
{
    // Escape presses Cancel.
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        // QDialog would answer Escape with reject(), which closes without putting the print flags
        // back.
        CancelBtn_Action();
        return;
    }
    QDialog::keyPressEvent(e);
}

void PreferenceWnd::reject()
{
    // The close box: neither OK nor Cancel; what the window holds is dropped.
    closeWindow();
}

void PreferenceWnd::closeEvent(QCloseEvent* e)
{
    // The base handler is left out because it would call reject() and so run closeWindow() a
    // second time.
    e->accept();
    closeWindow();
}

// ---- buttons ----

void PreferenceWnd::takeTexts(const QString& footerFallback)
{
    using namespace Globals;
    acrosstitle = AcrossEF->Text();
    downtitle = DownEF->Text();
    footer = FooterEF->Text();
    if (acrosstitle.isEmpty())
        acrosstitle = App::kAcross(PrintLanguage);
    if (downtitle.isEmpty())
        downtitle = App::kDown(PrintLanguage);
    // The fallback is the caller's choice: OK passes a fixed text, Make Default passes
    // DefaultFooter().
    if (footer.isEmpty())
        footer = footerFallback;
}

void PreferenceWnd::ContinueBtn_Action()
{
    using namespace Globals;
    HeaderColour = TempP1;
    InstructionColour = TempP2;
    PuzzleColour = TempP3;
    WordlistHeadingColour = TempP4;
    WordlistColour = TempP5;
    BorderColour = TempP6;
    FooterColour = TempP7;
    BoxfillColour = TempP8;
    // The colours live both in the named settings above and by slot number in ColourPit, so OK
    // writes both to keep them in step. Slot 8 is the box fill.
    for (int slot = 1; slot <= 8; ++slot)
        ColourPit(slot) = TempP(slot);
    takeTexts(QStringLiteral("Made with Vorpalix"));
    hints = temphints;
    gposition = tempgposition;
    startpos = tempstartpos;
    closeWindow();
}

void PreferenceWnd::DefaultBtn_Action()
{
    using namespace Globals;
    for (int slot = 1; slot <= 8; ++slot)
        ColourPit(slot) = TempP(slot);
    hints = temphints;
    gposition = tempgposition;
    startpos = tempstartpos;
    takeTexts(DefaultFooter());
    Playerpassword = PlayerPasswordEF->Text();
    // Saveprefs takes no arguments, so the pending values must be in Globals before this call. The
    // window stays open afterwards.
    Saveprefs();
}

void PreferenceWnd::CancelBtn_Action()
{
    using namespace Globals;
    printpuzzle = oldx;
    printborder = oldy;
    printclues = oldz;
    printsolution = olds;
    // The same choice is also held as a number, so both forms go back together.
    solution = olds ? 1 : 0;
    closeWindow();
    // The flags are already restored here, so the immediate repaint shows the main window as it
    // was before the options were tried.
    if (DocumentWindow::exists())
        DocumentWindow::instance().widget()->repaint();
}

void PreferenceWnd::PushButton1_Action()
{
    QFile file(MainWindowFiles::windowFile());
    // Without a stored file there is nothing to reset, and the button does nothing, not even show
    // a message.
    if (!file.exists())
        return;
    const bool removed = file.remove();
    // The main window is placed again after the attempt to remove the file, whether or not that
    // worked; the result is kept for the message that follows.
    if (DocumentWindow::exists())
        DocumentWindow::instance().restorePlacement();
    if (removed)
        Globals::MessageOk(QStringLiteral("Reset OK"), QString(), QString());
    else
        Globals::MessageOk(QStringLiteral("The window position could not be reset"), file.errorString(), QString());
}
