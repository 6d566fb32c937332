#pragma once
// One puzzle as a puzzle file holds it, read and checked in full before any of it reaches the
// shared puzzle state, so that a damaged file never leaves a half-read puzzle behind.
#include "model/globals.h"
#include "text/letters.h"

#include <QImage>
#include <QString>

#include <optional>

struct PuzzleData {
    // The three layouts that are read: first line "6", first line "5", or no version line.
    enum class Layout { Current, Five, Oldest };

    Layout layout = Layout::Current;
    Globals::Integer xzone = 0;
    Globals::Integer yzone = 0;
    Globals::Integer worksheet = 0;
    Globals::Integer direction = 0;
    Globals::Integer totalwords = 0;
    QString author;
    QString title;
    QString instructions;
    Globals::Integer applyshape = 0;

    // (column, row), used 1..xzone by 1..yzone
    Globals::Array2<QString, 25, 20> letter;
    Globals::Array2<QString, 25, 20> pletter;
    Globals::Array2<Globals::Integer, 25, 20> grid;

    // Placed words 1..totalwords
    Globals::Array1<QString, 200> list;
    Globals::Array1<Globals::Integer, 200> listd;
    Globals::Array1<Globals::Integer, 200> listx;
    Globals::Array1<Globals::Integer, 200> listy;
    Globals::Array1<QString, 200> clist;

    // Input word list as the file gives it (layout 5 also fills it from the placed words,
    // the oldest layout only from them)
    Globals::Integer wcnt = 0;
    Globals::Array1<QString, 200> words;
    Globals::Array1<QString, 200> clues;

    Globals::Integer ucnt = 0;
    Globals::Array1<QString, 200> ulist;

    QString password;
    Globals::Integer gposition = 0;

    // Picture state the file sets; none leaves the puzzle's own state as it was.
    std::optional<Globals::Integer> newbmp;
    std::optional<bool> stretch;
    // The decoded picture when the file carries one that could be decoded.
    std::optional<QImage> picture;

    // The case rule of the placed words, which the older layouts keep only as the puzzle showed
    // them (in its letter case): the Turkish one when a placed word or its clue holds ı or İ.
    Letters::CaseRule placedWordsCase() const
    {
        QString text;
        for (Globals::Integer k = 1; k <= totalwords && k <= list.ubound(); ++k)
            text += list(k) + clist(k);
        return Letters::caseRule(QString(), text);
    }
};
