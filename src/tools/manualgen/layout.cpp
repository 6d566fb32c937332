#include "tools/manualgen/layout.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QTextFragment>
#include <QTextImageFormat>
#include <QTextLayout>
#include <QTextList>
#include <QTextTable>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace manual {

namespace {

// Screen pictures are drawn at 96 pixels to the inch; on paper, points.
constexpr double kPointsPerPixel = 72.0 / 96.0;
// A page picture would fill a page; a third of its height is enough to read it.
constexpr double kMaxPictureHeight = 330;
// A picture set smaller to fit the room left on a page keeps at least this much of its size,
// and this height, or its text would be too small to read.
constexpr double kLeastShrink = 0.7;
constexpr double kLeastPictureHeight = 110;
// A page inside a chapter with more than this part of its text's height left empty is short.
constexpr double kShortPage = 0.15;

// Marks kept on the blocks through every copy of the document: the heading's index, the
// contents entry's heading, and a picture's height before it was ever set smaller.
constexpr int kHeadingIndex = QTextFormat::UserProperty + 1;
constexpr int kEntryOf = QTextFormat::UserProperty + 2;
constexpr int kFullHeight = QTextFormat::UserProperty + 3;

// Ligatures set "fi" as one glyph, which text extraction and some viewers' search read as
// another letter; the text is drawn letter by letter. Qt 6.4 has no per-feature switch, but
// Latin text needs no shaping, and scripts that do keep theirs.
void noLigatures(QTextDocument& doc)
{
    QTextCharFormat f;
    f.setFontStyleStrategy(QFont::PreferNoShaping);
    QTextCursor c(&doc);
    c.select(QTextCursor::Document);
    c.mergeCharFormat(f);
}

// A printed page shown as a picture is mostly white paper around the worksheet: the picture
// is cut to its ink (with a little paper left around it), so that the worksheet is shown as
// large as the page allows. Pictures with little white around them are kept whole.
QImage withoutWhiteMargins(const QImage& picture)
{
    const QImage rgb = picture.convertToFormat(QImage::Format_ARGB32);
    const auto paper = [&](int x, int y) {
        const QRgb c = rgb.pixel(x, y);
        return qAlpha(c) < 16 || (qRed(c) > 245 && qGreen(c) > 245 && qBlue(c) > 245);
    };
    int top = rgb.height(), bottom = -1, left = rgb.width(), right = -1;
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x)
            if (!paper(x, y)) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
                left = std::min(left, x);
                right = std::max(right, x);
            }
    if (bottom < 0)
        return picture;
    const int pad = std::max(6, rgb.width() / 60);
    const QRect ink = QRect(QPoint(left, top), QPoint(right, bottom)).adjusted(-pad, -pad, pad, pad).intersected(rgb.rect());
    if (ink.width() * ink.height() > 0.85 * rgb.width() * rgb.height())
        return picture;
    return picture.copy(ink);
}

// A picture's description that runs over several lines of the Markdown (as a translation's
// wrapped lines leave it) reaches Qt's reader in pieces, and it inserts the picture once for
// each piece: the same picture drawn two or three times, one under the other. Each
// description is put on one line first.
QString picturesOnOneLine(const QString& markdown)
{
    static const QRegularExpression wrapped(QStringLiteral("!\\[([^\\]\\n]*(?:\\n[ \\t]*[^\\]\\s][^\\]\\n]*)+)\\]\\("));
    static const QRegularExpression lineEnd(QStringLiteral("[ \\t]*\\r?\\n[ \\t]*"));
    QString out;
    qsizetype from = 0;
    for (auto it = wrapped.globalMatch(markdown); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        out += QStringView(markdown).mid(from, m.capturedStart(1) - from);
        out += m.captured(1).replace(lineEnd, QStringLiteral(" "));
        from = m.capturedEnd(1);
    }
    out += QStringView(markdown).mid(from);
    return out;
}

// Chinese text joins a run of names by the enumeration comma (、) and quotes them with “ ”: the
// line breaking rules give no break between a closing quote, the comma and the next opening
// quote, so a run of quoted English names is one unbreakable stretch, and the layout then cuts
// it inside a Latin word. A zero-width space after each such comma lets the line break there.
QString breaksBetweenNames(const QString& markdown)
{
    static const QRegularExpression joined(QStringLiteral("(?<=[”\"'’A-Za-z0-9.)）])、(?=[“\"'‘A-Za-z(（*])"));
    QString out = markdown;
    out.replace(joined, QStringLiteral("、\u200B"));
    return out;
}

// The picture in shades of grey, its transparency kept.
QImage inGrey(const QImage& picture)
{
    if (!picture.hasAlphaChannel())
        return picture.convertToFormat(QImage::Format_Grayscale8);
    QImage out = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            const int g = qGray(row[x]);
            row[x] = qRgba(g, g, g, qAlpha(row[x]));
        }
    }
    return out;
}

