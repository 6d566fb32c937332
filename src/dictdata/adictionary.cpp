/*
 * Holds a dictionary as a table of upper-case UTF-8 keys and, at the same position in parallel
 * lists, where each definition lies and which script the word belongs to. A definition is either
 * held in memory or read from its database row when asked for. The table is built from the lines
 * in Globals::tempwc or, without any, from rows gathered through TakeRow and then TakeScript.
 * wordList, the list in display order, follows the table until an add or remove gives it keys of
 * its own. From then on both must be changed together, along with the letter index.
 */
#include "dictdata/adictionary.h"

#include "dictdata/dictdatabase.h"
#include "model/globals.h"
#include "model/messages.h"
#include "platform/cursor.h"
#include "platform/errors.h"
#include "platform/eventloop.h"
#include "platform/savefile.h"
#include "text/letters.h"
#include "wordlists/listrules.h"

#include <QFile>
#include <QRegularExpression>

#include <algorithm>
#include <exception>
#include <stdexcept>

namespace {

const QString kMissText = QStringLiteral(" is not in this Dictionary");
const QString kLoadFailure = QStringLiteral(
    "There has been a problem loading the Dictionary. It is most likely the wrong format. Check the manual.(Nil)");

void ReportLoadFailure(const QString& explanation)
{
    // The arrow comes back first, so that a wait cursor set by a caller does not stay on while the
    // message is open.
    platform::setArrowCursor();
    Globals::MessageOkCancel(QStringLiteral("Dictionary Error"), explanation, QString());
}

// Trailing white space is kept, which QString::trimmed would drop: "  a b " becomes "a b ".
QString LeftTrimmed(const QString& s)
{
    int i = 0;
    while (i < s.size() && s.at(i).isSpace())
        ++i;
    return s.mid(i);
}

} // namespace

namespace DictPattern {

// Brackets, backslashes and other expression signs are refused, so only letters, counts in braces,
// ".", "," and "*" reach the expression. An empty pattern passes.
bool IsAllowed(const QString& pattern)
{
    static const QRegularExpression refused(QStringLiteral("[^\\p{L}0-9{}.,*]"),
                                            QRegularExpression::UseUnicodePropertiesOption);
    return !refused.match(pattern).hasMatch();
}

// "{3}" becomes three letters from the start of the key, and "AB{2}" becomes A, one or more B,
// then two letters. The tail demands the end or a non-letter next, so "{3}" matches "ICE CREAM"
// but not "HOUSE", whose fourth character is a letter.
QString Translate(const QString& pattern)
{
    static const QString head = QStringLiteral("^\\pL");
    static const QString tail = QStringLiteral("(?=$|\\PL)\\b");
    if (pattern == QLatin1String(".*"))
        return head + QStringLiteral("{1,}") + tail;
    const int k = static_cast<int>(pattern.indexOf(QLatin1Char('{')));
    if (k <= 0)
        return head + pattern + tail;
    return QStringLiteral("^") + pattern.left(k) + QStringLiteral("+\\pL") + pattern.mid(k) + tail;
}

} // namespace DictPattern

QString DictKeyList::at(qsizetype i) const
{
    if (!table_)
        return list_.at(i);
    // Checked only while a table is followed; with a list of its own the range is the caller's
    // duty.
    if (i < 0 || i >= table_->size())
        throw platform::IndexError(QStringLiteral("key list position %1 does not exist").arg(i));
    return table_->keyAt(static_cast<int>(i));
}

void DictKeyList::clear() { follow(nullptr); }

// Only the pointer is kept, so the table must live as long as it is followed. Any keys of the
// list's own are dropped, and a null table leaves an empty list, which is how clear() works.
void DictKeyList::follow(const DictSearch::KeyIndex* table)
{
    table_ = table;
    list_ = QStringList();
}

