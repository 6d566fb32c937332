#include "dictionary/autownd.h"

#include "dictionary/dictwnd.h"
#include "dictionary/savechanges.h"
#include "dictionary/sourcecontrols.h"
#include "gallery/apppictures.h"
#include "files/documentwindow.h"
#include "model/globals.h"
#include "platform/controls.h"
#include "text/app.h"
#include "wordlists/listcommands.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>

namespace {

AutoWnd* g_autoWnd = nullptr;

using SourceControls::Kind;
using SourceControls::Row;
using SourceControls::made;

// In creation order; the picture's well comes last.
const Row kControls[] = {
    {Kind::Button, "WordlistBtn", 329, 110, 166, 22, &App::kWordlistOnly, 12, false, false},
    {Kind::Button, "DictBtn", 329, 195, 166, 22, &App::kDictionary, 12, false, false},
    {Kind::Button, "PushButton4", 362, 237, 100, 22, &App::kCancel, 12, false, true},
    {Kind::Label, "StaticText1", 29, 101, 288, 40, &App::kAutoInstruct2, 12, false, false},
    {Kind::Label, "StaticText3", 29, 195, 288, 22, &App::kAutoInstruct4, 12, false, false},
    {Kind::Label, "StaticText4", 134, 33, 361, 55, &App::kAutoInstruct1, 12, true, false},
    {Kind::Button, "WordlistClueBtn", 329, 152, 166, 22, &App::kWordlistClues, 12, false, false},
    {Kind::Label, "Label1", 29, 143, 288, 40, &App::kAutoInstruct3, 12, false, false},
    {Kind::Label, "ImageWell1", 29, 20, 75, 75, nullptr, 12, false, false},
};

} // namespace

AutoWnd& AutoWnd::instance()
{
    if (!g_autoWnd)
        g_autoWnd = new AutoWnd(DocumentWindow::exists() ? DocumentWindow::instance().widget() : nullptr);
    return *g_autoWnd;
}

bool AutoWnd::exists() { return g_autoWnd != nullptr; }

// The window goes with its parent too; the accessor must not hand out a destroyed one.
AutoWnd::~AutoWnd()
{
    if (g_autoWnd == this)
        g_autoWnd = nullptr;
}

AutoWnd::AutoWnd(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("AutoWnd"));
    setWindowTitle(QStringLiteral("Auto-Create Crossword"));
    setFixedSize(515, 281);
    setSizeGripEnabled(false);

    WordlistBtn = made<QPushButton>(kControls[0], this);
    DictBtn = made<QPushButton>(kControls[1], this);
    PushButton4 = made<QPushButton>(kControls[2], this);
    StaticText1 = made<QLabel>(kControls[3], this);
    StaticText3 = made<QLabel>(kControls[4], this);
    StaticText4 = made<QLabel>(kControls[5], this);
    WordlistClueBtn = made<QPushButton>(kControls[6], this);
    Label1 = made<QLabel>(kControls[7], this);
    ImageWell1 = made<QLabel>(kControls[8], this);
    ImageWell1->setAlignment(Qt::AlignCenter);
    platform::setImage(ImageWell1, AppPictures::auto60());

    // Tab goes down the rows as they stand on screen, and Enter (or Return) presses the button
    // that has the focus: no button is the window's default otherwise.
    setTabOrder(WordlistBtn, WordlistClueBtn);
    setTabOrder(WordlistClueBtn, DictBtn);
    setTabOrder(DictBtn, PushButton4);
    for (QPushButton* b : {WordlistBtn, WordlistClueBtn, DictBtn, PushButton4})
        b->setAutoDefault(true);

    connect(WordlistBtn, &QPushButton::clicked, this, [this] { WordlistBtn_Action(); });
    connect(DictBtn, &QPushButton::clicked, this, [this] { DictBtn_Action(); });
    connect(PushButton4, &QPushButton::clicked, this, [this] { PushButton4_Action(); });
    connect(WordlistClueBtn, &QPushButton::clicked, this, [this] { WordlistClueBtn_Action(); });
}

void AutoWnd::Show()
{
    // The toolbar's Auto asks the save prompt before it shows the window; a source chosen here
    // is the rest of that command, which asks once. Save has saved, Cancel never gets here.
    if (SaveChanges::answerOfThisTurn() == QLatin1String("DontSave"))
        answered_ = SaveChanges::answerOfThisTurn();
    platform::showModalOverParent(*this);
}

void AutoWnd::Close()
{
    if (closing_)
        return;
    closing_ = true;
    if (g_autoWnd == this)
        g_autoWnd = nullptr;
    hide();
    deleteLater();
}

void AutoWnd::reject() { PushButton4_Action(); }

void AutoWnd::closeEvent(QCloseEvent* e)
{
    e->accept();
    Close();
}

void AutoWnd::WordlistBtn_Action()
{
    const SaveChanges::Standing asked(answered_);
    Close();
    Globals::worksheet = 1;
    // The list replaces the puzzle: unsaved work is offered for saving first.
    if (!DocumentWindow::instance().savePrompt())
        return;
    WordLists::loadList();
}

void AutoWnd::WordlistClueBtn_Action()
{
    const SaveChanges::Standing asked(answered_);
    Close();
    Globals::worksheet = 1;
    // The same as File > Import Word/Clue List: its save prompt (with no placed words "Save"
    // writes nothing, and the document keeps its name until a list is read), then the list.
    DocumentWindow::instance().menuCommand(QStringLiteral("FileImportWordClue"));
}

void AutoWnd::DictBtn_Action()
{
    const QString answered = answered_;
    Close();
    // The window makes standard crosswords: the found words go to one, whatever type the
    // gallery left behind. The hand-over asks the save prompt itself, unless it was asked
    // already for this command: the answer stands while the search window is there.
    Globals::worksheet = 1;
    DictWnd& search = DictWnd::instance();
    SaveChanges::standWhile(search, answered);
    search.ShowModalWithin(DocumentWindow::instance().widget());
}

void AutoWnd::PushButton4_Action() { Close(); }
