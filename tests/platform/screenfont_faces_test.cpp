// Blank letters are found in the face's glyph entries, not drawn: faces made here, whose glyphs
// store no outline (the way a face leaves a letter it claims undrawn), a bare header with no
// contour, or a square, stand beside the installed faces, whose answers are held against the
// drawn ink letter by letter.
#include "platform/screenfont.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <QtEndian>

#include <map>
#include <vector>

namespace {

// ---- a TrueType face made byte by byte ----

enum class PlantedGlyphs {
    NoData, // every letter's entry is as long as nothing: no outline stored
    BareHeader, // a glyph header of no contour and an empty box, and nothing else
    Square, // a filled square
};

class SfntBytes {
public:
    void u8(int v) { bytes_.append(static_cast<char>(v & 0xff)); }
    void u16(int v)
    {
        u8(v >> 8);
        u8(v);
    }
    void u32(quint32 v)
    {
        u16(static_cast<int>(v >> 16));
        u16(static_cast<int>(v & 0xffff));
    }
    void pad4()
    {
        while (bytes_.size() % 4)
            u8(0);
    }
    QByteArray take() { return std::exchange(bytes_, {}); }
    qsizetype size() const { return bytes_.size(); }

private:
    QByteArray bytes_;
};

QByteArray plantedGlyph(PlantedGlyphs kind)
{
    SfntBytes g;
    switch (kind) {
    case PlantedGlyphs::NoData:
        break;
    case PlantedGlyphs::BareHeader:
        for (int v : {0, 0, 0, 0, 0})
            g.u16(v);
        break;
    case PlantedGlyphs::Square:
        // One contour of four points on the curve, each coordinate a 16-bit step.
        for (int v : {1, 50, 0, 450, 600})
            g.u16(v);
        g.u16(3); // the contour's last point
        g.u16(0); // no instructions
        for (int i = 0; i < 4; ++i)
            g.u8(0x01);
        for (int dx : {50, 400, 0, -400})
            g.u16(dx & 0xffff);
        for (int dy : {0, 0, 600, 0})
            g.u16(dy & 0xffff);
        break;
    }
    g.pad4();
    return g.take();
}

// A face named `family` that maps each of `letters` (characters of the Basic Multilingual
// Plane, in code order) to a glyph of `kind`; glyph 0, the face's mark of a missing letter,
// is a square.
QByteArray plantedFace(const QString& family, const QString& letters, PlantedGlyphs kind)
{
    const int glyphs = static_cast<int>(letters.size()) + 1;
    std::map<QByteArray, QByteArray> tables;
    SfntBytes t;

    std::vector<QByteArray> outlines{plantedGlyph(PlantedGlyphs::Square)};
    for (int i = 1; i < glyphs; ++i)
        outlines.push_back(plantedGlyph(kind));
    QByteArray glyf;
    t.u32(0);
    for (const QByteArray& o : outlines) {
        glyf += o;
        t.u32(static_cast<quint32>(glyf.size()));
    }
    tables["loca"] = t.take();
    tables["glyf"] = glyf;

    // head: version, revision, checksum adjustment, magic, flags, units per em, dates, box,
    // style, smallest size, direction hint, long offsets, glyph data format.
    t.u32(0x00010000);
    t.u32(0x00010000);
    t.u32(0);
    t.u32(0x5F0F3CF5);
    t.u16(0x000B);
    t.u16(1000);
    for (int i = 0; i < 4; ++i)
        t.u32(0);
    for (int v : {0, -200, 1000, 800, 0, 8, 2, 1, 0})
        t.u16(v & 0xffff);
    tables["head"] = t.take();

    // hhea: ascender 800, descender -200, and every glyph's own advance.
    t.u32(0x00010000);
    for (int v : {800, -200, 0, 600, 0, 0, 600, 1, 0, 0, 0, 0, 0, 0, 0})
        t.u16(v & 0xffff);
    t.u16(glyphs);
    tables["hhea"] = t.take();
    for (int i = 0; i < glyphs; ++i) {
        t.u16(600);
        t.u16(50);
    }
    tables["hmtx"] = t.take();

    t.u32(0x00010000);
    t.u16(glyphs);
    // The most points and contours a glyph has, two zones, no programs or parts.
    for (int v : {4, 1, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0})
        t.u16(v);
    tables["maxp"] = t.take();

    // cmap: one Windows Unicode subtable of format 4, a segment for each letter.
    const int segments = static_cast<int>(letters.size()) + 1;
    t.u16(0);
    t.u16(1);
    t.u16(3);
    t.u16(1);
    t.u32(12);
    t.u16(4);
    t.u16(16 + 8 * segments);
    t.u16(0);
    t.u16(2 * segments);
    int power = 1, log2 = 0;
    while (power * 2 <= segments) {
        power *= 2;
        ++log2;
    }
    t.u16(2 * power);
    t.u16(log2);
    t.u16(2 * segments - 2 * power);
    for (const QChar c : letters)
        t.u16(c.unicode());
    t.u16(0xffff);
    t.u16(0);
    for (const QChar c : letters)
        t.u16(c.unicode());
    t.u16(0xffff);
    for (int i = 0; i < letters.size(); ++i)
        t.u16((i + 1 - letters[i].unicode()) & 0xffff);
    t.u16(1);
    for (int i = 0; i < segments; ++i)
        t.u16(0);
    tables["cmap"] = t.take();

    // name: family, style, full name and PostScript name, in UTF-16 for Windows.
    const QString names[] = {family, QStringLiteral("Regular"), family, QString(family).remove(QLatin1Char(' '))};
    const int ids[] = {1, 2, 4, 6};
    t.u16(0);
    t.u16(4);
    t.u16(6 + 12 * 4);
    int offset = 0;
    for (int i = 0; i < 4; ++i) {
        for (int v : {3, 1, 0x409, ids[i], static_cast<int>(2 * names[i].size()), offset})
            t.u16(v);
        offset += static_cast<int>(2 * names[i].size());
    }
    for (const QString& n : names)
        for (const QChar c : n)
            t.u16(c.unicode());
    tables["name"] = t.take();

    t.u32(0x00030000);
    for (int i = 0; i < 7; ++i)
        t.u32(0);
    tables["post"] = t.take();

    // OS/2 of version 4: regular weight, Latin ranges and code page.
    t.u16(4);
    for (int v : {600, 400, 5, 0, 650, 700, 0, 140, 650, 700, 0, 480, 50, 250, 0})
        t.u16(v & 0xffff);
    for (int i = 0; i < 10; ++i)
        t.u8(0);
    for (quint32 v : {0x0000000Fu, 0u, 0u, 0u})
        t.u32(v);
    t.u32(0x56505821);
    for (int v : {0x40, 0x20, 0xffff, 800, -200 & 0xffff, 0, 800, 200})
        t.u16(v);
    t.u32(1);
    t.u32(0);
    for (int v : {500, 700, 0, 0x20, 0})
        t.u16(v);
    tables["OS/2"] = t.take();

    // The directory, then the tables in the order it names them.
    const int count = static_cast<int>(tables.size());
    int power2 = 1, log22 = 0;
    while (power2 * 2 <= count) {
        power2 *= 2;
        ++log22;
    }
    SfntBytes font;
    font.u32(0x00010000);
    font.u16(count);
    font.u16(16 * power2);
    font.u16(log22);
    font.u16(16 * count - 16 * power2);
    quint32 at = 12 + 16 * count;
    for (const auto& [tag, data] : tables) {
        for (const char c : tag)
            font.u8(c);
        font.u32(0);
        font.u32(at);
        font.u32(static_cast<quint32>(data.size()));
        at += static_cast<quint32>((data.size() + 3) / 4 * 4);
    }
    QByteArray out = font.take();
    for (const auto& [tag, data] : tables) {
        out += data;
        while (out.size() % 4)
            out.append('\0');
    }
    return out;
}

// A made face installed for the test's run, and taken away after it.
class PlantedFace {
public:
    PlantedFace(const QString& family, const QString& letters, PlantedGlyphs kind)
        : id_(QFontDatabase::addApplicationFontFromData(plantedFace(family, letters, kind)))
    {
    }
    ~PlantedFace() { QFontDatabase::removeApplicationFont(id_); }
    PlantedFace(const PlantedFace&) = delete;
    PlantedFace& operator=(const PlantedFace&) = delete;
    QString family() const
    {
        const QStringList f = QFontDatabase::applicationFontFamilies(id_);
        return f.isEmpty() ? QString() : f.first();
    }

private:
    int id_;
};

// The application font for one test, put back after it.
class PlantedApplicationFont {
public:
    explicit PlantedApplicationFont(const QStringList& families) : saved_(QApplication::font())
    {
        QFont f = saved_;
        f.setFamilies(families);
        QApplication::setFont(f);
    }
    ~PlantedApplicationFont() { QApplication::setFont(saved_); }
    PlantedApplicationFont(const PlantedApplicationFont&) = delete;
    PlantedApplicationFont& operator=(const PlantedApplicationFont&) = delete;

private:
    QFont saved_;
};

// ---- the ink, as the window would draw each letter ----

bool inkedGlyph(const QRawFont& face, quint32 glyph)
{
    const QImage alpha = face.alphaMapForGlyph(glyph, QRawFont::PixelAntialiasing);
    for (int y = 0; y < alpha.height(); ++y)
        for (int x = 0; x < alpha.bytesPerLine(); ++x)
            if (alpha.constScanLine(y)[x] != 0)
                return true;
    return false;
}

bool inkedAsDrawn(const QFont& font, QChar c)
{
    QFont f = font;
    f.setPixelSize(24);
    QImage image(72, 72, QImage::Format_Grayscale8);
    image.fill(255);
    {
        QPainter p(&image);
        p.setFont(f);
        p.setPen(Qt::black);
        p.drawText(image.rect(), Qt::AlignCenter, QString(c));
    }
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.constScanLine(y)[x] != 255)
                return true;
    return false;
}

