#pragma once
// The word list a build is given, entry by entry: words(k) and clues(k) from 1, and wcnt.
#include "model/globals.h"

#include <QString>

#include <utility>
#include <vector>

namespace vpxtest {

inline void setList(const std::vector<std::pair<QString, QString>>& entries)
{
    using namespace Globals;
    wcnt = 0;
    for (const auto& [word, clue] : entries) {
        wcnt += 1;
        words(wcnt) = word;
        clues(wcnt) = clue;
    }
}

} // namespace vpxtest
