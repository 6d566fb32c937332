/*
 * Rewrites a PDF held in memory with an outline tree and clickable link areas. addNavigation
 * parses the bytes, checks the bookmarks' page numbers, groups the flat bookmark list into two
 * levels of Node, and lets attach turn those into linked PDF dictionaries. The links follow as
 * annotations on their pages, and QPDFWriter then writes the document to a new buffer. The Node
 * tree points into the caller's outline, and qpdf handles share the object they refer to, so a key
 * set through one handle is seen through its copies.
 */
#include "tools/manualgen/navigation.h"

#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFWriter.hh>

#include <exception>
#include <memory>

namespace navigation {

namespace {

using Object = QPDFObjectHandle;

// Two decimals are a hundredth of a point: 841.889 is written as 841.89.
Object number(double v) { return Object::newReal(v, 2); }

// Builds [page /XYZ null top null]. The nulls stand for left and zoom and leave the reader's
// present values as they are; only the page and the height change.
Object destination(const std::vector<Object>& pages, const Target& t)
{
    Object dest = Object::newArray();
    dest.appendItem(pages.at(static_cast<size_t>(t.page)));
    dest.appendItem(Object::newName("/XYZ"));
    dest.appendItem(Object::newNull());
    dest.appendItem(number(t.top));
    dest.appendItem(Object::newNull());
    return dest;
}

struct Node {
    // Borrowed from the outline passed to addNavigation, which outlives the tree.
    const Bookmark* entry = nullptr;
    std::vector<Node> children;
};

// Makes the items of `nodes` children of `parent`, linked to one another, and returns how
// many items lie below `parent` in all.
int attach(QPDF& pdf, const std::vector<Object>& pages, Object parent, const std::vector<Node>& nodes)
{
    std::vector<Object> items;
    int count = 0;
    for (const Node& n : nodes) {
        // Items must be indirect objects: /Parent, /Prev and /Next refer back and forth, and such
        // cycles can only be written as references.
        Object item = pdf.makeIndirectObject(Object::newDictionary());
        item.replaceKey("/Title", Object::newUnicodeString(n.entry->title.toStdString()));
        item.replaceKey("/Parent", parent);
        item.replaceKey("/Dest", destination(pages, n.entry->target));
        if (!n.children.empty()) {
            // The nested call's count goes into this item and is not added to `count`. Two
            // chapters with three sections each get -3 apiece, and the outer call returns 2, the
            // number of entries visible while the chapters are closed.
            const int below = attach(pdf, pages, item, n.children);
            // Chapters are shown closed: a negative count.
            item.replaceKey("/Count", Object::newInteger(-below));
        }
        // Links both ways with the previous sibling; the first item gets no /Prev and the last no
        // /Next.
        if (!items.empty()) {
            items.back().replaceKey("/Next", item);
            item.replaceKey("/Prev", items.back());
        }
        items.push_back(item);
        ++count;
    }
    if (!items.empty()) {
        parent.replaceKey("/First", items.front());
        parent.replaceKey("/Last", items.back());
    }
    return count;
}

} // namespace

QByteArray addNavigation(const QByteArray& bytes, const std::vector<Bookmark>& outline, const std::vector<Link>& links,
                         QString* error)
{
    // qpdf's own exceptions derive from std::exception too, so a file it cannot read and a bad
    // page number leave by the same handler.
    try {
        QPDF pdf;
        // qpdf reads from this memory without copying it, so `bytes` must stay unchanged for as
        // long as `pdf` lives.
        pdf.processMemoryFile("manual", bytes.constData(), static_cast<size_t>(bytes.size()));
        const std::vector<Object> pages = pdf.getAllPages();
        for (const Bookmark& b : outline)
            if (b.target.page < 0 || b.target.page >= static_cast<int>(pages.size()))
                throw std::runtime_error("a bookmark's page is not in the file: " + b.title.toStdString());

        std::vector<Node> top;
        for (const Bookmark& b : outline) {
            // A deeper entry before any top entry becomes a top entry itself, and levels beyond 2
            // count as 2. Levels 2, 1, 2, 3, 1 give three top entries, the second with two
            // children.
            if (b.level > 1 && !top.empty())
                top.back().children.push_back(Node{&b, {}});
            else
                top.push_back(Node{&b, {}});
        }
        Object root = pdf.getRoot();
        // An empty outline leaves the catalogue untouched, including its page mode.
        if (!top.empty()) {
            Object outlines = pdf.makeIndirectObject(Object::newDictionary());
            outlines.replaceKey("/Type", Object::newName("/Outlines"));
            outlines.replaceKey("/Count", Object::newInteger(attach(pdf, pages, outlines, top)));
            root.replaceKey("/Outlines", outlines);
            root.replaceKey("/PageMode", Object::newName("/UseOutlines"));
        }

        for (const Link& l : links) {
            if (l.page < 0 || l.page >= static_cast<int>(pages.size()) || l.target.page < 0
                || l.target.page >= static_cast<int>(pages.size()))
                throw std::runtime_error("a link's page is not in the file");
            Object page = pages[static_cast<size_t>(l.page)];
            Object annots = page.getKey("/Annots");
            // An existing array is extended, so annotations already on the page stay. A new one is
            // put into the page first; the shared handle lets the later append reach it.
            if (!annots.isArray()) {
                annots = Object::newArray();
                page.replaceKey("/Annots", annots);
            }
            Object link = Object::newDictionary();
            link.replaceKey("/Type", Object::newName("/Annot"));
            link.replaceKey("/Subtype", Object::newName("/Link"));
            Object rect = Object::newArray();
            // With y upwards, QRectF's top() is the lower edge, which gives the order PDF expects:
            // an area at (72, 700) of 200 by 12 becomes 72 700 272 712.
            for (double v : {l.area.left(), l.area.top(), l.area.right(), l.area.bottom()})
                rect.appendItem(number(v));
            link.replaceKey("/Rect", rect);
            // Three zeros: square corners and no visible frame around the link.
            Object border = Object::newArray();
            for (int i = 0; i < 3; ++i)
                border.appendItem(Object::newInteger(0));
            link.replaceKey("/Border", border);
            link.replaceKey("/Dest", destination(pages, l.target));
            annots.appendItem(pdf.makeIndirectObject(link));
        }

        QPDFWriter out(pdf);
        // The output must be chosen before write(), and the buffer can be fetched only after it.
        out.setOutputMemory();
        // The ids from the content, not the clock.
        out.setDeterministicID(true);
        out.write();
        const std::shared_ptr<Buffer> buffer = out.getBufferSharedPointer();
        // Copies the data, since the buffer is freed when this function returns.
        return QByteArray(reinterpret_cast<const char*>(buffer->getBuffer()), static_cast<qsizetype>(buffer->getSize()));
    } catch (const std::exception& e) {
        if (error)
            *error = QString::fromStdString(e.what());
        return {};
    }
}

} // namespace navigation