// The letters `font` draws without ink, found by drawing them: a letter its first face
// claims by that face's glyph at 24 pixels, another with the faces the font falls back on.
QString blanksByInk(const QFont& font, const QString& letters)
{
    QFont single = font;
    single.setPixelSize(24);
    single.setStyleStrategy(QFont::NoFontMerging);
    const QRawFont face = QRawFont::fromFont(single);
    QString out;
    for (const QChar c : letters) {
        const QList<quint32> glyph = face.glyphIndexesForString(QString(c));
        const bool claimed = !glyph.isEmpty() && glyph.first() != 0;
        if (claimed ? !inkedGlyph(face, glyph.first()) : !inkedAsDrawn(font, c))
            out += c;
    }
    return out;
}

const QString kPlantedLetters = QStringLiteral("ABǎǐǒǔ");

TEST(ScreenFontFaces, AFaceWhoseGlyphsHoldNoOutlineIsFoundBlankAndADrawingFaceGoesFirst)
{
    struct Case {
        const char* family;
        PlantedGlyphs kind;
        QString blanks;
    };
    const Case cases[] = {
        {"Vpx Planted No Data", PlantedGlyphs::NoData, kPlantedLetters},
        {"Vpx Planted Bare Header", PlantedGlyphs::BareHeader, kPlantedLetters},
        {"Vpx Planted Square", PlantedGlyphs::Square, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.family);
        const PlantedFace planted(QString::fromLatin1(c.family), kPlantedLetters, c.kind);
        ASSERT_EQ(planted.family(), QString::fromLatin1(c.family)) << "the made face is installed";
        const QFont font(planted.family());
        ASSERT_EQ(QRawFont::fromFont(font).familyName(), planted.family());
        // The drawn ink agrees: the made glyphs are what they were made to be.
        ASSERT_EQ(blanksByInk(font, kPlantedLetters), c.blanks);
        EXPECT_EQ(platform::blankLetters(font, kPlantedLetters), c.blanks);

        const PlantedApplicationFont application({planted.family()});
        const QString put = platform::makeApplicationFontDraw(kPlantedLetters);
        if (c.blanks.isEmpty()) {
            EXPECT_EQ(put, QString());
            EXPECT_EQ(QApplication::font().families(), QStringList{planted.family()});
            continue;
        }
        // A face that draws them goes first, the made face behind it.
        ASSERT_FALSE(put.isEmpty());
        EXPECT_EQ(QApplication::font().families(), (QStringList{put, planted.family()}));
        EXPECT_EQ(blanksByInk(QFont(put), kPlantedLetters), QString()) << put.toStdString();
        EXPECT_EQ(platform::blankLetters(QApplication::font(), kPlantedLetters), QString());
    }
}

