#include "platform/screenfont.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRawFont>

namespace platform {

namespace {

// Large enough that a mark of a few pixels is drawn as ink at any face's hinting.
constexpr int kScreenProbePixels = 24;

QString screenLettersOf(std::initializer_list<std::pair<char16_t, char16_t>> ranges)
{
    QString out;
    for (const auto& [first, last] : ranges)
        for (char16_t u = first; u <= last; ++u)
            if (QChar(u).isLetter())
                out += QChar(u);
    return out;
}

// The face itself, at the probe's size, with no other face standing in for it.
QRawFont screenProbeFace(QFont font)
{
    font.setPixelSize(kScreenProbePixels);
    font.setStyleStrategy(QFont::StyleStrategy(font.styleStrategy() | QFont::NoFontMerging));
    return QRawFont::fromFont(font);
}

bool glyphHasInk(const QRawFont& face, quint32 glyph)
{
    const QImage alpha = face.alphaMapForGlyph(glyph, QRawFont::PixelAntialiasing);
    for (int y = 0; y < alpha.height(); ++y) {
        const uchar* line = alpha.constScanLine(y);
        // An 8-bit map holds one byte a pixel, a 32-bit one four: any byte set is ink.
        const int bytes = alpha.width() * alpha.depth() / 8;
        for (int x = 0; x < bytes; ++x)
            if (line[x] != 0)
                return true;
    }
    return false;
}

// The characters of `letters` the face does not claim, or claims and draws without ink.
QString screenLettersMissing(const QRawFont& face, const QString& letters, bool claimedOnly)
{
    QString out;
    if (!face.isValid())
        return claimedOnly ? QString() : letters;
    const QList<quint32> glyphs = face.glyphIndexesForString(letters);
    for (qsizetype i = 0; i < letters.size() && i < glyphs.size(); ++i) {
        if (letters[i].isSpace())
            continue;
        if (glyphs[i] == 0) {
            if (!claimedOnly)
                out += letters[i];
            continue;
        }
        if (!glyphHasInk(face, glyphs[i]))
            out += letters[i];
    }
    return out;
}

// Whether the font, with the faces it falls back on, draws any ink for the character.
bool drawnWithInk(const QFont& font, QChar c)
{
    QFont f = font;
    f.setPixelSize(kScreenProbePixels);
    const int side = 3 * kScreenProbePixels;
    QImage image(side, side, QImage::Format_Grayscale8);
    image.fill(255);
    {
        QPainter p(&image);
        p.setFont(f);
        p.setPen(Qt::black);
        p.drawText(QRect(0, 0, side, side), Qt::AlignCenter, QString(c));
    }
    for (int y = 0; y < side; ++y) {
        const uchar* line = image.constScanLine(y);
        for (int x = 0; x < side; ++x)
            if (line[x] != 255)
                return true;
    }
    return false;
}

} // namespace

const QString& screenLetters()
{
    static const QString letters = screenLettersOf({
        {0x00C0, 0x00FF}, // Latin-1: French, German, Spanish, Italian, Portuguese, Swedish, Dutch
        {0x0100, 0x017F}, // Latin Extended-A: Polish, Turkish, Czech, pinyin's first and second tones
        {0x01A0, 0x01B0}, // Vietnamese's horned o and u
        {0x01CD, 0x01DC}, // pinyin's third tones and the tones of ü
        {0x0218, 0x021B}, // Romanian's comma below
        {0x0386, 0x03CE}, // Greek
        {0x0400, 0x045F}, // Cyrillic
        {0x1EA0, 0x1EF9}, // Vietnamese
    });
    return letters;
}

QString blankLetters(const QFont& font, const QString& letters)
{
    // The first face's own letters are read from its glyphs; those it does not claim are
    // drawn whole, since the face Qt falls back on for them may claim them and draw nothing
    // as well (under a Chinese locale the fallback for Latin letters is the CJK face).
    const QRawFont face = screenProbeFace(font);
    const QList<quint32> glyphs = face.isValid() ? face.glyphIndexesForString(letters) : QList<quint32>();
    QString out;
    for (qsizetype i = 0; i < letters.size(); ++i) {
        const QChar c = letters[i];
        if (c.isSpace())
            continue;
        const quint32 glyph = i < glyphs.size() ? glyphs[i] : 0;
        if (glyph != 0 ? !glyphHasInk(face, glyph) : !drawnWithInk(font, c))
            out += c;
    }
    return out;
}

QString faceDrawing(const QString& letters, const QStringList& passOver, const QString& checkedToo)
{
    QStringList candidates{QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans"),
                           QStringLiteral("Noto Sans"), QStringLiteral("Nimbus Sans")};
    for (const QString& family : QFontDatabase::families(QFontDatabase::Latin))
        if (!candidates.contains(family) && !QFontDatabase::isPrivateFamily(family))
            candidates << family;
    for (const QString& family : candidates) {
        if (passOver.contains(family) || !QFontDatabase::hasFamily(family))
            continue;
        const QRawFont face = screenProbeFace(QFont(family));
        // The name asked for, not a stand-in the system chose for it.
        if (face.familyName().compare(family, Qt::CaseInsensitive) != 0)
            continue;
        // It draws the letters asked for, and draws no other letter as a blank where it would
        // now stand first.
        if (screenLettersMissing(face, letters, false).isEmpty()
            && (checkedToo.isEmpty() || screenLettersMissing(face, checkedToo, true).isEmpty()))
            return family;
    }
    return QString();
}

QString makeApplicationFontDraw(const QString& letters)
{
    QFont font = QGuiApplication::font();
    const QString blanks = blankLetters(font, letters);
    if (blanks.isEmpty())
        return QString();
    const QRawFont drawn = screenProbeFace(font);
    // A blank the first face draws itself needs a face before it; one it leaves to the
    // fallback needs a face before the fallback only, and the first face stays first.
    bool firstFaceBlank = false;
    const QList<quint32> glyphs = drawn.glyphIndexesForString(blanks);
    for (const quint32 glyph : glyphs)
        firstFaceBlank = firstFaceBlank || glyph != 0;
    const QString family =
        faceDrawing(blanks, {drawn.familyName(), QFontInfo(font).family()}, firstFaceBlank ? letters : QString());
    if (family.isEmpty())
        return QString();
    QStringList families = font.families();
    if (families.isEmpty())
        families << font.family();
    // A generic name the system resolves ("Sans Serif") is no family of the font list: with a
    // face after it, that face would draw everything. The face it stands for goes first instead.
    if (!QFontDatabase::hasFamily(families.first()))
        families.first() = QFontInfo(font).family();
    families.removeAll(family);
    families.insert(firstFaceBlank ? 0 : 1, family);
    font.setFamilies(families);
    QGuiApplication::setFont(font);
    return family;
}

} // namespace platform
