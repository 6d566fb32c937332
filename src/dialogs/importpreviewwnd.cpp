/*
 * Shows an imported word list for checking and, on OK, makes it the puzzle's list. ShowPreview
 * replaces an earlier window, and creating the new one already parses: ProcessTextfile brings the
 * text to lines in Globals::tempwc, and ProcessRawTA turns those into list rows, counts and a
 * message about lines left out. OKBtn_Action copies from the list's rows, not from the raw text,
 * into the puzzle's words and clues. PushButton2_Action drops the import and puts the word count
 * back. The outcome travels through Globals, with importfile telling whether there is something to
 * take over.
 */
#include "dialogs/importpreviewwnd.h"

#include "files/documentwindow.h"
#include "gallery/apppictures.h"
#include "model/fill.h"
#include "model/globals.h"
#include "model/messages.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/eventloop.h"
#include "platform/rtf.h"
#include "text/app.h"
#include "text/letters.h"
#include "wordlists/listcommands.h"
#include "wordlists/listrules.h"

#include <QFont>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QStyle>
#include <QTextEdit>

#include <algorithm>

namespace {

ImportPreviewWnd* g_preview = nullptr;

// The size the rectangles passed to place() are meant for. resizeEvent measures growth against it,
// so these numbers and the rectangles must change together.
constexpr int kBaseWidth = 766;
constexpr int kBaseHeight = 406;

QFont previewArial12(bool bold = false)
{
    QFont f(platform::arialFamily());
    f.setPixelSize(12);
    f.setBold(bold);
    return f;
}

} // namespace

ImportPreviewWnd& ImportPreviewWnd::instance()
{
    if (!g_preview) {
        // The pointer is set before Event_Open runs, because filling the list lets the event loop
        // run. Code reached from there that calls instance() gets this window instead of making a
        // second one.
        g_preview = new ImportPreviewWnd();
        g_preview->Event_Open();
    }
    return *g_preview;
}

bool ImportPreviewWnd::exists() { return g_preview != nullptr; }

ImportPreviewWnd::ImportPreviewWnd()
{
    setWindowTitle(App::kImportTitle());
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setMinimumSize(64, 64);
    resize(kBaseWidth, kBaseHeight);

    ListBox1 = new platform::ColumnListBox(this, 2);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setHeaderHidden(false);
    ListBox1->setHeaderLabels(App::kImportTitle3().split(QLatin1Char('\t')));
    ListBox1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    ListBox1->setFont(previewArial12());
    // Anchored on four sides, the list takes up whatever the window gains in width and height.
    place(ListBox1, 302, 126, 443, 228, Left | Top | Right | Bottom);

    OKBtn = new QPushButton(App::kManualOK(), this);
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    OKBtn->setDefault(true);
    OKBtn->setFont(previewArial12());
    place(OKBtn, 665, 365, 80, 22, Bottom | Right);

    PushButton2 = new QPushButton(App::kCancel(), this);
    PushButton2->setObjectName(QStringLiteral("PushButton2"));
    PushButton2->setFont(previewArial12());
    place(PushButton2, 568, 364, 85, 22, Bottom | Right);

    StaticText1 = new QLabel(App::kImportTitle1(), this);
    StaticText1->setFont(previewArial12(true));
    StaticText1->setAlignment(Qt::AlignCenter);
    StaticText1->setWordWrap(true);
    place(StaticText1, 99, 22, 647, 59, Top | Left | Right);

    StaticText2 = new QLabel(App::kImportTitle2(), this);
    StaticText2->setFont(previewArial12());
    StaticText2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    place(StaticText2, 302, 76, 302, 38, Top | Left);

    WcountST = new QLabel(this);
    WcountST->setObjectName(QStringLiteral("WcountST"));
    WcountST->setFont(previewArial12());
    WcountST->setAlignment(Qt::AlignCenter);
    place(WcountST, 302, 366, 254, 20, Bottom | Left | Right);

    ImageWell1 = new QLabel(this);
    ImageWell1->setScaledContents(true);
    platform::setImage(ImageWell1, AppPictures::auto60());
    place(ImageWell1, 20, 20, 75, 75, Top | Left);

    RawTA = new QTextEdit(this);
    RawTA->setObjectName(QStringLiteral("RawTA"));
    RawTA->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    RawTA->setAcceptRichText(false);
    place(RawTA, 20, 126, 248, 228, Top | Left | Bottom);

    Label1 = new QLabel(QStringLiteral("Import File"), this);
    Label1->setFont(previewArial12(true));
    place(Label1, 20, 104, 100, 20, Top | Left);
    Label1->setBuddy(RawTA); // names the raw text to a screen reader

    // Lies outside the window's width, as the converter of the rich text; hidden as well, so
    // neither Tab nor a screen reader finds a field nobody sees.
    TextAreaHidden = new QTextEdit(this);
    place(TextAreaHidden, 776, 40, 100, 100, Bottom | Right);
    TextAreaHidden->hide();

    FiletypeLabel = new QLabel(this);
    FiletypeLabel->setObjectName(QStringLiteral("FiletypeLabel"));
    place(FiletypeLabel, 20, 366, 248, 20, Top | Left);

    ReadSQLBtn = new QPushButton(QStringLiteral("Read SQLite"), this);
    place(ReadSQLBtn, 654, 94, 92, 20, 0);
    SaveSQLBtn = new QPushButton(QStringLiteral("Save SQLIte"), this);
    place(SaveSQLBtn, 654, 72, 92, 20, 0);
    OpenButton = new QPushButton(QStringLiteral("OpenDict"), this);
    OpenButton->setToolTip(QStringLiteral("OpenDict"));
    place(OpenButton, 103, 92, 82, 22, Top | Left);
    SaveDictBtn1 = new QPushButton(QStringLiteral("Save Text"), this);
    SaveDictBtn1->setToolTip(QStringLiteral("Save the current import"));
    place(SaveDictBtn1, 188, 93, 80, 20, Top | Left);
    for (QPushButton* b : {ReadSQLBtn, SaveSQLBtn, OpenButton, SaveDictBtn1})
        b->setVisible(false);

    connect(OKBtn, &QPushButton::clicked, this, [this] { OKBtn_Action(); });
    connect(PushButton2, &QPushButton::clicked, this, [this] { PushButton2_Action(); });
}

