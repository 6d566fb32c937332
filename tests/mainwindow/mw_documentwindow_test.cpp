// The main window as the document window of the floors below it: what they hand it (rows as
// text, a caption, the selected row, a field's text, a redraw request) lands in the window's
// own controls, each in the one that shows it.
#include "common/testing.h"

#include "files/documentwindow.h"
#include "mainwindow/mainwindow1.h"
#include "model/globals.h"

#include <QApplication>
#include <QEvent>
#include <QObject>

#include <initializer_list>
#include <map>

using namespace Globals;
using WordList = DocumentWindow::WordList;
using Field = DocumentWindow::Field;
using View = DocumentWindow::View;

namespace {

// Counts the paint events of the widgets it watches.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(std::initializer_list<QWidget*> widgets)
    {
        for (QWidget* w : widgets) {
            w->installEventFilter(this);
            counts[w] = 0;
        }
    }
    std::map<QObject*, int> counts;
    int of(QWidget* w) const { return counts.at(w); }
    void clear()
    {
        for (auto& c : counts)
            c.second = 0;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            ++counts[watched];
        return false;
    }
};

class DocumentWindowSide : public vpxtest::ProgramTest {
protected:
    MainWindow1& w = MainWindow1::instance();
    DocumentWindow& doc = MainWindow1::instance();
    void TearDown() override
    {
        w.ListBox1->DeleteAllRows();
        w.ListBox2->DeleteAllRows();
        w.hide();
        vpxtest::ProgramTest::TearDown();
    }
};

TEST_F(DocumentWindowSide, RowsAndCaptionsGoToTheirOwnListAndTab)
{
    w.ListBox1->AddRow("OLD");
    doc.showRows(WordList::Placed, {"CAT", "TOE"});
    doc.showRows(WordList::Unused, {"QQQ", "ZZZ", "YYY"});
    ASSERT_EQ(w.ListBox1->ListCount(), 2);
    EXPECT_EQ(w.ListBox1->Cell(0, 0), "CAT");
    EXPECT_EQ(w.ListBox1->Cell(1, 0), "TOE");
    ASSERT_EQ(w.ListBox2->ListCount(), 3);
    EXPECT_EQ(w.ListBox2->Cell(2, 0), "YYY");
    EXPECT_EQ(w.ListBox1->ListIndex(), -1);

    // What it answers is what the list shows, also when the list was changed in the window.
    w.ListBox2->RemoveRow(0);
    EXPECT_EQ(doc.rows(WordList::Unused), (QStringList{"ZZZ", "YYY"}));
    EXPECT_EQ(doc.rows(WordList::Placed), (QStringList{"CAT", "TOE"}));
    doc.showRows(WordList::Placed, {});
    EXPECT_EQ(w.ListBox1->ListCount(), 0);
    EXPECT_TRUE(doc.rows(WordList::Placed).isEmpty());

    doc.showCaption(WordList::Placed, "Placed (2)");
    doc.showCaption(WordList::Unused, "Unused (3)");
    EXPECT_EQ(w.TabPanel1->Caption(0), "Placed (2)");
    EXPECT_EQ(w.TabPanel1->Caption(1), "Unused (3)");
}

TEST_F(DocumentWindowSide, EachFieldShowsItsOwnText)
{
    const struct {
        Field field;
        platform::TextField* shows;
        const char* name;
    } cases[] = {{Field::Clue, w.CurrentClueEF, "clue"},
                 {Field::Size, w.SizeEF, "size"},
                 {Field::WordEntry, w.EFHelp, "word entry"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& other : cases)
            other.shows->SetText("before");
        doc.showText(c.field, "given text");
        for (const auto& other : cases)
            EXPECT_EQ(other.shows->Text(), other.shows == c.shows ? "given text" : "before") << other.name;
    }
}

TEST_F(DocumentWindowSide, ASelectedRowIsChosenAsAClickChoosesIt)
{
    clist(1) = "Pet";
    clist(2) = "Foot digit";
    doc.showRows(WordList::Placed, {"CAT", "TOE"});
    w.CurrentClueEF->SetText(QString());
    doc.selectPlacedRow(1);
    EXPECT_EQ(w.ListBox1->ListIndex(), 1);
    // The list's own change handler ran: the word is picked and its clue shown.
    EXPECT_EQ(pick, 2);
    EXPECT_EQ(w.CurrentClueEF->Text(), "Foot digit");
    doc.selectPlacedRow(-1);
    EXPECT_EQ(w.ListBox1->ListIndex(), -1);
}

TEST_F(DocumentWindowSide, TheFocusGoesWhereItIsGiven)
{
    w.show();
    QApplication::processEvents();
    doc.giveFocus(DocumentWindow::Focus::PlacedList);
    EXPECT_EQ(w.focusWidget(), w.ListBox1);
    doc.giveFocus(DocumentWindow::Focus::WordEntry);
    EXPECT_EQ(w.focusWidget(), w.EFHelp);
}

// A redraw is a request the event loop serves; a repaint is drawn before the call returns.
// (The unused list is on the hidden tab: it paints when its tab is shown.)
TEST_F(DocumentWindowSide, ARedrawWaitsForTheEventLoopARepaintDoesNot)
{
    w.show();
    QApplication::processEvents();
    QWidget* placedRows = w.ListBox1->viewport();
    PaintCounter paints{w.Canvas1, w.ListBox1, placedRows, w.TabPanel1};
    {
        SCOPED_TRACE("grid");
        paints.clear();
        doc.redraw(View::Grid);
        EXPECT_EQ(paints.of(w.Canvas1), 0);
        QApplication::processEvents();
        EXPECT_GT(paints.of(w.Canvas1), 0);
        paints.clear();
        doc.repaintNow(View::Grid);
        EXPECT_GT(paints.of(w.Canvas1), 0);
        EXPECT_EQ(paints.of(placedRows) + paints.of(w.TabPanel1), 0);
    }
    {
        SCOPED_TRACE("lists");
        QApplication::processEvents();
        paints.clear();
        // The rows and the tabs are asked for ...
        doc.redraw(View::Lists);
        EXPECT_EQ(paints.of(placedRows) + paints.of(w.TabPanel1), 0);
        QApplication::processEvents();
        EXPECT_GT(paints.of(placedRows), 0);
        EXPECT_GT(paints.of(w.TabPanel1), 0);
        EXPECT_EQ(paints.of(w.Canvas1), 0);
        paints.clear();
        // ... the lists and the tabs drawn at once.
        doc.repaintNow(View::Lists);
        EXPECT_GT(paints.of(w.ListBox1), 0);
        EXPECT_GT(paints.of(w.TabPanel1), 0);
        EXPECT_EQ(paints.of(w.Canvas1), 0);
    }
}

} // namespace