// Ends the following at the first need to change the list: the keys are copied while table_ still
// points at the table, and later calls hand out the same list without copying. Changes made to it
// do not reach the table.
QStringList& DictKeyList::own()
{
    if (table_) {
        QStringList keys;
        keys.reserve(table_->size());
        for (int i = 0; i < table_->size(); ++i)
            keys.append(table_->keyAt(i));
        table_ = nullptr;
        list_ = std::move(keys);
    }
    return list_;
}

void DictKeyList::sort()
{
    // Sorts the list's own copy. The table must keep its order, because the definition sources and
    // scripts are found by position in it.
    QStringList& keys = own();
    std::sort(keys.begin(), keys.end());
}

QStringList DictKeyList::toList() const
{
    if (!table_)
        return list_;
    // Unlike own(), this copies the keys and goes on following the table.
    QStringList keys;
    keys.reserve(table_->size());
    for (int i = 0; i < table_->size(); ++i)
        keys.append(table_->keyAt(i));
    return keys;
}

ADictionary::ADictionary()
{
    DictionaryChanged = false;
    // A dictionary started empty has its list sorted after each added word; a loaded one has
    // NeedsSorted false and gets each new word inserted at its place.
    NeedsSorted = true;
}

ADictionary::ADictionary(const QString& file)
{
    OldDict.clear();
    (void)file;
    // What the last database read left belongs to this store, or to none if lines were given.
    std::unique_ptr<DictDb::LoadedRows> rows = DictDb::takeRows();
    try {
        // Having neither lines nor database rows counts as a failed load. Past this test, rows is
        // not null whenever there are no lines, which the dereference below relies on.
        if (Globals::tempwc.count() == 0 && !rows)
            throw platform::NilObjectError(QStringLiteral("no dictionary lines"));
        DictionaryChanged = false;
        NeedsSorted = false;
        // The key list is the table's keys in table order: it follows the table as it grows.
        wordList.follow(&ourDict.keys);
        Globals::dictwordlist.redim(-1);
        Globals::dictclues.redim(-1);
        // Lines win when both are there.
        if (Globals::tempwc.count() > 0)
            buildFromLines();
        else
            buildFromRows(*rows);
    } catch (const platform::IndexError&) {
        ReportLoadFailure(QStringLiteral("There has been a problem loading the Dictionary. It is most likely the wrong "
                                         "format. Try using Import in the File Menu(Out)"));
    } catch (const std::exception&) {
        ReportLoadFailure(kLoadFailure);
    }
    // Runs after a failed load too. The builders reserve by estimate, and this gives back the room
    // that was not used.
    ourDict.keys.squeeze();
    ourDict.source.shrink_to_fit();
    ourDict.held.shrink_to_fit();
    ourDict.heldText.squeeze();
}

namespace {

// Room for `n` entries in Globals::dictwordlist, so that it grows once.
void ReserveWordList(qsizetype n)
{
    // redim takes the highest index, not the count: n - 1 makes n entries and -1 leaves none.
    Globals::dictwordlist.redim(n - 1);
    Globals::dictwordlist.redim(-1);
}

// A dictionary line cut at its first colon: the key trimmed and upper-cased, the value
// without its leading white space. A line without a colon gives the line for both. With
// `spelling`, also the word upper-cased a letter at a time.
void CutLine(const QString& whole, QString& key, QString& value, QString* spelling = nullptr)
{
    const QString line = WordLists::withoutByteOrderMark(whole);
    const int p = static_cast<int>(line.indexOf(QLatin1Char(':')));
    // Only the first colon cuts: "cat : a pet : small" gives the key "CAT" and the value "a pet :
    // small".
    const QString word = (p < 0 ? line : line.left(p)).trimmed();
    const Letters::CaseRule rule = Letters::caseRule(Globals::PrintLanguage, word);
    key = Letters::upperKey(word, rule);
    value = LeftTrimmed(p < 0 ? line : line.mid(p + 1));
    // Only a letter whose capital is longer (ß) makes the two differ.
    if (spelling)
        *spelling = key.size() == word.size() ? key : Letters::upperLetters(word, rule);
}

// The line a database row stands for.
QString RowLine(const QString& word, const QString& meaning) { return word + QStringLiteral(" : ") + meaning; }

// The key of a row's line from its word alone: the line's first colon is the word's own, or
// else the one after it. A word of plain ASCII with no colon, no lower-case letter and no
// white space at its ends is its own key.
bool PlainAsciiKey(QByteArrayView word)
{
    // Has to agree with CutLine, since TakeRow stores a word passed here byte for byte. If "cat"
    // were let through, position() would look for "CAT" and never find it.
    for (const char ch : word) {
        const auto c = static_cast<unsigned char>(ch);
        if (c >= 128 || c == ':' || (c >= 'a' && c <= 'z'))
            return false;
    }
    auto space = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    return word.isEmpty() || (!space(word.front()) && !space(word.back()));
}

} // namespace

