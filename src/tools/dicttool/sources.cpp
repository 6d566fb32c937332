#include "tools/dicttool/sources.h"

#include "text/letters.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QRegularExpression>
#include <QSet>

#include <zlib.h>

#include <algorithm>
#include <optional>

namespace DictSources {

namespace {

bool ReadAll(const QString& path, QByteArray& data, QString& error)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("cannot read %1: %2").arg(path, f.errorString());
        return false;
    }
    data = f.readAll();
    return true;
}

// Inflates a gzip file (dictzip is gzip with an extra header field).
bool Gunzip(const QByteArray& in, QByteArray& out, QString& error)
{
    z_stream zs{};
    if (inflateInit2(&zs, 16 + MAX_WBITS) != Z_OK) {
        error = QStringLiteral("zlib cannot start");
        return false;
    }
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.constData()));
    zs.avail_in = static_cast<uInt>(in.size());
    out.clear();
    char buffer[1 << 16];
    int rc = Z_OK;
    do {
        zs.next_out = reinterpret_cast<Bytef*>(buffer);
        zs.avail_out = sizeof buffer;
        rc = inflate(&zs, Z_NO_FLUSH);
        if (rc != Z_OK && rc != Z_STREAM_END) {
            inflateEnd(&zs);
            error = QStringLiteral("damaged compressed data");
            return false;
        }
        out.append(buffer, static_cast<qsizetype>(sizeof buffer - zs.avail_out));
    } while (rc != Z_STREAM_END);
    inflateEnd(&zs);
    return true;
}

// dictd's base-64 numbers.
qint64 B64(const QString& s)
{
    static const QString digits = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/");
    qint64 v = 0;
    for (const QChar c : s) {
        const auto d = digits.indexOf(c);
        if (d < 0)
            return -1;
        v = v * 64 + d;
    }
    return v;
}

bool LettersOnly(const QString& w)
{
    static const QRegularExpression re(QStringLiteral("^\\p{L}{2,25}$"), QRegularExpression::UseUnicodePropertiesOption);
    return re.match(w).hasMatch();
}

// A meaning as the program reads words (composed, invisible characters gone, every kind of
// space a blank), its control characters removed, its blanks collapsed, no comma or semicolon
// at either end (",China" is "China").
QString Simplified(QString s)
{
    s = Letters::composed(s);
    s.removeIf([](QChar c) { return c.category() == QChar::Other_Control && !c.isSpace(); });
    s = s.simplified();
    s.replace(QStringLiteral(" ,"), QStringLiteral(","));
    auto separator = [](QChar c) { return c == QLatin1Char(';') || c == QLatin1Char(','); };
    while (!s.isEmpty() && (separator(s.back()) || s.back() == QLatin1Char(' ')))
        s.chop(1);
    while (!s.isEmpty() && (separator(s.front()) || s.front() == QLatin1Char(' ')))
        s.remove(0, 1);
    return s;
}

} // namespace

QString FirstTranslation(const QString& body)
{
    static const QRegularExpression tags(QStringLiteral("<[^>]*>"));
    static const QRegularExpression domains(QStringLiteral("\\[[^\\]]*\\]"));
    static const QRegularExpression number(QStringLiteral("^\\d+\\.\\s*"));
    static const QRegularExpression braces(QStringLiteral("[{}]"));
    const QStringList lines = body.split(QLatin1Char('\n'));
    for (int i = 1; i < lines.size(); ++i) {
        QString l = lines[i].trimmed();
        if (l.isEmpty())
            continue;
        const QString lower = l.toLower();
        if (lower.startsWith(QLatin1String("see:")) || lower.startsWith(QLatin1String("synonym:"))
            || lower.startsWith(QLatin1String("antonym:")) || lower.startsWith(QLatin1String("note:"))
            || lower.startsWith(QLatin1Char('"')) || lower.startsWith(QLatin1String("example")))
            continue;
        l.remove(tags);
        l.remove(domains);
        l.remove(number);
        l.remove(braces);
        l = Simplified(l);
        if (!l.isEmpty())
            return l;
    }
    return QString();
}

Letters::CaseRule FreeDictCaseRule(const QString& indexFile)
{
    // freedict-<from>-<to>, the languages by their three-letter codes.
    const QString name = QFileInfo(indexFile).fileName();
    static const QRegularExpression pair(QStringLiteral("^freedict-([a-z]{3})-[a-z]{3}\\b"));
    const QString from = pair.match(name).captured(1);
    return from == QLatin1String("tur") || from == QLatin1String("aze") ? Letters::CaseRule::Turkish
                                                                       : Letters::CaseRule::Common;
}

bool ReadFreeDict(const QString& indexFile, const QString& dataFile, int limit, std::vector<Entry>& out,
                  QString& error, Letters::CaseRule rule)
{
    QByteArray index;
    QByteArray raw;
    if (!ReadAll(indexFile, index, error) || !ReadAll(dataFile, raw, error))
        return false;
    QByteArray data;
    if (dataFile.endsWith(QLatin1String(".dz"))) {
        if (!Gunzip(raw, data, error))
            return false;
    } else {
        data = raw;
    }
    struct Ref {
        QString word;
        qint64 offset;
        qint64 length;
    };
    std::vector<Ref> refs;
    QSet<QString> seen;
    for (const QByteArray& lineBytes : index.split('\n')) {
        const QString line = QString::fromUtf8(lineBytes);
        const QStringList f = line.split(QLatin1Char('\t'));
        if (f.size() < 3 || f[0].startsWith(QLatin1String("00database")) || f[0].startsWith(QLatin1String("00-database")))
            continue;
        const QString word = f[0].trimmed();
        if (!LettersOnly(word))
            continue;
        const QString key = Letters::upperKey(word, rule);
        if (seen.contains(key))
            continue;
        const qint64 off = B64(f[1]);
        const qint64 len = B64(f[2]);
        if (off < 0 || len <= 0 || off + len > data.size())
            continue;
        seen.insert(key);
        refs.push_back({key, off, len});
    }
    std::vector<Ref> chosen;
    if (limit > 0 && refs.size() > static_cast<size_t>(limit)) {
        for (int i = 0; i < limit; ++i)
            chosen.push_back(refs[static_cast<size_t>(static_cast<qint64>(i) * static_cast<qint64>(refs.size()) / limit)]);
    } else {
        chosen = std::move(refs);
    }
    out.clear();
    for (const Ref& r : chosen) {
        const QString meaning = FirstTranslation(QString::fromUtf8(data.mid(r.offset, r.length)));
        if (!meaning.isEmpty())
            out.push_back({r.word, meaning});
    }
    return true;
}

