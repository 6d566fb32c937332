#include "dictionary/currentwnd.h"

#include "dictionary/dictwnd.h"
#include "dictionary/sourcecontrols.h"
#include "gallery/apppictures.h"
#include "files/documentwindow.h"
#include "model/globals.h"
#include "platform/controls.h"
#include "platform/graphics.h"
#include "text/app.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace {

CurrentWnd* g_currentWnd = nullptr;

using SourceControls::Kind;
using SourceControls::Row;
using SourceControls::made;

// In creation and tab order; the canvas (20, 20, 75 x 75) is made between Use Current and
// Cancel.
const Row kStaticText1{Kind::Label, "StaticText1", 107, 21, 358, 64, nullptr, 12, true, false};
const Row kDictionaryButton{Kind::Button, "DictionaryButton", 122, 107, 100, 22, &App::kDictionary, 12, false, false};
const Row kOpenButton{Kind::Button, "OpenButton", 244, 107, 100, 22, &App::kFileOpen, 12, false, false};
const Row kCurrentButton{Kind::Button, "CurrentButton", 365, 107, 100, 22, &App::kUseCurrent, 12, false, false};
const Row kCancelButton{Kind::Button, "CancelButton", 20, 107, 80, 22, &App::kCancel, 12, false, false};

// The window in front when the request is made (the gallery), else the main window.
QWidget* windowInFront()
{
    if (QWidget* w = QApplication::activeWindow())
        return w;
    return DocumentWindow::exists() ? DocumentWindow::instance().widget() : nullptr;
}

} // namespace

CurrentWnd& CurrentWnd::instance()
{
    if (!g_currentWnd)
        g_currentWnd = new CurrentWnd(windowInFront());
    return *g_currentWnd;
}

bool CurrentWnd::exists() { return g_currentWnd != nullptr; }

// The window goes with its parent too; the accessor must not hand out a destroyed one.
CurrentWnd::~CurrentWnd()
{
    if (g_currentWnd == this)
        g_currentWnd = nullptr;
}

CurrentWnd::CurrentWnd(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("CurrentWnd"));
    setWindowTitle(App::kCurrentTitle());
    resize(485, 151);
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);

    StaticText1 = made<QLabel>(kStaticText1, this);
    DictionaryButton = made<QPushButton>(kDictionaryButton, this);
    OpenButton = made<QPushButton>(kOpenButton, this);
    OpenButton->setToolTip(App::kOpenBtn());
    CurrentButton = made<QPushButton>(kCurrentButton, this);
    CurrentButton->setToolTip(App::kUseCurrentHelp());
    CurrentButton->setDefault(true);
    Canvas1 = new platform::Canvas(this);
    Canvas1->setObjectName(QStringLiteral("Canvas1"));
    Canvas1->setGeometry(20, 20, 75, 75);
    Canvas1->setFocusPolicy(Qt::NoFocus);
    // The backdrop at its own size in the top-left corner, then the paint handler.
    Canvas1->SetBackdrop(AppPictures::hat60());
    Canvas1->onPaint = [this](platform::Graphics& g) { Canvas1_Paint(g); };
    CancelButton = made<QPushButton>(kCancelButton, this);

    setTabOrder(DictionaryButton, OpenButton);
    setTabOrder(OpenButton, CurrentButton);
    setTabOrder(CurrentButton, CancelButton);

    connect(DictionaryButton, &QPushButton::clicked, this, [this] { DictionaryButton_Action(); });
    connect(OpenButton, &QPushButton::clicked, this, [this] { OpenButton_Action(); });
    connect(CurrentButton, &QPushButton::clicked, this, [this] { CurrentButton_Action(); });
    connect(CancelButton, &QPushButton::clicked, this, [this] { CancelButton_Action(); });
}

void CurrentWnd::Show()
{
    if (!opened_) {
        opened_ = true;
        Event_Open();
    }
    platform::showModalOverParent(*this);
}

void CurrentWnd::Close()
{
    if (closing_)
        return;
    closing_ = true;
    if (g_currentWnd == this)
        g_currentWnd = nullptr;
    hide();
    deleteLater();
}

void CurrentWnd::reject() { CancelButton_Action(); }

void CurrentWnd::closeEvent(QCloseEvent* e)
{
    // The close box runs no handler: the chosen type stays.
    e->accept();
    Close();
}

QString CurrentWnd::InstructionFor(long long type)
{
    switch (type) {
    case 1: return App::kWorksheetMsg12();
    case 2: return App::kWorksheetMsg();
    case 3: return App::kWorksheetMsg1();
    // Open... is off for the no-peeky crossword: its request names only the two sources it
    // has, in the form of the other types' texts.
    case 4:
        return QStringLiteral("Create No Peeky Crossword Puzzle - Use the Current wordlist or create a Dictionary "
                              "wordlist for this No Peeky Crossword Puzzle.\n");
    case 5: return App::kWorksheetMsg3();
    case 6: return App::kWorksheetMsg4();
    case 7: return App::kWorksheetMsg5();
    case 8: return App::kWorksheetMsg6();
    case 9: return App::kWorksheetMsg7();
    case 10: return App::kWorksheetMsg8();
    case 11: return App::kWorksheetMsg9();
    case 12: return App::kWorksheetMsg10();
    case 13: return App::kWorksheetMsg11();
    case 15:
        return QStringLiteral("Create Word Scramble Puzzle - Use the Current wordlist, Open a New wordlist or create a "
                              "Dictionary wordlist for this Word Scramble Puzzle.");
    default: return QString();
    }
}

void CurrentWnd::Event_Open()
{
    using namespace Globals;
    if (totalwords == 0)
        CurrentButton->setEnabled(false);
    // These types take no plain word list: clues are needed, or the type builds on the
    // current crossword.
    if (Pworksheet == 4 || Pworksheet == 9 || Pworksheet == 11 || Pworksheet == 12)
        OpenButton->setEnabled(false);
    const QString text = InstructionFor(worksheet);
    if (!text.isEmpty())
        StaticText1->setText(text);
}

void CurrentWnd::DictionaryButton_Action()
{
    Close();
    Globals::loadpuzzle = 0;
    Globals::currentclueless = 0;
    DictWnd::instance().ShowModalWithin(DocumentWindow::instance().widget());
}

void CurrentWnd::Canvas1_Paint(platform::Graphics& g)
{
    (void)g;
}

void CurrentWnd::CancelButton_Action()
{
    Close();
    Globals::worksheet = 1;
}
