/*
 * Builds the main window, opens it with a new puzzle's defaults, and keeps its controls, menu
 * states and grid picture in step with the puzzle. The first call of instance() constructs the
 * content area, controls and menus, and only then runs Event_Open, which registers the layout with
 * the resizer, sets the defaults, loads the preferences and renders the grid. Puzzle state lives
 * largely in Globals, so newfw changes the tables and flags there first, then renders with
 * drawgrid4 and refreshes the menus. Resizes, paints, drops, list keys and double clicks arrive
 * through eventFilter, which hands them to the handler methods. Closing passes through
 * Event_CancelClose, which asks about unsaved work once.
 */
#include "mainwindow/mainwindow1.h"
#include "dialogs/printclipwnd.h"

#include "files/filetypes.h"
#include "mainwindow/mw_geometry.h"
#include "mainwindow/mw_links.h"
#include "model/globals.h"
#include "model/messages.h"
#include "model/placement.h"
#include "platform/graphics.h"
#include "platform/random.h"
#include "platform/resizer.h"
#include "platform/screenfont.h"
#include "text/app.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>

namespace {
// Stays null until the constructor has returned, so exists() is false while the controls are being
// built.
MainWindow1* g_instance = nullptr;

// Behind the controls, as the system's appearance asks.
QColor windowContentColour() { return IsDarkAppearance() ? QColor(50, 50, 50) : QColor(225, 225, 225); }

// Gives the family and weight only; the labels get their size from SetTextSize, at creation and
// again on a resize.
QFont labelFont()
{
    QFont f(platform::Graphics::mapFamily(QStringLiteral("Arial")));
    f.setBold(true);
    return f;
}
} // namespace

int MainWindow1::displayWidthOverride = 0;

// Creates the window on first use, in two stages: the constructor builds it, Event_Open fills it.
// Use exists() to ask about the window without bringing it into being.
MainWindow1& MainWindow1::instance()
{
    if (!g_instance) {
        // Before the window takes the application font, so that the window and every control
        // in it are made in the font chosen: the face a locale gives (a CJK face under a
        // Chinese one) may draw some of the letters it claims as blanks.
        platform::makeApplicationFontDraw();
        g_instance = new MainWindow1();
        // Runs after g_instance is set, so code reached from the opening can call instance() and
        // get this window. Called from the constructor, the same code would find a null pointer
        // and build a second window.
        g_instance->Event_Open();
    }
    return *g_instance;
}

bool MainWindow1::exists() { return g_instance != nullptr; }

void MainWindow1::showClipboardPicture() { PrintClipWnd::instance().ShowModal(); }

// The window is handed to the puzzle logic and to DocumentWindow last, once its controls and menus
// exist, so no call through those interfaces meets a null control.
MainWindow1::MainWindow1() : PuzzlePages(this)
{
    Layout();
    buildControls();
    Globals::setFillView(this);
    DocumentWindow::set(this);
}

// Makes the content area that every control sits in. Its 800 x 611 is both the smallest size and
// the size the coordinates in _CreateControls0 are written for.
void MainWindow1::Layout()
{
    setWindowTitle(QStringLiteral("Vorpalix V6"));
    content_ = new QWidget(this);
    content_->setObjectName(QStringLiteral("MainWindow1Content"));
    content_->setMinimumSize(800, 611);
    content_->setMaximumSize(5120, 2048);
    content_->resize(800, 611);
    content_->setAutoFillBackground(true);
    // The colour the first paint chooses, given before the controls are made: given after,
    // it would reach every one of them once more.
    QPalette pal = content_->palette();
    pal.setColor(QPalette::Window, windowContentColour());
    content_->setPalette(pal);
    setCentralWidget(content_);
}

void MainWindow1::buildControls()
{
    _CreateControls0();
    // The menu bar and the toolbar are built once the controls they refer to exist.
    buildMenus();
    resize(800, 611);
    // The colours the first paint would choose, chosen before it: a colour changed while the
    // window paints asks for a second paint of the whole window, the grid aside.
    Event_Paint();
}

