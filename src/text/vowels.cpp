#include "text/vowels.h"

namespace Letters {

namespace {

// The Cyrillic and Greek vowels without their accents, both cases.
const QString kCyrillicAndGreekVowels = QStringLiteral(u"АЕИОУЫЭЮЯІЄаеиоуыэюяієΑΕΗΙΟΥΩαεηιουω");

bool cyrillicOrGreek(QChar c) { return c.script() == QChar::Script_Cyrillic || c.script() == QChar::Script_Greek; }

// Й й Ў ў: written with a breve, which makes them consonants.
bool shortVowelLetter(char16_t u) { return u == 0x0419 || u == 0x0439 || u == 0x040E || u == 0x045E; }

bool latinVowel(QChar c)
{
    switch (c.unicode()) {
    case u'A': case u'E': case u'I': case u'O': case u'U':
    case u'a': case u'e': case u'i': case u'o': case u'u':
    case 0x0130: case 0x0131: // İ ı
        return true;
    default:
        return false;
    }
}

} // namespace

bool isVowel(const QString& letter)
{
    if (letter.size() == 1 && latinVowel(letter.at(0)))
        return true;
    // A letter saved with its accent apart is the same letter; Cyrillic has no one character
    // for a vowel with the stress mark, so that one stays two.
    const QString one = letter.normalized(QString::NormalizationForm_C);
    if (one.isEmpty() || shortVowelLetter(one.at(0).unicode()))
        return false;
    if (one.size() == 1 && latinVowel(one.at(0)))
        return true;
    const QString apart = one.normalized(QString::NormalizationForm_D);
    for (qsizetype i = 1; i < apart.size(); ++i)
        if (!apart.at(i).isMark())
            return false;
    return cyrillicOrGreek(apart.at(0)) && kCyrillicAndGreekVowels.contains(apart.at(0));
}

} // namespace Letters