bool hasBold(const QString& family)
{
    const QStringList styles = QFontDatabase::styles(family);
    return styles.isEmpty() || std::any_of(styles.begin(), styles.end(), [](const QString& s) {
               return s.contains(QLatin1String("Bold"), Qt::CaseInsensitive);
           });
}

// A font without a bold face is made bold by drawing its letters twice, side by side, and a
// reader then finds every bold word twice: such a font's text keeps its one weight.
void noDrawnBold(QTextDocument& doc, const QString& family)
{
    if (hasBold(family))
        return;
    QTextCharFormat f;
    f.setFontWeight(QFont::Normal);
    QTextCursor c(&doc);
    c.select(QTextCursor::Document);
    c.mergeCharFormat(f);
}

// The picture of a block made of one picture alone; a format without a name otherwise.
QTextImageFormat pictureOf(const QTextBlock& b, int* position = nullptr)
{
    QTextImageFormat found;
    bool one = false;
    for (auto it = b.begin(); !it.atEnd(); ++it) {
        const QTextFragment f = it.fragment();
        if (f.charFormat().isImageFormat()) {
            if (one || f.length() != 1)
                return {};
            one = true;
            found = f.charFormat().toImageFormat();
            if (position)
                *position = f.position();
        } else if (!f.text().trimmed().isEmpty()) {
            return {};
        }
    }
    return found;
}

bool isPicture(const QTextImageFormat& f) { return !f.name().isEmpty(); }

void setPicture(QTextDocument& doc, int position, const QTextImageFormat& image)
{
    QTextCursor c(&doc);
    c.setPosition(position);
    c.setPosition(position + 1, QTextCursor::KeepAnchor);
    c.setCharFormat(image);
}

// Gives each picture its size on the page (`scale` points drawn for each unit of its size)
// and reads it into `pictures`; false when one cannot be read.
bool sizePictures(QTextDocument& doc, const QDir& base, double textWidth, double scale, bool grey, Pictures& pictures)
{
    bool ok = true;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            if (!f.charFormat().isImageFormat())
                continue;
            QTextImageFormat image = f.charFormat().toImageFormat();
            const QString file = base.filePath(image.name());
            QImage picture(file);
            if (picture.isNull()) {
                std::fprintf(stderr, "vorpalix-manualgen: cannot read the picture %s\n", qPrintable(file));
                ok = false;
                continue;
            }
            picture = withoutWhiteMargins(picture);
            if (grey)
                picture = inGrey(picture);
            pictures.emplace_back(image.name(), picture);
            // A picture made at twice the screen's scale ("@2x" or "_x2") is shown at half its pixels.
            const QString stem = QFileInfo(file).completeBaseName();
            const double pixels = stem.endsWith(QLatin1String("@2x")) || stem.endsWith(QLatin1String("_x2")) ? 0.5 : 1.0;
            const double w = picture.width() * pixels * kPointsPerPixel;
            const double h = picture.height() * pixels * kPointsPerPixel;
            const double fit = std::min({1.0, textWidth / w, kMaxPictureHeight / h});
            image.setWidth(w * fit / scale);
            image.setHeight(h * fit / scale);
            setPicture(doc, f.position(), image);
            QTextBlockFormat mark;
            mark.setProperty(kFullHeight, h * fit);
            QTextCursor(b).mergeBlockFormat(mark);
        }
    }
    return ok;
}

// The contents: the first level-2 heading, when its section is a list and nothing else. Its
// list is written by hand, without pages; it gives way to the entries made from the headings.
// Returns the heading's block number, or -1.
int contentsHeading(const QTextDocument& doc, QTextBlock* first, QTextBlock* last)
{
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        if (b.blockFormat().headingLevel() != 2)
            continue;
        int items = 0;
        QTextBlock n = b.next();
        for (; n.isValid() && n.blockFormat().headingLevel() == 0; n = n.next()) {
            if (n.textList()) {
                if (items++ == 0)
                    *first = n;
                *last = n;
            } else if (!n.text().trimmed().isEmpty()) {
                items = -1;
                break;
            }
        }
        return items >= 1 ? b.blockNumber() : -1;
    }
    return -1;
}

// An entry's format: its page number set flush with the text's right edge, by a tab stop
// the layout places from the block's margin, scaled like pictures by `scale`.
QTextBlockFormat entryFormat(int level, double width, double scale, int heading)
{
    QTextBlockFormat f;
    const double indent = level == 2 ? 0 : 18;
    f.setTabPositions({QTextOption::Tab((width - indent) / scale, QTextOption::RightTab)});
    f.setLeftMargin(indent);
    f.setTopMargin(level == 2 ? 5 : 1);
    f.setProperty(kEntryOf, heading);
    return f;
}

