// The graphics context as pages use it: measuring at the resolution of the device it stands
// for, line breaks in wrapped text, rounded frames, grey copies, sheets and replays, and a real
// PDF job read back.
#include "common/testing.h"
#include "platform/dialogs.h"
#include "platform/graphics.h"
#include "platform/printer.h"

#include <QFile>
#include <QFontMetricsF>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>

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

// A wrapped text is laid out once and that layout both measures it and prints it: the
// measure must be the painter's own to the last fraction, whatever the text holds.
TEST(GraphicsForPages, WrappedTextMeasuresAsThePainterLaysItOut)
{
    QImage device(1, 1, QImage::Format_RGB32);
    device.setDotsPerMeterX(qRound(72 / 0.0254));
    device.setDotsPerMeterY(qRound(72 / 0.0254));
    Graphics g(612, 792);
    const char* const texts[] = {
        "Clue 17, long enough that it wraps onto a second line of its column",
        "word", "\r", "\r\r", "Alpha\r\rBeta", "Alpha\r", "\r\nAlpha", "Alpha\nBeta\r\nGamma",
        "ANTIDISESTABLISHMENTARIANISM is wider than the column", "tab\tbetween   blanks   ",
        "1.PLANET   2.COMET   3.ORBIT   4.GALAXY   5.METEOR   6.NEBULA   7.ECLIPSE   8.GRAVITY   ",
    };
    for (const char* family : {"Arial", "Times"})
        for (const bool bold : {false, true})
            for (const double width : {40.0, 145.0, 232.0})
                for (const char* raw : texts) {
                    g.TextFont = QString::fromLatin1(family);
                    g.TextSize = bold ? 14 : 12;
                    g.Bold = bold;
                    g.Underline = bold;
                    QString text = QString::fromLatin1(raw);
                    const QFontMetricsF fm(g.currentFont(), &device);
                    QString painted = text;
                    painted.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
                    const double expected = fm.boundingRect(QRectF(0, 0, width, 1e6), Qt::TextWordWrap, painted).height();
                    EXPECT_EQ(g.StringHeight(text, width), expected) << family << " " << width << " " << raw;
                    // The lines the painter breaks it into stack up to the same height,
                    // measured again from the lines kept, and each fits the width alone.
                    const QStringList lines = g.BreakLines(text, width);
                    EXPECT_EQ(g.StringHeight(lines.join(QChar(13)), width), expected) << family << " " << width << " " << raw;
                    for (const QString& line : lines)
                        EXPECT_EQ(g.StringHeight(line, width), g.StringHeight(line, 1e5)) << line.toStdString();
                    // A width is the painter's advance, whether a kept line gives it or not.
                    if (!painted.contains(QLatin1Char('\n'))) {
                        EXPECT_EQ(g.StringWidth(text), fm.horizontalAdvance(text)) << family << " " << raw;
                    }
                }
    // A text in letters the font lacks (drawn in a fallback font) and one with accents.
    g.TextFont = QStringLiteral("Arial");
    g.Bold = g.Underline = false;
    g.TextSize = 12;
    for (const QString& text : {QStringLiteral("caf\u00e9 na\u00efve \u00e0 la carte"), QStringLiteral("\u65e5\u672c\u8a9e \u6f22\u5b57 and Latin"),
                                QStringLiteral("AVATAR To WAVE fallback \U0001F600 glyph")}) {
        const QFontMetricsF fm(g.currentFont(), &device);
        EXPECT_EQ(g.StringHeight(text, 60), fm.boundingRect(QRectF(0, 0, 60, 1e6), Qt::TextWordWrap, text).height());
        EXPECT_EQ(g.StringWidth(text), fm.horizontalAdvance(text)) << text.toStdString();
    }
}

