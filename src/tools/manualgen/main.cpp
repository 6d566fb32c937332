// vorpalix-manualgen: renders the program's manual, a Markdown file, into a PDF with Qt's
// own text layout, with its contents' page numbers, the links from the contents to the
// pages, and the outline of its chapters and sections.
//
//   vorpalix-manualgen [--grey] [--font <family>] <manual.md> <out.pdf>
//
//   --grey           draws the pictures in shades of grey
//   --font <family>  sets the text in that font (the default is DejaVu Sans); the font is
//                    embedded, so a language whose letters DejaVu lacks takes a font that has them
//
// Pictures are looked up beside the Markdown file and set at most as wide as the text; the
// pages are A4 with their numbers at the foot. The outline and the contents come from the
// Markdown's own headings: its first level-1 heading is the document's title, the level-2
// headings its chapters, each on a new page, and the level-3 headings their sections. The
// first level-2 heading, when what follows it is a list alone, is the contents: its list gives
// way to the chapters and sections after it, each with its page and a link to it. The same
// source gives the same file; its date is SOURCE_DATE_EPOCH's when that is set.
#include "tools/common/pdfoutput.h"
#include "tools/manualgen/layout.h"
#include "tools/manualgen/navigation.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHashFunctions>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QTextBlock>

#include <cstdio>

namespace {

int usage()
{
    std::fprintf(stderr, "usage: vorpalix-manualgen [--grey] [--font <family>] <manual.md> <out.pdf>\n");
    return 2;
}

// The first level-1 heading's text.
QString titleOf(const std::vector<manual::Heading>& headings)
{
    for (const auto& h : headings)
        if (h.level == 1)
            return h.title;
    return QStringLiteral("Vorpalix Manual");
}

} // namespace

int main(int argc, char** argv)
{
    // The PDF writer keeps its fonts in a hash: a fixed seed writes them in the same order
    // at every run.
    QHashSeed::setDeterministicGlobalSeed();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    manual::Options options;
    QStringList files;
    const QStringList args = app.arguments().mid(1);
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--grey")) {
            options.grey = true;
        } else if (args[i] == QLatin1String("--font") && i + 1 < args.size()) {
            options.font = args[++i];
        } else if (args[i].startsWith(QLatin1String("--"))) {
            return usage();
        } else {
            files << args[i];
        }
    }
    if (files.size() != 2)
        return usage();
    const QString sourcePath = files[0];
    const QString out = files[1];
    QFile in(sourcePath);
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "vorpalix-manualgen: cannot read %s\n", qPrintable(sourcePath));
        return 1;
    }
    const QString markdown = QString::fromUtf8(in.readAll());

    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    QPdfWriter writer(&pdf);
    writer.setResolution(72);
    // The margins are drawn here, not by the writer, so that the page numbers can go below the text.
    const QSizeF sheet = QPageSize(QPageSize::A4).size(QPageSize::Point);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(), QPageLayout::Point));
    const QMarginsF margins(60, 54, 60, 60);
    const QRectF text = QRectF(QPointF(0, 0), sheet).marginsRemoved(margins);

    manual::Laid laid;
    if (!manual::layOut(markdown, QFileInfo(sourcePath).absolutePath(), options, &writer, text.size(), laid))
        return 1;
    const QString title = titleOf(laid.headings);
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("Vorpalix"));
    writer.setDocumentXmpMetadata(PdfOutput::fixedXmp(title));

    QPainter p;
    if (!p.begin(&writer)) {
        std::fprintf(stderr, "vorpalix-manualgen: cannot start the PDF\n");
        return 1;
    }
    QFont foot(options.font);
    foot.setPointSizeF(8);
    for (int i = 0; i < laid.pages; ++i) {
        if (i > 0)
            writer.newPage();
        p.save();
        p.translate(text.left(), text.top() - i * text.height());
        // A line that ends on the page's edge is drawn by the pages on both sides of it;
        // clipped away on one of them, its text would still be found and copied there. A
        // line whose box reaches a few points over the edge (its leading, not its letters)
        // is drawn by the page that holds it, and the next page leaves it out.
        constexpr double kOverEdge = 3;
        QAbstractTextDocumentLayout::PaintContext ctx;
        ctx.clip = QRectF(0, i * text.height() + kOverEdge, text.width(), text.height() - 2 * kOverEdge);
        p.setClipRect(QRectF(0, i * text.height(), text.width(), text.height()));
        laid.doc->documentLayout()->draw(&p, ctx);
        p.restore();
        p.setFont(foot);
        p.setPen(Qt::black);
        p.drawText(QRectF(text.left(), sheet.height() - margins.bottom() + 18, text.width(), 14), Qt::AlignCenter,
                   QString::number(i + 1));
    }
    p.end();
    pdf.close();

    // PDF points run up from the page's foot.
    const auto target = [&](int page, double top) {
        return navigation::Target{page, sheet.height() - text.top() - top + 6};
    };
    std::vector<navigation::Bookmark> outline;
    for (const manual::Heading& h : laid.headings)
        if (h.level >= 2)
            outline.push_back({h.title, h.level - 1, target(h.page, h.top)});
    std::vector<navigation::Link> links;
    for (const manual::Entry& e : laid.contents) {
        const manual::Heading& h = laid.headings[static_cast<size_t>(e.heading)];
        const QRectF area(text.left() + e.area.left(), sheet.height() - text.top() - e.area.bottom(), e.area.width(),
                          e.area.height());
        links.push_back({e.page, area, target(h.page, h.top)});
    }
    QString error;
    const QByteArray navigable = navigation::addNavigation(pdf.data(), outline, links, &error);
    if (navigable.isEmpty()) {
        std::fprintf(stderr, "vorpalix-manualgen: cannot add the outline: %s\n", qPrintable(error));
        return 1;
    }
    return PdfOutput::store(navigable, out) ? 0 : 1;
}
