// vorpalix-samplegen: prints a sample of every puzzle type a teacher can make, with its
// solution page, into one PDF, through the description of a print that the print dialogs
// share and the program's page code.
//
//   vorpalix-samplegen <out.pdf> <picture for the cartoon jumble> [--pictures <folder>]
//
// With --pictures, each type's puzzle page (and the crossword's solution page) is also drawn
// as a picture for the manual, cut to the worksheet's top part so its text stays large
// enough to read: <folder>/sample-<type>_x2.png, at twice the screen's scale; and the main
// window and the crossword's web pages (shot with chromium) as pictures too.
//
// Each type prints the crossword the window builds from the list: its words handed over as the
// puzzle request window's Use Current hands them, its print described as the type's dialog
// leaves it on OK (the print options the samples choose, the rest as the dialog opens) and
// prepared by the one description every dialog uses, the page routines printing to a recorded
// job; no dialog is pressed. The recorded sheets are drawn on the pages of the PDF. The random
// numbers are seeded before every type, so the file is the same at every build.
#include "tools/common/pdfoutput.h"

#include "mainwindow/mainwindow1.h"
#include "model/fill.h"
#include "model/globals.h"
#include "platform/dialogs.h"
#include "platform/graphics.h"
#include "platform/printer.h"
#include "platform/random.h"
#include "print/printrequest.h"
#include "puzzles/jumblechoice.h"
#include "web/printhtmlwnd.h"
#include "web/staticpage.h"

#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QHashFunctions>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QToolBar>
#include <QUrl>

#include <algorithm>
#include <cstdio>
#include <iterator>

