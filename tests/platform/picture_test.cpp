// Picture files from outside: a damaged or hostile file is refused at once and within a
// little memory, whatever its header declares; a large picture that the limit lets through
// is read with one copy held, and its grey copy with one more.
// Drawn pictures and frames: finer bitmaps read only where they may be drawn, frames the
// same pixels the painter fills.
#include "common/testing.h"

#include "platform/graphics.h"
#include "platform/pngchunks.h"

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtEndian>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <fstream>
#include <string>
#include <type_traits>


// The tests of the stored pixels open their files as the program opens its own pictures.
struct OwnPicturesUnderTest {
    static platform::PicturePtr open(const QString& path) { return open(QStringList{path}); }
    static platform::PicturePtr open(const QStringList& paths) { return platform::Picture::OpenOwn(paths, {}); }
};

namespace {

// The most memory held at once (resident) since the last reset, in megabytes; -1 when the
// system does not let the peak be reset.
bool resetPeak()
{
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
    clear.close();
    return bool(clear);
}

double residentMegabytes(const char* field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(field, 0) == 0)
            return std::stod(line.substr(std::string(field).size())) / 1024.0;
    return -1;
}

// Memory taken beyond what was held at its start, at the most, while `run` ran.
template <class F>
double peakGrowth(F run)
{
    if (!resetPeak())
        return -1;
    const double before = residentMegabytes("VmRSS:");
    run();
    return residentMegabytes("VmHWM:") - before;
}

QByteArray bigEndian(quint32 v)
{
    QByteArray out(4, '\0');
    qToBigEndian(v, out.data());
    return out;
}

// A real PNG of one white pixel: its signature and IHDR (33 bytes), then its other chunks.
QByteArray onePixelPng()
{
    QImage one(1, 1, QImage::Format_ARGB32);
    one.fill(Qt::white);
    QByteArray data;
    QBuffer buf(&data);
    buf.open(QIODevice::WriteOnly);
    one.save(&buf, "PNG");
    return data;
}

QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& data)
{
    const QString path = dir.filePath(name);
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(data);
    return path;
}

