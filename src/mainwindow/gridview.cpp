#include "mainwindow/gv_measures.h"
#include "mainwindow/gv_picture.h"
#include "mainwindow/mainwindow1.h"
#include "mainwindow/mw_geometry.h"
#include "mainwindow/mw_resources.h"

#include "model/casing.h"
#include "model/globals.h"
#include "model/messages.h"
#include "platform/errors.h"
#include "platform/graphics.h"

#include <QCoreApplication>
#include <QDir>

#include <algorithm>
#include <cmath>

// The grid view: the whole grid is rendered off screen into Globals::Buffpicture at every
// repaint of the canvas and copied to the screen in one piece; the selected word is
// outlined in that picture.

namespace {

using Globals::Integer;

struct Appearance {
    QColor background, letterCell, blockedOverlay;
};

Appearance appearance()
{
    if (platform::isDarkMode())
        return {QColor(80, 115, 170), QColor(220, 220, 220), QColor(180, 180, 180)};
    return {QColor(209, 234, 255), QColor(255, 255, 255), QColor(220, 220, 220)};
}

const QColor kSpaceCell(204, 226, 255);
const QColor kShapeCell(89, 141, 217);
const QColor kShadow(0, 0, 0);
const QColor kFrame(90, 90, 90);
const QColor kLetter(0, 0, 255);

// Cell size from the canvas: one pixel less than a 25th across, a full 20th down.
void cellSize(double W, double H)
{
    Globals::xbox = static_cast<Integer>(std::floor(W / 25.0)) - 1;
    Globals::ybox = static_cast<Integer>(std::floor(H / 20.0));
}

// The grid centred in a picture of the given size.
void gridOrigin(double picW, double picH, Integer& left, Integer& top)
{
    left = static_cast<Integer>((picW - static_cast<double>(Globals::xzone * Globals::xbox)) / 2.0);
    top = static_cast<Integer>((picH - static_cast<double>(Globals::yzone * Globals::ybox)) / 2.0);
}

// The program's logo from the resources folder; null when it is not there.
platform::PicturePtr logoPicture() { return MainWindowResources::watermark(); }

} // namespace

namespace Globals {

void resetgrid()
{
    MainWindow1& w = MainWindow1::instance();
    cellSize(w.Canvas1->Width(), w.Canvas1->Height());
    const platform::Picture& pic = platform::deref(Buffpicture, "Buffpicture");
    Integer left = 0, top = 0;
    gridOrigin(pic.Width(), pic.Height(), left, top);
    for (Integer r = 1; r <= yzone && r <= 20; ++r)
        for (Integer c = 1; c <= xzone && c <= 25; ++c) {
            gridx(c, r) = left + (c - 1) * xbox;
            gridy(c, r) = top + (r - 1) * ybox;
        }
}

} // namespace Globals

void MainWindow1::drawgrid1()
{
    using namespace Globals;
    rsMyModule = QStringLiteral("drawgrid");
    const int W = Canvas1->Width();
    const int H = Canvas1->Height();
    Buffpicture = std::make_shared<platform::Picture>(W, H);
    platform::Graphics& g = Buffpicture->graphics();
    g.PenWidth = 1;
    g.PenHeight = 1;
    cellSize(W, H);
    Integer left = 0, top = 0;
    gridOrigin(Buffpicture->Width(), Buffpicture->Height(), left, top);
    g.ForeColor = appearance().background;
    g.FillRect(0, 0, W, H);
    g.ForeColor = kFrame;
    for (Integer r = 1; r <= yzone && r <= 20; ++r)
        for (Integer c = 1; c <= xzone && c <= 25; ++c)
            g.DrawRect(left + (c - 1) * xbox, top + (r - 1) * ybox, xbox + 1, ybox + 1);
}

