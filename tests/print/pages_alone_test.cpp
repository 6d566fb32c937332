// The program with no window (vpx_pages_alone, linked on the layers alone) prints what the
// program's window prints for the same state: for every puzzle type, the window's own print
// run into a real PDF holds the same words in the same boxes, page for page, as that type's
// pages of the windowless program's PDF. Set VPX_WRITE_DOCS=1 for a picture of its crossword
// page and of its find-a-word page under docs/.
#include "common/everytype.h"
#include "print/pdf_readback.h"

#include "mainwindow/mainwindow1.h"
#include "model/globals.h"
#include "platform/picture.h"

#include <QProcess>

#include <cmath>
#include <map>

namespace {

using printtest::describe;
using printtest::PdfWord;

struct Span {
    int first = 0, pages = 0;
};

const QString kList = QStringLiteral(VPX_TEST_DATA "/everytype/weather.txt");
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

TEST_F(PagesAlone, PrintsEveryTypeAsTheWindowPrintsIt)
{
    const QString alonePdf = dir.filePath(QStringLiteral("alone.pdf"));
    QProcess alone;
    alone.start(QStringLiteral(VPX_BINARY_DIR "/vpx_pages_alone"), {kList, kPicture, alonePdf});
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

    const QList<EveryType::Entry> entries = EveryType::readList(kList);
    ASSERT_EQ(entries.size(), 14);
    const platform::PicturePtr cartoon = platform::Picture::Open(kPicture);
    ASSERT_TRUE(cartoon);
    MainWindow1& window = MainWindow1::instance();
    for (const EveryType::Type& t : EveryType::types()) {
        SCOPED_TRACE(t.title);
        vpxtest::resetProgram();
        EveryType::prepare(window, t, entries, cartoon);
        const QString windowPdf = dir.filePath(QStringLiteral("window-%1.pdf").arg(t.code));
        platform::Dialogs::script(platform::DialogAnswer::print(windowPdf));
        window.PrintGPage();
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
