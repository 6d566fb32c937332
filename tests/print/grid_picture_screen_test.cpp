// The picture behind the grid as the window shows it and as the page prints it: the same
// cells covered, stretched or kept in proportion as the user chose. Each rectangle is read
// from what was drawn (the picture's own pixels where a fitted copy was drawn) and taken
// relative to its own grid, in cells.
#include "common/pdfwords.h"
#include "common/statedescription.h"
#include "common/testing.h"
#include "print/crossword_fixture.h"
#include "print/recorded_page.h"

#include "mainwindow/mainwindow1.h"
#include "model/globals.h"
#include "platform/graphics.h"
#include "print/page.h"
#include "print/printer.h"

#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QTemporaryDir>

#include <algorithm>
#include <optional>

namespace {

using namespace Globals;
using Op = platform::GraphicsOp;

// The red part of a drawn picture, in the units it was drawn in.
std::optional<QRectF> redPart(const Op& op)
{
    const QImage img = op.image().convertToFormat(QImage::Format_ARGB32);
    if (img.isNull())
        return std::nullopt;
    int x0 = img.width(), y0 = img.height(), x1 = -1, y1 = -1;
    for (int y = 0; y < img.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            const QRgb c = line[x];
            if (qAlpha(c) > 200 && qRed(c) > 200 && qGreen(c) < 60 && qBlue(c) < 60) {
                x0 = std::min(x0, x);
                y0 = std::min(y0, y);
                x1 = std::max(x1, x);
                y1 = std::max(y1, y);
            }
        }
    }
    if (x1 < 0)
        return std::nullopt;
    // The source rectangle is the whole picture in every call here.
    const double sx = op.w / img.width(), sy = op.h / img.height();
    return QRectF(op.x + x0 * sx, op.y + y0 * sy, (x1 - x0 + 1) * sx, (y1 - y0 + 1) * sy);
}

class GridPictureScreenAndPage : public printtest::RecordedPageTest {
protected:
    void SetUp() override
    {
        RecordedPageTest::SetUp();
        // A 12 x 10 grid whose letters use columns 3 to 10 and rows 2 to 8: blank edges all round.
        printtest::layWords(12, 10,
                            {{"SUNSHINE", 3, 2, 2}, {"SNOW", 3, 2, 1}, {"STORM", 10, 2, 1}, {"WIND", 3, 5, 2},
                             {"RAIN", 7, 8, 2}, {"DEW", 6, 5, 1}});
        blackouts = 0;
        hints = 0;
        printtest::gridOptions();
        printpuzzcolour = true;
        newbmp = 1;
        startPage();
        page->CurrentLine = 115;
    }
    void TearDown() override
    {
        platform::Graphics::setRecordNewContexts(false);
        MainWindow1::instance().Canvas1->resize(508, 464);
        RecordedPageTest::TearDown();
    }