void ADictionary::buildFromLines()
{
    // A first pass adds up the line lengths, so that the stores can be reserved before they fill.
    // The sums are only estimates; a quarter of the text is set aside for the keys.
    qsizetype bytes = 0;
    for (long long i = 0; i <= Globals::tempwc.ubound(); ++i)
        bytes += Globals::tempwc.at(i).size();
    ourDict.keys.reserve(Globals::tempwc.count(), bytes / 4);
    ourDict.source.reserve(static_cast<size_t>(Globals::tempwc.count()));
    ourDict.held.reserve(static_cast<size_t>(Globals::tempwc.count()));
    ourDict.heldText.reserve(bytes);
    ReserveWordList(Globals::tempwc.count());
    QString key, value, spelling;
    for (long long i = 0; i <= Globals::tempwc.ubound(); ++i) {
        CutLine(Globals::tempwc.at(i), key, value, &spelling);
        const QByteArray utf8 = key.toUtf8();
        // The first line with a key wins: after "cat : a pet", a later "CAT : a whip" is dropped
        // together with its value. For a new key, keys and source grow by one each and so stay in
        // step.
        if (ourDict.keys.find(utf8) < 0) {
            ourDict.keys.append(utf8);
            ourDict.source.push_back(hold(value));
            if (spelling != key)
                spellings_.insert(key, spelling);
            Globals::dictwordlist.append(spelling);
        }
        platform::yieldToEventLoop();
    }
}

void ADictionary::ReserveRows(DictDb::LoadedRows& rows, qint64 expected)
{
    // A guess, from the highest row id: beyond it the lists grow as they must.
    const qsizetype n = static_cast<qsizetype>(std::clamp<qint64>(expected, 0, qint64(1) << 22));
    // Allows ten bytes a key. The expected count is held between 0 and 4,194,304, so a very high
    // row id after large gaps does not reserve room for rows that may not exist.
    rows.keys.reserve(n, n * 10);
    rows.rowIds.reserve(static_cast<size_t>(n));
}

bool ADictionary::TakeRow(DictDb::LoadedRows& rows, qint64 rowid, QByteArrayView word)
{
    // A source number below kHeld is a row id and one from kHeld up is a held definition, so a row
    // id outside that range cannot be stored and the row is refused.
    if (rowid < 0 || rowid >= kHeld)
        return false;
    // Declared outside the block below because key is only a view: the converted bytes must live
    // until they are appended.
    QByteArray converted;
    QByteArrayView key = word;
    QString k, spelling;
    if (!PlainAsciiKey(word)) {
        QString value;
        CutLine(RowLine(QString::fromUtf8(word), QString()), k, value, &spelling);
        converted = k.toUtf8();
        key = converted;
    }
    // A repeated key keeps its first row. The answer is still true, as false is meant for a row id
    // that cannot be stored.
    if (rows.keys.find(key) >= 0)
        return true;
    // For a word that is its own key both strings are still empty, so no spelling is recorded.
    if (spelling != k)
        rows.spellings.insert(k, spelling);
    rows.keys.append(key);
    rows.rowIds.push_back(static_cast<std::uint32_t>(rowid));
    return true;
}

