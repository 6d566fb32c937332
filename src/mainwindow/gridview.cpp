#include "mainwindow/mainwindow1.h"

#include "model/globals.h"
#include "model/messages.h"
#include "platform/graphics.h"

// The grid view: the editor grid drawn off screen into the buffer picture, and the outline
// of the selected word.

void MainWindow1::drawgrid4()
{
    using namespace Globals;
    rsMyModule = QStringLiteral("drawgrid");
    try {
        const int cell = 20;
        const int w = static_cast<int>(xzone) * cell + 1;
        const int h = static_cast<int>(yzone) * cell + 1;
        Buffpicture = std::make_shared<platform::Picture>(w, h);
        platform::Graphics& g = Buffpicture->graphics();
        xbox = cell;
        ybox = cell;
        g.TextFont = puzzlefont;
        g.TextSize = 12;
        for (Integer c = 1; c <= xzone; ++c) {
            for (Integer r = 1; r <= yzone; ++r) {
                const double x = (c - 1) * cell;
                const double y = (r - 1) * cell;
                gridx(c, r) = static_cast<Integer>(x);
                gridy(c, r) = static_cast<Integer>(y);
                const QString& l = letter(c, r);
                if (!l.isEmpty() && l != QLatin1String("~")) {
                    g.ForeColor = QColor(255, 255, 255);
                    g.FillRect(x, y, cell, cell);
                    g.ForeColor = QColor(0, 0, 0);
                    g.DrawRect(x, y, cell + 1, cell + 1);
                    g.DrawString(l, x + (cell - g.StringWidth(l)) / 2, y + cell - 5);
                } else if (showgrid) {
                    g.ForeColor = QColor(220, 220, 220);
                    g.DrawRect(x, y, cell + 1, cell + 1);
                }
            }
        }
        Buffpicture->flush();
    } catch (const std::exception& e) {
        HandleMyError(e);
    }
}

void MainWindow1::highlightword()
{
    using namespace Globals;
    if (stophighlight)
        return;
    oldpick = pick;
    if (pick >= 1 && pick <= totalwords) {
        Oldir = listd(pick);
        OldL = list(pick).length();
    }
    Canvas1->Invalidate(false);
}

void MainWindow1::paintGrid(platform::Graphics& g)
{
    using namespace Globals;
    drawgrid4();
    if (!Buffpicture)
        return;
    g.DrawPicture(*Buffpicture, 0, 0);
    if (pick >= 1 && pick <= totalwords && xbox > 0) {
        const Integer L = list(pick).length();
        const bool down = listd(pick) == 1;
        const double x = (listx(pick) - 1) * xbox;
        const double y = (listy(pick) - 1) * ybox;
        g.ForeColor = QColor(220, 0, 0);
        g.PenWidth = 2;
        g.PenHeight = 2;
        g.DrawRect(x, y, down ? xbox + 1 : L * xbox + 1, down ? L * ybox + 1 : ybox + 1);
    }
}