TEST(PictureFiles, AChunkLongerThanTheFileIsRefusedAtOnceInLittleMemory)
{
    QTemporaryDir dir;
    const QByteArray head = onePixelPng().left(33); // signature and IHDR
    // The 65-byte file: a text chunk declaring 2 GB, with 24 bytes of it present.
    const auto hostile = [&](quint32 length, const char* type) {
        return head + bigEndian(length) + QByteArray(type) + QByteArray(24, 'a');
    };
    ASSERT_EQ(hostile(0x7fffffff, "tEXt").size(), 65);
    const QByteArray whole = onePixelPng();
    const struct {
        const char* what;
        QByteArray data;
    } cases[] = {
        {"text chunk of 2 GB - 1", hostile(0x7fffffff, "tEXt")},
        {"text chunk of 2 GB, past the largest length", hostile(0x80000000u, "tEXt")},
        {"compressed text of 1 GB", hostile(0x40000000, "zTXt")},
        {"international text of 100 MB", hostile(100'000'000, "iTXt")},
        {"image data of 2 GB - 16", hostile(0x7ffffff0, "IDAT")},
        {"cut off inside its image data", whole.left(whole.indexOf("IDAT") + 8)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = writeFile(dir, QStringLiteral("hostile.png"), c.data);
        platform::PicturePtr pic;
        const qint64 decodes = platform::png::decodeCount();
        const double grew = peakGrowth([&] { pic = platform::Picture::Open(path); });
        EXPECT_EQ(pic, nullptr);
        // Refused from the chunks' heads: no reader was set to decode what is not there.
        EXPECT_EQ(platform::png::decodeCount(), decodes) << "handed to the image reader";
        if (grew >= 0) {
            EXPECT_LT(grew, 16) << "megabytes taken to refuse it";
        }
    }
}

TEST(PictureFiles, SoundPicturesStillOpen)
{
    QTemporaryDir dir;
    QImage image(30, 20, QImage::Format_ARGB32);
    image.fill(QColor(10, 200, 30));
    image.setText(QStringLiteral("Comment"), QString(5000, QLatin1Char('x'))); // a text chunk of its own
    const QString png = dir.filePath(QStringLiteral("sound.png"));
    ASSERT_TRUE(image.save(png));
    QFile f(png);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    ASSERT_TRUE(bytes.contains("tEXt") || bytes.contains("zTXt") || bytes.contains("iTXt"));
    const QString trailing = writeFile(dir, QStringLiteral("trailing.png"), bytes + QByteArray(40, '\0'));
    const QString jpeg = dir.filePath(QStringLiteral("sound.jpg"));
    ASSERT_TRUE(image.save(jpeg));
    for (const QString& path : {png, trailing, jpeg}) {
        SCOPED_TRACE(path);
        const platform::PicturePtr pic = platform::Picture::Open(path);
        ASSERT_TRUE(pic);
        EXPECT_EQ(pic->Width(), 30);
        EXPECT_EQ(pic->Height(), 20);
        EXPECT_EQ(pic->image().format(), QImage::Format_ARGB32_Premultiplied);
        const QColor c = pic->image().pixelColor(15, 10);
        EXPECT_NEAR(c.green(), 200, 3);
    }
}

// A 35-byte GIF of 8000 x 8000 pixels: within the limit, so it is read, at 244 MB a copy.
QByteArray bigGif()
{
    QByteArray gif("GIF89a");
    const auto word = [&gif](quint16 v) { gif += char(v & 0xff), gif += char(v >> 8); };
    word(8000), word(8000);
    gif += QByteArray("\x80\x00\x00", 3);             // a table of two colours
    gif += QByteArray("\x00\x00\x00\xff\xff\xff", 6); // black, white
    gif += ',';
    word(0), word(0), word(8000), word(8000);
    gif += '\0';
    gif += QByteArray("\x02\x02\x2c\x00\x00", 5); // code size 2: clear, end
    gif += ';';
    return gif;
}

TEST(PictureFiles, ALargePictureIsHeldOnceAndItsGreyCopyOnceMore)
{
    QTemporaryDir dir;
    const QByteArray gif = bigGif();
    ASSERT_EQ(gif.size(), 35);
    const QString path = writeFile(dir, QStringLiteral("big.gif"), gif);
    const double copy = 8000.0 * 8000 * 4 / (1024 * 1024);
    platform::PicturePtr pic;
    const double opening = peakGrowth([&] { pic = platform::Picture::Open(path); });
    std::printf("8000 x 8000 GIF: opened in %.0f MB at the most\n", opening);
    ASSERT_TRUE(pic);
    EXPECT_EQ(pic->Width(), 8000);
    EXPECT_EQ(pic->Height(), 8000);
    platform::PicturePtr grey;
    const double greying = peakGrowth([&] { grey = pic->greyscale(); });
    std::printf("its grey copy: %.0f MB at the most\n", greying);
    ASSERT_TRUE(grey);
    EXPECT_EQ(grey->Width(), 8000);
    if (opening < 0)
        GTEST_SKIP() << "the system keeps no resettable peak of memory";
    // The reader's image and a converted copy were held together (two copies), and the grey
    // copy took four more beside the picture.
    EXPECT_LT(opening, 1.2 * copy) << "megabytes to open";
    EXPECT_LT(greying, 1.2 * copy) << "megabytes to make the grey copy";
}

// The grey copy, made a band of rows at a time, is the one a whole-picture conversion gives.
TEST(PictureFiles, GreyCopyIsTheWholePictureConversion)
{
    platform::Picture pic(37, 150); // more rows than one band, and a band cut short
    auto* random = QRandomGenerator::global();
    for (int y = 0; y < pic.Height(); ++y)
        for (int x = 0; x < pic.Width(); ++x)
            pic.image().setPixelColor(x, y, QColor(random->bounded(256), random->bounded(256), random->bounded(256), random->bounded(256)));
    const QImage& source = pic.image();
    QImage expected = source.convertToFormat(QImage::Format_Grayscale8).convertToFormat(QImage::Format_ARGB32);
    const QImage alpha = source.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x) {
            const QRgb g = expected.pixel(x, y);
            expected.setPixel(x, y, qRgba(qRed(g), qGreen(g), qBlue(g), qAlpha(alpha.pixel(x, y))));
        }
    expected.convertTo(QImage::Format_ARGB32_Premultiplied);
    const auto grey = pic.greyscale();
    ASSERT_TRUE(grey);
    EXPECT_EQ(grey->image(), expected);
}

} // namespace