// Creates the controls at their places for an 800 x 611 content area. These places matter beyond
// the first display: Event_Open registers them with the resizer, which works from them on later
// resizes.
void MainWindow1::_CreateControls0()
{
    QWidget* w = content_;
    auto place = [](QWidget* c, const char* name, int left, int top, int width, int height) {
        c->setObjectName(QString::fromLatin1(name));
        c->setGeometry(left, top, width, height);
    };

    RoundRectangle1 = new RoundRectangle(w);
    place(RoundRectangle1, "RoundRectangle1", 20, 60, 760, 531);

    // Inside the frame the places are given from the frame's corner (window 20, 60).
    TabPanel1 = new platform::TabPanel(RoundRectangle1);
    // The subtraction turns window coordinates into the frame's own: 574, 80 becomes 554, 20
    // inside the frame at 20, 60. A control moved to another parent needs its offset changed with
    // it.
    place(TabPanel1, "TabPanel1", 574 - 20, 80 - 60, 193, 487);
    ListBox1 = new platform::ListBox(TabPanel1, new RowColourDelegate(false, nullptr));
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox2 = new UnusedListBox(TabPanel1);
    ListBox2->setObjectName(QStringLiteral("ListBox2"));
    TabPanel1->addTab(ListBox1, App::kWordList() + QStringLiteral(" (0)"));
    TabPanel1->addTab(ListBox2, App::kUnused() + QStringLiteral(" (0)"));
    for (platform::ListBox* box : {ListBox1, ListBox2}) {
        SetTextSize(box, 12);
        box->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        box->setFocusPolicy(Qt::StrongFocus);
        // Both the list and its viewport are watched because eventFilter looks for key presses on
        // the list itself and for double clicks on the viewport.
        box->installEventFilter(this);
        box->viewport()->installEventFilter(this);
    }
    ListBox1->setToolTip(QStringLiteral("Double-Click to Edit Word"));
    ListBox2->setToolTip(QStringLiteral("Double-Click to Remove"));
    ListBox1->setDragEnabled(false);
    ListBox1->onChange = [this] { ListBox1_Change(); };
    // Connected after both tabs are in, because QTabWidget reports a change of current tab when
    // the first one is added, and the handler should not run for that.
    connect(TabPanel1, &QTabWidget::currentChanged, this, [this] { TabPanel1_Change(); });

    Canvas2 = new Backdrop(RoundRectangle1);
    // Canvas2 leaves a 10-pixel border round the grid: Canvas1 starts 10 further right and down
    // (48 against 38, 93 against 83) and is 20 less in width and height (508 against 528, 464
    // against 484).
    place(Canvas2, "Canvas2", 38 - 20, 83 - 60, 528, 484);
    Canvas1 = new platform::Canvas(RoundRectangle1);
    place(Canvas1, "Canvas1", 48 - 20, 93 - 60, 508, 464);
    // Without focus, a click on the grid or its border leaves the keyboard where it was, for
    // instance in the word entry.
    Canvas1->setFocusPolicy(Qt::NoFocus);
    Canvas2->setFocusPolicy(Qt::NoFocus);
    Canvas1->onPaint = [this](platform::Graphics& g) { Canvas1_Paint(g); };
    Canvas1->onMouseDown = [this](int x, int y) { return Canvas1_MouseDown(x, y); };
    Canvas1->installEventFilter(this);
    // Canvas1 and Canvas2 are overlapping children of the same frame; the grid has to be the upper
    // one to be seen and to get the mouse.
    Canvas1->raise();

    StaticText2 = new QLabel(App::kWordEntry(), w);
    place(StaticText2, "StaticText2", 584, 9, 156, 18);
    EFHelp = new EditFieldCentred(w);
    place(EFHelp, "EFHelp", 584, 27, 160, 24);
    EFHelp->SetText(App::kEnterWordsHere());
    SetTextSize(EFHelp, 12);
    StaticText1 = new QLabel(App::kCurrentClue(), w);
    place(StaticText1, "StaticText1", 44, 9, 245, 18);
    CurrentClueEF = new ClueField(w);
    place(CurrentClueEF, "CurrentClueEF", 44, 27, 436, 24);
    CurrentClueEF->setReadOnly(true);
    CurrentClueEF->setMaxLength(1000);
    CurrentClueEF->setFocusPolicy(Qt::ClickFocus);
    SetTextSize(CurrentClueEF, 12);
    BreakBtn = new QPushButton(QStringLiteral("Break"), w);
    place(BreakBtn, "BreakBtn", 738, 0, 62, 20);
    BreakBtn->hide();
    BreakBtn->setEnabled(false);
    connect(BreakBtn, &QPushButton::clicked, this, [this] { BreakBtn_Action(); });
    SizeEF = new platform::TextField(w);
    place(SizeEF, "SizeEF", 492, 27, 80, 24);
    SizeEF->setReadOnly(true);
    SizeEF->setAlignment(Qt::AlignCenter);
    SizeEF->setFocusPolicy(Qt::ClickFocus);
    SizeEF->setToolTip(QStringLiteral("Current Puzzle Size"));
    SizeLabel = new QLabel(App::kSize(), w);
    place(SizeLabel, "SizeLabel", 492, 9, 78, 18);
    for (QLabel* l : {StaticText2, StaticText1, SizeLabel}) {
        l->setFont(labelFont());
        SetTextSize(l, 12);
        l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        l->setTextInteractionFlags(Qt::NoTextInteraction);
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, QColor(0, 0, 0));
        l->setPalette(p);
    }
    // Each label names the field under it to a screen reader.
    StaticText2->setBuddy(EFHelp);
    StaticText1->setBuddy(CurrentClueEF);
    SizeLabel->setBuddy(SizeEF);
    RawTA = new QTextEdit(w);
    // Lies to the right of the 800-wide layout, and is hidden and disabled as well: it serves as a
    // converter, not as a control.
    place(RawTA, "RawTA", 812, 268, 100, 100);
    RawTA->setAcceptRichText(true);
    RawTA->hide();
    RawTA->setEnabled(false);
    Timer2 = new QTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer2->setInterval(2000);
    Timer2->setSingleShot(true);
    connect(Timer2, &QTimer::timeout, this, [this] { Timer2_Action(); });
    ExtraWordsBtn = new QPushButton(QStringLiteral("Extra"), w);
    place(ExtraWordsBtn, "ExtraWordsBtn", 608, 588, 80, 20);
    ExtraWordsBtn->hide();
    ExtraWordsBtn->setEnabled(false);
    connect(ExtraWordsBtn, &QPushButton::clicked, this, [this] { ExtraWordsBtn_Action(); });

    // Installed only now because the handlers behind it, Event_Resized and Event_Paint, use the
    // entry fields and the frame, which must exist before a resize or paint of the content area
    // reaches them.
    content_->installEventFilter(this);
    EFHelp->Event_Open();
    TabPanel1_Open();
    Canvas1_Open();
    Canvas2_Open();
}

