// Text files as other programs save them: the byte-order marks, UTF-8 with and without one,
// and the Windows code pages of teachers' lists, each byte of which is a letter of its own.
#include "platform/codepages.h"

#include "common/testing.h"

#include <QStringDecoder>

namespace {

using platform::decodeCodePage;
using platform::decodeTextFile;

// UTF-16 bytes of a text, low byte first or high byte first, after the mark of that order.
QByteArray utf16File(const char16_t* text, bool littleEndian)
{
    QByteArray b = littleEndian ? QByteArray("\xFF\xFE") : QByteArray("\xFE\xFF");
    for (const char16_t* p = text; *p; ++p) {
        const char lo = char(*p & 0xFF), hi = char(*p >> 8);
        b.append(littleEndian ? lo : hi);
        b.append(littleEndian ? hi : lo);
    }
    return b;
}

TEST(TextFileDecoding, MarksUtf8AndTheCodePageOfTheList)
{
    const struct {
        const char* what;
        QByteArray bytes;
        int codePage;
        const char16_t* text;
    } cases[] = {
        {"UTF-8 without a mark", "caf\xC3\xA9\r\nk\xC4\xB1z", 1252, u"café\r\nkız"},
        {"UTF-8 with its mark, which is no part of the text", "\xEF\xBB\xBF" "caf\xC3\xA9", 1252, u"café"},
        {"valid UTF-8 stays UTF-8 under any page", "\xC5\xBC\xC3\xB3\xC5\x82w", 1250, u"żółw"},
        {"the UTF-8 mark holds where a byte is not UTF-8", "\xEF\xBB\xBF" "a\xE9", 1252, u"a\uFFFD"},
        {"UTF-16 little-endian by its mark", utf16File(u"kız\r\ncafé €", true), 1252, u"kız\r\ncafé €"},
        {"UTF-16 big-endian by its mark", utf16File(u"żółw\nİnek", false), 1252, u"żółw\nİnek"},
        // 0x80..0x9F are letters and signs of the page, not Latin-1's controls.
        {"Windows-1252", "caf\xE9 \xFC" "ber \x80 c\x9C" "ur \x8C" "uvre", 1252, u"café über € cœur Œuvre"},
        {"Windows-1254", "k\xFDz \xFE" "ark\xFD da\xF0 \xDDnek \xD0\xDE", 1254, u"kız şarkı dağ İnek ĞŞ"},
        {"the Turkish bytes in the Western page", "k\xFDz \xFE", 1252, u"kýz þ"},
        {"Windows-1250", "\xBF\xF3\xB3w g\xEA\x9C \x8Cl\xB9sk \x9Fle \xA3\xF3" "d\x9F", 1250, u"żółw gęś Śląsk źle Łódź"},
        {"a byte the page leaves unassigned", "a\x81" "b", 1252, u"a\uFFFDb"},
        {"a lone UTF-16 mark", "\xFF\xFE", 1252, u""},
        {"nothing", "", 1252, u""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(decodeTextFile(c.bytes, c.codePage), QString::fromUtf16(c.text)) << c.what;
}

// The three tables, byte for byte, against the system's own converter where the Qt build
// carries one (a byte a table leaves unassigned may be a control there).
TEST(TextFileDecoding, TablesAgreeWithTheSystemsConverter)
{
    QByteArray all;
    for (int b = 0x80; b <= 0xFF; ++b)
        all.append(char(b));
    for (const int page : {1250, 1252, 1254}) {
        QStringDecoder system(("windows-" + QByteArray::number(page)).constData());
        if (!system.isValid())
            GTEST_SKIP() << "this Qt build has no converter for windows-" << page;
        const QString theirs = system.decode(all);
        const QString ours = decodeCodePage(all, page);
        ASSERT_EQ(ours.size(), 128);
        ASSERT_EQ(theirs.size(), 128) << page;
        for (int i = 0; i < 128; ++i) {
            if (ours.at(i) == QChar(0xFFFD))
                continue;
            EXPECT_EQ(ours.at(i).unicode(), theirs.at(i).unicode()) << page << " byte " << std::hex << 0x80 + i;
        }
    }
    // Another page goes through the system's converter when there is one.
    QStringDecoder cyrillic("windows-1251");
    if (cyrillic.isValid()) {
        EXPECT_EQ(decodeCodePage("\xEC\xE8\xF0", 1251), QString::fromUtf16(u"мир"));
    }
}

} // namespace
