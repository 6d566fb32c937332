#include "platform/rtf.h"

#include "platform/codepages.h"

#include <QSet>

#include <algorithm>
#include <vector>

namespace platform {

namespace {

// Control-word values beyond this are taken as this: far beyond any count a document can
// mean, and safe to negate and add to a position.
constexpr qint64 kParamLimit = 1'000'000'000;

// \ansicpg 0 or none: 1252, the page RTF writers assume.
QString decodeBytes(const QByteArray& bytes, int codepage)
{
    if (codepage == 65001)
        return QString::fromUtf8(bytes);
    return decodeCodePage(bytes, codepage == 0 ? 1252 : codepage);
}

// Destinations whose content is never body text.
const QSet<QString>& skippedDestinations()
{
    static const QSet<QString> s = {
        QStringLiteral("fonttbl"), QStringLiteral("colortbl"), QStringLiteral("stylesheet"),
        QStringLiteral("info"), QStringLiteral("pict"), QStringLiteral("object"),
        QStringLiteral("header"), QStringLiteral("headerl"), QStringLiteral("headerr"),
        QStringLiteral("headerf"), QStringLiteral("footer"), QStringLiteral("footerl"),
        QStringLiteral("footerr"), QStringLiteral("footerf"), QStringLiteral("footnote"),
        QStringLiteral("fldinst"), QStringLiteral("listtable"), QStringLiteral("listoverridetable"),
        QStringLiteral("revtbl"), QStringLiteral("rsidtbl"), QStringLiteral("generator"),
        QStringLiteral("xmlnstbl"), QStringLiteral("themedata"), QStringLiteral("colorschememapping"),
        QStringLiteral("datastore"), QStringLiteral("latentstyles"), QStringLiteral("pgdsctbl"),
        QStringLiteral("filetbl"), QStringLiteral("shpinst"), QStringLiteral("nonshppict"),
        QStringLiteral("userprops"), QStringLiteral("docvar"), QStringLiteral("bkmkstart"),
        QStringLiteral("bkmkend"), QStringLiteral("annotation"), QStringLiteral("atnid"),
        QStringLiteral("atnauthor"), QStringLiteral("mmathPr"), QStringLiteral("wgrffmtfilter"),
        QStringLiteral("listtext"), QStringLiteral("pntext"), QStringLiteral("pntxta"),
        QStringLiteral("pntxtb"), QStringLiteral("template"), QStringLiteral("objdata"),
    };
    return s;
}

struct GroupState {
    bool skip = false;
    int uc = 1; // characters that stand in for each \uN
};

class Reader {
public:
    explicit Reader(const QString& src) : s_(src) {}

    QString run()
    {
        qsizetype i = 0;
        const qsizetype n = s_.size();
        // Leading white space is tolerated; anything else before "{\rtf" is not rich text.
        while (i < n && s_.at(i).isSpace())
            ++i;
        if (!s_.mid(i, 5).startsWith(QLatin1String("{\\rtf")))
            return QString();
        stack_.push_back(GroupState());
        while (i < n) {
            const QChar c = s_.at(i);
            if (c == QLatin1Char('{')) {
                flushBytes();
                stack_.push_back(stack_.back());
                ++i;
            } else if (c == QLatin1Char('}')) {
                flushBytes();
                if (stack_.size() > 1)
                    stack_.pop_back();
                ++i;
            } else if (c == QLatin1Char('\\')) {
                i = control(i + 1);
            } else if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
                ++i; // line breaks of the source are not text
            } else {
                flushBytes();
                text(c);
                ++i;
            }
        }
        flushBytes();
        return out_;
    }

private:
    GroupState& top() { return stack_.back(); }

    void text(QChar c)
    {
        if (pendingSkip_ > 0) {
            --pendingSkip_;
            return;
        }
        if (!top().skip)
            out_ += c;
    }

    void text(const QString& t)
    {
        for (QChar c : t)
            text(c);
    }

    void byte(char b)
    {
        if (pendingSkip_ > 0) {
            --pendingSkip_;
            return;
        }
        if (!top().skip)
            bytes_ += b;
    }

    void flushBytes()
    {
        if (bytes_.isEmpty())
            return;
        out_ += decodeBytes(bytes_, codepage_);
        bytes_.clear();
    }

    static bool isAsciiDigit(QChar c) { return c.unicode() >= '0' && c.unicode() <= '9'; }

    static int hexValue(QChar c)
    {
        const ushort u = c.unicode();
        if (u >= '0' && u <= '9')
            return u - '0';
        if (u >= 'a' && u <= 'f')
            return u - 'a' + 10;
        if (u >= 'A' && u <= 'F')
            return u - 'A' + 10;
        return -1;
    }