namespace {

// A picture of 40 x 30 in one colour, written to `path`.
void writeFlat(const QString& path, int scale, const QColor& colour)
{
    QImage img(40 * scale, 30 * scale, QImage::Format_ARGB32);
    img.fill(colour);
    ASSERT_TRUE(img.save(path, "PNG"));
}

} // namespace

TEST(PictureDrawing, FinerBitmapsAreReadOnlyWhereTheyMayBeDrawn)
{
    QTemporaryDir dir;
    const QString one = dir.filePath("p.png"), two = dir.filePath("p@2x.png");
    struct Case {
        const char* what;
        double dpr;
        bool recording;
        bool readAtDraw;
    };
    for (const Case& c : {Case{"one pixel per unit", 1.0, false, false}, Case{"a dense device", 2.0, false, true},
                          Case{"a recording", 1.0, true, true}}) {
        writeFlat(one, 1, Qt::red);
        writeFlat(two, 2, Qt::green);
        const platform::PicturePtr pic = platform::Picture::Open(QStringList{one, two});
        ASSERT_TRUE(pic);
        QImage target(80, 60, QImage::Format_ARGB32_Premultiplied);
        target.setDevicePixelRatio(c.dpr);
        QPainter painter(&target);
        platform::Graphics g(&painter, 80 / c.dpr, 60 / c.dpr);
        g.setRecording(c.recording);
        g.DrawPicture(*pic, 0, 0);
        painter.end();
        // A bitmap read when drawn keeps its colour; one left unread is read from the file
        // as it is now.
        writeFlat(two, 2, Qt::blue);
        EXPECT_EQ(pic->bitmapFor(2).pixelColor(3, 3), c.readAtDraw ? QColor(Qt::green) : QColor(Qt::blue)) << c.what;
        if (c.dpr >= 1.5) {
            EXPECT_EQ(target.pixelColor(5, 5), QColor(Qt::green)) << c.what;
        }
        if (c.recording) {
            ASSERT_EQ(g.ops().size(), 1u);
            ASSERT_TRUE(g.ops()[0].bitmaps);
            EXPECT_FALSE(g.ops()[0].bitmaps->image2x.isNull()) << "a recording keeps the finer bitmap for its replay";
        }
    }
}

TEST(PictureDrawing, FramesSetTheSamePixelsAsThePainterFillsThem)
{
    struct Case {
        double x, y, w, h, pen;
        QColor colour;
        double transparency;
    };
    const Case cases[] = {
        {3, 4, 20, 12, 1, QColor(10, 20, 30), 0},     {0, 0, 50, 40, 2, QColor(255, 255, 255), 0},
        {-5, 30, 30, 20, 1, QColor(0, 90, 200), 0},  {45, -3, 10, 10, 2, QColor(200, 0, 0), 0},
        {5, 5, 20, 20, 1, QColor(0, 0, 255, 100), 0}, {6, 6, 18, 18, 2, QColor(0, 128, 0), 40},
    };
    for (const Case& c : cases) {
        platform::Picture pic(50, 40, QColor(250, 240, 200));
        platform::Graphics& g = pic.graphics();
        g.ForeColor = c.colour;
        g.PenWidth = c.pen;
        g.PenHeight = c.pen;
        g.Transparency = c.transparency;
        g.DrawRect(c.x, c.y, c.w, c.h);
        pic.flush();

        QImage expected(50, 40, QImage::Format_ARGB32_Premultiplied);
        expected.fill(QColor(250, 240, 200));
        QPainter p(&expected);
        p.setOpacity(1.0 - c.transparency / 100.0);
        const double pw = c.pen;
        p.fillRect(QRectF(c.x, c.y, c.w, pw), c.colour);
        p.fillRect(QRectF(c.x, c.y + c.h - pw, c.w, pw), c.colour);
        p.fillRect(QRectF(c.x, c.y + pw, pw, c.h - 2 * pw), c.colour);
        p.fillRect(QRectF(c.x + c.w - pw, c.y + pw, pw, c.h - 2 * pw), c.colour);
        p.end();
        EXPECT_EQ(pic.image(), expected) << c.x << "," << c.y << " " << c.colour.name(QColor::HexArgb).toStdString();
    }
}

