/*
 * Keeps words and their definitions in memory and answers exact lookups and pattern searches on
 * them. The hash ourDict answers lookups, order_ remembers the order of insertion, and wordList is
 * a separate key list used for saving and by FindInDictionary3. Adding or removing a key has to
 * update all three, and it also drops keyIndex_, which FindInDictionary builds again from order_
 * when it next needs it. Long loops yield to the event loop so that the program can handle events
 * meanwhile.
 */
#include "dictionary/adictionary.h"

#include "model/globals.h"
#include "model/messages.h"
#include "platform/cursor.h"
#include "platform/errors.h"
#include "platform/eventloop.h"

#include <QFile>
#include <QRegularExpression>

#include <algorithm>
#include <exception>

namespace {

const QString kMissText = QStringLiteral(" is not in this Dictionary");

void ReportLoadFailure(const QString& explanation)
{
    platform::setArrowCursor();
    Globals::MessageOkCancel(QStringLiteral("Dictionary Error"), explanation, QString());
}

QString LeftTrimmed(const QString& s)
{
    // Only the front is trimmed; spaces at the end of a definition are kept.
    int i = 0;
    while (i < s.size() && s.at(i).isSpace())
        ++i;
    return s.mid(i);
}

} // namespace

namespace DictPattern {

// An empty pattern passes, since only a character outside the set refuses it.
bool IsAllowed(const QString& pattern)
{
    static const QRegularExpression refused(QStringLiteral("[^\\p{L}0-9{}.,*]"),
                                            QRegularExpression::UseUnicodePropertiesOption);
    return !refused.match(pattern).hasMatch();
}

QString Translate(const QString& pattern)
{
    // The tail demands the end of the key or a non-letter after the match. So "{3}" becomes three
    // letters and then the tail: it fits CAT and the first word of ICE CREAM, but not CATS.
    static const QString head = QStringLiteral("^\\pL");
    static const QString tail = QStringLiteral("(?=$|\\PL)\\b");
    if (pattern == QLatin1String(".*"))
        return head + QStringLiteral("{1,}") + tail;
    const int k = static_cast<int>(pattern.indexOf(QLatin1Char('{')));
    if (k <= 0)
        return head + pattern + tail;
    // Text before the brace stays in front, its last character may repeat, and the count applies
    // to the letters after it. "A{3}" becomes "^A+\pL{3}" and the tail, which fits ABLE: A, then
    // B, L, E.
    return QStringLiteral("^") + pattern.left(k) + QStringLiteral("+\\pL") + pattern.mid(k) + tail;
}

} // namespace DictPattern

ADictionary::ADictionary()
{
    DictionaryChanged = false;
    NeedsSorted = true;
}

ADictionary::ADictionary(const QString& file)
{
    OldDict.clear();
    (void)file;
    try {
        // Having no lines counts as a load failure and ends in the message below, not in a
        // silently empty store.
        if (Globals::tempwc.count() == 0)
            throw platform::NilObjectError(QStringLiteral("no dictionary lines"));
        DictionaryChanged = false;
        NeedsSorted = false;
        wordList.clear();
        // The global lists are emptied too, so nothing of an earlier dictionary stays in them.
        Globals::dictwordlist.redim(-1);
        Globals::dictclues.redim(-1);
        for (long long i = 0; i <= Globals::tempwc.ubound(); ++i) {
            const QString& line = Globals::tempwc.at(i);
            const int p = static_cast<int>(line.indexOf(QLatin1Char(':')));
            // A line without a colon (a plain word list) gives the line as key and definition.
            const QString key = (p < 0 ? line : line.left(p)).trimmed().toUpper();
            // Only the first colon separates: "Ratio: 3:1" gives the key RATIO and the definition
            // "3:1".
            const QString value = LeftTrimmed(p < 0 ? line : line.mid(p + 1));
            // The first line of a key wins; later lines with the same key are dropped with their
            // definitions.
            if (!ourDict.contains(key)) {
                store(key, value);
                wordList.append(key);
                Globals::dictwordlist.append(key);
            }
            platform::yieldToEventLoop();
        }
        // An exception skips this step, but the entries stored so far stay searchable because
        // FindInDictionary builds a missing index itself.
        keyIndex_.build(order_);
    } catch (const platform::IndexError&) {
        ReportLoadFailure(QStringLiteral("There has been a problem loading the Dictionary. It is most likely the wrong "
                                         "format. Try using Import in the File Menu(Out)"));
    } catch (const std::exception&) {
        ReportLoadFailure(QStringLiteral("There has been a problem loading the Dictionary. It is most likely the wrong "
                                         "format. Check the manual.(Nil)"));
    }
}

