#include "platform/pngchunks.h"

#include <QFile>
#include <QImageReader>
#include <QtEndian>

#include <array>
#include <atomic>
#include <cstring>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace platform::png {

// A PNG file is its signature and then chunks, each starting with the length of its data.
// The reader allocates what a chunk declares before it reads it, so a length running past the
// end of the file (a 65-byte file declaring a 2 GB text) would cost seconds and gigabytes
// before the file is refused. Such a file is damaged: it is refused here, having read only
// the chunks' heads.
bool chunksFitTheFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return true; // the reader finds nothing to read either
    if (file.read(8) != QByteArray::fromRawData(kSignature, 8))
        return true;
    const qint64 size = file.size();
    qint64 at = 8;
    while (size - at >= 8) {
        uchar head[8];
        if (!file.seek(at) || file.read(reinterpret_cast<char*>(head), 8) != 8)
            return false;
        const quint32 length = qFromBigEndian<quint32>(head);
        // Its data and the 4-byte check follow the 8-byte head; no chunk exceeds 2^31 - 1.
        if (length > 0x7fffffffu || qint64(length) + 12 > size - at)
            return false;
        if (std::memcmp(head + 4, "IEND", 4) == 0)
            break;
        at += qint64(length) + 12;
    }
    return true;
}

namespace {

// Eight tables, so that the check takes eight bytes a step where it cannot fold.
using Tables = std::array<std::array<quint32, 256>, 8>;

const Tables& crcTables()
{
    static const Tables tables = [] {
        Tables t{};
        for (quint32 i = 0; i < 256; ++i) {
            quint32 c = i;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xedb88320u ^ (c >> 1) : c >> 1;
            t[0][i] = c;
        }
        for (quint32 i = 0; i < 256; ++i)
            for (int s = 1; s < 8; ++s)
                t[s][i] = (t[s - 1][i] >> 8) ^ t[0][t[s - 1][i] & 0xff];
        return t;
    }();
    return tables;
}

// The table's way, eight bytes a step, from the running register `c`.
quint32 crcByTables(quint32 c, const uchar* p, qsizetype size)
{
    const Tables& t = crcTables();
    for (; size >= 8; size -= 8, p += 8) {
        const quint32 lo = c ^ (quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16 | quint32(p[3]) << 24);
        c = t[7][lo & 0xff] ^ t[6][(lo >> 8) & 0xff] ^ t[5][(lo >> 16) & 0xff] ^ t[4][lo >> 24] ^ t[3][p[4]] ^ t[2][p[5]]
            ^ t[1][p[6]] ^ t[0][p[7]];
    }
    for (; size > 0; --size, ++p)
        c = t[0][(c ^ *p) & 0xff] ^ (c >> 8);
    return c;
}

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define VPX_CRC_BY_FOLDING 1

// The same CRC by carry-less multiplication, 64 bytes a step: four 128-bit lanes are folded
// forward by x^512 (and then into one by x^128), and the last 128 bits are reduced to the
// register by Barrett's method. The constants are the powers of x modulo the PNG polynomial,
// bit-reflected, as in Intel's paper on CRC with PCLMULQDQ. `size` is at least 64 and a
// multiple of 16; the register goes in and comes out as the table's way keeps it.
#define VPX_FOLDING __attribute__((target("pclmul,sse4.1")))

VPX_FOLDING inline __m128i load(const uchar* at) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(at)); }

// a times k's low half, plus a's high half times k's high half, plus b: a lane moved forward
// past b and added to it.
VPX_FOLDING inline __m128i fold(__m128i a, __m128i k, __m128i b)
{
    return _mm_xor_si128(_mm_xor_si128(_mm_clmulepi64_si128(a, k, 0x00), _mm_clmulepi64_si128(a, k, 0x11)), b);
}

