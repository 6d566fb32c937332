// The word lists beside the grid show every word whole, at the window's first size and at
// every size it is rescaled to: each row at least as tall as its font's line, the dots of Ü
// above the capitals, no row's ink cut by the next row. The same under X:
// ListRowsUnderX runs these checks in a real window on a virtual display.
#include "common/inkrows.h"
#include "common/tabcaptions.h"
#include "common/testing.h"
#include "common/underx.h"

#include "mainwindow/mainwindow1.h"
#include "mainwindow/mw_controls.h"
#include "model/globals.h"
#include "platform/random.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QScreen>
#include <QStandardPaths>
#include <QTabBar>
#include <QTest>

namespace {

const QStringList kGerman = {QStringLiteral("BRÜCKE"), QStringLiteral("GRÖßE"), QStringLiteral("FUß"),
                             QStringLiteral("MÜLLER"), QStringLiteral("SCHNEE")};
const QStringList kMarked = {QStringLiteral("ÄRMEL"), QStringLiteral("ÖL"), QStringLiteral("ÜBER"),
                             QStringLiteral("ÅLAND"), QStringLiteral("ÉCOLE"), QStringLiteral("MÜLLER")};

// In the row showing `word`, ink rises above the height of the capitals, and all of it lies
// over the Ü: its dots. The capitals' height is measured up from the ink's bottom (the word
// has no descender), so a row that cuts the dots off shows none above it.
void expectDotsOverU(QListWidget* list, const QString& word)
{
    const auto found = list->findItems(word, Qt::MatchExactly);
    ASSERT_FALSE(found.isEmpty()) << word.toStdString();
    const QImage grab = list->viewport()->grab().toImage();
    const qreal ratio = grab.devicePixelRatio();
    const QRect row = list->visualItemRect(found.first());
    const QRect px(std::lround(row.left() * ratio), std::lround(row.top() * ratio), std::lround(row.width() * ratio),
                   std::lround(row.height() * ratio));
    const QRgb back = grab.pixel(px.right() - 2, px.center().y());
    const vpxtest::InkSpan ink = vpxtest::inkIn(grab, px, back);
    ASSERT_GT(ink.height(), 0) << word.toStdString();
    const QFontMetricsF fm(list->font());
    // The capitals' height as the face draws them (the ink of an H: a face's stated cap
    // height need not be its ink's); one pixel of slack for the overshoot of round capitals.
    const double capHeight = -fm.tightBoundingRect(QStringLiteral("H")).top();
    const int capTop = static_cast<int>(std::floor(ink.bottom + 1 - capHeight * ratio)) - 1;
    const vpxtest::InkSpan dots = vpxtest::inkIn(grab, QRect(px.left(), px.top(), px.width(), capTop - px.top()), back);
    ASSERT_GT(dots.height(), 0) << "no ink above the capitals in " << word.toStdString() << " (row " << row.height()
                                << " high at " << QFontInfo(list->font()).pixelSize() << " px)";
    const int u = static_cast<int>(word.indexOf(QChar(0xDC)));
    const double from = ink.left + fm.horizontalAdvance(word.left(u)) * ratio;
    const double to = ink.left + fm.horizontalAdvance(word.left(u + 1)) * ratio;
    EXPECT_GE(dots.left, from - 3) << word.toStdString();
    EXPECT_LE(dots.right, to + 3) << word.toStdString();
}

// Both lists, each on its page, with the German words placed and the marked ones unused.
void expectBothListsWhole(MainWindow1& w, const char* where)
{
    w.ListBox1->SetRows(kGerman);
    w.ListBox2->SetRows(kMarked);
    for (int page : {0, 1}) {
        w.TabPanel1->SetValue(page);
        QApplication::processEvents();
        platform::ListBox* list = page == 0 ? w.ListBox1 : w.ListBox2;
        SCOPED_TRACE(std::string(where) + (page == 0 ? ", Wordlist" : ", Unused"));
        vpxtest::expectRowsWhole(list, page == 0 ? "ListBox1" : "ListBox2");
        expectDotsOverU(list, QStringLiteral("MÜLLER"));
        if (page == 0)
            expectDotsOverU(list, QStringLiteral("BRÜCKE"));
    }
    w.TabPanel1->SetValue(0);
    QApplication::processEvents();
    // The entry row's fields, at the text size the window gives them.
    for (const QString& text : {QStringLiteral("MÜLLER"), QStringLiteral("ÅÉÑ ŘŠŽ"), QStringLiteral("中國學生"),
                                QStringLiteral("한국어")}) {
        SCOPED_TRACE(where);
        vpxtest::expectFieldWhole(w.EFHelp, text, "EFHelp");
        vpxtest::expectFieldWhole(w.CurrentClueEF, text, "CurrentClueEF");
    }
}

// The German words typed in as a teacher does, for the pictures: the lists and their
// captions as the program fills them.
QImage typedWordlistPanel(MainWindow1& w, const QString& name)
{
    w.newfw();
    platform::random().seed(7); // the same placements every run
    Globals::startpos = 2;
    for (const QString& word : kGerman) {
        w.EFHelp->SetText(QString());
        QTest::keyClicks(w.EFHelp, word);
        QTest::keyClick(w.EFHelp, Qt::Key_Return);
    }
    w.TabPanel1->SetValue(0);
    QApplication::processEvents();
    const QImage shot = w.TabPanel1->grab().toImage();
    vpxtest::writeDoc(shot, name);
    return shot;
}

class WordListRowsTest : public vpxtest::ProgramTest {
protected:
    void TearDown() override
    {
        MainWindow1& w = MainWindow1::instance();
        MainWindow1::displayWidthOverride = 1920;
        w.resize(QSize(800, 611) + (w.size() - w.contentArea()->size()));
        QApplication::processEvents();
        w.contentArea()->resize(800, 611);
        w.Event_Resized();
        MainWindow1::displayWidthOverride = 0;
        w.ListBox1->DeleteAllRows();
        w.ListBox2->DeleteAllRows();
        vpxtest::ProgramTest::TearDown();
    }
};

TEST_F(WordListRowsTest, GermanWordsWholeAtTheFirstSize)
{
    MainWindow1& w = MainWindow1::instance();
    w.show();
    QApplication::processEvents();
    ASSERT_EQ(w.contentArea()->size(), QSize(800, 611));
    expectBothListsWhole(w, "first size");
    typedWordlistPanel(w, QStringLiteral("wordlist-german.png"));
    EXPECT_EQ(w.ListBox1->ListCount() + w.ListBox2->ListCount(), kGerman.size());
    vpxtest::expectRowsWhole(w.ListBox1, "typed words");
}

TEST_F(WordListRowsTest, GermanWordsWholeAtEveryRescale)
{
    // The lists' text grows with the window by the smaller of its two ratios; their rows
    // grow with it, and shrink back with it.
    MainWindow1& w = MainWindow1::instance();
    w.show();
    MainWindow1::displayWidthOverride = 1920;
    const double first = TextSize(w.ListBox1);
    const QSize sizes[] = {{1152, 660}, {1600, 1222}, {2400, 1833}, {1000, 700}, {800, 611}};
    for (const QSize& s : sizes) {
        // The window is resized, as a user does; its content area follows with the resize.
        w.resize(s + (w.size() - w.contentArea()->size()));
        QApplication::processEvents();
        ASSERT_EQ(w.contentArea()->size(), s);
        const double ratio = std::min(s.width() / 800.0, s.height() / 611.0);
        EXPECT_NEAR(TextSize(w.ListBox1), first * ratio, 0.01) << s.width() << " x " << s.height();
        EXPECT_NEAR(TextSize(w.ListBox2), first * ratio, 0.01) << s.width() << " x " << s.height();
        expectBothListsWhole(w, QStringLiteral("%1 x %2").arg(s.width()).arg(s.height()).toStdString().c_str());
        if (s == QSize(1600, 1222)) {
            typedWordlistPanel(w, QStringLiteral("wordlist-german-rescaled.png"));
            vpxtest::expectRowsWhole(w.ListBox1, "typed words");
        }
    }
}

TEST_F(WordListRowsTest, TabCaptionsInTheSystemFaceWholeAtEverySize)
{
    // The captions are set in the system's face at its own size, and scale with the window
    // as the other controls do; at their longest, both stay whole side by side.
    MainWindow1& w = MainWindow1::instance();
    w.show();
    MainWindow1::displayWidthOverride = 1920;
    w.TabPanel1->SetCaption(0, QStringLiteral("Wordlist (199)     "));
    w.TabPanel1->SetCaption(1, QStringLiteral("Unused (199)"));
    const QFont system = QApplication::font();
    const QSize sizes[] = {{800, 611}, {1152, 660}, {1600, 1222}, {800, 900}, {800, 611}};
    for (const QSize& s : sizes) {
        w.resize(s + (w.size() - w.contentArea()->size()));
        QApplication::processEvents();
        ASSERT_EQ(w.contentArea()->size(), s);
        const std::string where = std::to_string(s.width()) + " x " + std::to_string(s.height());
        const QFont tabs = w.TabPanel1->tabBar()->font();
        EXPECT_EQ(QFontInfo(tabs).family(), QFontInfo(system).family()) << where;
        const double ratio = std::min(s.width() / 800.0, s.height() / 611.0);
        EXPECT_NEAR(tabs.pointSizeF(), system.pointSizeF() * ratio, 0.01) << where;
        EXPECT_LE(w.TabPanel1->tabBar()->width(), w.TabPanel1->width()) << where;
        const QStringList cut = vpxtest::cutTabCaptions(w.TabPanel1->tabBar());
        EXPECT_TRUE(cut.isEmpty()) << where << ": " << cut.join(QStringLiteral("; ")).toStdString();
    }
    vpxtest::writeDoc(w.TabPanel1->grab().toImage(), QStringLiteral("wordlist-tabs-199.png"));
}

// Run under X by the test below: the window at the bounds it takes on a 1280 x 900 screen.
TEST(ListRowsUnderX, RescaledWindow)
{
    if (qEnvironmentVariable("VPX_LIST_ROWS_X") != QLatin1String("1"))
        GTEST_SKIP() << "run by ListRowsUnderX.WordListsWholeOnAVirtualDisplay";
    vpxtest::resetProgram();
    MainWindow1& w = MainWindow1::instance();
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    QTest::qWait(200);
    ASSERT_GT(w.contentArea()->width(), 800) << "the window was not rescaled";
    const double ratio = std::min(w.contentArea()->width() / 800.0, w.contentArea()->height() / 611.0);
    EXPECT_NEAR(TextSize(w.ListBox1), 12 * ratio, 0.01);
    expectBothListsWhole(w, "under X");
    typedWordlistPanel(w, QStringLiteral("wordlist-german-x11.png"));
    vpxtest::expectRowsWhole(w.ListBox1, "typed words");
}

TEST(ListRowsUnderX, WordListsWholeOnAVirtualDisplay)
{
    if (QStandardPaths::findExecutable(QStringLiteral("xvfb-run")).isEmpty())
        GTEST_SKIP() << "xvfb-run is installed by scripts/setup";
    vpxtest::expectPassesUnderX(QStringLiteral("ListRowsUnderX.RescaledWindow"), "VPX_LIST_ROWS_X",
                                {QStringLiteral("-s"), QStringLiteral("-screen 0 1280x900x24")});
}

} // namespace
