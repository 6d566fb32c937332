#include "model/fillerletters.h"

#include "model/casing.h"
#include "platform/random.h"
#include "text/letters.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

namespace FillerLetters {

namespace {

bool isLatinCapital(const QString& unit) { return unit.size() == 1 && unit.at(0) >= u'A' && unit.at(0) <= u'Z'; }

// A letter of the Latin script: A..Z and their accented forms, ß, and the like.
bool isLatin(const QString& unit) { return unit.size() == 1 && unit.at(0).script() == QChar::Script_Latin; }

} // namespace

Alphabet Alphabet::of(const QStringList& words, Letters::CaseRule rule)
{
    // Counted by the letter's text; std::map keeps them in code order, so the alphabet does
    // not depend on the order of the list.
    std::map<QString, qint64> latin, others;
    qint64 latinCount = 0, otherCount = 0;
    for (const QString& word : words) {
        for (const QString& unit : ::Letters::letterUnits(word)) {
            // A filler is one character, as a cell is, and a letter: a word's hyphen,
            // apostrophe or digit stays in its own cell and fills no other (a filler of
            // them would stand beside the word's as a false start); blanks are no letters.
            if (unit.size() != 1 || !unit.at(0).isLetter())
                continue;
            const QString capital = ::Letters::upperLetters(unit, rule);
            if (isLatin(capital)) {
                latin[capital] += 1;
                ++latinCount;
            } else {
                others[capital] += 1;
                ++otherCount;
            }
        }
    }
    Alphabet a;
    // No words at all fill as A..Z words do.
    if (latinCount > 0 || otherCount == 0) {
        for (char16_t c = u'A'; c <= u'Z'; ++c)
            a.latin_ << QString(QChar(c));
        for (const auto& [letter, n] : latin)
            if (!isLatinCapital(letter))
                a.latin_ << letter;
    }
    qint64 total = 0;
    for (const auto& [letter, n] : others) {
        a.others_ << letter;
        total += n;
        a.upTo_.push_back(total);
    }
    a.latinShare_ = otherCount == 0 ? 1.0 : static_cast<double>(latinCount) / static_cast<double>(latinCount + otherCount);
    return a;
}

QString Alphabet::letterFor(double r) const
{
    r = std::clamp(r, 0.0, std::nextafter(1.0, 0.0));
    if (others_.isEmpty()) {
        if (latin_.isEmpty())
            return QString();
        // The one uniform draw the A..Z fillers were always read from.
        return latin_.at(static_cast<qsizetype>(static_cast<double>(latin_.size()) * r));
    }
    if (r < latinShare_ && !latin_.isEmpty()) {
        const double within = std::min(r / latinShare_, std::nextafter(1.0, 0.0));
        return latin_.at(static_cast<qsizetype>(static_cast<double>(latin_.size()) * within));
    }
    // The rest of the draw, spread over the other scripts' letters by their running counts:
    // the first letter whose count passes that share of the whole.
    const double rest = latin_.isEmpty() ? r : (r - latinShare_) / (1.0 - latinShare_);
    const double target = static_cast<double>(upTo_.back()) * std::clamp(rest, 0.0, std::nextafter(1.0, 0.0));
    const auto it = std::upper_bound(upTo_.begin(), upTo_.end(), target,
                                     [](double t, qint64 upTo) { return t < static_cast<double>(upTo); });
    return others_.at(static_cast<qsizetype>(it - upTo_.begin()));
}

void draw()
{
    // The 26 capitals made once: every cell shares its letter's text.
    static const std::array<QString, 26> capitals = [] {
        std::array<QString, 26> out;
        for (int i = 0; i < 26; ++i)
            out[i] = QString(QChar(65 + i));
        return out;
    }();
    for (int r = 0; r <= 20; ++r) {
        for (int c = 0; c <= 25; ++c) {
            const double u = platform::random().Number();
            Globals::filldraw(c, r) = u;
            Globals::fill(c, r) = capitals[std::min<std::size_t>(static_cast<std::size_t>(u * 26), 25)];
        }
    }
}

Alphabet ofPlacedWords(const QString& printLanguage)
{
    QStringList words;
    for (Globals::Integer i = 1; i <= Globals::ftotalwords; ++i)
        words << Globals::flist(i);
    return Alphabet::of(words, Globals::puzzleCase(printLanguage));
}

QString at(const Alphabet& alphabet, Globals::Integer column, Globals::Integer row)
{
    if (alphabet.latinOnly())
        return Globals::fill(column, row);
    return alphabet.letterFor(Globals::filldraw(column, row));
}

} // namespace FillerLetters
