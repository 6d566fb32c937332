// The platform layer's seams: scripted dialogs, the recording graphics context, the random
// generator and the cursor guard.
#include "common/testing.h"

#include "platform/cursor.h"
#include "platform/dialogs.h"
#include "platform/graphics.h"
#include "platform/random.h"

#include <gtest/gtest-spi.h>

#include <QPainter>

#include <algorithm>

using platform::DialogAnswer;
using platform::Dialogs;

namespace {

// Checks that each seam can be driven and read back without a user or a screen. The dialog tests
// share one static script and log, so they clear both before and after use. Drawing is checked in
// two ways: by the list of recorded calls with the state each carried, and by pixels read from a
// picture after its flush. The generator and the cursor are program-wide too, so their tests first
// put them in a known state.
TEST(Dialogs, AnswersComeFromTheScriptInOrder)
{
    Dialogs::clear();
    Dialogs::script({DialogAnswer::press("No"), DialogAnswer::file("/tmp/a.txt"), DialogAnswer::pick(Qt::red)});
    // The answer names a label and comes back as a position: "No" is second in the list, so 1.
    EXPECT_EQ(Dialogs::message("Q", "E", 0,
                               {{"Yes", platform::ButtonRole::Action}, {"No", platform::ButtonRole::Cancel}}),
              1);
    EXPECT_EQ(Dialogs::openFile("Open", "/tmp", "*.txt"), "/tmp/a.txt");
    EXPECT_EQ(Dialogs::selectColor(Qt::blue, "Pick"), QColor(Qt::red));
    ASSERT_EQ(Dialogs::asked().size(), 3u);
    EXPECT_EQ(Dialogs::asked()[1].kind, "openFile");
    EXPECT_EQ(Dialogs::asked()[1].filter, "*.txt;;All Files (*)");
    EXPECT_EQ(Dialogs::asked()[2].color, QColor(Qt::blue));
    EXPECT_EQ(Dialogs::pending(), 0);
    Dialogs::clear();
}

TEST(Dialogs, UnscriptedAskFailsTheTestInsteadOfBlocking)
{
    Dialogs::clear();
    EXPECT_NONFATAL_FAILURE(Dialogs::alert("nobody answers"), "unexpected dialog");
    // Here an answer is waiting, but it matches no button offered.
    EXPECT_NONFATAL_FAILURE(
        {
            Dialogs::script({DialogAnswer::press("Maybe")});
            Dialogs::message("Q", "", 0, {{"OK", platform::ButtonRole::Action}});
        },
        "is not among");
    // The macro wants exactly one failure, so a path that is not empty would add a second and fail
    // the test.
    EXPECT_NONFATAL_FAILURE(EXPECT_TRUE(Dialogs::saveFile("Save", "", "x", "").isEmpty()), "unexpected dialog");
    Dialogs::clear();
}

TEST(Graphics, RecordsCallsWithTheirState)
{
    platform::Graphics g(600, 800);
    g.TextFont = "Arial";
    g.TextSize = 14;
    g.Bold = true;
    g.ForeColor = QColor(1, 2, 3);
    g.DrawString("Title", 10, 20);
    g.PenWidth = 2;
    g.DrawRect(1, 2, 3, 4);
    ASSERT_EQ(g.ops().size(), 2u);
    const auto& t = g.ops()[0];
    EXPECT_EQ(t.kind, platform::GraphicsOp::Text);
    EXPECT_EQ(t.text, "Title");
    EXPECT_EQ(t.font, "Arial");
    EXPECT_EQ(t.size, 14);
    EXPECT_TRUE(t.bold);
    EXPECT_EQ(t.color, QColor(1, 2, 3));
    EXPECT_EQ(t.x, 10);
    EXPECT_EQ(t.y, 20);
    EXPECT_EQ(g.ops()[1].penWidth, 2);
    EXPECT_GT(g.StringWidth("Title"), 0);
    // Four characters each, so only glyph widths can tell them apart.
    EXPECT_GT(g.StringWidth("WWWW"), g.StringWidth("iiii"));
}

TEST(Graphics, PicturePaintsWhereItIsTold)
{
    platform::Picture pic(40, 30);
    auto& g = pic.graphics();
    g.ForeColor = QColor(0, 0, 0);
    g.FillRect(10, 10, 5, 5);
    pic.flush();
    // The square covers pixels 10 to 14 both ways; (2, 2) still shows the white ground.
    EXPECT_EQ(pic.image().pixelColor(12, 12), QColor(0, 0, 0));
    EXPECT_EQ(pic.image().pixelColor(2, 2), QColor(255, 255, 255));
    EXPECT_EQ(platform::Graphics::mapFamily("Times New Roman"), "Liberation Serif");
}

// Outlines without smoothing on whole pixels cover exactly the pixels the pen's stroke does,
// whichever way they are painted; smoothed and half-pixel ones are stroked.
TEST(Graphics, OutlinesCoverThePixelsOfTheirStroke)
{
    struct Case {
        double x, y, w, h, pen;
        bool antiAlias;
    };
    // With pen 2, the 5x5 case leaves a hole one pixel wide and the 4x9 case none.
    const Case cases[] = {{3, 4, 20, 12, 1, false}, {3, 4, 20, 12, 2, false}, {0, 0, 40, 30, 3, false},
                          {5, 6, 5, 5, 2, false},   {7, 2, 4, 9, 2, false},   {2.5, 3, 17, 11, 2, false},
                          {3, 4, 20, 12, 2, true},  {1, 1, 38, 28, 4, false}};
    for (const Case& c : cases) {
        platform::Picture pic(40, 30);
        QImage expected = pic.image().copy();
        auto& g = pic.graphics();
        g.SetAntiAlias(c.antiAlias);
        g.ForeColor = QColor(20, 110, 240);
        g.PenWidth = c.pen;
        g.PenHeight = c.pen;
        g.DrawRect(c.x, c.y, c.w, c.h);
        pic.flush();
        {
            QPainter p(&expected);
            p.setRenderHint(QPainter::Antialiasing, c.antiAlias);
            QPen pen(QColor(20, 110, 240));
            pen.setWidthF(c.pen);
            // Qt's default bevel join would cut the corners off.
            pen.setJoinStyle(Qt::MiterJoin);
            p.setPen(pen);
            p.setBrush(Qt::NoBrush);
            // QPainter centres the pen on the path, so the path is inset by half a pen: 3,4 20x12
            // with pen 2 becomes 4,5 18x10, whose stroke spans x 3 to 23.
            p.drawRect(QRectF(c.x + c.pen / 2, c.y + c.pen / 2, std::max(0.0, c.w - c.pen), std::max(0.0, c.h - c.pen)));
        }
        // QImage equality also compares formats, hence one format for both.
        EXPECT_EQ(pic.image().convertToFormat(QImage::Format_ARGB32), expected.convertToFormat(QImage::Format_ARGB32))
            << c.x << "," << c.y << " " << c.w << "x" << c.h << " pen " << c.pen;
    }
}

TEST(Random, SeedRepeatsTheDraws)
{
    auto& r = platform::random();
    r.seed(42);
    std::vector<double> a;
    for (int i = 0; i < 5; ++i)
        a.push_back(r.Number());
    r.seed(42);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(r.Number(), a[static_cast<size_t>(i)]);
    for (int i = 0; i < 1000; ++i) {
        const double x = r.Number();
        ASSERT_GE(x, 0.0);
        ASSERT_LT(x, 1.0);
        // Both ends may be drawn here, while Number() must stay below 1.
        const long long k = r.InRange(1, 6);
        ASSERT_GE(k, 1);
        ASSERT_LE(k, 6);
    }
}

TEST(Cursor, GuardPutsTheArrowBack)
{
    platform::setArrowCursor();
    {
        // The guard needs a name: a temporary would end with its own statement, before the check.
        platform::WaitCursor w;
        EXPECT_EQ(platform::currentCursor(), platform::CursorShape::Wait);
    }
    EXPECT_EQ(platform::currentCursor(), platform::CursorShape::Arrow);
}

} // namespace
