/*
 * Builds the dialog that the dictionary search windows share and searches the open dictionary for
 * words matching a pattern. Event_Open places the dialog and makes the run's first dictionary
 * load; later language choices go through LanguagePopup_Change to LoadDatabase, which replaces
 * Globals::myDictionary. FindButton_Action queries that store, lists all matches or a random draw
 * of them in FoundList, and leaves their number in cnt and Globals::MaxWords. SaveDictList reads
 * the rows back and takes their definitions from the same store. Closing forgets the instance
 * first and deletes the window later.
 */
#include "dictionary/dictsearchwindow.h"

#include "dictdata/adictionary.h"
#include "dictdata/chinesescript.h"
#include "dictdata/dictlanguages.h"
#include "files/documentwindow.h"
#include "gallery/apppictures.h"
#include "model/globals.h"
#include "model/messages.h"
#include "platform/cursor.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/eventloop.h"
#include "platform/random.h"
#include "platform/savefile.h"
#include "text/app.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStandardPaths>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The leading number of a text, 0 when it has none ("12.7 words" gives 12.7).
double LeadingNumber(const QString& text)
{
    // Accepts leading blanks, a sign, decimals and an exponent, and ignores what follows: "1e2x"
    // gives 100, ".5" gives 0.5, "abc" gives 0.
    static const QRegularExpression re(QStringLiteral("^\\s*([+-]?(?:\\d+\\.?\\d*|\\.\\d+)(?:[eE][+-]?\\d+)?)"));
    const auto m = re.match(text);
    return m.hasMatch() ? m.captured(1).toDouble() : 0.0;
}

QFont ArialFont(int points, bool bold = false)
{
    QFont f(platform::arialFamily());
    f.setPointSize(points);
    f.setBold(bold);
    return f;
}

QFont searchSystemFont(int points)
{
    QFont f;
    f.setPointSize(points);
    return f;
}

// The width a control's caption needs with its font: the style's size for a check box or
// radio button (indicator, spacing and text), the text with the button's margins for a push
// button, the widest line for a label.
int CaptionWidth(QWidget* w)
{
    if (qobject_cast<QRadioButton*>(w))
        return w->sizeHint().width();
    const QFontMetrics fm(w->font());
    if (auto* b = qobject_cast<QPushButton*>(w)) {
        QStyle* s = b->style();
        return fm.horizontalAdvance(b->text()) + s->pixelMetric(QStyle::PM_ButtonMargin, nullptr, b)
            + 2 * s->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, b);
    }
    if (auto* l = qobject_cast<QLabel*>(w)) {
        int widest = 0;
        for (const QString& line : l->text().split(QLatin1Char('\n')))
            widest = std::max(widest, fm.horizontalAdvance(line));
        return widest + 2 * l->margin() + 2 * l->frameWidth();
    }
    // Any other widget reports its present width, so WidenToCaption leaves it as it is.
    return w->width();
}

// The laid-out sizes were chosen for a smaller system font: where a caption needs more room
// than its control has, the control grows to the right, up to `right` (the next control in
// its row), and keeps its place. Only when that is not enough does it reach to the left as
// well, into free space that ends at `left` (the previous control's right edge).
void WidenToCaption(QWidget* w, int right, int left = -1)
{
    const int want = CaptionWidth(w);
    if (want <= w->width())
        return;
    // Worked case: x 107, width 118, right 226, left 99 and a caption of 130. The width first
    // grows to min(130, 119) = 119, which ends exactly at 226.
    const int grown = std::min(want, right - w->x());
    if (grown > w->width())
        w->resize(grown, w->height());
    // Reaching left is tried only by a control that now ends at `right` and is still too narrow.
    // In the case above 11 pixels are missing but only 107 - 99 = 8 are free, so it moves to x 99
    // with width 127. The default left of -1 switches this step off.
    if (left >= 0 && want > w->width() && w->x() + w->width() == right) {
        const int shift = std::min(want - w->width(), w->x() - left);
        if (shift > 0)
            w->setGeometry(w->x() - shift, w->y(), w->width() + shift, w->height());
    }
}