// What a recorded wrapped text prints from its kept layout is what the painter draws of it
// from the text alone: the same words in the same boxes on the PDF.
TEST(GraphicsForPages, KeptLayoutPrintsTheSameWordsInTheSamePlaces)
{
    Graphics g(612, 792);
    g.TextFont = QStringLiteral("Arial");
    g.TextSize = 12;
    const QString clue = QStringLiteral("Clue 17, long enough that it wraps onto a second line of its column");
    g.StringHeight(clue, 232);
    g.DrawString(clue, 72, 100, 232);
    g.Underline = true;
    g.Bold = true;
    g.DrawString(QStringLiteral("ACROSS:\r1.PLANET   2.COMET   3.ORBIT\r\rDOWN\r4.GALAXY   5.METEOR"), 72, 200, 90);
    g.Underline = g.Bold = false;
    g.TextFont = QStringLiteral("Times");
    g.DrawString(QStringLiteral("SUPERCALIFRAGILISTIC overflows its width"), 300, 400, 60);
    // Texts on one line: kerned pairs, a tab, accents, a fallback font that stands taller
    // than the font's own ascent, and an underlined one, which is left to the painter.
    g.DrawString(QStringLiteral("unwrapped"), 300, 500);
    g.TextFont = QStringLiteral("Arial");
    g.DrawString(QStringLiteral("AVATAR To WAVE\tYo"), 72, 550);
    g.TextSize = 7;
    g.DrawString(QStringLiteral("Ünïcødé straße"), 72, 600);
    g.TextSize = 16;
    g.DrawString(QStringLiteral("fallback \U0001F600 glyph"), 72, 650);
    g.Underline = true;
    g.DrawString(QStringLiteral("Underlined heading"), 72, 700);
    g.Underline = false;
    // A word after its blank, measured on one line and then drawn at two widths it fits;
    // a heading drawn alone at a width, and then as the first line of a text at that width.
    g.TextSize = 12;
    g.StringWidth(QStringLiteral("___ GLACIER"));
    g.DrawString(QStringLiteral("___ GLACIER"), 300, 290, 150);
    g.DrawString(QStringLiteral("___ GLACIER"), 300, 310, 275);
    g.DrawString(QStringLiteral("___ GLACIER"), 440, 290, 40); // narrower: it wraps
    g.DrawString(QStringLiteral("Column A"), 300, 335, 150);
    g.DrawString(QStringLiteral("Column A\rColumn B"), 300, 355, 150);
    g.TextSize = 16;
    // Texts shortened to their room: one well inside it is drawn as it stands, from its
    // layout; one wider than its room is shortened by the painter.
    g.DrawString(QStringLiteral("Page 3 of 4"), 72, 730, 200, true);
    g.DrawString(QStringLiteral("A heading far too long for its room"), 72, 760, 100, true);
    // A run of the lines the painter broke a text into, drawn from the lines kept.
    g.TextSize = 12;
    const QString answers = QStringLiteral("1.PLANET   2.COMET   3.ORBIT   4.GALAXY   5.METEOR   6.NEBULA   7.ECLIPSE");
    const QStringList lines = g.BreakLines(answers, 120);
    ASSERT_GE(lines.size(), 4);
    g.DrawString(lines.mid(1, 3).join(QChar(13)), 350, 600, 120);
    std::vector<GraphicsOp> bare = g.ops();
    int kept = 0;
    for (GraphicsOp& op : bare) {
        kept += op.layout != nullptr;
        op.layout.reset();
    }
    EXPECT_EQ(kept, 14) << "every text keeps its layout but the underlined one and the one shortened";

    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("kept.pdf"));
    platform::PrinterSetup setup;
    Dialogs::script(DialogAnswer::print(pdf));
    auto job = setup.startWithDialog();
    ASSERT_TRUE(job);
    job->emitSheet(g.ops());
    job->emitSheet(bare);
    job.reset();
    const auto fromLayout = pdfWords(pdf, 1);
    const auto fromText = pdfWords(pdf, 2);
    ASSERT_EQ(fromLayout.size(), fromText.size());
    EXPECT_GE(fromLayout.size(), 25u);
    for (size_t i = 0; i < fromText.size(); ++i) {
        EXPECT_EQ(fromLayout[i].text, fromText[i].text);
        EXPECT_EQ(fromLayout[i].xMin, fromText[i].xMin) << fromText[i].text.toStdString();
        EXPECT_EQ(fromLayout[i].xMax, fromText[i].xMax) << fromText[i].text.toStdString();
        EXPECT_EQ(fromLayout[i].yMax, fromText[i].yMax) << fromText[i].text.toStdString();
    }
    Dialogs::clear();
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

namespace {

// A device whose engine draws nothing and counts the pen changes its painter hands it, and
// the pen colour of every text.
class PenCountingEngine : public QPaintEngine {
public:
    PenCountingEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState& state) override
    {
        if (state.state() & QPaintEngine::DirtyPen)
            ++pens;
    }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawRects(const QRectF*, int) override {}
    void drawLines(const QLineF*, int) override {}
    void drawPath(const QPainterPath&) override {}
    void drawTextItem(const QPointF&, const QTextItem&) override { textColours.push_back(painter()->pen().color()); }
    Type type() const override { return QPaintEngine::User; }
    int pens = 0;
    std::vector<QColor> textColours;
};

class PenCountingDevice : public QPaintDevice {
public:
    QPaintEngine* paintEngine() const override { return &engine; }
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth: return 612;
        case PdmHeight: return 792;
        case PdmDpiX: case PdmDpiY: case PdmPhysicalDpiX: case PdmPhysicalDpiY: return 72;
        case PdmDepth: return 32;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return static_cast<int>(QPaintDevice::devicePixelRatioFScale());
        default: return 0;
        }
    }
    mutable PenCountingEngine engine;
};

} // namespace

// A text drawn in the colour of the frame before it keeps the frame's pen: a printed grid
// of framed letters does not switch pens at every cell, and every text still has its colour.
TEST(GraphicsForPages, TextsKeepASolidPenOfTheirColour)
{
    Graphics sheet(612, 792);
    sheet.TextFont = QStringLiteral("Arial");
    for (int cell = 0; cell < 10; ++cell) {
        sheet.DrawRect(50 + 20 * cell, 100, 20, 20);
        sheet.DrawString(QStringLiteral("A"), 55 + 20 * cell, 115);
        sheet.DrawString(QStringLiteral("Clue %1 wraps in its narrow box").arg(cell), 50 + 20 * cell, 200, 60);
    }
    sheet.ForeColor = QColor(200, 0, 0);
    sheet.DrawString(QStringLiteral("red"), 50, 300);
    sheet.ForeColor = QColor(0, 0, 0);
    sheet.DrawLine(50, 320, 250, 320);
    sheet.DrawString(QStringLiteral("black"), 50, 340);

    PenCountingDevice device;
    QPainter p(&device);
    Graphics out(&p, 612, 792);
    out.replay(sheet.ops());
    p.end();
    // The frame's pen, the red text's, the line's: before, every text and frame set its own.
    EXPECT_LE(device.engine.pens, 4);
    ASSERT_GE(device.engine.textColours.size(), 32u);
    const auto& colours = device.engine.textColours;
    EXPECT_EQ(std::count(colours.begin(), colours.end(), QColor(200, 0, 0)), 1);
    EXPECT_EQ(std::count(colours.begin(), colours.end(), QColor(0, 0, 0)), static_cast<long>(colours.size()) - 1);
}
