#pragma once
// Writes the current puzzle of Globals as a puzzle file in the current layout (or its player
// variant), CR LF after every line, UTF-8 without a byte-order mark, the picture as JPEG
// bytes after "*BMP*". Writes to a file go through the platform's save file: the old file
// stays until the new one is complete and on the disk.
#include <QByteArray>
#include <QString>

class QIODevice;

class PuzzleFileWriter {
public:
    explicit PuzzleFileWriter(bool playerVariant = false) : player_(playerVariant) {}

    bool write(QIODevice* device);
    bool write(const QString& fileName);
    QString errorString() const { return error_; }

    // The whole file as bytes; throws the program's index error when the puzzle state is out
    // of its tables, and a runtime error when the picture cannot be encoded.
    QByteArray bytes() const;

    // A text value as it goes on its line: every line break becomes a blank.
    static QString oneLine(const QString& text);

private:
    // The file's bytes into `data`; false with the reason in errorString() when they cannot be made.
    bool encode(QByteArray& data);
    bool player_;
    QString error_;
};
