// The rich-text reader: what becomes visible text, line ends and tabs, and what is skipped.
#include "platform/rtf.h"

#include "common/testing.h"

#include <QFile>

namespace {

// The path prefix is joined to VPX_TEST_DATA by literal concatenation, so that macro must expand
// to a string literal.
QString fixture(const char* name)
{
    QFile f(QStringLiteral(VPX_TEST_DATA "/wordlists/") + QLatin1String(name));
    // EXPECT rather than ASSERT, because ASSERT returns without a value and cannot be used in a
    // function that returns a QString. After a failed open the read yields an empty string, so the
    // caller's comparison fails as well.
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name;
    return QString::fromUtf8(f.readAll());
}

struct RtfCase {
    const char* what;
    const char* rtf;
    // UTF-16, so that expected letters such as ę or к don't depend on a code page. It is read up
    // to the terminating zero, so an expected text can't contain U+0000.
    const char16_t* plain;
};

TEST(RtfReader, TurnsMarkupIntoPlainText)
{
    const RtfCase cases[] = {
        {"paragraphs and lines end with LF", R"({\rtf1 one\par two\line three})", u"one\ntwo\nthree"},
        {"tab control word", R"({\rtf1 APPLE\tab A red fruit\par})", u"APPLE\tA red fruit\n"},
        {"the delimiting blank is not text, a second one is", R"({\rtf1\b  bold\b0 x})", u" boldx"},
        {"source line breaks are not text", "{\\rtf1 ca\r\nt\\par\ndog\\par\n x}", u"cat\ndog\n x"},
        {"backslash before a line break is a paragraph", "{\\rtf1 a\\\nb}", u"a\nb"},
        {"escaped braces and backslash", R"({\rtf1 \{x\}\\})", u"{x}\\"},
        {"hex bytes in the ANSI code page", R"({\rtf1\ansi\ansicpg1252 caf\'e9 \'93q\'94 \'80})", u"café “q” €"},
        {"hex bytes in the Polish page", R"({\rtf1\ansi\ansicpg1250 g\'ea\'9c \'8cl\'b9sk})", u"gęś Śląsk"},
        {"hex bytes in the Turkish page", R"({\rtf1\ansi\ansicpg1254 k\'fdz \'ddnek})", u"kız İnek"},
        {"unicode with its one-character fallback", R"({\rtf1 caf\u233\'e9 \u1082?})", u"café к"},
        {"negative unicode values", R"({\rtf1 \u-3913?})", u"\xF0B7"},
        {"\\uc0 means no fallback", R"({\rtf1\uc0 \u233 e})", u"ée"},
        {"\\uc2 skips two fallback characters", R"({\rtf1\uc2 \u233\'65\'65x})", u"éx"},
        {"tables of fonts, colours and styles are skipped",
         R"({\rtf1{\fonttbl{\f0 Arial;}}{\colortbl;\red0\green0\blue0;}{\stylesheet{\s0 Normal;}}word})", u"word"},
        {"document information is skipped", R"({\rtf1{\info{\title A: B}{\author Me}}word})", u"word"},
        {"ignorable destinations are skipped", R"({\rtf1{\*\generator Some Writer 1.2;}{\*\unknowndest x}word})", u"word"},
        {"field instructions skipped, field result kept",
         R"({\rtf1{\field{\*\fldinst HYPERLINK "x"}{\fldrslt shown}}})", u"shown"},
        {"pictures and binary data are skipped", R"({\rtf1 a{\pict\pngblip 89504e47}b})", u"ab"},
        {"formatting groups keep their text", R"({\rtf1 {\b ho}{\i rse}\par})", u"horse\n"},
        {"optional hyphen hidden, non-breaking space kept", R"({\rtf1 co\-op\~x})", u"coop\u00A0x"},
        {"quotes and dashes by name", R"({\rtf1 \lquote a\rquote \emdash b})", u"‘a’—b"},
        {"no visible text", R"({\rtf1{\fonttbl{\f0 Arial;}}\pard\plain})", u""},
        {"not rich text at all", "plain words\n", u""},
    };
    // These cases go in as a decoded QString, while the number cases below go in as bytes, so both
    // overloads see markup. EXPECT lets the remaining rows run after a failure, and the row's
    // label tells which one failed.
    for (const RtfCase& c : cases)
        EXPECT_EQ(platform::rtfToPlainText(QString::fromUtf8(c.rtf)), QString::fromUtf16(c.plain)) << c.what;
}

TEST(RtfReader, NumbersFromTheFileNeverMoveThePositionOutsideTheText)
{
    const RtfCase cases[] = {
        // 19 bytes: the binary count runs far past the end of the text.
        {"binary count near the largest whole number", R"({\rtf\bin2147483642)", u""},
        {"binary count with more digits than any number", R"({\rtf1 a\bin99999999999999999999999 b})", u"a"},
        {"binary count inside the text", R"({\rtf1 a\bin3 xyzb})", u"ab"},
        {"negative binary count skips nothing", R"({\rtf1 a\bin-2147483648 b})", u"ab"},
        {"unicode value past 16 bits gives no character", R"({\rtf1 \u99999999999?x})", u"x"},
        {"unicode value at the smallest whole number", R"({\rtf1 \u-2147483648?x})", u"x"},
        {"huge fallback count only hides what follows", R"({\rtf1\uc2147483647 \u233 abc})", u"é"},
        {"code page at the smallest whole number", R"({\rtf1\ansicpg-2147483648 caf\'e9})", u"café"},
        {"backslash at the very end", "{\\rtf1 a\\", u"a"},
        {"hex escape cut short", "{\\rtf1 a\\'e", u"ae"},
        {"nothing but opening braces", "{\\rtf1{{{{{{{{{{{{{{{{", u""},
    };
    for (const RtfCase& c : cases)
        EXPECT_EQ(platform::rtfToPlainText(QByteArray(c.rtf)), QString::fromUtf16(c.plain)) << c.what;
}

TEST(RtfReader, ReadsAWordProcessorStyleDocument)
{
    // Page styles, user properties, a hyperlink field, runs split inside a word, unicode and
    // code-page letters, as a word processor writes them.
    EXPECT_EQ(platform::rtfToPlainText(fixture("animals.rtf")),
              QStringLiteral("Animals\nzebra\nhorse\nx-ray fish\ncafé cat\nкот\nape\nDög\nemu\n"));
}

TEST(RtfReader, ByteInputIsTheSameDocument)
{
    QFile f(QStringLiteral(VPX_TEST_DATA "/wordlists/wordclue_colon.rtf"));
    // ASSERT stops here because an unread file would leave bytes empty, and two empty inputs could
    // agree in the next check without proving anything.
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    EXPECT_EQ(platform::rtfToPlainText(bytes), platform::rtfToPlainText(QString::fromUtf8(bytes)));
    // Agreement between the overloads could hide an error they share, so the text itself is pinned
    // too. Blanks around the colons stay as written, and the empty last paragraph keeps its line
    // end.
    EXPECT_EQ(platform::rtfToPlainText(bytes),
              QStringLiteral("zebra : striped horse\ncat:A pet\ndog: man’s best friend\n\n"));
}

} // namespace
