// TODO(link): stand-ins for the page routines the print run and the page dispatch call
// before their own work lands: the find-a-word lists and the pages of the puzzle types
// other than the standard crossword. They take the arguments the real routines take, draw
// nothing and only note that they were called (PrintPages::standInCalls, for tests).
#include "mainwindow/mainwindow1.h"
#include "model/globals.h"
#include "print/page.h"
#include "print/standins.h"

QStringList& PrintPages::standInCalls()
{
    static QStringList calls;
    return calls;
}

void PrintPages::noteStandIn(const char* name) { standInCalls() << QString::fromLatin1(name); }

// clang-format off
void MainWindow1::DrawJumbleWord(Page&, platform::Graphics&) { PrintPages::noteStandIn("DrawJumbleWord"); }
void MainWindow1::DrawJumbleWordSol(Page&, platform::Graphics&) { PrintPages::noteStandIn("DrawJumbleWordSol"); }
void MainWindow1::DrawJumbleClue(Page&, platform::Graphics&) { PrintPages::noteStandIn("DrawJumbleClue"); }
void MainWindow1::DrawJumbleClueSol(Page&, platform::Graphics&) { PrintPages::noteStandIn("DrawJumbleClueSol"); }
void MainWindow1::DrawJumbleCartoon(Page&, platform::Graphics&) { PrintPages::noteStandIn("DrawJumbleCartoon"); }
void MainWindow1::DrawJumbleCartoonSol(Page&, platform::Graphics&) { PrintPages::noteStandIn("DrawJumbleCartoonSol"); }
void MainWindow1::DrawWordmatch(Page&, platform::Graphics&) { PrintPages::noteStandIn("DrawWordmatch"); }
void MainWindow1::DrawWordmatchSol(Page&, platform::Graphics&) { PrintPages::noteStandIn("DrawWordmatchSol"); }
void MainWindow1::DrawCodeWords(Page&, platform::Graphics&) { PrintPages::noteStandIn("DrawCodeWords"); }
void MainWindow1::DrawCodeWordsSol(Page&, platform::Graphics&) { PrintPages::noteStandIn("DrawCodeWordsSol"); }
void MainWindow1::DrawDefinitions(Page&, platform::Graphics&) { PrintPages::noteStandIn("DrawDefinitions"); }
void MainWindow1::DrawDefinitionsSol(Page&, platform::Graphics&) { PrintPages::noteStandIn("DrawDefinitionsSol"); }
void MainWindow1::DrawWordScramble(Page&, platform::Graphics&, qint64) { PrintPages::noteStandIn("DrawWordScramble"); }
void MainWindow1::DrawWordScrambleSol(Page&, platform::Graphics&) { PrintPages::noteStandIn("DrawWordScrambleSol"); }
// clang-format on