// Second stage of the opening, run once by instance(). The order counts: registration with the
// resizer comes before the window's bounds change, the defaults before the preferences, and the
// grid is rendered after both.
void MainWindow1::Event_Open()
{
    using namespace Globals;
    oldx = 800;
    oldy = 540;
    directionstring = {QStringLiteral("2"), QStringLiteral("4"), QStringLiteral("8"), QString()};
    quitflag = false;
    ShowHelp = true;
    showgrid = true;
    // Pictures, text and the program's own files may be dropped on the window.
    setAcceptDrops(true);
    // The controls are registered at their laid-out places, once, before the window gets
    // its start-up bounds.
    if (!bIHaveBeenInited) {
        myID = platform::Resizer::InitWin(content_);
        bIHaveBeenInited = true;
    }
    initwindow();
    Init();
    // After Init, so that saved preferences replace the defaults; the other way round, Init would
    // overwrite those it also sets.
    LoadPrefs();
    ListBox1->setSortingEnabled(false);
    TabPanel1->SetCaption(0, WordListTabCaption());
    TabPanel1->SetCaption(1, unusedCaption(ucnt));
    EFHelp->SetFocus();
    // Selects the prompt text, up to 300 characters, so that the first key typed replaces it.
    EFHelp->setSelection(0, 300);
    // Where the content's first resize is still to come on a wide display, that resize sets
    // the fields' text size from their height then, before anything is painted: a size set
    // here as well would only build their fonts once more, at a size never shown.
    if (!(displayIsWide() && content_->testAttribute(Qt::WA_PendingResizeEvent))) {
        // Two thirds of the box height plus one: the laid-out height of 24 gives 17. Event_Resized
        // uses the same formula, and the two must stay alike or the text changes size at the first
        // resize.
        const double fieldSize = EFHelp->height() / 3.0 * 2 + 1;
        SetTextSize(EFHelp, fieldSize);
        SetTextSize(CurrentClueEF, fieldSize);
        SetTextSize(SizeEF, fieldSize);
    }
    drawgrid4();
    // True only if the render left a picture to copy; otherwise the first paint has to render one
    // itself.
    gridFreshFromOpen_ = static_cast<bool>(Globals::Buffpicture);
    Canvas1->Invalidate(true);
    if (auto* bar = findChild<QToolBar*>(QStringLiteral("Toolbar12"))) {
        const auto items = bar->actions();
        // The item is found by position and then confirmed by name, so a toolbar with fewer items,
        // or with another one in fourteenth place, is left as it is.
        if (items.size() > 13 && items.at(13)->objectName() == QLatin1String("iPhoto"))
            bar->removeAction(items.at(13));
    }
    Event_EnableMenuItems();
}

