#include "platform/savefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

QString systemReason(int code) { return QString::fromLocal8Bit(std::strerror(code)); }

// The mode a new file takes: read and write for all, less what the user's file mask takes away.
mode_t newFileMode()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// The file a save to `target` replaces: the target itself, or the file a link to it points to
// (also one that is not there yet), so that the link stays a link.
QString placeOf(const QString& target)
{
    const QFileInfo file(target);
    if (!file.isSymLink())
        return target;
    return file.exists() ? file.canonicalFilePath() : file.symLinkTarget();
}

} // namespace

SaveFile::SaveFile(const QString& target) : target_(target) {}

SaveFile::~SaveFile() { cancel(); }

bool SaveFile::fail(const QString& reason)
{
    failed_ = true;
    error_ = QStringLiteral("The file %1 could not be written: %2.").arg(QDir::toNativeSeparators(target_), reason);
    cancel();
    return false;
}

bool SaveFile::open()
{
    cancel();
    failed_ = false;
    error_.clear();
    if (target_.isEmpty())
        return fail(QStringLiteral("it has no name"));
    place_ = placeOf(target_);
    const QByteArray place = QFile::encodeName(place_);
    struct stat old {};
    const bool exists = ::stat(place.constData(), &old) == 0;
    if (exists) {
        if (!S_ISREG(old.st_mode))
            return fail(QStringLiteral("it is not a file"));
        // The superuser may write any file, so the file's own mode is asked as well: a file
        // nobody may write stays as it is.
        if ((old.st_mode & 0222) == 0 || ::access(place.constData(), W_OK) != 0)
            return fail(QStringLiteral("it is read-only"));
    }
    const QFileInfo placeInfo(place_);
    auto staged = std::make_unique<QTemporaryFile>(
        placeInfo.absoluteDir().filePath(QLatin1Char('.') + placeInfo.fileName() + QStringLiteral(".XXXXXX")));
    if (!staged->open())
        return fail(QStringLiteral("no file can be made in its folder (%1)").arg(staged->errorString()));
    const int fd = staged->handle();
    if (exists) {
        // Owner and group where the system lets them be kept (the superuser saving a user's
        // file, a member of the file's group); where it does not, the file is the saver's, as
        // any file they make. The mode always.
        if ((old.st_uid != ::geteuid() || old.st_gid != ::getegid()) && ::fchown(fd, old.st_uid, old.st_gid) != 0)
            errno = 0;
        if (::fchmod(fd, old.st_mode & 0777) != 0)
            return fail(systemReason(errno));
    } else if (::fchmod(fd, newFileMode()) != 0) {
        return fail(systemReason(errno));
    }
    staged_ = std::move(staged);
    return true;
}

QString SaveFile::stagingPath() const { return staged_ ? staged_->fileName() : QString(); }

bool SaveFile::write(const QByteArray& data)
{
    if (failed_ || !staged_)
        return failed_ ? false : fail(QStringLiteral("it was not opened"));
    // Straight to the file, with nothing held back to a later flush: each write is known to
    // have reached the file, or to have failed, when it returns.
    const char* at = data.constData();
    qint64 left = data.size();
    while (left > 0) {
        const ssize_t n = ::write(staged_->handle(), at, static_cast<size_t>(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return fail(systemReason(n < 0 ? errno : ENOSPC));
        at += n;
        left -= n;
    }
    return true;
}

bool SaveFile::commit()
{
    if (failed_ || !staged_)
        return failed_ ? false : fail(QStringLiteral("it was not opened"));
    // On the disk before it takes the name: a crash just after leaves the new file, not an
    // empty one.
    if (::fsync(staged_->handle()) != 0)
        return fail(systemReason(errno));
    if (std::rename(QFile::encodeName(staged_->fileName()).constData(), QFile::encodeName(place_).constData()) != 0)
        return fail(systemReason(errno));
    staged_->setAutoRemove(false); // it is the file now, under the target's name
    staged_.reset();
    return true;
}

void SaveFile::cancel() { staged_.reset(); }

bool SaveFile::writeAll(const QString& target, const QByteArray& data, QString& error)
{
    SaveFile file(target);
    if (file.open() && file.write(data) && file.commit())
        return true;
    error = file.errorString();
    return false;
}

} // namespace platform
