#pragma once
// Reads a puzzle or player file in any of its three layouts into a PuzzleData, checking
// every value against the puzzle model's bounds before it is stored.
#include "files/puzzledata.h"

#include <QByteArray>
#include <QString>

class QIODevice;

class PuzzleFileReader {
public:
    enum class Status {
        Ok,
        Refused, // a layout "5" or unmarked file of a puzzle type above 11
        Damaged, // cannot be opened, ends early, or holds a value outside the model's bounds
    };

    // `playerVariant`: the file is a player file (its name says so); its block of empty
    // lines before the password is skipped. Only the current layout has that block.
    explicit PuzzleFileReader(bool playerVariant = false) : player_(playerVariant) {}

    bool read(QIODevice* device);
    bool read(const QString& fileName);
    bool readBytes(const QByteArray& bytes);

    Status status() const { return status_; }
    QString errorString() const { return error_; }
    const PuzzleData& data() const { return data_; }

    // True when a file name marks a player file ("...VPP" or "....VPPTEXT", any case).
    static bool isPlayerFileName(const QString& fileName);

    // A number line as the files hold it: the decimal number at its start with any fraction
    // cut off, 0 when there is none. Values too large for the model come back as a large value.
    static Globals::Integer numberValue(const QString& line);

    // The largest file read; anything bigger is taken as damaged.
    static constexpr qint64 kMaxFileSize = 256LL * 1024 * 1024;

private:
    void parse(const QByteArray& bytes);

    bool player_;
    Status status_ = Status::Damaged;
    QString error_;
    PuzzleData data_;
};