// Sets the start-up state but does not clear the word tables or the lists; newfw does that for a
// later new puzzle. A default meant for both cases has to be set in both methods.
void MainWindow1::Init()
{
    using namespace Globals;
    worksheet = 1;
    yzone = 20;
    xzone = 25;
    SizeEF->SetText(QString::number(xzone) + QStringLiteral(" x ") + QString::number(yzone));
    wordir(0) = 2;
    wordir(1) = 4;
    wordir(2) = 8;
    // The menus were built in the constructor, so the item can be found here; the test covers a
    // menu bar without it.
    if (QAction* random = menuItem(QStringLiteral("RegeneratePuzzleRandomOrder"))) {
        random->setCheckable(true);
        random->setChecked(true);
    }
    wordplacement = 0;
    lettercase = 1;
    totalwords = 0;
    worksheet = 1;
    Pworksheet = 2;
    wordlisttype = 1;
    Instruct();
    loadpuzzle = 0;
    Lines = 2;
    level = 1;
    wcnt = 0;
    fillletters();
    answerlength = true;
    pad = QStringLiteral("     ");
    // The value 1 stands for a picture in the grid: SetGraphicLocation sets it and removegraphic
    // refuses to run on anything else. Starting at 2 therefore means there is no picture to
    // remove.
    newbmp = 2;
    puzzlefont = QStringLiteral("Arial");
    srego = false;
    sarego = false;
    noexportselected = false;
}

