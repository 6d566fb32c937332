// A print job in a process of its own, so that a test can give it what a test process cannot
// take itself: a limit on the size of the files it writes, as a disk that fills part-way.
//   vpx_print_child <file> <sheets> [<limit in bytes>]
// Prints <sheets> sheets into the PDF <file>, each with a line of text that names it, and
// writes to its output why the job failed (nothing when it printed). With a limit, no file the
// process writes grows past it, and a write past it fails instead of ending the process.
#include "platform/graphics.h"
#include "platform/printer.h"

#include <QApplication>

#include <csignal>
#include <cstdio>
#include <sys/resource.h>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc < 3)
        return 2;
    const QString file = QString::fromLocal8Bit(argv[1]);
    const int sheets = QByteArray(argv[2]).toInt();
    if (argc > 3) {
        std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit limit {};
        if (getrlimit(RLIMIT_FSIZE, &limit) != 0)
            return 3;
        limit.rlim_cur = static_cast<rlim_t>(QByteArray(argv[3]).toLongLong());
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
            return 3;
    }
    platform::PrinterSetup setup(QStringLiteral("file=") + file);
    {
        auto job = setup.start();
        for (int i = 1; i <= sheets; ++i) {
            platform::Graphics g(job->width(), job->height());
            g.TextFont = QStringLiteral("Arial");
            g.TextSize = 14;
            for (int line = 0; line < 40; ++line)
                g.DrawString(QStringLiteral("Sheet%1 line %2 of the print").arg(i).arg(line), 72, 72 + 16 * line);
            job->emitSheet(g.ops());
        }
    }
    std::fputs(platform::PrintJob::takeFailure().toUtf8().constData(), stdout);
    return 0;
}