VPX_FOLDING quint32 crcByFolding(quint32 c, const uchar* p, qsizetype size)
{
    alignas(16) static const quint64 k1k2[] = {0x0154442bd4ull, 0x01c6e41596ull};
    alignas(16) static const quint64 k3k4[] = {0x01751997d0ull, 0x00ccaa009eull};
    alignas(16) static const quint64 k5k0[] = {0x0163cd6124ull, 0};
    alignas(16) static const quint64 poly[] = {0x01db710641ull, 0x01f7011641ull};

    __m128i x1 = _mm_xor_si128(load(p), _mm_cvtsi32_si128(int(c)));
    __m128i x2 = load(p + 16), x3 = load(p + 32), x4 = load(p + 48);
    p += 64;
    size -= 64;
    __m128i k = _mm_load_si128(reinterpret_cast<const __m128i*>(k1k2));
    for (; size >= 64; size -= 64, p += 64) {
        x1 = fold(x1, k, load(p));
        x2 = fold(x2, k, load(p + 16));
        x3 = fold(x3, k, load(p + 32));
        x4 = fold(x4, k, load(p + 48));
    }
    k = _mm_load_si128(reinterpret_cast<const __m128i*>(k3k4));
    x1 = fold(x1, k, x2);
    x1 = fold(x1, k, x3);
    x1 = fold(x1, k, x4);
    for (; size >= 16; size -= 16, p += 16)
        x1 = fold(x1, k, load(p));

    // 128 bits to 64, then Barrett's reduction to the 32 of the register.
    const __m128i low32 = _mm_setr_epi32(~0, 0, ~0, 0);
    x1 = _mm_xor_si128(_mm_srli_si128(x1, 8), _mm_clmulepi64_si128(x1, k, 0x10));
    k = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(k5k0));
    x1 = _mm_xor_si128(_mm_clmulepi64_si128(_mm_and_si128(x1, low32), k, 0x00), _mm_srli_si128(x1, 4));
    k = _mm_load_si128(reinterpret_cast<const __m128i*>(poly));
    __m128i x2b = _mm_clmulepi64_si128(_mm_and_si128(x1, low32), k, 0x10);
    x2b = _mm_clmulepi64_si128(_mm_and_si128(x2b, low32), k, 0x00);
    return quint32(_mm_extract_epi32(_mm_xor_si128(x1, x2b), 1));
}

bool canFold()
{
    static const bool can = [] {
        __builtin_cpu_init(); // harmless when already done; needed if asked before main
        return __builtin_cpu_supports("pclmul") && __builtin_cpu_supports("sse4.1");
    }();
    return can;
}
#endif

} // namespace

quint32 crc(const uchar* p, qsizetype size)
{
    quint32 c = 0xffffffffu;
#ifdef VPX_CRC_BY_FOLDING
    // The program's own pictures are checked at every start: the large chunks by folding.
    if (size >= 64 && canFold()) {
        const qsizetype folded = size & ~qsizetype(15);
        c = crcByFolding(c, p, folded);
        p += folded;
        size -= folded;
    }
#endif
    return crcByTables(c, p, size) ^ 0xffffffffu;
}

// Converted in place, so that the reader's image and a converted copy are never held together.
namespace {
std::atomic<qint64> decodes{0};
} // namespace

qint64 decodeCount() { return decodes.load(std::memory_order_relaxed); }

QImage decode(QImageReader& reader)
{
    decodes.fetch_add(1, std::memory_order_relaxed);
    reader.setAllocationLimit(kAllocationLimit);
    reader.setAutoTransform(true);
    QImage image = reader.read();
    reader.setDevice(nullptr); // a reader may keep its image (the GIF reader does, for the next frame)
    image.convertTo(QImage::Format_ARGB32_Premultiplied);
    return image;
}

QImage readFile(const QString& path)
{
    if (!chunksFitTheFile(path))
        return QImage();
    QImageReader reader(path);
    return decode(reader);
}

} // namespace platform::png
