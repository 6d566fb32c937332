#pragma once
// The manual's Markdown laid out on pages: its pictures sized to the page, each chapter on a
// page of its own, no heading alone at the foot of a page, a picture set smaller where the
// room left on a page nearly holds it (with the pictures above it, where the page would be left
// short), and the contents' list replaced by the chapters and sections with the pages they
// start on.
#include <QImage>
#include <QSizeF>
#include <QString>
#include <QTextDocument>

#include <memory>
#include <utility>
#include <vector>

class QPaintDevice;

namespace manual {

struct Options {
    // Pictures drawn in shades of grey (the editions printed without colour).
    bool grey = false;
    // The text's font; one with the script's characters for a language Latin fonts lack.
    QString font = QStringLiteral("DejaVu Sans");
};

// A heading as laid out: its level (1 title, 2 chapter, 3 section), the page it starts on
// (from 0) and the top of its first line on that page, in points below the text's top.
struct Heading {
    QString title;
    int level = 0;
    int page = 0;
    double top = 0;
    // Named in the contents (the chapters and sections after it).
    bool listed = false;
};

// A contents entry as laid out: the heading it names (an index into the headings), its page
// and its area on the page in points from the text's top left.
struct Entry {
    int heading = 0;
    int page = 0;
    QRectF area;
};

struct Laid {
    std::unique_ptr<QTextDocument> doc;
    std::vector<Heading> headings;
    std::vector<Entry> contents;
    int pages = 0;
};

using Pictures = std::vector<std::pair<QString, QImage>>;

// Reads the Markdown's pictures from `base`, gives each its size, and lays the whole out on
// pages of `page` points drawn on `device`. False (with a message on stderr) when a picture
// cannot be read.
bool layOut(const QString& markdown, const QString& base, const Options& options, QPaintDevice* device,
            const QSizeF& page, Laid& out);

} // namespace manual
