/*
 * Runs the dialog in which the user picks a type of puzzle, sees its title, description and
 * preview, and continues or cancels. One window is current at a time, made by instance and let go
 * by Close. A puzzle button stores its type in Globals::Pworksheet, from which the texts, the
 * preview and the highlighted button follow. Continue copies that type to Globals::worksheet,
 * while closing sets worksheet to 1. The paint event also refreshes the frame colour and preview,
 * so a switch between light and dark is picked up there.
 */
#include "gallery/menuwnd.h"

#include "files/documentwindow.h"
#include "gallery/apppictures.h"
#include "gallery/bevelbuttonreplacement.h"
#include "model/globals.h"
#include "platform/controls.h"
#include "platform/graphics.h"
#include "platform/windowcontrols.h"
#include "text/app.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTextDocument>
#include <QTextEdit>

namespace {

// The current window, or null. Close and the destructor clear it, so it does not outlive the
// window it points to.
MenuWnd* g_menuWnd = nullptr;

const QColor kDarkFrame(255, 252, 232);
const QColor kLightFrame(255, 255, 255);

// One row per puzzle button, in the order the groups and buttons stand. The button of type
// N is BevelButtonN; its group box is given by its index in the window's four.
struct ButtonRow {
    int type;
    int group; // 0 Crosswords, 1 Find-A-Word, 2 Jumble, 3 Miscellaneous
    const char* caption;
    const char* tooltip;
    int left, top;
};
// Needs exactly one row for each type from 2 to 13: type less 2 is the index into buttons_ and
// into the list of named members. Places are window coordinates, which the constructor converts to
// places inside the group box.
const ButtonRow kButtons[] = {
    {2, 0, "Comm", "Communicative Crossword", 33, 80},  {3, 0, "Clueless", "Clueless Crossword", 99, 81},
    {4, 0, "No Peeky", "No Peeky Crossword", 165, 81},  {5, 1, "Standard", "Standard Find-A-Word", 33, 183},
    {6, 1, "Clue", "Clue Find-A-Word", 99, 183},         {7, 1, "Circle", "Circle Find-A-Word", 165, 183},
    {8, 2, "Word", "Word Jumble", 33, 283},              {9, 2, "Clue", "Clue Jumble", 99, 283},
    {10, 2, "Cartoon", "Cartoon Jumble", 165, 283},      {11, 3, "Match", "Word Match", 33, 385},
    {12, 3, "Code", "Code Word", 99, 385},               {13, 3, "Defn", "Word Definitions", 165, 385},
};

// The title of type N is App.kWorksheetMsgPT followed by 2(N-2) (no number for 0); its
// description by 2(N-2)+1.
QString titleOf(long long type)
{
    // Type 2 gives 0 and so the key without a number; type 3 gives 2 and type 13 gives 22.
    const long long k = 2 * (type - 2);
    return App::lookup(k == 0 ? QStringLiteral("App.kWorksheetMsgPT") : QStringLiteral("App.kWorksheetMsgPT%1").arg(k));
}
QString descriptionOf(long long type)
{
    // The odd numbers are the descriptions: 1 for type 2, 23 for type 13.
    return App::lookup(QStringLiteral("App.kWorksheetMsgPT%1").arg(2 * (type - 2) + 1));
}

// The range also guards the array index in buttonFor, so it must match the rows of kButtons.
bool shownType(long long type) { return type >= 2 && type <= 13; }

// White field, black text, whatever the system's appearance.
void whiteField(QWidget* w)
{
    // A palette holds separate colours for active, inactive and disabled widgets. All three are
    // set, or the field would change its look when the window loses focus.
    QPalette pal = w->palette();
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        pal.setColor(g, QPalette::Base, QColor(255, 255, 255));
        pal.setColor(g, QPalette::Text, QColor(0, 0, 0));
    }
    w->setPalette(pal);
}

QLabel* label(const QString& text, QWidget* parent, const char* name, int x, int y, int w, int h)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    l->setGeometry(x, y, w, h);
    l->setFont(platform::systemFont(0));
    return l;
}

} // namespace