QString DocumentsFolder() { return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation); }

// The explanation of the notice shown when a pattern matches no word.
QString NoMatchText() { return App::kDictionaryNoMatch(); }

} // namespace

// Places the controls at fixed coordinates, then widens those whose captions need more room, and
// connects the signals last. Controls that belong to the main search window alone stay null when
// extraWords is true, so later code tests OpenButton and SaveList before using them.
DictSearchWindow::DictSearchWindow(bool extraWords, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      extraWords_(extraWords)
{
    setWindowTitle(App::kDictionarySearchTitle());
    setFixedSize(601, 374);
    setSizeGripEnabled(false);

    auto place = [](QWidget* w, int l, int t, int wd, int h) { w->setGeometry(l, t, wd, h); };

    EFMaxWords = new platform::TextField(this);
    place(EFMaxWords, 230, 20, 100, 22);
    EFMaxWords->SetText(QStringLiteral("30"));
    EFMaxWords->setAlignment(Qt::AlignCenter);
    EFMaxWords->setFont(searchSystemFont(12));

    inData = new platform::TextField(this);
    place(inData, 230, 56, 100, 22);
    inData->setMaxLength(12);
    inData->SetText(extraWords ? QStringLiteral("{4}") : QStringLiteral(".*"));
    if (extraWords)
        inData->setAlignment(Qt::AlignCenter);
    inData->setFont(searchSystemFont(12));

    UseButton = new QPushButton(extraWords ? QStringLiteral("Add") : App::kApply(), this);
    place(UseButton, 478, 332, 100, 22);
    UseButton->setToolTip(App::kApply1());
    // There is nothing to hand over until a search has listed words; SetFoundButtons switches the
    // button on then.
    UseButton->setEnabled(false);
    // In a QDialog a push button is auto-default unless told otherwise and would take the Enter
    // key while focused. Switching this off on the other buttons leaves Enter to the Search
    // button, the dialog's default.
    UseButton->setAutoDefault(false);
    UseButton->setFont(searchSystemFont(12));

    CancelButton = new QPushButton(App::kCancel(), this);
    place(CancelButton, 20, 332, 90, 22);
    CancelButton->setAutoDefault(false);
    CancelButton->setFont(searchSystemFont(12));

    if (!extraWords) {
        OpenButton = new QPushButton(App::kOpenDictBtn(), this);
        place(OpenButton, 122, 332, 135, 22);
        OpenButton->setToolTip(App::kOpenDictBtn1());
        OpenButton->setAutoDefault(false);
        OpenButton->setFont(searchSystemFont(12));
    }

    FindButton = new QPushButton(App::kSearch(), this);
    place(FindButton, 366, 332, 100, 22);
    FindButton->setToolTip(App::kSearch1());
    FindButton->setDefault(true);
    FindButton->setFont(searchSystemFont(12));

    FoundList = new platform::ColumnListBox(this, 1);
    place(FoundList, 385, 20, 187, 271);
    FoundList->setHeaderHidden(false);
    FoundList->setHeaderLabels({App::kWordList()});
    FoundList->setSelectionMode(QAbstractItemView::SingleSelection);
    FoundList->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    FoundList->setDragEnabled(false);
    FoundList->setRootIsDecorated(false);
    FoundList->setFont(searchSystemFont(12));
    // Lets eventFilter see the list lose focus without a subclass of the list.
    FoundList->installEventFilter(this);

    SearchPatternLabel = new QLabel(App::kSearchDictHelp(), this);
    place(SearchPatternLabel, 27, 114, 320, 137);
    SearchPatternLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    SearchPatternLabel->setFont(ArialFont(13));

    StaticText1 = new QLabel(App::kSearchDictHelp3(), this);
    place(StaticText1, 107, 17, 118, 20);
    StaticText1->setFont(ArialFont(12, extraWords));
    StaticText5 = new QLabel(App::kSearchDictHelp2(), this);
    place(StaticText5, 107, 56, 118, 20);
    StaticText5->setFont(ArialFont(12, extraWords));
    StaticText7 = new QLabel(App::kSearchDictHelp1(), this);
    place(StaticText7, 27, 91, 191, 20);
    StaticText7->setFont(ArialFont(12, extraWords));

    if (!extraWords) {
        SaveList = new QPushButton(App::kSaveList(), this);
        place(SaveList, 269, 332, 85, 22);
        SaveList->setToolTip(App::kSaveListTip());
        SaveList->setEnabled(false);
        SaveList->setAutoDefault(false);
    }

    ImageWell1 = new QLabel(this);
    place(ImageWell1, 20, 13, 75, 75);
    platform::setImage(ImageWell1, AppPictures::auto60(), QSize(75, 75));

    GroupBox1 = new QGroupBox(this);
    place(GroupBox1, 27, 256, 318, 30);
    GroupBox1->setFont(ArialFont(12));
    WRadioBtn = new QRadioButton(App::kWordsOnly(), GroupBox1);
    // Children of the group box are placed relative to it, so the window position (39, 260)
    // becomes (12, 4).
    place(WRadioBtn, 39 - 27, 260 - 256, 152, 22);
    WRadioBtn->setFont(ArialFont(12));
    WCRadioBtn = new QRadioButton(App::kWordsClues(), GroupBox1);
    place(WCRadioBtn, 201 - 27, 260 - 256, 137, 22);
    WCRadioBtn->setFont(ArialFont(12));
    // Both radio buttons have the same parent and therefore exclude each other; checking this one
    // makes words with clues the starting choice.
    WCRadioBtn->setChecked(true);

    // Rows of the two fields: a label ends short of its field. The group box may take
    // the width up to the found-words list, and its second radio button the group's width.
    const int besidePicture = 20 + 75 + 4; // right of the picture well
    const int gap = 4;                      // between a label and its field
    WidenToCaption(StaticText1, EFMaxWords->x() - gap, besidePicture);
    WidenToCaption(StaticText5, inData->x() - gap, besidePicture);
    // The two buttons exist in the same variant of the window. This one may grow from 135 up to
    // 145 pixels, ending 2 short of its neighbour at x 269.
    if (OpenButton && SaveList)
        WidenToCaption(OpenButton, SaveList->x() - 2);
    WidenToCaption(StaticText7, FoundList->x() - 10);
    {
        // The group box has to grow before its second button, because the button's limit is the
        // group's new width. If that caption needs 160, need is 174 + 160 + 2 = 336, so the group
        // grows from 318 to 336 and the button may end at 334. The group's own limit is 385 - 10 -
        // 27 = 348.
        const int frame = 2;
        const int groupRight = FoundList->x() - 10 - GroupBox1->x();
        const int need = WCRadioBtn->x() + CaptionWidth(WCRadioBtn) + frame;
        if (need > GroupBox1->width())
            GroupBox1->resize(std::min(need, groupRight), GroupBox1->height());
        WidenToCaption(WCRadioBtn, GroupBox1->width() - frame);
        WidenToCaption(WRadioBtn, WCRadioBtn->x());
    }

    LanguagePopup = new QComboBox(this);
    place(LanguagePopup, 466, 302, 112, 22); // wide enough for "Portuguese"
    LanguagePopup->setFont(ArialFont(12));
    // Rows are added in table order, so a popup row is also the index into DictLanguages::table().
    // LanguagePopup_Change and Event_Open rely on this.
    for (const DictLanguage& l : DictLanguages::table())
        LanguagePopup->addItem(l.rowText);
    LanguagePopup->setCurrentIndex(0);

    Label1 = new QLabel(App::kDictionary(), this);
    place(Label1, 366, 303, 96, 20);
    Label1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Each label names the control beside it to a screen reader.
    StaticText1->setBuddy(EFMaxWords);
    StaticText5->setBuddy(inData);
    Label1->setBuddy(LanguagePopup);

    Label2 = new QLabel(QStringLiteral("eg. {4}   {3,7}    ..LY{1,}   {1,}LY"), this);
    place(Label2, 27, 231, 320, 20);

    // Beside the language popup, left of its caption, over the free row above the buttons.
    ScriptLabel = new QLabel(ChineseScript::searchCaption(ChineseScript::current()), this);
    place(ScriptLabel, 27, 303, 330, 20);
    ScriptLabel->setFont(ArialFont(12));
    // LanguagePopup_Change shows the label when the Chinese row is chosen and hides it for other
    // languages.
    ScriptLabel->setVisible(false);

    // Focus order as the window lists it.
    QList<QWidget*> order{EFMaxWords, inData, UseButton, CancelButton};
    if (OpenButton)
        order << OpenButton;
    order << FindButton << FoundList << WRadioBtn << WCRadioBtn;
    if (SaveList)
        order << SaveList;
    order << LanguagePopup;
    // setTabOrder links two widgets at a time, so the whole chain is made from neighbouring pairs.
    // Buttons this variant lacks were not added to the list, which keeps null pointers out of it.
    for (int i = 0; i + 1 < order.size(); ++i)
        setTabOrder(order[i], order[i + 1]);

    connect(CancelButton, &QPushButton::clicked, this, [this] { CancelButton_Action(); });
    connect(FindButton, &QPushButton::clicked, this, [this] { FindButton_Action(); });
    // Connected after the popup has been filled and set to row 0, so building the window does not
    // start a dictionary load.
    connect(LanguagePopup, qOverload<int>(&QComboBox::currentIndexChanged), this, [this](int) { LanguagePopup_Change(); });
    if (SaveList)
        connect(SaveList, &QPushButton::clicked, this, [this] {
            if (Globals::MaxWords > 0)
                SaveDictList();
        });
}

void DictSearchWindow::SetFoundButtons(bool on)
{
    // The search window hands words only to the types 1 to 13: for any other type OK would
    // do nothing, so it is not offered.
    const bool handedOver = extraWords_ || (Globals::worksheet >= 1 && Globals::worksheet <= 13);
    UseButton->setEnabled(on && handedOver);
    // Saving does not depend on the puzzle type, unlike handing words over.
    if (SaveList)
        SaveList->setEnabled(on);
}

// The signal is blocked while the row changes and the handler is then called directly. It
// therefore runs exactly once, even when the popup already stood on that row and Qt would send no
// signal.
void DictSearchWindow::SelectLanguageRow(int row)
{
    {
        const QSignalBlocker block(LanguagePopup);
        LanguagePopup->setCurrentIndex(row);
    }
    LanguagePopup_Change();
}

// The guard makes a second call harmless. The instance is forgotten before the deletion, so the
// next request builds a new window instead of getting this one. Hiding also ends a running exec(),
// and deleteLater is needed because the call may come from a click handler of one of the window's
// own buttons.
void DictSearchWindow::Close()
{
    if (closing_)
        return;
    closing_ = true;
    forgetInstance();
    hide();
    deleteLater();
}

// Escape arrives here. QDialog's own reject would just hide the window and leave the instance
// registered, so it takes the same way out as Cancel.
void DictSearchWindow::reject() { CancelButton_Action(); }

void DictSearchWindow::closeEvent(QCloseEvent* e)
{
    e->accept();
    Close();
}

bool DictSearchWindow::eventFilter(QObject* watched, QEvent* event)
{
    // The event is only observed: it goes on to the base class below, so the list still does its
    // own focus handling.
    if (watched == FoundList && event->type() == QEvent::FocusOut)
        FoundList_LostFocus();
    return QDialog::eventFilter(watched, event);
}

void DictSearchWindow::CancelButton_Action() { Close(); }

void DictSearchWindow::FoundList_LostFocus() { FoundList->clearSelection(); }

// ---- opening ----

void DictSearchWindow::Event_Open()
{
    using namespace Globals;
    // Centred across the main window, 50 pixels below its top; not kept on the screen.
    const int frameWidth = width();
    // Without a main window there is nothing to centre on and the position is left to the system.
    // A main window narrower than the dialog gives a negative offset: 501 against 601 puts it 50
    // pixels further left.
    if (DocumentWindow::exists()) {
        const QWidget& window = *DocumentWindow::instance().widget();
        move(window.x() + (window.width() - frameWidth) / 2, window.y() + 50);
    }
    // The limit and its field start at 30 at each opening; a search later replaces MaxWords with
    // the number of words it really listed.
    MaxWords = 30;
    EFMaxWords->SetText(QStringLiteral("30"));
    EFMaxWords->setEnabled(true);
    platform::setWaitCursor();
    try {
        // The flag is global, so a window opened later in the run skips this block and keeps the
        // dictionary already in use.
        if (!dictbuild) {
            // Set before the load, so that a failed load is not tried again in this run.
            dictbuild = true;
            int row = DictLanguages::rowOfCode(PrintLanguage);
            // An unknown code gives a negative row, which must not reach the table lookup below.
            // That case and Chinese both start the run with the default language in row 0.
            if (row < 0 || PrintLanguage.toUpper() == QLatin1String("CN")) {
                PrintLanguage = QStringLiteral("Default");
                row = 0;
            }
            SelectLanguageRow(row);
            const DictLanguage& lang = DictLanguages::table()[static_cast<size_t>(row)];
            // The explicit load is needed when the popup already stands on this row, as with row 0
            // in a new window where DictIn is 0 too: LanguagePopup_Change then sees no change and
            // loads nothing.
            LoadDatabase(lang.fileName, lang.code);
        }
    } catch (const platform::NilObjectError&) {
        // The normal cursor comes back before the message opens, so the user does not answer it
        // under a wait cursor.
        platform::setArrowCursor();
        MessageOk(App::kDictionaryError(), App::kDictionaryError2(), QString());
    } catch (const platform::IndexError&) {
        platform::setArrowCursor();
        MessageOk(App::kDictionaryError(), App::kDictionaryError2(), QString());
    }
    platform::setArrowCursor();
}

void DictSearchWindow::LoadDatabase(const QString& fileName, const QString& code)
{
    const QString path = DictLanguages::resourcePath(fileName);
    // When the file is missing, the earlier dictionary and its recorded code both stay in place.
    if (!QFileInfo::exists(path)) {
        Globals::MessageOk(App::kDictionaryError(), DictLanguages::missingFileText(fileName), QString());
        return;
    }
    SQLRead(path);
    Globals::myDictionary = std::make_shared<ADictionary>(path);
    // Recorded after the new store is in place, so that the code describes the dictionary searches
    // now use.
    DictLanguages::setLoadedCode(code);
}

// ---- languages ----

void DictSearchWindow::LanguagePopup_Open()
{
    using namespace Globals;
    // Puts the popup on the row of PrintLanguage. Unlike the first load in Event_Open, this keeps
    // Chinese when it is the current language; an unknown code becomes the default.
    int row = DictLanguages::rowOfCode(PrintLanguage);
    if (row < 0) {
        PrintLanguage = QStringLiteral("Default");
        row = 0;
    }
    SelectLanguageRow(row);
}

void DictSearchWindow::LanguagePopup_Change()
{
    using namespace Globals;
    const int row = LanguagePopup->currentIndex();
    // DictIn is the row handled last, so a repeated call for the same row neither clears the found
    // list nor reloads. A negative row means that the popup has no selection.
    if (row != DictIn && row >= 0) {
        DictIn = row;
        UseButton->setEnabled(false);
        // The listed words came from the previous language's dictionary and must not be handed
        // over or defined with the new one.
        FoundList->DeleteAllRows();
        const DictLanguage& lang = DictLanguages::table()[static_cast<size_t>(row)];
        PrintLanguage = lang.code;
        const bool chinese = PrintLanguage.toUpper() == QLatin1String("CN");
        ScriptLabel->setText(ChineseScript::searchCaption(ChineseScript::current()));
        ScriptLabel->setVisible(chinese);
        // In the main search window Chinese words are not searched by a typed pattern, so its help
        // is hidden and the field locked. The field keeps its text, which FindButton_Action still
        // passes to the search.
        if (!extraWords_ && chinese) {
            StaticText7->setVisible(false);
            SearchPatternLabel->setVisible(false);
            Label2->setVisible(false);
            inData->setEnabled(false);
        }
        const QString fileName = DictLanguages::fileNameOfCode(PrintLanguage);
        if (!chinese) {
            StaticText7->setVisible(true);
            SearchPatternLabel->setVisible(true);
            Label2->setVisible(true);
            inData->setEnabled(true);
        }
        LoadDatabase(fileName, lang.code);
    }
    platform::setArrowCursor();
}

void DictSearchWindow::SQLRead(const QString& path) { DictLanguages::SQLRead(path); }

void DictSearchWindow::SQLExtractData() { DictLanguages::SQLExtractData(); }

// ---- the search ----

void DictSearchWindow::FindButton_Action()
{
    using namespace Globals;
    const QString code = PrintLanguage.toUpper();
    // The language notice appears at the first search of the run. It goes by the code of the
    // loaded dictionary, or by PrintLanguage when that code is empty, as it is after DictWnd has
    // opened a file of the user's.
    if (initmsg == 0) {
        initmsg = 1;
        const QString loaded = DictLanguages::loadedCode();
        const auto notice = DictLanguages::noticeFor(loaded.isEmpty() ? code : loaded.toUpper());
        MessageOk(notice.title, notice.text, QString());
    }
    platform::setWaitCursor();
    FoundList->DeleteAllRows();
    // Until this search has listed words there is nothing to hand over.
    SetFoundButtons(false);
    // The counts are cleared before anything can fail, so a search that ends early does not leave
    // the previous search's numbers behind.
    cnt = 0;
    MaxWords = 0;

    // "12.7 words" asks for 12. An empty field, "0.5", "-3" and "250" all fall outside 1 to 199
    // and become 199, which the field then shows. The range is checked on the double, so a huge
    // entry such as 1e300 is caught before the conversion to an integer.
    const double wanted = std::trunc(LeadingNumber(EFMaxWords->Text()));
    long long requested = 0;
    if (wanted < 1 || wanted > 199) {
        requested = 199;
        EFMaxWords->SetText(QStringLiteral("199"));
    } else {
        requested = static_cast<long long>(wanted);
    }
    MaxWords = requested;
    // An empty pattern is searched as ".*", and the field shows the user what was used.
    if (inData->Text().isEmpty())
        inData->SetText(QStringLiteral(".*"));
    const QString pattern = inData->Text();

    try {
        platform::GrowArray<QString> matches;
        ADictionary& dictionary = platform::deref(myDictionary, "dictionary");
        // One script to a Chinese search: a puzzle of the class's script, never a mix of both.
        const ADictionary::Script other = code != QLatin1String("CN") ? ADictionary::Script::Both
                                          : ChineseScript::current() == ChineseScript::Script::Traditional
                                              ? ADictionary::Script::SimplifiedOnly
                                              : ADictionary::Script::TraditionalOnly;
        // `other` is the opposite of the script in use: SimplifiedOnly when Traditional is
        // current, TraditionalOnly otherwise. Languages other than Chinese pass Both.
        const bool found = dictionary.FindInDictionary(pattern, matches, other);
        if (!found) {
            MaxWords = 0;
            MessageOk(App::kDictionaryError(), NoMatchText(), QString());
            // The text must stay equal to DictHandOver::kNoWordsRow, by which the hand-over
            // recognises the row of a failed search.
            FoundList->AddRow(QStringLiteral("No Words"));
            SetFoundButtons(false);
        } else {
            const long long n = matches.count();
            // With more matches than wanted, a random selection without repeats is listed. Since
            // MaxWords is smaller than n here, an untaken match remains for every round of the
            // loop.
            if (MaxWords < n) {
                // The list is switched back on at the end of the method, which is also reached
                // after a caught exception.
                FoundList->setEnabled(false);
                std::vector<bool> taken(static_cast<size_t>(n), false);
                const bool chinese = code == QLatin1String("CN");
                // Counted in code points, so a character stored as a surrogate pair counts once;
                // six or more make a word long.
                auto isLong = [&](long long i) { return matches.at(i).toUcs4().size() > 5; };
                long long longLeft = 0;
                if (chinese)
                    for (long long i = 0; i < n; ++i)
                        longLeft += isLong(i) ? 1 : 0;
                while (cnt < MaxWords) {
                    // Scales the random number to an index from 0 to n - 1. With n = 500, 0.999
                    // gives 499; the cap covers a result of exactly 1.0, which would give 500 and
                    // run past the end.
                    const long long idx = std::min<long long>(
                        static_cast<long long>(std::floor(platform::random().Number() * static_cast<double>(n))), n - 1);
                    if (taken[static_cast<size_t>(idx)])
                        continue;
                    const bool longWord = chinese && isLong(idx);
                    // The first ten Chinese words are long ones while long ones are left.
                    if (chinese && cnt < 10 && !longWord && longLeft > 0)
                        continue;
                    // Marked only once the word is accepted. A short Chinese word passed over
                    // above stays available for a later draw. With four long words in the matches,
                    // the first four picks are long and short ones are accepted from the fifth on.
                    taken[static_cast<size_t>(idx)] = true;
                    if (longWord)
                        --longLeft;
                    ++cnt;
                    FoundList->AddRow(matches.at(idx));
                }
            } else {
                // If 30 words were asked for and 12 match, MaxWords drops to 12, so it equals the
                // number of rows.
                MaxWords = n;
                for (long long i = 0; i < n; ++i)
                    FoundList->AddRow(matches.at(i));
                cnt = n;
            }
            // Sorting removes the order of the draw. DictHandOver::OrderByPlacement counts on it
            // when it keeps the found list's own order.
            FoundList->Sort();
            SetFoundButtons(true);
        }
    } catch (const platform::RegExException&) {
        // A malformed pattern ends here. The zero counts and the buttons switched off earlier keep
        // a partly filled list from being handed over.
        cnt = 0;
        MaxWords = 0;
        platform::setArrowCursor();
        MessageOk(App::kDictionaryError(), App::kDictionaryError3(), QString());
    } catch (const platform::NilObjectError&) {
        cnt = 0;
        MaxWords = 0;
        platform::setArrowCursor();
        MessageOk(App::kDictionaryError(), App::kDictionaryError3(), QString());
    } catch (const platform::IndexError&) {
        cnt = 0;
        MaxWords = 0;
        platform::setArrowCursor();
        MessageOk(App::kDictionaryError(), App::kDictionaryError3(), QString());
    }
    FoundList->setEnabled(true);
    platform::setArrowCursor();
}

// ---- the found-list writer ----

void DictSearchWindow::SaveDictList()
{
    using namespace Globals;
    const QString filter = QStringLiteral("text/plain (*.txt *.text)");
    const QString start = currentdir.isEmpty() ? DocumentsFolder() : currentdir;
    const QString path = platform::Dialogs::saveFile(App::kSaveMsg(), start, QStringLiteral("ZoZADizedizido.txt"),
                                                     filter, App::kFileSaveMsg());
    // Cancelling returns before currentdir is changed, so the next save starts from the same
    // place.
    if (path.isEmpty())
        return;
    currentdir = path;
    QByteArray text;
    // The whole text is collected in memory first and written in one call, so the file is not
    // touched while definitions are still being looked up.
    for (int r = 0; r < FoundList->ListCount(); ++r) {
        const QString word = FoundList->Cell(r, 0);
        QString line = word;
        // With clues chosen a row becomes "word : definition"; without a dictionary the definition
        // is replaced by a sentence saying the word is not in it.
        if (!WRadioBtn->isChecked())
            line += QStringLiteral(" : ")
                    + (myDictionary ? myDictionary->GetDefinition(word) : word + QStringLiteral(" is not in this Dictionary"));
        text += line.toUtf8();
        text += '\n';
        // Lets waiting events run between rows, so the program keeps responding during a long
        // list.
        platform::yieldToEventLoop();
    }
    QString error;
    if (!platform::SaveFile::writeAll(path, text, error))
        MessageOk(QStringLiteral("File Saving Error"), error, QString());
}
