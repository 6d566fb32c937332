// Opening puzzles where the address space is limited (ulimit -v): the readers take what the
// file holds, and a file too big for the memory left fails as a damaged file does.
#include "files_helpers.h"

#include "files/boundedread.h"
#include "files/oldpuzzlereader.h"
#include "files/puzzlefilereader.h"

#include <QBuffer>

#include <csignal>
#include <functional>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace filestest;

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kAddressSanitizer = true;
#else
constexpr bool kAddressSanitizer = false;
#endif
#else
constexpr bool kAddressSanitizer = false;
#endif

// The process's address space now, in bytes (VmSize), 0 when it cannot be read.
qint64 addressSpaceInUse()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith("VmSize:"))
            return line.mid(7).trimmed().split(' ').first().toLongLong() * 1024;
    return 0;
}

// Runs `body` in a child process whose address space may grow by at most `headroom` bytes
// (or to `ceiling` bytes, when that is more); the child's exit code, 128 + the signal when
// it died of one (SIGALRM when it did not end within a minute: the child's own guard, so that
// a hung child cannot outlive the test), or -1 when it could not be waited for.
int runWithAddressLimit(qint64 headroom, qint64 ceiling, const std::function<int()>& body)
{
    const qint64 inUse = addressSpaceInUse();
    if (inUse <= 0)
        return -2;
    const rlim_t limit = static_cast<rlim_t>(std::max(inUse + headroom, ceiling));
    fflush(nullptr);
    const pid_t pid = fork();
    if (pid < 0)
        return -3;
    if (pid == 0) {
        alarm(60);
        const rlimit rl{limit, limit};
        if (setrlimit(RLIMIT_AS, &rl) != 0)
            _exit(90);
        int rc = 91;
        try {
            rc = body();
        } catch (...) {
            rc = 92; // an exception that left the code under test
        }
        _exit(rc);
    }
    int status = 0;
    if (waitpid(pid, &status, 0) != pid)
        return -1;
    if (WIFSIGNALED(status))
        return 128 + WTERMSIG(status);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -4;
}

class LowMemoryTest : public vpxtest::ProgramTest {
protected:
    QTemporaryDir dir;
};

#define SKIP_UNDER_ADDRESS_SANITIZER()                                                                  \
    if (kAddressSanitizer)                                                                              \
    GTEST_SKIP() << "the address sanitizer reserves more address space than any limit allows"

constexpr qint64 kMiB = 1024 * 1024;

TEST_F(LowMemoryTest, SmallPuzzlesOpenUnderUlimitOf500000)
{
    SKIP_UNDER_ADDRESS_SANITIZER();
    const QString puzzle = fixture("small-current.expected");
    const QString old = fixture("version4.vpd");
    // ulimit -v 500000, or 100 MiB over what the test program holds when that is more: either
    // way far less than the 256 MiB a puzzle file may have at most.
    const qint64 ceiling = 500000LL * 1024;
    const int rc = runWithAddressLimit(100 * kMiB, ceiling, [&] {
        PuzzleFileReader reader;
        if (!reader.read(puzzle) || reader.data().xzone != 5)
            return 1;
        PuzzleFileReader fromDevice;
        QFile f(puzzle);
        if (!f.open(QIODevice::ReadOnly) || !fromDevice.read(&f))
            return 2;
        // The old files' import, as File > Import reads them.
        OldPuzzleReader oldReader;
        QFile of(old);
        if (!of.open(QIODevice::ReadOnly) || oldReader.read(of) != OldPuzzleReader::Status::Ok)
            return 3;
        if (oldReader.data().xzone != 15)
            return 4;
        return 0;
    });
    EXPECT_EQ(rc, 0);
}

TEST_F(LowMemoryTest, AFileBiggerThanTheMemoryLeftFailsWithAMessage)
{
    SKIP_UNDER_ADDRESS_SANITIZER();
    // A sparse file of 128 MiB: within the size a puzzle file may have, beyond the 32 MiB
    // the child may still take.
    const QString big = dir.filePath(QStringLiteral("big.vpxtext"));
    {
        QFile f(big);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_TRUE(f.resize(128 * kMiB));
    }
    const int rc = runWithAddressLimit(32 * kMiB, 0, [&] {
        PuzzleFileReader reader;
        if (reader.read(big))
            return 1;
        if (reader.status() != PuzzleFileReader::Status::Damaged)
            return 2;
        if (reader.errorString() != FileBytes::outOfMemoryMessage())
            return 3;
        OldPuzzleReader oldReader;
        QFile f(big);
        if (!f.open(QIODevice::ReadOnly) || oldReader.read(f) != OldPuzzleReader::Status::Damaged)
            return 5;
        if (oldReader.errorString() != FileBytes::outOfMemoryMessage())
            return 6;
        // Still a working reader afterwards.
        return reader.read(fixture("small-current.expected")) ? 0 : 4;
    });
    EXPECT_EQ(rc, 0);
}

TEST(BoundedReadTest, ReadsWhatTheDeviceHoldsUpToTheLimit)
{
    QByteArray data(200 * 1024 + 7, 'x');
    const struct {
        const char* what;
        qint64 start, limit, expected;
    } cases[] = {
        {"whole device", 0, 1 << 20, data.size()},
        {"from its position", 100, 1 << 20, data.size() - 100},
        {"cut at the limit", 0, 70000, 70000},
        {"limit of zero", 0, 0, 0},
        {"negative limit", 0, -5, 0},
        {"position at the end", data.size(), 10, 0},
    };
    for (const auto& c : cases) {
        QBuffer buf(&data);
        ASSERT_TRUE(buf.open(QIODevice::ReadOnly));
        buf.seek(c.start);
        const FileBytes::ReadResult r = FileBytes::readAtMost(buf, c.limit);
        EXPECT_TRUE(r.ok) << c.what;
        EXPECT_EQ(r.bytes.size(), c.expected) << c.what;
        EXPECT_EQ(r.bytes, data.mid(c.start, c.expected)) << c.what;
    }
    QBuffer closed(&data);
    const FileBytes::ReadResult r = FileBytes::readAtMost(closed, 10);
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.error.isEmpty());
}

} // namespace
