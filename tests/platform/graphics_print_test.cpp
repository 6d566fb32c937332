// The graphics context as pages use it: measuring at the resolution of the device it stands
// for, line breaks in wrapped text, rounded frames, grey copies, sheets and replays, and a real
// PDF job read back.
#include "common/testing.h"
#include "platform/dialogs.h"
#include "platform/graphics.h"
#include "platform/printer.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

using platform::DialogAnswer;
using platform::Dialogs;
using platform::Graphics;
using platform::GraphicsOp;

// Word boxes of a PDF page as pdftotext reads them: text and its left and right edges.
struct Word {
    QString text;
    double xMin = 0, xMax = 0, yMax = 0;
};
std::vector<Word> pdfWords(const QString& pdf, int page = 1)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-f"), QString::number(page),
                                          QStringLiteral("-l"), QString::number(page), pdf, QStringLiteral("-")});
    p.waitForFinished(10000);
    const QString out = QString::fromUtf8(p.readAllStandardOutput());
    static const QRegularExpression re(
        QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"[0-9.]+\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>"));
    std::vector<Word> words;
    for (auto it = re.globalMatch(out); it.hasNext();) {
        const auto m = it.next();
        words.push_back({m.captured(4), m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble()});
    }
    return words;
}

TEST(GraphicsForPages, RecordedTextIsAsWideAsInA72DotPdf)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("width.pdf"));
    Graphics recorder(612, 792);
    recorder.TextFont = QStringLiteral("Arial");
    recorder.TextSize = 12;
    const double recorded = recorder.StringWidth(QStringLiteral("CROSSWORD"));
    EXPECT_NEAR(recorded, 80.6, 0.5) << "a page measures in points, not at the screen's 96 dpi (107.5)";
    recorder.DrawString(QStringLiteral("CROSSWORD"), 100, 100);

    platform::PrinterSetup setup;
    Dialogs::script(DialogAnswer::print(pdf));
    auto job = setup.startWithDialog();
    ASSERT_TRUE(job);
    EXPECT_EQ(job->width(), 612);
    EXPECT_EQ(job->height(), 792);
    job->emitSheet(recorder.ops());
    job.reset();

    const auto words = pdfWords(pdf);
    ASSERT_EQ(words.size(), 1u);
    EXPECT_EQ(words[0].text, "CROSSWORD");
    EXPECT_NEAR(words[0].xMin, 100, 0.5);
    EXPECT_NEAR(words[0].xMax - words[0].xMin, recorded, 0.5);
    Dialogs::clear();
}

TEST(GraphicsForPages, CarriageReturnsBreakWrappedLines)
{
    Graphics g(612, 792);
    g.TextFont = QStringLiteral("Arial");
    const double one = g.StringHeight(QStringLiteral("Alpha"), 300);
    for (const char* text : {"Alpha\rBeta", "Alpha\nBeta", "Alpha\r\nBeta"})
        EXPECT_NEAR(g.StringHeight(QString::fromLatin1(text), 300), 2 * one, 2) << text;
    EXPECT_NEAR(g.StringHeight(QStringLiteral("Alpha\rBeta"), 0), g.StringHeight(QStringLiteral("Alpha\nBeta"), 300), 0.01);
    EXPECT_GT(g.StringHeight(QStringLiteral("one two three four five six"), 40), 3 * one);
}

TEST(GraphicsForPages, RoundedFramesCondensedTextAndReplays)
{
    Graphics g(100, 100);
    g.PenWidth = 2;
    g.DrawRoundRect(10, 10, 80, 60, 20, 20);
    g.DrawString(QStringLiteral("a very long line of text"), 5, 90, 40, true);
    ASSERT_EQ(g.ops().size(), 2u);
    EXPECT_EQ(g.ops()[0].kind, GraphicsOp::RoundRect);
    EXPECT_EQ(g.ops()[0].arcW, 20);
    EXPECT_TRUE(g.ops()[1].condense);

    platform::Picture pic(100, 100);
    pic.graphics().replay(g.ops());
    pic.flush();
    EXPECT_EQ(pic.image().pixelColor(50, 11), QColor(0, 0, 0)) << "top edge of the frame";
    EXPECT_EQ(pic.image().pixelColor(11, 11), QColor(255, 255, 255)) << "the corner is rounded off";
    EXPECT_EQ(pic.image().pixelColor(50, 40), QColor(255, 255, 255));
    bool inkPastWidth = false;
    for (int x = 46; x < 100; ++x)
        for (int y = 75; y < 95; ++y)
            inkPastWidth = inkPastWidth || pic.image().pixelColor(x, y) != QColor(255, 255, 255);
    EXPECT_FALSE(inkPastWidth) << "condensed text stays within its width";
}

TEST(GraphicsForPages, GreyCopyLeavesTheOriginal)
{
    platform::Picture pic(2, 1);
    pic.image().setPixelColor(0, 0, QColor(200, 30, 30));
    pic.image().setPixelColor(1, 0, QColor(0, 0, 255, 0));
    const auto grey = pic.greyscale();
    ASSERT_TRUE(grey);
    const QColor g0 = grey->image().pixelColor(0, 0);
    EXPECT_EQ(g0.red(), g0.green());
    EXPECT_EQ(g0.green(), g0.blue());
    EXPECT_EQ(grey->image().pixelColor(1, 0).alpha(), 0) << "transparency is kept";
    EXPECT_EQ(pic.image().pixelColor(0, 0), QColor(200, 30, 30));
}

TEST(GraphicsForPages, OnlyAPrintJobHasSheets)
{
    Graphics g(10, 10);
    g.NextPage(); // a picture or the screen: nothing happens
    int sheets = 0;
    g.setSheetHandler([&] { ++sheets; });
    g.NextPage();
    EXPECT_EQ(sheets, 1);
}

} // namespace
