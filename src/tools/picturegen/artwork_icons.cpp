// Tool icons, dialog pictures, the logo and the badge: plain shapes in a few colours, drawn
// in a box of 32 units and scaled to each picture's size.
#include "tools/picturegen/artwork.h"

#include <QPainterPath>

#include <cmath>

namespace Artwork {

namespace {

// Shared palette; it stands above the helpers because some of them take these colours as default
// arguments.
const QColor kInk(40, 48, 64);
const QColor kPaper(252, 252, 250);
const QColor kBlue(52, 120, 200);
const QColor kLightBlue(150, 196, 240);
const QColor kGreen(60, 160, 80);
const QColor kRed(208, 60, 50);
const QColor kYellow(240, 196, 70);
const QColor kOrange(236, 140, 50);
const QColor kGrey(150, 156, 166);

QPen pen(const QColor& c, double w = 1.6)
{
    QPen p(c, w);
    p.setJoinStyle(Qt::RoundJoin);
    p.setCapStyle(Qt::RoundCap);
    return p;
}

// A sheet of paper with a folded corner.
void sheet(QPainter& p, QRectF r)
{
    QPainterPath path;
    // The fold takes 30 percent of the width, both across and down: 6 units on the 20-unit sheet
    // of newIcon.
    const double f = r.width() * 0.3;
    // The outline cuts the top right corner off diagonally; the two lines drawn afterwards add the
    // inner edges of the flap.
    path.moveTo(r.left(), r.top());
    path.lineTo(r.right() - f, r.top());
    path.lineTo(r.right(), r.top() + f);
    path.lineTo(r.right(), r.bottom());
    path.lineTo(r.left(), r.bottom());
    path.closeSubpath();
    p.setPen(pen(kInk, 1.2));
    p.setBrush(kPaper);
    p.drawPath(path);
    p.drawLine(QPointF(r.right() - f, r.top()), QPointF(r.right() - f, r.top() + f));
    p.drawLine(QPointF(r.right() - f, r.top() + f), QPointF(r.right(), r.top() + f));
}

// A small crossword: cells of `cell` from (x, y), the pattern's '#' black, '.' white.
void grid(QPainter& p, double x, double y, double cell, const std::vector<const char*>& rows,
          const QColor& line = kInk)
{
    // The line is a tenth of the cell but at least 0.6, so small grids stay visible: cell 4 gets
    // 0.6 and cell 22 gets 2.2.
    p.setPen(pen(line, std::max(0.6, cell / 10)));
    // Each row is read to its terminating zero, so rows may differ in length.
    for (size_t r = 0; r < rows.size(); ++r)
        for (size_t c = 0; rows[r][c]; ++c) {
            // A space draws nothing and leaves a hole, which is how shapeIcon gets an outline that
            // is not a rectangle.
            if (rows[r][c] == ' ')
                continue;
            p.setBrush(rows[r][c] == '#' ? kInk : kPaper);
            p.drawRect(QRectF(x + c * cell, y + r * cell, cell, cell));
        }
}

// Draws a disc with a white rim and a sign in it. The signs known are "+", "x" and "?"; another
// one leaves the disc bare. The fonts, pen and brush set here stay on the painter, as in the other
// helpers, so each drawing sets its own before going on.
void badge(QPainter& p, QPointF centre, double radius, const QColor& fill, const QString& sign)
{
    p.setPen(pen(Qt::white, 1.2));
    p.setBrush(fill);
    p.drawEllipse(centre, radius, radius);
    p.setPen(pen(Qt::white, radius / 2.6));
    if (sign == QLatin1String("+")) {
        p.drawLine(centre + QPointF(-radius / 2, 0), centre + QPointF(radius / 2, 0));
        p.drawLine(centre + QPointF(0, -radius / 2), centre + QPointF(0, radius / 2));
    } else if (sign == QLatin1String("x")) {
        // The diagonal arms reach d times the root of 2 from the centre, about 4 units for a
        // radius of 6.5, so the cross stays inside the disc.
        const double d = radius / 2.3;
        p.drawLine(centre + QPointF(-d, -d), centre + QPointF(d, d));
        p.drawLine(centre + QPointF(-d, d), centre + QPointF(d, -d));
    } else if (sign == QLatin1String("?")) {
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setBold(true);
        // Pixel sizes are whole numbers, so the fraction is cut: a radius of 6.5 gives 9.75 and
        // then 9.
        f.setPixelSize(static_cast<int>(radius * 1.5));
        p.setFont(f);
        p.setPen(Qt::white);
        p.drawText(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius), Qt::AlignCenter, sign);
    }
}

// Everything is taken from the rectangle, so the same tile serves a 6-unit word bar and the
// 20-unit letters of the logo.
void letterTile(QPainter& p, QRectF r, const QString& letter, const QColor& fill = kYellow)
{
    p.setPen(pen(kInk, 1));
    p.setBrush(fill);
    p.drawRoundedRect(r, r.width() / 6, r.width() / 6);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setBold(true);
    // Qt accepts only pixel sizes above zero, hence the lower limit of 1 for tiny tiles. A tile 6
    // high gets 4.2, cut to 4.
    f.setPixelSize(std::max(1, static_cast<int>(r.height() * 0.7)));
    p.setFont(f);
    p.setPen(kInk);
    p.drawText(r, Qt::AlignCenter, letter);
}

void arrow(QPainter& p, QPointF from, QPointF to, const QColor& c, double w = 2.2)
{
    p.setPen(pen(c, w));
    p.drawLine(from, to);
    // The shaft's direction, in the painter's y-down system; the head is turned to it, so arrows
    // may point anywhere. Equal end points give angle 0, a head pointing right.
    const double a = std::atan2(to.y() - from.y(), to.x() - from.x());
    // The head grows with the shaft. Its two rear corners lie h behind the tip, 0.5 radians to
    // either side. From (14, 13) to (14, 22) with w 2, h is 4.8 and the corners fall at about
    // (11.7, 17.8) and (16.3, 17.8).
    const double h = w * 2.4;
    QPolygonF head;
    head << to << to - QPointF(h * std::cos(a - 0.5), h * std::sin(a - 0.5))
         << to - QPointF(h * std::cos(a + 0.5), h * std::sin(a + 0.5));
    p.setBrush(c);
    p.setPen(pen(c, 1));
    p.drawPolygon(head);
}

// Body first, then the parts that lie on it: later shapes cover earlier ones. The corner from (24,
// 4) to (28, 8) is cut off.
void floppy(QPainter& p)
{
    p.setPen(pen(kInk, 1.2));
    p.setBrush(kBlue);
    QPainterPath body;
    body.moveTo(4, 4);
    body.lineTo(24, 4);
    body.lineTo(28, 8);
    body.lineTo(28, 28);
    body.lineTo(4, 28);
    body.closeSubpath();
    p.drawPath(body);
    p.setBrush(kPaper);
    p.drawRect(QRectF(9, 4, 13, 8));
    p.setBrush(kLightBlue);
    p.drawRect(QRectF(8, 17, 16, 11));
    p.setBrush(kInk);
    p.drawRect(QRectF(17, 5.5, 3, 5));
}

// The order of painting gives the depth. The upper sheet ends at y 13 and the body, starting at
// 12, hides its foot; the lower sheet starts at 19 and lies over the body, which ends at 23, so it
// seems to come out of it.
void printer(QPainter& p)
{
    p.setPen(pen(kInk, 1.2));
    p.setBrush(kPaper);
    p.drawRect(QRectF(9, 3, 14, 10));
    p.setBrush(kGrey);
    p.drawRoundedRect(QRectF(3, 12, 26, 11), 2, 2);
    p.setBrush(kPaper);
    p.drawRect(QRectF(9, 19, 14, 10));
    p.setPen(pen(kInk, 0.8));
    for (double y : {22.0, 24.5, 27.0})
        p.drawLine(QPointF(11, y), QPointF(21, y));
    p.setBrush(kGreen);
    // The lamp has no outline. The painter is left without a pen, so print60 sets a new one before
    // it goes on.
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(25, 15.5), 1.3, 1.3);
}

