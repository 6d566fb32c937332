#pragma once
// Reads a version 3 or 4 puzzle file (Mac OS Roman text, first line "TVPD") into a
// PuzzleData, checking every value against the puzzle model's bounds.
#include "files/puzzledata.h"

#include <QByteArray>
#include <QString>

class QIODevice;

class OldPuzzleReader {
public:
    enum class Status {
        Ok,
        NotOldFile, // not marked "TVPD", or a version 5 or 6 file
        Damaged,
    };

    Status read(const QByteArray& bytes);
    // Reads the device from its position, at most the first 64 MiB (old files are small);
    // a read error or too little memory for the bytes is damage.
    Status read(QIODevice& device);
    QString errorString() const { return error_; }
    // Size, type, texts and placed words; letters for all 25 x 20 cells.
    const PuzzleData& data() const { return data_; }

private:
    QString error_;
    PuzzleData data_;
};
