// The one way the program writes a file: the new contents beside the target, taking its name
// only when whole. A write that fails part-way (here a file-size limit, in a process of its
// own, standing for a disk that fills) leaves the old file byte for byte and nothing beside it;
// a file nobody may write is refused even to the superuser; modes and links are kept.
#include "common/fulldisk.h"
#include "common/testing.h"

#include "platform/savefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

using platform::SaveFile;

namespace savefiletest {

QByteArray bytesAt(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void put(const QString& path, const QByteArray& bytes, mode_t mode = 0644)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path;
    ASSERT_EQ(f.write(bytes), bytes.size());
    f.close();
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0);
}

mode_t modeOf(const QString& path)
{
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 07777 : 0;
}

// Every name in the folder, hidden ones included.
QStringList namesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

const QByteArray kOld = QByteArray("the old file, kept as it was\n").repeated(8);
const QByteArray kNew = QByteArray("the new file\n").repeated(20);

QString failure(const QString& target, const QString& reason)
{
    return QStringLiteral("The file ") + target + QStringLiteral(" could not be written: ") + reason;
}

// ---- where the file goes ----

struct TargetCase {
    const char* name;
    // Makes what the folder holds before the save; gives the target.
    std::function<QString(const QDir&)> make;
    bool written;
    QString reason;        // the failure's reason, empty when written; a prefix when it ends with "("
    QString replaced;      // the file that holds the new bytes when written (name in the folder)
    QStringList namesAfter;
    mode_t mode;           // of the replaced (or kept) file; 0: what a new file of the user gets
};

TEST(SaveFileTargets, EachKindOfTargetIsWrittenOrRefusedWithItsReason)
{
    const TargetCase cases[] = {
        {"a new file", [](const QDir& d) { return d.filePath("new.txt"); }, true, {}, "new.txt", {"new.txt"}, 0},
        {"an old file keeps its mode",
         [](const QDir& d) {
             put(d.filePath("old.txt"), kOld, 0640);
             return d.filePath("old.txt");
         },
         true, {}, "old.txt", {"old.txt"}, 0640},
        {"a link stays a link and the file it points to is replaced",
         [](const QDir& d) {
             put(d.filePath("real.txt"), kOld, 0604);
             QFile::link(d.filePath("real.txt"), d.filePath("link.txt"));
             return d.filePath("link.txt");
         },
         true, {}, "real.txt", {"link.txt", "real.txt"}, 0604},
        {"a link to a file not there yet makes that file",
         [](const QDir& d) {
             QFile::link(d.filePath("later.txt"), d.filePath("link.txt"));
             return d.filePath("link.txt");
         },
         true, {}, "later.txt", {"later.txt", "link.txt"}, 0},
        {"a read-only file is refused, whoever saves",
         [](const QDir& d) {
             put(d.filePath("kept.txt"), kOld, 0444);
             return d.filePath("kept.txt");
         },
         false, "it is read-only.", "kept.txt", {"kept.txt"}, 0444},
        {"a folder is no file",
         [](const QDir& d) {
             d.mkdir("folder.txt");
             return d.filePath("folder.txt");
         },
         false, "it is not a file.", {}, {"folder.txt"}, 0},
        {"a folder that is a file holds no file",
         [](const QDir& d) {
             put(d.filePath("plain"), kOld);
             return d.filePath("plain/inside.txt");
         },
         false, "no file can be made in its folder (", {}, {"plain"}, 0},
    };
    for (const TargetCase& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir tmp;
        const QDir dir(tmp.path());
        const QString target = c.make(dir);
        QString error;
        EXPECT_EQ(SaveFile::writeAll(target, kNew, error), c.written);
        if (c.written) {
            EXPECT_TRUE(error.isEmpty()) << error;
            EXPECT_EQ(bytesAt(dir.filePath(c.replaced)), kNew);
        } else if (c.reason.endsWith(QLatin1Char('('))) {
            EXPECT_TRUE(error.startsWith(failure(target, c.reason))) << error;
        } else {
            EXPECT_EQ(error, failure(target, c.reason));
        }
        if (!c.written && !c.replaced.isEmpty()) {
            EXPECT_EQ(bytesAt(dir.filePath(c.replaced)), kOld) << "the old file stays byte for byte";
        }
        EXPECT_EQ(namesIn(dir.path()), c.namesAfter) << "nothing beside it";
        if (!c.replaced.isEmpty()) {
            mode_t expected = c.mode;
            if (expected == 0) {
                const QString plain = QDir(tmp.path()).filePath("usual");
                QFile made(plain); // the mode the user's mask gives a new file
                ASSERT_TRUE(made.open(QIODevice::WriteOnly));
                made.close();
                expected = modeOf(plain);
            }
            EXPECT_EQ(modeOf(dir.filePath(c.replaced)), expected);
        }
    }
}

