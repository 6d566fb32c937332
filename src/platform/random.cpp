/*
 * Draws numbers from one shared generator, seeded from the steady clock on first use; a later
 * seed() call replaces the whole state, so the same seed repeats the same draws.
 */
#include "platform/random.h"

#include <chrono>

namespace platform {

namespace {
std::uint64_t splitmix(std::uint64_t& x)
{
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}
std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
} // namespace

Random& Random::instance()
{
    static Random r;
    return r;
}

Random::Random()
{
    seed(static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
}

void Random::seed(std::uint64_t s)
{
    // Each call also advances s, so the four words differ and cannot all be zero, a state the
    // generator would never leave.
    for (auto& w : state_)
        w = splitmix(s);
}

double Random::Number()
{
    // xoshiro256**
    const std::uint64_t result = rotl(state_[1] * 5, 7) * 9;
    const std::uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = rotl(state_[3], 45);
    return static_cast<double>(result >> 11) * 0x1.0p-53;
}

long long Random::InRange(long long lo, long long hi)
{
    if (hi < lo)
        return lo;
    // For 1..6, a draw of 0.99 gives 0.99 * 6 = 5.94, cut to 5, hence 6.
    return lo + static_cast<long long>(Number() * static_cast<double>(hi - lo + 1));
}

} // namespace platform
