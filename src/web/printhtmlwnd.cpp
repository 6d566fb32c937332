/*
 * Asks for the title, instructions, colours and clue type of a web page and, on OK, stores them in
 * Globals and runs the export that htmltype selects. A window object serves one opening:
 * instance() builds it, the constructor loads it from Globals, and every way out goes through
 * closeWindow, which forgets it. What must last between openings therefore lives in Globals or in
 * a static. Colours are worked on in TempP1 to TempP3 and reach the Globals colours only on OK,
 * while their hex strings are written as soon as a colour is picked.
 */
#include "web/printhtmlwnd.h"

#include "dialogs/printoptionrules.h"
#include "dialogs/selectallfield.h"
#include "files/documentwindow.h"
#include "gallery/apppictures.h"
#include "model/globals.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "text/app.h"
#include "web/webcommands.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Null while no window is open; set by instance() and cleared by closeWindow.
PrintHTMLWnd* g_printHTMLWnd = nullptr;

// The title this window's OK took last: the one title, besides the crossword's own, that the
// next opening keeps.
QString& titleTakenHere()
{
    // Static because each opening has a new window object; empty until the first OK of the run.
    static QString title;
    return title;
}

constexpr int kTitleLimit = 32;
// Applied by the textChanged handler, since QPlainTextEdit has no length limit of its own.
constexpr int kInstructionsLimit = 180;

using platform::arial;

// Positions are given in window coordinates, but setGeometry counts from the parent, so a control
// inside a group box passes the box's corner as origin: 390, 254 in a box at 362, 205 becomes 28,
// 49. The font is set to size 12 and keeps only its boldness.
template <typename W>
W* placeControl(W* w, int left, int top, int width, int height, const QPoint& origin = {})
{
    w->setGeometry(left - origin.x(), top - origin.y(), width, height);
    w->setFont(arial(12, w->font().bold()));
    return w;
}

QPixmap print60()
{
    // The picture is asked for at the screen's pixel ratio to stay sharp on dense displays. A
    // missing picture gives an empty pixmap and leaves the image label blank.
    const platform::PicturePtr pic = AppPictures::print60();
    return pic ? pic->pixmap(qGuiApp->devicePixelRatio()) : QPixmap();
}

} // namespace

void ColourSwatch::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // The fill covers the whole widget. The outline is made one pixel smaller, because a one-pixel
    // pen draws the right and bottom edges just outside the given rectangle, where they would be
    // clipped.
    p.fillRect(rect(), FillColor);
    p.setPen(QColor(0, 0, 0));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void ColourSwatch::mousePressEvent(QMouseEvent*)
{
    // Unset for the swatches that only form the preview, so a click on those does nothing.
    if (onMouseDown)
        onMouseDown();
}

// A call with no window open builds one, and that alone resets the clue type and may change the
// title and instructions in Globals. Use exists() just to ask.
PrintHTMLWnd& PrintHTMLWnd::instance()
{
    if (!g_printHTMLWnd)
        g_printHTMLWnd = new PrintHTMLWnd();
    return *g_printHTMLWnd;
}

bool PrintHTMLWnd::exists() { return g_printHTMLWnd != nullptr; }

// Two digits per channel, padded with zero, without "#" and without alpha: 170, 5, 255 gives
// AA05FF. Without the padding a 5 would shorten the string and shift the other channels.
QString PrintHTMLWnd::hexOf(const QColor& c)
{
    return QStringLiteral("%1%2%3")
        .arg(c.red(), 2, 16, QLatin1Char('0'))
        .arg(c.green(), 2, 16, QLatin1Char('0'))
        .arg(c.blue(), 2, 16, QLatin1Char('0'))
        .toUpper();
}

