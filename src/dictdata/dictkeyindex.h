#pragma once
// The keys of a dictionary, kept for look-up and pattern search: their UTF-8 bytes in one
// buffer, with each key's place, its length in characters and whether it is letters only.
// A search pattern is read once into a sequence of letter steps; for a letters-only key the
// steps decide a match on the bytes themselves, after the length bounds and the fixed
// letters have passed over most keys. A pattern or a key the steps cannot speak for goes to
// the regular expression, so the answers are always the expression's.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

namespace DictSearch {

// One step of a pattern: a letter (or any character) repeated min..max times.
struct Step {
    enum Kind : std::uint8_t { AnyLetter, AnyChar, Literal } kind = AnyLetter;
    char32_t letter = 0; // for Literal
    int min = 1;
    int max = 1; // kUnbounded for no upper bound
};
inline constexpr int kUnbounded = 1 << 30;

// The steps of the translated search expression (anchored at the start, ending before a
// non-letter or at the end), or nothing when it holds anything beyond letters, ".", "\pL"
// and counted repeats.
std::optional<std::vector<Step>> StepsOf(const QString& expression);

// The keys of a dictionary in table order: their UTF-8 bytes back to back in one buffer, a
// small record per key, and an open-addressed table of positions for look-up by key.
class KeyIndex {
public:
    void clear();
    // Room for `keys` keys of `bytes` UTF-8 bytes in all.
    void reserve(qsizetype keys, qsizetype bytes);
    // Gives back the room reserve or growth left unused.
    void squeeze();
    int size() const { return static_cast<int>(info_.size()); }

    // Appends a key (its UTF-8 bytes); the caller keeps keys distinct.
    void append(QByteArrayView utf8);
    // Removes the key at `position`; the keys after it move up one place.
    void removeAt(int position);
    // The position of the key with exactly these bytes, -1 when there is none.
    int find(QByteArrayView utf8) const;
    QByteArrayView bytesAt(int position) const;
    QString keyAt(int position) const;

    // Positions (in key order) of the keys whose whole text matches the steps. Keys that are
    // not letters only are handed to `other` (position) instead, in their place in the order.
    template <typename Match, typename Other>
    void search(const std::vector<Step>& steps, Match match, Other other) const;

    // Whether the letters-only key at `position` matches the steps.
    bool matches(int position, const std::vector<Step>& steps) const;

private:
    struct Info {
        std::uint32_t offset = 0;
        std::uint16_t chars = 0;
        bool plain = false; // letters only, and short enough for the steps
        bool ascii = false;
    };
    static constexpr std::uint32_t kEmpty = 0xFFFFFFFFu;
    int bytesOf(int position) const
    {
        const size_t i = static_cast<size_t>(position);
        const std::uint32_t end = i + 1 < info_.size() ? info_[i + 1].offset : static_cast<std::uint32_t>(text_.size());
        return static_cast<int>(end - info_[i].offset);
    }
    static size_t hashOf(QByteArrayView utf8);
    void rehash(size_t slotCount);
    void place(int position);

    std::vector<Info> info_;
    QByteArray text_;
    std::vector<std::uint32_t> slots_; // positions, kEmpty where free; a power of two long
};

// What a pattern's steps fix: length bounds and letters at fixed places from either end.
struct Bounds {
    int minChars = 0;
    int maxChars = kUnbounded;
    // (position, letter) from the start and from the end (position 0 is the last character).
    std::vector<std::pair<int, char32_t>> head, tail;
    bool lengthDecides = false; // only "any" steps: the length alone decides
};
Bounds BoundsOf(const std::vector<Step>& steps);

template <typename Match, typename Other>
void KeyIndex::search(const std::vector<Step>& steps, Match match, Other other) const
{
    const Bounds b = BoundsOf(steps);
    const char* base = text_.constData();
    for (int i = 0; i < size(); ++i) {
        const Info& k = info_[static_cast<size_t>(i)];
        if (!k.plain) {
            other(i);
            continue;
        }
        if (k.chars < b.minChars || k.chars > b.maxChars)
            continue;
        if (k.ascii) {
            const char* s = base + k.offset;
            bool pass = true;
            for (const auto& [at, letter] : b.head)
                if (at >= k.chars || static_cast<unsigned char>(s[at]) != letter) {
                    pass = false;
                    break;
                }
            if (pass)
                for (const auto& [at, letter] : b.tail)
                    if (at >= k.chars || static_cast<unsigned char>(s[k.chars - 1 - at]) != letter) {
                        pass = false;
                        break;
                    }
            if (!pass)
                continue;
        }
        if (b.lengthDecides || matches(i, steps))
            match(i);
    }
}

} // namespace DictSearch