void ADictionary::TakeScript(DictDb::LoadedRows& rows, QByteArrayView word, Script script)
{
    // Tries the word as it stands first, which finds "CAT" without a conversion; "cat" is found at
    // the second try, through the key CutLine makes of it.
    int at = rows.keys.find(word);
    if (at < 0 && !PlainAsciiKey(word)) {
        QString key, value;
        CutLine(RowLine(QString::fromUtf8(word), QString()), key, value);
        at = rows.keys.find(key.toUtf8());
    }
    if (at < 0)
        return;
    // The first script found sizes the list to the keys present, each set to Both, so every
    // TakeRow has to come before this. If no script is ever taken, the list stays empty, which
    // readers treat as Both for every word.
    if (rows.scripts.empty())
        rows.scripts.assign(static_cast<size_t>(rows.keys.size()), std::uint8_t(Script::Both));
    rows.scripts[static_cast<size_t>(at)] = static_cast<std::uint8_t>(script);
}

void ADictionary::buildFromRows(DictDb::LoadedRows& loaded)
{
    // The open database passes to the row reader, because definitions are fetched from it later,
    // one at a time. The lists are moved, not copied, and the loaded rows are of no use
    // afterwards.
    rows_ = std::make_shared<DictRowReader>(std::move(loaded.db));
    ourDict.keys = std::move(loaded.keys);
    ourDict.source = std::move(loaded.rowIds);
    ourDict.scripts = std::move(loaded.scripts);
    spellings_ = std::move(loaded.spellings);
    const int n = ourDict.keys.size();
    ReserveWordList(n);
    for (int i = 0; i < n; ++i) {
        Globals::dictwordlist.append(SpellingOf(ourDict.keys.keyAt(i)));
        platform::yieldToEventLoop();
    }
}

ADictionary::Script ADictionary::ScriptOf(const QString& word) const
{
    // Both is also the answer for a word the dictionary does not hold.
    if (ourDict.scripts.empty())
        return Script::Both;
    const int at = position(word);
    return at < 0 ? Script::Both : Script(ourDict.scripts[static_cast<size_t>(at)]);
}

// Appends the definition to one shared text and returns its number: the first gets kHeld, the
// third kHeld + 2. Text is only added here, never moved or cut, so the offsets given out earlier
// stay valid.
std::uint32_t ADictionary::hold(const QString& definition)
{
    if (ourDict.held.size() >= kHeld - 1)
        throw std::length_error("too many held definitions");
    const QByteArray utf8 = definition.toUtf8();
    // Offsets and lengths are stored in 32 bits. The sum is made in 64 bits so that it cannot
    // wrap, and the test comes before anything is appended.
    if (static_cast<quint64>(ourDict.heldText.size()) + static_cast<quint64>(utf8.size()) > 0xFFFFFFFFull)
        throw std::length_error("dictionary definitions beyond 4 GB");
    ourDict.held.emplace_back(static_cast<std::uint32_t>(ourDict.heldText.size()),
                              static_cast<std::uint32_t>(utf8.size()));
    ourDict.heldText.append(utf8);
    return kHeld + static_cast<std::uint32_t>(ourDict.held.size() - 1);
}

// The caller must have checked that the key is new. Every parallel list grows here, but an empty
// script list stays empty: a single entry would make it look loaded while the other keys had none.
void ADictionary::store(const QString& key, const QString& value)
{
    ourDict.keys.append(key.toUtf8());
    ourDict.source.push_back(hold(value));
    // A word the user adds is written in both scripts as far as the store knows.
    if (!ourDict.scripts.empty())
        ourDict.scripts.push_back(std::uint8_t(Script::Both));
}