QString entryText(const QString& title, const QString& page) { return title + QLatin1Char('\t') + page; }

// Replaces the contents' list by one entry per chapter and section after it, each with a
// page number of `pages`' width for now.
void makeContents(QTextDocument& doc, const std::vector<Heading>& headings, double width, double scale)
{
    QTextBlock first, last;
    const int at = contentsHeading(doc, &first, &last);
    if (at < 0)
        return;
    QTextCursor c(first);
    c.setPosition(last.position() + last.length() - 1, QTextCursor::KeepAnchor);
    c.removeSelectedText();
    if (QTextList* list = c.block().textList())
        list->remove(c.block());
    QTextCharFormat plain;
    plain.setFontStyleStrategy(QFont::PreferNoShaping);
    QTextCharFormat bold = plain;
    bold.setFontWeight(QFont::Bold);
    if (!hasBold(doc.defaultFont().family()))
        bold = plain;
    bool firstEntry = true;
    for (size_t i = 0; i < headings.size(); ++i) {
        const Heading& h = headings[i];
        if (!h.listed)
            continue;
        const QTextBlockFormat f = entryFormat(h.level, width, scale, static_cast<int>(i));
        if (firstEntry) {
            c.setBlockFormat(f);
            c.setBlockCharFormat(plain);
            firstEntry = false;
        } else {
            c.insertBlock(f, plain);
        }
        c.insertText(entryText(h.title, QStringLiteral("000")), h.level == 2 ? bold : plain);
    }
}

// The headings of the document, each block marked with its index. The title, the contents'
// own heading and any before it are kept but get no entry.
std::vector<Heading> markHeadings(QTextDocument& doc)
{
    std::vector<Heading> out;
    QTextBlock first, last;
    const int contents = contentsHeading(doc, &first, &last);
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        const int level = b.blockFormat().headingLevel();
        if (level < 1 || level > 3 || b.text().trimmed().isEmpty())
            continue;
        Heading h;
        h.title = b.text().trimmed();
        h.level = level;
        h.listed = level > 1 && b.blockNumber() > contents;
        QTextBlockFormat mark;
        mark.setProperty(kHeadingIndex, static_cast<int>(out.size()));
        QTextCursor(b).mergeBlockFormat(mark);
        out.push_back(h);
    }
    return out;
}

// The points the layout draws a picture on `device` for each unit of its size: the layout takes
// a picture's size in screen pixels and scales it to the device's resolution.
double pictureScale(QPaintDevice* device)
{
    const auto lineHeight = [&](double h) {
        QTextDocument probe;
        probe.documentLayout()->setPaintDevice(device);
        QImage blank(4, 4, QImage::Format_RGB32);
        blank.fill(Qt::white);
        probe.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("probe")), blank);
        QTextImageFormat f;
        f.setName(QStringLiteral("probe"));
        f.setWidth(h);
        f.setHeight(h);
        QTextCursor(&probe).insertImage(f);
        probe.pageCount();
        return probe.begin().layout()->lineAt(0).height();
    };
    return (lineHeight(200) - lineHeight(100)) / 100;
}

// The document laid out on pages of `page` points, as a fresh copy: a layout that sees the
// document change under it can keep blocks of text without their lines.
std::unique_ptr<QTextDocument> laidOut(const QTextDocument& source, const Pictures& pictures, QPaintDevice* device,
                                       const QSizeF& page)
{
    std::unique_ptr<QTextDocument> doc(source.clone());
    doc->setDefaultFont(source.defaultFont());
    for (const auto& [name, image] : pictures)
        doc->addResource(QTextDocument::ImageResource, QUrl(name), image);
    doc->documentLayout()->setPaintDevice(device);
    doc->setPageSize(page);
    doc->pageCount();
    return doc;
}

double firstLineTop(const QTextBlock& b)
{
    const QTextLayout* l = b.layout();
    return l->lineCount() > 0 ? l->position().y() + l->lineAt(0).y() : l->position().y();
}

double lastLineBottom(const QTextBlock& b)
{
    const QTextLayout* l = b.layout();
    if (l->lineCount() == 0)
        return l->position().y();
    const QTextLine line = l->lineAt(l->lineCount() - 1);
    return l->position().y() + line.y() + line.height();
}

int pageAt(double y, double pageHeight) { return static_cast<int>(std::floor(y / pageHeight)); }

void breakBefore(QTextDocument& doc, int blockNumber)
{
    QTextBlockFormat f;
    f.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    QTextCursor(doc.findBlockByNumber(blockNumber)).mergeBlockFormat(f);
}

