#include "platform/screenfont.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <QTextLayout>
#include <QtEndian>

#include <memory>
#include <vector>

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

bool alphaMapHasInk(const QRawFont& face, quint32 glyph)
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

// Whether a TrueType face's glyph has an outline to fill, read from where the face stores its
// glyphs instead of rendered: drawing the 482 letters costs a fifth of the start, reading
// their entries next to nothing. The glyph table ('glyf') is not read, only the table of
// where each glyph's data begins ('loca', a few bytes a glyph): a glyph with no outline is
// stored as no data at all, its entry equal to the next one's, and draws nothing. Data too
// short to hold a contour, a face of other outlines, or entries that do not add up, are left
// to the rendered map.
class StoredOutlines {
public:
    enum class Drawn { Ink, Blank, Unsettled };

    explicit StoredOutlines(const QRawFont& face)
    {
        const QByteArray head = face.fontTable("head");
        if (head.size() < 54)
            return;
        loca_ = face.fontTable("loca");
        longOffsets_ = qFromBigEndian<qint16>(head.constData() + 50) != 0;
        const qsizetype entry = longOffsets_ ? 4 : 2;
        glyphs_ = loca_.size() / entry > 0 ? quint32(loca_.size() / entry - 1) : 0;
    }

    Drawn drawn(quint32 glyph) const
    {
        if (glyph >= glyphs_)
            return Drawn::Unsettled;
        const quint32 begin = offset(glyph), end = offset(glyph + 1);
        if (end == begin)
            return Drawn::Blank;
        // The least a glyph with an outline stores: a header of 10 bytes, a contour's end, no
        // instructions and a point's flag (15 bytes), or a composite's part (16 bytes).
        constexpr quint32 kLeastOutline = 15;
        return end > begin && end - begin >= kLeastOutline ? Drawn::Ink : Drawn::Unsettled;
    }

private:
    quint32 offset(quint32 glyph) const
    {
        return longOffsets_ ? qFromBigEndian<quint32>(loca_.constData() + 4 * glyph)
                            : 2u * qFromBigEndian<quint16>(loca_.constData() + 2 * glyph);
    }

    QByteArray loca_;
    bool longOffsets_ = false;
    quint32 glyphs_ = 0;
};

// The outlines of each face asked about in one check, read once.
class FaceOutlines {
public:
    bool hasInk(const QRawFont& face, quint32 glyph)
    {
        Face& f = faceOf(face);
        switch (f.outlines.drawn(glyph)) {
        case StoredOutlines::Drawn::Ink:
            return true;
        case StoredOutlines::Drawn::Blank:
            return false;
        case StoredOutlines::Drawn::Unsettled:
            break;
        }
        if (!f.probe.isValid()) {
            f.probe = face;
            f.probe.setPixelSize(kScreenProbePixels);
            // A face that cannot be had at that size is drawn at its own.
            if (!f.probe.isValid())
                f.probe = face;
        }
        return alphaMapHasInk(f.probe, glyph);
    }

private:
    struct Face {
        explicit Face(const QRawFont& face) : face(face), outlines(face) {}
        QRawFont face;
        StoredOutlines outlines;
        QRawFont probe; // the face at the probe's size, made when a glyph is rendered
    };

    Face& faceOf(const QRawFont& face)
    {
        for (const std::unique_ptr<Face>& known : faces_)
            if (known->face == face)
                return *known;
        faces_.push_back(std::make_unique<Face>(face));
        return *faces_.back();
    }

    std::vector<std::unique_ptr<Face>> faces_;
};

// The font's first face, with no other face standing in for it. A font's own face at its own
// size: the one its text is drawn in, so asking it loads nothing the window does not load.
QRawFont firstFace(const QFont& font) { return QRawFont::fromFont(font); }

// The characters of `letters` the face does not claim, or claims and draws without ink.
QString screenLettersMissing(FaceOutlines& outlines, const QRawFont& face, const QString& letters, bool claimedOnly)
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
        if (!outlines.hasInk(face, glyphs[i]))
            out += letters[i];
    }
    return out;
}

// The characters of `letters` (none of them a space) that the font, with the faces it falls
// back on, draws without ink: each is laid out as the font lays it out on screen, and the
// glyphs of the faces it is given to are looked at. A blank between them keeps each letter
// out of its neighbours' shaping.
QString drawnBlank(FaceOutlines& outlines, const QFont& font, const QString& letters)
{
    QString text;
    for (const QChar c : letters)
        text += QString(c) + QLatin1Char(' ');
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QString out;
    for (qsizetype i = 0; i < letters.size(); ++i) {
        bool ink = false;
        for (const QGlyphRun& run : layout.glyphRuns(int(2 * i), 1)) {
            const QRawFont face = run.rawFont();
            for (const quint32 glyph : run.glyphIndexes())
                ink = ink || outlines.hasInk(face, glyph);
        }
        if (!ink)
            out += letters[i];
    }
    return out;
}

// The letters a font's first face claims and draws as blanks, and those it does not claim.
struct FirstFaceLetters {
    QString blank;
    QString unclaimed;
};

FirstFaceLetters firstFaceLetters(FaceOutlines& outlines, const QRawFont& face, const QString& letters)
{
    const QList<quint32> glyphs = face.isValid() ? face.glyphIndexesForString(letters) : QList<quint32>();
    FirstFaceLetters out;
    for (qsizetype i = 0; i < letters.size(); ++i) {
        const QChar c = letters[i];
        if (c.isSpace())
            continue;
        const quint32 glyph = i < glyphs.size() ? glyphs[i] : 0;
        if (glyph == 0)
            out.unclaimed += c;
        else if (!outlines.hasInk(face, glyph))
            out.blank += c;
    }
    return out;
}

