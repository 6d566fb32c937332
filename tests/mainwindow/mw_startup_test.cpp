// Start-up bounds, the resizer, the preferences reader and the backdrop's looks.
#include "common/testing.h"

#include "mainwindow/mainwindow1.h"
#include "mainwindow/mw_geometry.h"
#include "prefs/prefsreader.h"
#include "model/globals.h"
#include "platform/resizer.h"

#include <QAbstractEventDispatcher>
#include <QBuffer>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QMainWindow>
#include <QProcess>
#include <QResizeEvent>
#include <QScreen>

#include <climits>
#include <cmath>
#include <memory>
#include <vector>

using namespace Globals;
using MainWindowFiles::StoredBounds;
using MainWindowGeometry::Bounds;
using MainWindowGeometry::startBounds;

namespace {

TEST(StartBoundsTest, TableOfStoredAndDefaultBounds)
{
    const QSize minS(800, 611), maxS(5120, 2048);
    const QRect bottomBar(0, 0, 1920, 1040);
    const QRect topBar(0, 40, 1920, 1040);
    const Bounds defaults{96, 0, 1728, 832};
    const struct {
        const char* what;
        QRect available;
        std::optional<StoredBounds> stored; // width, height, top, left
        Bounds expected;                    // left, top, width, height
    } cases[] = {
        {"no file", bottomBar, std::nullopt, defaults},
        {"kept", bottomBar, StoredBounds{1000, 700, 50, 100}, {100, 50, 1000, 700}},
        {"left negative", bottomBar, StoredBounds{1000, 700, 50, -5}, defaults},
        {"right edge exactly", bottomBar, StoredBounds{1000, 700, 50, 920}, {920, 50, 1000, 700}},
        {"one past the right edge", bottomBar, StoredBounds{1000, 700, 50, 921}, defaults},
        {"top negative", bottomBar, StoredBounds{1000, 700, -20, 100}, {100, -20, 1000, 700}},
        {"below the bottom", bottomBar, StoredBounds{1000, 700, 341, 100}, defaults},
        {"task bar at the top", topBar, std::nullopt, {96, 80, 1728, 832}},
        {"1366 wide", QRect(0, 0, 1366, 728), std::nullopt, {68, 0, 1229, 611}},
        {"stored smaller than the window allows", bottomBar, StoredBounds{300, 200, 10, 10}, {10, 10, 800, 611}},
        // Values no window has: the sums of the bounds test must not overflow.
        {"left at the largest whole number", bottomBar, StoredBounds{2, 4, 1, INT_MAX}, defaults},
        {"top at the largest whole number", bottomBar, StoredBounds{1000, 700, INT_MAX, 100}, defaults},
        {"top at the smallest whole number", bottomBar, StoredBounds{1000, 700, INT_MIN, 100}, defaults},
        {"width at the largest whole number", bottomBar, StoredBounds{INT_MAX, 700, 50, 100}, defaults},
        {"height at the smallest whole number", bottomBar, StoredBounds{1000, INT_MIN, 50, 100}, defaults},
    };
    for (const auto& c : cases)
        EXPECT_EQ(startBounds(c.available, c.stored, minS, maxS), c.expected) << c.what;
}

TEST(StartBoundsTest, WindowFileLinesAreFourWholeNumbers)
{
    const struct {
        const char* text;
        std::optional<StoredBounds> expected;
    } cases[] = {
        {"1000\n700\n50\n100\n", StoredBounds{1000, 700, 50, 100}},
        {"1000\n700\n-20\n-5\nextra\n9\n", StoredBounds{1000, 700, -20, -5}},
        {"1000\n700\n50\n", std::nullopt},
        {"1000\nwide\n50\n100\n", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        QByteArray data(c.text);
        QBuffer buf(&data);
        buf.open(QIODevice::ReadOnly);
        const auto got = MainWindowFiles::readWindowFile(buf);
        ASSERT_EQ(got.has_value(), c.expected.has_value()) << c.text;
        if (got) {
            EXPECT_EQ(got->width, c.expected->width);
            EXPECT_EQ(got->left, c.expected->left);
            EXPECT_EQ(got->top, c.expected->top);
        }
    }
    QByteArray out;
    QBuffer ob(&out);
    ob.open(QIODevice::WriteOnly);
    MainWindowFiles::writeWindowFile(ob, {1000, 700, -20, 5});
    EXPECT_EQ(out, QByteArray("1000\n700\n-20\n5\n"));
}

class ResizeTest : public vpxtest::ProgramTest {
protected:
    void TearDown() override
    {
        // Back to the laid-out places for the tests that follow.
        MainWindow1::displayWidthOverride = 1920;
        MainWindow1& w = MainWindow1::instance();
        w.contentArea()->resize(800, 611);
        w.Event_Resized();
        MainWindow1::displayWidthOverride = 0;
        vpxtest::ProgramTest::TearDown();
    }
};

TEST_F(ResizeTest, ControlsAndTextSizesFollowTheWindow)
{
    MainWindow1& w = MainWindow1::instance();
    MainWindow1::displayWidthOverride = 1920;
    w.contentArea()->resize(1600, 1222); // twice the laid-out size
    w.Event_Resized();
    EXPECT_EQ(w.EFHelp->geometry(), QRect(1168, 54, 320, 48));
    EXPECT_EQ(w.RoundRectangle1->geometry(), QRect(40, 120, 1520, 1062));
    EXPECT_NEAR(TextSize(w.EFHelp), 48 / 3.0 * 2 + 1, 0.01);
    EXPECT_NEAR(TextSize(w.StaticText1), 24, 0.01);
    EXPECT_EQ(pad, " ");

    // 25 pixels high gives fractional sizes.
    w.contentArea()->resize(800, 637);
    w.Event_Resized();
    ASSERT_EQ(w.EFHelp->height(), 25);
    EXPECT_NEAR(TextSize(w.EFHelp), 17.6667, 0.001);
    EXPECT_NEAR(TextSize(w.SizeLabel), 12.5, 0.001);
}

// Counts the font changes a widget receives.
class FontChangeCounter : public QObject {
public:
    explicit FontChangeCounter(QWidget* w) { w->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::FontChange)
            ++count;
        return false;
    }
};

TEST_F(ResizeTest, EntryRowGetsOnlyItsFinalTextSize)
{
    // The six text sizes that follow the entry box's height are set once per resize: a
    // size the resizer would give them first is thrown away at once and only costs a font.
    MainWindow1& w = MainWindow1::instance();
    MainWindow1::displayWidthOverride = 1920;
    QWidget* const six[] = {w.EFHelp, w.CurrentClueEF, w.SizeEF, w.StaticText1, w.StaticText2, w.SizeLabel};
    const char* const names[] = {"EFHelp", "CurrentClueEF", "SizeEF", "StaticText1", "StaticText2", "SizeLabel"};
    std::vector<std::unique_ptr<FontChangeCounter>> counters;
    for (QWidget* c : six)
        counters.push_back(std::make_unique<FontChangeCounter>(c));
    const double tabsBefore = w.TabPanel1->font().pointSizeF();

    // 1200 x 900 against the laid-out 800 x 611: the smaller ratio is 900 / 611, so the
    // resizer's size (12 x 1.473 = 17.68) differs from both the start-up and the final ones.
    w.contentArea()->resize(1200, 900);
    w.Event_Resized();
    ASSERT_EQ(w.EFHelp->height(), 35); // 24 x 900 / 611, rounded
    for (size_t i = 0; i < counters.size(); ++i)
        EXPECT_EQ(counters[i]->count, 1) << names[i];
    EXPECT_NEAR(TextSize(w.EFHelp), 35 / 3.0 * 2 + 1, 0.001);
    EXPECT_NEAR(TextSize(w.SizeEF), 35 / 3.0 * 2 + 1, 0.001);
    EXPECT_NEAR(TextSize(w.CurrentClueEF), 35 / 3.0 * 2 + 1, 0.001);
    for (QWidget* label : {six[3], six[4], six[5]})
        EXPECT_NEAR(TextSize(label), 17.5, 0.001) << label->objectName().toStdString();
    // The other controls still scale by the smaller ratio.
    EXPECT_NEAR(w.TabPanel1->font().pointSizeF(), tabsBefore * 900 / 611, 0.001);
    EXPECT_EQ(w.StaticText1->geometry(), QRect(66, 13, 368, 27));
}

TEST_F(ResizeTest, ANarrowDisplayOnlyRedrawsTheGrid)
{
    MainWindow1& w = MainWindow1::instance();
    MainWindow1::displayWidthOverride = 800;
    pad = "     ";
    w.contentArea()->resize(1600, 1222);
    Buffpicture.reset();
    w.Event_Resized();
    EXPECT_EQ(w.EFHelp->geometry(), QRect(584, 27, 160, 24));
    EXPECT_EQ(pad, "     ");
    EXPECT_TRUE(Buffpicture);
}

// Counts the resize events a widget receives, and the paints.
class EventCounter : public QObject {
public:
    explicit EventCounter(QWidget* w) { w->installEventFilter(this); }
    int resizes = 0, paints = 0;
    QSize last;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Resize) {
            ++resizes;
            last = static_cast<QResizeEvent*>(e)->size();
        }
        paints += e->type() == QEvent::Paint;
        return false;
    }
};