// Controls first, then the connections, then the values. The starting check marks are set before
// anything is connected, so they don't write to Globals.
PrintHTMLWnd::PrintHTMLWnd()
{
    setWindowTitle(App::kHTMLTitle());
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(563, 416);
    setFont(arial(12));

    auto boldLabel = [this](const QString& text) {
        auto* l = new QLabel(text, this);
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        return l;
    };

    GroupBox1 = placeControl(new QGroupBox(QStringLiteral("Colours"), this), 362, 205, 180, 147);
    GroupBox1->setFont(arial(12, true));
    // Repeats the group box's corner; if the box moves, this must move with it, or its controls
    // shift inside it. The same holds for g2.
    const QPoint g1(362, 205);
    Rectangle9 = placeControl(new ColourSwatch(GroupBox1), 390, 254, 20, 20, g1);
    Rectangle1 = placeControl(new ColourSwatch(GroupBox1), 390, 286, 20, 20, g1);
    Rectangle2 = placeControl(new ColourSwatch(GroupBox1), 390, 318, 20, 20, g1);
    StaticText4 = placeControl(new QLabel(App::kOptionTitleBar(), GroupBox1), 424, 255, 100, 20, g1);
    StaticText5 = placeControl(new QLabel(App::kOptionBackground(), GroupBox1), 424, 287, 109, 20, g1);
    StaticText6 = placeControl(new QLabel(App::kOptionText(), GroupBox1), 424, 319, 100, 20, g1);
    StaticText8 = placeControl(new QLabel(App::kHTML5(), GroupBox1), 374, 224, 163, 20, g1);
    // Children take over the group box's bold font and placeControl keeps it, so the labels are
    // set back to plain here.
    for (QLabel* l : {StaticText4, StaticText5, StaticText6, StaticText8})
        l->setFont(arial(12));

    CancelBtn = placeControl(new QPushButton(App::kCancel(), this), 357, 372, 95, 22);
    StaticText1 = placeControl(boldLabel(App::kHTML1()), 90, 28, 452, 49);
    StaticText1->setFont(arial(12, true));
    StaticText1->setAlignment(Qt::AlignCenter);
    StaticText1->setWordWrap(true);
    OKBtn = placeControl(new QPushButton(App::kManualOK(), this), 464, 372, 79, 22);
    OKBtn->setDefault(true);
    StaticText2 = placeControl(boldLabel(App::kHTML3()), 22, 79, 442, 18);
    StaticText3 = placeControl(boldLabel(App::kHTML4()), 22, 126, 442, 18);
    for (QLabel* l : {StaticText2, StaticText3})
        l->setFont(arial(12, true));
    EditField1 = placeControl(new SelectAllField(this), 20, 98, 523, 22);
    EditField1->setMaxLength(kTitleLimit);
    EditField2 = placeControl(new QPlainTextEdit(this), 20, 145, 523, 44);
    EditField2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Each label names the field under it to a screen reader.
    StaticText2->setBuddy(EditField1);
    StaticText3->setBuddy(EditField2);

    GroupBox2 = placeControl(new QGroupBox(QStringLiteral("Options"), this), 20, 205, 191, 152);
    GroupBox2->setFont(arial(12, true));
    const QPoint g2(20, 205);
    RadioButton4 = placeControl(new QRadioButton(App::kOptionStandardClue(), GroupBox2), 45, 227, 155, 20, g2);
    RadioButton5 = placeControl(new QRadioButton(App::kOptionAnagramClue(), GroupBox2), 45, 250, 155, 20, g2);
    RadioButton6 = placeControl(new QRadioButton(App::kOptionMysteryClue(), GroupBox2), 45, 274, 155, 20, g2);
    AnswerLenBox = placeControl(new QCheckBox(App::kOptionClueLength(), GroupBox2), 45, 303, 158, 20, g2);
    PrintHTMLSolCB = placeControl(new QCheckBox(App::kOptionPrintSolution(), GroupBox2), 45, 332, 158, 20, g2);
    // The element type is spelled out because radio buttons and check boxes are different classes,
    // and a bare list of them has no common type to deduce.
    for (QWidget* w : std::initializer_list<QWidget*>{RadioButton4, RadioButton5, RadioButton6, AnswerLenBox, PrintHTMLSolCB})
        w->setFont(arial(12));
    RadioButton4->setChecked(true);
    // The option starts on at every opening, whatever was chosen last time; Globals::printhtmlsol
    // takes it over at a toggle or on OK.
    PrintHTMLSolCB->setChecked(true);

    // A small preview of the page: title bar strips above and below, the background between them.
    // The middle one is created last and overlaps the strips by two pixels at the top and one at
    // the bottom, so the outlines join.
    Rectangle3 = placeControl(new ColourSwatch(this), 232, 219, 100, 18);
    Rectangle4 = placeControl(new ColourSwatch(this), 232, 312, 100, 18);
    Rectangle5 = placeControl(new ColourSwatch(this), 232, 235, 100, 78);
    // A child of the background swatch, so its place is counted from that swatch's corner and the
    // fill shows through behind the letters.
    StaticText7 = new QLabel(Rectangle5);
    StaticText7->setGeometry(240 - 232, 249 - 235, 84, 57);
    StaticText7->setFont(arial(10));
    StaticText7->setAlignment(Qt::AlignCenter);
    StaticText7->setText(QStringLiteral("A B C D E F G\nA B C D E F G\nA B C D E F G\nA B C D E F G\nA B C D E F G"));
    ImageWell1 = placeControl(new QLabel(this), 20, 7, 70, 70);
    ImageWell1->setPixmap(print60());
    ImageWell1->setAlignment(Qt::AlignCenter);

    Rectangle9->onMouseDown = [this] { Rectangle9_MouseDown(); };
    Rectangle1->onMouseDown = [this] { Rectangle1_MouseDown(); };
    Rectangle2->onMouseDown = [this] { Rectangle2_MouseDown(); };
    // clicked comes only from the user, so setting a radio button in code doesn't run its handler.
    // The check boxes use toggled, which also fires when code changes their state.
    connect(RadioButton4, &QRadioButton::clicked, this, [this] { RadioButton4_Action(); });
    connect(RadioButton5, &QRadioButton::clicked, this, [this] { RadioButton5_Action(); });
    connect(RadioButton6, &QRadioButton::clicked, this, [this] { RadioButton6_Action(); });
    connect(AnswerLenBox, &QCheckBox::toggled, this, [this] { AnswerLenBox_Action(); });
    connect(PrintHTMLSolCB, &QCheckBox::toggled, this, [this] { PrintHTMLSolCB_Action(); });
    connect(OKBtn, &QPushButton::clicked, this, [this] { OKBtn_Action(); });
    connect(CancelBtn, &QPushButton::clicked, this, [this] { CancelBtn_Action(); });
    connect(EditField2, &QPlainTextEdit::textChanged, this, [this] {
        // The typing limit: a longer text is cut back to its first characters.
        const QString t = EditField2->toPlainText();
        // Setting the text fires this handler again; the second pass finds exactly 180 characters
        // and stops. The test is what ends the recursion.
        if (t.size() > kInstructionsLimit)
            EditField2->setPlainText(t.left(kInstructionsLimit));
    });

    // Last, because it fills controls that have to exist and relies on the connections above.
    Event_Open();
}

