/*
 * Fills one byte array from a device in steps of at most 64 KiB, trimming it after each step to
 * what arrived. Failures come back in the result, not as exceptions.
 */
#include "files/boundedread.h"

#include <QIODevice>

#include <algorithm>
#include <new>

namespace FileBytes {

namespace {
// Small enough that a device of unknown size never makes the buffer much larger than
// what it held.
constexpr qint64 kChunk = 64 * 1024;
} // namespace

QString outOfMemoryMessage() { return QStringLiteral("There is not enough memory to read the file."); }

ReadResult readAtMost(QIODevice& device, qint64 maxBytes)
{
    ReadResult r;
    maxBytes = std::max<qint64>(maxBytes, 0);
    try {
        if (!device.isSequential()) {
            // A position past the end gives a negative difference, which is raised to 0 before
            // reserving.
            const qint64 left = std::max<qint64>(device.size() - device.pos(), 0);
            r.bytes.reserve(std::min(left, maxBytes));
        }
        while (r.bytes.size() < maxBytes) {
            const qsizetype at = r.bytes.size();
            const qint64 want = std::min<qint64>(kChunk, maxBytes - at);
            // With a limit of 100000, the first step asks for 65536 bytes and the second for 34464
            // at most.
            r.bytes.resize(at + want);
            const qint64 got = device.read(r.bytes.data() + at, want);
            if (got < 0) {
                r.bytes.clear();
                r.error = device.errorString();
                return r;
            }
            // A short read does not end the loop; only a read of 0 bytes does.
            r.bytes.resize(at + got);
            if (got == 0)
                break;
        }
    } catch (const std::bad_alloc&) {
        r.bytes = QByteArray();
        r.error = outOfMemoryMessage();
        return r;
    }
    r.ok = true;
    return r;
}

} // namespace FileBytes
