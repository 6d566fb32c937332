/*
 * Runs the options dialog for printing a cartoon jumble, built from a control table plus a picture
 * well laid over a white frame. The picture lives in Globals::Jumbleart, not in the dialog: Load
 * Graphic and a drop on the well both fill it through takePicture, Clear empties it, and the well
 * reads it again at each paint, so whoever changes it must also ask for a repaint. One dialog at a
 * time is tracked in g_cartoon, from its constructor until it finishes.
 */
#include "dialogs/cartoonjumblewnd.h"

#include "gallery/apppictures.h"
#include "model/globals.h"
#include "model/messages.h"
#include "platform/dialogs.h"
#include "platform/graphics.h"
#include "text/app.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QStandardPaths>
#include <QUrl>

using DialogLayout::ControlRow;
using DialogLayout::Kind;
using DialogLayout::labelled;

namespace {

// Null while no dialog is open. It is cleared as soon as the dialog finishes, ahead of the
// deferred deletion, so instance() does not hand out a dialog on its way out.
CartoonJumbleWnd* g_cartoon = nullptr;

// Where Load Graphic starts: the "ClipArt" folder beside the program when it is there,
// else where Add Graphic would (the folder of the last picture, else the documents).
QString graphicFolder()
{
    const QString clipArt = QCoreApplication::applicationDirPath() + QStringLiteral("/ClipArt");
    if (QFileInfo(clipArt).isDir())
        return clipArt;
    // currentgdir may name a file or a folder, and the existence test is on the directory that
    // holds it. With /home/pics/a.png the answer is /home/pics, even when a.png is gone; when
    // currentgdir is a folder, it is that folder itself.
    const QFileInfo last(Globals::currentgdir);
    if (!Globals::currentgdir.isEmpty() && last.absoluteDir().exists())
        return last.isDir() ? last.absoluteFilePath() : last.absolutePath();
    // The system can name a documents folder that does not exist, so it is tested before it is
    // used.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

// Positions are the dialog's own, for the controls in a group box too: CheckBox1 at x 200 lies
// within GroupBox3's 186 to 376. The area from x 20 to 172 and y 208 to 368 is left free for the
// frame and the picture well, which the constructor adds, so a row moved there would be covered.
const ControlRow kCartoonJumbleWndControls[] = {
    {Kind::Header, "StaticText6", 20, 10, 574, 50, App::kPrintJumble10, nullptr, nullptr, 14, true},
    {Kind::Label, "StaticText3", 20, 64, 400, 18, App::kPrintJumble1, nullptr, nullptr, 12, true},
    labelled("StaticText3",
             {Kind::TitleField, "EditField1", 20, 84, 574, 22, nullptr, nullptr, nullptr, 12, false, nullptr, 32}),
    {Kind::Label, "StaticText4", 20, 112, 400, 18, App::kPrintJumble2, nullptr, nullptr, 12, true},
    labelled("StaticText4",
             {Kind::TextArea, "EditField2", 20, 132, 574, 56, nullptr, nullptr, nullptr, 12, false, nullptr, 180}),
    {Kind::GroupBox, "GroupBox3", 186, 198, 190, 184, nullptr, "Puzzle", nullptr, 12, true},
    {Kind::Popup, "PopupMenu1", 200, 222, 150, 22, App::kUppercase, nullptr, "GroupBox3"},
    {Kind::CheckBox, "CheckBox1", 200, 250, 170, 20, App::kPrintJumble5, nullptr, "GroupBox3"},
    {Kind::CheckBox, "CheckBox5", 200, 274, 170, 20, App::kPrintJumble8, nullptr, "GroupBox3"},
    {Kind::CheckBox, "CheckBox6", 200, 298, 170, 20, App::kPrintJumble6, nullptr, "GroupBox3"},
    {Kind::CheckBox, "ColourBtn", 200, 322, 170, 20, App::kColour, nullptr, "GroupBox3"},
    {Kind::CheckBox, "DateCB", 200, 346, 170, 20, App::kName, nullptr, "GroupBox3", 12, false, App::kName1},
    {Kind::Label, "StaticText2", 390, 198, 204, 18, App::kPrintJumble3, nullptr, nullptr, 12, true},
    labelled("StaticText2", {Kind::TextArea, "ClueEF", 390, 218, 204, 60}),
    {Kind::Label, "StaticText7", 390, 284, 204, 18, App::kPrintJumble9, nullptr, nullptr, 12, true},
    labelled("StaticText7",
             {Kind::TextArea, "CaptionEF", 390, 304, 204, 60, nullptr, nullptr, nullptr, 12, false, nullptr, 200}),
    {Kind::Label, "StaticText1", 20, 394, 160, 18, App::kPrintJumble4, nullptr, nullptr, 12, true},
    labelled("StaticText1", {Kind::Popup, "JumblePopupMenu", 186, 392, 190, 22}),
    {Kind::Label, "FeedbackST", 390, 394, 204, 18},
    {Kind::PushButton, "LoadBtn", 20, 432, 120, 22, App::kLoadGraphic},
    {Kind::PushButton, "ClearBtn", 146, 432, 80, 22, App::kClear},
    {Kind::PushButton, "TestBtn", 232, 432, 100, 22, App::kTestWordBtn},
    {Kind::PushButton, "PhotosBtn", 338, 432, 76, 22, App::kLoadGraphic1, nullptr, nullptr, 12, false, App::kLoadGraphic2},
    {Kind::PushButton, "CancelBtn", 424, 432, 80, 22, App::kCancel},
    {Kind::PushButton, "OKBtn", 514, 432, 80, 22, App::kManualOK},
};

} // namespace

// ---- the picture well ----

CartoonCanvas::CartoonCanvas(QWidget* parent) : QWidget(parent)
{
    // Canvas() finds the well by this name.
    setObjectName(QStringLiteral("CartoonCanvas"));
    setAcceptDrops(true);
    setToolTip(App::kPrintJumble10Tip());
}

void CartoonCanvas::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    platform::Graphics g(&painter, width(), height());
    const platform::PicturePtr& art = Globals::Jumbleart;
    if (art) {
        // Stretched over the whole well: its proportions are not kept.
        g.DrawPicture(*art, 0, 0, width(), height(), 0, 0, art->Width(), art->Height());
        return;
    }
    // The placeholder is drawn at its own size from the top left corner; with none to be had, the
    // well paints nothing.
    if (const platform::PicturePtr backdrop = AppPictures::LoadGraphicPic())
        painter.drawImage(QPointF(0, 0), backdrop->image());
}

