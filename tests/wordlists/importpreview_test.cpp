// The import preview as a window that is not modal: it opens without blocking the main
// window, and its own buttons (and Escape) end it.
#include "common/testing.h"

#include "dialogs/importpreviewwnd.h"
#include "mainwindow/mainwindow1.h"
#include "model/globals.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

using namespace Globals;

namespace {

class ImportPreviewWindow : public vpxtest::ProgramTest {
protected:
    // The hand-over of a TAB-separated list, as the import command leaves it, parsed into the
    // preview, which is then put on screen as the program shows it.
    static ImportPreviewWnd& previewOf(std::initializer_list<const char*> lines)
    {
        textformat = 0;
        sseparator = 0;
        tempwc.redim(-1);
        for (const char* line : lines)
            tempwc.append(QString::fromLatin1(line));
        MainWindow1::instance().oldwcnt = 0;
        ImportPreviewWnd& wnd = ImportPreviewWnd::instance();
        wnd.Event_Open();
        wnd.Present();
        return wnd;
    }
    void TearDown() override
    {
        if (ImportPreviewWnd::exists())
            ImportPreviewWnd::instance().hide();
        vpxtest::ProgramTest::TearDown();
    }
};

TEST_F(ImportPreviewWindow, OpensBesideTheMainWindowAndOkTakesTheRows)
{
    ImportPreviewWnd& wnd = previewOf({"ant\tsmall insect", "cat\ta pet"});
    EXPECT_TRUE(wnd.isVisible());
    EXPECT_FALSE(wnd.isModal());
    EXPECT_EQ(wnd.windowModality(), Qt::NonModal);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "the main window stays usable";
    EXPECT_EQ(wnd.parentWidget(), &MainWindow1::instance());
    EXPECT_EQ(wnd.ListBox1->ListCount(), 2);

    QTest::mouseClick(wnd.OKBtn, Qt::LeftButton);
    EXPECT_FALSE(wnd.isVisible());
    EXPECT_EQ(wcnt, 2);
    EXPECT_EQ(words(1), "ANT");
    EXPECT_EQ(clues(2), "A PET");
    EXPECT_GT(totalwords, 0);
    EXPECT_TRUE(gsavecrossword);
}

TEST_F(ImportPreviewWindow, CancelEscapeAndTheCloseBoxTakeNothing)
{
    const std::pair<const char*, std::function<void(ImportPreviewWnd&)>> ends[] = {
        {"Cancel", [](ImportPreviewWnd& w) { QTest::mouseClick(w.PushButton2, Qt::LeftButton); }},
        {"Escape", [](ImportPreviewWnd& w) { QTest::keyClick(&w, Qt::Key_Escape); }},
        {"close box", [](ImportPreviewWnd& w) { w.close(); }},
    };
    for (const auto& [name, end] : ends) {
        SCOPED_TRACE(name);
        ImportPreviewWnd& wnd = previewOf({"ant\tsmall insect", "cat\ta pet"});
        ASSERT_TRUE(wnd.isVisible());
        wcnt = 2; // the count the import left
        end(wnd);
        EXPECT_FALSE(wnd.isVisible());
        EXPECT_EQ(importfile, 0);
        EXPECT_EQ(wcnt, 0);
        EXPECT_TRUE(words(1).isEmpty());
        EXPECT_EQ(totalwords, 0);
    }
}

TEST_F(ImportPreviewWindow, WordColumnFitsItsWordsAndTheClueColumnTakesTheRest)
{
    ImportPreviewWnd& wnd = previewOf({"hippopotamus\tlarge river animal", "ox\tit pulls a plough"});
    QApplication::processEvents();
    const QFontMetrics fm(wnd.ListBox1->font());
    EXPECT_GT(wnd.ListBox1->columnWidth(0), fm.horizontalAdvance("hippopotamus"));
    EXPECT_GT(wnd.ListBox1->columnWidth(1), wnd.ListBox1->columnWidth(0));
    const int viewport = wnd.ListBox1->viewport()->width();
    EXPECT_NEAR(wnd.ListBox1->columnWidth(0) + wnd.ListBox1->columnWidth(1), viewport, 2);

    // A wider window gives the clue column the new width.
    const int clue = wnd.ListBox1->columnWidth(1);
    wnd.resize(wnd.width() + 100, wnd.height());
    QApplication::processEvents();
    EXPECT_EQ(wnd.ListBox1->columnWidth(1), clue + 100);
}

} // namespace
