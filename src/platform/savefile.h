#pragma once
// The one way the program writes a file. The new contents go to a file of their own beside
// the target, every write checked, and take the target's name in one step once they are whole
// and on the disk: a write that fails part-way (a full disk, a quota, a file-size limit)
// leaves the old file byte for byte as it was, and nothing beside it.
//
// The file that takes the target's place keeps the old file's permissions (and its owner and
// group where the system lets it); a new file gets what any new file of the user gets. A
// link stays a link: the file it points to is the one replaced. A file that nobody may write
// is refused, whoever runs the program: the superuser passes every permission check, so the
// file's own mode is read too.
//
// Either write the bytes through write(), or hand stagingPath() to a writer that opens files
// by name (the PDF writer, a database) and commit once it is done and checked. A SaveFile
// that is not committed removes its file when it goes.
#include <QByteArray>
#include <QString>

#include <memory>

class QTemporaryFile;

namespace platform {

class SaveFile {
public:
    explicit SaveFile(const QString& target);
    ~SaveFile();
    SaveFile(const SaveFile&) = delete;
    SaveFile& operator=(const SaveFile&) = delete;

    // Makes the file beside the target; false, with errorString(), when the target may not be
    // replaced (read-only, not a file) or no file can be made in its folder.
    bool open();
    // The file the new contents go to until commit(); empty before open().
    QString stagingPath() const;
    // Writes all of `data` at the end of what was written; false, with errorString(), when a
    // byte of it could not be written. After a failure nothing more is written and commit()
    // refuses.
    bool write(const QByteArray& data);
    // Puts the new file in place of the target: synced to the disk, then renamed over it.
    // False, with errorString(), when an earlier step failed or this one does; the target is
    // then as it was and the new file is gone.
    bool commit();
    // Gives up: the new file is removed and the target stays as it was.
    void cancel();

    // Why the last step failed, naming the file the user chose.
    QString errorString() const { return error_; }
    const QString& target() const { return target_; }

    // The whole file in one step: open, write, commit. False with the reason in `error`.
    static bool writeAll(const QString& target, const QByteArray& data, QString& error);

private:
    bool fail(const QString& reason);
    QString target_;
    QString place_; // the file replaced: the target, or the file a link to it points to
    std::unique_ptr<QTemporaryFile> staged_;
    QString error_;
    bool failed_ = false;
};

} // namespace platform
