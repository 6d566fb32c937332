#include "tools/common/pdfoutput.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QRegularExpression>
#include <QSaveFile>

#include <cstdio>

namespace PdfOutput {

namespace {

// Every digit of a date becomes the digit at its place in the build's date (yyyyMMddHHmmss,
// UTC), and every further digit (a time zone) a 0: a valid date of the same length.
void fixDates(QByteArray& pdf, const QRegularExpression& re, const QByteArray& stamp)
{
    const QString text = QString::fromLatin1(pdf);
    auto it = re.globalMatch(text);
    while (it.hasNext()) {
        const auto m = it.next();
        int digit = 0;
        for (qsizetype i = m.capturedStart(1); i < m.capturedEnd(1); ++i) {
            if (pdf[i] >= '0' && pdf[i] <= '9') {
                pdf[i] = digit < stamp.size() ? stamp[digit] : '0';
                ++digit;
            }
        }
    }
}

// Hex digits of the ids become those of a hash of the file without them: the same pages
// give the same ids.
void fixIds(QByteArray& pdf, const QRegularExpression& re, const QByteArray& hex)
{
    const QString text = QString::fromLatin1(pdf);
    auto it = re.globalMatch(text);
    while (it.hasNext()) {
        const auto m = it.next();
        int k = 0;
        for (qsizetype i = m.capturedStart(1); i < m.capturedEnd(1); ++i) {
            const char c = pdf[i];
            if ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'))
                pdf[i] = hex[k++ % hex.size()];
        }
    }
}

} // namespace

QByteArray buildStamp()
{
    // The convention of reproducible builds: the time of the sources, in seconds since 1970,
    // stands for "now" in what the build writes.
    bool ok = false;
    const qint64 epoch = qEnvironmentVariable("SOURCE_DATE_EPOCH").trimmed().toLongLong(&ok);
    if (!ok || epoch < 0 || epoch > 253402300799) // up to 9999-12-31 23:59:59, four-digit years
        return QByteArrayLiteral("20260101000000");
    return QDateTime::fromSecsSinceEpoch(epoch, Qt::UTC).toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1();
}

QByteArray fixedXmp(const QString& title)
{
    return QByteArrayLiteral("<?xpacket begin='' id='W5M0MpCehiHzreSzNTczkc9d'?>\n"
                             "<x:xmpmeta xmlns:x='adobe:ns:meta/'>\n"
                             "<rdf:RDF xmlns:rdf='http://www.w3.org/1999/02/22-rdf-syntax-ns#'>\n"
                             "<rdf:Description rdf:about='' xmlns:dc='http://purl.org/dc/elements/1.1/'>\n"
                             "<dc:title><rdf:Alt><rdf:li xml:lang='x-default'>")
           + title.toHtmlEscaped().toUtf8()
           + QByteArrayLiteral("</rdf:li></rdf:Alt></dc:title>\n"
                               "</rdf:Description>\n"
                               "</rdf:RDF>\n"
                               "</x:xmpmeta>\n"
                               "<?xpacket end='w'?>\n");
}

QByteArray withFixedStamps(QByteArray pdf)
{
    static const QRegularExpression infoDates(QStringLiteral("/(?:CreationDate|ModDate) *\\((D:[^)]*)\\)"));
    static const QRegularExpression xmpDates(
        QStringLiteral("<xmp:(?:CreateDate|ModifyDate|MetadataDate)>([^<]*)</xmp:"));
    static const QRegularExpression xmpIds(QStringLiteral("<xmpMM:(?:DocumentID|InstanceID)>uuid:([^<]*)</xmpMM:"));
    static const QRegularExpression trailerIds(QStringLiteral("/ID *\\[ *(<[0-9A-Fa-f]*> *<[0-9A-Fa-f]*>) *\\]"));
    const QByteArray stamp = buildStamp();
    fixDates(pdf, infoDates, stamp);
    fixDates(pdf, xmpDates, stamp);
    // The hash is taken with the ids blanked, so it does not depend on them.
    QByteArray blank = pdf;
    fixIds(blank, xmpIds, "0");
    fixIds(blank, trailerIds, "0");
    const QByteArray hex = QCryptographicHash::hash(blank, QCryptographicHash::Sha256).toHex();
    fixIds(pdf, xmpIds, hex);
    fixIds(pdf, trailerIds, hex);
    return pdf;
}

bool store(const QByteArray& pdf, const QString& path)
{
    // Unbuffered: every byte is written, and checked, before the commit renames the file.
    const QByteArray bytes = withFixedStamps(pdf);
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || out.write(bytes) != bytes.size() || !out.commit()) {
        std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(path), qPrintable(out.errorString()));
        return false;
    }
    return true;
}

} // namespace PdfOutput
