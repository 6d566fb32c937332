// Random word lists through every word-list page into real PDFs, read back: whatever the
// words' length, the clue size, the clues' length, the paper and the list style, no two
// words are printed over each other, nothing lies beyond the paper and every word of every
// clue and answer is on it. The seeds are fixed: a failure names the case that shows it.
#include "puzzles/layout_check.h"

#include <iostream>
#include <random>

namespace {

using namespace layouttest;

// Material of the kinds teachers print: most words short, a fifth of them 14 to 25 letters;
// clues from none to 600 characters, some holding an unbroken run (an address, a chemical
// name) wider than any column.
class MaterialMaker {
public:
    explicit MaterialMaker(unsigned seed) : rng_(seed) {}
    int between(int a, int b) { return std::uniform_int_distribution<int>(a, b)(rng_); }
    bool chance(double p) { return std::bernoulli_distribution(p)(rng_); }

    QString letters(int n, char first, char last)
    {
        QString s;
        for (int i = 0; i < n; ++i)
            s += QChar(between(first, last));
        return s;
    }
    // Han characters from the common block.
    QString han(int n)
    {
        QString s;
        for (int i = 0; i < n; ++i)
            s += QChar(between(0x4E00, 0x9FA5));
        return s;
    }
    QString word()
    {
        if (han_)
            return chance(0.8) ? han(between(2, 6)) : letters(between(2, 25), 'A', 'Z');
        return letters(chance(0.2) ? between(14, 25) : between(2, 13), 'A', 'Z');
    }
    QString clue()
    {
        if (han_ && chance(0.6)) // a Chinese clue has no blanks to break at
            return han(chance(0.8) ? between(1, 60) : between(60, 500));
        const int length = chance(0.3) ? between(0, 60) : chance(0.7) ? between(60, 300) : between(300, 600);
        QString c;
        while (c.size() < length)
            c += (c.isEmpty() ? QString() : QStringLiteral(" ")) + letters(between(1, 12), 'a', 'z');
        if (chance(0.3)) {
            const QString run = QStringLiteral("www.") + letters(between(30, 60), 'a', 'z') + QStringLiteral(".org/") +
                                letters(between(0, 10), 'a', 'z');
            c = c.left(c.size() / 2) + QStringLiteral(" ") + run + QStringLiteral(" ") + c.mid(c.size() / 2);
        }
        return c.trimmed();
    }
    int listLength() { return chance(0.5) ? between(1, 20) : chance(0.6) ? between(20, 80) : between(80, 200); }

    Material make(Integer type)
    {
        Material m;
        m.type = type;
        han_ = chance(0.2);
        // The largest clue size the preferences offer, and beyond it to 20.
        m.size = chance(0.2) ? 16 : between(10, 20);
        m.paper = chance(0.5) ? QStringLiteral("A4") : QStringLiteral("Letter");
        if (type == 5 || type == 7)
            m.style = between(1, 3);
        else if (type == 6)
            m.style = between(2, 4);
        const int n = listLength();
        QStringList seen;
        while (m.words.size() < n) {
            const QString w = word();
            if (seen.contains(w))
                continue;
            seen << w;
            m.words << w;
            m.clues << clue();
        }
        // A secret word of the first letters of up to 25 words, shortened until every letter
        // finds its jumble word.
        QString secret;
        for (int i = 0; i < std::min<qsizetype>(between(1, 25), m.words.size()); ++i)
            secret += m.words.at(i).at(between(0, static_cast<int>(m.words.at(i).size()) - 1));
        m.secret = secret;
        m.showSecretClue = chance(0.7);
        m.secretClue = clue();
        m.caption = chance(0.5) ? clue().left(between(0, 120)) : QString();
        m.lowerCase = chance(0.3);
        if (chance(0.3)) { // a teacher's long title and footer
            m.title = letters(between(40, 90), 'a', 'z');
            m.footer = QStringLiteral("Class 4B, spring term, page *PageNumber* ") + letters(between(10, 40), 'a', 'z');
        }
        return m;
    }

private:
    std::mt19937 rng_;
    bool han_ = false;
};

// The secret word as the print dialogs accept it: letters dropped from its end until each
// finds a word.
void acceptSecret(Material& m)
{
    using namespace Globals;
    jumbletest::list(m.words, m.secret, m.clues);
    while (!Jumbleword.isEmpty() && !JumbleChoice::accepted())
        Jumbleword.chop(1);
    m.secret = Jumbleword;
}

class LayoutProperty : public LayoutTest {};

// Cases for each page type: each prints a puzzle and its key into a PDF and reads it back.
constexpr int kCasesPerType = 30;

TEST_F(LayoutProperty, RandomListsPrintCleanOnEveryWordListPage)
{
    const Integer types[] = {5, 6, 7, 8, 9, 10, 11, 12, 13, 15};
    for (const Integer type : types) {
        MaterialMaker maker(static_cast<unsigned>(1000 + type));
        for (int k = 0; k < kCasesPerType; ++k) {
            Material m = maker.make(type);
            m.seed = static_cast<unsigned>(maker.between(1, 1 << 30));
            acceptSecret(m);
            const QString name = QStringLiteral("t%1_%2").arg(type).arg(k);
            // VPX_LAYOUT_CASE=type:case prints that case alone and keeps its PDF.
            const QString only = qEnvironmentVariable("VPX_LAYOUT_CASE");
            if (!only.isEmpty() && only != QStringLiteral("%1:%2").arg(type).arg(k))
                continue;
            if (!only.isEmpty()) {
                dir.setAutoRemove(false);
                std::cout << dir.filePath(name + QStringLiteral(".pdf")).toStdString() << std::endl;
            }
            SCOPED_TRACE(QStringLiteral("type %1 case %2: %3 words, size %4, %5, style %6, lower case %7, title %8")
                             .arg(type)
                             .arg(k)
                             .arg(m.words.size())
                             .arg(m.size)
                             .arg(m.paper)
                             .arg(m.style)
                             .arg(m.lowerCase)
                             .arg(m.title.size())
                             .toStdString());
            const Printed p = printMaterial(m, name);
            ASSERT_GE(printtest::pageCount(p.words), 2);
            EXPECT_FALSE(p.expectedKey.isEmpty() && p.expected.isEmpty()) << "a case with nothing to look for";
            const QStringList wrong = faults(p);
            EXPECT_TRUE(wrong.isEmpty()) << wrong.join(QLatin1Char('\n')).toStdString();
        }
    }
}

} // namespace