// Delivers what the show set going (the expose, the resizes, the paints and whatever they
// post in turn) until a round of the queue finds nothing left to do. Bounded by rounds: a
// window that posted work forever would fail its test's count, not hang it.
void runEventsUntilIdle()
{
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    for (int round = 0; round < 1000; ++round) {
        QCoreApplication::sendPostedEvents();
        if (!dispatcher->processEvents(QEventLoop::AllEvents))
            break;
    }
}

TEST(SettleBeforeShowTest, TheResizesOfTheShowAreHandedOverOnceBeforeIt)
{
    QMainWindow window;
    auto* content = new QWidget;
    window.setCentralWidget(content);
    window.resize(300, 200);
    window.layout()->activate();
    EventCounter seen(content);
    window.resize(640, 480);
    EXPECT_TRUE(MainWindowGeometry::settleBeforeShow(window, *content));
    EXPECT_EQ(content->size(), QSize(640, 480)) << "the window laid out at its new size";
    EXPECT_EQ(seen.resizes, 1);
    EXPECT_EQ(seen.last, QSize(640, 480));
    EXPECT_FALSE(MainWindowGeometry::settling());
    EXPECT_FALSE(MainWindowGeometry::settleBeforeShow(window, *content)) << "nothing is left to hand over";

    window.show();
    runEventsUntilIdle();
    EXPECT_EQ(seen.resizes, 1) << "the show handed the content its resize a second time";
    window.resize(700, 500);
    EXPECT_FALSE(MainWindowGeometry::settleBeforeShow(window, *content)) << "a shown window gets its own resizes";
    window.hide();
}

