// The manual's first crossword, step by step through the program's own windows: Auto Create,
// "Wordlist + Clues" with the weather list that ships in resources/, the import preview, the
// crossword, the print window with Solution ticked, and the printed puzzle and its key read
// back from the PDF. Set VPX_WRITE_DOCS=1 to write the pictures of each step under docs/.
#include "common/pdfwords.h"
#include "common/testing.h"
#include "common/weatherlist.h"

#include "dialogs/printwnd.h"
#include "dictionary/autownd.h"
#include "mainwindow/mainwindow1.h"
#include "model/globals.h"
#include "platform/random.h"
#include "dialogs/importpreviewwnd.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <set>

using platform::DialogAnswer;
using platform::Dialogs;

namespace {

using testing_weather::kWeather;

const QString kSourceList = QStringLiteral(VPX_SOURCE_DIR "/resources/weather.txt");
const QString kShippedList = QStringLiteral(VPX_BINARY_DIR "/resources/weather.txt");

class QuickStart : public vpxtest::ProgramTest {
protected:
    void TearDown() override
    {
        if (PrintWnd::exists())
            PrintWnd::instance().reject();
        if (AutoWnd::exists())
            AutoWnd::instance().close();
        ImportPreviewWnd::instance().hide();
        MainWindow1::instance().hide();
        QApplication::processEvents();
        vpxtest::ProgramTest::TearDown();
    }
    static void click(QAbstractButton* b)
    {
        // A box takes the click on its mark.
        const bool box = qobject_cast<QCheckBox*>(b) != nullptr;
        QTest::mouseClick(b, Qt::LeftButton, {}, box ? QPoint(8, b->height() / 2) : b->rect().center());
        QApplication::processEvents();
    }
    QTemporaryDir dir;
};

TEST_F(QuickStart, TheWeatherListShipsBesideTheProgramAsTheManualQuotesIt)
{
    // The build copies the resources beside the program; a teacher opens that copy.
    ASSERT_TRUE(QFileInfo::exists(kShippedList)) << "weather.txt is not in the build's resources folder";
    QFile f(kShippedList);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 12);
    EXPECT_EQ(lines.first(), QStringLiteral("RAIN : Water falling from the clouds"));
    for (size_t i = 0; i < std::size(kWeather); ++i)
        EXPECT_EQ(lines.at(static_cast<int>(i)),
                  QString::fromLatin1(kWeather[i].first) + QStringLiteral(" : ") + QString::fromLatin1(kWeather[i].second));
}

// What step 4 promises: a few presses of Regenerate place the whole list. Ten tries, each a
// fresh start with its own seed that imports the list as steps 1 to 3 do and then presses
// Regenerate while a word is unused: at least nine have every word placed within three presses.
struct RegenerateTries {
    int wholeWithinThree = 0;
    std::vector<int> presses; // per try, the presses it took; -1 for none of the first ten
};

RegenerateTries regenerateTries(const QString& listFile, int tries)
{
    using namespace Globals;
    RegenerateTries out;
    for (int t = 1; t <= tries; ++t) {
        vpxtest::resetProgram();
        platform::random().seed(static_cast<quint32>(100 + t));
        MainWindow1& main = MainWindow1::instance();
        main.MenuCommand(QStringLiteral("OptionsAutoCreate"));
        if (!AutoWnd::exists())
            return out;
        Dialogs::script({DialogAnswer::file(listFile), DialogAnswer::press(QStringLiteral("OK"))});
        AutoWnd::instance().WordlistClueBtn->click();
        QApplication::processEvents();
        Dialogs::clear();
        ImportPreviewWnd::instance().hide();
        if (AutoWnd::exists())
            AutoWnd::instance().close();
        int presses = 0;
        while (totalwords < wcnt && presses < 10) {
            main.MenuCommand(QStringLiteral("RegeneratePuzzleRandomOrder"));
            ++presses;
        }
        if (wcnt == 0 || totalwords < wcnt)
            presses = -1;
        out.presses.push_back(presses);
        out.wholeWithinThree += presses >= 0 && presses <= 3;
    }
    return out;
}

TEST_F(QuickStart, AFewPressesOfRegeneratePlaceTheWholeWeatherList)
{
    const QString listFile = QFileInfo::exists(kShippedList) ? kShippedList : kSourceList;
    const RegenerateTries tries = regenerateTries(listFile, 10);
    ASSERT_EQ(tries.presses.size(), 10u);
    EXPECT_EQ(Globals::wcnt, static_cast<Globals::Integer>(std::size(kWeather)));
    QStringList taken;
    for (int p : tries.presses)
        taken << QString::number(p);
    EXPECT_GE(tries.wholeWithinThree, 9) << "presses per try: " << taken.join(QLatin1Char(' ')).toStdString();
    std::printf("weather list: whole within three presses in %d of 10 tries; presses per try: %s\n",
                tries.wholeWithinThree, qPrintable(taken.join(QLatin1Char(' '))));
}