    // The printed picture relative to the printed grid: cell (1, 1) at (0, 0), one cell a unit.
    QRectF printed()
    {
        page->g().clearOps();
        MainWindow1::instance().DrawCrossword(*page, page->g(), 56, vpxtest::stateDescription(1));
        const auto& ops = page->g().ops();
        std::optional<QRectF> pic;
        const Op* firstBox = nullptr;
        for (const Op& op : ops) {
            if (op.kind == Op::Picture && !pic)
                pic = redPart(op);
            // A cell's box (the stretched picture's frame is a rectangle too).
            if (op.kind == Op::Rect && op.w == 20 && op.h == 20 && !firstBox)
                firstBox = &op;
        }
        EXPECT_TRUE(pic && firstBox);
        if (!pic || !firstBox)
            return {};
        // The first box drawn is the first letter cell, row by row: SUNSHINE's S at (3, 2).
        const double originX = firstBox->x - 2 * 20, originY = firstBox->y - 1 * 20;
        return QRectF((pic->x() - originX) / 20, (pic->y() - originY) / 20, pic->width() / 20, pic->height() / 20);
    }
    // The picture in the grid view relative to the view's grid, in the same cells (with
    // `shot`, only the view's picture, for the docs).
    static QRectF shown(int w, int h, QImage* shot = nullptr)
    {
        MainWindow1& win = MainWindow1::instance();
        win.Canvas1->resize(w, h);
        platform::Graphics::setRecordNewContexts(true);
        win.drawgrid4();
        platform::Graphics::setRecordNewContexts(false);
        if (shot) {
            *shot = Buffpicture->image();
            return {};
        }
        std::optional<QRectF> pic;
        for (const Op& op : Buffpicture->graphics().ops())
            if (op.kind == Op::Picture && op.transparency == 60)
                pic = redPart(op);
        EXPECT_TRUE(pic);
        if (!pic)
            return {};
        const double left = gridx(1, 1), top = gridy(1, 1), cw = xbox, ch = ybox;
        return QRectF((pic->x() - left) / cw, (pic->y() - top) / ch, pic->width() / cw, pic->height() / ch);
    }
    static void expectSame(const QRectF& screen, const QRectF& paper)
    {
        // Within a tenth of a cell: the page fits the picture in whole units, the view in pixels.
        constexpr double kCell = 0.1;
        EXPECT_NEAR(screen.left(), paper.left(), kCell);
        EXPECT_NEAR(screen.top(), paper.top(), kCell);
        EXPECT_NEAR(screen.right(), paper.right(), kCell);
        EXPECT_NEAR(screen.bottom(), paper.bottom(), kCell);
    }
};

TEST_F(GridPictureScreenAndPage, TheWindowShowsThePictureWhereThePagePrintsIt)
{
    struct Case {
        int pw, ph;
        bool stretched;
    };
    const Case cases[] = {{3000, 2200, false}, {3000, 2200, true}, {800, 2000, false}, {800, 2000, true}};
    for (const Case& k : cases) {
        SCOPED_TRACE(::testing::Message() << k.pw << "x" << k.ph << (k.stretched ? " stretched" : " proportional"));
        Clipart = std::make_shared<platform::Picture>(k.pw, k.ph, QColor(255, 0, 0));
        stretch = k.stretched;
        const QRectF paper = printed();
        // Worked out by hand: the used block is 8 x 7 cells from (3, 2), plus the 5-unit
        // shadow band, so 165 x 145 units from cell corner (2, 1).
        if (k.stretched) {
            EXPECT_NEAR(paper.left(), 2, 0.01);
            EXPECT_NEAR(paper.top(), 1, 0.01);
            EXPECT_NEAR(paper.width(), 8.25, 0.01);
            EXPECT_NEAR(paper.height(), 7.25, 0.01);
        } else if (k.pw > k.ph) {
            // 3000 x 2200 into 165 x 145: 165 wide, 121 high, 12 units down.
            EXPECT_NEAR(paper.width(), 165.0 / 20, 0.06);
            EXPECT_NEAR(paper.height(), 121.0 / 20, 0.06);
            EXPECT_NEAR(paper.top(), 1 + 12.0 / 20, 0.06);
        } else {
            // 800 x 2000 into 165 x 145: 58 wide, 145 high, 53 units across.
            EXPECT_NEAR(paper.width(), 58.0 / 20, 0.06);
            EXPECT_NEAR(paper.left(), 2 + 53.0 / 20, 0.06);
        }
        for (const QSize canvas : {QSize(508, 464), QSize(800, 600)}) {
            SCOPED_TRACE(::testing::Message() << "canvas " << canvas.width() << "x" << canvas.height());
            const QRectF screen = shown(canvas.width(), canvas.height());
            if (k.stretched) {
                expectSame(screen, paper);
                continue;
            }
            // The view's cells need not be square: in proportion the picture keeps its own
            // shape there as on paper, centred where the page centres it, filling the block
            // of 8.25 x 7.25 cells the same way.
            const double cw = xbox, ch = ybox;
            EXPECT_NEAR(screen.width() * cw / (screen.height() * ch), double(k.pw) / k.ph, 0.02) << "its own shape";
            EXPECT_NEAR(screen.center().x(), paper.center().x(), 0.1);
            EXPECT_NEAR(screen.center().y(), paper.center().y(), 0.1);
            const double fillsAcross = screen.width() / 8.25, fillsDown = screen.height() / 7.25;
            EXPECT_NEAR(std::max(fillsAcross, fillsDown), 1.0, 0.02) << "fills the block one way";
            EXPECT_LE(std::min(fillsAcross, fillsDown), 1.0);
        }
    }
}

