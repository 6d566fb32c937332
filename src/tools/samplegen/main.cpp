// vorpalix-samplegen: prints one sample of every puzzle type, with its solution page, into
// one PDF, through the program's own print dialogs and page code.
//
//   vorpalix-samplegen <out.pdf> <picture for the cartoon jumble>
//
// Each type is reached as a user reaches it (the puzzle request window's Use Current, or
// Open... with a word list for the word scramble), its dialog's OK prints to a recorded job,
// and the recorded sheets are drawn on the pages of the PDF. The random numbers are seeded
// before every type, so the file is the same at every build.
#include "tools/common/pdfoutput.h"

#include "dialogs/cartoonjumblewnd.h"
#include "dictionary/currentwnd.h"
#include "mainwindow/mainwindow1.h"
#include "model/fill.h"
#include "model/globals.h"
#include "platform/dialogs.h"
#include "platform/graphics.h"
#include "platform/printer.h"
#include "platform/random.h"

#include <QApplication>
#include <QBuffer>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHashFunctions>
#include <QLineEdit>
#include <QPainter>
#include <QPdfWriter>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>

namespace {

using Sheets = std::vector<std::vector<platform::GraphicsOp>>;

// The sample word list: a teacher's list on the weather, every word with its clue.
const char* const kEntries[][2] = {
    {"RAIN", "Water falling from the clouds"},
    {"CLOUD", "White or grey shape floating in the sky"},
    {"THUNDER", "The loud noise after lightning"},
    {"SNOW", "Cold white flakes"},
    {"WIND", "Moving air"},
    {"STORM", "Strong wind with heavy rain"},
    {"FROST", "Thin ice on the grass on a cold morning"},
    {"RAINBOW", "An arch of seven colours"},
    {"SUNSHINE", "Warm light from the sky"},
    {"FOG", "A cloud close to the ground"},
    {"HAIL", "Little balls of ice falling from the sky"},
    {"BREEZE", "A gentle wind"},
    {"TORNADO", "A spinning column of air"},
    {"ICE", "Frozen water"},
};

struct Type {
    int code;
    const char* title;
};

// Every type in the order of the gallery, the word scramble last.
const Type kTypes[] = {
    {1, "Crossword"},         {2, "Communicative Crossword"}, {3, "Clueless Crossword"},
    {4, "No Peeky Crossword"}, {5, "Find-A-Word"},             {6, "Clue Find-A-Word"},
    {7, "Circle Find-A-Word"}, {8, "Word Jumble"},             {9, "Clue Jumble"},
    {10, "Cartoon Jumble"},    {11, "Word Match"},             {12, "Code Words"},
    {13, "Word Definitions"},  {15, "Word Scramble"},
};

bool g_failed = false;
QString g_picture;
QString g_listFile;

void fail(const char* what, int type)
{
    std::fprintf(stderr, "vorpalix-samplegen: %s (type %d)\n", what, type);
    g_failed = true;
}

void sampleList()
{
    using namespace Globals;
    wcnt = 0;
    for (const auto& e : kEntries) {
        ++wcnt;
        words(wcnt) = QLatin1String(e[0]);
        clues(wcnt) = QLatin1String(e[1]);
    }
    startpos = 1;
    resetwords2();
}

void printOptions(const Type& t)
{
    using namespace Globals;
    printpuzzle = true;
    printclues = true;
    printsolution = true;
    printfooter = true;
    printborder = false;
    PrintDate = false;
    footer = QStringLiteral("Vorpalix sample: %1").arg(QLatin1String(t.title));
    titlesize = 20;
    lettercase = 1;
}

QWidget* visibleDialog()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->objectName() != QLatin1String("MainWindow1")
            && w->findChild<QPushButton*>(QStringLiteral("OKBtn"), Qt::FindDirectChildrenOnly))
            return w;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->objectName() != QLatin1String("MainWindow1")
            && w->findChild<QPushButton*>(QStringLiteral("PushButton1")))
            return w;
    return nullptr;
}

QPushButton* okButton(QWidget* dialog)
{
    if (auto* ok = dialog->findChild<QPushButton*>(QStringLiteral("OKBtn")))
        return ok;
    return dialog->findChild<QPushButton*>(QStringLiteral("PushButton1"));
}

// The dialog's OK into a job that only records; the sheets it sent.
Sheets pressOk(QWidget* dialog)
{
    platform::Dialogs::script(platform::DialogAnswer::print(QString()));
    okButton(dialog)->click();
    QApplication::processEvents();
    platform::Dialogs::clear();
    Sheets sheets = platform::PrintJob::recordedSheets();
    if (dialog->isVisible())
        dialog->close();
    QApplication::processEvents();
    return sheets;
}

// One type, reached through the puzzle request window: its puzzle and solution sheets.
Sheets printType(const Type& t)
{
    using namespace Globals;
    MainWindow1& w = MainWindow1::instance();
    w.newfw();
    platform::Random::instance().seed(static_cast<quint32>(20 + t.code));
    sampleList();
    printOptions(t);
    Pworksheet = t.code;
    worksheet = t.code;
    CurrentWnd& request = CurrentWnd::instance();
    request.Show();
    QApplication::processEvents();
    if (t.code == 15) {
        // The word scramble takes a word list file.
        platform::Dialogs::script({platform::DialogAnswer::file(g_listFile), platform::DialogAnswer::press(QStringLiteral("OK"))});
        request.OpenButton->click();
    } else {
        request.CurrentButton->click();
    }
    QApplication::processEvents();
    platform::Dialogs::clear();
    QWidget* dialog = visibleDialog();
    if (!dialog) {
        fail("no print dialog opened", t.code);
        return {};
    }
    if (t.code == 10) {
        platform::Dialogs::script(platform::DialogAnswer::file(g_picture));
        CartoonJumbleWnd::instance().LoadBtn_Action();
        platform::Dialogs::clear();
    }
    // The jumbles and code words print a secret word the other words' letters can spell:
    // the first row of the popup whose print succeeds.
    if (auto* popup = dialog->findChild<QComboBox*>(QStringLiteral("JumblePopupMenu"))) {
        for (int row = 0; row < popup->count(); ++row) {
            popup->setCurrentIndex(row);
            QApplication::processEvents();
            Sheets sheets = pressOk(dialog);
            if (sheets.size() >= 2)
                return sheets;
            if (!dialog->isVisible()) {
                dialog = visibleDialog();
                if (!dialog)
                    break;
                popup = dialog->findChild<QComboBox*>(QStringLiteral("JumblePopupMenu"));
                if (!popup)
                    break;
            }
        }
        fail("no secret word could be printed", t.code);
        return {};
    }
    return pressOk(dialog);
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
    if (argc != 3) {
        std::fprintf(stderr, "usage: vorpalix-samplegen <out.pdf> <picture>\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    g_picture = QString::fromLocal8Bit(argv[2]);
    QTemporaryDir temp;
    g_listFile = QDir(temp.path()).filePath(QStringLiteral("weather.txt"));
    {
        QFile list(g_listFile);
        if (!list.open(QIODevice::WriteOnly)) {
            std::fprintf(stderr, "vorpalix-samplegen: cannot write the word list\n");
            return 1;
        }
        for (const auto& e : kEntries)
            list.write(QByteArray(e[0]) + '\n');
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
    }
    if (p.isActive())
        p.end();
    pdf.close();
    if (g_failed)
        return 1;
    return PdfOutput::store(pdf.data(), out) ? 0 : 1;
}