// The paragraphs after the picture of `picture`, up to the next heading, picture or page
// break, that fit `room` points: the last block of them, or an invalid block.
QTextBlock textThatFits(const QTextDocument& doc, const QTextBlock& picture, double room)
{
    QTextBlock last;
    if (!picture.next().isValid())
        return last;
    const double top = firstLineTop(picture.next());
    for (QTextBlock n = picture.next(); n.isValid(); n = n.next()) {
        const QTextBlockFormat f = n.blockFormat();
        if (f.headingLevel() > 0 || isPicture(pictureOf(n)) || f.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore
            || lastLineBottom(n) - top > room)
            break;
        // A list goes whole or not at all.
        const QTextBlock after = n.next();
        if (n.textList() && after.isValid() && after.textList() == n.textList())
            continue;
        last = n;
    }
    return last;
}

// Moves the picture of `picture` (a block of `doc`, the copy laid out of `source`) after the
// text that follows it and fits `room`; false when none fits.
bool moveTextAhead(QTextDocument& source, const QTextDocument& doc, const QTextBlock& picture, double room)
{
    const QTextBlock last = textThatFits(doc, picture, room);
    if (!last.isValid())
        return false;
    const QTextBlock at = source.findBlockByNumber(picture.blockNumber());
    const QTextBlock end = source.findBlockByNumber(last.blockNumber());
    const QTextImageFormat image = pictureOf(at);
    const QTextBlockFormat format = at.blockFormat();
    const QTextCharFormat chars = at.charFormat();
    const int taken = at.length();
    const int insertAt = end.position() + end.length() - 1 - taken;
    QTextCursor c(&source);
    c.beginEditBlock();
    c.setPosition(at.position() - 1);
    c.setPosition(at.position() + at.length() - 1, QTextCursor::KeepAnchor);
    c.removeSelectedText();
    c.setPosition(insertAt);
    c.insertBlock(format, chars);
    c.insertImage(image);
    c.endEditBlock();
    return true;
}

// A picture's height, in points, below which it is no longer read: a part of its height
// before it was ever set smaller, and a least height.
double leastHeight(double full) { return std::max(kLeastShrink * full, kLeastPictureHeight); }

// A picture pushed onto the next page, too tall for the room left even when set smaller alone:
// the pictures above it on that page give it room, each set to the same part of its height, as
// large as the room allows and never below what is still read. The picture stays after the text
// that speaks of it, everything keeps its order, and the page is not left short; this comes
// before letting the text after the picture go ahead of it, which changes the order the reader
// meets them in. Only for a page left short: where the room is a few lines the page is full
// enough, and the pictures keep their sizes. `picture` is the block of `doc` (the copy laid out
// of `source`) and `room` the points left for it; false when the page is full enough, no
// picture stands above it there, or the least sizes do not make the room.
bool shareTheShrink(QTextDocument& source, const QTextDocument& doc, const QTextBlock& picture, double room,
                    double pageHeight, double scale)
{
    if (room < kShortPage * (pageHeight - 2 * doc.documentMargin()))
        return false;
    struct Shown {
        int block;
        double drawn, full;
    };
    const auto shown = [&](const QTextBlock& b) {
        return Shown{b.blockNumber(), pictureOf(b).height() * scale, b.blockFormat().property(kFullHeight).toDouble()};
    };
    const Shown pushed = shown(picture);
    std::vector<Shown> above;
    const int page = pageAt(firstLineTop(picture), pageHeight) - 1;
    for (QTextBlock b = picture.previous(); b.isValid() && pageAt(lastLineBottom(b) - 1, pageHeight) == page;
         b = b.previous())
        if (isPicture(pictureOf(b)))
            above.push_back(shown(b));
    // Set to `part` of its full height: never taller than it is drawn now, nor below its least.
    const auto height = [](const Shown& s, double part) {
        return std::min(s.drawn, std::max(part * s.full, leastHeight(s.full)));
    };
    const auto fits = [&](double part) {
        double freed = 0;
        for (const Shown& s : above)
            freed += s.drawn - height(s, part);
        return height(pushed, part) <= room + freed;
    };
    if (above.empty() || !fits(kLeastShrink))
        return false;
    double part = kLeastShrink, over = 1;
    for (int step = 0; step < 30; ++step) {
        const double mid = (part + over) / 2;
        (fits(mid) ? part : over) = mid;
    }
    above.push_back(pushed);
    for (const Shown& s : above) {
        const double h = height(s, part);
        if (h >= s.drawn)
            continue;
        int position = 0;
        QTextImageFormat image = pictureOf(source.findBlockByNumber(s.block), &position);
        image.setWidth(image.width() * h / s.drawn);
        image.setHeight(h / scale);
        setPicture(source, position, image);
    }
    return true;
}

