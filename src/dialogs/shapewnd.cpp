/*
 * Lets the user colour a 25 by 20 mask and carries it into the crossword when OK is pressed. The
 * mask lives in Globals, not in the window, so clicks, Clear and file loads change it at once,
 * while the crossword's own grid and letters are written in ApplyButton_Action alone. Buttons call
 * their action methods; dropped and chosen files meet in readInto, which fills a local mask before
 * anything shared changes. The constructor must wire the cell grid before opening it. The long
 * loops yield to the event loop at each cell, so other events can run in the middle of them.
 */
#include "dialogs/shapewnd.h"

#include "dialogs/gridlock.h"
#include "dialogs/shapefile.h"
#include "files/documentroute.h"
#include "files/documentwindow.h"
#include "files/filetypes.h"
#include "files/puzzlefile.h"
#include "model/fill.h"
#include "model/globals.h"
#include "model/messages.h"
#include "platform/controls.h"
#include "platform/cursor.h"
#include "platform/dialogs.h"
#include "platform/eventloop.h"
#include "platform/graphics.h"
#include "platform/windowcontrols.h"
#include "text/app.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>

namespace {

using platform::DropItem;

// The one open editor, or null. It is not an owning pointer: the window deletes itself on closing,
// and both closeEvent and the destructor clear this.
ShapeWnd* g_shape = nullptr;

// These sizes must agree with ShapeFiles::kRows and ShapeFiles::kColumns, since a loaded mask is
// written to the same global tables that the loops here walk.
constexpr int kRows = 20;
constexpr int kColumns = 25;

// Arial at 12 (the project's sizes are pixels), as every control of the editor.
void useShapeArial12(QWidget* w)
{
    QFont f = w->font();
    f.setFamily(platform::Graphics::mapFamily(QStringLiteral("Arial")));
    w->setFont(f);
    // The size comes last, because the font set above still carries the widget's old size.
    platform::SetTextSize(w, 12);
}

QPushButton* button(QWidget* parent, const char* name, const QString& caption, int left, int top)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    b->setGeometry(left, top, 79, 22);
    b->setAutoDefault(false);
    useShapeArial12(b);
    return b;
}

// Every cell of the mask not coloured and not shown coloured.
void emptyMask()
{
    // Both tables are written before the yield, so an event that runs between two cells finds each
    // cell's value and its shown colour in agreement, even with the mask only half emptied.
    for (int r = 1; r <= kRows; ++r) {
        for (int c = 1; c <= kColumns; ++c) {
            Globals::shapegrid(r, c) = 1;
            Globals::GridSelected(r, c) = false;
            platform::yieldToEventLoop();
        }
    }
}

// The document window, when there is one.
DocumentWindow* documentWindow() { return DocumentWindow::exists() ? &DocumentWindow::instance() : nullptr; }

// The grid picture leaves the crossword with a shape.
void removeGridPicture()
{
    using namespace Globals;
    // The globals change with or without a document window; only the withdrawn offer to remove the
    // graphic needs one.
    Clipart.reset();
    if (DocumentWindow* w = documentWindow())
        w->setOffered(DocumentWindow::Offer::RemoveGraphic, false);
    newbmp = 0;
    showgrid = true;
}

// The shape save dialog starts in "Shapes" beside the program, or in Documents without one.
QString shapesFolder()
{
    const QString dir = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Shapes"));
    return QDir(dir).exists() ? dir : PuzzleFiles::documentsFolder();
}

} // namespace

// Creates the editor on demand. The constructor has already run Event_Open, so the editor comes
// back opened but not yet shown; Show() does that.
ShapeWnd& ShapeWnd::instance()
{
    if (!g_shape)
        g_shape = new ShapeWnd();
    return *g_shape;
}

bool ShapeWnd::exists() { return g_shape != nullptr; }

void ShapeWnd::Show()
{
    ShapeWnd& w = instance();
    w.show();
    w.raise();
    w.activateWindow();
}