// The window opens once a run. Opened already by an earlier test of this run, a test of its
// opening runs in a run of this program of its own, with that test alone: answers whether it did.
bool ranAloneOnceTheWindowIsOpen()
{
    if (!MainWindow1::exists())
        return false;
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    QProcess alone;
    alone.setProcessChannelMode(QProcess::MergedChannels);
    alone.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=%1.%2").arg(QLatin1String(test->test_suite_name()),
                                                            QLatin1String(test->name()))});
    EXPECT_TRUE(alone.waitForFinished(-1));
    const QString output = QString::fromLocal8Bit(alone.readAll());
    EXPECT_EQ(alone.exitCode(), 0) << output.toStdString();
    EXPECT_TRUE(output.contains(QLatin1String("[  PASSED  ] 1 test."))) << output.toStdString();
    return true;
}

// The window opening on the test's screen: 800 x 600 gives the laid-out size (the canvas
// 508 x 464); the CTest entry mainwindow.OpeningOnALargeScreen runs it on a screen of
// 1280 x 1024, where the window opens at 1152 x 819 (nine and eight tenths), its content
// 1152 wide below the menu bar and the toolbar (743 high with bars of 19 and 57; the bars are
// as high as the face standing in for the menus' font makes them), and the canvas scales by
// the content's share of the laid-out 800 x 611: 508 x 1152 / 800 = 731.5 -> 732 by
// 464 x 743 / 611 = 564.3 -> 564. Either way the grid is rendered once, on opening, at the
// size shown, and the first paint copies that render.
TEST(OpeningTest, TheGridIsRenderedOnceAtTheSizeItIsShownAt)
{
    if (ranAloneOnceTheWindowIsOpen())
        return;
    const bool large = QGuiApplication::primaryScreen()->availableGeometry().width() > 800;
    MainWindow1& w = MainWindow1::instance(); // opens the window, hidden
    QSize shown(508, 464);
    if (large) {
        EXPECT_EQ(w.size(), QSize(1152, 819));
        const QSize content = w.contentArea()->size();
        EXPECT_EQ(content.width(), 1152);
        EXPECT_LT(content.height(), 819);
        shown = QSize(static_cast<int>(std::lround(508 * content.width() / 800.0)),
                      static_cast<int>(std::lround(464 * content.height() / 611.0)));
    }
    const platform::PicturePtr opened = Buffpicture;
    ASSERT_TRUE(opened);
    EXPECT_EQ(QSize(opened->Width(), opened->Height()), shown);
    // What the window's resize sets when it scales the controls, set once and kept.
    EXPECT_EQ(pad, large ? " " : "     ");
    EXPECT_NEAR(TextSize(w.EFHelp), w.EFHelp->height() / 3.0 * 2 + 1, 0.001);

    EventCounter canvas(w.Canvas1);
    w.show();
    runEventsUntilIdle();
    ASSERT_GE(canvas.paints, 1);
    EXPECT_EQ(w.Canvas1->size(), shown);
    EXPECT_EQ(Buffpicture, opened) << "the grid was rendered again for its first paint";
    EXPECT_EQ(pad, large ? " " : "     ");
    w.hide();
}

