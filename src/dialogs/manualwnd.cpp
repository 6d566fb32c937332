#include "dialogs/manualwnd.h"

#include "dialogs/selectallfield.h"
#include "files/documentwindow.h"
#include "gallery/apppictures.h"
#include "model/casing.h"
#include "model/fill.h"
#include "model/globals.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/graphics.h"
#include "platform/system.h"
#include "platform/windowcontrols.h"
#include "text/app.h"
#include "text/letters.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace {

ManualWnd* g_manual = nullptr;

// Arial at 12 (the project's sizes are pixels), as every control of the dialog.
void useArial12(QWidget* w, bool bold = false)
{
    QFont f = w->font();
    f.setFamily(platform::Graphics::mapFamily(QStringLiteral("Arial")));
    f.setBold(bold);
    w->setFont(f);
    platform::SetTextSize(w, 12);
}

QLabel* label(QWidget* parent, const char* name, const QString& text, const QRect& r, Qt::Alignment align)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    l->setGeometry(r);
    l->setAlignment(align);
    useArial12(l, true);
    return l;
}

QPushButton* button(QWidget* parent, const char* name, const QString& caption, const QRect& r)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    b->setGeometry(r);
    useArial12(b);
    return b;
}

// Takes the first entry equal to `word` (letter case ignored) out of words and clues together;
// the tables stay without gaps and the vacated last entry is emptied. False when none is equal.
bool removeFromWordList(const QString& word)
{
    using namespace Globals;
    for (Integer i = 1; i <= wcnt; ++i) {
        if (words(i).compare(word, Qt::CaseInsensitive) != 0)
            continue;
        for (Integer k = i; k < wcnt; ++k) {
            words(k) = words(k + 1);
            clues(k) = clues(k + 1);
        }
        words(wcnt).clear();
        clues(wcnt).clear();
        wcnt -= 1;
        return true;
    }
    return false;
}

// True when `word` is one of the placed words (letter case ignored).
bool isPlaced(const QString& word)
{
    using namespace Globals;
    for (Integer k = 1; k <= totalwords; ++k)
        if (sameWord(list(k), word, PrintLanguage))
            return true;
    return false;
}

} // namespace

ManualWnd& ManualWnd::instance()
{
    if (!g_manual)
        g_manual = new ManualWnd();
    return *g_manual;
}

bool ManualWnd::exists() { return g_manual != nullptr; }

void ManualWnd::Show()
{
    ManualWnd& w = instance();
    w.show();
    w.raise();
}

ManualWnd::ManualWnd()
    : QDialog(DocumentWindow::exists() ? DocumentWindow::instance().widget() : nullptr,
              Qt::Sheet | Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    Layout();
    _CreateControls0();
    connect(this, &QDialog::finished, this, [this] {
        if (g_manual == this)
            g_manual = nullptr;
        deleteLater();
    });
    Event_Open();
    if (QWidget* main = parentWidget())
        move(main->geometry().center() - rect().center());
}

ManualWnd::~ManualWnd()
{
    if (g_manual == this)
        g_manual = nullptr;
}

void ManualWnd::Layout()
{
    setObjectName(QStringLiteral("ManualWnd"));
    setWindowTitle(App::kManualTitle());
    setWindowModality(Qt::WindowModal);
    setFixedSize(517, 225);
}