TEST(PictureDrawing, APictureStillBeingDrawnOnIsDrawnAsItStands)
{
    // A canvas's picture keeps its painter between paints; drawn on the screen, it is read
    // where it is, and a copy landing on whole pixels unscaled is taken without smoothing:
    // the pixels are those of a smoothed drawing of a copy of it, whatever the case.
    platform::Picture source(40, 30, QColor(250, 240, 200));
    platform::Graphics& sg = source.graphics();
    sg.ForeColor = QColor(0, 90, 200, 160);
    sg.FillRect(5, 4, 22, 15);
    sg.ForeColor = QColor(200, 0, 0);
    sg.DrawLine(0, 29, 39, 0);
    sg.DrawRect(1, 1, 38, 28);

    struct Case {
        const char* what;
        double x, y, w, h, transparency;
    };
    for (const Case& c : {Case{"unscaled on whole pixels", 3, 4, 40, 30, 0}, Case{"between pixels", 2.5, 3.5, 40, 30, 0},
                          Case{"scaled", 1, 2, 61, 44, 0}, Case{"unscaled, see-through", 7, 1, 40, 30, 40},
                          Case{"scaled, see-through", 0, 0, 33, 50, 80}}) {
        platform::Picture target(70, 55, QColor(20, 200, 20));
        platform::Graphics& g = target.graphics();
        g.Transparency = c.transparency;
        g.DrawPicture(source, c.x, c.y, c.w, c.h);
        target.flush();

        QImage expected(70, 55, QImage::Format_ARGB32_Premultiplied);
        expected.fill(QColor(20, 200, 20));
        QPainter p(&expected);
        p.setOpacity(1.0 - c.transparency / 100.0);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(QRectF(c.x, c.y, c.w, c.h), source.image().copy(), QRectF(0, 0, 40, 30));
        p.end();
        EXPECT_EQ(target.image(), expected) << c.what;
    }
    // The source is still drawn on afterwards.
    sg.ForeColor = QColor(1, 2, 3);
    sg.FillRect(0, 0, 2, 2);
    source.flush();
    EXPECT_EQ(source.image().pixelColor(0, 0), QColor(1, 2, 3));
}

// Pictures stored with their pixels ready to draw: opened as the very pixels of the PNG they
// carry, a file whose image changed since opened as its PNG, a cut or damaged one refused or
// read as its PNG, never read past its end.
namespace {

// What a reader of the PNG in `path` gets, in the format pictures hold.
QImage decodedPng(const QString& path)
{
    QImageReader reader(path);
    QImage image = reader.read();
    image.convertTo(QImage::Format_ARGB32_Premultiplied);
    return image;
}

QByteArray contents(const QString& path)
{
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
}

// A picture of `w` x `h` in random colours, some of them translucent (their premultiplied
// pixels are not the PNG's own numbers).
QImage randomImage(int w, int h, quint32 seed)
{
    QRandomGenerator random(seed);
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixelColor(x, y, QColor(random.bounded(256), random.bounded(256), random.bounded(256), random.bounded(256)));
    return image;
}

// The messages Qt's readers log while `run` runs (libpng's complaints among them).
QStringList& logged()
{
    static QStringList list;
    return list;
}

template <class F>
QStringList messagesOf(F run)
{
    logged().clear();
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& m) { logged() << m; });
    run();
    qInstallMessageHandler(previous);
    return logged();
}

