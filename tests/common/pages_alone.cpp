// The page routines with no window: a program linked on the layers alone (no window, no
// dialog, no module above them) that prints a page of every puzzle type from a word list
// into one PDF, one Letter page per printed sheet.
//
//   vpx_pages_alone <word list> <picture for the cartoon jumble> <out.pdf>
//
// It writes one line per type on its standard output, "<type> <first page> <pages>", so that
// a test can find each type's pages in the file.
#include "common/everytype.h"

#include "model/globals.h"
#include "platform/dialogs.h"
#include "platform/picture.h"
#include "print/puzzlepages.h"

#include <QApplication>
#include <QStandardPaths>

#include <cstdio>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    if (argc != 4) {
        std::fprintf(stderr, "usage: vpx_pages_alone <word list> <picture> <out.pdf>\n");
        return 2;
    }
    const QList<EveryType::Entry> entries = EveryType::readList(QString::fromLocal8Bit(argv[1]));
    if (entries.isEmpty()) {
        std::fprintf(stderr, "vpx_pages_alone: no words in %s\n", argv[1]);
        return 1;
    }
    const platform::PicturePtr cartoon = platform::Picture::Open(QString::fromLocal8Bit(argv[2]));
    // A question the printout would ask beyond the print dialog is answered "cancel" and noted.
    bool asked = false;
    platform::Dialogs::enableScripting([&asked](const platform::DialogRequest& r, const QString&) {
        std::fprintf(stderr, "vpx_pages_alone: asked %s \"%s\"\n", qPrintable(r.kind), qPrintable(r.message));
        asked = true;
    });

    PuzzlePages pages(nullptr);
    EveryType::Sheets all;
    for (const EveryType::Type& t : EveryType::types()) {
        Globals::ResetState();
        const PrintRequest::PrintDescription print = EveryType::prepare(pages, t, entries, cartoon);
        const EveryType::Sheets sheets = EveryType::record(pages, print);
        if (sheets.empty()) {
            std::fprintf(stderr, "vpx_pages_alone: nothing printed for type %d\n", t.code);
            return 1;
        }
        std::printf("%d %zu %zu\n", t.code, all.size() + 1, sheets.size());
        all.insert(all.end(), sheets.begin(), sheets.end());
    }
    if (!EveryType::writePdf(all, QString::fromLocal8Bit(argv[3]))) {
        std::fprintf(stderr, "vpx_pages_alone: cannot write %s\n", argv[3]);
        return 1;
    }
    return asked ? 1 : 0;
}