void CartoonCanvas::dragEnterEvent(QDragEnterEvent* e)
{
    // Qt delivers the drop only when the enter was accepted. Any URL passes here; dropEvent picks
    // out the local files.
    if (e->mimeData()->hasUrls())
        e->acceptProposedAction();
}

void CartoonCanvas::dropEvent(QDropEvent* e)
{
    QStringList files;
    for (const QUrl& url : e->mimeData()->urls())
        if (url.isLocalFile())
            files << url.toLocalFile();
    CartoonCanvas_DropObject(files);
    e->acceptProposedAction();
}

void CartoonCanvas::CartoonCanvas_DropObject(const QStringList& files)
{
    // A drop without a file, such as a bare picture, changes nothing.
    if (files.isEmpty())
        return;
    // takePicture stores the picture without touching the well, so the repaint is asked for here.
    // Files after the first are ignored.
    if (!CartoonJumbleWnd::takePicture(files.first()))
        return;
    update();
}

// ---- the dialog ----

std::span<const ControlRow> CartoonJumbleWnd::layout() { return kCartoonJumbleWndControls; }

CartoonJumbleWnd& CartoonJumbleWnd::instance()
{
    if (!g_cartoon)
        g_cartoon = new CartoonJumbleWnd();
    return *g_cartoon;
}

bool CartoonJumbleWnd::exists() { return g_cartoon != nullptr; }

void CartoonJumbleWnd::Show()
{
    CartoonJumbleWnd& w = instance();
    w.show();
    w.raise();
    w.activateWindow();
}

