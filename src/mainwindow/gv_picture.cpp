#include "mainwindow/gv_picture.h"
#include "mainwindow/mainwindow1.h"

#include "model/globals.h"
#include "model/messages.h"
#include "platform/cursor.h"
#include "platform/dialogs.h"
#include "platform/eventloop.h"
#include "platform/graphics.h"
#include "platform/random.h"
#include "print/gridmeasures.h"
#include "text/app.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QStandardPaths>

#include <algorithm>
#include <cmath>

// The user's picture in the grid: choosing it, placing it with its block of reserved cells,
// and taking it away again.

namespace {

using Globals::Integer;

// Whether cell (c, r) lies in picture block 1 (top left) to 5 (bottom right). A block is
// 7 columns by 8 rows; the centre block moves with the grid's distance from 25 x 20.
bool inBlock(Integer block, Integer c, Integer r)
{
    const Integer xz = Globals::xzone;
    const Integer yz = Globals::yzone;
    const Integer f = (25 - xz) / 2;
    const Integer g = (20 - yz) / 2;
    switch (block) {
    case 1: return c >= 1 && c <= 7 && r >= 1 && r <= 8;
    case 2: return c >= xz - 6 && c <= xz && r >= 1 && r <= 8;
    case 3: return c >= 10 - f && c <= 16 - f && r >= 7 - g && r <= 14 - g;
    case 4: return c >= 1 && c <= 7 && r >= yz - 7 && r <= yz;
    case 5: return c >= xz - 6 && c <= xz && r >= yz - 7 && r <= yz;
    default: return false;
    }
}

// Takes a shape out of force for a picture: every cell free, blocked marks emptied, the
// placed letters left where they are.
void dropShapeForPicture()
{
    using namespace Globals;
    applyshape = 0;
    for (Integer c = 0; c <= 25; ++c)
        for (Integer r = 0; r <= 20; ++r) {
            grid(c, r) = 0;
            if (letter(c, r) == QLatin1String("~"))
                letter(c, r).clear();
        }
}

} // namespace

void MainWindow1::SetGraphicLocation()
{
    using namespace Globals;
    const Integer dx = 10 * (25 - xzone);
    const Integer dy = 10 * (20 - yzone);
    for (Integer r = 1; r <= yzone && r <= 20; ++r) {
        for (Integer c = 1; c <= xzone && c <= 25; ++c) {
            gridx(c, r) = 53 + dx + 20 * (c - 1);
            gridy(c, r) = 90 + dy + 20 * (r - 1);
            newbmp = 1;
            if (gposition == 0) {
                grid(c, r) = 0;
            } else if (gposition >= 1 && gposition <= 5) {
                grid(c, r) = inBlock(gposition, c, r) ? 1 : 0;
            } else if (gposition == 6) {
                const Integer k = static_cast<Integer>(5 * platform::random().Number() + 1);
                grid(c, r) = inBlock(k, c, r) ? 1 : 0;
            }
            platform::yieldToEventLoop();
        }
    }
    Canvas1->Invalidate(true);
}

namespace {

// Every picture Qt's readers decode is listed first (a dropped picture of any of these kinds
// works, so the dialog offers them all), then the two kinds by name.
QString pictureFilter()
{
    QStringList patterns;
    for (const QByteArray& format : QImageReader::supportedImageFormats())
        patterns << QStringLiteral("*.") + QString::fromLatin1(format).toLower();
    patterns.removeDuplicates();
    patterns.sort();
    return QStringLiteral("Pictures (") + patterns.join(QLatin1Char(' '))
        + QStringLiteral(");;image/jpeg (*.jpg *.jpeg);;image/png (*.png)");
}

// The folder of the picture chosen last, else the documents folder. Always a folder that
// exists: given a path that does not, the dialog would start elsewhere with the path's last
// part typed in as the name.
QString pictureFolder()
{
    const QFileInfo last(Globals::currentgdir);
    if (!Globals::currentgdir.isEmpty() && last.absoluteDir().exists())
        return last.isDir() ? last.absoluteFilePath() : last.absolutePath();
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (QFileInfo(documents).isDir())
        return documents;
    return QDir::homePath();
}

} // namespace