// The back with its tab is painted first. The front flap shares the bottom edge but leans 3 to 4
// units to the right at its top, which makes the folder look open.
void folder(QPainter& p)
{
    p.setPen(pen(kInk, 1.2));
    p.setBrush(QColor(226, 170, 60));
    QPainterPath back;
    back.moveTo(3, 8);
    back.lineTo(12, 8);
    back.lineTo(14, 10);
    back.lineTo(28, 10);
    back.lineTo(28, 26);
    back.lineTo(3, 26);
    back.closeSubpath();
    p.drawPath(back);
    p.setBrush(kYellow);
    QPolygonF front;
    front << QPointF(3, 26) << QPointF(7, 14) << QPointF(31, 14) << QPointF(28, 26);
    p.drawPolygon(front);
}

// Sun and hills are placed by fractions of `r`, so the picture fits a frame of any size or
// proportion.
void picture(QPainter& p, QRectF r)
{
    p.setPen(pen(kInk, 1.2));
    p.setBrush(QColor(200, 228, 250));
    p.drawRect(r);
    p.setBrush(kYellow);
    p.setPen(Qt::NoPen);
    // Both radii come from the width, which keeps the sun round in a frame that is not square.
    p.drawEllipse(QPointF(r.left() + r.width() * 0.72, r.top() + r.height() * 0.3), r.width() * 0.1, r.width() * 0.1);
    p.setBrush(kGreen);
    QPolygonF hills;
    hills << QPointF(r.left(), r.bottom()) << QPointF(r.left() + r.width() * 0.35, r.top() + r.height() * 0.4)
          << QPointF(r.left() + r.width() * 0.6, r.top() + r.height() * 0.7)
          << QPointF(r.left() + r.width() * 0.75, r.top() + r.height() * 0.55) << QPointF(r.right(), r.bottom());
    p.drawPolygon(hills);
    // The frame is drawn again because the hills, filled up to the edge, cover the inner half of
    // its line.
    p.setPen(pen(kInk, 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r);
}

// Walks once around the centre in 16 steps of 22.5 degrees, with tooth tops at even steps and gaps
// at odd ones.
void gear(QPainter& p, QPointF c, double r)
{
    QPainterPath path;
    const int teeth = 8;
    for (int i = 0; i < teeth * 2; ++i) {
        const double a = i * M_PI / teeth;
        const double rr = (i % 2 == 0) ? r : r * 0.78;
        // Each step adds two points, 0.17 radians before and after its angle, so tops and gaps are
        // flat. The steps are 0.393 radians apart, which leaves about 0.05 for each flank and
        // makes the teeth steep.
        const QPointF a1 = c + QPointF(rr * std::cos(a - 0.17), rr * std::sin(a - 0.17));
        const QPointF a2 = c + QPointF(rr * std::cos(a + 0.17), rr * std::sin(a + 0.17));
        if (i == 0)
            path.moveTo(a1);
        else
            path.lineTo(a1);
        path.lineTo(a2);
    }
    path.closeSubpath();
    // The hole belongs to the same path: under the odd-even rule the area inside both outlines is
    // not filled, so the background shows through.
    path.addEllipse(c, r * 0.32, r * 0.32);
    path.setFillRule(Qt::OddEvenFill);
    p.setPen(pen(kInk, 1.1));
    p.setBrush(kGrey);
    p.drawPath(path);
}

void bubble(QPainter& p)
{
    p.setPen(pen(kInk, 1.2));
    p.setBrush(kPaper);
    QPainterPath path;
    path.addRoundedRect(QRectF(3, 4, 26, 18), 5, 5);
    QPolygonF tail;
    tail << QPointF(9, 21) << QPointF(7, 29) << QPointF(16, 21);
    path.addPolygon(tail);
    // simplified() merges the box and the tail into one outline. Without it, their edges would
    // show where they overlap between y 21 and 22.
    p.drawPath(path.simplified());
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setBold(true);
    f.setPixelSize(14);
    p.setFont(f);
    p.setPen(kBlue);
    p.drawText(QRectF(3, 4, 26, 18), Qt::AlignCenter, QStringLiteral("?"));
}

// The lid runs from x 6 to 26 over a can from 8 to 24, so it overhangs by 2 on each side; the can
// narrows towards its foot.
void trash(QPainter& p)
{
    p.setPen(pen(kInk, 1.2));
    p.setBrush(kGrey);
    p.drawRoundedRect(QRectF(6, 7, 20, 3), 1, 1);
    p.drawRect(QRectF(13, 4.5, 6, 2.5));
    QPolygonF can;
    can << QPointF(8, 10) << QPointF(24, 10) << QPointF(22.5, 29) << QPointF(9.5, 29);
    p.setBrush(QColor(190, 196, 204));
    p.drawPolygon(can);
    p.setPen(pen(kInk, 1));
    for (double x : {12.5, 16.0, 19.5})
        p.drawLine(QPointF(x, 13), QPointF(x, 26));
}

void pencil(QPainter& p)
{
    // The pencil is laid out flat around the origin, then moved and turned. The saved state keeps
    // that turn from reaching whatever the caller draws next.
    p.save();
    p.translate(16, 16);
    // A negative angle turns anticlockwise on screen, so the tip at (12, 0) ends up at the upper
    // right, near (24.5, 7.5).
    p.rotate(-45);
    p.setPen(pen(kInk, 1.1));
    p.setBrush(kOrange);
    p.drawRect(QRectF(-9, -3, 15, 6));
    p.setBrush(QColor(240, 170, 170));
    p.drawRect(QRectF(-13, -3, 4, 6));
    p.setBrush(QColor(236, 210, 170));
    QPolygonF tip;
    tip << QPointF(6, -3) << QPointF(12, 0) << QPointF(6, 3);
    p.drawPolygon(tip);
    p.restore();
}

// `at` is the very tip of the cursor, its first point (0, 0); the rest hangs below and to the
// right, enlarged by `s`.
void hand(QPainter& p, QPointF at, double s)
{
    // A pointing arrow cursor.
    QPolygonF cursor;
    cursor << QPointF(0, 0) << QPointF(0, 14) << QPointF(3.5, 10.5) << QPointF(6, 16) << QPointF(8.5, 15)
           << QPointF(6, 9.5) << QPointF(11, 9.5);
    for (QPointF& pt : cursor)
        pt = at + pt * s;
    p.setPen(pen(kInk, 1.1));
    p.setBrush(Qt::white);
    p.drawPolygon(cursor);
}

void book(QPainter& p)
{
    p.setPen(pen(kInk, 1.2));
    p.setBrush(kRed);
    p.drawRoundedRect(QRectF(5, 3, 20, 26), 2, 2);
    p.setBrush(kPaper);
    p.drawRect(QRectF(8, 6, 14, 20));
    p.setPen(pen(kInk, 0.8));
    for (double y : {10.0, 13.0, 16.0, 19.0})
        p.drawLine(QPointF(10, y), QPointF(20, y));
}

// Made for words of up to four letters: the fourth tile ends at 3 + 3 * 6.5 + 6 = 28.5, while a
// fifth would end at 35, outside the 32-unit box.
void wordBar(QPainter& p, double y, const QString& word)
{
    const double cell = 6.5;
    for (int i = 0; i < word.size(); ++i)
        letterTile(p, QRectF(3 + i * cell, y, cell - 0.5, cell - 0.5), word.mid(i, 1), kLightBlue);
}

// Drawing in a 32-unit box, scaled to the picture's size.
Drawing in32(const QString& name, QSize size, std::function<void(QPainter&)> draw, int scales = 2)
{
    // The lambda holds `size` and `draw` by value because it is run later, after this function has
    // returned.
    return {name, size, scales, [size, draw](QPainter& p) {
                p.save();
                // The shorter side decides, so the drawing keeps its proportions and the rest is
                // split evenly. A 40 by 34 picture gets s = 1.0625 and a margin of 3 units left
                // and right.
                const double s = std::min(size.width(), size.height()) / 32.0;
                // The shift comes before the scale so that the margins count in the picture's
                // units and are not scaled themselves.
                p.translate((size.width() - 32 * s) / 2, (size.height() - 32 * s) / 2);
                p.scale(s, s);
                draw(p);
                p.restore();
            }};
}

void newIcon(QPainter& p)
{
    sheet(p, QRectF(5, 2, 20, 27));
    badge(p, QPointF(24, 24), 6.5, kGreen, QStringLiteral("+"));
}
void saveIcon(QPainter& p) { floppy(p); }
void autoIcon(QPainter& p)
{
    // The space at the end of the last row leaves out the bottom right cell.
    grid(p, 4, 10, 6, {"....", ".#. ", "... "});
    p.setPen(pen(kInk, 2));
    p.drawLine(QPointF(12, 27), QPointF(26, 8));
    QPolygonF star;
    for (int i = 0; i < 10; ++i) {
        // Ten points 36 degrees apart, alternately 5.5 and 2.4 from the centre, make a
        // five-pointed star; starting at minus 90 degrees puts a point at the top.
        const double a = -M_PI / 2 + i * M_PI / 5;
        const double r = i % 2 ? 2.4 : 5.5;
        star << QPointF(26 + r * std::cos(a), 7 + r * std::sin(a));
    }
    p.setBrush(kYellow);
    p.setPen(pen(kOrange, 0.8));
    p.drawPolygon(star);
}
void editIcon(QPainter& p)
{
    sheet(p, QRectF(4, 3, 19, 25));
    p.setPen(pen(kGrey, 1));
    for (double y : {10.0, 14.0, 18.0, 22.0})
        p.drawLine(QPointF(7, y), QPointF(19, y));
    p.save();
    // Shifts the whole pencil, which brings its tip to about (29.5, 11.5), past the right edge of
    // the sheet.
    p.translate(5, 4);
    pencil(p);
    p.restore();
}
void sizeIcon(QPainter& p)
{
    grid(p, 8, 8, 4, {"....", "....", "....", "...."});
    arrow(p, QPointF(10, 10), QPointF(3, 3), kBlue, 2);
    arrow(p, QPointF(22, 22), QPointF(29, 29), kBlue, 2);
}
void regenIcon(QPainter& p)
{
    p.setPen(pen(kGreen, 3));
    p.setBrush(Qt::NoBrush);
    // Angles are in sixteenths of a degree, anticlockwise from three o'clock. The arcs cover 30 to
    // 180 and 210 to 360 degrees; the two gaps of 30 degrees are where the arrows go.
    p.drawArc(QRectF(5, 5, 22, 22), 30 * 16, 150 * 16);
    p.drawArc(QRectF(5, 5, 22, 22), 210 * 16, 150 * 16);
    arrow(p, QPointF(7.5, 20), QPointF(6.5, 15), kGreen, 2.2);
    arrow(p, QPointF(24.5, 12), QPointF(25.5, 17), kGreen, 2.2);
}
void graphicIcon(QPainter& p)
{
    picture(p, QRectF(3, 6, 22, 18));
    badge(p, QPointF(25, 24), 6, kGreen, QStringLiteral("+"));
}
void noGraphicIcon(QPainter& p)
{
    picture(p, QRectF(3, 6, 22, 18));
    badge(p, QPointF(25, 24), 6, kRed, QStringLiteral("x"));
}
void photos(QPainter& p)
{
    p.setPen(pen(kInk, 1));
    p.setBrush(kPaper);
    // Only the print behind is tilted: the state is restored before picture() draws the upright
    // one over it.
    p.save();
    p.translate(16, 16);
    p.rotate(-10);
    p.drawRect(QRectF(-13, -10, 24, 20));
    p.restore();
    picture(p, QRectF(7, 8, 22, 17));
}
void shapeIcon(QPainter& p)
{
    grid(p, 2, 4, 4, {" ## ## ", "#######", "#######", " ##### ", "  ###  ", "   #   "});
    p.setPen(Qt::NoPen);
}
void relocateIcon(QPainter& p)
{
    wordBar(p, 5, QStringLiteral("WORD"));
    arrow(p, QPointF(14, 13), QPointF(14, 22), kBlue, 2);
    // The lower copy of the word is half transparent. Opacity is painter state like the pen, so it
    // is set back to full afterwards.
    p.setOpacity(0.5);
    wordBar(p, 24, QStringLiteral("WORD"));
    p.setOpacity(1);
}
void removeIcon(QPainter& p)
{
    wordBar(p, 9, QStringLiteral("WORD"));
    badge(p, QPointF(24, 23), 6.5, kRed, QStringLiteral("x"));
}
void manualIcon(QPainter& p)
{
    grid(p, 3, 3, 6, {"....", "....", "....", "...."});
    // Covers exactly the second cell of the second row, as 3 + 6 = 9. A change to the grid's
    // origin or cell size has to be made here as well.
    letterTile(p, QRectF(9, 9, 6, 6), QStringLiteral("A"));
    hand(p, QPointF(15, 13), 1.1);
}
void extraWords(QPainter& p)
{
    book(p);
    badge(p, QPointF(25, 25), 6, kGreen, QStringLiteral("+"));
}
void puzzlesIcon(QPainter& p)
{
    const QColor colours[] = {kBlue, kGreen, kOrange, kRed};
    // `i % 2` is the column and `i / 2` the row: tile 3 lies at (17, 17). The second loop must use
    // the same formula, or the marks leave their tiles.
    for (int i = 0; i < 4; ++i) {
        p.setPen(pen(kInk, 1));
        p.setBrush(colours[i]);
        p.drawRoundedRect(QRectF(4 + (i % 2) * 13, 4 + (i / 2) * 13, 11, 11), 2, 2);
    }
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setBold(true);
    f.setPixelSize(8);
    p.setFont(f);
    p.setPen(Qt::white);
    const char* marks[] = {"A", "?", "Z", "#"};
    for (int i = 0; i < 4; ++i)
        p.drawText(QRectF(4 + (i % 2) * 13, 4 + (i / 2) * 13, 11, 11), Qt::AlignCenter, QLatin1String(marks[i]));
}
void settingsIcon(QPainter& p) { gear(p, QPointF(16, 16), 13); }
void appIcon(QPainter& p)
{
    p.setPen(pen(kInk, 1.2));
    p.setBrush(kBlue);
    p.drawRoundedRect(QRectF(2, 2, 28, 28), 6, 6);
    grid(p, 7, 7, 6, {".#.", "...", ".#."});
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setBold(true);
    f.setPixelSize(6);
    p.setFont(f);
    p.setPen(kInk);
    // The three letters sit in white cells of the grid above, the two upper corners and the
    // centre; ink on a black cell would not be seen.
    p.drawText(QRectF(7, 7, 6, 6), Qt::AlignCenter, QStringLiteral("V"));
    p.drawText(QRectF(19, 7, 6, 6), Qt::AlignCenter, QStringLiteral("P"));
    p.drawText(QRectF(13, 13, 6, 6), Qt::AlignCenter, QStringLiteral("X"));
}
void save60(QPainter& p)
{
    floppy(p);
    badge(p, QPointF(25, 25), 6.5, kOrange, QStringLiteral("?"));
}
void print60(QPainter& p)
{
    printer(p);
    // A page of the web: a small globe.
    p.setPen(pen(kBlue, 1.2));
    p.setBrush(QColor(220, 236, 252));
    p.drawEllipse(QPointF(25, 7), 5.5, 5.5);
    p.setBrush(Qt::NoBrush);
    // A narrow ellipse with the disc's centre is the meridian, and the line across the full width
    // of 11 is the equator.
    p.drawEllipse(QRectF(22.5, 1.5, 5, 11));
    p.drawLine(QPointF(19.5, 7), QPointF(30.5, 7));
}
void loadGraphic(QPainter& p)
{
    QPen dashed = pen(kGrey, 1);
    // Dash lengths count in pen widths. At width 1 that is 3 on and 2 off in drawing units, or 15
    // and 10 pixels once in32 enlarges the box five times for the 160-unit picture.
    dashed.setDashPattern({3, 2});
    p.setPen(dashed);
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(1.5, 1.5, 29, 29), 3, 3);
    picture(p, QRectF(8, 8, 16, 13));
    arrow(p, QPointF(16, 30), QPointF(16, 23), kBlue, 1.4);
}
void newButtonIcon(QPainter& p)
{
    sheet(p, QRectF(7, 2, 19, 27));
    grid(p, 10, 10, 4, {"..#", "...", "#.."});
}

