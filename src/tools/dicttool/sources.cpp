#include "tools/dicttool/sources.h"

#include <QDir>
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

QString Simplified(QString s)
{
    s = s.simplified();
    s.replace(QStringLiteral(" ,"), QStringLiteral(","));
    while (s.endsWith(QLatin1Char(';')) || s.endsWith(QLatin1Char(',')))
        s.chop(1);
    return s.trimmed();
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

bool ReadFreeDict(const QString& indexFile, const QString& dataFile, int limit, std::vector<Entry>& out,
                  QString& error)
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
        const QString key = word.toUpper();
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

// Han characters of the Basic Multilingual Plane only: the grid and the shipped fonts hold
// one such character to a cell; a word with any other character is no puzzle word.
bool HanOnly(const QString& w)
{
    if (w.size() < 2 || w.size() > 25)
        return false;
    for (const QChar c : w)
        if (c.isSurrogate() || c.script() != QChar::Script_Han)
            return false;
    return true;
}

} // namespace

bool PointsElsewhere(const QString& gloss)
{
    // "see ..." or "see also ...", or "variant of ..." with at most two words or a label in
    // brackets before it ("old variant of", "erhua variant of", "(literary) variant of"),
    // followed by the entry it points to.
    static const QRegularExpression pointer(
        QStringLiteral("^(?:see (?:also )?|(?:\\([^)]*\\) )?(?:[a-z]+ ){0,2}variant of )\\p{Han}"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    return pointer.match(gloss.trimmed()).hasMatch();
}

bool ReadCedict(const QString& dataFile, int limit, std::vector<Entry>& out, QString& error)
{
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
    struct Word {
        QString word;
        QStringList glosses;
    };
    std::vector<Word> words;
    QHash<QString, size_t> at;
    for (const QJsonValue& v : doc.object().value(QStringLiteral("all")).toArray()) {
        const QJsonArray e = v.toArray();
        if (e.size() < 4)
            continue;
        const QString word = e[1].toString().trimmed().normalized(QString::NormalizationForm_C);
        if (!HanOnly(word))
            continue;
        QStringList glosses;
        if (e[3].isArray()) {
            for (const QJsonValue& g : e[3].toArray())
                glosses << g.toString();
        } else {
            glosses << e[3].toString();
        }
        auto it = at.find(word);
        if (it == at.end()) {
            it = at.insert(word, words.size());
            words.push_back({word, {}});
        }
        QStringList& kept = words[*it].glosses;
        for (const QString& g : std::as_const(glosses)) {
            const QString clean = Simplified(g);
            if (!clean.isEmpty() && !PointsElsewhere(clean) && !kept.contains(clean))
                kept << clean;
        }
    }
    std::vector<Entry> all;
    for (const Word& w : words)
        if (!w.glosses.isEmpty())
            all.push_back({w.word, w.glosses.join(QStringLiteral(", "))});
    std::sort(all.begin(), all.end(), [](const Entry& a, const Entry& b) { return a.word < b.word; });
    out.clear();
    if (limit > 0 && all.size() > static_cast<size_t>(limit)) {
        for (int i = 0; i < limit; ++i)
            out.push_back(all[static_cast<size_t>(static_cast<qint64>(i) * static_cast<qint64>(all.size()) / limit)]);
    } else {
        out = std::move(all);
    }
    return true;
}

std::vector<Entry> EntriesFromLines(const QStringList& lines)
{
    std::vector<Entry> out;
    for (const QString& line : lines) {
        const QStringList parts = line.split(QLatin1Char(':'));
        if (parts.size() < 2)
            continue;
        out.push_back({parts[0].toUpper().trimmed(), parts[1].trimmed()});
    }
    return out;
}

} // namespace DictSources