QString ADictionary::normalKey(const QString& word)
{
    return Letters::upperKey(word, Letters::caseRule(Globals::PrintLanguage, word));
}

int ADictionary::position(const QString& word) const { return ourDict.keys.find(normalKey(word).toUtf8()); }

std::optional<QString> ADictionary::definitionAt(int position) const
{
    // The position is not checked, so it must come from position(). No value means that the row is
    // gone or the database cannot be read, not that the word is missing.
    const std::uint32_t source = ourDict.source[static_cast<size_t>(position)];
    if (source >= kHeld) {
        const auto& [offset, bytes] = ourDict.held[source - kHeld];
        return WordLists::exactUtf8(QByteArrayView(ourDict.heldText.constData() + offset, bytes));
    }
    QString word, meaning;
    const auto read = rows_ ? rows_->read(source, word, meaning) : DictRowReader::Result::Failed;
    if (read != DictRowReader::Result::Found)
        return std::nullopt;
    ++definitionsRead_;
    // The row is put together as a line and cut again, so its definition comes out as it would
    // from a text file: the word "re: x" with the meaning "y" gives "x : y".
    QString key, value;
    CutLine(RowLine(word, meaning), key, value);
    return value;
}

QString ADictionary::KeyAt(int position) const
{
    if (position < 0 || position >= Count())
        throw platform::IndexError(QStringLiteral("dictionary position %1 does not exist").arg(position));
    return ourDict.keys.keyAt(position);
}

int ADictionary::letterNumber(const QString& word)
{
    const QByteArray bytes = normalKey(word).toUtf8();
    // "A" gives 1 and "Z" 26. Other first bytes fall outside that range: "5" gives -11, and the
    // first byte of a two-byte letter such as É gives 131. An empty word gives -64.
    return bytes.isEmpty() ? -64 : static_cast<unsigned char>(bytes.at(0)) - 64;
}

// A missing word comes back as a sentence made to be shown, not as an error, so callers that must
// tell the two apart use HasKey or valueOf.
QString ADictionary::GetDefinition(const QString& word) const
{
    const int at = position(word);
    if (at < 0)
        return word + kMissText;
    if (const auto definition = definitionAt(at))
        return *definition;
    // The database no longer gives what it gave at the load: the user is told as a failed
    // load tells it, once, and the word goes on as one the dictionary does not hold.
    if (!readFailureShown_) {
        readFailureShown_ = true;
        ReportLoadFailure(kLoadFailure);
    }
    return word + kMissText;
}

QString ADictionary::valueOf(const QString& key) const
{
    const int at = position(key);
    if (at < 0)
        return QString();
    const auto definition = definitionAt(at);
    // Throws where GetDefinition would return a sentence, because renaming and saving would
    // otherwise store that sentence as the definition. Both call this before they remove or write
    // anything.
    if (!definition)
        throw platform::RuntimeException(QStringLiteral("the definition of %1 cannot be read: %2")
                                             .arg(key, rows_ ? rows_->errorString() : QString()));
    return *definition;
}