// Makes the window on the first call and again after a Close. The document window becomes its
// parent if there is one, but is not created for this.
MenuWnd& MenuWnd::instance()
{
    if (!g_menuWnd) {
        QWidget* parent = DocumentWindow::exists() ? DocumentWindow::instance().widget() : nullptr;
        g_menuWnd = new MenuWnd(parent);
        // Run after construction because it fills fields and sets buttons that the constructor
        // makes.
        g_menuWnd->Event_Open();
    }
    return *g_menuWnd;
}

bool MenuWnd::exists() { return g_menuWnd != nullptr; }

MenuWnd::~MenuWnd()
{
    // By the time a closed window is destroyed a newer one may be registered, and its pointer must
    // be left alone.
    if (g_menuWnd == this)
        g_menuWnd = nullptr;
}

MenuWnd::MenuWnd(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("MenuWnd"));
    setWindowTitle(App::kPuzzlesTitle());
    setFixedSize(800, 515);

    StaticText1 = label(App::kPuzzlesTitle1(), this, "StaticText1", 20, 8, 760, 44);
    StaticText1->setFont(platform::systemFont(0, true));
    StaticText1->setAlignment(Qt::AlignCenter);
    StaticText1->setWordWrap(true);

    const auto group = [this](const QString& caption, const char* name, int top) {
        auto* g = new QGroupBox(caption, this);
        g->setObjectName(QLatin1String(name));
        g->setGeometry(20, top, 212, 93);
        g->setFont(platform::systemFont(0));
        return g;
    };
    GroupBox1 = group(App::kCrosswords(), "GroupBox1", 57);
    GroupBox2 = group(App::kExtraFindaword1(), "GroupBox2", 159);
    GroupBox4 = group(QStringLiteral("Jumble"), "GroupBox4", 260);
    GroupBox3 = group(App::kPuzzlesTitle2(), "GroupBox3", 361);
    // Ordered by the group index in kButtons, not by member name: index 2 is GroupBox4 and index 3
    // is GroupBox3.
    QGroupBox* groups[] = {GroupBox1, GroupBox2, GroupBox4, GroupBox3};

    // Ordered by type less 2, so slot 0 is BevelButton2. The loop fills these members and buttons_
    // with the same pointers.
    bevelButtonReplacement** named[] = {&BevelButton2,  &BevelButton3,  &BevelButton4, &BevelButton5,
                                        &BevelButton6,  &BevelButton7,  &BevelButton8, &BevelButton9,
                                        &BevelButton10, &BevelButton11, &BevelButton12, &BevelButton13};
    for (const ButtonRow& row : kButtons) {
        // The button of type 2 stands at 33, 80 in the window and its box at 20, 57, so it is
        // placed at 13, 23 inside the box.
        QGroupBox* box = groups[row.group];
        auto* b = new bevelButtonReplacement(box);
        b->setObjectName(QStringLiteral("BevelButton%1").arg(row.type));
        // Places are in window coordinates; the group box holds the button.
        b->setGeometry(row.left - box->x(), row.top - box->y(), 54, 63);
        b->SetCaption(QLatin1String(row.caption));
        b->setToolTip(QLatin1String(row.tooltip));
        // A push button does not change its own Value on a click; resetbuttons does that, so that
        // one choice is highlighted at a time.
        b->SetButtonType(0);
        b->SetBevel(0);
        b->SetHasMenu(0);
        b->SetMenuValue(0);
        b->SetIcon(AppPictures::new40());
        // Icon code 4 is top centre, while caption code 3 falls to the centred default, which puts
        // the text below the icon.
        b->SetIconAlign(4);
        b->SetCaptionAlign(3);
        b->SetTextFont(QStringLiteral("Arial"));
        b->SetTextSize(9);
        b->SetTextUnit(2);
        b->setFocusPolicy(Qt::NoFocus);
        // Copied into the handler by value, so each button keeps its own type after the loop has
        // moved on.
        const long long type = row.type;
        b->Action = [this, type] { BevelButton_Action(type); };
        buttons_[row.type - 2] = b;
        *named[row.type - 2] = b;
    }

    RoundRectangle1 = new platform::RoundRectangle(this);
    RoundRectangle1->setObjectName(QStringLiteral("RoundRectangle1"));
    RoundRectangle1->setGeometry(253, 57, 294, 401);
    RoundRectangle1->BorderWidth = 1;
    PreviewCanvas = new platform::Canvas(RoundRectangle1);
    PreviewCanvas->setObjectName(QStringLiteral("PreviewCanvas"));
    // The canvas is a child of the frame, so the frame's corner is taken off its window
    // coordinates, giving 14, 11.
    PreviewCanvas->setGeometry(267 - 253, 68 - 57, 267, 377);
    PreviewCanvas->setFocusPolicy(Qt::NoFocus);
    // It draws nothing itself: the picture is its backdrop, over the frame's fill.
    PreviewCanvas->Invalidate(false);
    PreviewCanvas->setAttribute(Qt::WA_TranslucentBackground);

    TitleEF = new QLineEdit(this);
    TitleEF->setObjectName(QStringLiteral("TitleEF"));
    TitleEF->setGeometry(568, 57, 212, 24);
    TitleEF->setReadOnly(true);
    TitleEF->setAlignment(Qt::AlignCenter);
    TitleEF->setFont(platform::systemFont(0));
    TitleEF->setAttribute(Qt::WA_MacShowFocusRect, false);
    whiteField(TitleEF);
    TitleEF->setAccessibleName(App::kPuzzle()); // no label stands beside it

    DescriptionEF = new QTextEdit(this);
    DescriptionEF->setObjectName(QStringLiteral("DescriptionEF"));
    DescriptionEF->setGeometry(568, 96, 212, 367);
    DescriptionEF->setReadOnly(true);
    DescriptionEF->setAcceptRichText(false);
    DescriptionEF->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    DescriptionEF->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    DescriptionEF->setFont(platform::systemFont(12));
    whiteField(DescriptionEF);
    DescriptionEF->setAccessibleName(App::kPuzzle()); // until a puzzle is shown (showType)

    StaticText2 = label(QStringLiteral("Current File:"), this, "StaticText2", 26, 470, 83, 20);
    StaticText3 = label(QString(), this, "StaticText3", 114, 470, 281, 20);

    CancelBtn = platform::plainButton(App::kCancel(), this, 588, 475, 90, 20);
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    CancelBtn->setFont(platform::systemFont(0));
    CreateBtn = platform::plainButton(App::kContinue(), this, 690, 475, 90, 20);
    CreateBtn->setObjectName(QStringLiteral("CreateBtn"));
    CreateBtn->setFont(platform::systemFont(0));
    // The default button, so Enter continues.
    CreateBtn->setDefault(true);

    // The puzzle buttons take no focus, so Tab goes through the two fields and then Continue and
    // Cancel.
    setTabOrder(TitleEF, DescriptionEF);
    setTabOrder(DescriptionEF, CreateBtn);
    setTabOrder(CreateBtn, CancelBtn);

    connect(CreateBtn, &QPushButton::clicked, this, [this] { CreateBtn_Action(); });
    connect(CancelBtn, &QPushButton::clicked, this, [this] { CancelBtn_Action(); });
}

