// vorpalix-picturegen OUTDIR [KEPT.png ...]: writes the program's pictures into OUTDIR, each as
// "name.png" and "name@2x.png" (and "name@3x.png" where asked), and the pictures kept as files
// (KEPT.png) beside them under their own names. Every file carries its pixels ready to draw
// beside its image data: the program reads its pictures at start-up. The previews of the crossword types
// whose pages the program prints are those pages themselves: a small crossword is built, its
// words handed to the type as Use Current hands them and its print prepared as the type's print
// dialog leaves it; the first sheet of the run is drawn into the preview.
#include "tools/picturegen/artwork.h"

#include "mainwindow/mainwindow1.h"
#include "model/fill.h"
#include "model/globals.h"
#include "platform/dialogs.h"
#include "platform/graphics.h"
#include "platform/printer.h"
#include "platform/random.h"
#include "print/printrequest.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <cstdio>

namespace {

QString g_out;
bool g_failed = false;

QString fileName(const QString& name, int scale)
{
    return g_out + QLatin1Char('/') + name + (scale == 1 ? QStringLiteral(".png") : QStringLiteral("@%1x.png").arg(scale));
}

// A PNG carrying the pixels it decodes to as the program holds them, so that the program
// takes them with no decoding at all.
bool store(const QImage& image, const QString& file)
{
    if (platform::Picture::Store(image, file))
        return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
    g_failed = true;
    return false;
}

void save(const QImage& image, const QString& name, int scale) { store(image, fileName(name, scale)); }

// A kept picture stored again beside the drawn ones, pixel for pixel.
void storeKept(const QString& source)
{
    const QImage image(source);
    const QString file = g_out + QLatin1Char('/') + QFileInfo(source).fileName();
    if (image.isNull()) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(source));
        g_failed = true;
    } else if (store(image, file) && QImage(file).convertToFormat(image.format()) != image) {
        std::fprintf(stderr, "%s changed when stored again\n", qPrintable(source));
        g_failed = true;
    }
}

QImage render(const QSize& size, int scale, const std::function<void(QPainter&)>& draw)
{
    QImage image(size * scale, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.scale(scale, scale);
    draw(p);
    p.end();
    return image;
}

void writeDrawing(const Artwork::Drawing& d, bool withDark)
{
    for (int scale = 1; scale <= d.scales; ++scale) {
        const QImage image = render(d.size, scale, d.draw);
        save(image, d.name, scale);
        if (withDark)
            save(Artwork::darkPreview(image), d.name + QLatin1Char('D'), scale);
    }
}

// ---- previews from the program's own pages ----

const QSize kPreview(267, 377);

void crossword()
{
    using namespace Globals;
    const char* entries[][2] = {
        {"APPLE", "Keeps the doctor away"}, {"BANANA", "Long and yellow"}, {"CHERRY", "Small, red, with a stone"},
        {"GRAPE", "Grows in bunches"},      {"LEMON", "Sour and yellow"},   {"MANGO", "Tropical stone fruit"},
        {"PEACH", "Soft and fuzzy"},        {"PLUM", "Dried, it is a prune"}, {"MELON", "Big and juicy"},
        {"OLIVE", "Green or black, on a pizza"},
    };
    wcnt = 0;
    for (const auto& e : entries) {
        ++wcnt;
        words(wcnt) = QLatin1String(e[0]);
        clues(wcnt) = QLatin1String(e[1]);
    }
    startpos = 1;
    resetwords2();
}

// The print options as a new user has them, but without a solution sheet.
PrintRequest::PrintOptions printOptions()
{
    PrintRequest::PrintOptions o;
    o.solution = false;
    o.footer = true;
    o.footerText = QStringLiteral("Page *PageNumber*");
    o.titleSize = 18;
    return o;
}

// The first sheet printed for `type` from the crossword's words.
std::vector<platform::GraphicsOp> printedSheet(int type)
{
    using namespace Globals;
    Pworksheet = type;
    worksheet = type;
    Puzzleshape = 0;
    const PrintRequest::PrintDescription print =
        PrintRequest::preparePrint(type, PrintRequest::PrintLists::ofCrossword(type), printOptions());
    platform::Dialogs::script(platform::DialogAnswer::print(QString()));
    MainWindow1::instance().PrintGPage(print);
    platform::Dialogs::clear();
    const auto& sheets = platform::PrintJob::recordedSheets();
    if (!sheets.empty())
        return sheets.front();
    std::fprintf(stderr, "no sheet was printed for type %d\n", type);
    g_failed = true;
    return {};
}

void drawSheet(QPainter& p, const std::vector<platform::GraphicsOp>& sheet)
{
    p.fillRect(QRectF(QPointF(0, 0), QSizeF(kPreview)), Qt::white);
    const double s = kPreview.width() / 612.0;
    p.translate(0, (kPreview.height() - 792 * s) / 2);
    p.scale(s, s);
    platform::Graphics g(&p, 612, 792);
    g.replay(sheet);
}

void writePagePreviews()
{
    MainWindow1& w = MainWindow1::instance();
    w.Event_Open();
    w.newfw();
    platform::Random::instance().seed(1);
    crossword();
    for (const int type : {2, 3, 4}) {
        const auto sheet = printedSheet(type);
        writeDrawing({QStringLiteral("VPP%1").arg(type - 1), kPreview, 2,
                      [&sheet](QPainter& p) { drawSheet(p, sheet); }},
                     true);
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // No user's preferences or window file shape the pictures.
    QStandardPaths::setTestModeEnabled(true);
    if (argc < 2) {
        std::fprintf(stderr, "usage: vorpalix-picturegen OUTDIR [KEPT.png ...]\n");
        return 2;
    }
    g_out = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(g_out);
    // Every question the program would ask is answered "cancel" and noted.
    platform::Dialogs::enableScripting([](const platform::DialogRequest& r, const QString&) {
        std::fprintf(stderr, "note: %s \"%s\"\n", qPrintable(r.kind), qPrintable(r.message));
    });

    // The kept pictures first: the window the page previews are printed from looks for its
    // watermark among them, and says so when it is not there yet.
    for (int i = 2; i < argc; ++i)
        storeKept(QString::fromLocal8Bit(argv[i]));
    for (const auto& d : Artwork::icons())
        writeDrawing(d, false);
    for (const auto& d : Artwork::previews())
        writeDrawing(d, true);
    writePagePreviews();
    return g_failed ? 1 : 0;
}