// Empties the puzzle in place, without asking about unsaved changes, so a caller that wants the
// question must put it first. Counts, tables, grid size and flags are all reset before the
// captions, grid and menus are refreshed from them.
void MainWindow1::newfw()
{
    using namespace Globals;
    ListBox1->DeleteAllRows();
    ListBox2->DeleteAllRows();
    loadpuzzle = 0;
    totalwords = 0;
    applyshape = 0;
    ucnt = 0;
    usearch = 0;
    wcnt = 0;
    // The tables are cleared in one go: no turn of the event loop comes in between, so no
    // paint sees them half cleared.
    for (int i = 0; i <= 200; ++i) {
        list(i).clear();
        words(i).clear();
        ulist(i).clear();
        clues(i).clear();
        clist(i).clear();
        clisttemp(i).clear();
        listd(i) = 0;
        listx(i) = 0;
        listy(i) = 0;
    }
    letter.fill(QString());
    mletter.fill(QString());
    grid.fill(0);
    shapegrid.fill(0);
    GridSelected.fill(false);
    xzone = 25;
    yzone = 20;
    direction = 0;
    lettercase = 1;
    worksheet = 1;
    Puzzleshape = 0;
    showgrid = true;
    // Has to come before newbmp and regen are set below, since it reads the values the old puzzle
    // left. With regen other than 0 the picture object is kept, though newbmp still goes to 2.
    if (newbmp == 1 && regen == 0) {
        gposition = 0;
        nographicselected = false;
        Clipart.reset();
    }
    newbmp = 2;
    regen = 1;
    // The captions show the word counts, so they are set only after ucnt and wcnt have gone back
    // to 0.
    TabPanel1->SetCaption(1, unusedCaption(ucnt));
    TabPanel1->SetCaption(0, WordListTabCaption());
    CurrentClueEF->SetText(QString());
    currentfile.clear();
    SizeEF->SetText(QString::number(xzone) + QStringLiteral(" x ") + QString::number(yzone));
    Puzzletitle = QStringLiteral("Crossword Puzzle");
    savepuzzletitle = Puzzletitle;
    instructions = App::kInstruct();
    saveinstructions = instructions;
    srego = false;
    sarego = false;
    nohtmlselected = false;
    noexportselected = false;
    savevolfile.clear();
    gsavecrossword = false;
    drawgrid4();
    Canvas1->Invalidate(true);
    Event_EnableMenuItems();
}

// Returns true to keep the window open. When the save check passes, the window file is written and
// the program asked to quit.
bool MainWindow1::Event_CancelClose(bool appQuitting)
{
    (void)appQuitting;
    using namespace Globals;
    // A further close request, such as one that quitting brings about, passes straight through, so
    // the user is not asked twice and the window file is not written again.
    if (AlreadyDoneSaveCheck)
        return false;
    if (!SaveCheck())
        return true;
    AlreadyDoneSaveCheck = true;
    SaveWin();
    QCoreApplication::quit();
    return false;
}

void MainWindow1::closeEvent(QCloseEvent* e)
{
    if (Event_CancelClose(false))
        e->ignore();
    else
        e->accept();
}

void MainWindow1::changeEvent(QEvent* e)
{
    // Qt sends this event both when the window gains and when it loses activation;
    // isActiveWindow() picks out the gain.
    if (e->type() == QEvent::ActivationChange && isActiveWindow())
        Canvas2_Activate();
    QMainWindow::changeEvent(e);
}

// The comparison is strict: a width of 800 is not wide, 801 is. With no screen reported the width
// counts as 0, so the controls keep their laid-out places.
bool MainWindow1::displayIsWide()
{
    int displayWidth = displayWidthOverride;
    if (displayWidth <= 0) {
        const auto screens = QGuiApplication::screens();
        displayWidth = screens.isEmpty() ? 0 : screens.first()->geometry().width();
    }
    return displayWidth > 800;
}

// On a wide display, moves the controls with the window and sizes their text to match; on a narrow
// one the controls stay put and only the grid may be rendered again.
void MainWindow1::Event_Resized()
{
    using namespace Globals;
    if (displayIsWide()) {
        // Before registration myID names nothing the resizer knows, so an early resize is dropped;
        // Event_Open renders the grid later in any case.
        if (!bIHaveBeenInited)
            return;
        // The entry row's six text sizes follow the entry box's new height just below, so
        // the kit leaves their fonts alone rather than scale them to a size never painted.
        platform::Resizer::ResizeWindow(myID, content_, true,
                                        {EFHelp, CurrentClueEF, SizeEF, StaticText1, StaticText2, SizeLabel});
        // Read after ResizeWindow, so it is the new height. A box 24 high gives 17 for the fields'
        // text and 12 for the labels'; one 48 high gives 33 and 24.
        const double h = EFHelp->height();
        SetTextSize(EFHelp, h / 3 * 2 + 1);
        SetTextSize(CurrentClueEF, h / 3 * 2 + 1);
        SetTextSize(SizeEF, h / 3 * 2 + 1);
        SetTextSize(StaticText1, h / 2);
        SetTextSize(StaticText2, h / 2);
        SetTextSize(SizeLabel, h / 2);
        pad = QStringLiteral(" ");
    }
    // Until the canvas first paints, its paint is the next render: the window's first
    // resizes, before it shows, need none of their own.
    if (gridPainted_ || !Globals::Buffpicture)
        drawgrid4();
    update();
    content_->update();
}

