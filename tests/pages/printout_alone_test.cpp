// The page routines with no window of the program's own: which routines are in use as they
// come and go in any order, a printout with no window (it asks nothing, keeps its sheets and
// hands a failure to its caller), and a printout through a window of the test's own, which is
// asked for the printer and told the problems.
#include "common/statedescription.h"
#include "common/testing.h"
#include "puzzles/jumble_list.h"

#include "model/globals.h"
#include "platform/errors.h"
#include "platform/printer.h"
#include "print/pagewindow.h"
#include "print/printer.h"
#include "print/puzzlepages.h"
#include "print/reporttemplate.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

#include <memory>
#include <utility>
#include <vector>

namespace {

using platform::Dialogs;
using platform::GraphicsOp;

// ---- the routines in use ----

TEST(PuzzlePagesInUse, TheLastMadeOfThoseAliveWhicheverGoesFirst)
{
    ASSERT_FALSE(PuzzlePages::exists());
    auto first = std::make_unique<PuzzlePages>(nullptr);
    auto second = std::make_unique<PuzzlePages>(nullptr);
    auto third = std::make_unique<PuzzlePages>(nullptr);
    EXPECT_EQ(&PuzzlePages::instance(), third.get());
    second.reset(); // not the one in use
    EXPECT_EQ(&PuzzlePages::instance(), third.get());
    third.reset();
    EXPECT_EQ(&PuzzlePages::instance(), first.get()) << "the one made before the last, not the one gone";
    first.reset();
    EXPECT_FALSE(PuzzlePages::exists());
    EXPECT_THROW(PuzzlePages::instance(), platform::NilObjectError);
}

TEST(PuzzlePagesInUse, TheFirstMadeGoingFirstLeavesNothingBehind)
{
    auto first = std::make_unique<PuzzlePages>(nullptr);
    auto second = std::make_unique<PuzzlePages>(nullptr);
    first.reset();
    EXPECT_EQ(&PuzzlePages::instance(), second.get());
    second.reset();
    EXPECT_FALSE(PuzzlePages::exists()) << "no routines are left to be in use";
    EXPECT_THROW(PuzzlePages::instance(), platform::NilObjectError);
}

// ---- printouts ----

// The crossword the printouts print: CAT across and COW down from (1, 1) on a 5 x 5 grid.
void twoWords()
{
    using namespace Globals;
    worksheet = 1;
    xzone = 5;
    yzone = 5;
    printclues = true;
    printsolution = false;
    cluecolumns = 2;
    printborder = true;
    printfooter = true;
    wordlisttype = 1; // the clues as written
    Puzzletitle = QStringLiteral("Alone");
    const struct {
        const char* word;
        Integer x, y, d;
        const char* clue;
    } words[] = {{"CAT", 1, 1, 2, "Pet"}, {"COW", 1, 1, 1, "Farm animal"}};
    totalwords = 0;
    for (const auto& w : words) {
        const QString word = QString::fromLatin1(w.word);
        ++totalwords;
        list(totalwords) = word;
        listx(totalwords) = w.x;
        listy(totalwords) = w.y;
        listd(totalwords) = w.d;
        clist(totalwords) = QString::fromLatin1(w.clue);
        for (int i = 0; i < word.size(); ++i)
            letter(w.d == 2 ? w.x + i : w.x, w.d == 2 ? w.y : w.y + i) = word.mid(i, 1);
    }
}

// Whether the last job drew a text that starts with `text`.
bool printed(const QString& text)
{
    for (const auto& sheet : platform::PrintJob::recordedSheets())
        for (const GraphicsOp& op : sheet)
            if (op.kind == GraphicsOp::Text && op.text.startsWith(text))
                return true;
    return false;
}

std::unique_ptr<Printer> recordingPrinter()
{
    auto printer = std::make_unique<Printer>(QString());
    printer->RecordOnly();
    return printer;
}

// A window that answers the printer it is given (none: the user cancelled) and writes down
// what it is asked and told.
class TestWindow : public PageWindow {
public:
    bool cancel = false;
    int asked = 0;
    QString setup; // the printer's setup; none: a printer that records its sheets only
    std::vector<std::pair<QString, QString>> told;