bool ReadWordNet(const QString& folder, int limit, std::vector<Entry>& out, QString& error)
{
    struct Candidate {
        QString lemma;
        int tagged = -1;
        int senses = 0;
        QString gloss;
    };
    QHash<QString, Candidate> best;
    const char* kinds[] = {"noun", "verb", "adj", "adv"};
    for (const char* kind : kinds) {
        QByteArray indexData;
        QByteArray data;
        const QDir dir(folder);
        if (!ReadAll(dir.filePath(QStringLiteral("index.") + QLatin1String(kind)), indexData, error)
            || !ReadAll(dir.filePath(QStringLiteral("data.") + QLatin1String(kind)), data, error))
            return false;
        for (const QByteArray& line : indexData.split('\n')) {
            if (line.isEmpty() || line.startsWith(' '))
                continue;
            const QList<QByteArray> f = line.simplified().split(' ');
            if (f.size() < 6)
                continue;
            const QString lemma = QString::fromUtf8(f[0]);
            if (!LettersOnly(lemma))
                continue;
            const int synsets = f[2].toInt();
            const int pointers = f[3].toInt();
            const int taggedAt = 4 + pointers + 1;
            const int firstOffsetAt = taggedAt + 1;
            if (firstOffsetAt >= f.size() || synsets < 1)
                continue;
            const int tagged = f[taggedAt].toInt();
            const QString key = lemma.toUpper();
            auto it = best.find(key);
            if (it != best.end() && it->tagged >= tagged)
                continue;
            const qint64 offset = f[firstOffsetAt].toLongLong();
            if (offset < 0 || offset >= data.size())
                continue;
            const qint64 end = data.indexOf('\n', offset);
            const QString record = QString::fromUtf8(data.mid(offset, (end < 0 ? data.size() : end) - offset));
            const auto bar = record.indexOf(QStringLiteral(" | "));
            if (bar < 0)
                continue;
            QString gloss = record.mid(bar + 3);
            const auto example = gloss.indexOf(QStringLiteral("; \""));
            if (example >= 0)
                gloss = gloss.left(example);
            gloss = Simplified(gloss);
            if (gloss.isEmpty())
                continue;
            best.insert(key, {key, tagged, synsets, gloss});
        }
    }
    std::vector<Candidate> all;
    all.reserve(static_cast<size_t>(best.size()));
    for (const auto& c : std::as_const(best))
        all.push_back(c);
    if (limit > 0 && all.size() > static_cast<size_t>(limit)) {
        std::sort(all.begin(), all.end(), [](const Candidate& a, const Candidate& b) {
            if (a.tagged != b.tagged)
                return a.tagged > b.tagged;
            if (a.senses != b.senses)
                return a.senses > b.senses;
            return a.lemma < b.lemma;
        });
        all.resize(static_cast<size_t>(limit));
    }
    std::sort(all.begin(), all.end(), [](const Candidate& a, const Candidate& b) { return a.lemma < b.lemma; });
    out.clear();
    for (const auto& c : all)
        out.push_back({c.lemma, c.gloss});
    return true;
}

