// A grid row's letters stand on one line, whatever letters its cells hold: the rise that keeps
// a deep letter (Ģ, Ç, Ą in Nimbus Sans, whose line is taller than Arial's) off the grid line
// below is the same for every letter of the face and size. On the communicative sheet, the
// no-peeky crossword and the clipboard picture, in the Liberation, Nimbus and DejaVu faces.
#include "print/crossword_fixture.h"
#include "print/print_fixture.h"
#include "print/recorded_page.h"
#include "common/statedescription.h"

#include "mainwindow/mainwindow1.h"
#include "model/globals.h"
#include "platform/graphics.h"

#include <QFont>
#include <QFontDatabase>
#include <QPainterPath>

#include <algorithm>

namespace {

using namespace Globals;
using Op = platform::GraphicsOp;

// Two letters with no descender (B, J) among seven whose marks reach below the line, across
// row 2 of a 9 x 3 grid; Q in the numbered first cell.
constexpr const char* kRow = "QBJÇĄĘŞŢĢ";

// How far `text` reaches below its baseline drawn in `face` at `size` points: the glyphs'
// outlines, unhinted, as a PDF draws them.
double outlineBelow(const QString& face, double size, const QString& text)
{
    QFont font(face);
    font.setPixelSize(static_cast<int>(size * 100));
    font.setHintingPreference(QFont::PreferNoHinting);
    QPainterPath path;
    path.addText(0, 0, font, text);
    return std::max(0.0, path.boundingRect().bottom() / 100);
}

class GridRowBaseline : public printtest::RecordedPageTest {
protected:
    void SetUp() override
    {
        RecordedPageTest::SetUp();
        printtest::gridOptions();
        printtest::layWords(9, 3, {{kRow, 1, 2, 2}});
        blackouts = 2;
        newbmp = 0;
        Clipart.reset();
        ScaleCrossClip = 1;
        startPage();
        page->CurrentLine = 150;
    }
    enum class Kind { Communicative, NoPeeky, Clip };
    std::vector<Op> draw(Kind kind)
    {
        page->g().clearOps();
        auto& w = MainWindow1::instance();
        switch (kind) {
        case Kind::Communicative:
            worksheet = 2;
            hints = 0;
            w.DrawCrosswordCom(*page, page->g(), 56, 1, vpxtest::stateDescription());
            break;
        case Kind::NoPeeky:
            hints = 3; // the letters of the cells without a number
            w.DrawCrosswordNoPeeky(*page, page->g(), 56, vpxtest::stateDescription());
            break;
        case Kind::Clip:
            hints = 3;
            w.DrawCrosswordClip(page->g(), 0, vpxtest::stateDescription());
            break;
        }
        return page->g().ops();
    }
};

TEST_F(GridRowBaseline, EveryLetterOfARowOnOneLineAndInsideItsCell)
{
    const QStringList faces{QStringLiteral("Liberation Sans"), QStringLiteral("Nimbus Sans"),
                            QStringLiteral("DejaVu Sans")};
    for (const QString& face : faces)
        ASSERT_TRUE(QFontDatabase::hasFamily(face)) << face.toStdString() << ": scripts/setup installs it";
    const QString row = QString::fromUtf8(kRow);
    struct Page {
        Kind kind;
        const char* name;
        int letters; // of the row drawn
    };
    for (const Page& p : {Page{Kind::Communicative, "communicative", 9}, Page{Kind::NoPeeky, "no peeky", 8},
                          Page{Kind::Clip, "clipboard picture", 8}})
        for (const QString& face : faces)
            for (const Integer large : {0, 1})
                for (const Integer asStored : {1, 0}) {
                    SCOPED_TRACE(testing::Message() << p.name << ", " << face.toStdString() << (large ? ", 12" : ", 10")
                                                    << " points" << (asStored ? "" : ", lower case"));
                    puzzlefont = face;
                    scaletofit = large;
                    lettercase = asStored;
                    const double size = large ? 12 : 10;
                    const QString shown = asStored ? row : row.toLower();
                    const auto ops = draw(p.kind);
                    const auto boxes = printtest::ofKind(ops, Op::Rect);
                    std::vector<Op> letters;
                    for (const Op& t : printtest::ofKind(ops, Op::Text))
                        if (t.font == face && t.text.size() == 1 && shown.contains(t.text))
                            letters.push_back(t);
                    ASSERT_EQ(static_cast<int>(letters.size()), p.letters);
                    for (const Op& t : letters) {
                        EXPECT_EQ(t.y, letters.front().y) << t.text.toStdString() << " beside "
                                                         << letters.front().text.toStdString();
                        // The box the letter's body stands in: a point of it 4 above the baseline.
                        const auto box = std::find_if(boxes.begin(), boxes.end(), [&](const Op& r) {
                            return QRectF(r.x, r.y, r.w, r.h).contains(t.x + 1, t.y - 4);
                        });
                        ASSERT_NE(box, boxes.end()) << t.text.toStdString();
                        // Its ink ends inside the box, or on the box's line (a unit wide), never past it.
                        EXPECT_LE(t.y + outlineBelow(face, size, t.text), box->y + box->h + 0.5)
                            << t.text.toStdString() << " at " << t.x << ", " << t.y;
                    }
                }
}

// The default face keeps its letters where they stood: under Liberation Sans at 10 points no
// letter a grid holds reaches the line below, so the row does not rise. The communicative
// sheet's across answers stand 16 below their box's top, 15 in lower case.
TEST_F(GridRowBaseline, LiberationSansAtTenPointsDoesNotRise)
{
    puzzlefont = QStringLiteral("Liberation Sans");
    scaletofit = 0;
    const QString row = QString::fromUtf8(kRow);
    for (const Integer asStored : {1, 0}) {
        lettercase = asStored;
        const QString shown = asStored ? row : row.toLower();
        const auto ops = draw(Kind::Communicative);
        // The sheet draws the boxes of the word's row alone.
        double top = 1e9;
        for (const Op& r : printtest::ofKind(ops, Op::Rect))
            top = std::min(top, r.y);
        int seen = 0;
        for (const Op& t : printtest::ofKind(ops, Op::Text))
            if (t.font == puzzlefont && t.text.size() == 1 && shown.contains(t.text)) {
                ++seen;
                EXPECT_EQ(t.y - top, asStored ? 16 : 15) << t.text.toStdString();
            }
        EXPECT_EQ(seen, 9);
    }
}

} // namespace
