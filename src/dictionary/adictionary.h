#pragma once
// The word-to-definition store: built from dictionary lines ("word : definition") in
// Globals::tempwc, held in Globals::myDictionary, searched by pattern and asked for the
// definitions that become clues. Keys are upper case and keep the order of their first lines.
#include "dictionary/dictkeyindex.h"
#include "platform/array.h"

#include <QHash>
#include <QString>
#include <QStringList>

class ADictionary {
public:
    // Empty store (the editing operations keep its key list sorted).
    ADictionary();
    // Store built from the lines of Globals::tempwc; `file` is kept, not read. Reports its own
    // failures and keeps the entries made before one.
    explicit ADictionary(const QString& file);

    bool AddToDictionary(const QString& word, const QString& definition);
    // The older search over a letter-index range of the key list.
    bool FindInDictionary3(const QString& pattern, platform::GrowArray<QString>& results);
    // The definition of `word` (any letter case), or the word + " is not in this Dictionary".
    QString GetDefinition(const QString& word) const;
    // Writes the entries as "KEY : definition" + CR each, only after a change.
    void SaveCustomDictionary(const QString& file);
    bool RemoveFromDictionary(const QString& word);
    bool EditDictionaryEntry(const QString& word, const QString& text, bool rename);
    // Fills `results` with the keys that fit the pattern, in table order. Throws
    // platform::RegExException for a refused character or a malformed expression.
    bool FindInDictionary(const QString& pattern, platform::GrowArray<QString>& results);

    // The table in insertion order.
    int Count() const { return static_cast<int>(order_.size()); }
    QString KeyAt(int position) const;
    bool HasKey(const QString& word) const { return ourDict.contains(normalKey(word)); }

    bool DictionaryChanged = false;
    QHash<QString, QString> ourDict; // upper-cased key -> definition
    QStringList wordList;
    platform::Array1<qint64, 1000> wordIndex;
    bool NeedsSorted = true;
    QString OldDict;

private:
    static QString normalKey(const QString& word) { return word.toUpper(); }
    static int letterNumber(const QString& word);
    void store(const QString& key, const QString& value);
    QStringList order_;
    // The keys of order_ for pattern search; made again after the keys change.
    DictSearch::KeyIndex keyIndex_;
};

namespace DictPattern {
// True when the pattern holds only letters, digits 0-9, "{", "}", ".", "," and "*".
bool IsAllowed(const QString& pattern);
// The regular expression a (non-empty, allowed) search pattern stands for.
QString Translate(const QString& pattern);
} // namespace DictPattern