// `letters` in their order, those of `some` alone.
QString lettersAmong(const QString& letters, const QString& some)
{
    QString out;
    for (const QChar c : letters)
        if (some.contains(c))
            out += c;
    return out;
}

// The faces to put before a font, the common sans faces first; the installed families are
// listed only when those do not do.
class FaceCandidates {
public:
    // Each face is asked for at the size of `base`, where the window would draw it.
    FaceCandidates(const QFont& base, const QStringList& passOver) : base_(base), passOver_(passOver) {}

    // The next face that is installed under the name asked for (not a stand-in the system
    // chose for it) and not passed over; an invalid face when there is none.
    QRawFont next()
    {
        while (true) {
            if (next_ == names_.size() && !listed_) {
                listed_ = true;
                for (const QString& family : QFontDatabase::families(QFontDatabase::Latin))
                    if (!names_.contains(family) && !QFontDatabase::isPrivateFamily(family))
                        names_ << family;
            }
            if (next_ == names_.size())
                return QRawFont();
            const QString& family = names_[next_++];
            if (passOver_.contains(family))
                continue;
            QFont font = base_;
            font.setFamilies({family});
            const QRawFont face = firstFace(font);
            if (face.familyName().compare(family, Qt::CaseInsensitive) == 0)
                return face;
        }
    }

    QString family() const { return names_[next_ - 1]; }

private:
    QStringList names_{QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans"), QStringLiteral("Noto Sans"),
                       QStringLiteral("Nimbus Sans")};
    QFont base_;
    QStringList passOver_;
    qsizetype next_ = 0;
    bool listed_ = false;
};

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
    // laid out whole, since the face Qt falls back on for them may claim them and draw
    // nothing as well (under a Chinese locale the fallback for Latin letters is the CJK face).
    FaceOutlines outlines;
    const FirstFaceLetters first = firstFaceLetters(outlines, firstFace(font), letters);
    if (first.unclaimed.isEmpty())
        return first.blank;
    return lettersAmong(letters, first.blank + drawnBlank(outlines, font, first.unclaimed));
}

QString faceDrawing(const QString& letters, const QStringList& passOver, const QString& checkedToo)
{
    FaceOutlines outlines;
    FaceCandidates candidates(QGuiApplication::font(), passOver);
    for (QRawFont face = candidates.next(); face.isValid(); face = candidates.next()) {
        // It draws the letters asked for, and draws no other letter as a blank where it would
        // now stand first.
        if (screenLettersMissing(outlines, face, letters, false).isEmpty()
            && (checkedToo.isEmpty() || screenLettersMissing(outlines, face, checkedToo, true).isEmpty()))
            return candidates.family();
    }
    return QString();
}

QString makeApplicationFontDraw(const QString& letters)
{
    FaceOutlines outlines;
    QFont font = QGuiApplication::font();
    const QRawFont drawn = firstFace(font);
    const FirstFaceLetters first = firstFaceLetters(outlines, drawn, letters);
    // A blank the first face draws itself needs a face before it; one it leaves to the
    // fallback needs a face before the fallback only, and the first face stays first.
    const bool firstFaceBlank = !first.blank.isEmpty();
    // The letters the fallback draws as blanks, laid out only when they decide: the faces it
    // falls back on are loaded for them. A face put first that draws every letter the first
    // face leaves draws those blanks whichever they are.
    QString fallbackBlank;
    bool fallbackLaidOut = false;
    auto layOutFallback = [&] {
        if (!fallbackLaidOut && !first.unclaimed.isEmpty())
            fallbackBlank = drawnBlank(outlines, font, first.unclaimed);
        fallbackLaidOut = true;
    };
    if (!firstFaceBlank) {
        layOutFallback();
        if (fallbackBlank.isEmpty())
            return QString();
    }
    QString family;
    FaceCandidates candidates(font, {drawn.familyName(), QFontInfo(font).family()});
    for (QRawFont face = candidates.next(); face.isValid() && family.isEmpty(); face = candidates.next()) {
        if (firstFaceBlank) {
            // It draws the first face's blanks, and draws no other letter as a blank where it
            // would now stand first.
            if (!screenLettersMissing(outlines, face, first.blank, false).isEmpty()
                || !screenLettersMissing(outlines, face, letters, true).isEmpty())
                continue;
            if (screenLettersMissing(outlines, face, first.unclaimed, false).isEmpty()) {
                family = candidates.family();
                break;
            }
            layOutFallback();
        }
        if (screenLettersMissing(outlines, face, fallbackBlank, false).isEmpty())
            family = candidates.family();
    }
    if (family.isEmpty())
        return QString();
    QStringList families = font.families();
    if (families.isEmpty())
        families << font.family();
    // A generic name the system resolves ("Sans Serif") is no family of the font list: with a
    // face after it, that face would draw everything. The face it stands for goes first
    // instead. (A name that is a family is the face drawn for it; asking the database which
    // names are families would resolve every alias the system knows.)
    const QString drawnFamily = QFontInfo(font).family();
    if (families.first().compare(drawnFamily, Qt::CaseInsensitive) != 0)
        families.first() = drawnFamily;
    families.removeAll(family);
    families.insert(firstFaceBlank ? 0 : 1, family);
    font.setFamilies(families);
    QGuiApplication::setFont(font);
    return family;
}

} // namespace platform