void MainWindow1::Loadgraphic()
{
    using namespace Globals;
    if (applyshape == 1)
        MessageOkCancel(App::kShapeCrosswordError(), App::kShapeCrosswordError1(), QString());

    const QString file = platform::Dialogs::openFile(App::kOptionsAddGraphic(), pictureFolder(), pictureFilter(),
                                                     App::kOptionsAddGraphic1());
    if (file.isEmpty()) {
        platform::setArrowCursor();
        return;
    }
    currentgdir = file;
    // Decoded into a temporary: the picture in the grid changes only once the user has said
    // how to fit the new one.
    const platform::PicturePtr chosen = platform::Picture::Open(file);
    if (!chosen) {
        platform::setArrowCursor();
        MessageOk(QStringLiteral("File Loading Error"), QStringLiteral("The picture file could not be read."));
        return;
    }

    platform::setWaitCursor();
    const Integer answer = MessageSelect(App::kGraphicMsg(), App::kGraphicMsg2(), QString(), App::kGraphicMsg3(),
                                         App::kCancel(), App::kGraphicMsg4());
    if (answer == 1 || answer == 3) {
        Clipart = chosen;
        stretch = answer == 3;
        if (applyshape == 1)
            dropShapeForPicture();
        nographicselected = true;
        newbmp = 1;
        gposition = 0;
        SetGraphicLocation();
        srego = true;
        gsavecrossword = true;
    }
    Canvas1->Invalidate(true);
    platform::setArrowCursor();
}

void MainWindow1::removegraphic()
{
    using namespace Globals;
    if (newbmp != 1) {
        MessageOk(App::kErrorAlert(), App::kErrorAlert17(), QString());
        return;
    }
    platform::setWaitCursor();
    grid.fill(0);
    Clipart.reset();
    nographicselected = false;
    newbmp = 0;
    srego = true;
    gsavecrossword = true;
    Canvas1->Invalidate(true);
    platform::setArrowCursor();
}

namespace GridPicture {

QRectF onScreen(platform::Graphics& g, double left, double top, double xbox, double ybox)
{
    using namespace Globals;
    // The printed crossword's measures of the blank edges, counted for the view and put back:
    // the print counts them again itself.
    const Integer keep[] = {xblankcntop, xblankcntbottom, yblankcntop, yblankcntbottom};
    CalculateRows(g);
    Integer firstCol = yblankcntop, firstRow = xblankcntop;
    Integer cols = xzone - yblankcntop - yblankcntbottom;
    Integer rows = yzone - xblankcntop - xblankcntbottom;
    xblankcntop = keep[0];
    xblankcntbottom = keep[1];
    yblankcntop = keep[2];
    yblankcntbottom = keep[3];
    if (cols <= 0 || rows <= 0) {
        firstCol = firstRow = 0;
        cols = xzone;
        rows = yzone;
    }
    // The block as the page has it, in units of a 20-unit cell, with the drop shadow's 5.
    constexpr double kPitch = 20;
    const double bw = static_cast<double>(cols) * kPitch + 5;
    const double bh = static_cast<double>(rows) * kPitch + 5;
    // The block on the view's cells, which need not be square (30 x 23 pixels on a wide
    // window): a stretched picture fills it as it fills the page's block.
    const double sx = xbox / kPitch, sy = ybox / kPitch;
    const double bx = left + static_cast<double>(firstCol) * xbox, by = top + static_cast<double>(firstRow) * ybox;
    const double bwOnScreen = bw * sx, bhOnScreen = bh * sy;
    if (stretch || !Clipart || Clipart->Width() <= 0 || Clipart->Height() <= 0)
        return QRectF(bx, by, bwOnScreen, bhOnScreen);
    // In proportion, the picture keeps its own shape on screen as the page keeps it: scaled to
    // fit the block as the view shows it and centred there, in whole pixels as the page's
    // fitted picture is in whole units.
    const double pw = Clipart->Width(), ph = Clipart->Height();
    const double r = std::min(bwOnScreen / pw, bhOnScreen / ph);
    const double w = std::floor(pw * r), h = std::floor(ph * r);
    return QRectF(bx + std::floor((bwOnScreen - w) / 2.0), by + std::floor((bhOnScreen - h) / 2.0), w, h);
}

} // namespace GridPicture
