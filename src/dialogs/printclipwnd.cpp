/*
 * Lets the user pick how the crossword picture looks, draws it at the chosen scale and copies it
 * to the clipboard. The constructor builds the controls by hand, connects them and calls
 * Event_Open, which sets them from Globals; each later choice is written straight back.
 * OKBtn_Action takes the scale from Globals, sizes a white picture with pictureSize and
 * newPicture, draws and copies it, then closes. Each way out ends in closeWindow, which clears the
 * shared pointer, so every opening starts with a fresh window.
 */
#include "dialogs/printclipwnd.h"
#include "platform/controls.h"

#include "model/globals.h"
#include "platform/clipboardimage.h"
#include "platform/dialogs.h"
#include "platform/graphics.h"
#include "print/puzzlepages.h"
#include "text/app.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <memory>

namespace {

PrintClipWnd* g_printClipWnd = nullptr;

using platform::arial;

// Takes window coordinates and subtracts the parent's origin, since Qt places a child relative to
// its parent: PopupMenu1 at 36, 98 in the group at 25, 67 lands at 11, 31. It also sets the plain
// 12 point font, so a bold or larger font must be set after this call.
template <typename W>
W* place(W* w, int left, int top, int width, int height, const QPoint& origin = {})
{
    w->setGeometry(left - origin.x(), top - origin.y(), width, height);
    w->setFont(arial(12));
    return w;
}

} // namespace

PrintClipWnd& PrintClipWnd::instance()
{
    // The pointer is set only once the constructor has returned, so nothing that runs inside the
    // constructor, Event_Open included, may call instance(): it would build another window.
    if (!g_printClipWnd)
        g_printClipWnd = new PrintClipWnd();
    return *g_printClipWnd;
}

bool PrintClipWnd::exists() { return g_printClipWnd != nullptr; }

QSize PrintClipWnd::pictureSize(int S)
{
    using namespace Globals;
    // The solution test comes first and so wins over newbmp. The solution buttons store scales 2
    // to 4, so the smallest solution is 250 * 2 + 15 = 515 by 200 * 2 + 20 = 420 pixels.
    if (solution != 0)
        return {250 * S + 15, 200 * S + 20};
    if (newbmp == 1)
        return {525 * S + 15, 420 * S + 15};
    // Each cell takes 21 pixels times the scale, plus a margin of 15 in all: 15 columns at scale 2
    // give 21 * 2 * 15 + 15 = 645. The cast drops any fraction.
    return {int(21 * S * xzone + 15), int(21 * S * yzone + 15)};
}

platform::PicturePtr PrintClipWnd::newPicture(const QSize& size)
{
    // A new picture starts white, so the blank parts of the copy are white. At 72 dots an
    // inch a point is one pixel, the unit the cell geometry and the text sizes share.
    auto pic = std::make_shared<platform::Picture>(size.width(), size.height(), QColor(255, 255, 255));
    // Qt counts dots per metre: 72 / 0.0254 is about 2834.6, rounded to 2835.
    pic->image().setDotsPerMeterX(2835);
    pic->image().setDotsPerMeterY(2835);
    return pic;
}