    void showClipboardPicture() override {}
    std::unique_ptr<Printer> printTarget() override
    {
        ++asked;
        if (cancel)
            return nullptr;
        return setup.isEmpty() ? recordingPrinter() : std::make_unique<Printer>(setup);
    }
    void printProblem(const QString& title, const QString& text) override { told.emplace_back(title, text); }
};

class Printout : public vpxtest::ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        twoWords();
    }
};

TEST_F(Printout, WithNoWindowAsksNothingAndKeepsItsSheets)
{
    PuzzlePages pages(nullptr);
    pages.PrintGPage(vpxtest::stateDescription());
    EXPECT_TRUE(Dialogs::asked().empty()) << "no print dialog, no message";
    ASSERT_EQ(platform::PrintJob::recordedSheets().size(), 1u);
    EXPECT_TRUE(printed(QStringLiteral("Alone")));
    EXPECT_TRUE(printed(QStringLiteral("Farm animal")));
    // On Letter whatever the machine's paper: the border's frame inside margins of 0.3 inch at
    // the sides, 0.4 at the top and the footer's band at the foot of 612 x 792.
    const GraphicsOp* frame = nullptr;
    for (const GraphicsOp& op : platform::PrintJob::recordedSheets()[0])
        if (op.kind == GraphicsOp::RoundRect && !frame)
            frame = &op;
    ASSERT_TRUE(frame);
    EXPECT_EQ(QRectF(frame->x, frame->y, frame->w, frame->h), QRectF(21, 28, 568, 716));
}

TEST_F(Printout, WithNoWindowAFailureReachesTheCaller)
{
    PuzzlePages pages(nullptr);
    Globals::totalwords = 201; // beyond the placed-word tables: the numbering fails
    EXPECT_THROW(pages.PrintGPage(vpxtest::stateDescription()), platform::IndexError);
    EXPECT_TRUE(Dialogs::asked().empty()) << "no message box";

    // The failed printout let go of its turn: the next one prints.
    twoWords();
    pages.PrintGPage(vpxtest::stateDescription());
    EXPECT_TRUE(printed(QStringLiteral("Alone")));
}

TEST_F(Printout, AReportWithNoRoutinesAliveNamesWhatIsMissing)
{
    ASSERT_FALSE(PuzzlePages::exists());
    CrosswordReport report;
    report.myPrinter = recordingPrinter();
    try {
        report.Run(false, nullptr);
        ADD_FAILURE() << "the body drew with no routines";
    } catch (const platform::NilObjectError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("PuzzlePages is nil"));
    }
}

TEST_F(Printout, TheWindowIsAskedForThePrinter)
{
    TestWindow window;
    PuzzlePages pages(&window);
    window.cancel = true;
    Globals::Puzzletitle = QStringLiteral("Cancelled");
    pages.PrintGPage(vpxtest::stateDescription());
    EXPECT_EQ(window.asked, 1);
    EXPECT_FALSE(printed(QStringLiteral("Cancelled"))) << "cancelled: nothing printed";
    Globals::Puzzletitle = QStringLiteral("Alone");

    window.cancel = false;
    pages.PrintGPage(vpxtest::stateDescription());
    EXPECT_EQ(window.asked, 2);
    EXPECT_TRUE(printed(QStringLiteral("Alone")));
    EXPECT_TRUE(window.told.empty());
    EXPECT_TRUE(Dialogs::asked().empty()) << "the pages asked nothing themselves";
}