// The key must be upper case and not yet present, or order_ would hold it twice; both callers
// check this first. wordList is left to the caller, which decides where the key goes.
void ADictionary::store(const QString& key, const QString& value)
{
    ourDict.insert(key, value);
    order_.append(key);
    keyIndex_.clear();
}

QString ADictionary::KeyAt(int position) const
{
    if (position < 0 || position >= order_.size())
        throw platform::IndexError(QStringLiteral("dictionary position %1 does not exist").arg(position));
    return order_.at(position);
}

// Numbers a word by the first UTF-8 byte of its upper-case form, less 64. "cat" gives 67 - 64 = 3
// and "5" gives 53 - 64 = -11, while "É" begins with byte 195 and gives 131. An empty word gives
// -64.
int ADictionary::letterNumber(const QString& word)
{
    const QByteArray bytes = word.toUpper().toUtf8();
    return bytes.isEmpty() ? -64 : static_cast<unsigned char>(bytes.at(0)) - 64;
}

QString ADictionary::GetDefinition(const QString& word) const
{
    const auto it = ourDict.constFind(normalKey(word));
    if (it != ourDict.constEnd())
        return it.value();
    // A miss is ordinary text, not an empty string or an error: "cat" gives "cat is not in this
    // Dictionary".
    return word + kMissText;
}

bool ADictionary::AddToDictionary(const QString& word, const QString& definition)
{
    static const QRegularExpression letter(QStringLiteral("[\\pL]"), QRegularExpression::UseUnicodePropertiesOption);
    // One letter anywhere is enough, so "4X4" is accepted and "123" is refused.
    if (!letter.match(word).hasMatch())
        return false;
    // A word already present keeps its old definition; EditDictionaryEntry is the way to change
    // it.
    if (HasKey(word))
        return false;
    const QString key = word.toUpper();
    store(key, definition);
    const int L = letterNumber(word);
    if (NeedsSorted) {
        wordList.append(key);
        std::sort(wordList.begin(), wordList.end());
    } else {
        // Keys whose first letter lies outside A..Z are searched from the start of the list.
        qsizetype from = (L >= 1 && L <= 27) ? wordIndex.at(L - 1) : 0;
        // The index value is only a starting point, so it is held within the list before it is
        // used as a position.
        from = std::clamp<qsizetype>(from, 0, wordList.size());
        // Starts as the end of the list, so a key with no larger key after the starting point is
        // appended.
        qsizetype at = wordList.size();
        for (qsizetype i = from; i < wordList.size(); ++i) {
            if (wordList.at(i) > key) {
                at = i;
                break;
            }
            platform::yieldToEventLoop();
        }
        wordList.insert(at, key);
    }
    // Adding CAT (number 3) raises entries 3 to 26 and leaves entry 2, the count of added keys up
    // to B, as it was. A number below 0 raises all of entries 0 to 26, and one above 26 raises
    // none.
    for (int k = std::max(L, 0); k <= 26; ++k)
        wordIndex.at(k) += 1;
    DictionaryChanged = true;
    return true;
}

bool ADictionary::RemoveFromDictionary(const QString& word)
{
    const QString key = normalKey(word);
    if (!ourDict.contains(key))
        return false;
    ourDict.remove(key);
    order_.removeOne(key);
    // Removal shifts the positions in order_, and the index reports its hits as such positions.
    keyIndex_.clear();
    DictionaryChanged = true;
    for (qsizetype i = 0; i < wordList.size(); ++i) {
        if (wordList.at(i).compare(word, Qt::CaseInsensitive) == 0) {
            wordList.removeAt(i);
            break;
        }
        platform::yieldToEventLoop();
    }
    // Undoes the counting of AddToDictionary over the same range of entries, so the two loops must
    // be changed together.
    const int L = letterNumber(word);
    for (int k = std::max(L, 0); k <= 26; ++k)
        wordIndex.at(k) -= 1;
    return true;
}

// With rename, `text` is the new word and the definition moves over to it; otherwise `text` is the
// new definition. An unknown word throws in the first case and returns false in the second.
bool ADictionary::EditDictionaryEntry(const QString& word, const QString& text, bool rename)
{
    if (rename) {
        const auto it = ourDict.constFind(normalKey(word));
        if (it == ourDict.constEnd())
            throw platform::KeyNotFoundException(QStringLiteral("%1 is not in the dictionary").arg(word));
        // Copied out before the removal, which destroys the entry that the iterator points to.
        const QString definition = it.value();
        if (!RemoveFromDictionary(word))
            return false;
        if (!AddToDictionary(text, definition))
            return false;
        DictionaryChanged = true;
        return true;
    }
    const QString key = normalKey(word);
    if (!ourDict.contains(key))
        return false;
    // The keys stay the same, so neither the lists nor keyIndex_ need an update.
    ourDict[key] = text;
    DictionaryChanged = true;
    return true;
}

