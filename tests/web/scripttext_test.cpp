// Script string literals and address parts for the interactive and older web pages.
#include "common/testing.h"

#include "web/scripttext.h"

namespace {

using WebPages::scriptString;
using WebPages::urlEncoded;

// The expected texts are C++ literals themselves, so a doubled backslash there is one in the
// result. Only the "<" of a tag is rewritten, as \x3C, because an HTML parser ends a script at
// "</script" even inside a quoted string. A tab stays, while NUL, bell and 0x7F are dropped.
TEST(ScriptText, StringLiteralsEscapeWhatCouldEndOrBreakThem)
{
    struct Case {
        QString in;
        QString out;
    };
    const Case cases[] = {
        {QStringLiteral("Feline pet"), QStringLiteral("Feline pet")},
        {QStringLiteral("It's a \\ test"), QStringLiteral("It\\'s a \\\\ test")},
        {QStringLiteral("say \"hi\""), QStringLiteral("say \\\"hi\\\"")},
        {QStringLiteral("</script><!--"), QStringLiteral("\\x3C/script>\\x3C!--")},
        {QStringLiteral("a\r\nb"), QStringLiteral("a\\r\\nb")},
        {QString(QChar(0x2028)) + QChar(0x2029), QStringLiteral("\\u2028\\u2029")},
        {QStringLiteral("tab\there"), QStringLiteral("tab\there")},
        {QStringLiteral("nul") + QChar(0) + QStringLiteral("bell") + QChar(7) + QChar(0x7F), QStringLiteral("nulbell")},
        {QStringLiteral("Crème brûlée"), QStringLiteral("Crème brûlée")},
        {QString(), QString()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(scriptString(c.in), c.out) << c.in.toStdString();
}

TEST(ScriptText, AddressPartsArePercentEncoded)
{
    EXPECT_EQ(urlEncoded(QStringLiteral("tinyc.htm")), QStringLiteral("tinyc.htm"));
    // The slash stays as it is, so a path with folders still works as an address.
    EXPECT_EQ(urlEncoded(QStringLiteral("pics/back.jpg")), QStringLiteral("pics/back.jpg"));
    EXPECT_EQ(urlEncoded(QStringLiteral("my page's \"x\".htm")), QStringLiteral("my%20page%27s%20%22x%22.htm"));
    // The percent sign is encoded too, so "e%f" becomes "e%25f" and decodes to what was typed.
    EXPECT_EQ(urlEncoded(QStringLiteral("a<b>&c#d?e%f")), QStringLiteral("a%3Cb%3E%26c%23d%3Fe%25f"));
    EXPECT_EQ(urlEncoded(QStringLiteral("é.htm")), QStringLiteral("%C3%A9.htm"));
}

} // namespace