void PrintHTMLWnd::Event_Open()
{
    using namespace Globals;
    // Set by hand, since checking the radio button in code doesn't call its handler. Each opening
    // starts with standard clues.
    wordlisttype = 1;
    RadioButton4->setChecked(true);
    // The window's own default replaces any other default text, a find-a-word's with the
    // direction hint its print put after it too; the user's own words stay, without that hint,
    // which tells nothing on a crossword's page.
    instructions = PrintOptionRules::instructionsFor(PrintOptionRules::withoutHint(instructions),
                                                     App::kHTMLTitleInstructions());
    AnswerLenBox->setChecked(answerlength);
    // The page is the crossword's: after a print of another type (a jumble, a find-a-word, the
    // communicative crossword) its title is the crossword's own copy, not the one that print
    // left, also once the gallery has set the type back to the crossword. A title typed here
    // stays for the next page.
    if (!savepuzzletitle.isEmpty() && Puzzletitle != titleTakenHere())
        Puzzletitle = savepuzzletitle;
    if (Puzzletitle.isEmpty())
        Puzzletitle = QStringLiteral("Web Crossword");
    EditField1->setText(Puzzletitle);
    EditField2->setPlainText(instructions);
    // The dialog edits these copies; a Cancel drops them and the Globals colours stay as they
    // were.
    TempP1 = HTMLTitleColor;
    TempP2 = HTMLBkgndColor;
    TempP3 = HTMLTextColor;
    // The first opening of a run puts the pages' defaults in; after that the colours are the
    // run's own (a confirmed black background is a choice like any other) and a colour string
    // picked before a Cancel stays for the next export.
    if (!HTMLColoursChosen) {
        HTMLColoursChosen = true;
        // Each colour is held as a QColor and as hex digits, and the two must be set together: 170
        // in every channel is AAAAAA.
        HTMLTitleColor = TempP1 = QColor(170, 170, 170);
        HTMLBkgndColor = TempP2 = QColor(255, 255, 255);
        HTMLTextColor = TempP3 = QColor(0, 0, 0);
        HTMLTitleHexColor = QStringLiteral("AAAAAA");
        HTMLBkgndHexColor = QStringLiteral("FFFFFF");
        HTMLTextHexColor = QStringLiteral("000000");
    }
    paintColours();
}

