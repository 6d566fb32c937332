// A print's settings stay with it: what one type's print dialog prints with its own controls
// does not change what another type's dialog shows and prints. Each print goes through the
// dialogs as a teacher prints: the circle find-a-word with its Border, then File > Print of the
// crossword; the crossword without its clues, then the clue find-a-word.
#include "print/print_fixture.h"
#include "print/typedialogs.h"

#include "model/globals.h"
#include "platform/dialogs.h"

#include <QCheckBox>
#include <QTest>

#include <algorithm>

namespace {

const QString kLeakList = QStringLiteral(VPX_TEST_DATA "/everytype/weather.txt");

const EveryType::Type& leakType(int code)
{
    for (const EveryType::Type& t : EveryType::types())
        if (t.code == code)
            return t;
    throw std::logic_error("no such type");
}

class PrintsKeepToTheirType : public printtest::PrintTest {
protected:
    void SetUp() override
    {
        PrintTest::SetUp();
        entries_ = EveryType::readList(kLeakList);
        ASSERT_EQ(entries_.size(), 14);
        EveryType::setUp(MainWindow1::instance(), leakType(1), entries_);
        Globals::footer = QStringLiteral("Room 12 weather week");
    }

    // The type's dialog as Use Current (or File > Print) opens it on the window's crossword.
    QDialog* open(int code)
    {
        Globals::worksheet = code;
        Globals::Pworksheet = code;
        QDialog* d = printtest::openDialog(leakType(code));
        EXPECT_NE(d, nullptr);
        return d;
    }

    static QCheckBox* box(QDialog* d, const char* name) { return d->findChild<QCheckBox*>(QLatin1String(name)); }

    static void click(QCheckBox* b) { QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2)); }

    // Whether a text drawn holds `part`.
    static bool mentions(const QStringList& drawn, const QString& part)
    {
        return std::any_of(drawn.begin(), drawn.end(), [&part](const QString& t) { return t.contains(part); });
    }

    // OK, the print recorded: its sheets' texts.
    static QStringList printedBy(QDialog* d)
    {
        platform::Dialogs::script(platform::DialogAnswer::print(QString()));
        printtest::okButton(d)->click();
        QApplication::processEvents();
        EXPECT_FALSE(d->isVisible()) << "the dialog did not print";
        QStringList out;
        for (const printtest::Sheet& s : platform::PrintJob::recordedSheets())
            out += printtest::strings(s);
        return out;
    }

    QList<EveryType::Entry> entries_;
};

TEST_F(PrintsKeepToTheirType, TheCirclesBorderLeavesTheCrosswordsFooterAsSet)
{
    Globals::printfooter = false;
    Globals::printborder = false;
    QDialog* circle = open(7);
    ASSERT_NE(circle, nullptr);
    ASSERT_FALSE(box(circle, "CheckBox1")->isChecked());
    click(box(circle, "CheckBox1"));
    const QStringList circlePage = printedBy(circle);
    EXPECT_TRUE(mentions(circlePage, QStringLiteral("Room 12 weather week"))) << "the circle's border brings its footer";

    QDialog* crossword = open(1);
    ASSERT_NE(crossword, nullptr);
    EXPECT_FALSE(box(crossword, "CheckBox6")->isChecked()) << "the crossword's Footer box as the teacher left it";
    click(box(crossword, "CheckBox1")); // its own Border off, as the circle's left it on
    const QStringList crosswordPage = printedBy(crossword);
    EXPECT_TRUE(mentions(crosswordPage, QStringLiteral("Moving air"))) << "the crossword with its clues";
    EXPECT_FALSE(mentions(crosswordPage, QStringLiteral("Room 12 weather week"))) << "no footer on the crossword";
}

TEST_F(PrintsKeepToTheirType, TheClueFindAWordPrintsItsCluesAfterACrosswordWithout)
{
    Globals::printclues = true;
    QDialog* crossword = open(1);
    ASSERT_NE(crossword, nullptr);
    ASSERT_TRUE(box(crossword, "CheckBox3")->isChecked());
    click(box(crossword, "CheckBox3"));
    const QStringList crosswordPage = printedBy(crossword);
    EXPECT_FALSE(mentions(crosswordPage, QStringLiteral("Moving air"))) << "the crossword printed without its clues";

    QDialog* clueFindAWord = open(6);
    ASSERT_NE(clueFindAWord, nullptr);
    const QStringList cluePage = printedBy(clueFindAWord);
    EXPECT_TRUE(mentions(cluePage, QStringLiteral("Puzzle Clues"))) << cluePage.join(QLatin1Char(' '));
    EXPECT_TRUE(mentions(cluePage, QStringLiteral("Moving air"))) << "the clue find-a-word lists its clues";

    crossword = open(1);
    ASSERT_NE(crossword, nullptr);
    EXPECT_FALSE(box(crossword, "CheckBox3")->isChecked()) << "the crossword's Clues box as the teacher left it";
    crossword->reject();
    QApplication::processEvents();
}

} // namespace
