// The one entry point of every printout: runs the crossword report on the printer the window
// asks the user for.
#include "print/puzzlepages.h"
#include "print/pagewindow.h"
#include "model/globals.h"
#include "model/messages.h"
#include "platform/errors.h"
#include "print/reporttemplate.h"
#include "text/app.h"

std::unique_ptr<Printer> PuzzlePages::printoutTarget()
{
    if (window_)
        return window_->printTarget();
    // No one to ask: the sheets are kept for the program, on Letter, the paper the pages'
    // places are drawn for (the default printer's paper follows the machine's locale).
    auto printer = std::make_unique<Printer>(QStringLiteral("paper=Letter"));
    printer->RecordOnly();
    return printer;
}

void PuzzlePages::PrintGPage(const PrintRequest::PrintDescription& d)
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
    // comes first, whatever the flag or the description hold, and the flag is down after it.
    Globals::solution = 0;
    PrintRequest::PrintDescription print = d;
    print.solutionSheet = false;
    try {
        std::unique_ptr<Printer> printer = printoutTarget();
        if (!printer)
            return;
        {
            // The printer is chosen already: the run starts its job on it without a dialog.
            CrosswordReport report(*this, print);
            report.myPrinter = std::move(printer);
            report.Run(false, nullptr);
        } // the report lets go of its page, and the last sheet goes out
        // A printer or file that did not open printed nothing: that is said, not passed over.
        if (const QString why = platform::PrintJob::takeFailure(); !why.isEmpty())
            throw platform::RuntimeException(why);
    } catch (const std::exception& e) {
        if (!window_)
            throw;
        QString text;
        if (auto* re = dynamic_cast<const platform::RuntimeException*>(&e))
            text = re->message();
        else
            text = QString::fromLocal8Bit(e.what());
        // Said in words a teacher reads, with what went wrong after them; the kind of
        // exception names nothing they can act on.
        text = text.trimmed();
        window_->printProblem(App::kPrintErrorMsg(),
                              text.isEmpty() ? App::kPrintNotPrinted() : App::kPrintNotPrinted() + QLatin1Char(' ') + text);
    }
}

void PuzzlePages::PrintPreviewPuzzle() {}