void logo(QPainter& p)
{
    // Tiles spelling the name across a small grid, the name under it.
    const QString name = QStringLiteral("VORPALIX");
    const double cell = 22;
    // Eight cells of 22 make 176, so 9.5 units remain on either side of the 195-unit picture.
    const double x0 = (195 - 8 * cell) / 2;
    grid(p, x0, 12, cell, {"##.##.##", "........", "#.#..#.#", "........"});
    // One letter per column along the second row, which is white throughout. Each tile is inset by
    // 1 so that the grid's lines stay visible around it.
    for (int i = 0; i < name.size(); ++i)
        letterTile(p, QRectF(x0 + i * cell + 1, 12 + cell + 1, cell - 2, cell - 2), name.mid(i, 1));
    for (int i = 0; i < 3; ++i)
        letterTile(p, QRectF(x0 + 2 * cell + 1, 12 + i * 2 * cell + 1 - (i == 0 ? 0 : 0), cell - 2, cell - 2),
                   QStringLiteral("R").repeated(i == 1));
    QFont f(QStringLiteral("DejaVu Serif"));
    f.setBold(true);
    f.setPixelSize(30);
    p.setFont(f);
    p.setPen(kInk);
    p.drawText(QRectF(0, 124, 195, 40), Qt::AlignCenter, QStringLiteral("Vorpalix"));
    f.setBold(false);
    f.setPixelSize(13);
    // The painter keeps its own copy of the font, so changes to `f` take effect only when it is
    // set again.
    p.setFont(f);
    p.setPen(kBlue);
    p.drawText(QRectF(0, 166, 195, 40), Qt::AlignCenter | Qt::TextWordWrap, QStringLiteral("crosswords and word puzzles"));
}

