#pragma once
// The program's one source of random numbers. Tests seed it to make draws repeatable.
#include <cstdint>

namespace platform {

class Random {
public:
    static Random& instance();

    void seed(std::uint64_t s);
    // A uniform number in [0, 1).
    double Number();
    // A uniform integer in lo..hi (both included).
    long long InRange(long long lo, long long hi);

private:
    Random();
    std::uint64_t state_[4];
};

inline Random& random() { return Random::instance(); }

} // namespace platform
