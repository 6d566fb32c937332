#pragma once
// A dictionary's keys in its order, for the dictionary tests to hold against a list.
#include "dictdata/adictionary.h"

#include <QStringList>

namespace vpxtest {

inline QStringList Keys(const ADictionary& d)
{
    QStringList out;
    for (int i = 0; i < d.Count(); ++i)
        out << d.KeyAt(i);
    return out;
}

} // namespace vpxtest