void awardBadge(QPainter& p)
{
    // A rosette with two ribbons, and a banner beside it.
    p.setPen(pen(kInk, 1));
    p.setBrush(kRed);
    QPolygonF left, right;
    // The ribbons are painted first: their tops at y 34 to 36 disappear under the rosette, which
    // reaches down to 48. The middle point of each foot lies higher than its neighbours and makes
    // the notch.
    left << QPointF(20, 34) << QPointF(12, 56) << QPointF(18, 52) << QPointF(22, 57) << QPointF(27, 36);
    right << QPointF(32, 34) << QPointF(40, 56) << QPointF(34, 52) << QPointF(30, 57) << QPointF(25, 36);
    p.drawPolygon(left);
    p.drawPolygon(right);
    QPolygonF rosette;
    // 24 points 15 degrees apart, alternately 22 and 19 from the centre, give an edge with twelve
    // teeth.
    for (int i = 0; i < 24; ++i) {
        const double a = i * M_PI / 12;
        const double r = i % 2 ? 19 : 22;
        rosette << QPointF(26 + r * std::cos(a), 26 + r * std::sin(a));
    }
    p.setBrush(kYellow);
    p.drawPolygon(rosette);
    p.setBrush(kOrange);
    p.drawEllipse(QPointF(26, 26), 14, 14);
    QFont star(QStringLiteral("DejaVu Sans"));
    star.setBold(true);
    star.setPixelSize(16);
    p.setFont(star);
    p.setPen(Qt::white);
    p.drawText(QRectF(12, 12, 28, 28), Qt::AlignCenter, QStringLiteral("1"));
    p.setPen(pen(kInk, 1));
    p.setBrush(kBlue);
    p.drawRoundedRect(QRectF(54, 12, 122, 34), 5, 5);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setBold(true);
    f.setPixelSize(13);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRectF(54, 12, 122, 34), Qt::AlignCenter, QStringLiteral("Design Award"));
}

} // namespace

