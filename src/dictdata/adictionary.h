#pragma once
// The word-to-definition store: built from dictionary lines ("word : definition") in
// Globals::tempwc, or from the rows a database read left, held in Globals::myDictionary,
// searched by pattern and asked for the definitions that become clues. Keys are upper case
// (fully: STRASSE) and keep the order of their first lines; what a search finds is each key's
// spelling, its line's or row's word upper-cased a letter at a time (STRAßE), which the
// look-ups find again by its key.
//
// The keys are held compactly (one UTF-8 buffer, DictSearch::KeyIndex). A store built from a
// database holds each key's row id instead of its definition and reads the definition from
// the database when it is asked for it; definitions from lines, and those given by the
// editing operations, are held in one UTF-8 buffer of their own.
#include "dictdata/dictkeyindex.h"
#include "platform/array.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class DictRowReader;
namespace DictDb {
struct LoadedRows;
}

// The key list of a store (ADictionary::wordList). Right after the file constructor it is the
// table's keys in table order, read from the table itself; the first change, or a copy,
// makes it a list of its own.
class DictKeyList {
public:
    explicit DictKeyList(const DictSearch::KeyIndex* table = nullptr) : table_(table) {}
    // A copy is a list of its own: the table it may follow stays with the original.
    DictKeyList(const DictKeyList& other) : list_(other.toList()) {}
    DictKeyList& operator=(const DictKeyList& other)
    {
        if (this != &other) {
            list_ = other.toList();
            table_ = nullptr;
        }
        return *this;
    }
    qsizetype size() const { return table_ ? table_->size() : list_.size(); }
    bool isEmpty() const { return size() == 0; }
    QString at(qsizetype i) const;
    void clear();
    void append(const QString& key) { own().append(key); }
    void insert(qsizetype i, const QString& key) { own().insert(i, key); }
    void removeAt(qsizetype i) { own().removeAt(i); }
    void sort();
    QStringList toList() const;
    // Follows `table` again (emptied, as after a clear, when it is null).
    void follow(const DictSearch::KeyIndex* table);
    // Takes a list of its own, the table's keys as they are now.
    void detach() { own(); }
    friend bool operator==(const DictKeyList& a, const QStringList& b) { return a.toList() == b; }

private:
    QStringList& own();
    const DictSearch::KeyIndex* table_ = nullptr;
    QStringList list_;
};

class ADictionary {
public:
    // Empty store (the editing operations keep its key list sorted).
    ADictionary();
    // Store built from the lines of Globals::tempwc or, when it holds none, from the rows the
    // last database read left (DictDb::takeRows); `file` is kept, not read. Reports its own
    // failures and keeps the entries made before one.
    explicit ADictionary(const QString& file);
    // For the database read: room for about `rows` rows, and one row taken into the table
    // (its key made as the file constructor makes the key of the row's line; a key met
    // before keeps its first row).
    static void ReserveRows(DictDb::LoadedRows& rows, qint64 expected);
    // False for a row id the store cannot keep (the read then gives whole lines instead).
    static bool TakeRow(DictDb::LoadedRows& rows, qint64 rowid, QByteArrayView word);
    static constexpr std::uint32_t kHeld = 0x80000000u;

    bool AddToDictionary(const QString& word, const QString& definition);
    // The older search over a letter-index range of the key list.
    bool FindInDictionary3(const QString& pattern, platform::GrowArray<QString>& results);
    // The definition of `word` (any letter case), or the word + " is not in this Dictionary".
    // A definition the database cannot give is reported once per store (as a failed load is)
    // and answered with the miss text.
    QString GetDefinition(const QString& word) const;
    // Writes the entries as "KEY : definition" + CR each, only after a change.
    void SaveCustomDictionary(const QString& file);
    bool RemoveFromDictionary(const QString& word);
    bool EditDictionaryEntry(const QString& word, const QString& text, bool rename);
    // The word of `key` as its line or row spells it, upper-cased a letter at a time.
    QString SpellingOf(const QString& key) const { return spellings_.isEmpty() ? key : spellings_.value(key, key); }
    // Which script a word is written in, as the database's second table says; Both for a word
    // it does not name and for every word of a store without that table.
    enum class Script : std::uint8_t { Both, SimplifiedOnly, TraditionalOnly };
    // Fills `results` with the spellings of the keys that fit the pattern, in table order,
    // leaving out the keys of the script `leftOut` (none for Both). Throws
    // platform::RegExException for a refused character or a malformed expression.
    bool FindInDictionary(const QString& pattern, platform::GrowArray<QString>& results,
                          Script leftOut = Script::Both);

    // The table in insertion order.
    int Count() const { return ourDict.keys.size(); }
    QString KeyAt(int position) const;
    bool HasKey(const QString& word) const { return position(word) >= 0; }
    Script ScriptOf(const QString& word) const;
    // For the database read, after the rows: the script of the word of a row taken (its key
    // made as TakeRow makes it); a word no row gave is passed over.
    static void TakeScript(DictDb::LoadedRows& rows, QByteArrayView word, Script script);
    // Definitions read from the database so far (each use reads again).
    long long DefinitionsRead() const { return definitionsRead_; }

    bool DictionaryChanged = false;
    DictKeyList wordList;
    platform::Array1<qint64, 1000> wordIndex;
    bool NeedsSorted = true;
    QString OldDict;

private:
    // The table: keys in insertion order and, for each, where its definition is.
    struct Table {
        DictSearch::KeyIndex keys;
        // A row id of the database (below kHeld), or kHeld + the place of a held definition.
        std::vector<std::uint32_t> source;
        QByteArray heldText;
        std::vector<std::pair<std::uint32_t, std::uint32_t>> held; // offset, bytes in heldText
        // The script of each key (a Script), in key order; empty when every key is of both.
        std::vector<std::uint8_t> scripts;
    };

    // The key of a word: in capitals fully, by the case rule of the print language and the
    // word (the Turkish dictionary's iki is İKİ).
    static QString normalKey(const QString& word);
    static int letterNumber(const QString& word);
    int position(const QString& word) const;
    std::uint32_t hold(const QString& definition);
    void store(const QString& key, const QString& value);
    void buildFromLines();
    void buildFromRows(DictDb::LoadedRows& loaded);
    // The definition at `position`; nothing when the database cannot give it.
    std::optional<QString> definitionAt(int position) const;
    QString valueOf(const QString& key) const;

    Table ourDict;
    // Only the keys whose spelling differs from them.
    QHash<QString, QString> spellings_;
    std::shared_ptr<DictRowReader> rows_;
    mutable bool readFailureShown_ = false;
    mutable long long definitionsRead_ = 0;
};

namespace DictPattern {
// True when the pattern holds only letters, digits 0-9, "{", "}", ".", "," and "*".
bool IsAllowed(const QString& pattern);
// The regular expression a (non-empty, allowed) search pattern stands for.
QString Translate(const QString& pattern);
} // namespace DictPattern
