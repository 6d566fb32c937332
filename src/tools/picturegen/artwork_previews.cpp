// Previews of the puzzle types whose pages the program does not draw itself yet: a sheet
// as the type prints, with its title, a line of instructions and the puzzle, on fixed words.
#include "tools/picturegen/artwork.h"

#include <QFont>
#include <QRandomGenerator>

#include <cmath>

namespace Artwork {

namespace {

// The drawing area of each preview. Horizontal positions are partly worked out from it, but most
// vertical ones are fixed numbers, so a new size means going through the layouts.
const QSize kPreview(267, 377);
const QColor kPreviewInk(0, 0, 0);
const QColor kPreviewPaper(255, 255, 255);
const QColor kPreviewGrey(120, 120, 120);

// Words and clues belong together by index, so the two lists must keep the same length and order.
// The words use capitals A to Z only: codeWords looks each letter up in that alphabet and uses the
// position as an index.
const QStringList kWords{"APPLE", "BANANA", "CHERRY", "GRAPE", "LEMON", "MANGO", "PEACH", "PLUM"};
const QStringList kClues{"Keeps the doctor away", "Long and yellow", "Small, red, with a stone", "Grows in bunches",
                         "Sour and yellow", "Tropical stone fruit", "Soft and fuzzy", "Dried, it is a prune"};

QFont face(int px, bool bold = false, const char* family = "Liberation Sans")
{
    QFont f{QString::fromLatin1(family)};
    f.setPixelSize(px);
    f.setBold(bold);
    return f;
}

// Paper, frame, the title and the instruction line; returns the first free y.
double page(QPainter& p, const QString& title, const QString& instructions)
{
    // The picture arrives transparent, so the paper has to be painted before anything else.
    p.fillRect(QRectF(0, 0, kPreview.width(), kPreview.height()), kPreviewPaper);
    p.setPen(QPen(kPreviewInk, 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(8, 8, kPreview.width() - 16, kPreview.height() - 16));
    p.setFont(face(15, true));
    p.drawText(QRectF(8, 14, kPreview.width() - 16, 20), Qt::AlignCenter, title);
    p.setFont(face(8));
    p.drawText(QRectF(18, 36, kPreview.width() - 36, 24), Qt::AlignCenter | Qt::TextWordWrap, instructions);
    p.setFont(face(6));
    p.setPen(kPreviewGrey);
    p.drawText(QRectF(8, kPreview.height() - 20, kPreview.width() - 16, 10), Qt::AlignCenter, QStringLiteral("Page 1"));
    // The page number was grey; the puzzles count on finding an ink pen here.
    p.setPen(kPreviewInk);
    // The instructions' box ends at 36 + 24 = 60, which leaves a gap of 4.
    return 64;
}

// bounded(26) gives 0 to 25, so the letter runs from A to Z.
QChar randomLetter(QRandomGenerator& r) { return QChar(QLatin1Char(static_cast<char>('A' + r.bounded(26)))); }

// A square of letters hiding the words across and down.
std::vector<QString> letterSquare(int n)
{
    // A fixed seed gives the same letters on every run, so the picture does not change from one
    // build to the next.
    QRandomGenerator r(7);
    std::vector<QString> rows(n);
    for (QString& row : rows)
        for (int c = 0; c < n; ++c)
            row += randomLetter(r);
    // Filler comes first and the words are written over it. Even words run across in row i + 1
    // from column i / 2, odd ones down from row 1 in column 3i, wrapped at n. In a square of 13,
    // APPLE (0) takes row 1 from column 0 and GRAPE (3) takes column 9, rows 1 to 5.
    for (int i = 0; i < kWords.size() && i < n; ++i) {
        const QString& w = kWords[i];
        if (i % 2 == 0)
            for (int k = 0; k < w.size() && k < n; ++k)
                rows[i + 1 < n ? i + 1 : i][(i / 2 + k) % n] = w[k];
        else
            for (int k = 0; k < w.size() && k + 1 < n; ++k)
                rows[k + 1][(i * 3) % n] = w[k];
    }
    return rows;
}

void letterGrid(QPainter& p, double top, int n, double cell)
{
    // Centres the square: 13 cells of 16 make 208 and leave 29.5 on each side.
    const double left = (kPreview.width() - n * cell) / 2;
    const auto rows = letterSquare(n);
    p.setPen(QPen(kPreviewInk, 0.6));
    p.drawRect(QRectF(left, top, n * cell, n * cell));
    p.setFont(face(static_cast<int>(cell * 0.62), true));
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c)
            p.drawText(QRectF(left + c * cell, top + r * cell, cell, cell), Qt::AlignCenter, rows[r].mid(c, 1));
}

// Fills row by row, with `top` as the baseline of the first line. In three columns at 9 pixels,
// item 4 goes to column 1 of row 1, at x 95 and 14 below `top`.
void wordColumns(QPainter& p, double top, const QStringList& items, int columns, int px = 8)
{
    p.setFont(face(px));
    // Both operands are whole numbers, so the width is rounded down: 227 / 3 gives 75.
    const double w = (kPreview.width() - 40) / columns;
    for (int i = 0; i < items.size(); ++i)
        p.drawText(QPointF(20 + (i % columns) * w, top + (i / columns) * (px + 5)), items[i]);
}

// Mixes without chance, so the result is the same each time: APPLE is reversed to ELPPA and then
// becomes LEPPA.
QString scrambled(const QString& w)
{
    QString out = w;
    std::reverse(out.begin(), out.end());
    // With two letters the swap would undo the reversal and give the word back; with fewer there
    // is nothing to swap.
    if (out.size() > 2)
        std::swap(out[0], out[1]);
    return out;
}

// Draws n boxes with gaps of 2, circles at positions 0, 2, 4 and so on if `circled`. They are
// hollow only while the painter has no brush; page() sets that, and drawings that fill something
// in between must restore it.
void blanks(QPainter& p, double x, double y, int n, double cell, bool circled = false)
{
    p.setPen(QPen(kPreviewInk, 0.7));
    for (int k = 0; k < n; ++k) {
        const QRectF box(x + k * (cell + 2), y, cell, cell);
        if (circled && k % 2 == 0)
            p.drawEllipse(box);
        else
            p.drawRect(box);
    }
}

void findAWord(QPainter& p)
{
    double y = page(p, QStringLiteral("Find-A-Word"), QStringLiteral("Find the words of the list in the grid."));
    // The grid runs from y 68 to 276, so the list's first baseline at 294 stays clear of it. A
    // larger grid would need the list moved down.
    letterGrid(p, y + 4, 13, 16);
    wordColumns(p, y + 230, kWords, 3, 9);
}

void clueFindAWord(QPainter& p)
{
    double y = page(p, QStringLiteral("Clue Find-A-Word"), QStringLiteral("Answer each clue, then find the answer in the grid."));
    letterGrid(p, y + 4, 12, 15);
    QStringList lines;
    // Six clues at 13 units each take the list from 264 down to 329, above the page number.
    for (int i = 0; i < 6; ++i)
        lines << QStringLiteral("%1. %2").arg(i + 1).arg(kClues[i]);
    wordColumns(p, y + 200, lines, 1, 8);
}

void circleFindAWord(QPainter& p)
{
    double y = page(p, QStringLiteral("Circle Find-A-Word"), QStringLiteral("The words run around and across the circle."));
    const QPointF c(kPreview.width() / 2.0, y + 118);
    QRandomGenerator r(11);
    p.setPen(QPen(kPreviewInk, 0.6));
    p.drawEllipse(c, 112, 112);
    p.setFont(face(9, true));
    for (int ring = 1; ring <= 6; ++ring) {
        // Radius and letter count grow together, so neighbours are about 15.7 units apart on each
        // ring. The outermost ring has radius 105 and stays inside the circle of 112.
        const double radius = ring * 17.5;
        const int n = ring * 7;
        for (int k = 0; k < n; ++k) {
            const double a = 2 * M_PI * k / n;
            // The letter's 12-unit box is centred on this point and the letter is not turned, so
            // it stays upright all the way round.
            const QPointF at = c + QPointF(radius * std::cos(a), radius * std::sin(a));
            p.drawText(QRectF(at.x() - 6, at.y() - 6, 12, 12), Qt::AlignCenter, QString(randomLetter(r)));
        }
    }
    wordColumns(p, y + 252, kWords, 3, 9);
}

void wordJumble(QPainter& p)
{
    double y = page(p, QStringLiteral("Word Jumble"), QStringLiteral("Unscramble the letters to make a word."));
    p.setFont(face(10, true));
    for (int i = 0; i < kWords.size(); ++i) {
        // Rows are 33 apart; the eighth starts at 305 and its boxes end at 319, well above the
        // foot of the page.
        const double row = y + 10 + i * 33;
        p.setFont(face(10, true));
        p.drawText(QPointF(24, row + 12), QStringLiteral("%1.  %2").arg(i + 1).arg(scrambled(kWords[i])));
        blanks(p, 130, row, kWords[i].size(), 14);
    }
}

void clueJumble(QPainter& p)
{
    double y = page(p, QStringLiteral("Clue Jumble"), QStringLiteral("Use the clue to unscramble each word."));
    // Seven rows fit. An eighth would start at 336 and put its boxes at 350 to 364, across the
    // page number.
    for (int i = 0; i < 7; ++i) {
        const double row = y + 6 + i * 38;
        p.setFont(face(8));
        p.drawText(QPointF(24, row + 8), QStringLiteral("%1. %2").arg(i + 1).arg(kClues[i]));
        p.setFont(face(10, true));
        p.drawText(QPointF(34, row + 26), scrambled(kWords[i]));
        blanks(p, 130, row + 14, kWords[i].size(), 14);
    }
}

void cartoonJumble(QPainter& p)
{
    double y = page(p, QStringLiteral("Cartoon Jumble"), QStringLiteral("Unscramble the words; the circled letters answer the cartoon."));
    // The cartoon: a smiling face in a frame.
    const QRectF frame(58, y, 150, 110);
    p.setPen(QPen(kPreviewInk, 0.8));
    p.drawRect(frame);
    const QPointF c = frame.center();
    p.drawEllipse(c, 32, 32);
    // Filled for the eyes only. The brush is cleared again below, or the answer boxes from
    // blanks() would come out black.
    p.setBrush(kPreviewInk);
    p.drawEllipse(c + QPointF(-11, -8), 3, 4);
    p.drawEllipse(c + QPointF(11, -8), 3, 4);
    p.setBrush(Qt::NoBrush);
    // From 200 through 270 to 340 degrees, anticlockwise from three o'clock: the lower part of the
    // ellipse, hence a smile.
    p.drawArc(QRectF(c.x() - 18, c.y() - 10, 36, 30), 200 * 16, 140 * 16);
    for (int i = 0; i < 4; ++i) {
        const double row = y + 124 + i * 30;
        p.setFont(face(10, true));
        p.drawText(QPointF(24, row + 12), scrambled(kWords[i]));
        blanks(p, 120, row, kWords[i].size(), 14, true);
    }
    p.setFont(face(8));
    p.drawText(QPointF(24, y + 254), QStringLiteral("Answer:"));
    blanks(p, 70, y + 244, 8, 14);
}

void wordMatch(QPainter& p)
{
    double y = page(p, QStringLiteral("Word Match"), QStringLiteral("Draw a line from each word to its clue."));
    // Clue order[i] is printed beside word i. Each index from 0 to 7 occurs once and none in its
    // own place, so no word faces its own clue: APPLE stands beside clue 3, "Grows in bunches".
    const int order[] = {3, 0, 6, 1, 7, 2, 5, 4};
    for (int i = 0; i < kWords.size(); ++i) {
        const double row = y + 14 + i * 32;
        p.setFont(face(9, true));
        p.drawText(QPointF(22, row), kWords[i]);
        p.setBrush(kPreviewInk);
        p.drawEllipse(QPointF(84, row - 3), 1.6, 1.6);
        p.drawEllipse(QPointF(112, row - 3), 1.6, 1.6);
        p.setBrush(Qt::NoBrush);
        p.setFont(face(8));
        p.drawText(QPointF(118, row), kClues[order[i]]);
    }
}

void codeWords(QPainter& p)
{
    double y = page(p, QStringLiteral("Code Words"), QStringLiteral("Each number stands for a letter. Crack the code."));
    const QString alphabet = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    // One number for each letter, A first, with each of 1 to 26 used once so that no two letters
    // share a number. APPLE is shown as 7 6 6 17 11.
    const int code[26] = {7, 19, 3, 24, 11, 1, 15, 22, 9, 26, 4, 17, 13, 2, 21, 6, 25, 10, 14, 8, 20, 5, 18, 12, 16, 23};
    for (int i = 0; i < 6; ++i) {
        const QString& w = kWords[i];
        const double row = y + 8 + i * 34;
        for (int k = 0; k < w.size(); ++k) {
            const QRectF box(40 + k * 20, row, 18, 22);
            p.setPen(QPen(kPreviewInk, 0.7));
            p.drawRect(box);
            p.setFont(face(6));
            p.drawText(box.adjusted(2, 1, 0, 0), Qt::AlignLeft | Qt::AlignTop,
                       QString::number(code[alphabet.indexOf(w[k])]));
        }
    }
    p.setFont(face(6));
    for (int i = 0; i < 26; ++i) {
        // The key has two rows of 13 boxes: number 14 (i = 13) starts the second row. A row is 12
        // * 17.5 + 16 = 226 wide.
        const QRectF box(20 + (i % 13) * 17.5, y + 220 + (i / 13) * 26, 16, 22);
        p.drawRect(box);
        p.drawText(box.adjusted(2, 1, 0, 0), Qt::AlignLeft | Qt::AlignTop, QString::number(i + 1));
    }
}

void definitions(QPainter& p)
{
    double y = page(p, QStringLiteral("Word Definitions"), QStringLiteral("Write the meaning of each word."));
    for (int i = 0; i < 7; ++i) {
        const double row = y + 12 + i * 38;
        p.setFont(face(9, true));
        p.drawText(QPointF(22, row), QStringLiteral("%1. %2").arg(i + 1).arg(kWords[i]));
        p.setPen(QPen(kPreviewGrey, 0.6));
        p.drawLine(QPointF(34, row + 12), QPointF(245, row + 12));
        p.drawLine(QPointF(34, row + 26), QPointF(245, row + 26));
        // Back to ink, since the next word's text takes its colour from the pen.
        p.setPen(kPreviewInk);
    }
}

// The functions draw directly in kPreview units, so no scaling wrapper is needed. `number` goes
// into the name alone.
Drawing preview(int number, void (*draw)(QPainter&))
{
    return {QStringLiteral("VPP%1").arg(number), kPreview, 2, draw};
}

} // namespace

std::vector<Drawing> previews()
{
    return {preview(4, findAWord),   preview(5, clueFindAWord), preview(6, circleFindAWord),
            preview(7, wordJumble),  preview(8, clueJumble),    preview(9, cartoonJumble),
            preview(10, wordMatch),  preview(11, codeWords),    preview(12, definitions)};
}

QImage darkPreview(const QImage& light)
{
    // White paper becomes cream and black ink a deep blue: the page stays legible in the
    // cream frame the gallery shows in a dark appearance.
    const QColor paper(255, 252, 232), ink(24, 32, 72);
    // This format holds each pixel as one QRgb with colours not multiplied by alpha, which the
    // cast below and the separate mapping of each channel rely on. The caller's picture is not
    // changed.
    QImage out = light.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            const QRgb c = row[x];
            // A straight line from `lo` at 0 to `hi` at 255, in whole numbers, so greys and
            // smoothed edges land in between: the grey 120, 120, 120 becomes 132, 135, 147. Alpha
            // is passed on unchanged.
            const auto map = [](int v, int lo, int hi) { return lo + (hi - lo) * v / 255; };
            row[x] = qRgba(map(qRed(c), ink.red(), paper.red()), map(qGreen(c), ink.green(), paper.green()),
                           map(qBlue(c), ink.blue(), paper.blue()), qAlpha(c));
        }
    }
    return out;
}

} // namespace Artwork