// A writer that opens files by name writes the staging file; only the commit puts it in
// place, and a save given up leaves the old file and nothing beside it.
TEST(SaveFileTargets, AWriterByNameTakesThePlaceOnlyAtTheCommit)
{
    QTemporaryDir tmp;
    const QString target = QDir(tmp.path()).filePath("sheet.pdf");
    put(target, kOld);
    {
        SaveFile save(target);
        ASSERT_TRUE(save.open());
        put(save.stagingPath(), kNew);
        EXPECT_EQ(bytesAt(target), kOld);
        EXPECT_EQ(namesIn(tmp.path()).size(), 2);
    } // not committed
    EXPECT_EQ(bytesAt(target), kOld);
    EXPECT_EQ(namesIn(tmp.path()), QStringList{"sheet.pdf"});

    SaveFile save(target);
    ASSERT_TRUE(save.open());
    put(save.stagingPath(), kNew);
    ASSERT_TRUE(save.commit()) << save.errorString();
    EXPECT_EQ(bytesAt(target), kNew);
    EXPECT_EQ(namesIn(tmp.path()), QStringList{"sheet.pdf"});
}

// The superuser saving a user's file leaves it the user's (and a user saving one of their
// own leaves it so by itself).
TEST(SaveFileTargets, TheSuperuserSavingAUsersFileLeavesItTheirs)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only the superuser can give a file to another user";
    QTemporaryDir tmp;
    const QString target = QDir(tmp.path()).filePath("theirs.txt");
    put(target, kOld, 0600);
    ASSERT_EQ(::chown(QFile::encodeName(target).constData(), 4321, 4322), 0);
    QString error;
    ASSERT_TRUE(SaveFile::writeAll(target, kNew, error)) << error;
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(target).constData(), &st), 0);
    EXPECT_EQ(st.st_uid, 4321u);
    EXPECT_EQ(st.st_gid, 4322u);
    EXPECT_EQ(st.st_mode & 07777, 0600u);
}

// ---- under a file-size limit ----

// Run by the test below in a process of its own: writes the parts named in the environment
// to the target under the limit, and prints how it went.
TEST(SaveFileChild, WritesUnderALimit)
{
    const QString target = qEnvironmentVariable("VPX_SAVEFILE_TARGET");
    if (target.isEmpty())
        GTEST_SKIP() << "run by SaveFileUnderALimit.AFailedWriteKeepsTheOldFileByteForByte";
    ASSERT_TRUE(vpxtest::limitFileSize(qEnvironmentVariable("VPX_SAVEFILE_LIMIT").toLongLong()));
    SaveFile save(target);
    bool ok = save.open();
    for (const QString& part : qEnvironmentVariable("VPX_SAVEFILE_PARTS").split(QLatin1Char(',')))
        ok = ok && save.write(QByteArray(part.toInt(), 'n'));
    ok = ok && save.commit();
    std::printf("\nresult: %s\n", ok ? "written" : qPrintable(save.errorString()));
}

TEST(SaveFileUnderALimit, AFailedWriteKeepsTheOldFileByteForByte)
{
    struct Case {
        const char* name;
        const char* parts; // the sizes of the writes, in order
        qint64 limit;
        qint64 size; // of the new file when written, 0 when the write fails
    } const cases[] = {
        {"one small write, all of it held back by a buffered writer", "3000", 1000, 0},
        {"the second of two writes", "800,800", 1000, 0},
        {"a write larger than any buffer", "100000", 50000, 0},
        {"a limit above the file: written", "3000,40", 1 << 20, 3040},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir tmp;
        const QString target = QDir(tmp.path()).filePath("kept.txt");
        put(target, kOld, 0640);
        const QString out = vpxtest::passInChild(QStringLiteral("SaveFileChild.WritesUnderALimit"),
                                                 {{"VPX_SAVEFILE_TARGET", target},
                                                  {"VPX_SAVEFILE_LIMIT", QString::number(c.limit)},
                                                  {"VPX_SAVEFILE_PARTS", QString::fromLatin1(c.parts)}});
        const QString told = c.size ? QStringLiteral("written") : failure(target, QStringLiteral("File too large."));
        EXPECT_TRUE(out.contains(QStringLiteral("\nresult: ") + told + QLatin1Char('\n'))) << out;
        EXPECT_EQ(bytesAt(target), c.size ? QByteArray(c.size, 'n') : kOld);
        EXPECT_EQ(modeOf(target), 0640u);
        EXPECT_EQ(namesIn(tmp.path()), QStringList{"kept.txt"}) << "nothing beside it";
    }
}

} // namespace savefiletest