TEST(ResizerTest, UnknownHandleIsReportedAndReturns)
{
    platform::Dialogs::clear();
    platform::Dialogs::script({platform::DialogAnswer::press("OK")});
    QWidget area;
    platform::Resizer::ResizeWindow(424242, &area, true);
    EXPECT_EQ(platform::Dialogs::asked().size(), 1u);
    platform::Dialogs::clear();
}

TEST(ResizerTest, FontsTheCallerSetsItselfAreLeftAlone)
{
    QWidget area;
    area.resize(200, 100);
    QLabel kept(QStringLiteral("kept"), &area), scaled(QStringLiteral("scaled"), &area);
    kept.setObjectName(QStringLiteral("kept"));
    scaled.setObjectName(QStringLiteral("scaled"));
    for (QLabel* l : {&kept, &scaled}) {
        QFont f = l->font();
        f.setPixelSize(10);
        l->setFont(f);
    }
    kept.setGeometry(10, 20, 50, 10);
    scaled.setGeometry(100, 40, 60, 20);
    const int id = platform::Resizer::InitWin(&area);
    area.resize(400, 300); // width ratio 2, height ratio 3
    FontChangeCounter keptChanges(&kept);
    platform::Resizer::ResizeWindow(id, &area, true, {&kept});
    EXPECT_EQ(kept.geometry(), QRect(20, 60, 100, 30));
    EXPECT_EQ(scaled.geometry(), QRect(200, 120, 120, 60));
    EXPECT_EQ(kept.font().pixelSize(), 10);
    EXPECT_EQ(keptChanges.count, 0);
    EXPECT_EQ(scaled.font().pixelSize(), 20);
}

