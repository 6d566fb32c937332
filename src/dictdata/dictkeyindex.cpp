/*
 * Turns a search expression into steps and keeps a dictionary's keys so that those steps can be
 * tried without the regular expression engine. StepsOf parses the expression or refuses it,
 * BoundsOf derives cheap length and letter tests from the steps, and matches decides what those
 * tests let through. KeyIndex keeps three structures in agreement: key bytes in text_, one record
 * per key in info_, and hashed positions in slots_. A key's length is not stored but follows from
 * the next key's offset, so each change to the keys must keep the offsets rising and the positions
 * current.
 */
#include "dictdata/dictkeyindex.h"

#include "wordlists/listrules.h"

#include <QRegularExpression>
#include <QVarLengthArray>

#include <algorithm>
#include <stdexcept>

namespace DictSearch {

namespace {

// Longest key the steps read (positions are kept in a 64-bit set).
constexpr int kLongestStepped = 63;

bool isAsciiLetter(unsigned char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// Reads the digits at `at`; -1 when there are none or the number is out of range.
int number(const QString& s, int& at)
{
    // Checking the range after each digit keeps v from overflowing: at most 65535 * 10 + 9 is
    // computed. On failure `at` may already have moved, so the caller has to give up the parse.
    int v = 0;
    const int from = at;
    while (at < s.size() && s.at(at) >= QLatin1Char('0') && s.at(at) <= QLatin1Char('9')) {
        v = v * 10 + (s.at(at).unicode() - '0');
        if (v > 65535)
            return -1;
        ++at;
    }
    return at == from ? -1 : v;
}

// kUnbounded is 2^30, so two smaller values add up to less than 2^31 and fit an int before the cap
// is applied.
int saturatedAdd(int a, int b) { return (a >= kUnbounded || b >= kUnbounded) ? kUnbounded : std::min(a + b, kUnbounded); }

} // namespace

// Reads the body from left to right: a letter, "." or "\pL" adds a step of count 1, and a repeat
// sign rewrites the count of the step before it. "^A\pL{2,4}B" plus the fixed ending gives A once,
// any letter 2 to 4 times, B once. Anything not understood refuses the whole expression, since a
// partial reading would give other matches than the expression does.
std::optional<std::vector<Step>> StepsOf(const QString& expression)
{
    static const QString tail = QStringLiteral("(?=$|\\PL)\\b");
    if (!expression.startsWith(QLatin1Char('^')) || !expression.endsWith(tail))
        return std::nullopt;
    const QString body = expression.mid(1, expression.size() - 1 - tail.size());
    std::vector<Step> steps;
    bool repeated = false; // the last step already has a count
    int at = 0;
    while (at < body.size()) {
        const QChar c = body.at(at);
        if (c == QLatin1Char('\\')) {
            // Other escapes, such as "\d" or "\PL", mean something the step kinds cannot express.
            if (body.mid(at, 3) != QLatin1String("\\pL"))
                return std::nullopt;
            steps.push_back(Step{Step::AnyLetter, 0, 1, 1});
            repeated = false;
            at += 3;
            continue;
        }
        if (c == QLatin1Char('*') || c == QLatin1Char('+') || c == QLatin1Char('{')) {
            int min = 0, max = kUnbounded;
            int next = at + 1;
            if (c == QLatin1Char('+')) {
                min = 1;
            } else if (c == QLatin1Char('{')) {
                // Only the plain counted forms; anything else the expression reads its own way.
                min = number(body, next);
                if (min < 0)
                    return std::nullopt;
                if (next < body.size() && body.at(next) == QLatin1Char('}')) {
                    // "{3}" sets both limits to 3, "{3,}" leaves max at kUnbounded, "{3,5}" gives
                    // 3 to 5, and "{5,3}" is refused.
                    max = min;
                } else if (next < body.size() && body.at(next) == QLatin1Char(',')) {
                    ++next;
                    if (next < body.size() && body.at(next) != QLatin1Char('}')) {
                        max = number(body, next);
                        if (max < 0 || max < min)
                            return std::nullopt;
                    }
                    if (next >= body.size() || body.at(next) != QLatin1Char('}'))
                        return std::nullopt;
                } else {
                    return std::nullopt;
                }
                ++next;
            }
            // A count after a count (possessive or lazy forms, errors) is not a step's.
            if (steps.empty() || repeated)
                return std::nullopt;
            steps.back().min = min;
            steps.back().max = max;
            repeated = true;
            at = next;
            continue;
        }
        // These characters carry a meaning in an expression, so they must not become literals. A
        // surrogate is half of a character, while a literal step holds one whole character.
        if (c.isSurrogate() || c == QLatin1Char('?') || c == QLatin1Char('(') || c == QLatin1Char(')')
            || c == QLatin1Char('[') || c == QLatin1Char(']') || c == QLatin1Char('|') || c == QLatin1Char('^')
            || c == QLatin1Char('$'))
            return std::nullopt;
        if (c == QLatin1Char('.'))
            steps.push_back(Step{Step::AnyChar, 0, 1, 1});
        else
            steps.push_back(Step{Step::Literal, c.unicode(), 1, 1});
        repeated = false;
        ++at;
    }
    if (steps.empty())
        return std::nullopt;
    return steps;
}

// Adds up the counts and collects the letters whose place is certain. For A, \pL{2}, B*, C the
// minimum is 1 + 2 + 0 + 1 = 4 and the maximum is unbounded; head holds (0, A) and tail holds (0,
// C), because B* ends both walks.
Bounds BoundsOf(const std::vector<Step>& steps)
{
    Bounds b;
    b.lengthDecides = true;
    // The default is kUnbounded, which would swallow the sum, so counting has to start from 0.
    b.maxChars = 0;
    for (const Step& s : steps) {
        b.minChars = saturatedAdd(b.minChars, s.min);
        b.maxChars = saturatedAdd(b.maxChars, s.max);
        if (s.kind == Step::Literal)
            b.lengthDecides = false;
    }
    // Letters at fixed places: from the start up to the first step of varying count (whose
    // first `min` characters are still fixed), and the same from the end. Only ASCII letters
    // are compared as bytes.
    auto fixed = [](auto first, auto last, std::vector<std::pair<int, char32_t>>& out) {
        int pos = 0;
        for (auto it = first; it != last; ++it) {
            if (it->kind == Step::Literal && it->letter < 128)
                for (int k = 0; k < it->min && k < kLongestStepped; ++k)
                    out.emplace_back(pos + k, it->letter);
            // After a step of varying count the places of later letters depend on how often it
            // repeated, so nothing beyond it is fixed.
            if (it->min != it->max)
                break;
            pos = saturatedAdd(pos, it->min);
            // No key that reaches the steps is longer than kLongestStepped, so farther places need
            // no test; minChars has already excluded such keys.
            if (pos > kLongestStepped)
                break;
        }
    };
    fixed(steps.begin(), steps.end(), b.head);
    fixed(steps.rbegin(), steps.rend(), b.tail);
    return b;
}

void KeyIndex::clear()
{
    info_.clear();
    text_.clear();
    slots_.clear();
}

// Picks the smallest power of two, from 16 up, that leaves the table at most three quarters full:
// 100 keys need 256 slots, because 128 * 3 = 384 is below 100 * 4. The table is never made smaller
// here.
void KeyIndex::reserve(qsizetype keys, qsizetype bytes)
{
    info_.reserve(static_cast<size_t>(keys));
    text_.reserve(bytes);
    size_t want = 16;
    while (want * 3 < static_cast<size_t>(keys) * 4)
        want *= 2;
    if (want > slots_.size())
        rehash(want);
}

void KeyIndex::squeeze()
{
    info_.shrink_to_fit();
    text_.squeeze();
}

size_t KeyIndex::hashOf(QByteArrayView utf8)
{
    // FNV-1a: short keys, and the same answer in every run.
    std::uint64_t h = 14695981039346656037ull;
    for (const char c : utf8) {
        h ^= static_cast<unsigned char>(c);
        h *= 1099511628211ull;
    }
    // Slots are chosen by the low bits, so higher bits are mixed into them first.
    return static_cast<size_t>(h ^ (h >> 29));
}

// Linear probing from the hashed slot. It ends only because the table keeps free slots, and it
// does not look for an equal key, so the key must not be placed already.
void KeyIndex::place(int position)
{
    const size_t mask = slots_.size() - 1;
    size_t at = hashOf(bytesAt(position)) & mask;
    while (slots_[at] != kEmpty)
        at = (at + 1) & mask;
    slots_[at] = static_cast<std::uint32_t>(position);
}

void KeyIndex::rehash(size_t slotCount)
{
    slots_.assign(slotCount, kEmpty);
    for (int i = 0; i < size(); ++i)
        place(i);
}

// Both limits are checked before anything is changed, so a throw leaves the index as it was. They
// keep offsets within 32 bits and positions distinct from kEmpty.
void KeyIndex::append(QByteArrayView utf8)
{
    static const QRegularExpression lettersOnly(QStringLiteral("^\\pL+$"),
                                                QRegularExpression::UseUnicodePropertiesOption);
    if (static_cast<quint64>(text_.size()) + static_cast<quint64>(utf8.size()) >= kEmpty || info_.size() + 1 >= kEmpty)
        throw std::length_error("dictionary keys beyond 4 GB");
    Info k;
    k.offset = static_cast<std::uint32_t>(text_.size());
    text_.append(utf8);
    bool ascii = true, asciiLetters = true;
    int chars = 0;
    for (const char ch : utf8) {
        const auto c = static_cast<unsigned char>(ch);
        // UTF-8 continuation bytes (10xxxxxx) are skipped, so É, stored as C3 89, counts as one
        // character.
        if ((c & 0xC0) != 0x80)
            ++chars;
        if (c >= 128)
            ascii = false;
        else if (!isAsciiLetter(c))
            asciiLetters = false;
    }
    k.ascii = ascii;
    // A count capped at 65535 is still above kLongestStepped, so such a key is never plain and its
    // exact length is not relied on.
    k.chars = static_cast<std::uint16_t>(std::min(chars, 0xFFFF));
    // Letters as the expression's own tables have them: the plain ASCII ones are certain.
    const bool letters =
        ascii ? asciiLetters : (asciiLetters && lettersOnly.match(WordLists::exactUtf8(utf8)).hasMatch());
    k.plain = chars >= 1 && chars <= kLongestStepped && letters;
    info_.push_back(k);
    // Growing past three quarters keeps probing short and finite. With 16 slots the twelfth key
    // doubles the table, as 13 * 4 exceeds 48; rehash then places the new key along with the rest.
    if (slots_.empty() || (info_.size() + 1) * 4 > slots_.size() * 3)
        rehash(std::max<size_t>(16, slots_.size() * 2));
    else
        place(size() - 1);
}

void KeyIndex::removeAt(int position)
{
    const size_t i = static_cast<size_t>(position);
    // Must be read before the record goes, since it depends on the next key's offset.
    const int bytes = bytesOf(position);
    text_.remove(info_[i].offset, bytes);
    info_.erase(info_.begin() + static_cast<std::ptrdiff_t>(i));
    for (size_t j = i; j < info_.size(); ++j)
        info_[j].offset -= static_cast<std::uint32_t>(bytes);
    // Every later position has dropped by one, and freeing a single slot could cut a probe chain,
    // so the table is filled anew. One removal therefore costs time in proportion to the whole
    // index.
    rehash(slots_.size());
}

// Compares exact bytes, without folding case. A free slot ends the search, because place would
// have used it for this key.
int KeyIndex::find(QByteArrayView utf8) const
{
    if (slots_.empty())
        return -1;
    const size_t mask = slots_.size() - 1;
    for (size_t at = hashOf(utf8) & mask;; at = (at + 1) & mask) {
        const std::uint32_t p = slots_[at];
        if (p == kEmpty)
            return -1;
        if (bytesAt(static_cast<int>(p)) == utf8)
            return static_cast<int>(p);
    }
}

// The view points into text_, so it must not be used after the index is changed.
QByteArrayView KeyIndex::bytesAt(int position) const
{
    return QByteArrayView(text_.constData() + info_[static_cast<size_t>(position)].offset, bytesOf(position));
}

QString KeyIndex::keyAt(int position) const
{
    const QByteArrayView b = bytesAt(position);
    if (info_[static_cast<size_t>(position)].ascii)
        return QString::fromLatin1(b.data(), b.size());
    return WordLists::exactUtf8(b);
}

// Follows all possible repeat counts at once, with bit p of `reach` set when the steps so far can
// end before character p. For CAT against C, \pL*, T the set goes {0}, {1}, {1, 2, 3}, {3}, and 3
// is the key's end, so it matches. The key must be plain: positions 0 to 63 just fill the 64 bits,
// and the "any" steps accept each character unchecked because all are letters.
bool KeyIndex::matches(int position, const std::vector<Step>& steps) const
{
    const Info& k = info_[static_cast<size_t>(position)];
    // The key's characters.
    QVarLengthArray<char32_t, 64> cps;
    const auto* s = reinterpret_cast<const unsigned char*>(text_.constData() + k.offset);
    if (k.ascii) {
        for (int i = 0; i < k.chars; ++i)
            cps.append(s[i]);
    } else {
        const QString key = WordLists::exactUtf8(QByteArrayView(reinterpret_cast<const char*>(s), bytesOf(position)));
        for (char32_t c : key.toUcs4())
            cps.append(c);
    }
    const int n = static_cast<int>(cps.size());
    // The places reachable after each step, as a set of positions; a letters-only key
    // matches when the last step can end at its end (the expression then meets the end).
    std::uint64_t reach = 1;
    for (const Step& st : steps) {
        std::uint64_t next = 0;
        for (int p = 0; p <= n; ++p) {
            if (!(reach >> p & 1))
                continue;
            int count = 0;
            int q = p;
            // A step with minimum 0 may be skipped, so its starting place stays reachable.
            if (count >= st.min)
                next |= std::uint64_t(1) << q;
            while (q < n && count < st.max) {
                const bool ok = st.kind != Step::Literal || cps[q] == st.letter;
                if (!ok)
                    break;
                ++q;
                ++count;
                if (count >= st.min)
                    next |= std::uint64_t(1) << q;
            }
        }
        reach = next;
        if (reach == 0)
            return false;
    }
    return (reach >> n) & 1;
}

} // namespace DictSearch