TEST_F(Printout, AFailureIsToldThroughTheWindow)
{
    TestWindow window;
    PuzzlePages pages(&window);
    Globals::totalwords = 201;
    EXPECT_NO_THROW(pages.PrintGPage(vpxtest::stateDescription()));
    ASSERT_EQ(window.told.size(), 1u);
    EXPECT_EQ(window.told[0].first, QStringLiteral("Printing Error"));
    // Said in plain words, the detail after them; no exception's kind named to the teacher.
    EXPECT_TRUE(window.told[0].second.startsWith(QStringLiteral("The puzzle was not printed. "))) << window.told[0].second;
    EXPECT_GT(window.told[0].second.size(), QStringLiteral("The puzzle was not printed. ").size()) << "the detail kept";
    EXPECT_FALSE(window.told[0].second.contains(QStringLiteral("Exception"))) << window.told[0].second;
    EXPECT_TRUE(Dialogs::asked().empty());
}

TEST_F(Printout, AFileThatCannotBeWrittenIsToldAndPrintsNothing)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString lost = dir.filePath(QStringLiteral("no such folder/puzzle.pdf"));
    const QString kept = dir.filePath(QStringLiteral("puzzle.pdf"));
    TestWindow window;
    PuzzlePages pages(&window);

    window.setup = QStringLiteral("file=") + lost;
    pages.PrintGPage(vpxtest::stateDescription());
    ASSERT_EQ(window.told.size(), 1u) << "a printout that printed nothing is not passed over";
    EXPECT_EQ(window.told[0].first, QStringLiteral("Printing Error"));
    EXPECT_EQ(window.told[0].second, QStringLiteral("The puzzle was not printed. The file ") + lost
                                         + QStringLiteral(" could not be written."));
    EXPECT_FALSE(QFile::exists(lost));

    // The next printout that prints tells nothing, the failure before it included.
    window.setup = QStringLiteral("file=") + kept;
    pages.PrintGPage(vpxtest::stateDescription());
    EXPECT_EQ(window.told.size(), 1u);
    EXPECT_GT(QFileInfo(kept).size(), 0);
    window.setup.clear();
    pages.PrintGPage(vpxtest::stateDescription());
    EXPECT_EQ(window.told.size(), 1u);
    EXPECT_TRUE(printed(QStringLiteral("Alone")));
    EXPECT_TRUE(Dialogs::asked().empty());
}

// The bytes of a PDF with its creation date blanked: two prints of the same page differ in
// nothing else.
QByteArray withoutDate(QByteArray pdf)
{
    const qsizetype at = pdf.indexOf("/CreationDate");
    if (at >= 0)
        pdf.replace(at, pdf.indexOf(')', at) - at, QByteArray(pdf.indexOf(')', at) - at, ' '));
    return pdf;
}

using vpxtest::contents;

// A file that opens and takes no byte (the device that is always full, as a disk can be): told
// once, naming the file, as a file that does not open is; a device that takes every byte and
// the next print to a writable file tell nothing.
TEST_F(Printout, AFileWhoseWritesFailIsToldOnceNamingIt)
{
    ASSERT_TRUE(QFileInfo(QStringLiteral("/dev/full")).exists());
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    TestWindow window;
    PuzzlePages pages(&window);

    window.setup = QStringLiteral("file=/dev/full");
    pages.PrintGPage(vpxtest::stateDescription());
    ASSERT_EQ(window.told.size(), 1u) << "a printout whose writes failed is not passed over";
    EXPECT_EQ(window.told[0].first, QStringLiteral("Printing Error"));
    EXPECT_EQ(window.told[0].second, QStringLiteral("The puzzle was not printed. The file /dev/full could not be written."));
    EXPECT_TRUE(platform::PrintJob::takeFailure().isEmpty()) << "told once";

    const QString kept = dir.filePath(QStringLiteral("puzzle.pdf"));
    window.setup = QStringLiteral("file=") + kept;
    pages.PrintGPage(vpxtest::stateDescription());
    EXPECT_EQ(window.told.size(), 1u);
    EXPECT_TRUE(contents(kept).startsWith("%PDF"));
    window.setup = QStringLiteral("file=/dev/null");
    pages.PrintGPage(vpxtest::stateDescription());
    EXPECT_EQ(window.told.size(), 1u) << "a device that takes every byte printed";
}