namespace {

using Sheets = std::vector<std::vector<platform::GraphicsOp>>;

// The sample word list: the teacher's list on the weather that ships beside the program's
// picture in resources/ (weather.txt, "WORD : clue" a line), which the manual's first chapter
// also uses.
std::vector<std::pair<QString, QString>> g_entries;

bool readEntries(const QString& file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    for (const QString& line : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'))) {
        const qsizetype colon = line.indexOf(QLatin1String(" : "));
        if (colon > 0)
            g_entries.emplace_back(line.left(colon).trimmed(), line.mid(colon + 3).trimmed());
    }
    return !g_entries.empty();
}

struct Type {
    int code;
    const char* title;
};

// Every type the menus make, in the order of the gallery. The word scramble is on no menu and
// is left out.
const Type kTypes[] = {
    {1, "Crossword"},          {2, "Communicative Crossword"}, {3, "Clueless Crossword"},
    {4, "No Peeky Crossword"}, {5, "Find-A-Word"},             {6, "Clue Find-A-Word"},
    {7, "Circle Find-A-Word"}, {8, "Word Jumble"},             {9, "Clue Jumble"},
    {10, "Cartoon Jumble"},    {11, "Word Match"},             {12, "Code Words"},
    {13, "Word Definitions"},
};

bool g_failed = false;
QString g_picture;

void fail(const char* what, int type)
{
    std::fprintf(stderr, "vorpalix-samplegen: %s (type %d)\n", what, type);
    g_failed = true;
}

void sampleList(int count)
{
    using namespace Globals;
    wcnt = 0;
    for (const auto& [word, clue] : g_entries) {
        if (wcnt == count)
            break;
        ++wcnt;
        words(wcnt) = word;
        clues(wcnt) = clue;
    }
    startpos = 1;
    resetwords2();
    // A sample shows the whole list, as the manual's first chapter has the teacher do: the
    // crossword built again in a random order while a word is left over.
    MainWindow1& w = MainWindow1::instance();
    for (int presses = 0; presses < 20 && totalwords < wcnt; ++presses)
        w.MenuCommand(QStringLiteral("RegeneratePuzzleRandomOrder"));
}

// The words the list holds that the printed sample left out, by the crossword's placing or
// by the find-a-word square; the samples may leave none out, with nothing on the page to say so.
QStringList wordsLeftOut(const Type& t)
{
    using namespace Globals;
    if (t.code >= 5 && t.code <= 7)
        return fwordsLeftOut();
    QStringList out;
    if (t.code <= 4)
        for (Integer m = 1; m <= wcnt; ++m) {
            bool placed = false;
            for (Integer i = 1; i <= totalwords && !placed; ++i)
                placed = list(i) == words(m);
            if (!placed)
                out << words(m);
        }
    return out;
}

// The samples' print: every page with its solution, a footer naming the sample, 20-point
// titles, upper case; the jumbles and code words print their secret word's clue on the puzzle
// page too. The title, the instructions and everything else as the type's dialog opens.
PrintRequest::PrintOptions sampleOptions(const Type& t)
{
    PrintRequest::PrintOptions o;
    o.solution = true;
    o.footer = true;
    o.border = false;
    o.date = false;
    o.footerText = QStringLiteral("Vorpalix sample: %1").arg(QLatin1String(t.title));
    o.titleSize = 20;
    o.solutionClue = true;
    return o;
}

// The print prepared and run into a job that only records; the sheets it sent.
Sheets print(int type, const PrintRequest::PrintLists& lists, const PrintRequest::PrintOptions& o)
{
    const PrintRequest::PrintDescription described = PrintRequest::preparePrint(type, lists, o);
    platform::Dialogs::script(platform::DialogAnswer::print(QString()));
    MainWindow1::instance().PrintGPage(described);
    platform::Dialogs::clear();
    return platform::PrintJob::recordedSheets();
}

// One type from the window's crossword of the whole list: its puzzle and solution sheets.
Sheets printType(const Type& t)
{
    using namespace Globals;
    MainWindow1& w = MainWindow1::instance();
    w.newfw();
    platform::Random::instance().seed(static_cast<quint32>(20 + t.code));
    sampleList(static_cast<int>(g_entries.size()));
    lettercase = 1;
    Pworksheet = t.code;
    worksheet = t.code;
    if (t.code == 1) {
        // Use Current on the crossword builds it again and selects its last word.
        regen = 1;
        resetwords2();
        relnum = totalwords;
        pick = totalwords;
    }
    PrintRequest::PrintOptions o = sampleOptions(t);
    if (t.code == 10)
        o.cartoon = platform::Picture::Open(g_picture);
    const PrintRequest::PrintLists lists = PrintRequest::PrintLists::ofCrossword(t.code);
    if (t.code != 8 && t.code != 9 && t.code != 10 && t.code != 12)
        return print(t.code, lists, o);
    // The jumbles and code words print a secret word the other words' letters can spell: the
    // longest that prints, for the most words to unjumble.
    PrintRequest::preparePrint(t.code, lists, o);
    std::vector<QString> candidates;
    for (Integer k = 1; k <= ftotalwords; ++k)
        candidates.push_back(flist(k));
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const QString& a, const QString& b) { return a.size() > b.size(); });
    for (const QString& word : candidates) {
        Jumbleword = word;
        if (!JumbleChoice::accepted())
            continue;
        o.secretWord = word;
        Sheets sheets = print(t.code, PrintRequest::PrintLists::handedOver(), o);
        if (sheets.size() >= 2)
            return sheets;
    }
    fail("no secret word could be printed", t.code);
    return {};
}