// Escape and the close box both arrive here, since QDialog's close handling calls reject(). The
// base version is not called; the Cancel handler hides the window itself.
void ImportPreviewWnd::reject() { PushButton2_Action(); }

void ImportPreviewWnd::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Measured again when shown, as the style and fonts in force by then decide the widths.
    fitColumns();
}

void ImportPreviewWnd::fitColumns()
{
    // The list's inner width, worked out from its frame and its scroll bar (always shown),
    // so that it holds before the window is first laid out.
    const int scrollBar = ListBox1->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, ListBox1);
    // Never below 0, even when the list is narrower than its frame and scroll bar together.
    const int inner = std::max(0, ListBox1->width() - 2 * ListBox1->frameWidth() - scrollBar);
    const int padding = 2 * ListBox1->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, ListBox1) + 8;
    const QFontMetrics metrics(ListBox1->font());
    int widest = 0;
    for (int r = 0; r < ListBox1->ListCount(); ++r)
        widest = std::max(widest, metrics.horizontalAdvance(ListBox1->Cell(r, 0)));
    // The word column is as wide as its longest word, but no narrower than its header needs.
    int word = std::max(ListBox1->header()->sectionSizeHint(0), widest + padding);
    // The clue column keeps at least a third of the width.
    word = std::min(word, inner * 2 / 3);
    ListBox1->setColumnWidth(0, word);
    ListBox1->setColumnWidth(1, std::max(0, inner - word));
}

void ImportPreviewWnd::place(QWidget* w, int x, int y, int width, int height, int anchors)
{
    w->setGeometry(x, y, width, height);
    // The original rectangle is kept because each resize starts from it. Working from the current
    // geometry would add the growth again at every step.
    placed_.push_back({w, QRect(x, y, width, height), anchors});
}

void ImportPreviewWnd::resizeEvent(QResizeEvent* e)
{
    QDialog::resizeEvent(e);
    // Negative when the window is smaller than its base size, in which case the same sums shrink
    // or shift the controls back.
    const int dw = width() - kBaseWidth;
    const int dh = height() - kBaseHeight;
    for (const Placed& p : placed_) {
        QRect r = p.rect;
        // Two opposite anchors stretch a control, while the right or bottom one alone moves it. In
        // a window of 866 by 456 the list grows from 443 by 228 to 543 by 278, and OKBtn moves
        // from 665, 365 to 765, 415. A control with neither stays where it was placed.
        if ((p.anchors & Left) && (p.anchors & Right))
            r.setWidth(r.width() + dw);
        else if (p.anchors & Right)
            r.moveLeft(r.left() + dw);
        if ((p.anchors & Top) && (p.anchors & Bottom))
            r.setHeight(r.height() + dh);
        else if (p.anchors & Bottom)
            r.moveTop(r.top() + dh);
        p.widget->setGeometry(r);
    }
    fitColumns();
}