// A chapter whose last few lines run over onto a page of their own: the pictures on the page
// before are set smaller (down to a size still read), the tallest first, so that the lines go
// back onto it. `end` is the block after the chapter (a chapter's heading, or an invalid block
// at the end); false when there is nothing to mend.
bool pullBackTail(QTextDocument& source, const QTextDocument& doc, const QTextBlock& end, double pageHeight,
                  double scale)
{
    const QTextBlock last = end.isValid() ? end.previous() : doc.lastBlock();
    if (!last.isValid())
        return false;
    const double bottom = lastLineBottom(last);
    const int page = pageAt(bottom - 1, pageHeight);
    // The lines over the page, from where its text starts below the page's top margin: that
    // margin is no room they need back on the page before.
    const double tail = bottom - page * pageHeight - doc.documentMargin();
    if (page == 0 || tail > 0.2 * pageHeight)
        return false;
    // The tail's first block must have been pushed over, not started the page on its own.
    QTextBlock first = last;
    while (first.previous().isValid() && pageAt(firstLineTop(first.previous()), pageHeight) == page)
        first = first.previous();
    if (first.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore || !first.previous().isValid())
        return false;
    // Contents running over: first its chapters' entries closer together.
    if (first.blockFormat().hasProperty(kEntryOf)) {
        bool closer = false;
        for (QTextBlock b = source.begin(); b.isValid(); b = b.next()) {
            if (b.blockFormat().hasProperty(kEntryOf) && b.blockFormat().topMargin() > 1) {
                QTextBlockFormat f;
                f.setTopMargin(1);
                QTextCursor(b).mergeBlockFormat(f);
                closer = true;
            }
        }
        if (closer)
            return true;
    }
    const double needed = tail + 12;
    QTextBlock tallest;
    double tallestHeight = 0;
    for (QTextBlock b = first.previous(); b.isValid() && pageAt(firstLineTop(b), pageHeight) == page - 1;
         b = b.previous()) {
        const QTextImageFormat image = pictureOf(b);
        if (!isPicture(image))
            continue;
        const double drawn = image.height() * scale;
        const double full = b.blockFormat().property(kFullHeight).toDouble();
        if (drawn - needed >= leastHeight(full) && drawn > tallestHeight) {
            tallest = b;
            tallestHeight = drawn;
        }
    }
    if (!tallest.isValid())
        return false;
    int position = 0;
    QTextImageFormat image = pictureOf(tallest, &position);
    const double height = tallestHeight - needed;
    image.setWidth(image.width() * height / tallestHeight);
    image.setHeight(height / scale);
    setPicture(source, position, image);
    return true;
}

// The top and bottom of a table's row as laid out, in the document's points.
std::pair<double, double> rowSpan(const QTextDocument& doc, const QTextTable& table, int row)
{
    double top = 1e12, bottom = -1e12;
    for (int col = 0; col < table.columns(); ++col) {
        const QTextTableCell cell = table.cellAt(row, col);
        for (QTextBlock b = doc.findBlock(cell.firstPosition()); b.isValid() && b.position() <= cell.lastPosition();
             b = b.next()) {
            const QRectF r = doc.documentLayout()->blockBoundingRect(b);
            top = std::min(top, r.top());
            bottom = std::max(bottom, r.bottom());
        }
    }
    return {top, bottom};
}

// The row of a table (after its header) where it must go on to a new page under a header of
// its own: the first row whose text the page's foot cuts in two, or that starts a page after
// the rows before it. The last row goes with the one before it, so that it never stands alone
// on a page. -1 when the table is on one page.
int rowToCarryOver(const QTextDocument& doc, const QTextTable& table, double pageHeight)
{
    const int rows = table.rows();
    for (int row = 1; row < rows; ++row) {
        const auto [top, bottom] = rowSpan(doc, table, row);
        const bool cut = pageAt(top, pageHeight) != pageAt(bottom - 1, pageHeight);
        const bool over = pageAt(top, pageHeight) != pageAt(rowSpan(doc, table, row - 1).first, pageHeight);
        if (!cut && !over)
            continue;
        if (row == rows - 1 && row >= 2)
            return row - 1;
        return row;
    }
    return -1;
}