namespace {

// A character a grid cell holds in a Chinese word: a Han character of the Basic Multilingual
// Plane (the grid and the shipped fonts hold one to a cell) or a Latin capital (卡拉OK, T恤).
bool ChineseCellCharacter(QChar c)
{
    return (!c.isSurrogate() && c.script() == QChar::Script_Han) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
}

// Words of 2 to 25 cells, each one such character, at least one of them Han: a word with a
// digit, a blank, a middle dot or a Chinese comma is no puzzle word.
bool ChineseWord(const QString& w)
{
    if (w.size() < 2 || w.size() > 25)
        return false;
    bool han = false;
    for (const QChar c : w) {
        if (!ChineseCellCharacter(c))
            return false;
        han = han || c.script() == QChar::Script_Han;
    }
    return han;
}

// Characters of Chinese (or Japanese) writing in a gloss: what an English clue cannot show.
bool ChineseText(char32_t u)
{
    switch (QChar::script(u)) {
    case QChar::Script_Han:
    case QChar::Script_Hiragana:
    case QChar::Script_Katakana:
    case QChar::Script_Bopomofo:
        return true;
    default:
        break;
    }
    // Radicals, CJK signs, kana (its length mark too), bopomofo, strokes, enclosed and
    // compatibility forms, full-width forms.
    return (u >= 0x2E80 && u <= 0x2FDF) || (u >= 0x3000 && u <= 0x33FF) || (u >= 0xFE30 && u <= 0xFE4F)
           || (u >= 0xFF00 && u <= 0xFFEF);
}

// What a reference's characters may have glued to them, as letters of a word (95後, B型, γ射線).
bool GluedLetterOrDigit(char32_t u)
{
    return (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9')
           || QChar::script(u) == QChar::Script_Greek;
}

// The glosses write a reference to another entry as its characters (traditional|simplified
// where they differ) and, in brackets, its tone-numbered pinyin: 記錄|记录[ji4 lu4]. The
// characters and what is glued to them, and the bracket right after them.
struct Reference {
    qsizetype from = 0; // first character, in UCS-4 positions
    qsizetype to = 0;   // one past the reference
    QString pinyin;     // the bracket's text; empty when there is none
    QString characters; // the Chinese text (both forms where they differ); empty for a reading alone
};

// The bracket's text in one spelling of tone-numbered pinyin: ü as u: however the data spaces
// it ("lu : 4", "nu : 3"), the Chinese comma as a comma, and each comma a token of its own
// ("shang5 , mo1", and "shang5, mo1" once a meaning's blanks before commas are gone).
QString NormalPinyin(const std::u32string& inside)
{
    QString s = QString::fromStdU32String(inside);
    s.replace(QChar(0xFF0C), QLatin1Char(','));
    static const QRegularExpression umlaut(QStringLiteral("([uU]) ?: ?([1-5])"));
    s.replace(umlaut, QStringLiteral("\\1:\\2"));
    s.replace(QLatin1Char(','), QStringLiteral(" , "));
    // The ellipsis of a pattern's reading ("[jiu4 ...]", "[jiu4…]") is a token of its own too.
    s.replace(QStringLiteral("..."), QStringLiteral("\u2026"));
    s.replace(QChar(0x2026), QStringLiteral(" \u2026 "));
    return s.split(QLatin1Char(' '), Qt::SkipEmptyParts).join(QLatin1Char(' '));
}

// A letter of a syllable, or of a letter read as itself in a reading ("B xing2", "γ she4").
bool PinyinLetter(QChar c)
{
    return (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
           || c == QLatin1Char(':') || c == QChar(0xFC) || c == QChar(0xDC) || c.script() == QChar::Script_Greek;
}

// Tone-numbered pinyin (in NormalPinyin's spelling): syllables of Latin letters each with its
// tone's digit, written apart or run together ("xia4hai2", "yi1mo2-yi1yang4"), and the letters,
// middle dots, commas and hyphens a name or a phrase brings ("B xing2", "Ma3 ke4 si1 · Wei2
// bo2") or the ellipsis of a pattern ("jiu4 …"). At least one syllable has its digit.
bool PinyinText(const QString& normal)
{
    bool toned = false;
    for (const QString& token : normal.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (token == QStringLiteral("\u00B7") || token == QLatin1String(",") || token == QLatin1String("-")
            || token == QStringLiteral("\u2026"))
            continue;
        // Syllables: letters, then the tone's digit or a hyphen or the token's end.
        qsizetype i = 0;
        while (i < token.size()) {
            const qsizetype from = i;
            while (i < token.size() && PinyinLetter(token[i]))
                ++i;
            if (i == from)
                return false;
            if (i < token.size() && token[i] >= QLatin1Char('1') && token[i] <= QLatin1Char('5')) {
                toned = true;
                ++i;
            }
            if (i < token.size() && token[i] == QLatin1Char('-') && i + 1 < token.size())
                ++i;
            else if (i < token.size() && !PinyinLetter(token[i]))
                return false;
        }
    }
    return toned;
}

// The position of the "]" that closes the bracket opened at `open`, or npos when another "["
// comes first or none follows: a bracket holding a bracket is no reading. The scan stops at
// the next "[", so the brackets of a gloss are scanned once between them all.
size_t CloseOf(const std::u32string& s, size_t open)
{
    for (size_t k = open + 1; k < s.size(); ++k) {
        if (s[k] == U']')
            return k;
        if (s[k] == U'[')
            return std::u32string::npos;
    }
    return std::u32string::npos;
}

// The pinyin of the bracket opened at `open` (NormalPinyin's spelling) and the position past
// it; nothing when it is no reading.
struct Reading {
    QString pinyin;
    qsizetype to = 0;
};
std::optional<Reading> ReadingAt(const std::u32string& s, qsizetype open)
{
    if (open >= qsizetype(s.size()) || s[size_t(open)] != U'[')
        return std::nullopt;
    const size_t close = CloseOf(s, size_t(open));
    if (close == std::u32string::npos)
        return std::nullopt;
    const QString normal = NormalPinyin(s.substr(size_t(open) + 1, close - size_t(open) - 1));
    if (!PinyinText(normal))
        return std::nullopt;
    return Reading{normal, qsizetype(close) + 1};
}

// The reference whose Chinese text starts at `at`; `start` is where the text glued to it
// before begins (95後, B型).
Reference ReferenceAt(const std::u32string& s, qsizetype start, qsizetype at)
{
    Reference r;
    r.from = start;
    qsizetype j = at;
    // The characters, what is glued to them, the bar between the forms, the middle dot of a
    // name and the ellipsis of a pattern (就…|就…).
    while (j < qsizetype(s.size())
           && (ChineseText(s[size_t(j)]) || GluedLetterOrDigit(s[size_t(j)]) || s[size_t(j)] == U'|'
               || s[size_t(j)] == 0xB7 || s[size_t(j)] == 0x2026))
        ++j;
    r.to = j;
    r.characters = QString::fromStdU32String(s.substr(size_t(at), size_t(j - at)));
    if (const auto reading = ReadingAt(s, j)) {
        r.pinyin = reading->pinyin;
        r.to = reading->to;
    }
    return r;
}

// Every reference of the gloss, in order, in one pass: each bracket is scanned up to the
// next bracket at most twice (from its reference and on its own), so a damaged gloss of many
// brackets takes no longer than its length.
std::vector<Reference> ReferencesOf(const std::u32string& s)
{
    std::vector<Reference> refs;
    qsizetype i = 0;
    const qsizetype n = qsizetype(s.size());
    while (i < n) {
        const qsizetype floor = refs.empty() ? 0 : refs.back().to;
        // A reading in brackets with no characters before it ("also pr. [yi1 hui3]"), or after
        // Latin letters and digits only (3C[san1 C]).
        if (s[size_t(i)] == U'[') {
            if (const auto reading = ReadingAt(s, i)) {
                qsizetype start = i;
                while (start > floor && GluedLetterOrDigit(s[size_t(start - 1)]))
                    --start;
                refs.push_back({start, reading->to, reading->pinyin,
                                QString::fromStdU32String(s.substr(size_t(start), size_t(i - start)))});
                i = reading->to;
                continue;
            }
        }
        if (!ChineseText(s[size_t(i)])) {
            ++i;
            continue;
        }
        qsizetype start = i;
        while (start > floor && GluedLetterOrDigit(s[size_t(start - 1)]))
            --start;
        refs.push_back(ReferenceAt(s, start, i));
        i = refs.back().to;
    }
    return refs;
}

// One syllable of tone-numbered pinyin with its tone mark: zhong1 -> zhōng, lu:4 -> lǜ, r5 -> r.
QString ToneMarked(QString syllable)
{
    syllable.replace(QStringLiteral("u:"), QStringLiteral("\u00FC"));
    syllable.replace(QStringLiteral("U:"), QStringLiteral("\u00DC"));
    if (syllable.isEmpty() || !syllable.back().isDigit())
        return syllable;
    const int tone = syllable.back().digitValue();
    syllable.chop(1);
    if (tone < 1 || tone > 4)
        return syllable;
    static const QString vowels = QStringLiteral("aeiou\u00FCAEIOU\u00DC");
    static const QString marked[] = {
        QStringLiteral("\u0101\u0113\u012B\u014D\u016B\u01D6\u0100\u0112\u012A\u014C\u016A\u01D5"),
        QStringLiteral("\u00E1\u00E9\u00ED\u00F3\u00FA\u01D8\u00C1\u00C9\u00CD\u00D3\u00DA\u01D7"),
        QStringLiteral("\u01CE\u011B\u01D0\u01D2\u01D4\u01DA\u01CD\u011A\u01CF\u01D1\u01D3\u01D9"),
        QStringLiteral("\u00E0\u00E8\u00EC\u00F2\u00F9\u01DC\u00C0\u00C8\u00CC\u00D2\u00D9\u01DB"),
    };
    // The mark goes on a or e, on the o of ou, else on the last vowel.
    qsizetype at = -1;
    for (qsizetype i = 0; i < syllable.size() && at < 0; ++i)
        if (QStringLiteral("aeAE").contains(syllable[i]))
            at = i;
    if (at < 0) {
        const qsizetype ou = syllable.indexOf(QStringLiteral("ou"), 0, Qt::CaseInsensitive);
        if (ou >= 0)
            at = ou;
    }
    for (qsizetype i = syllable.size() - 1; i >= 0 && at < 0; --i)
        if (vowels.contains(syllable[i]))
            at = i;
    if (at >= 0)
        syllable[at] = marked[tone - 1][vowels.indexOf(syllable[at])];
    return syllable;
}

// Pinyin in NormalPinyin's spelling with tone marks, each syllable of a token marked on its
// own (xia4hai2 -> xiàhái), a comma after the syllable before it.
QString PinyinWithToneMarks(const QString& numbered)
{
    QStringList tokens = numbered.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (QString& token : tokens) {
        QString marked;
        qsizetype i = 0;
        while (i < token.size()) {
            const qsizetype from = i;
            while (i < token.size() && PinyinLetter(token[i]))
                ++i;
            if (i < token.size() && token[i] >= QLatin1Char('1') && token[i] <= QLatin1Char('5'))
                ++i;
            if (i == from) {
                marked += token[i++];
                continue;
            }
            marked += ToneMarked(token.mid(from, i - from));
        }
        token = marked;
    }
    return tokens.join(QLatin1Char(' ')).replace(QStringLiteral(" ,"), QStringLiteral(","));
}

// What linking words a pointer is made of ("see also", "old variant of", "(idiom) see",
// "abbr. for", "used in ... and ...", "Taiwan pr.").
bool LinkingWord(const QString& w)
{
    static const QSet<QString> words = {
        QStringLiteral("see"),        QStringLiteral("also"),       QStringLiteral("variant"),
        QStringLiteral("variants"),   QStringLiteral("of"),         QStringLiteral("old"),
        QStringLiteral("erhua"),      QStringLiteral("form"),       QStringLiteral("japanese"),
        QStringLiteral("used"),       QStringLiteral("in"),         QStringLiteral("and"),
        QStringLiteral("or"),         QStringLiteral("abbr"),       QStringLiteral("for"),
        QStringLiteral("to"),         QStringLiteral("written"),    QStringLiteral("called"),
        QStringLiteral("same"),       QStringLiteral("as"),         QStringLiteral("erroneous"),
        QStringLiteral("erroneously"), QStringLiteral("mandarin"),  QStringLiteral("equivalent"),
        QStringLiteral("cf"),         QStringLiteral("dialectal"),  QStringLiteral("dialect"),
        QStringLiteral("taiwan"),     QStringLiteral("tw"),         QStringLiteral("literary"),
        QStringLiteral("archaic"),    QStringLiteral("now"),        QStringLiteral("euphemistic"),
        QStringLiteral("ancient"),    QStringLiteral("popular"),    QStringLiteral("nonstandard"),
        QStringLiteral("simplified"), QStringLiteral("traditional"), QStringLiteral("contracted"),
        QStringLiteral("prc"),        QStringLiteral("idiom"),      QStringLiteral("the"),
        QStringLiteral("a"),          QStringLiteral("an"),         QStringLiteral("opposite"),
        QStringLiteral("single-character"),
        // Another reading of the word: "also pr. [yi1 hui3]", "Taiwan pr. ...", "coll. pr. ..."
        QStringLiteral("pr"),         QStringLiteral("pronounced"), QStringLiteral("beijing"),
        QStringLiteral("coll"),
        // "(euphemistic synonym of ...)"
        QStringLiteral("synonym"),    QStringLiteral("synonyms"),
    };
    return words.contains(w);
}

// The gloss with each of its references replaced: by a blank, or by its pinyin with tone marks.
QString WithReferencesReplaced(const std::u32string& s, const std::vector<Reference>& refs, bool byPinyin)
{
    QString out;
    qsizetype from = 0;
    for (const Reference& r : refs) {
        out += QString::fromStdU32String(s.substr(size_t(from), size_t(r.from - from)));
        out += byPinyin ? PinyinWithToneMarks(r.pinyin) : QStringLiteral(" ");
        from = r.to;
    }
    return out + QString::fromStdU32String(s.substr(size_t(from)));
}

} // namespace

namespace {

// The syllables of a reading (NormalPinyin's spelling) without their tones, in lower case, ü
// for u: ("Jiang1 Zi3 ya2" -> jiang, zi, ya; "xia4hai2" -> xia, hai); signs are no syllables.
QStringList TonelessSyllables(const QString& pinyin)
{
    QStringList out;
    QString syllable;
    auto end = [&] {
        if (!syllable.isEmpty())
            out << syllable.toLower().replace(QStringLiteral("u:"), QStringLiteral("\u00FC"));
        syllable.clear();
    };
    for (const QChar c : pinyin) {
        if (PinyinLetter(c)) {
            syllable += c;
        } else {
            end();
        }
    }
    end();
    return out;
}

// Whether a word (lower case) is some run of the syllables written together ("ziya" in jiang,
// zi, ya).
bool SpellsSyllables(const QString& word, const QStringList& syllables)
{
    for (qsizetype from = 0; from < syllables.size(); ++from) {
        QString run;
        for (qsizetype i = from; i < syllables.size() && run.size() < word.size(); ++i) {
            run += syllables[i];
            if (run == word)
                return true;
        }
    }
    return false;
}

// The word of the gloss that ends right before `at`, in lower case ("see" in "see 國|国").
QString WordBefore(const std::u32string& s, qsizetype at)
{
    qsizetype end = at;
    while (end > 0 && (s[size_t(end - 1)] == U' ' || s[size_t(end - 1)] == U'.'))
        --end;
    qsizetype from = end;
    while (from > 0 && s[size_t(from - 1)] < 0x80 && QChar::isLetter(s[size_t(from - 1)]))
        --from;
    return QString::fromStdU32String(s.substr(size_t(from), size_t(end - from))).toLower();
}

// The gloss without the parts that hold the positions `at`: for each, the bracket at the
// gloss's top level that holds it, else the stretch between its top-level commas and
// semicolons that does.
QString WithoutPartsAt(const std::u32string& s, const std::vector<qsizetype>& giving)
{
    // Each position's top-level part (between commas and semicolons) and top-level bracket
    // (-1 for none), in one pass.
    const qsizetype n = qsizetype(s.size());
    std::vector<int> partOf(size_t(n), 0), bracketOf(size_t(n), -1);
    std::vector<qsizetype> separatorBefore{-1}; // where each part starts after; -1 for the first
    int depth = 0;
    int brackets = 0;
    qsizetype bracketFrom = -1;
    for (qsizetype i = 0; i < n; ++i) {
        const char32_t c = s[size_t(i)];
        partOf[size_t(i)] = int(separatorBefore.size() - 1);
        if (c == U'(' || c == U'[') {
            if (depth == 0 && c == U'(')
                bracketFrom = i;
            ++depth;
        } else if ((c == U')' || c == U']') && depth > 0) {
            --depth;
            if (depth == 0 && c == U')' && bracketFrom >= 0) {
                std::fill(bracketOf.begin() + bracketFrom, bracketOf.begin() + i + 1, brackets++);
                bracketFrom = -1;
            }
        } else if (depth == 0 && (c == U',' || c == U';')) {
            separatorBefore.push_back(i);
        }
    }
    std::vector<bool> partGone(separatorBefore.size(), false), bracketGone(size_t(brackets), false);
    for (const qsizetype at : giving) {
        if (bracketOf[size_t(at)] >= 0)
            bracketGone[size_t(bracketOf[size_t(at)])] = true;
        else
            partGone[size_t(partOf[size_t(at)])] = true;
    }
    std::u32string left;
    for (qsizetype i = 0; i < n; ++i) {
        const int part = partOf[size_t(i)];
        if (partGone[size_t(part)] || (bracketOf[size_t(i)] >= 0 && bracketGone[size_t(bracketOf[size_t(i)])]))
            continue;
        // A part's separator after it goes with it; one left at an end goes with Simplified.
        left += s[size_t(i)];
    }
    return Simplified(QString::fromStdU32String(left));
}

// Whether a gloss says something: a word outside its brackets, not labels alone ("(slang)").
bool SaysSomething(const QString& gloss)
{
    static const QRegularExpression bracketed(QStringLiteral("\\([^()]*\\)"));
    QString outside = gloss;
    outside.remove(bracketed);
    return std::any_of(outside.begin(), outside.end(), [](QChar c) { return c.isLetter(); });
}

struct Pointer {
    bool only = false;  // the gloss says nothing but where to look
    QStringList targets; // the forms of the entry it points to first (traditional|simplified)
    QString gloss;       // the gloss without the parts that point to nothing (when not `only`)
};

Pointer PointerOf(const QString& gloss);

// A bracket that holds a tone's digit but that no reading parses ("[ai4 ai4 ?]"): a reading
// all the same, which no reader of the clue can use.
const QRegularExpression& UnreadReading()
{
    static const QRegularExpression re(QStringLiteral("\\[[^\\[\\]]*[A-Za-z][1-5][^\\[\\]]*\\]"));
    return re;
}

// The gloss with each pointer to characters with no reading taken out where what the word
// means follows it after a blank: "abbr. for 男子足球 men's soccer" says "men's soccer". The
// pointer must begin its stretch (between the commas and semicolons outside brackets, linking
// words alone before it: "Japanese variant of"), and what follows must be a meaning: a word
// that links nothing ("in Xinjiang" goes on pointing), and no pointer itself. Nothing when no
// reference is such a pointer. One pass: each stretch is read once.
std::optional<QString> WithPointersBeforeMeaningsCut(const std::u32string& s, const std::vector<Reference>& refs,
                                                     const QSet<QString>& pointing)
{
    std::vector<qsizetype> separators; // the commas and semicolons outside brackets
    int depth = 0;
    for (qsizetype i = 0; i < qsizetype(s.size()); ++i) {
        const char32_t c = s[size_t(i)];
        if (c == U'(' || c == U'[')
            ++depth;
        else if ((c == U')' || c == U']') && depth > 0)
            --depth;
        else if (depth == 0 && (c == U',' || c == U';'))
            separators.push_back(i);
    }
    static const QRegularExpression words(QStringLiteral("[\\s.,;:()]+"));
    std::vector<std::pair<qsizetype, qsizetype>> cuts; // from the stretch's start to the pointer's end
    qsizetype stretchSeen = -1;
    for (const Reference& r : refs) {
        const auto next = std::upper_bound(separators.begin(), separators.end(), r.from);
        const qsizetype from = next == separators.begin() ? 0 : *(next - 1) + 1;
        const qsizetype to = next == separators.end() ? qsizetype(s.size()) : *next;
        // Only the first reference of a stretch can begin it.
        if (from == stretchSeen)
            continue;
        stretchSeen = from;
        if (!r.pinyin.isEmpty() || !pointing.contains(WordBefore(s, r.from)))
            continue;
        const QString before = QString::fromStdU32String(s.substr(size_t(from), size_t(r.from - from))).toLower();
        const QStringList linking = before.split(words, Qt::SkipEmptyParts);
        if (linking.isEmpty() || !std::all_of(linking.begin(), linking.end(), LinkingWord))
            continue;
        if (r.to >= to || s[size_t(r.to)] != U' ')
            continue;
        const QString after = QString::fromStdU32String(s.substr(size_t(r.to), size_t(to - r.to))).trimmed();
        if (after.isEmpty() || !after.front().isLetter())
            continue;
        const QString first = after.toLower().split(words, Qt::SkipEmptyParts).value(0);
        if (LinkingWord(first) || !SaysSomething(after) || PointerOf(after).only)
            continue;
        cuts.emplace_back(from, r.to);
    }
    if (cuts.empty())
        return std::nullopt;
    QString out;
    qsizetype kept = 0;
    for (const auto& [from, to] : cuts) {
        out += QString::fromStdU32String(s.substr(size_t(kept), size_t(from - kept)));
        kept = to; // the blank after the pointer stays between the separator and the meaning
    }
    return out + QString::fromStdU32String(s.substr(size_t(kept)));
}

Pointer PointerOf(const QString& gloss)
{
    Pointer p;
    p.gloss = gloss;
    const std::u32string s = gloss.toStdU32String();
    const std::vector<Reference> refs = ReferencesOf(s);
    if (refs.empty() && !UnreadReading().match(gloss).hasMatch())
        return p;
    for (const Reference& r : refs) {
        if (!r.characters.isEmpty()) {
            p.targets = r.characters.split(QLatin1Char('|'), Qt::SkipEmptyParts);
            break;
        }
    }
    // A reference with no reading right after "see", "same as", "variant of", "abbr. for" ...
    // leaves the reader a pointer to nothing ("same as in Xinjiang"). Where it stands in a
    // bracket or a stretch of its own beside what the word means ("personal income tax (abbr.
    // for 個人所得稅|个人所得税)", "abbr. for 違章建築|违章建筑, illegal construction"), that
    // part goes and the meaning stays; else the gloss says nothing.
    static const QSet<QString> pointing = {QStringLiteral("see"), QStringLiteral("as"), QStringLiteral("of"),
                                           QStringLiteral("for"), QStringLiteral("cf"), QStringLiteral("written")};
    if (const std::optional<QString> cut = WithPointersBeforeMeaningsCut(s, refs, pointing)) {
        const QStringList targets = p.targets;
        p = PointerOf(Simplified(*cut));
        if (p.targets.isEmpty())
            p.targets = targets;
        return p;
    }
    std::vector<qsizetype> toNothing;
    for (const Reference& r : refs)
        if (r.pinyin.isEmpty() && pointing.contains(WordBefore(s, r.from)))
            toNothing.push_back(r.from);
    if (!toNothing.empty()) {
        const QString rest = WithoutPartsAt(s, toNothing);
        if (SaysSomething(rest) && !PointerOf(rest).only)
            p.gloss = rest;
        else
            p.only = true;
        return p;
    }
    // What the gloss says besides its references and the labels before them ("(classical)
    // see ...", "(Cantonese) same as ..."): nothing but linking words makes a pointer.
    QString rest = WithReferencesReplaced(s, refs, false).toLower();
    static const QRegularExpression labels(QStringLiteral("^(?:\\s*\\([^()]*\\))+"));
    rest.remove(labels);
    // A reading no parse read points as a read one does, and a bracket left over from one
    // ("see also [ai4 ai4 ?]", "see 靉靉[ai4 ai4 ]]") says nothing.
    rest.remove(UnreadReading());
    static const QRegularExpression separators(QStringLiteral("[\\s.,;:()]+"));
    static const QRegularExpression bracketsAlone(QStringLiteral("^[\\[\\]]+$"));
    // The reading of a reference may stand before it as a name too ("see Jiang Ziya
    // 姜子牙[Jiang1 Zi3 ya2]"): with a linking word beside it, that still only points.
    std::vector<QStringList> readings;
    for (const Reference& r : refs)
        if (!r.pinyin.isEmpty())
            readings.push_back(TonelessSyllables(r.pinyin));
    // Names are a pointer's only where one word points ("see", "variant of") and none joins
    // two ("Li Bai 李白[Li3 Bai2] and Du Fu 杜甫[Du4 Fu3]" names two poets).
    static const QSet<QString> pointers = {QStringLiteral("see"),      QStringLiteral("cf"),
                                           QStringLiteral("variant"),  QStringLiteral("variants"),
                                           QStringLiteral("same"),     QStringLiteral("synonym"),
                                           QStringLiteral("synonyms")};
    bool points = false;
    bool joining = false;
    bool named = false;
    for (const QString& w : rest.split(separators, Qt::SkipEmptyParts)) {
        if (bracketsAlone.match(w).hasMatch())
            continue;
        if (LinkingWord(w)) {
            points = points || pointers.contains(w);
            joining = joining || w == QLatin1String("and") || w == QLatin1String("or");
        } else if (std::any_of(readings.begin(), readings.end(),
                               [&](const QStringList& r) { return SpellsSyllables(w, r); })) {
            named = true;
        } else {
            return p;
        }
    }
    // A name alone ("Chengdu 成都[Cheng2 du1]") says what it names.
    p.only = !named || (points && !joining);
    return p;
}

// What gives a word away in a gloss: its own characters (either form) in a reference, or a
// reference whose reading holds the word's own whole reading (written in pinyin, it would spell
// the word).
struct OwnWord {
    QStringList forms;    // the forms that hold a Han character
    QStringList syllables; // the word's reading, NormalPinyin's spelling, in lower case
};

QStringList ReadingSyllables(const QString& normal)
{
    QStringList out;
    for (const QString& token : normal.toLower().split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // Run-together syllables each end at their tone's digit.
        QString syllable;
        for (const QChar c : token) {
            syllable += c;
            if (c >= QLatin1Char('1') && c <= QLatin1Char('5')) {
                out << syllable;
                syllable.clear();
            }
        }
        if (!syllable.isEmpty())
            out << syllable;
    }
    return out;
}

OwnWord OwnWordOf(const QStringList& forms, const QString& pinyin)
{
    OwnWord own;
    for (const QString& form : forms)
        if (std::any_of(form.begin(), form.end(), [](QChar c) { return c.script() == QChar::Script_Han; })
            && !own.forms.contains(form))
            own.forms << form;
    // A reading of one syllable is many words' reading.
    const QStringList syllables = ReadingSyllables(NormalPinyin(pinyin.toStdU32String()));
    if (syllables.size() >= 2)
        own.syllables = syllables;
    return own;
}

bool GivesAway(const Reference& r, const OwnWord& own)
{
    for (const QString& form : own.forms)
        if (r.characters.contains(form))
            return true;
    if (own.syllables.isEmpty() || r.pinyin.isEmpty())
        return false;
    const QStringList reading = ReadingSyllables(r.pinyin);
    for (qsizetype from = 0; from + own.syllables.size() <= reading.size(); ++from)
        if (std::equal(own.syllables.begin(), own.syllables.end(), reading.begin() + from))
            return true;
    return false;
}

// The gloss without the parts that give its word away: the brackets at its top level that
// hold such a reference ("to cram (cf. 臨時抱佛腳|临时抱佛脚[...])"), else the part between
// its top-level commas and semicolons ("abbr. for 北愛爾蘭|北爱尔兰[...], Northern Ireland").
// Nothing when what is left says nothing: no word outside brackets, or a pointer only.
struct OwnWordCut {
    bool cut = false; // some part gave the word away
    QString gloss;    // what is left; empty when nothing is
};
OwnWordCut WithoutOwnWord(const QString& gloss, const OwnWord& own)
{
    OwnWordCut out{false, gloss};
    const std::u32string s = gloss.toStdU32String();
    std::vector<qsizetype> giving;
    for (const Reference& r : ReferencesOf(s))
        if (GivesAway(r, own))
            giving.push_back(r.from);
    if (giving.empty())
        return out;
    out.cut = true;
    const QString rest = WithoutPartsAt(s, giving);
    // Only labels left ("(slang)"), or only a pointer: the gloss says nothing of the word.
    out.gloss = SaysSomething(rest) && !PointerOf(rest).only ? rest : QString();
    return out;
}

} // namespace

bool PointsElsewhere(const QString& gloss) { return PointerOf(gloss).only; }

QString ReadableGloss(const QString& gloss)
{
    const std::u32string s = gloss.toStdU32String();
    const std::vector<Reference> refs = ReferencesOf(s);
    if (refs.empty())
        return gloss;
    // Where characters without pinyin went, their blanks and brackets go with them.
    QString out = WithReferencesReplaced(s, refs, true).simplified();
    // "()", and "(Japanese: )" whose word went.
    static const QRegularExpression emptyBrackets(QStringLiteral("\\(\\s*(?:[A-Za-z]+:\\s*)?\\)|\\[\\s*\\]"));
    static const QRegularExpression blankBefore(QStringLiteral("\\s+([,;:.)])"));
    static const QRegularExpression blankAfter(QStringLiteral("\\(\\s+"));
    static const QRegularExpression repeated(QStringLiteral("([,;])\\s*[,;]"));
    for (int pass = 0; pass < 2; ++pass) {
        out.remove(emptyBrackets);
        out.replace(blankBefore, QStringLiteral("\\1"));
        out.replace(blankAfter, QStringLiteral("("));
        out.replace(repeated, QStringLiteral("\\1"));
        out = out.simplified();
    }
    while (!out.isEmpty() && QStringLiteral(",;:").contains(out.front()))
        out = out.mid(1).trimmed();
    return Simplified(out);
}

namespace {

// Whether a gloss leaves a bracket open at its end ("a test 測試|测试[ce4"), and whether one
// closes a bracket it never opened before its first "[" ("shi4]").
bool LeavesBracketOpen(const QString& g)
{
    return g.lastIndexOf(QLatin1Char('[')) > g.lastIndexOf(QLatin1Char(']'));
}
bool ClosesBracket(const QString& g)
{
    const auto close = g.indexOf(QLatin1Char(']'));
    const auto open = g.indexOf(QLatin1Char('['));
    return close >= 0 && (open < 0 || close < open);
}

// An entry's glosses with a reading the data cut in two put together again: "a test
// 測試|测试[ce4" and "shi4]" are one gloss, "a test 測試|测试[ce4 shi4]".
QStringList JoinedReadings(const QStringList& glosses)
{
    QStringList out;
    for (const QString& g : glosses) {
        if (!out.isEmpty() && LeavesBracketOpen(out.back()) && ClosesBracket(g))
            out.back() += QLatin1Char(' ') + g.trimmed();
        else
            out << g;
    }
    return out;
}

} // namespace

bool ReadCedict(const QString& dataFile, int limit, std::vector<Entry>& out, QString& error, CedictCounts* counts)
{
    CedictCounts n;
    QByteArray data;
    if (!ReadAll(dataFile, data, error))
        return false;
    // A JavaScript module around one JSON object: the object runs from the first brace to the last.
    const auto open = data.indexOf('{');
    const auto close = data.lastIndexOf('}');
    if (open < 0 || close < open) {
        error = QStringLiteral("%1 holds no dictionary object").arg(dataFile);
        return false;
    }
    QJsonParseError parse{};
    const QJsonDocument doc = QJsonDocument::fromJson(data.mid(open, close - open + 1), &parse);
    if (parse.error != QJsonParseError::NoError || !doc.object().value(QStringLiteral("all")).isArray()) {
        error = QStringLiteral("%1: %2").arg(dataFile, parse.error != QJsonParseError::NoError
                                                           ? parse.errorString()
                                                           : QStringLiteral("no \"all\" list"));
        return false;
    }
    const QJsonArray all = doc.object().value(QStringLiteral("all")).toArray();
    if (all.isEmpty()) {
        error = QStringLiteral("%1: the \"all\" list holds no entry").arg(dataFile);
        return false;
    }
    // Data of another layout is refused whole: read as this one, it would give a dictionary of
    // the wrong words or none.
    for (qsizetype i = 0; i < all.size(); ++i) {
        const QJsonArray e = all[i].toArray();
        bool fits = all[i].isArray() && e.size() >= 4 && e[0].isString() && e[1].isString() && e[2].isString();
        if (fits && e[3].isArray()) {
            for (const QJsonValue& g : e[3].toArray())
                fits = fits && g.isString();
        } else {
            fits = fits && e[3].isString();
        }
        if (!fits) {
            error = QStringLiteral("%1: entry %2 of the \"all\" list is not [traditional, simplified, pinyin, "
                                   "gloss or glosses, ...]")
                        .arg(dataFile)
                        .arg(i + 1);
            return false;
        }
    }
    struct Word {
        QString word;
        QStringList glosses;
        bool simplified = false; // the simplified form of an entry, not only a traditional one
        bool hadGloss = false;   // one of its entries had a gloss before the rules took some
        bool traditional = false; // the traditional form of an entry where that differs
        QStringList targets;     // the forms its pointer glosses point to, in their order
        OwnWord own;             // what gives it away: its entries' forms and first reading
    };
    std::vector<Word> words;
    QHash<QString, size_t> at;
    // The glosses a word or form holds already, as word + U+0001 (or U+0002) + gloss: one
    // look-up a gloss.
    QSet<QString> held;
    QSet<QString> outOfShape;
    QSet<QString> outOfLength;
    // The place of a form's word in `words` (made on its first use); -1 for no puzzle word.
    auto wordFor = [&](const QString& form, bool simplified) -> qsizetype {
        if (!ChineseWord(form)) {
            bool cells = true;
            for (const QChar c : form)
                cells = cells && ChineseCellCharacter(c);
            (cells && !form.isEmpty() ? outOfLength : outOfShape).insert(form);
            return -1;
        }
        auto it = at.find(form);
        if (it == at.end()) {
            it = at.insert(form, words.size());
            words.push_back({form, {}, false, false, false, {}, {}});
        }
        Word& w = words[*it];
        w.simplified = w.simplified || simplified;
        w.traditional = w.traditional || !simplified;
        return qsizetype(*it);
    };
    // The glosses of every form of the data, a puzzle word or not, with its own word cut out
    // but not yet readable, for the pointers to it (丈二和尚，摸不着头脑 for 丈二金刚摸不着头脑):
    // the word that takes them cuts its own word out of them too.
    QHash<QString, QStringList> glossesOfForm;
    for (const QJsonValue& v : all) {
        const QJsonArray e = v.toArray();
        ++n.entries;
        const QString simplified = Letters::composed(e[1].toString().trimmed());
        const QString traditional = Letters::composed(e[0].toString().trimmed());
        const OwnWord own = OwnWordOf({simplified, traditional}, e[2].toString());
        const qsizetype first = wordFor(simplified, true);
        const qsizetype second = traditional != simplified ? wordFor(traditional, false) : -1;
        if (first >= 0 && traditional == simplified)
            words[size_t(first)].traditional = true;
        const bool counted = first >= 0 || second >= 0; // the counts are of the puzzle words' glosses
        // Pointers only now: `words` grows no more in this entry.
        Word* forms[2] = {first < 0 ? nullptr : &words[size_t(first)], second < 0 ? nullptr : &words[size_t(second)]};
        for (Word* w : forms)
            if (w && w->own.forms.isEmpty())
                w->own = own;
        QStringList glosses;
        if (e[3].isArray()) {
            for (const QJsonValue& g : e[3].toArray())
                glosses << g.toString();
        } else {
            glosses << e[3].toString();
        }
        for (const QString& g : JoinedReadings(glosses)) {
            const QString clean = Simplified(g);
            if (clean.isEmpty())
                continue;
            for (Word* w : forms)
                if (w)
                    w->hadGloss = true;
            // Where it points comes first: a word that points to a longer form of itself (四川
            // to 四川省) takes that one's meaning below.
            const Pointer pointer = PointerOf(clean);
            if (pointer.only) {
                n.pointerGlosses += counted;
                for (Word* w : forms)
                    if (w)
                        w->targets << pointer.targets;
                continue;
            }
            // A clue that holds its answer gives it away, in either form, and so does one that
            // spells its reading: such a part goes, and a gloss with nothing else goes whole.
            const OwnWordCut cut = WithoutOwnWord(pointer.gloss, own);
            if (cut.gloss.isEmpty()) {
                // "variant of 記錄|记录[ji4 lu4] (but not for the verb)" spells 纪录 and says
                // little more: what it names may still lend its meaning.
                n.ownWordGlosses += counted;
                for (Word* w : forms)
                    if (w)
                        w->targets << pointer.targets;
                continue;
            }
            for (const QString& form : {simplified, traditional}) {
                if (!held.contains(form + QChar(2) + cut.gloss)) {
                    held.insert(form + QChar(2) + cut.gloss);
                    glossesOfForm[form] << cut.gloss;
                }
            }
            n.ownWordCut += cut.cut && counted;
            const QString readable = ReadableGloss(cut.gloss);
            if (readable.isEmpty()) {
                n.emptiedGlosses += counted;
                continue;
            }
            if (readable != cut.gloss)
                n.rewrittenGlosses += counted;
            for (Word* w : forms) {
                if (w && !held.contains(w->word + QChar(1) + readable)) {
                    held.insert(w->word + QChar(1) + readable);
                    w->glosses << readable;
                }
            }
        }
    }
    // A word whose every gloss pointed elsewhere takes the meaning of what they point to, where
    // the data has it with a gloss of its own; one step only (from the glosses read above), so
    // that pointers never go round. What of that meaning gives the word away is cut out of it,
    // and a word left with nothing takes the next target's.
    std::vector<std::pair<size_t, QStringList>> taken;
    for (size_t i = 0; i < words.size(); ++i) {
        const Word& w = words[i];
        if (!w.glosses.isEmpty())
            continue;
        for (const QString& target : w.targets) {
            if (target == w.word)
                continue;
            const auto form = glossesOfForm.constFind(target);
            if (form == glossesOfForm.constEnd())
                continue;
            QStringList meaning;
            QSet<QString> once;
            for (const QString& g : *form) {
                const OwnWordCut cut = WithoutOwnWord(g, w.own);
                const QString readable = cut.gloss.isEmpty() ? QString() : ReadableGloss(cut.gloss);
                if (!readable.isEmpty() && !once.contains(readable)) {
                    once.insert(readable);
                    meaning << readable;
                }
            }
            if (!meaning.isEmpty()) {
                taken.emplace_back(i, meaning);
                break;
            }
        }
    }
    for (auto& [i, meaning] : taken)
        words[i].glosses = std::move(meaning);
    n.targetMeanings = int(taken.size());
    std::vector<Entry> kept;
    for (const Word& w : words) {
        if (w.glosses.isEmpty()) {
            n.noGlossLeft += w.hadGloss ? 1 : 0;
            n.noGloss += w.hadGloss ? 0 : 1;
            continue;
        }
        (w.simplified ? n.simplified : n.traditional) += 1;
        const Script script = w.simplified == w.traditional ? Script::Both
                              : w.simplified                ? Script::SimplifiedOnly
                                                            : Script::TraditionalOnly;
        kept.push_back({w.word, w.glosses.join(QStringLiteral(", ")), script});
    }
    n.outOfShape = int(outOfShape.size());
    n.outOfLength = int(outOfLength.size());
    if (kept.empty()) {
        error = QStringLiteral("%1 gives no word with a meaning").arg(dataFile);
        return false;
    }
    std::sort(kept.begin(), kept.end(), [](const Entry& a, const Entry& b) { return a.word < b.word; });
    out.clear();
    if (limit > 0 && kept.size() > static_cast<size_t>(limit)) {
        for (int i = 0; i < limit; ++i)
            out.push_back(kept[static_cast<size_t>(static_cast<qint64>(i) * static_cast<qint64>(kept.size()) / limit)]);
    } else {
        out = std::move(kept);
    }
    if (counts)
        *counts = n;
    return true;
}

std::vector<Entry> EntriesFromLines(const QStringList& lines)
{
    // One case rule for the file: the Turkish one where a line holds ı or İ.
    Letters::CaseRule rule = Letters::caseRule(QString());
    for (const QString& line : lines)
        if (Letters::caseRule(QString(), line) == Letters::CaseRule::Turkish)
            rule = Letters::CaseRule::Turkish;
    std::vector<Entry> out;
    for (const QString& line : lines) {
        const QStringList parts = line.split(QLatin1Char(':'));
        if (parts.size() < 2)
            continue;
        out.push_back({Letters::upperKey(parts[0], rule).trimmed(), parts[1].trimmed()});
    }
    return out;
}

} // namespace DictSources
