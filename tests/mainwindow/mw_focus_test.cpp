// The main window's controls from the keyboard: Tab and Shift+Tab go round them in one order,
// whichever list tab is shown.
#include "common/testing.h"

#include "mainwindow/mainwindow1.h"

#include <QApplication>
#include <QTabBar>
#include <QTest>

namespace {

class TabOrder : public vpxtest::ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        MainWindow1& w = MainWindow1::instance();
        w.show();
        w.activateWindow();
        QApplication::setActiveWindow(&w);
        w.ListBox1->SetRows({QStringLiteral("CAT"), QStringLiteral("DOG"), QStringLiteral("EMU")});
        w.ListBox2->SetRows({QStringLiteral("FOX"), QStringLiteral("GNU")});
        QApplication::processEvents();
    }
    void TearDown() override
    {
        MainWindow1::instance().TabPanel1->SetValue(0);
        ProgramTest::TearDown();
    }

    // The widget holding the focus after each of `presses` presses of the key, from `start`.
    static std::vector<QWidget*> walk(QWidget* start, int presses, bool back)
    {
        start->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
        std::vector<QWidget*> out;
        for (int i = 0; i < presses; ++i) {
            QWidget* at = QApplication::focusWidget();
            if (back)
                QTest::keyClick(at, Qt::Key_Backtab, Qt::ShiftModifier);
            else
                QTest::keyClick(at, Qt::Key_Tab);
            QApplication::processEvents();
            out.push_back(QApplication::focusWidget());
        }
        return out;
    }
};

TEST_F(TabOrder, TabGoesRoundWordEntryTheListTabsAndTheListShown)
{
    MainWindow1& w = MainWindow1::instance();
    QWidget* const tabs = w.TabPanel1->tabBar();
    struct Case {
        int tab;
        bool back;
        std::vector<QWidget*> from_list; // from the list shown, seven presses
    };
    const Case cases[] = {
        {0, false, {w.EFHelp, tabs, w.ListBox1, w.EFHelp, tabs, w.ListBox1, w.EFHelp}},
        {0, true, {tabs, w.EFHelp, w.ListBox1, tabs, w.EFHelp, w.ListBox1, tabs}},
        {1, false, {w.EFHelp, tabs, w.ListBox2, w.EFHelp, tabs, w.ListBox2, w.EFHelp}},
        {1, true, {tabs, w.EFHelp, w.ListBox2, tabs, w.EFHelp, w.ListBox2, tabs}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(::testing::Message() << "tab " << k.tab << (k.back ? " Shift+Tab" : " Tab"));
        w.TabPanel1->SetValue(k.tab);
        platform::ListBox* list = k.tab == 0 ? w.ListBox1 : w.ListBox2;
        list->SetListIndex(0);
        const std::vector<QWidget*> seen = walk(list, 7, k.back);
        for (size_t i = 0; i < seen.size(); ++i)
            EXPECT_EQ(seen[i], k.from_list[i]) << "press " << i + 1 << ": "
                                               << (seen[i] ? seen[i]->objectName().toStdString() : "none");
        EXPECT_EQ(list->ListIndex(), 0) << "Tab moved no selection";
    }
}

// From Word Entry the word list is two presses away.
TEST_F(TabOrder, TabFromWordEntryReachesTheWordList)
{
    MainWindow1& w = MainWindow1::instance();
    const std::vector<QWidget*> seen = walk(w.EFHelp, 2, false);
    EXPECT_EQ(seen.back(), w.ListBox1);
    // Down then moves in the list, and Tab leaves it with the row kept.
    w.ListBox1->SetListIndex(0);
    QTest::keyClick(w.ListBox1, Qt::Key_Down);
    QTest::keyClick(w.ListBox1, Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), w.EFHelp);
    EXPECT_EQ(w.ListBox1->ListIndex(), 1);
}

} // namespace