void MainWindow1::drawgrid4()
{
    using namespace Globals;
    // The window's opening size reaches the canvas before the first render; a render asked
    // for while it does would be drawn at a size about to change, and this one follows.
    if (MainWindowGeometry::settling())
        return;
    if (MainWindowGeometry::takeSettleBeforeFirstRender())
        MainWindowGeometry::settleBeforeShow(*this, *content_);
    gridFreshFromOpen_ = false;
    try {
        const int W = Canvas1->Width();
        const int H = Canvas1->Height();
        // The logo's grid shows the empty cells' frames under the letters: they come on a
        // picture of their own, which the letters then go on; none is made here only to be
        // replaced by it. With no words yet every frame is drawn below, over the logo, and
        // covers the one under it, so none is drawn first.
        const bool logoGrid = !Clipart && newbmp == 2;
        const bool framesFirst = logoGrid && totalwords >= 1;
        if (framesFirst)
            drawgrid1();
        else
            Buffpicture = std::make_shared<platform::Picture>(W, H);
        rsMyModule = QStringLiteral("drawgrid");
        platform::Graphics* g = &Buffpicture->graphics();
        g->PenWidth = 1;
        g->PenHeight = 1;
        cellSize(W, H);
        Integer left = 0, top = 0;
        gridOrigin(Buffpicture->Width(), Buffpicture->Height(), left, top);
        const Appearance look = appearance();
        if (!framesFirst) {
            g->ForeColor = look.background;
            g->FillRect(0, 0, W, H);
        }

        if (Clipart && newbmp == 1) {
            // Over the cells the printed crossword puts it on, stretched or in proportion
            // as the user chose.
            const QRectF at = GridPicture::onScreen(*g, static_cast<double>(left), static_cast<double>(top),
                                                    static_cast<double>(xbox), static_cast<double>(ybox));
            g->Transparency = 60;
            g->DrawPicture(*Clipart, at.x(), at.y(), at.width(), at.height());
            g->Transparency = 0;
        } else if (logoGrid) {
            // A missing logo is drawn as nothing.
            if (const platform::PicturePtr logo = logoPicture()) {
                g->Transparency = 80;
                g->DrawPicture(*logo, W / 3.0, H / 4.0, W / 3.0, H / 2.0);
                g->Transparency = 0;
            }
        }

        if (totalwords < 1) {
            // No words yet: every cell is its frame alone, drawn as one grid of frames.
            const Integer columns = std::min<Integer>(xzone, 25), rows = std::min<Integer>(yzone, 20);
            for (Integer r = 1; r <= rows; ++r)
                for (Integer c = 1; c <= columns; ++c) {
                    gridx(c, r) = left + (c - 1) * xbox;
                    gridy(c, r) = top + (r - 1) * ybox;
                }
            g->ForeColor = kFrame;
            g->DrawCellFrames(left, top, xbox, ybox, static_cast<int>(columns), static_cast<int>(rows));
        }
        for (Integer r = 1; totalwords >= 1 && r <= yzone && r <= 20; ++r) {
            for (Integer c = 1; c <= xzone && c <= 25; ++c) {
                const Integer x = left + (c - 1) * xbox;
                const Integer y = top + (r - 1) * ybox;
                gridx(c, r) = x;
                gridy(c, r) = y;
                const QString& text = letter(c, r);
                if (!text.isEmpty()) {
                    if (newbmp == 1) {
                        g->ForeColor = kShadow;
                        g->FillRect(x + 4, y + 4, xbox, ybox);
                    }
                    g->ForeColor = text == QLatin1String(" ") ? kSpaceCell : look.letterCell;
                    g->FillRect(x, y, xbox, ybox);
                    if (newbmp == 0 && grid(c, r) == 1) {
                        g->ForeColor = look.blockedOverlay;
                        g->FillRect(x, y, xbox, ybox);
                    }
                    g->ForeColor = kFrame;
                    g->DrawRect(x, y, xbox + 1, ybox + 1);
                    g->TextFont = QStringLiteral("Arial");
                    g->TextFont = puzzlefont;
                    g->TextSize = ybox < xbox ? 0.6 * static_cast<double>(ybox) : 0.6 * static_cast<double>(xbox);
                    g->ForeColor = kLetter;
                    const double w = g->StringWidth(text);
                    const double h = g->StringHeight(text, 0);
                    const QString shown = lettercase == 1 ? text : lowerGridCell(c, r, puzzleCase(PrintLanguage));
                    g->DrawString(shown, x + (xbox - w) / 2.0 - 1.0, y + ybox - ((ybox - h) / 2.0 + 2.0));
                } else {
                    if (applyshape == 1) {
                        if (grid(c, r) == 2) {
                            g->ForeColor = kShapeCell;
                            g->FillRect(x, y, xbox, ybox);
                        }
                        g->ForeColor = kFrame;
                        g->DrawRect(x, y, xbox + 1, ybox + 1);
                    } else if (newbmp == 0) {
                        g->ForeColor = kFrame;
                        g->DrawRect(x, y, xbox + 1, ybox + 1);
                    }
                }
            }
        }
        highlightword();
    } catch (const std::exception& e) {
        HandleMyError(e);
    }
}