// Splits the table of `source` at `row`: that row and the ones after it go into a table of
// their own, under a copy of the header row. The layout would carry a table
// over a page with no header above its rest, and cut a row of two lines between pages.
void carryRowsOver(QTextDocument& source, int tableAt, int row)
{
    QTextTable* table = QTextCursor(source.findBlock(tableAt)).currentTable();
    if (!table)
        return;
    // Its header alone at a page's foot: the whole table starts the next page.
    if (row <= 1) {
        QTextTableFormat f = table->format();
        f.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        table->setFormat(f);
        return;
    }
    const int rows = table->rows(), cols = table->columns();
    auto cellText = [&](int r, int c) {
        const QTextTableCell cell = table->cellAt(r, c);
        QTextCursor cur(&source);
        cur.setPosition(cell.firstPosition());
        cur.setPosition(cell.lastPosition(), QTextCursor::KeepAnchor);
        return cur.selection();
    };
    std::vector<std::vector<QTextDocumentFragment>> carried;
    std::vector<QTextCharFormat> cellFormats;
    std::vector<int> taken{0};
    for (int r = row; r < rows; ++r)
        taken.push_back(r);
    for (int r : taken) {
        std::vector<QTextDocumentFragment> line;
        for (int c = 0; c < cols; ++c)
            line.push_back(cellText(r, c));
        carried.push_back(line);
    }
    for (int c = 0; c < cols; ++c)
        cellFormats.push_back(table->cellAt(0, c).format());
    const QTextTableFormat format = table->format();
    table->removeRows(row, rows - row);
    // In front of the block after the table.
    QTextCursor c(&source);
    c.setPosition(table->lastPosition() + 1);
    QTextTable* rest = c.insertTable(static_cast<int>(carried.size()), cols, format);
    // The two tables are parted by an empty paragraph, given next to no room. Where the rest
    // starts does the next mend: its header alone at the page's foot sends it to the next page.
    const QTextBlock between = source.findBlock(rest->firstPosition() - 1);
    if (between.isValid() && between.text().isEmpty() && !QTextCursor(between).currentTable()) {
        QTextBlockFormat f;
        f.setTopMargin(0);
        f.setBottomMargin(0);
        f.setLineHeight(1, QTextBlockFormat::FixedHeight);
        QTextCursor(between).mergeBlockFormat(f);
    }
    for (size_t r = 0; r < carried.size(); ++r)
        for (int col = 0; col < cols; ++col) {
            QTextTableCell cell = rest->cellAt(static_cast<int>(r), col);
            if (r == 0)
                cell.setFormat(cellFormats[static_cast<size_t>(col)]);
            cell.firstCursorPosition().insertFragment(carried[r][static_cast<size_t>(col)]);
        }
}

// A chapter whose last page holds its last picture and nothing else: the paragraph before the
// picture goes over with it, so that the picture is not a page of its own, away from the text
// it shows. `end` is the block after the chapter, as for pullBackTail; false when there is
// nothing to mend.
bool pictureNotAlone(QTextDocument& source, const QTextDocument& doc, const QTextBlock& end, double pageHeight)
{
    const QTextBlock last = end.isValid() ? end.previous() : doc.lastBlock();
    if (!last.isValid() || !isPicture(pictureOf(last)))
        return false;
    const QTextBlock before = last.previous();
    if (!before.isValid() || last.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)
        return false;
    const int page = pageAt(firstLineTop(last), pageHeight);
    if (pageAt(lastLineBottom(before) - 1, pageHeight) == page)
        return false;
    // A plain paragraph of the chapter, not its heading, a picture, a list or a table.
    const QTextBlockFormat f = before.blockFormat();
    if (f.headingLevel() > 0 || f.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore || isPicture(pictureOf(before))
        || before.textList() || QTextCursor(before).currentTable() || before.text().trimmed().isEmpty())
        return false;
    breakBefore(source, before.blockNumber());
    return true;
}