// Gives null for a type outside 2 to 13, so callers must test the result.
bevelButtonReplacement* MenuWnd::buttonFor(long long type) const
{
    return shownType(type) ? buttons_[type - 2] : nullptr;
}

void MenuWnd::Show() { platform::showModalOverParent(*this); }

// Expects a type from 2 to 13; the callers check it or pass a button's own type. The title is set
// before it is read back as the accessible name, and the description before it is measured.
void MenuWnd::showType(long long type)
{
    TitleEF->setText(titleOf(type));
    // The description has no label either: a screen reader names it by the puzzle it describes.
    DescriptionEF->setAccessibleName(TitleEF->text());
    PreviewCanvas->SetBackdrop(AppPictures::preview(type, platform::isDarkMode()));
    DescriptionEF->setPlainText(descriptionOf(type));
    fitDescription(*DescriptionEF);
}

void MenuWnd::fitDescription(QTextEdit& field)
{
    // The area has no scroll bar: a description longer than it is set smaller, a pixel at a
    // time, until its last line stands whole inside the frame. One that fits keeps 12.
    constexpr int kSize = 12, kSmallest = 8;
    // The frame takes its width at the top and at the bottom: a field 367 high with a frame of 1
    // leaves 365 for text.
    const int inside = field.height() - 2 * field.frameWidth();
    QTextDocument& doc = *field.document();
    // The wrap width must be set before measuring, because the height depends on where the lines
    // break.
    doc.setTextWidth(field.width() - 2 * field.frameWidth());
    // Starts at 12 on each call, so a short description after a long one gets its full size back.
    // If even 8 is too tall, 8 stays.
    for (int size = kSize; size >= kSmallest; --size) {
        field.setFont(platform::systemFont(size));
        doc.setDefaultFont(field.font());
        if (doc.size().height() <= inside)
            break;
    }
}

