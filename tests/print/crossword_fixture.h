#pragma once
// Small crosswords laid straight into the shared state: letters on the grid and the placed
// word tables, in the order given; or built by the fill from a word list.
#include "model/fill.h"
#include "model/globals.h"

#include <QColor>
#include <QDir>
#include <QImage>
#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

namespace printtest {

struct Placed {
    const char* word;
    Globals::Integer x, y, d; // start column, start row, 1 Down / 2 Across
    const char* clue = "";
};

// Lays `words` on an xzone x yzone grid (the rest of the grid empty) as placed words 1..n.
inline void layWords(Globals::Integer xzone, Globals::Integer yzone, const std::vector<Placed>& words)
{
    using namespace Globals;
    Globals::xzone = xzone;
    Globals::yzone = yzone;
    for (Integer c = 0; c <= 25; ++c)
        for (Integer r = 0; r <= 20; ++r)
            letter(c, r) = QString();
    totalwords = 0;
    for (const Placed& p : words) {
        ++totalwords;
        const QString w = QString::fromUtf8(p.word);
        list(totalwords) = w;
        clist(totalwords) = QString::fromUtf8(p.clue);
        listx(totalwords) = p.x;
        listy(totalwords) = p.y;
        listd(totalwords) = p.d;
        for (int k = 0; k < w.size(); ++k)
            letter(p.x + (p.d == 2 ? k : 0), p.y + (p.d == 1 ? k : 0)) = w.mid(k, 1);
    }
}

// The word list `entries` (answer, clue) as words/clues 1..wcnt, built into a crossword by
// the fill from the first word on.
inline void fillFrom(const std::vector<std::pair<const char*, const char*>>& entries)
{
    using namespace Globals;
    wcnt = 0;
    for (const auto& [w, c] : entries) {
        ++wcnt;
        words(wcnt) = QString::fromLatin1(w);
        clues(wcnt) = QString::fromLatin1(c);
    }
    startpos = 1;
    resetwords2();
}

// The code-cracker's crossword from `list`: the main window's 15 x 15 crossword filled from it
// and handed over as "Use Current" does.
inline void codeCrackerFromCrossword(const QStringList& list)
{
    using namespace Globals;
    wcnt = 0;
    for (const QString& w : list) {
        ++wcnt;
        words(wcnt) = w;
        clues(wcnt) = QStringLiteral("clue");
    }
    xzone = yzone = 15;
    startpos = 1;
    resetwords2();
    currentclueless = 1;
    ftotalwords = totalwords;
    fxzone = xzone;
    fyzone = yzone;
}

// Or `list` laid on the puzzle's own 15 x 15 grid, as the print dialog's OK lays the
// dictionary's words or a list file's (a 12 x 12 crossword in the main window).
inline void codeCrackerOnOwnGrid(const QStringList& list)
{
    using namespace Globals;
    fwcnt = 0;
    for (const QString& w : list)
        fwords(++fwcnt) = w;
    currentclueless = 0;
    xzone = yzone = oldxzone = oldyzone = 12;
    xzone = yzone = fxzone = fyzone = 15;
    SetCWords();
}

// The 5 x 5 example: CAT and WOE across rows 1 and 3, COW and TOE down columns 1 and 3.
inline void layFiveByFive()
{
    layWords(5, 5,
             {{"CAT", 1, 1, 2, "Pet"}, {"COW", 1, 1, 1, "Farm animal"}, {"TOE", 3, 1, 1, "Foot digit"},
              {"WOE", 1, 3, 2, "Sorrow"}});
}

// A real JPEG in `dir`, wider than high, in colour (a gradient), for the grid picture.
inline QString writeGridJpeg(const QDir& dir)
{
    QImage img(120, 60, QImage::Format_RGB32);
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 120; ++x)
            img.setPixelColor(x, y, QColor(2 * x, 200 - 3 * y, 90));
    const QString file = dir.filePath(QStringLiteral("picture.jpg"));
    return img.save(file, "JPG", 100) ? file : QString();
}

} // namespace printtest