// No letter in the grid yet: the window shows the picture over the whole grid.
TEST_F(GridPictureScreenAndPage, AnEmptyGridShowsThePictureOverAllOfIt)
{
    for (Integer c = 0; c <= 25; ++c)
        for (Integer r = 0; r <= 20; ++r)
            letter(c, r).clear();
    totalwords = 0;
    Clipart = std::make_shared<platform::Picture>(300, 300, QColor(255, 0, 0));
    stretch = true;
    const QRectF r = shown(508, 464);
    EXPECT_NEAR(r.left(), 0, 0.01);
    EXPECT_NEAR(r.top(), 0, 0.01);
    EXPECT_NEAR(r.width(), 12.25, 0.01);
    EXPECT_NEAR(r.height(), 10.25, 0.01);
}

// The picture of the docs: the window's grid beside the printed page, 3000 x 2200 kept in
// proportion.
TEST_F(GridPictureScreenAndPage, ScreenAndPagePicture)
{
    if (!qEnvironmentVariableIsSet("VPX_WRITE_DOCS"))
        GTEST_SKIP() << "only for the docs";
    QImage big(3000, 2200, QImage::Format_RGB32);
    for (int y = 0; y < big.height(); ++y)
        for (int x = 0; x < big.width(); ++x)
            big.setPixelColor(x, y, QColor(40 + x * 200 / 3000, 120 + y * 100 / 2200, 220 - x * 120 / 3000));
    {
        QPainter p(&big);
        p.setPen(QPen(QColor(255, 200, 0), 60));
        p.drawEllipse(QRect(200, 200, 2600, 1800));
    }
    Clipart = std::make_shared<platform::Picture>(big);
    stretch = false;
    QImage screen;
    shown(508, 464, &screen);
    finish();

    QTemporaryDir dir;
    const QString pdf = dir.filePath("page.pdf");
    platform::Dialogs::script(platform::DialogAnswer::print(pdf));
    Printer printer;
    {
        std::unique_ptr<Page> job = printer.StartPrintingWithDialog(nullptr);
        ASSERT_TRUE(job);
        job->FontName(QStringLiteral("Arial"));
        job->CurrentLine = 115;
        MainWindow1::instance().DrawCrossword(*job, job->g(), 56, vpxtest::stateDescription(1));
        printer.EndPrinting();
    }
    const QString png = dir.filePath("page");
    pdfwords::runTool(QStringLiteral("pdftoppm"), {"-png", "-r", "72", "-singlefile", pdf, png});
    const QImage paper(png + ".png");
    ASSERT_FALSE(paper.isNull());
    // The page's top half, where the grid is, beside the window's grid.
    const QImage top = paper.copy(0, 0, paper.width(), 360);
    QImage both(screen.width() + top.width() + 30, std::max(screen.height(), top.height()) + 30, QImage::Format_RGB32);
    both.fill(QColor(235, 235, 235));
    QPainter p(&both);
    p.setPen(Qt::black);
    p.drawText(10, 18, QStringLiteral("In the window"));
    p.drawText(screen.width() + 30, 18, QStringLiteral("On the page"));
    p.drawImage(10, 26, screen);
    p.drawImage(screen.width() + 20, 26, top);
    p.end();
    vpxtest::writeDoc(both, QStringLiteral("grid-picture-screen-and-page.png"));
}

} // namespace
