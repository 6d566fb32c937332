#pragma once
// Readers of the lexical data the shipped dictionaries are made from: the WordNet database
// files (each lemma with the first gloss of its most frequent sense) and dictd dictionaries
// (each headword with its first line of translations), and dictionary lines.
#include <QString>
#include <QStringList>

#include <vector>

namespace DictSources {

struct Entry {
    QString word;    // upper case, trimmed
    QString meaning; // trimmed
};

// Single-word lemmas of 2 to 25 letters, the most used ones first when `limit` (> 0) cuts the
// list; the result is in alphabetical order.
bool ReadWordNet(const QString& folder, int limit, std::vector<Entry>& out, QString& error);
// Headwords of 2 to 25 letters; when `limit` (> 0) cuts the list, it is thinned evenly over the
// alphabet. The data file may be dictzip-compressed (".dz").
bool ReadFreeDict(const QString& indexFile, const QString& dataFile, int limit, std::vector<Entry>& out,
                  QString& error);
// The first line of translations in a dictd entry body, cleaned of grammar tags, sense
// numbers and domain labels.
QString FirstTranslation(const QString& body);
// Lines "word : meaning": the word before the first colon (upper case, trimmed), the meaning
// between the first and any second colon (trimmed); a line without a colon is skipped.
std::vector<Entry> EntriesFromLines(const QStringList& lines);

} // namespace DictSources