TEST(ScreenFontFaces, ALetterTheFirstFaceLeavesIsReadInTheFaceItFallsBackOn)
{
    // The square face claims A and B only; the tones go to the face after it, which claims
    // them and draws nothing for them.
    const PlantedFace squares(QStringLiteral("Vpx Planted Capitals"), QStringLiteral("AB"), PlantedGlyphs::Square);
    const PlantedFace blanks(QStringLiteral("Vpx Planted Tones"), QStringLiteral("ǎǐǒǔ"), PlantedGlyphs::NoData);
    ASSERT_FALSE(squares.family().isEmpty());
    ASSERT_FALSE(blanks.family().isEmpty());
    QFont font;
    font.setFamilies({squares.family(), blanks.family()});
    ASSERT_EQ(blanksByInk(font, kPlantedLetters), QStringLiteral("ǎǐǒǔ"));
    EXPECT_EQ(platform::blankLetters(font, kPlantedLetters), QStringLiteral("ǎǐǒǔ"));
    // Alone, the square face leaves the tones to the system's faces: they draw them, or draw
    // them blank where the locale's face is the fallback (a CJK face under a Chinese locale).
    QFont alone(squares.family());
    EXPECT_EQ(platform::blankLetters(alone, kPlantedLetters), blanksByInk(alone, kPlantedLetters));

    // The first face draws what it claims: a face that draws the tones goes just behind it,
    // before the face that draws them blank.
    const PlantedApplicationFont application({squares.family(), blanks.family()});
    const QString put = platform::makeApplicationFontDraw(kPlantedLetters);
    ASSERT_FALSE(put.isEmpty());
    EXPECT_EQ(QApplication::font().families(), (QStringList{squares.family(), put, blanks.family()}));
    EXPECT_EQ(blanksByInk(QFont(put), QStringLiteral("ǎǐǒǔ")), QString()) << put.toStdString();
}