    // Reads the control word or symbol after a backslash at `i`; returns where text goes on.
    qsizetype control(qsizetype i)
    {
        const qsizetype n = s_.size();
        if (i >= n)
            return i;
        const QChar c = s_.at(i);
        if (!c.isLetter() || c.unicode() > 127) {
            switch (c.unicode()) {
            case '\\':
            case '{':
            case '}':
                flushBytes();
                text(c);
                return i + 1;
            case '~':
                flushBytes();
                text(QChar(0x00A0));
                return i + 1;
            case '_':
                flushBytes();
                text(QChar(0x2011));
                return i + 1;
            case '-': // optional hyphen: not shown
                return i + 1;
            case '*':
                // An ignorable destination: nothing this reader shows is in it.
                top().skip = true;
                return i + 1;
            case '\'': {
                const int h1 = i + 1 < n ? hexValue(s_.at(i + 1)) : -1;
                const int h2 = i + 2 < n ? hexValue(s_.at(i + 2)) : -1;
                if (h1 < 0 || h2 < 0)
                    return i + 1;
                byte(static_cast<char>(h1 * 16 + h2));
                return i + 3;
            }
            case '\r':
            case '\n':
                flushBytes();
                text(QChar(u'\n'));
                return i + 1;
            default:
                return i + 1;
            }
        }
        qsizetype j = i;
        while (j < n && s_.at(j).unicode() < 128 && s_.at(j).isLetter())
            ++j;
        const QString word = s_.mid(i, j - i);
        bool hasParam = false;
        int param = 0;
        qsizetype k = j;
        if (k < n && (s_.at(k) == QLatin1Char('-') || isAsciiDigit(s_.at(k)))) {
            const bool negative = s_.at(k) == QLatin1Char('-');
            const qsizetype m = k + (negative ? 1 : 0);
            qsizetype e = m;
            // The value saturates instead of overflowing: a writer's numbers are far
            // smaller, and every use below clamps it to what it may mean.
            qint64 value = 0;
            while (e < n && isAsciiDigit(s_.at(e))) {
                value = std::min<qint64>(value * 10 + (s_.at(e).unicode() - '0'), kParamLimit);
                ++e;
            }
            if (e > m) {
                param = static_cast<int>(negative ? -value : value);
                hasParam = true;
                k = e;
            }
        }
        if (k < n && s_.at(k) == QLatin1Char(' '))
            ++k; // the delimiting blank belongs to the control word
        return apply(word, hasParam, param, k);
    }

    qsizetype apply(const QString& word, bool hasParam, int param, qsizetype next)
    {
        if (word == QLatin1String("bin") && hasParam) {
            // Binary data: skipped whole, whatever the group, but never past the end of
            // the text (a count read from the file may be anything).
            const qsizetype left = s_.size() - next;
            return next + std::clamp<qsizetype>(param, 0, left);
        }
        if (word == QLatin1String("u") && hasParam) {
            flushBytes();
            // A 16-bit value, written signed above 32767; anything else is no character.
            const bool inRange = param >= -32768 && param <= 65535;
            const int code = param < 0 ? param + 65536 : param;
            if (inRange && !top().skip && pendingSkip_ == 0)
                out_ += QChar(static_cast<char16_t>(code));
            pendingSkip_ = top().uc;
            return next;
        }
        pendingSkip_ = 0;
        if (word == QLatin1String("uc") && hasParam) {
            top().uc = param < 0 ? 0 : param;
            return next;
        }
        if (word == QLatin1String("ansicpg") && hasParam) {
            flushBytes();
            codepage_ = param;
            return next;
        }
        if (skippedDestinations().contains(word)) {
            top().skip = true;
            return next;
        }
        flushBytes();
        if (word == QLatin1String("par") || word == QLatin1String("line") || word == QLatin1String("sect")
            || word == QLatin1String("page") || word == QLatin1String("row"))
            text(QChar(u'\n'));
        else if (word == QLatin1String("tab") || word == QLatin1String("cell"))
            text(QChar(u'\t'));
        else if (word == QLatin1String("emdash"))
            text(QChar(0x2014));
        else if (word == QLatin1String("endash"))
            text(QChar(0x2013));
        else if (word == QLatin1String("lquote"))
            text(QChar(0x2018));
        else if (word == QLatin1String("rquote"))
            text(QChar(0x2019));
        else if (word == QLatin1String("ldblquote"))
            text(QChar(0x201C));
        else if (word == QLatin1String("rdblquote"))
            text(QChar(0x201D));
        else if (word == QLatin1String("bullet"))
            text(QChar(0x2022));
        else if (word == QLatin1String("emspace") || word == QLatin1String("enspace"))
            text(QChar(u' '));
        return next;
    }

    const QString& s_;
    std::vector<GroupState> stack_;
    QString out_;
    QByteArray bytes_;
    int codepage_ = 1252;
    int pendingSkip_ = 0;
};

} // namespace

QString rtfToPlainText(const QString& rtf) { return Reader(rtf).run(); }

QString rtfToPlainText(const QByteArray& rtf)
{
    // Rich text is 7-bit; bytes above 127 in the source are taken as Latin-1 text.
    return rtfToPlainText(QString::fromLatin1(rtf));
}

} // namespace platform
