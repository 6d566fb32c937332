// A print into a file that is there already: the job is written beside it and takes its place
// only once whole, so a job whose writes fail part-way (a disk that fills) leaves the old file
// byte for byte as it was and no part of itself. The job runs in a process of its own
// (tests/platform/helpers/print_child.cpp), which takes a file-size limit as such a disk.
#include "common/testing.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <sys/stat.h>

namespace {

struct ChildPrint {
    bool ran = false;
    QString failure; // what the job said, empty when it printed
};

// Prints `sheets` sheets into `file` in a process of its own; `limit` bytes at most per file
// it writes, 0 for none.
ChildPrint printInChild(const QString& file, int sheets, qint64 limit = 0)
{
    QStringList args{file, QString::number(sheets)};
    if (limit > 0)
        args << QString::number(limit);
    QProcess child;
    child.start(QStringLiteral(VPX_PRINT_CHILD), args);
    ChildPrint result;
    result.ran = child.waitForFinished(60000) && child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0;
    result.failure = QString::fromUtf8(child.readAllStandardOutput());
    return result;
}

QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Every name in the folder, hidden ones included.
QStringList namesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

QString pdfText(const QString& pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    p.waitForFinished(30000);
    return p.exitCode() == 0 ? QString::fromUtf8(p.readAllStandardOutput()) : QString();
}

class PrintOverAFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // The worksheet printed before: one sheet.
        ASSERT_TRUE(printInChild(old, 1).failure.isEmpty());
        oldBytes = bytesOf(old);
        ASSERT_TRUE(oldBytes.startsWith("%PDF"));
        ASSERT_TRUE(pdfText(old).contains(QStringLiteral("Sheet1 line")));
        // The size of the print that replaces it, whole, measured in a folder of its own.
        QTemporaryDir elsewhere;
        const QString whole = elsewhere.filePath(QStringLiteral("whole.pdf"));
        ASSERT_TRUE(printInChild(whole, 12).failure.isEmpty());
        wholeSize = QFileInfo(whole).size();
        ASSERT_GT(wholeSize, 2 * oldBytes.size()) << "the new print is longer than the old one";
    }

    QTemporaryDir dir;
    const QString old = dir.filePath(QStringLiteral("worksheet.pdf"));
    QByteArray oldBytes;
    qint64 wholeSize = 0;
};

// The disk fills at a third, a half and nine tenths of the new print, the last two past the
// old file's end: a job that wrote into the old file would leave it cut off or half new.
TEST_F(PrintOverAFile, WritesThatFailPartWayAreToldAndLeaveTheOldFileAsItWas)
{
    for (const double part : {0.33, 0.5, 0.9}) {
        SCOPED_TRACE(part);
        const qint64 limit = static_cast<qint64>(wholeSize * part);
        const ChildPrint run = printInChild(old, 12, limit);
        ASSERT_TRUE(run.ran);
        EXPECT_EQ(run.failure, QStringLiteral("The file ") + old + QStringLiteral(" could not be written."));
        EXPECT_TRUE(bytesOf(old) == oldBytes) << "the old worksheet is byte for byte as it was";
        EXPECT_EQ(namesIn(dir.path()), QStringList{QStringLiteral("worksheet.pdf")}) << "no part of the print is left";
    }
}

TEST_F(PrintOverAFile, APrintThatFailsWhereThereWasNoFileLeavesNone)
{
    const QString fresh = dir.filePath(QStringLiteral("fresh.pdf"));
    const ChildPrint run = printInChild(fresh, 12, wholeSize / 2);
    ASSERT_TRUE(run.ran);
    EXPECT_EQ(run.failure, QStringLiteral("The file ") + fresh + QStringLiteral(" could not be written."));
    EXPECT_EQ(namesIn(dir.path()), QStringList{QStringLiteral("worksheet.pdf")});
}

// A whole print replaces the old file, under its name and with its permissions; a file that
// was not there gets what any new file of the user gets.
TEST_F(PrintOverAFile, AWholePrintReplacesTheOldFileKeepingItsPermissions)
{
    ASSERT_TRUE(QFile::setPermissions(old, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup));
    const ChildPrint run = printInChild(old, 12, wholeSize + 4096);
    ASSERT_TRUE(run.ran);
    EXPECT_TRUE(run.failure.isEmpty()) << run.failure;
    EXPECT_EQ(QFileInfo(old).size(), wholeSize);
    EXPECT_TRUE(pdfText(old).contains(QStringLiteral("Sheet12 line 39"))) << "the new print, read to its last sheet";
    EXPECT_EQ(namesIn(dir.path()), QStringList{QStringLiteral("worksheet.pdf")});
    struct stat st {};
    ASSERT_EQ(stat(QFile::encodeName(old).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);

    const QString fresh = dir.filePath(QStringLiteral("fresh.pdf"));
    const QString plain = dir.filePath(QStringLiteral("plain"));
    QFile made(plain);
    ASSERT_TRUE(made.open(QIODevice::WriteOnly)); // the mode the user's mask gives a new file
    made.close();
    ASSERT_TRUE(printInChild(fresh, 1).failure.isEmpty());
    struct stat printed {}, usual {};
    ASSERT_EQ(stat(QFile::encodeName(fresh).constData(), &printed), 0);
    ASSERT_EQ(stat(QFile::encodeName(plain).constData(), &usual), 0);
    EXPECT_EQ(printed.st_mode & 07777, usual.st_mode & 07777);
}

// A worksheet nobody may write is not printed over, by any user: the superuser, whom no
// permission stops, is refused too, and the file keeps its bytes and its mode.
TEST_F(PrintOverAFile, AReadOnlyFileIsRefusedForEveryUser)
{
    ASSERT_TRUE(QFile::setPermissions(old, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    const ChildPrint run = printInChild(old, 12);
    ASSERT_TRUE(run.ran);
    EXPECT_EQ(run.failure, QStringLiteral("The file ") + old + QStringLiteral(" could not be written."));
    EXPECT_TRUE(bytesOf(old) == oldBytes);
    struct stat st {};
    ASSERT_EQ(stat(QFile::encodeName(old).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0444u);
    EXPECT_EQ(namesIn(dir.path()), QStringList{QStringLiteral("worksheet.pdf")});
}

// A link to the worksheet stays a link: the file it points to takes the print.
TEST_F(PrintOverAFile, APrintThroughALinkReplacesTheFileItPointsTo)
{
    const QString link = dir.filePath(QStringLiteral("link.pdf"));
    ASSERT_TRUE(QFile::link(old, link));
    ASSERT_TRUE(printInChild(link, 12).failure.isEmpty());
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(QFileInfo(old).size(), wholeSize);
    EXPECT_EQ(namesIn(dir.path()), (QStringList{QStringLiteral("link.pdf"), QStringLiteral("worksheet.pdf")}));
}

} // namespace