// With a document window as parent the editor is deleted along with it, yet Qt::Window keeps it a
// window of its own. Qt::CustomizeWindowHint switches off the default title bar buttons, so only
// those listed appear and there is no maximise button.
ShapeWnd::ShapeWnd()
    : QWidget(DocumentWindow::exists() ? DocumentWindow::instance().widget() : nullptr,
              Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint |
                  Qt::CustomizeWindowHint)
{
    setObjectName(QStringLiteral("ShapeWnd"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(App::kShapeTitle());
    setFixedSize(580, 604);
    useShapeArial12(this);

    Rectangle1 = new QWidget(this);
    Rectangle1->setObjectName(QStringLiteral("Rectangle1"));
    Rectangle1->setGeometry(38, 20, 503, 483);
    // The rule selects by object name, so the frame keeps its look only while the name set above
    // stays Rectangle1.
    Rectangle1->setStyleSheet(QStringLiteral("#Rectangle1 { background: white; border: 2px solid black; }"));
    Rectangle1->setAttribute(Qt::WA_StyledBackground);

    Canvas1 = new GridLock(this);
    Canvas1->setObjectName(QStringLiteral("Canvas1"));
    // The canvas starts one pixel in from the frame's top left corner and overlaps it, so it has
    // to lie above the frame to be seen and clicked.
    Canvas1->setGeometry(39, 21, 502, 481);
    Canvas1->raise();

    ApplyButton = button(this, "ApplyButton", App::kApply(), 463, 554);
    CancelBtn = button(this, "CancelBtn", App::kCancel(), 372, 554);
    ColourButton = button(this, "ColourButton", App::kBlue(), 281, 554);
    ClearBtn = button(this, "ClearBtn", App::kClear(), 281, 520);
    LoadBtn = button(this, "LoadBtn", App::kFileOpen(), 372, 520);
    SaveBtn = button(this, "SaveBtn", App::kSave(), 463, 520);
    ApplyButton->setDefault(true);

    StaticText2 = new QLabel(App::kShapeTitle1(), this);
    StaticText2->setObjectName(QStringLiteral("StaticText2"));
    StaticText2->setGeometry(38, 520, 239, 63);
    StaticText2->setWordWrap(true);
    StaticText2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    StaticText2->setStyleSheet(QStringLiteral("color: black;"));
    useShapeArial12(StaticText2);

    // Each call links just two widgets, so together they form a chain: along the bottom row from
    // right to left, then along the upper row from left to right.
    setTabOrder(ApplyButton, CancelBtn);
    setTabOrder(CancelBtn, ColourButton);
    setTabOrder(ColourButton, ClearBtn);
    setTabOrder(ClearBtn, LoadBtn);
    setTabOrder(LoadBtn, SaveBtn);

    connect(ApplyButton, &QPushButton::clicked, this, [this] { ApplyButton_Action(); });
    connect(CancelBtn, &QPushButton::clicked, this, [this] { CancelBtn_Action(); });
    connect(ColourButton, &QPushButton::clicked, this, [this] { ColourButton_Action(); });
    connect(ClearBtn, &QPushButton::clicked, this, [this] { ClearBtn_Action(); });
    connect(LoadBtn, &QPushButton::clicked, this, [this] { LoadBtn_Action(); });
    connect(SaveBtn, &QPushButton::clicked, this, [this] { SaveBtn_Action(); });
    // Canvas1_Open, which gives the grid its 20 rows and 25 columns, is reached only through
    // onOpen, so the handlers must be in place before Canvas1->Event_Open() runs below.
    Canvas1->onOpen = [this] { Canvas1_Open(); };
    Canvas1->onCellClicked = [this](qint64 r, qint64 c) { return Canvas1_CellClicked(r, c); };
    Canvas1->onMouseUp = [this](int x, int y) { Canvas1_MouseUp(x, y); };
    Canvas1->onDropObject = [this](const DropItem& item) { Canvas1_DropObject(item); };

    // The grid's own opening defines its cells before the editor shows an applied shape.
    Canvas1->Event_Open();
    Event_Open();
    // Centres the editor on its parent. A parent of 1000 by 800 at (100, 100) has its centre at
    // (599, 499); the editor's own is (289, 301), so it moves to (310, 198).
    if (QWidget* main = parentWidget())
        move(main->geometry().center() - rect().center());
}

ShapeWnd::~ShapeWnd()
{
    // An editor that was closed may be destroyed after a new one has opened; the test keeps it
    // from clearing the new one's pointer.
    if (g_shape == this)
        g_shape = nullptr;
}

bool ShapeWnd::IsEventImplemented(const QString& name) const { return name == QLatin1String("Open") || name == QLatin1String("DropObject"); }

void ShapeWnd::Event_Open()
{
    // Files of the shape type may be dropped on the window and on its grid.
    setAcceptDrops(true);
    // A drop on the grid arrives through onDropObject and one beside it through dropEvent; both
    // end in Event_DropObject.
    Canvas1->setAcceptDrops(true);
    SHOWSHAPE();
}

void ShapeWnd::Canvas1_Open()
{
    Canvas1->DefineGrid(kRows, kColumns);
    Canvas1->AllowDragging = true;
}

void ShapeWnd::SHOWSHAPE()
{
    using namespace Globals;
    if (applyshape != 1)
        return;
    // Only coloured cells are touched: where the mask holds 0 or 1, GridSelected keeps what it had
    // before.
    for (int r = 1; r <= kRows; ++r) {
        for (int c = 1; c <= kColumns; ++c) {
            if (shapegrid(r, c) == 2)
                GridSelected(r, c) = true;
            platform::yieldToEventLoop();
        }
    }
}

void ShapeWnd::ApplyButton_Action()
{
    using namespace Globals;
    // With no document window the shape is applied to the grid all the same.
    DocumentWindow* w = documentWindow();
    Empty = false;
    // Counts the cells holding 2. The && skips the increment for other values; the 100th coloured
    // cell tests 100 > 100 and changes nothing, the 101st sets Empty, which then stays set for
    // this press.
    int coloured = 0;
    for (int r = 1; r <= kRows; ++r) {
        for (int c = 1; c <= kColumns; ++c) {
            if (shapegrid(r, c) == 2 && ++coloured > 100)
                Empty = true;
            platform::yieldToEventLoop();
        }
    }
    if (Empty) {
        platform::setWaitCursor();
        // The editor's rows are the grid's rows: mask (r, c) is crossword cell (c, r).
        for (int r = 1; r <= kRows; ++r) {
            for (int c = 1; c <= kColumns; ++c) {
                // The value is copied as it stands, 0 and 1 included, so mask (3, 7) holding 2
                // makes grid(7, 3) 2. The letter of every cell is cleared as well, coloured or
                // not.
                grid(c, r) = shapegrid(r, c);
                letter(c, r).clear();
                platform::yieldToEventLoop();
            }
        }
        // applyshape is what SHOWSHAPE tests when the next editor opens; xzone and yzone take the
        // mask's width and height, matching the size text shown below.
        applyshape = 1;
        Puzzleshape = 1;
        worksheet = 1;
        xzone = 25;
        yzone = 20;
        removeGridPicture();
        srego = true;
        gsavecrossword = true;
        if (w)
            w->showText(DocumentWindow::Field::Size, QStringLiteral("25 x 20"));
        // Closing marks the editor for deletion through WA_DeleteOnClose, so the steps after this
        // use the local window pointer and the globals, no member of the editor.
        close();
        if (w) {
            w->repaintNow(DocumentWindow::View::Grid);
            w->repaintNow(DocumentWindow::View::Lists);
        }
        // The words are reset only after the new grid, sizes and flags are in place, and before
        // the document window highlights a word.
        if (totalwords > 0)
            resetwords2();
        if (w) {
            w->highlightWord();
            w->enableMenuItems();
        }
        platform::setArrowCursor();
    } else if (coloured == 0) {
        // With nothing coloured the crossword's cells become 0 rather than taking over the mask's
        // values.
        for (int r = 1; r <= kRows; ++r) {
            for (int c = 1; c <= kColumns; ++c) {
                letter(c, r).clear();
                grid(c, r) = 0;
                platform::yieldToEventLoop();
            }
        }
        // Puzzleshape goes back to 0 even if a load in this editor had set it to 1, and applyshape
        // at 0 makes SHOWSHAPE return at once at the next opening.
        Puzzleshape = 0;
        worksheet = 1;
        applyshape = 0;
        xzone = 25;
        yzone = 20;
        removeGridPicture();
        gsavecrossword = true;
        if (w)
            w->showText(DocumentWindow::Field::Size, QStringLiteral("25 x 20"));
        close();
        if (w)
            w->repaintNow(DocumentWindow::View::Grid);
        if (totalwords > 0)
            resetwords2();
        if (w)
            w->enableMenuItems();
    } else {
        // Nothing but the Empty flag has changed at this point and the editor stays open, so the
        // user can colour more cells and press OK again.
        MessageOkCancel(App::kErrorAlert(), App::kErrorAlert7(), QString());
    }
}

// Nothing is put back: the mask keeps its clicks, and the crossword's grid needs no undoing
// because it has not been written.
void ShapeWnd::CancelBtn_Action() { close(); }

void ShapeWnd::ColourButton_Action()
{
    erase = !erase;
    ColourButton->setText(erase ? App::kBlue1() : App::kBlue());
}

void ShapeWnd::redefineGrid()
{
    // The size is read before the grid shrinks to one cell; asked for afterwards, it would be 1 by
    // 1 and the second DefineGrid could not restore it.
    const qint64 rows = Canvas1->RowCount(), columns = Canvas1->ColumnCount();
    Canvas1->DefineGrid(1, 1);
    Canvas1->DefineGrid(rows, columns);
}

void ShapeWnd::ClearBtn_Action()
{
    // Only the mask: the shape in force and the crossword change on OK, so Clear and then
    // Cancel leave the applied shape as it was.
    redefineGrid();
    emptyMask();
    Canvas1->update();
}

void ShapeWnd::Clearshape()
{
    redefineGrid();
    emptyMask();
    Canvas1->update();
}

void ShapeWnd::LoadBtn_Action()
{
    // Runs before the file dialog, so the grid has its full size even if the user then chooses
    // nothing.
    Canvas1->DefineGrid(kRows, kColumns);
    Loadshape();
}

void ShapeWnd::Loadshape()
{
    const QString& dir = Globals::currentdir;
    const QString file = platform::Dialogs::openFile(App::kOpenShape(), dir.isEmpty() ? PuzzleFiles::documentsFolder() : dir,
                                                     FileTypes::dialogFilter(FileTypes::Shape()));
    // An empty name needs no test here: ShapeFiles::read fails on it and readInto then leaves the
    // mask alone.
    readInto(file);
}

void ShapeWnd::LaunchShape(const QString& file) { readInto(file); }

void ShapeWnd::readInto(const QString& file)
{
    ShapeFiles::ShapeMask mask;
    if (ShapeFiles::read(file, mask)) {
        // Sets GridSelected to true or false for every cell, so colours from before the load
        // disappear. The shape counts as loaded only here, after a successful read; a failed one
        // leaves both the mask and Puzzleshape as they were and shows no message.
        ShapeFiles::adopt(mask);
        Globals::Puzzleshape = 1;
    }
    Canvas1->update();
}

void ShapeWnd::SaveBtn_Action()
{
    const QString file =
        platform::Dialogs::saveFile(App::kShapeTitle4(), shapesFolder(), App::kUntitled() + QStringLiteral(".svptext"),
                                    FileTypes::dialogFilter(FileTypes::Shape()), App::kShapeTitle3());
    if (file.isEmpty())
        return;
    QString error;
    if (!ShapeFiles::write(file, &error))
        Globals::MessageOkCancel(QStringLiteral("File Saving Error"), error, QString());
}

void ShapeWnd::Canvas1_DropObject(const DropItem& item) { Event_DropObject(item); }

// The route is judged from the file's name without its folder, not from its contents. Those are
// judged by ShapeFiles::read, where a line "7", for example, becomes 1.
void ShapeWnd::Event_DropObject(const DropItem& item)
{
    // Only the mask is loaded: a drop never replaces the puzzle, so unsaved work stays.
    if (item.hasFile() && RouteOfDocument(QFileInfo(item.file).fileName()) == DocumentRoute::ShapeFile)
        LaunchShape(item.file);
}

void ShapeWnd::closeEvent(QCloseEvent* e)
{
    // The next show opens a new editor, even before this one is gone.
    if (g_shape == this)
        g_shape = nullptr;
    QWidget::closeEvent(e);
}

void ShapeWnd::keyPressEvent(QKeyEvent* e)
{
    // A plain QWidget has no default or cancel button handling as a QDialog has, so the keys are
    // mapped here. click() takes the same path as the mouse.
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        ApplyButton->click();
        return;
    case Qt::Key_Escape:
        CancelBtn->click();
        return;
    default:
        QWidget::keyPressEvent(e);
    }
}

void ShapeWnd::dragEnterEvent(QDragEnterEvent* e)
{
    // Accepts anything that carries URLs; whether it is a shape file is decided only at the drop.
    if (e->mimeData()->hasUrls())
        e->acceptProposedAction();
}

void ShapeWnd::dropEvent(QDropEvent* e)
{
    Event_DropObject(platform::DropItemFromMime(e->mimeData()));
    e->acceptProposedAction();
}