CartoonJumbleWnd::CartoonJumbleWnd()
    : JumbleDialogBase("CartoonJumbleWnd", QStringLiteral("Cartoon Jumble Printing Options"), 614, 469, "ClueEF")
{
    // Set before the controls are built: instance() assigns the pointer only once the constructor
    // has returned, and a call to it meanwhile would make a second dialog.
    g_cartoon = this;
    DialogLayout::build(this, kCartoonJumbleWndControls,
                        {"EditField1", "EditField2", "PopupMenu1", "CheckBox1", "CheckBox5", "CheckBox6", "ColourBtn",
                         "DateCB", "ClueEF", "CaptionEF", "JumblePopupMenu", "LoadBtn", "ClearBtn", "TestBtn",
                         "CancelBtn", "OKBtn"});
    auto* frame = new QLabel(this);
    frame->setObjectName(QStringLiteral("Rectangle1"));
    frame->setGeometry(20, 208, 152, 160);
    frame->setAutoFillBackground(true);
    frame->setStyleSheet(QStringLiteral("background: white; border: 1px solid black;"));
    // Made after the frame, so it stacks above it, and set in by the one-pixel border on each
    // side: 152 x 160 less 2 gives 150 x 158.
    auto* well = new CartoonCanvas(this);
    well->setGeometry(21, 209, 150, 158);

    ctl<QLabel>("StaticText1")->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* feedback = ctl<QLabel>("FeedbackST");
    feedback->setAlignment(Qt::AlignCenter);
    QFont italic = feedback->font();
    italic.setItalic(true);
    feedback->setFont(italic);
    ctl<QPushButton>("PhotosBtn")->hide();
    ctl<QComboBox>("PopupMenu1")->setCurrentIndex(1);
    ctl<QPushButton>("OKBtn")->setDefault(true);

    bindWordControls();
    onClicked("TestBtn", [this] { TestBtn_Action(); });
    onClicked("LoadBtn", [this] { LoadBtn_Action(); });
    onClicked("ClearBtn", [this] { ClearBtn_Action(); });
    onClicked("OKBtn", [this] { OKBtn_Action(); });
    onClicked("CancelBtn", [this] { CancelBtn_Action(); });
    // The signal comes from a method of this dialog that is still running, so the deletion has to
    // wait for the event loop.
    connect(this, &QDialog::finished, this, [this] {
        if (g_cartoon == this)
            g_cartoon = nullptr;
        deleteLater();
    });
    Event_Open();
}

CartoonJumbleWnd::~CartoonJumbleWnd()
{
    // When a new dialog was opened before this one's deferred deletion, the pointer is the new
    // one's and must stay.
    if (g_cartoon == this)
        g_cartoon = nullptr;
}

CartoonCanvas* CartoonJumbleWnd::Canvas() const { return findChild<CartoonCanvas*>(QStringLiteral("CartoonCanvas")); }

void CartoonJumbleWnd::Event_Open()
{
    openCommon();
    ctl<QPushButton>("PhotosBtn")->hide();
}

void CartoonJumbleWnd::TestBtn_Action() { ctl<QLabel>("FeedbackST")->setText(checkjumble()); }

void CartoonJumbleWnd::LoadBtn_Action()
{
    const QString file = platform::Dialogs::openFile(QStringLiteral("Open Graphic File"), graphicFolder(),
                                                     QStringLiteral("image/jpeg (*.jpg *.jpeg);;image/png (*.png)"),
                                                     QStringLiteral("Open a Graphic File, PICT, BMP, JPEG or GIF."));
    if (file.isEmpty())
        return;
    if (takePicture(file))
        Canvas()->update();
}

bool CartoonJumbleWnd::takePicture(const QString& file)
{
    // A file the reader refuses is said to be refused, and the picture the well showed stays:
    // otherwise the well would go on showing a picture the cartoon no longer has.
    platform::PicturePtr pic = platform::Picture::Open(file);
    if (!pic) {
        Globals::MessageOk(QStringLiteral("File Loading Error"), QStringLiteral("The picture file could not be read."));
        return false;
    }
    // Replaced only now that the new one has been read; the callers repaint.
    Globals::Jumbleart = std::move(pic);
    return true;
}

void CartoonJumbleWnd::ClearBtn_Action()
{
    Globals::Jumbleart.reset();
    // Paints at once, so the placeholder is back before the handler returns.
    Canvas()->repaint();
}


void CartoonJumbleWnd::OKBtn_Action()
{
    if (acceptForPrinting(typed(ctl<DialogLayout::LimitedTextArea>("CaptionEF")->Text())))
        printAccepted();
}

void CartoonJumbleWnd::CancelBtn_Action()
{
    // The finished handler only schedules the deletion, so the object is still alive for the rest
    // of this method.
    reject();
    Globals::worksheet = 1;
}