std::vector<Drawing> icons()
{
    // Some functions serve both sizes: removeIcon is drawn at scale 1 for 32 units and at 1.875
    // for 60.
    const QSize tool(32, 32), well(60, 60);
    // The last two entries bypass in32, because their functions draw in the picture's own units,
    // 195 by 216 and 180 by 58, and need no scaling or centring.
    return {
        in32(QStringLiteral("Newicon"), tool, newIcon),
        in32(QStringLiteral("OpenIcon"), tool, folder),
        in32(QStringLiteral("SaveIcon"), tool, saveIcon),
        in32(QStringLiteral("Printicon"), tool, printer),
        in32(QStringLiteral("AutoIcon"), tool, autoIcon),
        in32(QStringLiteral("Editicon"), tool, editIcon),
        in32(QStringLiteral("Sizeicon"), tool, sizeIcon),
        in32(QStringLiteral("RegenIcon"), tool, regenIcon),
        in32(QStringLiteral("ClueIcon"), tool, bubble),
        in32(QStringLiteral("Graphicicon"), tool, graphicIcon),
        in32(QStringLiteral("NoGraphicicon"), tool, noGraphicIcon),
        in32(QStringLiteral("Photos"), tool, photos),
        in32(QStringLiteral("Shapeicon"), tool, shapeIcon),
        in32(QStringLiteral("Relocateicon"), tool, relocateIcon),
        in32(QStringLiteral("Removeicon"), tool, removeIcon),
        in32(QStringLiteral("Manualicon"), tool, manualIcon),
        in32(QStringLiteral("AddExtraWords_64x64"), QSize(64, 64), extraWords),
        in32(QStringLiteral("Puzzlesicon"), tool, puzzlesIcon),
        in32(QStringLiteral("settings32"), tool, settingsIcon),
        in32(QStringLiteral("Vorpalixicon"), tool, appIcon),
        in32(QStringLiteral("save60"), well, save60),
        in32(QStringLiteral("remove60"), well, removeIcon),
        in32(QStringLiteral("clue60"), well, bubble),
        in32(QStringLiteral("size60"), well, sizeIcon),
        in32(QStringLiteral("manual60"), well, manualIcon),
        in32(QStringLiteral("print60"), well, print60),
        in32(QStringLiteral("LoadGraphicPic"), QSize(160, 160), loadGraphic),
        in32(QStringLiteral("trash_can"), QSize(30, 30), trash),
        in32(QStringLiteral("new40"), QSize(40, 34), newButtonIcon),
        {QStringLiteral("vorpalixlogo"), QSize(195, 216), 2, logo},
        {QStringLiteral("DesignAwardswinnerx1"), QSize(180, 58), 3, awardBadge},
    };
}

} // namespace Artwork