// Runs within the content area's paint, so a switch between light and dark is picked up at the
// next paint. The comparisons are essential: setting the palette or calling update()
// unconditionally would bring on a new paint each time, without end.
void MainWindow1::Event_Paint()
{
    const bool dark = IsDarkAppearance();
    const QColor back = windowContentColour();
    const QColor frame = dark ? QColor(29, 29, 29) : QColor(255, 255, 255);
    // Only a change of colour asks for another paint.
    if (content_->palette().color(QPalette::Window) != back) {
        QPalette pal = content_->palette();
        pal.setColor(QPalette::Window, back);
        content_->setPalette(pal);
    }
    if (RoundRectangle1->FillColor != frame) {
        RoundRectangle1->FillColor = frame;
        RoundRectangle1->update();
    }
}

QAction* MainWindow1::menuItem(const QString& name) const { return menuItems.value(name, nullptr); }

void MainWindow1::Event_EnableMenuItems()
{
    using namespace Globals;
    // A name with no registered item is skipped, so the lists below may name items that a given
    // menu bar does not have.
    auto set = [this](const char* name, bool on) {
        if (QAction* a = menuItem(QString::fromLatin1(name)))
            a->setEnabled(on);
    };
    set("FileSave", srego);
    set("FileSaveAs", sarego);
    set("FileSaveAsPlayerFile", sarego);
    set("FilePrint", prego);
    set("FileExportHTML", nohtmlselected);
    set("ExportAsHTMLStaticWebPage", nohtmlselected);
    set("ExportWordClueListColonSeparated", noexportselected);
    set("ExportWordClueListTabSeparated", noexportselected);
    set("ExportFormattedClues", noexportselected);
    set("ExportWordListOnly", noexportselected);
    set("OptionsRemoveGraphic", nographicselected);
    for (const char* always :
         {"FileNew", "FileOpen", "FileImportWordClue", "FileImportWordListFromClipboard", "FileExport", "FileExport2",
          "EditCopyCrossword", "EditCopySolution", "EditSize", "EditRegenerate", "RegeneratePuzzleRandomOrder",
          "RegeneratePuzzleAlphabeticalOrder", "RegeneratePuzzleWordLengthOrder", "EditRemoveWord", "EditRelocateWord",
          "EditManualMode", "Preferences", "OptionsAutoCreate", "OptionsCreateWordlist", "OptionsEditWordlist",
          "OptionsAddGraphics", "OptionsEnterClues", "PuzzlesClueless", "PuzzlesStandard", "PuzzlesClue",
          "PuzzlesJumblewords", "PuzzlesJumbleClues", "PuzzlesCartoonJumble", "PuzzlesWordmatch", "PuzzlesCodeWords",
          "PuzzlesWordDefinitions", "AppleAbout"})
        set(always, true);
    EnableFocusedFieldMenuItems();
}

// A second press while the notice is up restarts the timer, so the notice stays for two seconds
// after the last press.
void MainWindow1::BreakBtn_Action()
{
    MainWindowLinks::showSaveNotice();
    Timer2->start();
}

void MainWindow1::Timer2_Action()
{
    Timer2->stop();
    MainWindowLinks::hideSaveNotice();
    repaint();
}

void MainWindow1::ExtraWordsBtn_Action() { MainWindowLinks::showExtraWordsWindow(); }