// Brings the sample swatches and the preview in line with the working colours. The preview text is
// coloured by a style sheet, and its transparent background keeps the swatch behind it visible.
void PrintHTMLWnd::paintColours()
{
    for (ColourSwatch* s : {Rectangle9, Rectangle3, Rectangle4})
        s->setFill(TempP1);
    for (ColourSwatch* s : {Rectangle5, Rectangle1})
        s->setFill(TempP2);
    Rectangle2->setFill(TempP3);
    StaticText7->setStyleSheet(QStringLiteral("color: #%1; background: transparent;").arg(hexOf(TempP3)));
}

namespace {
// Opens the colour dialog on the current working colour. A cancelled dialog changes neither value;
// a choice changes both, so the colour and its hex string stay in step.
bool pick(const QString& prompt, QColor& working, QString& hex)
{
    const std::optional<QColor> chosen = platform::Dialogs::selectColor(working, prompt);
    if (!chosen)
        return false;
    // Rebuilt from red, green and blue alone, which drops any transparency the hex string couldn't
    // carry.
    working = QColor(chosen->red(), chosen->green(), chosen->blue());
    hex = PrintHTMLWnd::hexOf(working);
    return true;
}
} // namespace

// False whether or not a colour was picked; the swatch's callback ignores the result, and so it is
// with the two handlers below.
bool PrintHTMLWnd::Rectangle9_MouseDown()
{
    if (pick(QStringLiteral("Select a Color for your puzzle TITLE BAR"), TempP1, Globals::HTMLTitleHexColor))
        paintColours();
    return false;
}

bool PrintHTMLWnd::Rectangle1_MouseDown()
{
    if (pick(QStringLiteral("Select a Color for your puzzle BACKGROUND"), TempP2, Globals::HTMLBkgndHexColor))
        paintColours();
    return false;
}

bool PrintHTMLWnd::Rectangle2_MouseDown()
{
    if (pick(QStringLiteral("Select a Color for your puzzle TEXT"), TempP3, Globals::HTMLTextHexColor))
        paintColours();
    return false;
}

// Leaves the clue length option alone; the other two types switch it off.
void PrintHTMLWnd::RadioButton4_Action() { Globals::wordlisttype = 1; }