PrintClipWnd::PrintClipWnd()
{
    setWindowTitle(App::kPrintTitle());
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(402, 283);
    setFont(arial(12));

    StaticText1 = place(new QLabel(App::kCipboardInstructions(), this), 25, 20, 355, 46);
    StaticText1->setFont(arial(14, true));
    StaticText1->setWordWrap(true);
    StaticText1->setAlignment(Qt::AlignCenter);
    StaticText1->setStyleSheet(QStringLiteral("color: black;"));

    PuzzleGBox = place(new QGroupBox(App::kPuzzle(), this), 25, 67, 154, 99);
    PuzzleGBox->setFont(arial(12, true));
    const QPoint pg(25, 67);
    PopupMenu1 = place(new QComboBox(PuzzleGBox), 36, 98, 127, 20, pg);
    PopupMenu1->addItems(App::kDropShadow().split(QLatin1Char('\n')));
    PopupMenu1->setCurrentIndex(0);
    ColourBtn = place(new QCheckBox(App::kColour(), PuzzleGBox), 36, 130, 123, 20, pg);

    GroupBox2 = place(new QGroupBox(QStringLiteral("Size"), this), 25, 172, 154, 56);
    GroupBox2->setFont(arial(12, true));
    const QPoint sg(25, 172);
    SizeBtn1 = place(new QRadioButton(QStringLiteral("x1"), GroupBox2), 36, 194, 43, 21, sg);
    SizeBtn2 = place(new QRadioButton(QStringLiteral("x2"), GroupBox2), 81, 195, 43, 20, sg);
    SizeBtn3 = place(new QRadioButton(QStringLiteral("x3"), GroupBox2), 128, 194, 43, 20, sg);
    SizeBtn3->setChecked(true);

    AnswerGBox = place(new QGroupBox(App::kHintsShow(), this), 214, 67, 168, 162);
    AnswerGBox->setFont(arial(12, true));
    const QPoint ag(214, 67);
    RadioButton1 = place(new QRadioButton(App::kFirstLetter(), AnswerGBox), 230, 98, 122, 21, ag);
    RadioButton2 = place(new QRadioButton(App::kVowels(), AnswerGBox), 230, 129, 128, 20, ag);
    RadioButton3 = place(new QRadioButton(App::kConsonants(), AnswerGBox), 230, 159, 128, 20, ag);
    RadioButton14 = place(new QRadioButton(App::kNoHint(), AnswerGBox), 230, 189, 128, 20, ag);
    // "none selected" must be possible, so the hint buttons are grouped by hand.
    auto* hintGroup = new QButtonGroup(this);
    // Exclusive buttons would refuse to uncheck the last one, and Event_Open needs to clear them
    // all when hints is outside 0 to 3. The click handlers below keep to one choice instead.
    for (QRadioButton* b : {RadioButton1, RadioButton2, RadioButton3, RadioButton14}) {
        b->setAutoExclusive(false);
        hintGroup->addButton(b);
    }
    hintGroup->setExclusive(false);
    auto* sizeGroup = new QButtonGroup(this);
    for (QRadioButton* b : {SizeBtn1, SizeBtn2, SizeBtn3}) {
        b->setAutoExclusive(false);
        sizeGroup->addButton(b);
    }
    sizeGroup->setExclusive(false);

    CancelBtn = place(new QPushButton(App::kCancel(), this), 190, 241, 90, 22);
    OKBtn = place(new QPushButton(QStringLiteral("Copy"), this), 292, 241, 90, 22);
    OKBtn->setDefault(true);

    // Checks one button and clears the others. It also checks the clicked button again, because a
    // second click on a button that is not exclusive would otherwise turn it off.
    auto only = [](QRadioButton* on, std::initializer_list<QRadioButton*> all) {
        for (QRadioButton* b : all)
            b->setChecked(b == on);
    };
    auto hintButton = [this, only](QRadioButton* b, void (PrintClipWnd::*action)()) {
        // Uses clicked, which setChecked does not send, so the changes made by only() and
        // Event_Open never run an action. The lambda copies b, only and action because it outlives
        // this constructor.
        connect(b, &QRadioButton::clicked, this, [this, b, only, action] {
            only(b, {RadioButton1, RadioButton2, RadioButton3, RadioButton14});
            (this->*action)();
        });
    };
    hintButton(RadioButton1, &PrintClipWnd::RadioButton1_Action);
    hintButton(RadioButton2, &PrintClipWnd::RadioButton2_Action);
    hintButton(RadioButton3, &PrintClipWnd::RadioButton3_Action);
    hintButton(RadioButton14, &PrintClipWnd::RadioButton14_Action);
    auto sizeButton = [this, only](QRadioButton* b, void (PrintClipWnd::*action)()) {
        connect(b, &QRadioButton::clicked, this, [this, b, only, action] {
            only(b, {SizeBtn1, SizeBtn2, SizeBtn3});
            (this->*action)();
        });
    };
    sizeButton(SizeBtn1, &PrintClipWnd::SizeBtn1_Action);
    sizeButton(SizeBtn2, &PrintClipWnd::SizeBtn2_Action);
    sizeButton(SizeBtn3, &PrintClipWnd::SizeBtn3_Action);
    // Unlike clicked, currentIndexChanged and toggled also fire when code changes the control. The
    // opening_ test keeps Event_Open from writing half-loaded values back into Globals.
    connect(PopupMenu1, &QComboBox::currentIndexChanged, this, [this] {
        if (!opening_)
            PopupMenu1_Change();
    });
    connect(ColourBtn, &QCheckBox::toggled, this, [this] {
        if (!opening_)
            ColourBtn_Action();
    });
    connect(OKBtn, &QPushButton::clicked, this, [this] { OKBtn_Action(); });
    connect(CancelBtn, &QPushButton::clicked, this, [this] { CancelBtn_Action(); });

    Event_Open();
}