// Built afresh on each call because its last entry is the list on the tab now showing. Entries may
// be null or hidden; focusNextPrevChild checks for that.
QList<QWidget*> MainWindow1::tabOrder() const
{
    return {EFHelp, TabPanel1->tabBar(), TabPanel1->currentWidget()};
}

bool MainWindow1::focusNextPrevChild(bool next)
{
    // The round is the window's own, not Qt's focus chain: tab orders set between controls
    // inside the tab panel closed that chain on the word list alone, which then kept the
    // keyboard.
    const QList<QWidget*> round = tabOrder();
    QWidget* const at = QApplication::focusWidget();
    // Finds where in the round the focus is. A focused child counts as its control, so focus on
    // some part inside a list still matches that list.
    qsizetype from = -1;
    for (qsizetype i = 0; i < round.size() && from < 0; ++i)
        if (round[i] && at && (at == round[i] || round[i]->isAncestorOf(at)))
            from = i;
    // The focus is outside the round, for example in the clue field after a click, so Qt's own
    // order decides.
    if (from < 0)
        return QMainWindow::focusNextPrevChild(next);
    const qsizetype n = round.size();
    for (qsizetype step = 1; step < n; ++step) {
        // Going back adds n - step rather than subtracting, which keeps the index from turning
        // negative. With three controls and the focus on the first (0), forward tries 1 then 2,
        // back tries 2 then 1.
        QWidget* const to = round[(from + (next ? step : n - step)) % n];
        // Controls that are hidden, disabled or closed to Tab are passed over, and the search goes
        // on to the next one.
        if (to && to->isVisible() && to->isEnabled() && (to->focusPolicy() & Qt::TabFocus)) {
            to->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    // No other control can take the focus, so it stays put; true is still returned so that the key
    // counts as handled.
    return true;
}

// Returning false lets the watched control handle the event as well, which the lists need for
// their own keys and clicks. Only drags and drops on the grid are kept from it.
bool MainWindow1::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == content_) {
        // Qt has already given the widget its new size when this event arrives, so Event_Resized
        // can work from the current geometry.
        if (e->type() == QEvent::Resize)
            Event_Resized();
        else if (e->type() == QEvent::Paint)
            Event_Paint();
        return false;
    }
    if (watched == Canvas1) {
        switch (e->type()) {
        case QEvent::Enter:
            Canvas1_MouseEnter();
            break;
        case QEvent::DragEnter: {
            auto* de = static_cast<QDragEnterEvent*>(e);
            // Unless the drag is accepted on entry, Qt does not deliver the drop that follows.
            de->acceptProposedAction();
            return true;
        }
        case QEvent::Drop: {
            auto* de = static_cast<QDropEvent*>(e);
            Canvas1_DropObject(DropItemFromMime(de->mimeData()));
            de->acceptProposedAction();
            return true;
        }
        default:
            break;
        }
        return false;
    }
    if (e->type() == QEvent::KeyPress && (watched == ListBox1 || watched == ListBox2)) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        // The list handlers take character codes: 8 for Backspace, 127 for Delete. Any other key
        // reaches them as 0.
        const int code = key == Qt::Key_Backspace ? 8 : key == Qt::Key_Delete ? 127 : 0;
        if (watched == ListBox1)
            ListBox1_KeyDown(code);
        else
            ListBox2_KeyDown(code);
        return false;
    }
    if (e->type() == QEvent::MouseButtonDblClick) {
        if (watched == ListBox1->viewport()) {
            // Put off until the list has finished with the double click, so that a handler
            // changing rows or opening a window does not do so in the middle of the list's own
            // mouse handling. Passing the window as context drops the call if the window goes
            // first.
            QTimer::singleShot(0, this, [this] { ListBox1_DoubleClick(); });
        } else if (watched == ListBox2->viewport()) {
            QTimer::singleShot(0, this, [this] { ListBox2_DoubleClick(); });
        }
        return false;
    }
    return QMainWindow::eventFilter(watched, e);
}