void MainWindow1::highlightword()
{
    using namespace Globals;
    gridFreshFromOpen_ = false;
    if (stophighlight)
        return;
    if (totalwords <= 0)
        return;
    platform::Graphics& g = platform::deref(Buffpicture, "Buffpicture").graphics();
    g.SetAntiAlias(false);

    // One rectangle inside each cell of a word, from its first cell by the cell steps.
    const auto outline = [&g](Integer x0, Integer y0, Integer dir, Integer length) {
        for (Integer k = 0; k < length; ++k) {
            if (dir == 1)
                g.DrawRect(x0 + 1, y0 + k * ybox + 1, xbox - 1, ybox - 1);
            else if (dir == 2)
                g.DrawRect(x0 + k * xbox + 1, y0 + 1, xbox - 1, ybox - 1);
        }
    };

    if (regen == 0) {
        g.ForeColor = QColor(255, 255, 255);
        g.PenWidth = 2;
        g.PenHeight = 2;
        const Integer c = listx(oldpick);
        const Integer r = listy(oldpick);
        outline(gridx(c, r), gridy(c, r), Oldir, OldL);
    }
    regen = 0;

    const Integer L = list(pick).length();
    const Integer c = listx(pick);
    const Integer r = listy(pick);
    const Integer x0 = gridx(c, r);
    const Integer y0 = gridy(c, r);
    const QColor system = platform::systemHighlightColor().toHsv();
    const QColor saturated = QColor::fromHsvF(system.hsvHueF(), 1.0, system.valueF()).toRgb();
    g.ForeColor = QColor(saturated.red(), saturated.green(), saturated.blue());
    g.PenWidth = 2;
    g.PenHeight = 2;
    outline(x0, y0, listd(pick), L);
    g.PenWidth = 2;
    g.PenHeight = 2;
    oldpick = pick;
    Oldir = listd(pick);
    OldL = L;
    g.SetAntiAlias(true);

    if (TabPanel1->Value() == 0)
        ListBox1->viewport()->update();
    else
        ListBox2->viewport()->update();
    // Inside the canvas's own paint the picture is copied right after the render; asking
    // for another paint there would render again without end.
    if (!paintingGrid_)
        Canvas1->Invalidate(true);
}

void MainWindow1::paintGrid(platform::Graphics& g)
{
    using namespace Globals;
    if (!Buffpicture)
        return;
    // The picture rendered on opening serves the first paint while the canvas keeps its size.
    const bool fresh = gridFreshFromOpen_ && Buffpicture->Width() == Canvas1->Width()
        && Buffpicture->Height() == Canvas1->Height();
    if (!fresh) {
        paintingGrid_ = true;
        drawgrid4();
        paintingGrid_ = false;
    }
    gridFreshFromOpen_ = false;
    gridPainted_ = true;
    if (Buffpicture)
        g.DrawPicture(*Buffpicture, 0, 0);
}