bool ADictionary::AddToDictionary(const QString& word, const QString& definition)
{
    static const QRegularExpression letter(QStringLiteral("[\\pL]"), QRegularExpression::UseUnicodePropertiesOption);
    if (!letter.match(word).hasMatch())
        return false;
    if (HasKey(word))
        return false;
    const QString key = normalKey(word);
    // The list must part from the table before the table grows. If it still followed, it would
    // take the new key over from there and the insertion below would add it a second time.
    wordList.detach();
    store(key, definition);
    if (const QString spelling = Letters::upperLetters(word.trimmed(), Globals::PrintLanguage); spelling != key)
        spellings_.insert(key, spelling);
    const int L = letterNumber(word);
    if (NeedsSorted) {
        wordList.append(key);
        wordList.sort();
    } else {
        // Keys whose first letter lies outside A..Z are searched from the start of the list.
        qsizetype from = (L >= 1 && L <= 27) ? wordIndex.at(L - 1) : 0;
        // The index is kept up by counting rather than rebuilt, so its start is held within the
        // list before it is used.
        from = std::clamp<qsizetype>(from, 0, wordList.size());
        // The key goes before the first greater one, which keeps a sorted list sorted; when none
        // is greater it goes to the end.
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
    // Adding "BAT", with L = 2, raises entries 2 to 26 and leaves entry 1, where the search for B
    // starts. An L below 0 raises all 27 entries, one above 26 none.
    for (int k = std::max(L, 0); k <= 26; ++k)
        wordIndex.at(k) += 1;
    DictionaryChanged = true;
    return true;
}

bool ADictionary::RemoveFromDictionary(const QString& word)
{
    const int at = position(word);
    if (at < 0)
        return false;
    // As in adding, the list takes its own keys before the table changes; otherwise the key would
    // vanish from both at once.
    wordList.detach();
    // Reads the key from the table, so it must come before the key is removed there.
    spellings_.remove(ourDict.keys.keyAt(at));
    ourDict.keys.removeAt(at);
    ourDict.source.erase(ourDict.source.begin() + at);
    if (!ourDict.scripts.empty())
        ourDict.scripts.erase(ourDict.scripts.begin() + at);
    DictionaryChanged = true;
    // The list has an order of its own, so the table position says nothing about the place here
    // and the word is searched for.
    for (qsizetype i = 0; i < wordList.size(); ++i) {
        if (wordList.at(i).compare(word, Qt::CaseInsensitive) == 0) {
            wordList.removeAt(i);
            break;
        }
        platform::yieldToEventLoop();
    }
    const int L = letterNumber(word);
    for (int k = std::max(L, 0); k <= 26; ++k)
        wordIndex.at(k) -= 1;
    return true;
}

bool ADictionary::EditDictionaryEntry(const QString& word, const QString& text, bool rename)
{
    // The meaning of text depends on rename: with it, text is the new word and the definition
    // moves over; without it, text is the new definition. A missing word throws in the first case
    // and returns false in the second.
    if (rename) {
        if (!HasKey(word))
            throw platform::KeyNotFoundException(QStringLiteral("%1 is not in the dictionary").arg(word));
        // Fetched before the removal, which drops the entry's link to its definition. If it cannot
        // be read, the exception leaves the entry in place.
        const QString definition = valueOf(normalKey(word));
        if (!RemoveFromDictionary(word))
            return false;
        if (!AddToDictionary(text, definition))
            return false;
        DictionaryChanged = true;
        return true;
    }
    const int at = position(word);
    if (at < 0)
        return false;
    // The entry now points at held text, even if its definition came from a database row; the row
    // itself is not written.
    ourDict.source[static_cast<size_t>(at)] = hold(text);
    DictionaryChanged = true;
    return true;
}

void ADictionary::SaveCustomDictionary(const QString& file)
{
    if (!DictionaryChanged || file.isEmpty())
        return;
    // The whole text is built before the file is touched, so a definition that cannot be read
    // throws with the old file intact and the dictionary still marked as changed.
    QByteArray text;
    for (qsizetype i = 0; i < wordList.size(); ++i) {
        const QString key = wordList.at(i);
        // Uses the form CutLine reads back, "CAT : a pet", each entry ended by a single CR.
        text += (key + QStringLiteral(" : ") + valueOf(key)).toUtf8();
        text += '\r';
        platform::yieldToEventLoop();
    }
    QString error;
    if (!platform::SaveFile::writeAll(file, text, error))
        throw platform::RuntimeException(error);
    DictionaryChanged = false;
}

bool ADictionary::FindInDictionary(const QString& pattern, platform::GrowArray<QString>& results, Script leftOut)
{
    Globals::dictclues.redim(-1);
    results.redim(-1);
    // An empty pattern asks for every key that begins with a word of one or more letters.
    const QString p = pattern.isEmpty() ? QStringLiteral(".*") : pattern;
    QString expression;
    if (Globals::PrintLanguage.toUpper() == QLatin1String("CN")) {
        // For this language the pattern plays no part and is not checked; leaving out a script
        // still works.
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
    const DictSearch::KeyIndex& keys = ourDict.keys;
    const auto steps = DictSearch::StepsOf(expression);
    // The one-script search: each key's script was set at the load, so leaving the other
    // script's keys out is one comparison a key.
    const std::uint8_t* scripts = leftOut != Script::Both && !ourDict.scripts.empty() ? ourDict.scripts.data() : nullptr;
    // A word set to Both is never left out: scripts is null when leftOut is Both, so the
    // comparison only ever meets one of the single scripts.
    const auto leftOutAt = [&](int i) { return scripts && scripts[i] == std::uint8_t(leftOut); };
    const auto ifMatched = [&](int i) {
        if (leftOutAt(i))
            return;
        const QString key = keys.keyAt(i);
        // The expression is tried on the key, while the result takes the spelling, so a result can
        // have fewer letters than the pattern asked for.
        if (re.match(key).hasMatch()) {
            results.append(SpellingOf(key));
            found = true;
        }
    };
    if (steps) {
        // The first callback gets keys already known to match, the second those the expression
        // still has to decide.
        keys.search(
            *steps,
            [&](int i) {
                if (leftOutAt(i))
                    return;
                results.append(SpellingOf(keys.keyAt(i)));
                found = true;
            },
            ifMatched);
        // Yields once after the whole search, so no event can change the table while it is being
        // walked; the loop below yields after each key.
        platform::yieldToEventLoop();
        return found;
    }
    for (int i = 0; i < keys.size(); ++i) {
        ifMatched(i);
        platform::yieldToEventLoop();
    }
    return found;
}

bool ADictionary::FindInDictionary3(const QString& pattern, platform::GrowArray<QString>& results)
{
    results.redim(-1);
    // Here an empty pattern is an error, not a request for all words. Digits are refused too, so
    // "A{3}" throws although IsAllowed would accept it.
    if (pattern.isEmpty())
        throw platform::RegExException();
    static const QRegularExpression refused(QStringLiteral("[^\\pL{}.,*]"),
                                            QRegularExpression::UseUnicodePropertiesOption);
    if (refused.match(pattern).hasMatch())
        throw platform::RegExException();
    // The closing boundary keeps longer words out: "CA." matches "CAT" and "CAR HIRE" but not
    // "CART".
    QRegularExpression re(QStringLiteral("^") + pattern + QStringLiteral("\\b"),
                          QRegularExpression::UseUnicodePropertiesOption);
    if (!re.isValid())
        throw platform::RegExException(re.errorString());
    // A pattern that starts with "." can begin with any letter, so the whole list is searched.
    qsizetype from = 0;
    qsizetype to = wordList.size() - 1;
    if (!pattern.startsWith(QLatin1Char('.'))) {
        const int c = static_cast<int>(normalKey(pattern).at(0).unicode());
        if (c <= 0)
            return false;
        // The letter index has entries 0..1000; a range outside it finds nothing.
        if (c + 1 > wordIndex.ubound())
            return false;
        from = wordIndex.at(c);
        to = wordIndex.at(c + 1) - 1;
    }
    bool found = false;
    // The range from the index is held to the list's own bounds at every step, as the list can
    // change during a yield.
    for (qsizetype i = std::max<qsizetype>(from, 0); i <= to && i < wordList.size(); ++i) {
        if (re.match(wordList.at(i)).hasMatch()) {
            results.append(wordList.at(i));
            found = true;
        }
        platform::yieldToEventLoop();
    }
    return found;
}