// ---- preferences ----

class PrefsTest : public vpxtest::ProgramTest {};

QStringList fullFile()
{
    QStringList l;
    for (int i = 0; i < 24; ++i)
        l << QString::number(10 + i);
    l << "0" << "1" << "1" << "0" << "1" << "0";       // 25..30
    l << "Across" << "Down";                           // 31, 32
    l << "2" << "3" << "1" << "2" << "14" << "10" << "1" << "0"; // 33..40
    l << "Times" << "Courier";                         // 41, 42
    l << "1" << "3" << "2" << "24";                    // 43..46
    l << "My footer";                                  // 47
    l << MainWindowPrefs::protectPassword("s3cret");  // 48
    l << "medium" << "fr";                             // 49, 50
    return l;
}

TEST_F(PrefsTest, AFullFileReadsBackEveryLine)
{
    MainWindowPrefs::applyLines(fullFile());
    EXPECT_EQ(HeaderColour, QColor(10, 11, 12));
    EXPECT_EQ(BoxfillColour, QColor(31, 32, 33));
    for (int k = 1; k <= 8; ++k)
        EXPECT_EQ(ColourPit(k), QColor(10 + 3 * (k - 1), 11 + 3 * (k - 1), 12 + 3 * (k - 1)));
    EXPECT_EQ(ColourPit(0), QColor(255, 255, 255));
    EXPECT_EQ(ColourPit(9), QColor(200, 200, 200));
    EXPECT_FALSE(printborder);
    EXPECT_TRUE(printpuzzle);
    EXPECT_FALSE(printsolution);
    EXPECT_EQ(solution, 0);
    EXPECT_EQ(acrosstitle, "Across");
    EXPECT_EQ(startpos, 2);
    EXPECT_EQ(gposition, 3);
    EXPECT_EQ(cluesize, 14);
    EXPECT_EQ(cluefont, "Times");
    EXPECT_EQ(titlesize, 24);
    EXPECT_EQ(footer, "My footer");
    EXPECT_TRUE(printfooter);
    EXPECT_EQ(Playerpassword, "s3cret");
    EXPECT_EQ(searchtime, 20);
    EXPECT_EQ(PrintLanguage, "fr");
}

TEST_F(PrefsTest, MissingOrOutOfRangeLinesTakeTheDefaults)
{
    // A file of 30 lines: colours and flags from the file, the rest from the defaults.
    QStringList l = fullFile().mid(0, 30);
    l[0] = "300";   // red of the title colour out of range
    l[3] = "12.7";  // fraction dropped
    l[4] = "abc";   // not a number
    l[25] = "0.5";  // reads as 0: false
    MainWindowPrefs::applyLines(l);
    EXPECT_EQ(HeaderColour, QColor(43, 11, 12));
    EXPECT_EQ(InstructionColour, QColor(12, 171, 15));
    EXPECT_FALSE(printpuzzle);
    EXPECT_EQ(acrosstitle, "Across Clues");
    EXPECT_EQ(cluesize, 12);
    EXPECT_EQ(cluefont, "Arial");
    EXPECT_EQ(titlesize, 32);
    EXPECT_EQ(footer, DefaultFooter());
    EXPECT_FALSE(printfooter);
    EXPECT_EQ(searchtime, 2);

    QStringList bad = fullFile();
    bad[36] = "0";      // clue size 0
    bad[33] = "9";      // picture position
    bad[46] = "";       // empty footer: kept empty, footer flag unchanged
    bad[47] = "plain";  // a password in plain text is still accepted
    bad[48] = "Slow";
    ResetState();
    MainWindowPrefs::applyLines(bad);
    EXPECT_EQ(cluesize, 12);
    EXPECT_EQ(gposition, 6);
    EXPECT_EQ(footer, "");
    EXPECT_FALSE(printfooter);
    EXPECT_EQ(Playerpassword, "plain");
    EXPECT_EQ(searchtime, 2);
}

