#include "model/fillerletters.h"

#include "platform/random.h"
#include "text/letters.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace FillerLetters {

namespace {

bool isLatinCapital(const QString& unit) { return unit.size() == 1 && unit.at(0) >= u'A' && unit.at(0) <= u'Z'; }

} // namespace

Alphabet Alphabet::of(const QStringList& words)
{
    // Counted by the letter's text; std::map keeps them in code order, so the alphabet does
    // not depend on the order of the list.
    std::map<QString, qint64> counts;
    bool latin = false;
    for (const QString& word : words) {
        for (const QString& unit : ::Letters::letterUnits(word)) {
            // A filler is one character, as a cell is; blanks are no letters.
            if (unit.size() != 1 || unit.at(0).isSpace())
                continue;
            const QString capital = ::Letters::upperLetters(unit);
            latin = latin || isLatinCapital(capital);
            counts[capital] += 1;
        }
    }
    Alphabet a;
    if (latin || counts.empty()) {
        for (char16_t c = u'A'; c <= u'Z'; ++c)
            a.letters_ << QString(QChar(c));
        for (const auto& [letter, n] : counts)
            if (!isLatinCapital(letter)) {
                a.letters_ << letter;
                ++a.extra_;
            }
        return a;
    }
    a.weighted_ = true;
    a.extra_ = static_cast<int>(counts.size());
    qint64 total = 0;
    for (const auto& [letter, n] : counts) {
        a.letters_ << letter;
        total += n;
        a.upTo_.push_back(total);
    }
    return a;
}

QString Alphabet::letterFor(double r) const
{
    if (letters_.isEmpty())
        return QString();
    r = std::clamp(r, 0.0, std::nextafter(1.0, 0.0));
    if (!weighted_)
        return letters_.at(static_cast<qsizetype>(static_cast<double>(letters_.size()) * r));
    // The first letter whose running count passes r of the whole.
    const double target = static_cast<double>(upTo_.back()) * r;
    const auto it = std::upper_bound(upTo_.begin(), upTo_.end(), target,
                                     [](double t, qint64 upTo) { return t < static_cast<double>(upTo); });
    return letters_.at(static_cast<qsizetype>(it - upTo_.begin()));
}

void draw()
{
    for (int r = 0; r <= 20; ++r) {
        for (int c = 0; c <= 25; ++c) {
            const double u = platform::random().Number();
            Globals::filldraw(c, r) = u;
            Globals::fill(c, r) = QString(QChar(65 + static_cast<int>(u * 26)));
        }
    }
}

Alphabet ofPlacedWords()
{
    QStringList words;
    for (Globals::Integer i = 1; i <= Globals::ftotalwords; ++i)
        words << Globals::flist(i);
    return Alphabet::of(words);
}

QString at(const Alphabet& alphabet, Globals::Integer column, Globals::Integer row)
{
    if (alphabet.latinOnly())
        return Globals::fill(column, row);
    return alphabet.letterFor(Globals::filldraw(column, row));
}

} // namespace FillerLetters
