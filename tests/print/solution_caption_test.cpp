// The caption "Solution" under the title of a key stands clear of the title above it and of
// the solved puzzle under it, measured in the faces the sheet is drawn in, over the settings
// that move it (the clue size whose font is in force when the key's sheet starts, the title's
// and the clue's face, the paper): on the crossword's full and small layouts, the no-peeky
// crossword's and the circle's keys. Set VPX_WRITE_DOCS=1 for a picture of a key under docs/.
#include "common/everytype.h"
#include "print/pdf_readback.h"
#include "print/print_fixture.h"

#include "mainwindow/mainwindow1.h"
#include "model/globals.h"
#include "platform/graphics.h"

#include <QFontMetricsF>
#include <QImage>
#include <QTemporaryDir>

#include <algorithm>
#include <limits>

namespace {

using Op = platform::GraphicsOp;

// The ink of a text as drawn: its top and its bottom, in the face it was drawn in.
struct InkRows {
    double top, bottom;
};
InkRows captionInk(const Op& op)
{
    platform::Graphics g(612, 792);
    g.TextFont = op.font;
    g.TextSize = op.size;
    g.Bold = op.bold;
    g.Italic = op.italic;
    g.Underline = op.underline;
    // Measured as on the printed page, 72 dots to the inch.
    static QImage device = [] {
        QImage d(1, 1, QImage::Format_ARGB32);
        d.setDotsPerMeterX(2835);
        d.setDotsPerMeterY(2835);
        return d;
    }();
    const QFontMetricsF fm(g.currentFont(), &device);
    const QRectF ink = fm.tightBoundingRect(op.text);
    // An underlined title reaches down to its underline.
    const double under = op.underline ? fm.underlinePos() + fm.lineWidth() : 0;
    return {op.y + ink.top(), op.y + std::max(ink.bottom(), under)};
}

// The highest point the solved puzzle reaches, from the calls after the caption.
double puzzleTop(const printtest::Sheet& sheet, size_t after)
{
    double top = std::numeric_limits<double>::max();
    for (size_t i = after + 1; i < sheet.size(); ++i) {
        const Op& op = sheet[i];
        switch (op.kind) {
        case Op::Text:
            if (!op.text.trimmed().isEmpty())
                top = std::min(top, captionInk(op).top);
            break;
        case Op::Line: top = std::min({top, op.y, op.h}); break;
        case Op::Clear: break;
        default: top = std::min(top, op.y); break;
        }
    }
    return top;
}

class SolutionCaption : public printtest::PrintTest {};

TEST_F(SolutionCaption, StandsClearOfTheTitleAndOfThePuzzleUnderIt)
{
    const QList<EveryType::Entry> entries = EveryType::readList(QStringLiteral(VPX_TEST_DATA "/everytype/weather.txt"));
    ASSERT_FALSE(entries.isEmpty());
    struct Key {
        int type;
        Globals::Integer layout; // the crossword's solution layout
        const char* name;
    };
    // The keys whose puzzle stands highest, over every clue size; every other type's key (the
    // crossword's answers alone among them) at the smallest and the largest.
    std::vector<Key> keys = {{1, 0, "crossword, full page"}, {1, 1, "crossword, small"}, {4, 0, "no-peeky, full page"},
                             {7, 0, "circle"}};
    const size_t named = keys.size();
    for (const auto& t : EveryType::types())
        keys.push_back({t.code, 2, t.title});
    int checked = 0;
    for (size_t k = 0; k < keys.size(); ++k)
        for (const Globals::Integer clueSize : {10, 12, 14, 16, 18, 20}) {
            if (k >= named && clueSize != 10 && clueSize != 20)
                continue;
            const Key& key = keys[k];
            for (const char* face : {"Arial", "Times"})
                for (const char* paper : {"Letter", "A4"}) {
                    SCOPED_TRACE(testing::Message() << key.name << ", clues at " << clueSize << ", " << face << ", " << paper);
                    const EveryType::Type type{key.type, "Weather words"};
                    EveryType::setUp(MainWindow1::instance(), type, entries);
                    PrintRequest::PrintOptions o = EveryType::options(type, nullptr);
                    o.solution = true;
                    o.border = true;
                    o.solutionType = key.layout;
                    o.clueSize = clueSize;
                    o.titleFont = QString::fromLatin1(face);
                    o.clueFont = QString::fromLatin1(face);
                    PrintRequest::preparePrint(key.type, PrintRequest::PrintLists::ofCrossword(key.type), o);
                    const auto sheets = printtest::print(platform::DialogAnswer::print(QString(), 0, 0, QString::fromLatin1(paper)));
                    ASSERT_GE(sheets.size(), 2u);
                    const printtest::Sheet& sheet = sheets.back();
                    size_t title = sheet.size(), caption = sheet.size();
                    for (size_t i = 0; i < sheet.size(); ++i) {
                        if (sheet[i].kind != Op::Text)
                            continue;
                        if (title == sheet.size() && sheet[i].text == QStringLiteral("Weather words"))
                            title = i;
                        else if (caption == sheet.size() && sheet[i].text == QStringLiteral("Solution"))
                            caption = i;
                    }
                    ASSERT_LT(title, sheet.size());
                    ASSERT_LT(caption, sheet.size());
                    const InkRows titleInk = captionInk(sheet[title]), captionRows = captionInk(sheet[caption]);
                    EXPECT_LT(titleInk.bottom, captionRows.top) << "the caption under the title";
                    EXPECT_LT(captionRows.bottom, puzzleTop(sheet, caption))
                        << "the caption's baseline " << sheet[caption].y << " above the puzzle";
                    ++checked;
                }
        }
    EXPECT_EQ(checked, static_cast<int>(named * 6 * 2 * 2 + (keys.size() - named) * 2 * 2 * 2));

    // The small layout's key after clues at 20 points, for the docs (in the faces of the run).
    if (qEnvironmentVariableIntValue("VPX_WRITE_DOCS") == 1) {
        const EveryType::Type type{1, "Weather words"};
        EveryType::setUp(MainWindow1::instance(), type, entries);
        PrintRequest::PrintOptions o = EveryType::options(type, nullptr);
        o.solution = true;
        o.solutionType = 1;
        o.clueSize = 20;
        PrintRequest::preparePrint(1, PrintRequest::PrintLists::ofCrossword(1), o);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("key.pdf"));
        printtest::print(platform::DialogAnswer::print(file));
        const int pages = printtest::pageCount(printtest::wordsOf(file));
        printtest::writeDocsPicture(file, pages, QStringLiteral("print-key-caption-clear"));
    }
}

} // namespace