TEST(ScreenFontFaces, AFaceGoingFirstNeedNotClaimWhatTheFacesBehindItDraw)
{
    // The first face draws its A blank and leaves 中 to the system's faces, which draw it
    // (a face of Han characters, or the mark of a missing letter): the face put first draws
    // the A and, being a Latin face, claims no 中.
    const PlantedFace capital(QStringLiteral("Vpx Planted Blank Capital"), QStringLiteral("A"), PlantedGlyphs::NoData);
    ASSERT_FALSE(capital.family().isEmpty());
    const QString letters = QStringLiteral("A中");
    ASSERT_EQ(blanksByInk(QFont(capital.family()), letters), QStringLiteral("A"));
    // The first of the common sans faces installed that draws the A, though it has no 中.
    QString expected;
    for (const char* name : {"DejaVu Sans", "Liberation Sans", "Noto Sans", "Nimbus Sans"}) {
        QFont single{QString::fromLatin1(name)};
        single.setStyleStrategy(QFont::NoFontMerging);
        if (expected.isEmpty() && QRawFont::fromFont(single).familyName() == QLatin1String(name)
            && blanksByInk(single, QStringLiteral("A")).isEmpty())
            expected = QString::fromLatin1(name);
    }
    if (expected.isEmpty())
        GTEST_SKIP() << "none of the common sans faces is installed";
    const PlantedApplicationFont application({capital.family()});
    EXPECT_EQ(platform::makeApplicationFontDraw(letters), expected);
    EXPECT_EQ(QApplication::font().families(), (QStringList{expected, capital.family()}));
    EXPECT_EQ(blanksByInk(QApplication::font(), letters), QString());
}

TEST(ScreenFontFaces, TheInstalledFacesBlanksAreTheLettersTheyDrawWithoutInk)
{
    // Faces of TrueType outlines (read from their entries) and of other outlines (drawn), with
    // the letters each claims and the ones it leaves to the faces after it.
    int seen = 0;
    for (const char* name : {"WenQuanYi Micro Hei", "DejaVu Sans", "DejaVu Serif", "Liberation Sans",
                             "Liberation Serif", "Nimbus Sans", "Nimbus Roman"}) {
        const QString family = QString::fromLatin1(name);
        QFont font(family);
        font.setStyleStrategy(QFont::NoFontMerging);
        if (QRawFont::fromFont(font).familyName() != family)
            continue;
        ++seen;
        SCOPED_TRACE(name);
        EXPECT_EQ(platform::blankLetters(QFont(family), platform::screenLetters()),
                  blanksByInk(QFont(family), platform::screenLetters()));
    }
    EXPECT_GE(seen, 2);
}

} // namespace
