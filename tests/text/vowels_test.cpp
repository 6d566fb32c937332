// Which letters the "Vowels" and "Consonants" hints give: A E I O U of the Latin letters (the
// accented ones are consonants to the hints), and the vowels of Cyrillic and Greek with their
// accents, in either case.
#include "common/testing.h"

#include "text/vowels.h"

namespace {

struct VowelCase {
    const char* letters; // each character is one case, unless `whole`
    bool vowel;
};

TEST(Vowels, EachLetterOfLatinCyrillicAndGreek)
{
    const VowelCase cases[] = {
        {"AEIOUaeiou", true},
        {"YyBbKkZzWw", false},
        // German and the other accented Latin letters give no vowel hint, as before.
        {"ÄÖÜäöüÉéÀàÍíÓóÚúÂâØøÅåŒœÆæ", false},
        // The Turkish I's: İ and ı are the other cases of i and I under the Turkish rule.
        {"İı", true},
        {"ĞğŞşÇç", false},
        {"АЕЁИОУЫЭЮЯаеёиоуыэюя", true},
        {"ІЇЄіїє", true},
        {"ЀѐЍѝ", true},
        {"ЙйЎўБбКкШшЪъЬьҐґЖж", false},
        {"ΑΕΗΙΟΥΩαεηιουω", true},
        {"ΆΈΉΊΌΎΏάέήίόύώ", true},
        {"ΪΫϊϋΐΰ", true},
        {"ἀἘᾳῶὐ", true},
        {"ΒΓΔΘΣσςΨψΦφ", false},
        // Cyrillic and Greek letters that look like Latin vowels are judged as their own letters.
        {"Ѕѕ", false},
        {"-~'0 ", false},
    };
    for (const VowelCase& c : cases) {
        for (const QChar ch : QString::fromUtf8(c.letters)) {
            SCOPED_TRACE(QString(ch).toStdString());
            EXPECT_EQ(Letters::isVowel(QString(ch)), c.vowel);
        }
    }
}

// A letter saved with its accent apart is the letter it shows; Cyrillic keeps a stress mark
// apart, having no single character for it. A breve makes И and У the consonants Й and Ў.
TEST(Vowels, LettersWithTheirMarksApartAndWhatIsNoLetter)
{
    const struct {
        QString letter;
        bool vowel;
    } cases[] = {
        {QStringLiteral(u"E\u0301"), false},   // É
        {QStringLiteral(u"U\u0308"), false},   // Ü
        {QStringLiteral(u"I\u0307"), true},    // İ
        {QStringLiteral(u"о\u0301"), true},    // a stressed о
        {QStringLiteral(u"Е\u0308"), true},    // Ё
        {QStringLiteral(u"И\u0306"), false},   // Й
        {QStringLiteral(u"у\u0306"), false},   // ў
        {QStringLiteral(u"α\u0301"), true},    // ά
        {QStringLiteral(u"ι\u0308\u0301"), true}, // ΐ
        {QString(), false},
        {QStringLiteral("AE"), false},
        {QStringLiteral(u"ОК"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.letter.toStdString());
        EXPECT_EQ(Letters::isVowel(c.letter), c.vowel);
    }
}

} // namespace