// Where the page's ink is, in the picture's pixels; its footer (the sample's note) left out.
QRect inked(const QImage& page, int footerTop)
{
    int top = -1, bottom = -1, left = page.width(), right = -1;
    for (int y = 0; y < footerTop; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(page.constScanLine(y));
        for (int x = 0; x < page.width(); ++x) {
            if (qGray(row[x]) < 235) {
                if (top < 0)
                    top = y;
                bottom = y;
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    return top < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

bool blankRow(const QImage& page, int y, int left, int right)
{
    const auto* row = reinterpret_cast<const QRgb*>(page.constScanLine(y));
    for (int x = left; x <= right; ++x)
        if (qGray(row[x]) < 235)
            return false;
    return true;
}

// One sheet as the manual shows it: printed to a PDF of its own and drawn from it at 192
// dots to the inch by poppler, as a reader shows the printout (text drawn straight onto a
// picture would be measured again there, and wrap elsewhere); cut to its ink and to at most
// `tallest` points of the page from its top, at a blank row so no line is cut through.
bool writePicture(const std::vector<platform::GraphicsOp>& sheet, const QString& path, double tallest)
{
    constexpr double kScale = 192.0 / 72.0;
    QTemporaryDir temp;
    const QString pdf = QDir(temp.path()).filePath(QStringLiteral("sheet.pdf"));
    {
        QPdfWriter writer(pdf);
        writer.setResolution(72);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF(), QPageLayout::Point));
        QPainter p(&writer);
        p.setRenderHint(QPainter::TextAntialiasing, true);
        platform::Graphics g(&p, 612, 792);
        g.setRecording(false);
        g.replay(sheet);
    }
    const QString stem = QDir(temp.path()).filePath(QStringLiteral("sheet"));
    QProcess poppler;
    poppler.start(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("192"),
                                               QStringLiteral("-singlefile"), pdf, stem});
    if (!poppler.waitForFinished(60000) || poppler.exitCode() != 0) {
        std::fprintf(stderr, "vorpalix-samplegen: pdftoppm could not draw the sheet for %s\n", qPrintable(path));
        return false;
    }
    const QImage page = QImage(stem + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
    if (page.isNull())
        return false;
    // The sample's footer sits in the last inch and a quarter of the sheet.
    QRect ink = inked(page, static_cast<int>((792 - 90) * kScale));
    if (ink.isEmpty())
        return false;
    const int pad = static_cast<int>(10 * kScale);
    const int limit = ink.top() + static_cast<int>(tallest * kScale);
    int bottomPad = pad;
    if (ink.bottom() > limit) {
        int y = limit;
        while (y > ink.top() && !blankRow(page, y, 0, page.width() - 1))
            --y;
        ink.setBottom(y);
        bottomPad = 0;
    }
    const QRect cut = ink.adjusted(-pad, -pad, pad, bottomPad).intersected(page.rect());
    if (!page.copy(cut).save(path)) {
        std::fprintf(stderr, "vorpalix-samplegen: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

// The main window's crossword exported as its static web page, with its solution page, through
// the web page options window as a user does it, and both pages shot in a browser that runs
// without a screen: <folder>/sample-web-page.png and sample-web-solution.png.
bool writeWebPictures(const QString& folder)
{
    QTemporaryDir temp;
    const QString page = QDir(temp.path()).filePath(QStringLiteral("weather.html"));
    const QString solution = QDir(temp.path()).filePath(WebPages::solutionName(QStringLiteral("weather.html")));
    // The page's file, then its solution page's.
    platform::Dialogs::script({platform::DialogAnswer::file(page), platform::DialogAnswer::file(solution)});
    MainWindow1::instance().MenuCommand(QStringLiteral("ExportAsHTMLStaticWebPage"));
    QApplication::processEvents();
    PrintHTMLWnd* options = &PrintHTMLWnd::instance();
    if (!options->isVisible()) {
        options->close();
        platform::Dialogs::clear();
        std::fprintf(stderr, "vorpalix-samplegen: the web page options window did not open\n");
        return false;
    }
    options->EditField1->setText(QStringLiteral("The Weather"));
    options->PrintHTMLSolCB->setChecked(true);
    options->OKBtn->click();
    QApplication::processEvents();
    platform::Dialogs::clear();
    bool ok = true;
    for (const auto& [html, name] : {std::pair{page, QStringLiteral("sample-web-page.png")},
                                     std::pair{solution, QStringLiteral("sample-web-solution.png")}}) {
        if (!QFile::exists(html)) {
            std::fprintf(stderr, "vorpalix-samplegen: no web page was written at %s\n", qPrintable(html));
            ok = false;
            continue;
        }
        QProcess browser;
        browser.start(QStringLiteral("chromium"),
                      {QStringLiteral("--headless"), QStringLiteral("--no-sandbox"), QStringLiteral("--disable-gpu"),
                       QStringLiteral("--hide-scrollbars"), QStringLiteral("--window-size=800,1000"),
                       QStringLiteral("--screenshot=") + QDir(folder).filePath(name), QUrl::fromLocalFile(html).toString()});
        if (!browser.waitForFinished(60000) || browser.exitCode() != 0) {
            std::fprintf(stderr, "vorpalix-samplegen: the browser could not shoot %s\n", qPrintable(html));
            ok = false;
        }
    }
    return ok;
}

QString slug(const char* title)
{
    return QString::fromLatin1(title).toLower().replace(QLatin1Char(' '), QLatin1Char('-'));
}

} // namespace

int main(int argc, char** argv)
{
    // The PDF writer keeps its fonts in a hash: a fixed seed writes them in the same order
    // at every run.
    QHashSeed::setDeterministicGlobalSeed();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // No user's preferences or window file shape the samples.
    QStandardPaths::setTestModeEnabled(true);
    const QStringList args = app.arguments().mid(1);
    QString picturesDir;
    if (args.size() == 4 && args[2] == QLatin1String("--pictures"))
        picturesDir = args[3];
    else if (args.size() != 2) {
        std::fprintf(stderr, "usage: vorpalix-samplegen <out.pdf> <picture> [--pictures <folder>]\n");
        return 2;
    }
    const QString out = args[0];
    g_picture = args[1];
    const QString list = QFileInfo(g_picture).absoluteDir().filePath(QStringLiteral("weather.txt"));
    if (!readEntries(list)) {
        std::fprintf(stderr, "vorpalix-samplegen: cannot read the word list %s\n", qPrintable(list));
        return 1;
    }
    // Anything the program would ask beyond the scripted answers is answered "cancel" and noted.
    platform::Dialogs::enableScripting([](const platform::DialogRequest& r, const QString&) {
        std::fprintf(stderr, "note: %s \"%s\"\n", qPrintable(r.kind), qPrintable(r.message));
    });
    // The start-up draws the filler letters of the find-a-word grids: seeded first.
    platform::Random::instance().seed(20);
    MainWindow1& w = MainWindow1::instance();
    w.Event_Open();

    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    QPdfWriter writer(&pdf);
    writer.setResolution(72);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF(), QPageLayout::Point));
    writer.setTitle(QStringLiteral("Vorpalix Samples"));
    writer.setCreator(QStringLiteral("Vorpalix"));
    writer.setDocumentXmpMetadata(PdfOutput::fixedXmp(QStringLiteral("Vorpalix Samples")));
    QPainter p;
    bool first = true;
    for (const Type& t : kTypes) {
        const Sheets sheets = printType(t);
        if (sheets.size() < 2)
            fail("fewer than two sheets were printed", t.code);
        if (const QStringList left = wordsLeftOut(t); !left.isEmpty()) {
            std::fprintf(stderr, "vorpalix-samplegen: %s leaves out %s\n", t.title, qPrintable(left.join(QStringLiteral(", "))));
            fail("the sample leaves words of the list out", t.code);
        }
        for (const auto& sheet : sheets) {
            if (first) {
                if (!p.begin(&writer)) {
                    std::fprintf(stderr, "vorpalix-samplegen: cannot start the PDF\n");
                    return 1;
                }
                p.setRenderHint(QPainter::TextAntialiasing, true);
                first = false;
            } else {
                writer.newPage();
            }
            platform::Graphics g(&p, 612, 792);
            g.setRecording(false);
            g.replay(sheet);
        }
        std::printf("%s: %zu pages\n", t.title, sheets.size());
        if (!picturesDir.isEmpty() && !sheets.empty()) {
            // The top of the worksheet: its title, instructions and puzzle, and the first clues.
            const QString stem = picturesDir + QStringLiteral("/sample-") + slug(t.title);
            if (!writePicture(sheets.front(), stem + QStringLiteral("_x2.png"), 560))
                g_failed = true;
            if (t.code == 1 && !writePicture(sheets.back(), stem + QStringLiteral("-solution_x2.png"), 560))
                g_failed = true;
        }
    }
    if (p.isActive())
        p.end();
    // The main window with the sample crossword, as the program shows it, wide enough for its
    // whole toolbar, and the crossword's web pages: made last, as they change what the types
    // above print.
    if (!picturesDir.isEmpty()) {
        printType(kTypes[0]);
        // Shown, so that it lays itself out again at its new size, as on a screen wider than
        // the headless one's 800 pixels.
        MainWindow1::displayWidthOverride = 1920;
        w.show();
        if (auto* bar = w.findChild<QToolBar*>())
            w.resize(std::max(w.width(), bar->sizeHint().width() + 8),
                     w.height() * std::max(w.width(), bar->sizeHint().width() + 8) / w.width());
        QApplication::processEvents();
        if (!w.grab().save(picturesDir + QStringLiteral("/sample-mainwindow.png")) || !writeWebPictures(picturesDir))
            g_failed = true;
    }
    pdf.close();
    if (g_failed)
        return 1;
    return PdfOutput::store(pdf.data(), out) ? 0 : 1;
}