void ImportPreviewWnd::Event_Open()
{
    ListBox1->DeleteAllRows();
    // This must come before ProcessRawTA, which reads the lines that this step leaves in tempwc.
    ProcessTextfile();
    ProcessRawTA();
}

void ImportPreviewWnd::ProcessTextfile()
{
    using namespace Globals;
    // OKBtn_Action takes the list over only while this is 1; rich text that yields no plain text
    // sets it to 0.
    importfile = 1;
    // Rich text is converted and split here. For plain text tempwc is used as it stands, so it
    // must have been filled before the window was created.
    if (textformat == 1) {
        const QString plain = platform::rtfToPlainText(RTFtext);
        TextAreaHidden->setPlainText(plain);
        if (plain.isEmpty()) {
            importfile = 0;
            return;
        }
        const QStringList lines = WordLists::splitLines(plain);
        // The converted lines replace what the array held, so both formats go on through the same
        // array.
        tempwc.redim(-1);
        for (const QString& line : lines)
            tempwc.append(line);
        // A provisional count of lines, blank or unusable ones included. OKBtn_Action sets the
        // real count, and Cancel restores the earlier one.
        wcnt = lines.size();
    }
    QString raw;
    for (const QString& line : tempwc)
        raw += line + QLatin1Char('\r');
    RawTA->setPlainText(raw);
}

void ImportPreviewWnd::ProcessRawTA()
{
    using namespace Globals;
    if (tempwc.count() > 0)
        importfile = 1;
    QStringList lines;
    for (const QString& line : tempwc)
        lines << line;
    // The separator is passed in rather than worked out here; the same value chooses the text of
    // FiletypeLabel below.
    WordLists::PreviewParse parse = WordLists::parsePreview(lines, static_cast<int>(sseparator));
    // A plain file's lines that its reader did not hand over are lines of the file not read.
    WordLists::LinesNotHandedOver& notHandedOver = WordLists::linesNotHandedOver();
    // Rich text was split in this window, so no reader held lines back and its counts are left
    // alone. For plain text the two sources add up: 2 lines without a separator found here and 3
    // reported by the reader make 5.
    if (textformat != 1) {
        parse.noSeparator += notHandedOver.noSeparator;
        parse.noColon += notHandedOver.noColon;
    }
    // The name refers to the shared record, so this empties it. Otherwise the next preview would
    // count the same lines again.
    notHandedOver = {};
    for (const auto& row : parse.rows) {
        // AddRow fills the word column; the clue then goes into column 1 of the row just added.
        ListBox1->AddRow(row.word);
        ListBox1->SetCell(ListBox1->LastIndex(), 1, row.clue);
        // Pending events are handled between rows, so other handlers can run while the list is
        // still partly filled.
        platform::yieldToEventLoop();
    }
    const QString kind = textformat == 1 ? QStringLiteral("Rich Text, ") : QStringLiteral("Plain Text, ");
    const QString sep = sseparator == WordLists::kTab ? QStringLiteral("TAB delimiter detected")
                                                      : QStringLiteral(": delimiter detected");
    FiletypeLabel->setText(kind + sep);
    // The count says what OK will take: no more than the list's first 199 rows.
    WcountST->setText(QString::number(parse.taken()) + QStringLiteral(" words successfully imported"));
    // Every line that gives no word OK takes, the rows past the 199th too, in one message.
    if (parse.leftOut() > 0)
        MessageOk(App::kListLinesLeftOut(), WordLists::leftOutLinesText(parse));
    // The widths depend on the longest word, which is known once the rows are in.
    fitColumns();
}