TEST_F(QuickStart, StepsFromAnEmptyWindowToThePrintedPuzzleAndItsKey)
{
    using namespace Globals;
    platform::random().seed(50);
    MainWindow1& main = MainWindow1::instance();
    main.resize(1024, 700);
    main.show();
    QApplication::processEvents();
    ASSERT_EQ(totalwords, 0);

    // Step 1: Options > Auto Create...
    main.MenuCommand(QStringLiteral("OptionsAutoCreate"));
    ASSERT_TRUE(AutoWnd::exists());
    AutoWnd& autoWnd = AutoWnd::instance();
    vpxtest::shownShot(autoWnd, QStringLiteral("quickstart-auto.png"));
    ASSERT_EQ(autoWnd.WordlistClueBtn->text(), QStringLiteral("Wordlist + Clues"));

    // Steps 2 and 3: the file window chooses the shipped list; the preview's OK.
    const QString listFile = QFileInfo::exists(kShippedList) ? kShippedList : kSourceList;
    Dialogs::script({DialogAnswer::file(listFile), DialogAnswer::press(QStringLiteral("OK"))});
    click(autoWnd.WordlistClueBtn);
    ASSERT_EQ(Dialogs::pending(), 0);
    ASSERT_EQ(Dialogs::asked().size(), 2u);
    EXPECT_EQ(Dialogs::asked()[0].kind, QStringLiteral("openFile"));
    EXPECT_EQ(Dialogs::asked()[1].name, QStringLiteral("ImportPreviewWnd"));
    EXPECT_EQ(Dialogs::asked()[1].message, QStringLiteral("12 words successfully imported"));

    ImportPreviewWnd& preview = ImportPreviewWnd::instance();
    ASSERT_EQ(preview.ListBox1->ListCount(), 12);
    EXPECT_EQ(preview.WcountST->text(), QStringLiteral("12 words successfully imported"));
    vpxtest::shownShot(preview, QStringLiteral("quickstart-preview.png"));
    preview.hide();

    // Step 4: every word placed, regenerating at random as the manual says when one is not.
    ASSERT_EQ(wcnt, 12);
    for (int tries = 0; tries < 20 && totalwords < 12; ++tries)
        main.MenuCommand(QStringLiteral("RegeneratePuzzleRandomOrder"));
    ASSERT_EQ(totalwords, 12) << "the weather list should fit the grid whole";
    std::set<QString> placed;
    for (Integer i = 1; i <= totalwords; ++i)
        placed.insert(list(i));
    std::set<QString> expected;
    for (const auto& e : kWeather)
        expected.insert(QString::fromLatin1(e.first));
    EXPECT_EQ(placed, expected);
    QApplication::processEvents();
    main.drawgrid4();
    // The part of the window the step is about: the fields, the grid and its two lists.
    QWidget* centre = main.centralWidget();
    ASSERT_NE(centre, nullptr);
    const QImage shot = centre->grab().toImage();
    QRect used;
    for (QWidget* child : centre->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child->isVisible())
            used |= child->geometry();
    vpxtest::writeDoc(shot.copy(used.adjusted(-10, -10, 10, 10) & shot.rect()), QStringLiteral("quickstart-crossword.png"));

    // Step 5: File > Print..., Solution ticked.
    main.MenuCommand(QStringLiteral("FilePrint"));
    ASSERT_TRUE(PrintWnd::exists());
    PrintWnd& print = PrintWnd::instance();
    auto* solution = print.ctl<QCheckBox>("CheckBox5");
    ASSERT_EQ(solution->text(), QStringLiteral("Solution"));
    if (!solution->isChecked())
        click(solution);
    ASSERT_TRUE(solution->isChecked());
    vpxtest::shownShot(print, QStringLiteral("quickstart-print.png"));

    // Step 6: the system's print window prints into a PDF.
    const QString pdf = dir.filePath(QStringLiteral("weather.pdf"));
    Dialogs::script(DialogAnswer::print(pdf));
    click(print.ctl<QPushButton>("OKBtn"));
    ASSERT_EQ(Dialogs::pending(), 0);
    ASSERT_TRUE(QFileInfo::exists(pdf));

    const std::vector<pdfwords::PdfWord> words = pdfwords::wordsOf(pdf);
    int pages = 0;
    for (const auto& w : words)
        pages = std::max(pages, w.page);
    ASSERT_EQ(pages, 2) << "the puzzle page and its solution page";
    QString page1, page2;
    QStringList page2Letters;
    double cluesTop = 0;
    for (const auto& w : words) {
        (w.page == 1 ? page1 : page2) += w.text + QLatin1Char(' ');
        if (w.page == 2 && w.text.size() == 1 && w.text.at(0).isLetter())
            page2Letters << w.text;
        if (w.page == 1 && w.text == QStringLiteral("Across") && cluesTop == 0)
            cluesTop = w.yMin;
    }
    // The puzzle page: the title and every clue, in the capitals the import leaves them in.
    EXPECT_TRUE(page1.contains(QStringLiteral("Crossword Puzzle"))) << page1;
    for (const auto& e : kWeather)
        EXPECT_TRUE(page1.contains(QString::fromLatin1(e.second).toUpper())) << e.second << "\n" << page1;
    // Its grid, above the clues, holds no letter: no answer is given away.
    ASSERT_GT(cluesTop, 0) << page1;
    for (const auto& w : words) {
        if (w.page == 1 && w.yMax < cluesTop) {
            EXPECT_FALSE(w.text.size() == 1 && w.text.at(0).isLetter()) << "a letter in the puzzle's grid: " << w.text;
        }
    }
    // The solution page: the filled grid, one letter for each cell of the placed words.
    std::set<std::pair<Integer, Integer>> cells;
    for (Integer i = 1; i <= totalwords; ++i)
        for (Integer k = 0; k < list(i).size(); ++k)
            cells.insert(listd(i) == 2 ? std::make_pair(listx(i) + k, listy(i)) : std::make_pair(listx(i), listy(i) + k));
    EXPECT_EQ(static_cast<size_t>(page2Letters.size()), cells.size()) << page2;

    pdfwords::writeDocsPicture(pdf, 1, QStringLiteral("quickstart-puzzle"), 72);
    pdfwords::writeDocsPicture(pdf, 2, QStringLiteral("quickstart-key"), 72);
}

} // namespace
