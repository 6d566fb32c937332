// vorpalix-manualgen: renders the program's manual, a Markdown file, into a PDF with Qt's
// own text layout.
//
//   vorpalix-manualgen [--grey] <manual.md> <out.pdf>
//
// Pictures are looked up beside the Markdown file and set at most as wide as the text;
// the pages are A4 with their numbers at the foot. The same source gives the same file.
#include "tools/common/pdfoutput.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHashFunctions>
#include <QGuiApplication>
#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>

#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace {

// Screen pictures are drawn at 96 pixels to the inch; on paper, points.
constexpr double kPointsPerPixel = 72.0 / 96.0;

// The pictures by the names the text gives them.
using Pictures = std::vector<std::pair<QString, QImage>>;

// Gives each picture its size on the page and reads it into `pictures`; false when one
// cannot be read.
bool sizePictures(QTextDocument& doc, const QDir& base, double textWidth, Pictures& pictures)
{
    bool ok = true;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            if (!f.charFormat().isImageFormat())
                continue;
            QTextImageFormat image = f.charFormat().toImageFormat();
            const QString file = base.filePath(image.name());
            const QImage picture(file);
            if (picture.isNull()) {
                std::fprintf(stderr, "vorpalix-manualgen: cannot read the picture %s\n", qPrintable(file));
                ok = false;
                continue;
            }
            pictures.emplace_back(image.name(), picture);
            // A picture made at twice the screen's scale ("@2x" or "_x2") is shown at half its pixels.
            const QString stem = QFileInfo(file).completeBaseName();
            const double scale = stem.endsWith(QLatin1String("@2x")) || stem.endsWith(QLatin1String("_x2")) ? 0.5 : 1.0;
            double w = picture.width() * scale * kPointsPerPixel;
            double h = picture.height() * scale * kPointsPerPixel;
            // A page picture would fill a page; a third of the height is enough to read it.
            const double maxHeight = 330;
            const double fit = std::min({1.0, textWidth / w, maxHeight / h});
            image.setWidth(w * fit);
            image.setHeight(h * fit);
            QTextCursor c(&doc);
            c.setPosition(f.position());
            c.setPosition(f.position() + f.length(), QTextCursor::KeepAnchor);
            c.setCharFormat(image);
        }
    }
    return ok;
}

// The document laid out on pages of `page` in the writer's units (one point each), as a
// fresh copy: a layout that sees the document change under it can keep blocks of text without
// their lines.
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

void breakBefore(QTextDocument& doc, int blockNumber)
{
    QTextBlockFormat f;
    f.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    QTextCursor(doc.findBlockByNumber(blockNumber)).mergeBlockFormat(f);
}

// Each numbered chapter starts a page, and a heading never stands alone at the foot of a
// page: it goes over with the block that follows it. Returns the document laid out.
std::unique_ptr<QTextDocument> paginate(QTextDocument& source, const Pictures& pictures, QPaintDevice* device,
                                        const QSizeF& page)
{
    for (QTextBlock b = source.begin(); b.isValid(); b = b.next())
        if (b.blockFormat().headingLevel() == 2 && !b.text().isEmpty() && b.text()[0].isDigit())
            breakBefore(source, b.blockNumber());
    // One heading at a time, from the top: a break moves everything after it.
    for (int pass = 0; pass < 200; ++pass) {
        std::unique_ptr<QTextDocument> doc = laidOut(source, pictures, device, page);
        QAbstractTextDocumentLayout* layout = doc->documentLayout();
        int moved = -1;
        for (QTextBlock b = doc->begin(); b.isValid() && moved < 0; b = b.next()) {
            const QTextBlock next = b.next();
            if (b.blockFormat().headingLevel() == 0 || !next.isValid()
                || b.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)
                continue;
            const QRectF head = layout->blockBoundingRect(b);
            const QRectF body = layout->blockBoundingRect(next);
            const int at = static_cast<int>(head.top() / page.height());
            if (body.height() < page.height() / 2 && body.bottom() > (at + 1) * page.height())
                moved = b.blockNumber();
        }
        if (moved < 0)
            return doc;
        breakBefore(source, moved);
    }
    return laidOut(source, pictures, device, page);
}

// The editions printed in black and white ("--grey") draw their pictures in grey, over white
// where a picture is see-through.
void greyPictures(Pictures& pictures)
{
    for (auto& [name, image] : pictures) {
        QImage flat(image.size(), QImage::Format_RGB32);
        flat.fill(Qt::white);
        QPainter(&flat).drawImage(0, 0, image);
        image = flat.convertToFormat(QImage::Format_Grayscale8);
    }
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
    const bool grey = argc == 4 && std::strcmp(argv[1], "--grey") == 0;
    const int first = grey ? 2 : 1;
    if (argc != first + 2) {
        std::fprintf(stderr, "usage: vorpalix-manualgen [--grey] <manual.md> <out.pdf>\n");
        return 2;
    }
    const QString sourcePath = QString::fromLocal8Bit(argv[first]);
    const QString out = QString::fromLocal8Bit(argv[first + 1]);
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
    writer.setTitle(QStringLiteral("Vorpalix Manual"));
    writer.setCreator(QStringLiteral("Vorpalix"));
    writer.setDocumentXmpMetadata(PdfOutput::fixedXmp(QStringLiteral("Vorpalix Manual")));
    const QMarginsF margins(60, 54, 60, 60);
    const QRectF text = QRectF(QPointF(0, 0), sheet).marginsRemoved(margins);

    QTextDocument source;
    QFont body(QStringLiteral("DejaVu Sans"));
    body.setPointSizeF(10);
    source.setDefaultFont(body);
    source.setMarkdown(markdown, QTextDocument::MarkdownDialectGitHub);
    Pictures pictures;
    if (!sizePictures(source, QFileInfo(sourcePath).absoluteDir(),
                      text.width() - 2 * source.documentMargin(), pictures))
        return 1;
    if (grey)
        greyPictures(pictures);
    const std::unique_ptr<QTextDocument> laid = paginate(source, pictures, &writer, text.size());
    QTextDocument& doc = *laid;

    QPainter p;
    if (!p.begin(&writer)) {
        std::fprintf(stderr, "vorpalix-manualgen: cannot start the PDF\n");
        return 1;
    }
    QFont foot(QStringLiteral("DejaVu Sans"));
    foot.setPointSizeF(8);
    const int pages = doc.pageCount();
    for (int i = 0; i < pages; ++i) {
        if (i > 0)
            writer.newPage();
        p.save();
        p.translate(text.left(), text.top() - i * text.height());
        QAbstractTextDocumentLayout::PaintContext ctx;
        const QRectF shown(0, i * text.height(), text.width(), text.height());
        ctx.clip = shown;
        p.setClipRect(shown);
        doc.documentLayout()->draw(&p, ctx);
        p.restore();
        p.setFont(foot);
        p.setPen(Qt::black);
        p.drawText(QRectF(text.left(), sheet.height() - margins.bottom() + 18, text.width(), 14), Qt::AlignCenter,
                   QString::number(i + 1));
    }
    p.end();
    pdf.close();
    return PdfOutput::store(pdf.data(), out) ? 0 : 1;
}