// A disk that fills while the file is written: told as the full device is, and nothing of the
// print is left; the same print with room for it tells nothing.
TEST_F(Printout, AFileCutShortIsTold)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    TestWindow window;
    PuzzlePages pages(&window);
    const QString whole = dir.filePath(QStringLiteral("whole.pdf"));
    window.setup = QStringLiteral("file=") + whole;
    pages.PrintGPage(vpxtest::stateDescription());
    ASSERT_TRUE(window.told.empty());
    const qint64 size = QFileInfo(whole).size();
    ASSERT_GT(size, 2000);

    // The process may write no file longer than half of it, as a disk with that room left.
    const QString cut = dir.filePath(QStringLiteral("cut.pdf"));
    struct rlimit before {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit half = before;
    half.rlim_cur = static_cast<rlim_t>(size / 2);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &half), 0);
    window.setup = QStringLiteral("file=") + cut;
    pages.PrintGPage(vpxtest::stateDescription());
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, previous);
    EXPECT_FALSE(QFile::exists(cut)) << "no part of the print is left";
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("whole.pdf")});
    ASSERT_EQ(window.told.size(), 1u);
    EXPECT_EQ(window.told[0].second, QStringLiteral("The puzzle was not printed. The file ") + cut
                                         + QStringLiteral(" could not be written."));
}

// A pipe as the file: the job is printed aside and copied into it, byte for byte what a plain
// file receives.
TEST_F(Printout, APipeReceivesTheBytesAFileDoes)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    TestWindow window;
    PuzzlePages pages(&window);
    const QString file = dir.filePath(QStringLiteral("file.pdf"));
    window.setup = QStringLiteral("file=") + file;
    pages.PrintGPage(vpxtest::stateDescription());

    const QString fifo = dir.filePath(QStringLiteral("pipe"));
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // The reader opens the pipe itself: an open for reading waits for the writer.
    QProcess reader;
    reader.start(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("cat \"$0\" > \"$1\""), fifo,
                                        dir.filePath(QStringLiteral("read.pdf"))});
    ASSERT_TRUE(reader.waitForStarted());
    window.setup = QStringLiteral("file=") + fifo;
    pages.PrintGPage(vpxtest::stateDescription());
    ASSERT_TRUE(reader.waitForFinished(60000));
    EXPECT_TRUE(window.told.empty());
    const QByteArray printed = contents(file), piped = contents(dir.filePath(QStringLiteral("read.pdf")));
    ASSERT_GT(printed.size(), 2000);
    EXPECT_EQ(withoutDate(piped), withoutDate(printed));
    EXPECT_TRUE(QFileInfo(fifo).exists() && !QFileInfo(fifo).isFile()) << "the pipe was replaced by a file";
}

TEST_F(Printout, AFailedPageIsToldByTheWindowOfThePagesThatPrintIt)
{
    // A code words page whose secret letter no word holds reads the list past its table's end:
    // the page tells it and the printout goes on. Other routines made after these are the ones
    // in use; the printout draws with its own all the same, so the page's own message comes
    // through these routines' window and the run is not broken off.
    TestWindow window;
    PuzzlePages pages(&window);
    PuzzlePages later(nullptr);
    Globals::worksheet = 12;
    jumbletest::list({QStringLiteral("BONE"), QStringLiteral("TEA")}, QStringLiteral("Z"));
    Globals::ftotalwords = 201;
    pages.PrintGPage(vpxtest::stateDescription());
    ASSERT_EQ(window.told.size(), 1u);
    EXPECT_EQ(window.told[0].first, QStringLiteral("Puzzle Error"));
    EXPECT_EQ(window.told[0].second,
              QStringLiteral("There has been a problem creating the puzzle. (Code Words Out Of Bounds)"));
    EXPECT_EQ(platform::PrintJob::recordedSheets().size(), 1u) << "the printout went on to its end";

    // With no window to tell it, the page's failure ends the printout and reaches its caller.
    PuzzlePages alone(nullptr);
    EXPECT_THROW(alone.PrintGPage(vpxtest::stateDescription()), platform::IndexError);
    EXPECT_TRUE(Dialogs::asked().empty());
}

} // namespace