void ManualWnd::_CreateControls0()
{
    ImageWell1 = new QLabel(this);
    ImageWell1->setObjectName(QStringLiteral("ImageWell1"));
    ImageWell1->setGeometry(16, 20, 75, 75);
    ImageWell1->setAlignment(Qt::AlignCenter);
    platform::setImage(ImageWell1, AppPictures::manual60(), QSize(75, 75));

    StaticText1 = label(this, "StaticText1", App::kManualAdd(), QRect(103, 18, 394, 110), Qt::AlignLeft | Qt::AlignTop);
    StaticText1->setWordWrap(true);
    StaticText3 = label(this, "StaticText3", App::kManualEnterWord(), QRect(67, 144, 100, 20),
                        Qt::AlignRight | Qt::AlignVCenter);

    ManualEF = new SelectAllField(this);
    ManualEF->setObjectName(QStringLiteral("ManualEF"));
    ManualEF->setGeometry(179, 143, 150, 22);
    useArial12(ManualEF);

    StaticText2 = label(this, "StaticText2", App::kManualDirection(), QRect(344, 143, 62, 20),
                        Qt::AlignLeft | Qt::AlignVCenter);

    PopupMenu1 = new QComboBox(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    PopupMenu1->setGeometry(409, 143, 88, 22);
    PopupMenu1->addItems({App::kVertical(), App::kHorizontal()});
    PopupMenu1->setCurrentIndex(0);
    useArial12(PopupMenu1);
    // Each label names the control beside it to a screen reader.
    StaticText3->setBuddy(ManualEF);
    StaticText2->setBuddy(PopupMenu1);

    PushButton2 = button(this, "PushButton2", App::kCancel(), QRect(315, 183, 90, 22));
    PushButton1 = button(this, "PushButton1", App::kManualOK(), QRect(417, 183, 80, 22));
    PushButton1->setDefault(true);

    setTabOrder(PushButton1, PushButton2);
    setTabOrder(PushButton2, ManualEF);
    setTabOrder(ManualEF, PopupMenu1);
    connect(PushButton1, &QPushButton::clicked, this, [this] { PushButton1_Action(); });
    connect(PushButton2, &QPushButton::clicked, this, [this] { PushButton2_Action(); });
    connect(PopupMenu1, &QComboBox::currentIndexChanged, this, [this] { PopupMenu1_Change(); });
}

void ManualWnd::Event_Open()
{
    using namespace Globals;
    manualtries = 0;
    pdir = 1;
    if (!manualtext.isEmpty())
        ManualEF->SetText(manualtext);
}

void ManualWnd::PopupMenu1_Change() { Globals::pdir = PopupMenu1->currentIndex() + 1; }

void ManualWnd::PushButton1_Action()
{
    using namespace Globals;
    DocumentWindow& w = DocumentWindow::instance();
    const QStringList unused = w.rows(DocumentWindow::WordList::Unused);
    // Cleaned and composed as a word typed in the entry box is, so that a letter typed as its
    // base and an accent, or with an invisible character pasted in, takes one cell.
    const QString word = upperWord(Letters::composed(ManualEF->Text()), PrintLanguage);
    // An empty field gives nothing to place: nothing is taken out or added, and manual mode
    // is not armed.
    if (word.isEmpty()) {
        reject();
        return;
    }
    // A character no cell can hold (an accent with no letter before it, a character of two
    // UTF-16 units) would put half a letter in a cell: refused as the entry box refuses it,
    // with a beep, and the window stays open on the word to mend it.
    if (Letters::holdsNonCellCharacter(word)) {
        platform::beep();
        ManualEF->SetFocus();
        return;
    }

    // A typed word that stands in the Unused list is that word, as if its row had been
    // chosen: it leaves the list with its clue, and the retry after the placement cannot
    // place it a second time.
    if (!sameWord(manualtext, word, PrintLanguage)) {
        for (int row = 0; row < unused.size(); ++row) {
            if (sameWord(unused[row], word, PrintLanguage)) {
                manualtext = unused[row];
                upick = row;
                break;
            }
        }
    }
    // A typed word that is already placed: the entry box's double-entry question; only a
    // confirmed duplicate goes on, as it does there.
    if (!sameWord(manualtext, word, PrintLanguage) && isPlaced(word)) {
        const int pressed = platform::Dialogs::message(App::kErrorAlert5(), App::kErrorAlert6(), 0,
                                                       {{App::kManualOK(), platform::ButtonRole::Action},
                                                        {App::kCancel(), platform::ButtonRole::Cancel}});
        if (pressed != 0) {
            ManualEF->SetFocus();
            return;
        }
    }

    currentclue.clear();
    if (!manualtext.isEmpty()) {
        for (Integer i = 1; i <= wcnt; ++i)
            if (sameWord(words(i), manualtext, PrintLanguage))
                currentclue = clues(i);
    }

    if (!manualtext.isEmpty() && upick >= 0 && upick < ucnt && upick < unused.size()) {
        removeFromWordList(manualtext);
        Globals::ForgetUnused(unused[static_cast<int>(upick)]);
        w.takeUnusedRow(static_cast<int>(upick));
        upick -= 1;
        manualtext.clear();
    }

    // The word list is full: there is no entry left for the word.
    if (wcnt >= words.ubound()) {
        reject();
        return;
    }

    currword = word;
    wcnt += 1;
    // The last placed word stays selected (never a row past the end); its clue is not shown
    // while another word waits for its cell.
    if (const auto placed = w.rows(DocumentWindow::WordList::Placed).size(); placed > 0)
        w.selectPlacedRow(static_cast<int>(placed) - 1);
    pick = totalwords;
    w.showText(DocumentWindow::Field::Clue, QString());
    w.showText(DocumentWindow::Field::WordEntry, QString());
    w.giveFocus(DocumentWindow::Focus::WordEntry);
    words(wcnt) = currword;
    accept();
    gsavecrossword = true;
    srego = true;
    w.setOffered(DocumentWindow::Offer::ListExports, true);
    saveaction = 2;
    if (newbmp == 1) {
        newbmp = 0;
        showgrid = true;
        w.repaintNow(DocumentWindow::View::Grid);
    }
    manualmode = 1;
}

void ManualWnd::PushButton2_Action() { reject(); }

void ManualWnd::reject()
{
    Globals::manualmode = 0;
    QDialog::reject();
}
