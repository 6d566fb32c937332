// TODO(link): stand-ins for the page routines the print run and the page dispatch call
// before their own work lands: the find-a-word lists and the pages of the puzzle types
// other than the standard crossword. They take the arguments the real routines take, draw
// nothing and only note that they were called (PrintPages::standInCalls, for tests).
#include "mainwindow/mainwindow1.h"
#include "model/globals.h"
#include "print/page.h"
#include "print/standins.h"

void MainWindow1::WordlistF(Page&) { PrintPages::noteStandIn("WordlistF"); }

void MainWindow1::PrintFclueClues(Page&, platform::Graphics&) {}

void MainWindow1::WordlistCF(Page&, platform::Graphics&) {}

QStringList& PrintPages::standInCalls()
{
    static QStringList calls;
    return calls;
}

void PrintPages::noteStandIn(const char* name) { standInCalls() << QString::fromLatin1(name); }

// clang-format off
void MainWindow1::DrawStandard(Page&, platform::Graphics&, qint64) { PrintPages::noteStandIn("DrawStandard"); }
void MainWindow1::DrawStandardSol(Page&, platform::Graphics&, qint64) { PrintPages::noteStandIn("DrawStandardSol"); }
void MainWindow1::DrawClueFword(Page&, platform::Graphics&, qint64) { PrintPages::noteStandIn("DrawClueFword"); }
void MainWindow1::DrawClueFwordSol(platform::Graphics&, qint64) { PrintPages::noteStandIn("DrawClueFwordSol"); }
void MainWindow1::WordlistFSol(Page&, qint64) { PrintPages::noteStandIn("WordlistFSol"); }
void MainWindow1::Setcircle() { PrintPages::noteStandIn("Setcircle"); }
void MainWindow1::DrawPCircle(Page&, platform::Graphics&, qint64) { PrintPages::noteStandIn("DrawPCircle"); }
void MainWindow1::DrawPCircleSol(Page&, platform::Graphics&, qint64) { PrintPages::noteStandIn("DrawPCircleSol"); }
// clang-format on