void PrintHTMLWnd::RadioButton5_Action()
{
    Globals::wordlisttype = 2;
    AnswerLenBox->setChecked(false);
    // Called directly because clearing a box that is already clear sends no signal; this way
    // answerlength is false in either case.
    AnswerLenBox_Action();
}

void PrintHTMLWnd::RadioButton6_Action()
{
    Globals::wordlisttype = 3;
    AnswerLenBox->setChecked(false);
    AnswerLenBox_Action();
}

void PrintHTMLWnd::AnswerLenBox_Action() { Globals::answerlength = AnswerLenBox->isChecked(); }
void PrintHTMLWnd::PrintHTMLSolCB_Action() { Globals::printhtmlsol = PrintHTMLSolCB->isChecked(); }

// Everything the export reads must be in Globals before it starts. The controls are read afresh
// here, so the result doesn't depend on which handlers ran before.
void PrintHTMLWnd::OKBtn_Action()
{
    using namespace Globals;
    HTMLTitleColor = TempP1;
    HTMLBkgndColor = TempP2;
    HTMLTextColor = TempP3;
    HTMLColoursChosen = true;
    // Empty stands for OK; the Cancel button stores "Cancel".
    ButtonPressed = QString();
    wordlisttype = RadioButton6->isChecked() ? 3 : RadioButton5->isChecked() ? 2 : 1;
    Puzzletitle = EditField1->text();
    // Lets the next opening recognise this title as typed here and keep it, instead of going back
    // to the crossword's own.
    titleTakenHere() = Puzzletitle;
    // Carriage returns become spaces and straight apostrophes become hyphens, so "Don't" is stored
    // as "Don-t". Line feeds stay.
    instructions = EditField2->toPlainText().replace(QChar(13), QChar(' ')).replace(QChar(39), QChar('-'));
    printhtmlsol = PrintHTMLSolCB->isChecked();
    answerlength = AnswerLenBox->isChecked();
    // Hides the window before the export shows dialogs of its own. The object is deleted only
    // later by the event loop, but instance() would already build a new one, so the lines below
    // use Globals alone.
    closeWindow();
    // Types 1 and 2 can be followed by a solution page, which needs both a successful export and
    // the option; any other type runs the plain export, with no solution page started from here.
    switch (htmltype) {
    case 1:
        if (WebPages::exportHTMLP2() && printhtmlsol)
            WebPages::exportHTMLP2Solution();
        break;
    case 2:
        // The solution page only follows a page that was written: never lists left over
        // from an earlier puzzle.
        if (WebPages::exportHTMLP4() && printhtmlsol)
            WebPages::exportHTMLP2Solution();
        break;
    default:
        WebPages::exportHTML();
        break;
    }
}

void PrintHTMLWnd::CancelBtn_Action()
{
    // Hex strings picked before the Cancel are not taken back, while the working colours go with
    // the window.
    Globals::ButtonPressed = QStringLiteral("Cancel");
    Globals::worksheet = 1;
    closeWindow();
}

// The size is fixed, so the window can be centred over the document window before it is shown.
// Modality is set first because it has no effect on a window already visible. The call returns at
// once; the choice arrives through the button handlers.
void PrintHTMLWnd::Show()
{
    const QRect main = DocumentWindow::instance().widget()->frameGeometry();
    move(main.center() - QPoint(width() / 2, height() / 2));
    setWindowModality(Qt::ApplicationModal);
    show();
}

// The way out for Escape and the title bar's close button. Unlike the Cancel button it leaves
// ButtonPressed and worksheet as they were.
void PrintHTMLWnd::reject() { closeWindow(); }

// Clears the pointer at once, so exists() is false from here on. The deletion waits for the event
// loop because this runs inside a signal from one of the window's own buttons, which an immediate
// delete would destroy in mid-call.
void PrintHTMLWnd::closeWindow()
{
    if (g_printHTMLWnd == this)
        g_printHTMLWnd = nullptr;
    hide();
    deleteLater();
}