void ImportPreviewWnd::OKBtn_Action()
{
    using namespace Globals;
    DocumentWindow& w = DocumentWindow::instance();
    // The list is the source from here on, so what is taken over is what the user was shown.
    const int rows = ListBox1->ListCount();
    if (importfile != 1 || rows == 0) {
        // Nothing is taken over, and the counts stay those of the tables as they are: an
        // empty puzzle must not claim words it does not hold.
        wcnt = WordLists::wordCountBeforeImport();
        MessageOkCancel(App::kErrorAlert(), App::kErrorAlert1());
        hide();
        return;
    }
    // A list of 40 rows gives 40; a longer one stops at the limit, so 250 rows give 199.
    wcnt = std::min(rows, WordLists::PreviewParse::kMostRows);
    ranlist.redim(wcnt);
    // Words and clues in capitals by one rule for the whole list (a Turkish list's ı or İ
    // anywhere makes it the Turkish one).
    QStringList rowTexts;
    // Puzzle entries count from 1 and list rows from 0, hence k - 1: entry 1 comes from row 0.
    // Word and clue are joined here just for finding the case rule, and the joined text is not
    // stored.
    for (Integer k = 1; k <= wcnt; ++k)
        rowTexts << ListBox1->Cell(static_cast<int>(k - 1), 0) + ListBox1->Cell(static_cast<int>(k - 1), 1);
    const Letters::CaseRule rule = WordLists::listCaseRule(rowTexts, PrintLanguage);
    for (Integer k = 1; k <= wcnt; ++k) {
        // Capitals first, then blanks at both ends go; blanks within the text stay.
        words(k) = Letters::upperLetters(ListBox1->Cell(static_cast<int>(k - 1), 0), rule).trimmed();
        clues(k) = Letters::upperLetters(ListBox1->Cell(static_cast<int>(k - 1), 1), rule).trimmed();
    }
    w.setOffered(DocumentWindow::Offer::WebPage, true);
    w.setOffered(DocumentWindow::Offer::ListExports, true);
    regen = 1;
    // Comes before the lines below because they read totalwords, and so take the value it has
    // after the reset.
    resetwords();
    // The three selection values and the clue shown are all set to the same entry, so the main
    // window does not go on pointing into the old list.
    relnum = totalwords;
    pick = totalwords;
    oldpick = totalwords;
    w.showText(DocumentWindow::Field::Clue, clist(totalwords));
    // The first three are also set when a word deletion is confirmed: the puzzle now differs from
    // what was saved.
    gsavecrossword = true;
    srego = true;
    saveaction = 2;
    sarego = true;
    // Redrawn after the new words and flags are in place, so that the grid is not drawn from a
    // half-replaced list.
    w.redraw(DocumentWindow::View::Grid);
    hide();
}

void ImportPreviewWnd::PushButton2_Action()
{
    Globals::importfile = 0;
    // ProcessTextfile may have put the number of imported lines here, which would not match the
    // words the puzzle still holds.
    Globals::wcnt = WordLists::wordCountBeforeImport();
    hide();
}

void ImportPreviewWnd::Present()
{
    QWidget* main = DocumentWindow::instance().widget();
    // setParent resets the window flags unless they are passed along, and it hides the widget,
    // which is why show() comes later.
    if (parentWidget() != main)
        setParent(main, windowFlags());
    // The main window stays usable while the preview is open, so the answer may come long after
    // ShowPreview has returned.
    setWindowModality(Qt::NonModal);
    setModal(false);
    show();
    raise();
    activateWindow();
}

void ImportPreviewWnd::ShowPreview()
{
    // Every import parses afresh in a new window: a preview still open from an earlier
    // import would show another file's rows.
    delete g_preview;
    // Cleared before instance() is called, which would otherwise hand back the deleted window.
    g_preview = nullptr;
    // This call already parses the file and may show the message about lines left out, so the
    // labels read below have their final texts.
    ImportPreviewWnd& wnd = instance();

    platform::DialogRequest req;
    req.name = QStringLiteral("ImportPreviewWnd");
    req.title = wnd.windowTitle();
    req.message = wnd.WcountST->text();
    req.explanation = wnd.FiletypeLabel->text();
    // The order fixes the meaning of the index returned: 0 is Cancel and 1 is OK.
    req.buttons = {{wnd.PushButton2->text(), platform::ButtonRole::Cancel},
                   {wnd.OKBtn->text(), platform::ButtonRole::Action}};
    const int pressed = platform::Dialogs::showWindow(req, [&wnd] { wnd.Present(); });
    // Calling a handler now would answer for the user; the buttons connected in the constructor
    // finish the import later.
    if (pressed == platform::Dialogs::kStillOpen)
        return; // its buttons act when pressed
    if (pressed == 1)
        wnd.OKBtn_Action();
    else
        wnd.PushButton2_Action(); // Cancel, Escape and the close box alike
}