// One mend of the page breaks, the first from the top, made in `source`: a heading alone at
// the foot of a page goes over with what follows it, a picture pushed onto the next page is
// set smaller when that fits it into the room left, down to a size still read, or with the
// pictures above it when the page would be left short, or else the text after it that fits
// there goes ahead of it, and a chapter's last lines alone on a page go back by setting the
// pictures before them smaller. False when nothing needs mending.
bool mendOnce(QTextDocument& source, const QTextDocument& doc, double pageHeight, double scale)
{
    const double margin = doc.documentMargin();
    // A table row cut by the page's foot, or alone on a page at the table's end, goes over.
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        const QTextTable* table = QTextCursor(b).currentTable();
        if (!table || b.position() != table->cellAt(0, 0).firstPosition())
            continue;
        const int row = rowToCarryOver(doc, *table, pageHeight);
        if (row > 0 && !(row == 1 && table->format().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)) {
            carryRowsOver(source, table->firstPosition(), row);
            return true;
        }
    }
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        const bool forced = b.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore;
        if (forced && (pullBackTail(source, doc, b, pageHeight, scale) || pictureNotAlone(source, doc, b, pageHeight)))
            return true;
        const QTextBlock next = b.next();
        if (b.blockFormat().headingLevel() > 0 && next.isValid() && !forced) {
            const int at = pageAt(firstLineTop(b), pageHeight);
            const QRectF body = doc.documentLayout()->blockBoundingRect(next);
            const double foot = (at + 1) * pageHeight - margin;
            if (body.height() < pageHeight / 2 && lastLineBottom(next) > foot) {
                // A paragraph of which two lines or more stand below the heading is split at
                // the foot instead: the heading and its first lines keep the page filled.
                const QTextLayout* l = next.layout();
                int below = 0;
                while (below < l->lineCount()
                       && l->position().y() + l->lineAt(below).y() + l->lineAt(below).height() <= foot)
                    ++below;
                const bool splits = !isPicture(pictureOf(next)) && below >= 2;
                // A heading with a picture after it: the picture may yet fit below it, smaller.
                if (!splits && (!isPicture(pictureOf(next)) || pageAt(firstLineTop(next), pageHeight) == at)) {
                    breakBefore(source, b.blockNumber());
                    return true;
                }
            }
        }
        int position = 0;
        const QTextImageFormat image = pictureOf(b, &position);
        const QTextBlock prev = b.previous();
        if (!isPicture(image) || forced || !prev.isValid())
            continue;
        const int page = pageAt(firstLineTop(b), pageHeight);
        if (page == pageAt(lastLineBottom(prev), pageHeight))
            continue;
        // The line of a picture is as tall as the picture and the font's descent.
        const double drawn = image.height() * scale;
        const double lineExtra = b.layout()->lineAt(0).height() - drawn;
        const double room = page * pageHeight - margin - lastLineBottom(prev) - b.blockFormat().topMargin()
                            - std::max(lineExtra, 0.0) - 1;
        const double full = b.blockFormat().property(kFullHeight).toDouble();
        if (room >= drawn)
            continue;
        if (room >= leastHeight(full)) {
            QTextImageFormat smaller = image;
            smaller.setWidth(image.width() * room / drawn);
            smaller.setHeight(room / scale);
            setPicture(source, position, smaller);
            return true;
        }
        // Too small to read when it fits: the pictures above it make room on a short page, or
        // else the paragraphs after it that fit the room go ahead.
        if (shareTheShrink(source, doc, b, room, pageHeight, scale) || moveTextAhead(source, doc, b, room))
            return true;
    }
    return pullBackTail(source, doc, QTextBlock(), pageHeight, scale) || pictureNotAlone(source, doc, QTextBlock(), pageHeight);
}

// A paragraph that runs over a page's foot, split in two there, in `source`: the lines on the
// next page become a paragraph of their own. The text layout draws, on each page, the line
// just above the part it is asked for, so the last line of a split paragraph would be drawn
// (clipped away, yet still in the file, found by a search and copied) on the next page too.
// A list item's second part keeps the item's indent, without a second bullet. False when no
// paragraph runs over.
bool splitOverPages(QTextDocument& source, const QTextDocument& doc, double pageHeight)
{
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        if (QTextCursor(b).currentTable())
            continue;
        const QTextLayout* l = b.layout();
        if (l->lineCount() < 2)
            continue;
        const int first = pageAt(l->position().y() + l->lineAt(0).y(), pageHeight);
        for (int k = 1; k < l->lineCount(); ++k) {
            const QTextLine line = l->lineAt(k);
            if (pageAt(l->position().y() + line.y(), pageHeight) == first)
                continue;
            const QTextBlock at = source.findBlockByNumber(b.blockNumber());
            QTextCursor c(&source);
            c.setPosition(at.position() + line.textStart());
            QTextBlockFormat rest = at.blockFormat();
            rest.setTopMargin(0);
            if (const QTextList* list = at.textList()) {
                rest.setIndent(list->format().indent());
                rest.setObjectIndex(-1);
            }
            c.insertBlock(rest, c.charFormat());
            return true;
        }
    }
    return false;
}

// A line that ends in a word's hyphen, its word going on at the start of the next line
// ("CC-" and "CEDICT"): text extraction joins the two lines without the hyphen, so a search
// for the name as written misses it. The word starts the next line instead, whole, after a
// line separator put in `source` before it. False when no line ends so.
bool noBreakAfterHyphen(QTextDocument& source, const QTextDocument& doc)
{
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        const QTextLayout* l = b.layout();
        const QString text = b.text();
        for (int k = 0; k + 1 < l->lineCount(); ++k) {
            const QTextLine line = l->lineAt(k);
            const int end = line.textStart() + line.textLength();
            if (end < 2 || end >= text.size() || text.at(end - 1) != QLatin1Char('-') || !text.at(end - 2).isLetterOrNumber()
                || !text.at(end).isLetterOrNumber())
                continue;
            int start = end - 1;
            while (start > line.textStart() && !text.at(start - 1).isSpace())
                --start;
            if (start <= line.textStart())
                continue; // a word as long as the line: it must break somewhere
            QTextCursor c(&source);
            c.setPosition(source.findBlockByNumber(b.blockNumber()).position() + start);
            // The blank before the word would end the line above; the separator stands for it.
            if (start > 0 && text.at(start - 1) == QLatin1Char(' ')) {
                c.setPosition(c.position() - 1);
                c.deleteChar();
            }
            c.insertText(QString(QChar::LineSeparator));
            return true;
        }
    }
    return false;
}

