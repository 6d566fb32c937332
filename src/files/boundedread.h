#pragma once
// Reading a whole file into memory without trusting its size: the buffer grows with what
// the device really gives, up to a limit, and running out of memory is an ordinary failure
// the caller can report instead of one that ends the program.
#include <QByteArray>
#include <QString>

class QIODevice;

namespace FileBytes {

struct ReadResult {
    QByteArray bytes;
    bool ok = false;
    QString error; // why nothing usable was read, when not ok
};

// Reads from the device's position to its end, at most `maxBytes` bytes: a device that
// holds more gives its first `maxBytes`. Not ok when the device reports a read error or
// the memory for the bytes cannot be had.
ReadResult readAtMost(QIODevice& device, qint64 maxBytes);

// The message of a read that ran out of memory.
QString outOfMemoryMessage();

} // namespace FileBytes