TEST_F(PrefsTest, NoFileGivesTheDefaultsAndEnablesSaving)
{
    MainWindow1::instance().LoadPrefs(); // the test folder holds no preferences file
    EXPECT_EQ(HeaderColour, QColor(43, 34, 168));
    EXPECT_EQ(ColourPit(1), QColor(169, 9, 56));
    EXPECT_EQ(ColourPit(10), QColor(0, 0, 0));
    EXPECT_FALSE(printfooter);
    EXPECT_EQ(searchtime, 2);
    EXPECT_EQ(gposition, 6);
    EXPECT_TRUE(srego);
    EXPECT_TRUE(sarego);
    EXPECT_TRUE(prego);
    EXPECT_EQ(Puzzletitle, "Crossword Puzzle");
}

TEST(PrefsNumbersTest, LeadingNumbers)
{
    const struct {
        const char* line;
        bool ok;
        qint64 value;
    } cases[] = {{"12", true, 12}, {"12.7", true, 12}, {"-3.9", true, -3}, {" 7x", true, 7},
                 {"", false, 0},   {"x1", false, 0},  {"-", false, 0}};
    for (const auto& c : cases) {
        qint64 v = 0;
        EXPECT_EQ(MainWindowPrefs::leadingNumber(QString::fromLatin1(c.line), v), c.ok) << c.line;
        if (c.ok) {
            EXPECT_EQ(v, c.value) << c.line;
        }
    }
    EXPECT_NE(MainWindowPrefs::protectPassword("pw"), "pw");
    EXPECT_EQ(MainWindowPrefs::unprotectPassword(MainWindowPrefs::protectPassword("pässwörd")), "pässwörd");
    // A password starting with U+FEFF keeps it (a UTF-8 decoder drops a leading mark).
    const QString marked = QChar(0xFEFF) + QStringLiteral("pw");
    EXPECT_EQ(MainWindowPrefs::unprotectPassword(MainWindowPrefs::protectPassword(marked)), marked);
}

// The window's colours are chosen before its first paint. Chosen during it, they asked for a
// second paint of the whole window (the grid aside), which showed the same.
TEST(StartupPaintTest, TheFirstPaintIsTheOnlyOne)
{
    if (ranAloneOnceTheWindowIsOpen())
        return;
    MainWindow1& w = MainWindow1::instance();
    const bool dark = IsDarkAppearance();
    EXPECT_EQ(w.contentArea()->palette().color(QPalette::Window), dark ? QColor(50, 50, 50) : QColor(225, 225, 225));
    EXPECT_EQ(w.RoundRectangle1->FillColor, dark ? QColor(29, 29, 29) : QColor(255, 255, 255));
    struct Paints : QObject {
        int count = 0;
        bool eventFilter(QObject*, QEvent* e) override
        {
            count += e->type() == QEvent::Paint;
            return false;
        }
    } paints;
    w.contentArea()->installEventFilter(&paints);
    w.show();
    runEventsUntilIdle();
    w.contentArea()->removeEventFilter(&paints);
    w.hide();
    EXPECT_EQ(paints.count, 1);
}

TEST(BackdropTest, LookFollowsTheAppearance)
{
    const Backdrop::Look l = Backdrop::currentLook();
    EXPECT_EQ(l.outline, QColor(90, 90, 90));
    EXPECT_EQ(l.pen, 2);
    if (IsDarkAppearance()) {
        EXPECT_EQ(l.fill, QColor(80, 115, 170));
        EXPECT_EQ(l.corner, 0);
    } else {
        EXPECT_EQ(l.fill, QColor(209, 234, 255));
        EXPECT_EQ(l.corner, 20);
    }
}

} // namespace