void ADictionary::SaveCustomDictionary(const QString& file)
{
    if (!DictionaryChanged || file.isEmpty())
        return;
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw platform::RuntimeException(out.errorString());
    for (const QString& key : std::as_const(wordList)) {
        // The spaces around the colon disappear on loading, where the key is trimmed and the
        // definition loses its leading spaces.
        out.write((key + QStringLiteral(" : ") + ourDict.value(key)).toUtf8());
        out.write("\r");
        platform::yieldToEventLoop();
    }
    out.close();
    // Cleared only here, so a file that could not be opened leaves the changes marked as unsaved.
    DictionaryChanged = false;
}

bool ADictionary::FindInDictionary(const QString& pattern, platform::GrowArray<QString>& results)
{
    // Both lists are emptied before the pattern is checked, so a refused pattern leaves no earlier
    // results behind.
    Globals::dictclues.redim(-1);
    results.redim(-1);
    const QString p = pattern.isEmpty() ? QStringLiteral(".*") : pattern;
    QString expression;
    // For this language the pattern is neither checked nor used: ".*" fits every key.
    if (Globals::PrintLanguage.toUpper() == QLatin1String("CN")) {
        expression = QStringLiteral(".*");
    } else {
        if (!DictPattern::IsAllowed(p))
            throw platform::RegExException();
        expression = DictPattern::Translate(p);
    }
    QRegularExpression re(expression, QRegularExpression::UseUnicodePropertiesOption);
    if (!re.isValid())
        throw platform::RegExException(re.errorString());
    re.optimize();
    bool found = false;
    // A pattern of letters, "." and counts is decided on the compact keys; only keys that are
    // not letters only, and other patterns, meet the expression itself.
    const auto steps = DictSearch::StepsOf(expression);
    if (steps) {
        if (!keyIndex_.built())
            keyIndex_.build(order_);
        // Both callbacks append to the same list. The first takes a key the index has already
        // decided on, the second tests the key with the expression.
        keyIndex_.search(
            *steps,
            [&](int i) {
                results.append(order_.at(i));
                found = true;
            },
            [&](int i) {
                if (re.match(order_.at(i)).hasMatch()) {
                    results.append(order_.at(i));
                    found = true;
                }
            });
        platform::yieldToEventLoop();
        return found;
    }
    // Reached only when the expression gave no steps; each key is then matched in order.
    for (const QString& key : std::as_const(order_)) {
        if (re.match(key).hasMatch()) {
            results.append(key);
            found = true;
        }
        platform::yieldToEventLoop();
    }
    return found;
}

bool ADictionary::FindInDictionary3(const QString& pattern, platform::GrowArray<QString>& results)
{
    results.redim(-1);
    if (pattern.isEmpty())
        throw platform::RegExException();
    static const QRegularExpression refused(QStringLiteral("[^\\pL{}.,*]"),
                                            QRegularExpression::UseUnicodePropertiesOption);
    if (refused.match(pattern).hasMatch())
        throw platform::RegExException();
    // Matching is case sensitive and the keys are upper case, so letters in the pattern must be
    // upper case too. The closing \b lets "CA." fit CAT but not CATS.
    QRegularExpression re(QStringLiteral("^") + pattern + QStringLiteral("\\b"),
                          QRegularExpression::UseUnicodePropertiesOption);
    if (!re.isValid())
        throw platform::RegExException(re.errorString());
    qsizetype from = 0;
    qsizetype to = wordList.size() - 1;
    // A leading "." can stand for any first letter, so the whole list is searched.
    if (!pattern.startsWith(QLatin1Char('.'))) {
        const int c = static_cast<int>(pattern.toUpper().at(0).unicode());
        if (c <= 0)
            return false;
        // The letter index has entries 0..1000; a range outside it finds nothing.
        if (c + 1 > wordIndex.ubound())
            return false;
        from = wordIndex.at(c);
        to = wordIndex.at(c + 1) - 1;
    }
    bool found = false;
    // The range is limited to the list at both ends, and the size is read again on each pass
    // because yielding may run other code.
    for (qsizetype i = std::max<qsizetype>(from, 0); i <= to && i < wordList.size(); ++i) {
        if (re.match(wordList.at(i)).hasMatch()) {
            results.append(wordList.at(i));
            found = true;
        }
        platform::yieldToEventLoop();
    }
    return found;
}