// Sets the controls from Globals and corrects those Globals values that the dialog could not show,
// so that what is displayed is what Copy draws.
void PrintClipWnd::Event_Open()
{
    using namespace Globals;
    opening_ = true;
    const std::initializer_list<QRadioButton*> sizes{SizeBtn1, SizeBtn2, SizeBtn3};
    auto selectSize = [&](QRadioButton* on) {
        for (QRadioButton* b : sizes)
            b->setChecked(b == on);
    };
    // A solution always opens at x1, and its scales run one higher than the labels: x1 stores 2,
    // x2 stores 3 and x3 stores 4. The SizeBtn actions use the same shift, so the two places must
    // change together.
    if (solution != 0) {
        selectSize(SizeBtn1);
        ScaleCrossClip = 2;
    } else if (ScaleCrossClip == 1) {
        selectSize(SizeBtn1);
    } else if (ScaleCrossClip == 2) {
        selectSize(SizeBtn2);
    } else {
        // First copy of the run, or a scale a solution copy left (4): the largest size, so
        // the picture is the size the dialog shows.
        selectSize(SizeBtn3);
        ScaleCrossClip = 3;
    }
    if (newbmp == 1) {
        PopupMenu1->setCurrentIndex(0);
        blackouts = 0; // what the popup shows is what is drawn
        ColourBtn->setEnabled(false);
    } else {
        // A style outside 0 to 3 leaves the popup with no selection and blackouts unchanged,
        // because opening_ stops the handler.
        PopupMenu1->setCurrentIndex(blackouts >= 0 && blackouts <= 3 ? int(blackouts) : -1);
        ColourBtn->setEnabled(true);
    }
    // The order matters: a button's place in this list is the hints value it stands for.
    // RadioButton14 is 0, and hints of 2 checks RadioButton2.
    const std::initializer_list<QRadioButton*> hintButtons{RadioButton14, RadioButton1, RadioButton2, RadioButton3};
    int k = 0;
    for (QRadioButton* b : hintButtons)
        b->setChecked(k++ == hints);
    ColourBtn->setChecked(printpuzzcolour);
    // With solution at 1 the hint and puzzle groups are greyed, which also disables the popup and
    // colour box inside them, whatever was set above. The size buttons stay usable.
    const bool options = solution != 1;
    AnswerGBox->setEnabled(options);
    PuzzleGBox->setEnabled(options);
    opening_ = false;
}

void PrintClipWnd::RadioButton1_Action() { Globals::hints = 1; }
void PrintClipWnd::RadioButton2_Action() { Globals::hints = 2; }
void PrintClipWnd::RadioButton3_Action() { Globals::hints = 3; }
void PrintClipWnd::RadioButton14_Action() { Globals::hints = 0; }
void PrintClipWnd::PopupMenu1_Change() { Globals::blackouts = PopupMenu1->currentIndex(); }
void PrintClipWnd::ColourBtn_Action() { Globals::printpuzzcolour = ColourBtn->isChecked(); }
void PrintClipWnd::SizeBtn1_Action() { Globals::ScaleCrossClip = Globals::solution != 0 ? 2 : 1; }
void PrintClipWnd::SizeBtn2_Action() { Globals::ScaleCrossClip = Globals::solution != 0 ? 3 : 2; }
void PrintClipWnd::SizeBtn3_Action() { Globals::ScaleCrossClip = Globals::solution != 0 ? 4 : 3; }

void PrintClipWnd::OKBtn_Action()
{
    using namespace Globals;
    const int S = int(ScaleCrossClip);
    const QSize size = pictureSize(S);
    cliptemp = newPicture(size);
    // The picture is the crossword's print as the window's choices left it.
    PrintRequest::PrintDescription picture = PrintRequest::describe(1, PrintRequest::PrintOptions::current());
    picture.solutionSheet = solution != 0;
    if (solution != 0)
        PuzzlePages::instance().DrawCrosswordClipSolSmall(cliptemp->graphics(), 0, picture);
    else
        PuzzlePages::instance().DrawCrosswordClip(cliptemp->graphics(), 0, picture);
    // The drawing has to be flushed before image() is read for the clipboard.
    cliptemp->flush();
    platform::setClipboardImage(cliptemp->image());
    closeWindow();
}

// Choices already stored in Globals are not taken back. The close box goes through reject()
// instead and leaves worksheet alone.
void PrintClipWnd::CancelBtn_Action()
{
    Globals::worksheet = 1;
    closeWindow();
}

// Qt calls this for Escape and for the close box. Without the override the window would only be
// hidden, and instance() would hand out the old one again.
void PrintClipWnd::reject() { closeWindow(); }

void PrintClipWnd::closeWindow()
{
    // The pointer is cleared first, so instance() builds a new window from here on. Hiding ends
    // the exec() loop in ShowModal. Deletion has to wait because this runs inside a click handler
    // of one of the window's own buttons.
    if (g_printClipWnd == this)
        g_printClipWnd = nullptr;
    hide();
    deleteLater();
}

void PrintClipWnd::ShowModal()
{
    platform::DialogRequest req;
    req.name = QStringLiteral("PrintClipWnd");
    req.title = windowTitle();
    req.message = StaticText1->text();
    // The order of this list fixes the numbers tested below: 0 is Cancel and 1 is Copy.
    req.buttons = {{CancelBtn->text(), platform::ButtonRole::Cancel}, {OKBtn->text(), platform::ButtonRole::Action}};
    const int pressed = platform::Dialogs::window(req, [this] {
        setWindowModality(Qt::ApplicationModal);
        exec();
        return -2; // the window's own buttons have already acted
    });
    // After -2 no branch runs and no member is touched, which matters because the window has
    // already closed itself. The -1 branch checks the pointer first, so a window that is already
    // closed is not closed twice.
    if (pressed == 1)
        OKBtn_Action();
    else if (pressed == 0)
        CancelBtn_Action();
    else if (pressed == -1 && g_printClipWnd == this)
        reject(); // closed without a choice: the close box
}