constexpr int kPixelsChunk = 33; // where the stored pixels' chunk starts: after the PNG's header
constexpr int kPixels = kPixelsChunk + 8 + 16; // where its pixels start

} // namespace

TEST(PictureStore, OpensAsTheVeryPixelsOfThePngItCarries)
{
    QTemporaryDir dir;
    QImage flat(40, 30, QImage::Format_RGB32);
    flat.fill(QColor(10, 200, 30));
    QImage clear(7, 5, QImage::Format_ARGB32);
    clear.fill(Qt::transparent);
    const struct {
        const char* what;
        QImage image;
    } cases[] = {
        {"translucent, random", randomImage(37, 23, 1)},
        {"opaque, one colour", flat},
        {"wholly transparent", clear},
        {"one pixel", randomImage(1, 1, 2)},
        {"wider than tall, odd", randomImage(301, 3, 3)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = dir.filePath(QStringLiteral("stored.png"));
        ASSERT_TRUE(platform::Picture::Store(c.image, path));
        const QByteArray bytes = contents(path);
        ASSERT_EQ(bytes.mid(kPixelsChunk + 4, 4), QByteArray("vxPX")) << "the pixels follow the PNG's header";
        // Any reader takes the file as a sound PNG (libpng checks every chunk's CRC).
        QImage png;
        EXPECT_EQ(messagesOf([&] { png = decodedPng(path); }), QStringList());
        ASSERT_FALSE(png.isNull());
        EXPECT_EQ(png.size(), c.image.size());
        for (const auto& pic : {platform::Picture::Open(path), OwnPicturesUnderTest::open(path)}) {
            ASSERT_TRUE(pic);
            EXPECT_EQ(pic->image().format(), QImage::Format_ARGB32_Premultiplied);
            EXPECT_EQ(pic->image(), png);
        }
    }
}

namespace {

// The CRC-32 of PNG chunks, a bit at a time: to forge a chunk whose check holds.
quint32 slowCrc(const QByteArray& bytes)
{
    quint32 c = 0xffffffffu;
    for (const char b : bytes) {
        c ^= uchar(b);
        for (int k = 0; k < 8; ++k)
            c = (c & 1) ? 0xedb88320u ^ (c >> 1) : c >> 1;
    }
    return c ^ 0xffffffffu;
}

// `file` with the stored pixels' chunk (of a `w` x `h` picture) given a check that holds
// for what it now holds.
QByteArray withPixelsCheckMended(QByteArray file, int w, int h)
{
    const int typeAndData = 4 + 16 + w * h * 4;
    qToBigEndian(slowCrc(file.mid(kPixelsChunk + 4, typeAndData)), file.data() + kPixelsChunk + 4 + typeAndData);
    return file;
}

// The stored pixels' chunk from its type on, for a `w` x `h` picture in one colour, with
// the fingerprint the chunks of `png` give (FNV-1a over their checks), and its own check.
QByteArray forgedPixelsChunk(const QByteArray& png, int w, int h, QRgb premultiplied)
{
    quint32 hash = 2166136261u;
    for (int at = 8; at + 12 <= png.size();) {
        const quint32 length = qFromBigEndian<quint32>(png.constData() + at);
        for (int k = 0; k < 4; ++k)
            hash = (hash ^ uchar(png[at + 8 + int(length) + k])) * 16777619u;
        if (png.mid(at + 4, 4) == "IEND")
            break;
        at += int(length) + 12;
    }
    QByteArray chunk = QByteArray("vxPX") + bigEndian(1) + bigEndian(quint32(w)) + bigEndian(quint32(h)) + bigEndian(hash);
    for (int k = 0; k < w * h; ++k) {
        char word[4];
        qToLittleEndian<quint32>(premultiplied, word);
        chunk.append(word, 4);
    }
    return bigEndian(quint32(chunk.size() - 4)) + chunk + bigEndian(slowCrc(chunk));
}

} // namespace

TEST(PictureStore, ChunkCheckIsTheCrcOfPng)
{
    const QByteArray nine("123456789");
    EXPECT_EQ(platform::png::crc(reinterpret_cast<const uchar*>(nine.constData()), nine.size()), 0xcbf43926u);
    QRandomGenerator random(7);
    // Long runs are checked 64 bytes a step and what is left over 16 and then 1 at a time:
    // sizes on each side of those steps, from starts at each alignment.
    for (const int size : {0, 1, 7, 8, 9, 15, 16, 17, 63, 64, 65, 79, 80, 81, 127, 128, 129, 143, 1000, 4099, 262164}) {
        QByteArray bytes(size + 3, '\0');
        for (char& b : bytes)
            b = char(random.bounded(256));
        for (const int start : {0, 1, 3}) {
            const QByteArray part = bytes.mid(start, size);
            EXPECT_EQ(platform::png::crc(reinterpret_cast<const uchar*>(bytes.constData()) + start, size), slowCrc(part))
                << size << " from " << start;
        }
    }
    const QByteArray ones(200, '\xff'), zeros(200, '\0');
    for (const QByteArray& bytes : {ones, zeros})
        EXPECT_EQ(platform::png::crc(reinterpret_cast<const uchar*>(bytes.constData()), bytes.size()), slowCrc(bytes));
}

// Every viewer shows a file by its image data: so does every file a user chooses here, and a
// damaged one is refused, whatever stored pixels it carries.
TEST(PictureStore, AUsersFileIsShownByItsImageDataAlone)
{
    QTemporaryDir dir;
    constexpr int w = 12, h = 9;
    QImage red(w, h, QImage::Format_ARGB32);
    red.fill(QColor(255, 0, 0));
    QByteArray redPng;
    {
        QBuffer buffer(&redPng);
        buffer.open(QIODevice::WriteOnly);
        ASSERT_TRUE(red.save(&buffer, "PNG"));
    }
    // A red PNG carrying stored pixels of green whose check and fingerprint hold.
    const QByteArray greenInside = redPng.left(kPixelsChunk) + forgedPixelsChunk(redPng, w, h, 0xff00ff00u) + redPng.mid(kPixelsChunk);

    const QString storedPath = dir.filePath(QStringLiteral("stored.png"));
    ASSERT_TRUE(platform::Picture::Store(red, storedPath));
    const QByteArray stored = contents(storedPath);
    const int idat = stored.indexOf("IDAT");
    ASSERT_GT(idat, kPixels);
    QByteArray imageDataFlipped = stored;
    imageDataFlipped[idat + 4 + 2] = char(imageDataFlipped[idat + 4 + 2] ^ 0x40);
    QByteArray pixelsFlipped = stored;
    pixelsFlipped[kPixels + 5] = char(pixelsFlipped[kPixels + 5] ^ 0x40); // the second pixel's green

    const struct {
        const char* what;
        QByteArray data;
        bool opens; // as red
    } cases[] = {
        {"a red PNG carrying green stored pixels", greenInside, true},
        {"a stored file, one byte of its image data flipped", imageDataFlipped, false},
        {"a stored file, one byte of its stored pixels flipped", pixelsFlipped, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = writeFile(dir, QStringLiteral("chosen.png"), c.data);
        for (const auto& pic : {platform::Picture::Open(path), platform::Picture::Open(QStringList{path})}) {
            if (!c.opens) {
                EXPECT_EQ(pic, nullptr);
                continue;
            }
            ASSERT_TRUE(pic);
            EXPECT_EQ(pic->image().pixel(0, 0), 0xffff0000u);
            EXPECT_EQ(pic->image().pixel(1, 0), 0xffff0000u);
            EXPECT_EQ(pic->image().pixel(w - 1, h - 1), 0xffff0000u);
        }
    }
}

// The program's own files: their stored pixels are taken as they are, with no decoding, while
// their check holds and the rest of the file is unchanged; otherwise the PNG's own are read.
TEST(PictureStore, OwnPicturesTakeTheirStoredPixelsOnlyWhileTheyHold)
{
    QTemporaryDir dir;
    const QString a = dir.filePath(QStringLiteral("a.png")), b = dir.filePath(QStringLiteral("b.png"));
    ASSERT_TRUE(platform::Picture::Store(randomImage(20, 10, 4), a));
    ASSERT_TRUE(platform::Picture::Store(randomImage(20, 10, 5), b));
    const QByteArray first = contents(a), second = contents(b);
    const int afterPixels = kPixelsChunk + 12 + 16 + 20 * 10 * 4;
    ASSERT_EQ(first.left(kPixelsChunk), second.left(kPixelsChunk)) << "the same header";
    const auto own = [](const QString& path) { return OwnPicturesUnderTest::open(path); };

    // A pixel changed in the file, its check mended: it shows, so nothing was decoded.
    QByteArray marked = first;
    marked[kPixels] = char(0x11), marked[kPixels + 1] = char(0x22), marked[kPixels + 2] = char(0x33), marked[kPixels + 3] = char(0x44);
    const platform::PicturePtr taken = own(writeFile(dir, QStringLiteral("marked.png"), withPixelsCheckMended(marked, 20, 10)));
    ASSERT_TRUE(taken);
    EXPECT_EQ(taken->image().pixel(0, 0), 0x44332211u);

    // The same pixel changed with the check left as it was: the PNG's own pixels.
    const platform::PicturePtr unchecked = own(writeFile(dir, QStringLiteral("unchecked.png"), marked));
    ASSERT_TRUE(unchecked);
    EXPECT_EQ(unchecked->image(), decodedPng(a));

    // An editor that changed the image but kept the pixels: the file's own image is read.
    const QString edited = writeFile(dir, QStringLiteral("edited.png"), first.left(afterPixels) + second.mid(afterPixels));
    const platform::PicturePtr pic = own(edited);
    ASSERT_TRUE(pic);
    EXPECT_EQ(pic->image(), decodedPng(b));
    EXPECT_NE(pic->image(), decodedPng(a));
}

TEST(PictureStore, ACutOrDamagedFileIsRefusedOrReadAsItsPng)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sound.png"));
    ASSERT_TRUE(platform::Picture::Store(randomImage(64, 48, 6), path));
    const QByteArray sound = contents(path);
    const QImage png = decodedPng(path);
    const int afterPixels = kPixelsChunk + 12 + 16 + 64 * 48 * 4;
    // The file with fields of the stored pixels' chunk (from its length on) set otherwise.
    const auto fields = [&sound](std::initializer_list<std::pair<int, quint32>> set) {
        QByteArray out = sound;
        for (const auto& [at, value] : set)
            qToBigEndian(value, out.data() + kPixelsChunk + at);
        return out;
    };
    enum { kLength = 0, kFormat = 8, kWidth = 12, kHeight = 16, kFingerprint = 20 };
    const struct {
        const char* what;
        QByteArray data;
        bool opens; // as the PNG's own pixels
    } cases[] = {
        {"cut inside the stored pixels", sound.left(kPixels + 1000), false},
        {"cut after the first row of pixels", sound.left(kPixels + 64 * 4), false},
        {"cut after the stored fields", sound.left(kPixels), false},
        {"cut just after the stored pixels", sound.left(afterPixels), false},
        {"cut inside the image data", sound.left(afterPixels + 100), false},
        {"pixels claimed longer than the file", fields({{kLength, 0x7ffffff0u}}), false},
        {"a width beyond the stored pixels", fields({{kWidth, 65}}), true},
        {"a height beyond the stored pixels", fields({{kHeight, 4000}}), true},
        {"a larger picture than the header's, its length to match",
         fields({{kWidth, 65535}, {kLength, 16 + 65535u * 48 * 4}}), false},
        {"the header's size, fewer pixels stored", fields({{kLength, 16 + 64 * 47 * 4}}), false},
        {"pixels of another form", fields({{kFormat, 2}}), true},
        {"a fingerprint of another file", fields({{kFingerprint, 12345}}), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = writeFile(dir, QStringLiteral("damaged.png"), c.data);
        for (const auto& pic : {platform::Picture::Open(path), OwnPicturesUnderTest::open(path)}) {
            if (!c.opens) {
                EXPECT_EQ(pic, nullptr);
                continue;
            }
            ASSERT_TRUE(pic);
            EXPECT_EQ(pic->image(), png);
        }
    }
}

// The program's own pictures are the only files whose stored pixels are taken: the reader of
// those pixels has no name outside its own file, and its one way in asks for a key that only
// the program's picture store can make, so no other file reaches it, by a call or by taking its
// address.
TEST(PictureStore, OnlyTheProgramsOwnPicturesAreOpenedAsItsOwn)
{
    static_assert(!std::is_default_constructible_v<platform::OwnPictureKey>,
                  "a key to the stored pixels is made by the picture store alone");
    QStringList openers, makers;
    QDirIterator it(QStringLiteral(VPX_SOURCE_DIR "/src"), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray text = f.readAll();
        const QString name = QDir(QStringLiteral(VPX_SOURCE_DIR "/src")).relativeFilePath(path);
        const bool declares = name == QLatin1String("platform/picture.h") || name == QLatin1String("platform/storedpixels.cpp");
        if (text.contains("OpenOwn") && !declares)
            openers << name;
        // The key's friends: a file that defined one of them could make keys of its own.
        if ((text.contains("OwnFiles") || text.contains("OwnPicturesUnderTest")) && name != QLatin1String("platform/picture.h"))
            makers << name;
        if (name != QLatin1String("platform/storedpixels.cpp")) {
            EXPECT_FALSE(text.contains("storedPixels(")) << name.toStdString();
        }
    }
    EXPECT_EQ(openers, QStringList{QStringLiteral("gallery/apppictures.cpp")});
    EXPECT_EQ(makers, QStringList{QStringLiteral("gallery/apppictures.cpp")});
}

// The program's own pictures start with no decoding: their stored pixels, checked, are taken
// as they are, finer bitmaps too, where a PNG without them (or any file opened as any file) is
// decoded at every open. The decodes are counted, so this holds on any machine; what the
// stored pixels save in time is counted in bench/.
TEST(PictureStore, OwnPicturesOpenWithNoDecoding)
{
    QTemporaryDir dir;
    const QImage image = randomImage(512, 512, 9);
    const QString own = dir.filePath(QStringLiteral("own.png"));
    const QString own2x = dir.filePath(QStringLiteral("own@2x.png"));
    const QString plain = dir.filePath(QStringLiteral("plain.png"));
    ASSERT_TRUE(platform::Picture::Store(image, own));
    ASSERT_TRUE(platform::Picture::Store(randomImage(1024, 1024, 10), own2x));
    ASSERT_TRUE(image.save(plain, "PNG"));
    const auto asOwn = [](const QStringList& paths) { return OwnPicturesUnderTest::open(paths); };
    const auto asAny = [](const QStringList& paths) { return platform::Picture::Open(paths); };
    const struct {
        const char* what;
        platform::PicturePtr (*open)(const QStringList&);
        QStringList paths;
        int decodes; // at each open, the finer bitmap drawn
    } cases[] = {
        {"the program's own picture, as its own", asOwn, {own}, 0},
        {"the program's own picture and its finer bitmap, as its own", asOwn, {own, own2x}, 0},
        {"a PNG with no stored pixels, as the program's own", asOwn, {plain}, 1},
        {"the program's own picture, as any file", asAny, {own}, 1},
        {"the program's own picture and its finer bitmap, as any file", asAny, {own, own2x}, 2},
        {"a PNG with no stored pixels, as any file", asAny, {plain}, 1},
    };
    // What a reader of the PNG gets, read by the decoder itself.
    QImageReader reader(plain, "PNG");
    const QImage decoded = platform::png::decode(reader);
    ASSERT_FALSE(decoded.isNull());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const qint64 before = platform::png::decodeCount();
        for (int k = 0; k < 3; ++k) {
            const platform::PicturePtr pic = c.open(c.paths);
            ASSERT_TRUE(pic);
            EXPECT_EQ(pic->image(), decoded);
            if (c.paths.size() > 1) {
                EXPECT_EQ(pic->image2x().size(), QSize(1024, 1024));
            }
        }
        EXPECT_EQ(platform::png::decodeCount() - before, 3 * c.decodes);
    }
}