// The headings' and the contents entries' places in the laid-out document.
void measure(const QTextDocument& doc, double pageHeight, std::vector<Heading>& headings, std::vector<Entry>& entries)
{
    entries.clear();
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        const QTextBlockFormat f = b.blockFormat();
        const double top = firstLineTop(b);
        const int page = pageAt(top, pageHeight);
        if (f.hasProperty(kHeadingIndex)) {
            Heading& h = headings[static_cast<size_t>(f.intProperty(kHeadingIndex))];
            h.page = page;
            h.top = top - page * pageHeight;
        }
        if (f.hasProperty(kEntryOf)) {
            const QRectF r = doc.documentLayout()->blockBoundingRect(b);
            entries.push_back(Entry{f.intProperty(kEntryOf), page,
                                    QRectF(r.left() + f.leftMargin(), top - page * pageHeight,
                                           r.width() - f.leftMargin(), lastLineBottom(b) - top)});
        }
    }
}

// Writes each entry's page number (counted from 1) into the contents; true when one changed.
bool numberContents(QTextDocument& source, const std::vector<Heading>& headings)
{
    bool changed = false;
    for (QTextBlock b = source.begin(); b.isValid(); b = b.next()) {
        if (!b.blockFormat().hasProperty(kEntryOf))
            continue;
        const Heading& h = headings[static_cast<size_t>(b.blockFormat().intProperty(kEntryOf))];
        const QString text = entryText(h.title, QString::number(h.page + 1));
        if (b.text() == text)
            continue;
        const int tab = static_cast<int>(b.text().lastIndexOf(QLatin1Char('\t')));
        QTextCursor c(b);
        c.setPosition(b.position() + tab + 1);
        c.setPosition(b.position() + b.length() - 1, QTextCursor::KeepAnchor);
        c.insertText(QString::number(h.page + 1));
        changed = true;
    }
    return changed;
}

} // namespace

bool layOut(const QString& markdown, const QString& base, const Options& options, QPaintDevice* device,
            const QSizeF& page, Laid& out)
{
    QTextDocument source;
    QFont body(options.font);
    body.setPointSizeF(10);
    body.setStyleStrategy(QFont::PreferNoShaping);
    source.setDefaultFont(body);
    source.setMarkdown(breaksBetweenNames(picturesOnOneLine(markdown)), QTextDocument::MarkdownDialectGitHub);
    noLigatures(source);
    noDrawnBold(source, options.font);
    const double width = page.width() - 2 * source.documentMargin();
    Pictures pictures;
    const double scale = pictureScale(device);
    if (!sizePictures(source, QDir(base), width, scale, options.grey, pictures))
        return false;
    out.headings = markHeadings(source);
    makeContents(source, out.headings, width, scale);
    // Each chapter after the contents starts a page.
    for (QTextBlock b = source.begin(); b.isValid(); b = b.next()) {
        const QTextBlockFormat f = b.blockFormat();
        if (f.headingLevel() == 2 && f.hasProperty(kHeadingIndex)
            && out.headings[static_cast<size_t>(f.intProperty(kHeadingIndex))].listed)
            breakBefore(source, b.blockNumber());
    }
    // Where the lines break does not hang on the pages: no line ends in a word's hyphen.
    for (int pass = 0; pass < 300;) {
        const std::unique_ptr<QTextDocument> doc = laidOut(source, pictures, device, page);
        if (!noBreakAfterHyphen(source, *doc) || ++pass == 300)
            break;
    }
    // The mends one at a time from the top, each moving what follows it; then the contents'
    // numbers, which can move the pages again when one grows a digit.
    for (int round = 0; round < 4; ++round) {
        std::unique_ptr<QTextDocument> doc = laidOut(source, pictures, device, page);
        for (int pass = 0; pass < 300 && mendOnce(source, *doc, page.height(), scale); ++pass)
            doc = laidOut(source, pictures, device, page);
        for (int pass = 0; pass < 300 && splitOverPages(source, *doc, page.height()); ++pass)
            doc = laidOut(source, pictures, device, page);
        measure(*doc, page.height(), out.headings, out.contents);
        if (!numberContents(source, out.headings) || round == 3) {
            out.pages = doc->pageCount();
            out.doc = std::move(doc);
            return true;
        }
    }
    return true;
}

} // namespace manual
