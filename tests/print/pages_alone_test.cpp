// The program with no window (vpx_pages_alone, linked on the layers alone) prints what the
// program's window prints: for every puzzle type, the window's print through the type's own
// print dialog (the words handed over as Use Current hands them, the title and instructions
// typed, the boxes set, OK pressed) into a real PDF holds the same words in the same boxes,
// page for page, as that type's pages of the windowless program's PDF, which describes the
// same print in a PrintOptions. A dialog whose OK leaves another state than its description,
// or a description whose defaults are not what the dialog shows at its first opening, shows
// here. Set VPX_WRITE_DOCS=1 for a picture of its crossword page and of its find-a-word page
// under docs/.
#include "common/everytype.h"
#include "print/pdf_readback.h"
#include "print/typedialogs.h"

#include "dialogs/cartoonjumblewnd.h"
#include "dialogs/printwnd.h"
#include "dialogs/printscramwnd.h"
#include "dictionary/currentwnd.h"
#include "mainwindow/mainwindow1.h"
#include "model/globals.h"
#include "platform/picture.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>

#include <cmath>
#include <map>

namespace {

using printtest::describe;
using printtest::openDialog;
using printtest::shownDialog;
using printtest::PdfWord;

struct Span {
    int first = 0, pages = 0;
};

const QString kWeatherList = QStringLiteral(VPX_TEST_DATA "/everytype/weather.txt");
const QString kPicture = QStringLiteral(VPX_SOURCE_DIR "/resources/Hat1024.png");

std::vector<PdfWord> pagesOf(const std::vector<PdfWord>& words, const Span& span)
{
    std::vector<PdfWord> out;
    for (PdfWord w : words)
        if (w.page >= span.first && w.page < span.first + span.pages) {
            w.page -= span.first - 1;
            out.push_back(w);
        }
    return out;
}

class PagesAlone : public printtest::PrintTest {
protected:
    QTemporaryDir dir;
};

// The page settings as the preferences give them (no border, name line or solution page, a
// footer of its own, 20-point titles), and the print through the dialog with the title and
// instructions typed and the secret word chosen as the windowless program's description asks.
void printThroughTheDialog(const EveryType::Type& t, const QString& pdf, const QString& picture)
{
    using namespace Globals;
    footer = QStringLiteral("Every type: %1").arg(QLatin1String(t.title));
    printfooter = true;
    titlesize = 20;
    acrosstitle = QStringLiteral("Across");
    downtitle = QStringLiteral("Down");
    solutiontype = 0;
    printborder = false;
    PrintDate = false;
    printsolution = false;
    QDialog* d = openDialog(t);
    ASSERT_NE(d, nullptr);
    d->findChild<QLineEdit*>(QStringLiteral("EditField1"))->setText(QLatin1String(t.title));
    d->findChild<QPlainTextEdit*>(QStringLiteral("EditField2"))
        ->setPlainText(QStringLiteral("Solve the puzzle with the words about the weather."));
    if (t.code == 10) {
        ASSERT_TRUE(CartoonJumbleWnd::takePicture(picture));
    }
    if (auto* words = d->findChild<QComboBox*>(QStringLiteral("JumblePopupMenu"))) {
        const int row = words->findText(EveryType::secretWord(t));
        ASSERT_GE(row, 0);
        words->setCurrentIndex(row);
    }
    // The communicative dialog names the words its crossword left out (BREEZE crosses
    // nothing) before it prints: go on with the print.
    if (Globals::worksheet == 2 && Globals::ucnt > 0)
        platform::Dialogs::script(platform::DialogAnswer::press(QStringLiteral("OK")));
    platform::Dialogs::script(platform::DialogAnswer::print(pdf));
    printtest::okButton(d)->click();
    QApplication::processEvents();
    ASSERT_FALSE(d->isVisible());
}

TEST_F(PagesAlone, PrintsEveryTypeAsTheWindowPrintsItThroughItsDialog)
{
    const QString alonePdf = dir.filePath(QStringLiteral("alone.pdf"));
    QProcess alone;
    alone.start(QStringLiteral(VPX_BINARY_DIR "/vpx_pages_alone"), {kWeatherList, kPicture, alonePdf});
    ASSERT_TRUE(alone.waitForFinished(120000));
    ASSERT_EQ(alone.exitCode(), 0) << alone.readAllStandardError().toStdString();
    std::map<int, Span> spans;
    for (const QString& line : QString::fromUtf8(alone.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QStringList f = line.split(QLatin1Char(' '));
        ASSERT_EQ(f.size(), 3) << line;
        spans[f[0].toInt()] = {f[1].toInt(), f[2].toInt()};
    }
    ASSERT_EQ(spans.size(), EveryType::types().size());
    const std::vector<PdfWord> aloneWords = printtest::wordsOf(alonePdf);

    const QList<EveryType::Entry> entries = EveryType::readList(kWeatherList);
    ASSERT_EQ(entries.size(), 14);
    const platform::PicturePtr cartoon = platform::Picture::Open(kPicture);
    ASSERT_TRUE(cartoon);
    MainWindow1& window = MainWindow1::instance();
    for (const EveryType::Type& t : EveryType::types()) {
        SCOPED_TRACE(t.title);
        vpxtest::resetProgram();
        EveryType::setUp(window, t, entries);
        const QString windowPdf = dir.filePath(QStringLiteral("window-%1.pdf").arg(t.code));
        printThroughTheDialog(t, windowPdf, kPicture);
        ASSERT_EQ(platform::Dialogs::pending(), 0);
        const std::vector<PdfWord> printed = printtest::wordsOf(windowPdf);
        const std::vector<PdfWord> expected = pagesOf(aloneWords, spans[t.code]);
        ASSERT_EQ(printtest::pageCount(printed), spans[t.code].pages);
        // A page of every type says something: its title at least.
        EXPECT_GE(printed.size(), 3u);
        ASSERT_EQ(printed.size(), expected.size());
        for (size_t i = 0; i < printed.size(); ++i) {
            const PdfWord &a = printed[i], &b = expected[i];
            const bool same = a.page == b.page && a.text == b.text && std::abs(a.xMin - b.xMin) < 0.05
                              && std::abs(a.yMin - b.yMin) < 0.05 && std::abs(a.xMax - b.xMax) < 0.05
                              && std::abs(a.yMax - b.yMax) < 0.05;
            ASSERT_TRUE(same) << "window " << describe(a).toStdString() << ", alone " << describe(b).toStdString();
        }
    }
    printtest::writeDocsPicture(alonePdf, spans[1].first, QStringLiteral("pages-alone-crossword"));
    printtest::writeDocsPicture(alonePdf, spans[5].first, QStringLiteral("pages-alone-findaword"));
}

} // namespace
