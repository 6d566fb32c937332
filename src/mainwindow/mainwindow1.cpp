#include "mainwindow/mainwindow1.h"

#include "model/globals.h"
#include "model/messages.h"
#include "platform/graphics.h"
#include "platform/random.h"
#include "text/app.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {
MainWindow1* g_instance = nullptr;
}

MainWindow1& MainWindow1::instance()
{
    if (!g_instance) {
        g_instance = new MainWindow1();
        g_instance->Event_Open();
    }
    return *g_instance;
}

bool MainWindow1::exists() { return g_instance != nullptr; }

MainWindow1::MainWindow1()
{
    setWindowTitle(QStringLiteral("Vorpalix"));
    buildControls();
}

void MainWindow1::buildControls()
{
    auto* central = new QWidget(this);
    auto* outer = new QHBoxLayout(central);
    auto* left = new QVBoxLayout();

    EFHelp = new platform::TextField(central);
    EFHelp->setObjectName(QStringLiteral("EFHelp"));
    EFHelp->setPlaceholderText(App::kEnterWordsHere());
    EFHelp->setAlignment(Qt::AlignCenter);
    left->addWidget(EFHelp);

    TabPanel1 = new platform::TabPanel(central);
    TabPanel1->setObjectName(QStringLiteral("TabPanel1"));
    ListBox1 = new platform::ListBox(TabPanel1);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox2 = new platform::ListBox(TabPanel1);
    ListBox2->setObjectName(QStringLiteral("ListBox2"));
    TabPanel1->addTab(ListBox1, App::kWordList() + QStringLiteral(" (0)"));
    TabPanel1->addTab(ListBox2, App::kUnused() + QStringLiteral(" (0)"));
    left->addWidget(TabPanel1, 1);

    CurrentClueEF = new platform::TextField(central);
    CurrentClueEF->setObjectName(QStringLiteral("CurrentClueEF"));
    left->addWidget(CurrentClueEF);

    SizeEF = new platform::TextField(central);
    SizeEF->setObjectName(QStringLiteral("SizeEF"));
    SizeEF->setReadOnly(true);
    left->addWidget(SizeEF);

    Canvas1 = new platform::Canvas(central);
    Canvas1->setObjectName(QStringLiteral("Canvas1"));
    Canvas1->setMinimumSize(400, 320);
    Canvas1->onPaint = [this](platform::Graphics& g) { paintGrid(g); };

    outer->addLayout(left, 1);
    outer->addWidget(Canvas1, 3);
    setCentralWidget(central);

    ListBox1->onChange = [this] { ListBox1_Change(); };
    buildMenus();
    resize(800, 540);
}

void MainWindow1::Event_Open()
{
    using namespace Globals;
    oldx = 800;
    oldy = 540;
    quitflag = false;
    ShowHelp = true;
    showgrid = true;
    Init();
    // Until the preferences file can be read, start with the values it would give when missing.
    ApplyNoPreferencesDefaults();
    drawgrid4();
}

void MainWindow1::Init()
{
    using namespace Globals;
    xzone = 25;
    yzone = 20;
    wordir(0) = 2;
    wordir(1) = 4;
    wordir(2) = 8;
    lettercase = 1;
    totalwords = 0;
    wcnt = 0;
    worksheet = 1;
    Pworksheet = 2;
    wordplacement = 0;
    wordlisttype = 1;
    loadpuzzle = 0;
    Lines = 2;
    level = 1;
    answerlength = true;
    pad = QStringLiteral("     ");
    newbmp = 2;
    puzzlefont = QStringLiteral("Arial");
    srego = false;
    sarego = false;
    noexportselected = false;
    fillletters();
}

void MainWindow1::fillletters()
{
    for (int c = 0; c <= 25; ++c)
        for (int r = 0; r <= 20; ++r)
            Globals::fill(c, r) = QString(QChar(65 + static_cast<int>(platform::random().Number() * 26)));
}

void MainWindow1::newfw()
{
    using namespace Globals;
    ListBox1->DeleteAllRows();
    ListBox2->DeleteAllRows();
    totalwords = 0;
    applyshape = 0;
    ucnt = 0;
    usearch = 0;
    wcnt = 0;
    for (int i = 0; i <= 200; ++i) {
        list(i).clear();
        listd(i) = 0;
        listx(i) = 0;
        listy(i) = 0;
        words(i).clear();
        ulist(i).clear();
        clues(i).clear();
        clist(i).clear();
        clisttemp(i).clear();
    }
    letter.fill(QString());
    mletter.fill(QString());
    grid.fill(0);
    shapegrid.fill(0);
    GridSelected.fill(false);
    xzone = 25;
    yzone = 20;
    direction = 0;
    lettercase = 1;
    Puzzleshape = 0;
    loadpuzzle = 0;
    worksheet = 1;
    showgrid = true;
    if (newbmp == 1 && regen == 0) {
        gposition = 0;
        Clipart.reset();
    }
    newbmp = 2;
    regen = 1;
    currentfile.clear();
    Puzzletitle = QStringLiteral("Crossword Puzzle");
    savepuzzletitle = Puzzletitle;
    instructions = App::kInstruct();
    saveinstructions = instructions;
    srego = false;
    sarego = false;
    savevolfile.clear();
    gsavecrossword = false;
    noexportselected = false;
    TabPanel1->SetCaption(0, App::kWordList() + QStringLiteral(" (0)"));
    TabPanel1->SetCaption(1, App::kUnused() + QStringLiteral(" (0)"));
    Canvas1->Invalidate(true);
}

void MainWindow1::ListBox1_Change()
{
    using namespace Globals;
    pick = ListBox1->ListIndex() + 1;
    CurrentClueEF->SetText(clist(pick));
    highlightword();
    ListBox1->viewport()->update();
}

bool MainWindow1::Event_CancelClose()
{
    using namespace Globals;
    if (AlreadyDoneSaveCheck)
        return true;
    if (!SaveCheck())
        return false;
    AlreadyDoneSaveCheck = true;
    return true;
}

void MainWindow1::closeEvent(QCloseEvent* e)
{
    if (Event_CancelClose()) {
        e->accept();
        QApplication::quit();
    } else {
        e->ignore();
    }
}