void MenuWnd::Event_Open()
{
    // The last choice outlives the window, so a new one opens on it. With a value outside 2 to 13
    // the title, description and preview stay empty and no button is highlighted.
    const long long n = Globals::Pworksheet;
    if (shownType(n))
        showType(n);
    showFileName();
    resetbuttons();
}

void MenuWnd::showFileName()
{
    // Only a folder or file used by a file dialog in this run shows the document's name.
    StaticText3->setText(Globals::currentdir.isEmpty() ? QStringLiteral("Nil") : Globals::currentfile);
}

// Does nothing when there is no window. It tests the pointer because instance would create one.
void MenuWnd::showCurrentFile()
{
    if (g_menuWnd)
        g_menuWnd->showFileName();
}

void MenuWnd::BevelButton_Action(long long type)
{
    // Stored first, because resetbuttons reads it to find the button to highlight.
    // Globals::worksheet is left alone until Continue.
    Globals::Pworksheet = type;
    showType(type);
    resetbuttons();
}

void MenuWnd::resetbuttons()
{
    // Clears all twelve and then sets the chosen one. SetValue does not call Action, so this
    // cannot lead back into BevelButton_Action.
    for (bevelButtonReplacement* b : buttons_)
        b->SetValue(false);
    if (bevelButtonReplacement* b = buttonFor(Globals::Pworksheet))
        b->SetValue(true);
}

void MenuWnd::Redraw()
{
    const QColor frame = platform::isDarkMode() ? kDarkFrame : kLightFrame;
    // Repainted only when the colour changes: this runs inside the window's paint.
    if (RoundRectangle1->FillColor != frame) {
        RoundRectangle1->FillColor = frame;
        RoundRectangle1->update();
    }
    // Set again on each paint because the light and dark previews are different pictures. Without
    // a valid choice the backdrop is left as it is.
    if (shownType(Globals::Pworksheet))
        PreviewCanvas->SetBackdrop(AppPictures::preview(Globals::Pworksheet, platform::isDarkMode()));
}

void MenuWnd::paintEvent(QPaintEvent* e)
{
    // The window draws nothing of its own.
    Redraw();
}

void MenuWnd::CreateBtn_Action()
{
    // The choice must be in worksheet before the word sources are shown. This handler does not
    // close the window itself.
    Globals::worksheet = Globals::Pworksheet;
    Globals::Puzzleshape = 0;
    DocumentWindow::instance().showWordSources();
}

void MenuWnd::CancelBtn_Action()
{
    using namespace Globals;
    // Runs from 0 up to and including totalwords, so the three lists must each hold at least
    // totalwords + 1 entries.
    for (Integer i = 0; i <= totalwords; ++i) {
        flist.at(i).clear();
        fclues.at(i).clear();
        fwords.at(i).clear();
    }
    // 1 lies outside the puzzle types 2 to 13. Pworksheet is kept, so the next window shows the
    // same choice.
    worksheet = 1;
    Close();
}

// Reached through Close, so worksheet ends at 1 whichever way the window is closed.
void MenuWnd::Event_Close() { Globals::worksheet = 1; }

// Shared by Cancel and the title bar's close button. The pointer is cleared before hiding, so a
// call to instance from then on makes a new window instead of returning this one.
void MenuWnd::Close()
{
    // A second call would schedule the deletion and reset worksheet again, perhaps after a new
    // choice was made.
    if (closing_)
        return;
    closing_ = true;
    Event_Close();
    if (g_menuWnd == this)
        g_menuWnd = nullptr;
    hide();
    // Deletion waits for the event loop, because this can run inside a handler of the window or of
    // one of its buttons.
    deleteLater();
}

// Closing from the title bar leaves the word lists as they are; clearing them is done by Cancel
// alone.
void MenuWnd::closeEvent(QCloseEvent* e)
{
    e->accept();
    Close();
}

// Escape presses Cancel.
void MenuWnd::reject() { CancelBtn_Action(); }
