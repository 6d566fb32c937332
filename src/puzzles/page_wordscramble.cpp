// The word scramble pages: each word of the second list scrambled and numbered over a row
// of letter blanks, some letters given away by the hint choice, then the numbered clues; the
// solution writes every letter into its blank.
#include "mainwindow/mainwindow1.h"
#include "model/globals.h"
#include "platform/eventloop.h"
#include "print/page.h"
#include "puzzles/wordpages.h"
#include "text/letters.h"

namespace {

using namespace WordPages;
using Globals::Integer;
using platform::Graphics;

const QColor kBlack(0, 0, 0);
const QString kClueHeading = QStringLiteral("Scramble Clues");

void prepare(MainWindow1& w)
{
    Globals::wordlisttype = 2;
    caseList(false);
    w.Scramble();
}

bool isVowel(const QString& letter) { return QStringLiteral("AEIOU").contains(letter.toUpper()) && !letter.isEmpty(); }

// The letters of a word, one for each blank. A word of an older puzzle file, taken by Use
// Current, may hold an accent saved apart from its letter or a character of two UTF-16 units:
// each stays one letter in one blank.
QStringList blankLetters(const QString& word) { return Letters::letterUnits(Letters::composed(word)); }

// Letter n (from 1) of the word's letters that blank n shows under the hint choice; empty
// for none.
QString givenLetter(const QStringList& letters, int n)
{
    const QString& letter = letters.at(n - 1);
    switch (Globals::hints) {
    case 1: return n == 1 ? letter : QString();
    case 2: return isVowel(letter) ? letter : QString();
    case 3: return !isVowel(letter) ? letter : QString();
    default: return QString();
    }
}

// The row of blanks at y, one for each of `letters`, blank n showing letterOf(n) centred in
// it (none when empty). The lines go before the letters: the printer then changes its pen
// twice a row rather than twice a letter.
template <class LetterOf>
void drawBlanks(Graphics& g, const QStringList& letters, int y, LetterOf letterOf)
{
    const auto left = [](int n) { return 280 + 16 * (n - 1); };
    for (int n = 1; n <= letters.size(); ++n)
        g.DrawLine(left(n), y, left(n) + 13, y);
    for (int n = 1; n <= letters.size(); ++n) {
        const QString letter = letterOf(n);
        if (letter.isEmpty())
            continue;
        g.TextFont = Globals::puzzlefont;
        g.TextSize = 12;
        g.DrawString(letter, centredIn(g, letter, left(n), 13), y - 3);
    }
}

} // namespace

void MainWindow1::DrawWordScramble(Page& page, Graphics& g, qint64)
{
    using namespace Globals;
    prepare(*this);
    g.TextSize = 14;
    g.TextFont = puzzlefont;
    g.ForeColor = headingColour();
    g.Underline = true;
    g.DrawString(QStringLiteral("Scrambled Words"), 60, page.CurrentLine - 10);
    g.TextSize = 12;
    g.Underline = false;

    int y = page.PrintAreaTop() + 120;
    for (Integer i = 1; i <= ftotalwords; ++i) {
        g.ForeColor = blankColour();
        g.DrawString(QString::number(i) + QStringLiteral("."), 50, y);
        g.DrawString(anagram(i), 75, y, 275);
        const QStringList letters = blankLetters(flist(i));
        drawBlanks(g, letters, y, [&letters](int n) { return givenLetter(letters, n); });
        y = itrunc(g.StringHeight(anagram(i), 200) + y + 5);
        if (y > page.FooterTop()) {
            if (!nextSheet(page))
                return;
            y = 50;
        }
        platform::yieldToEventLoop();
    }
    y += 10;
    if (y > page.FooterTop()) {
        if (!nextSheet(page))
            return;
        g.ForeColor = blankColour();
        y = 50;
    }

    int withClue = 0;
    for (Integer i = 1; i <= ftotalwords; ++i)
        withClue += clueOf(i).isEmpty() ? 0 : 1;
    if (withClue == 0)
        return;

    g.TextFont = cluefont;
    g.TextSize = cluesize + 2;
    g.ForeColor = headingColour();
    if (itrunc(g.StringHeight(kClueHeading, 200) + y + 40) > page.FooterTop()) {
        if (!nextSheet(page))
            return;
        g.TextFont = cluefont;
        g.TextSize = cluesize;
        g.ForeColor = textColour();
        y = 50;
    }
    g.Underline = true;
    g.DrawString(kClueHeading, 60, y, 140);
    g.Underline = false;
    y = itrunc(g.StringHeight(kClueHeading, 200) + y + 5);

    bool fresh = false;
    for (Integer l = 1; l <= ftotalwords;) {
        g.TextFont = cluefont;
        g.TextSize = cluesize;
        g.ForeColor = textColour();
        const QString clue = clueOf(l);
        int a = itrunc(g.StringHeight(clue, 470) + 2);
        if (a < 20)
            a = itrunc(g.StringHeight(QStringLiteral("dummy"), 470) + 2);
        // A clue that would end below the footer's top goes on the next sheet whole; one
        // taller than a sheet is drawn atop a fresh one all the same.
        if (!fresh && y + a > page.FooterTop()) {
            if (!nextSheet(page))
                return;
            y = 50;
            fresh = true;
            continue;
        }
        fresh = false;
        g.DrawString(QString::number(l) + QStringLiteral(". "), cluesize > 14 ? 30 : 40, y);
        g.DrawString(clue, 60, y, 470);
        y += a;
        ++l;
        platform::yieldToEventLoop();
    }
}

void MainWindow1::DrawWordScrambleSol(Page& page, Graphics& g)
{
    using namespace Globals;
    prepare(*this);
    g.TextSize = 14;
    g.TextFont = puzzlefont;
    g.ForeColor = kBlack;
    g.Underline = true;
    g.DrawString(QStringLiteral("Scrambled Words"), 60, 98);
    g.TextSize = 12;
    g.Underline = false;
    int y = 120;
    for (Integer j = 1; j <= ftotalwords; ++j) {
        g.ForeColor = kBlack;
        g.DrawString(QString::number(j) + QStringLiteral("."), 50, y);
        g.DrawString(anagram(j), 75, y, 275);
        const QStringList letters = blankLetters(flist(j));
        drawBlanks(g, letters, y, [&letters](int n) { return letters.at(n - 1); });
        y = itrunc(g.StringHeight(anagram(j), 200) + y + 5);
        if (y > g.Height() - 20) {
            if (!nextSheet(page))
                return;
            y = 50;
        }
        platform::yieldToEventLoop();
    }
}
