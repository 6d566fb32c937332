// The one entry point of every printout: runs the crossword report behind the print dialog.
#include "print/puzzlepages.h"
#include "print/pagewindow.h"
#include "model/globals.h"
#include "model/messages.h"
#include "platform/errors.h"
#include "print/reporttemplate.h"
#include "text/app.h"

void PuzzlePages::PrintGPage()
{
    // One job at a time: while a job runs only its progress window takes input, and a second
    // call (a command reached some other way) does nothing.
    static bool running = false;
    if (running)
        return;
    struct Running {
        bool& flag;
        explicit Running(bool& f) : flag(f) { flag = true; }
        ~Running() { flag = false; }
    } guard(running);

    // An export or a copy command may have left a solution flag behind: the puzzle sheet
    // comes first, whatever it holds.
    Globals::solution = 0;
    try {
        CrosswordReport report;
        report.Run(true, pageWindow() ? pageWindow()->dialogParent() : nullptr);
    } catch (const std::exception& e) {
        QString text;
        if (auto* re = dynamic_cast<const platform::RuntimeException*>(&e))
            text = re->message();
        else
            text = QString::fromLocal8Bit(e.what());
        Globals::MessageOk(App::kPrintErrorMsg(), Globals::ErrorKindLabel(e) + QStringLiteral(": ") + text);
    }
}

void PuzzlePages::PrintPreviewPuzzle() {}
