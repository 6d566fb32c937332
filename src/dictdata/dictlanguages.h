#pragma once
// The dictionary languages: popup rows, the language codes kept in Globals::PrintLanguage,
// the database file of each language in the resources folder, and the notice that names the
// dictionary in use.
#include <QString>
#include <QStringList>

#include <vector>

struct DictLanguage {
    QString rowText;  // "English"
    QString code;     // "Default", "fr", ...
    QString fileName; // "Dictionary_English_Crypto.sqlite"
};

namespace DictLanguages {

// The eleven languages in popup order.
const std::vector<DictLanguage>& table();
// The row of a code compared after upper-casing; -1 when no row has it.
int rowOfCode(const QString& code);
// The database file name of a code; English for a code that matches no row.
QString fileNameOfCode(const QString& code);

// The program's resources folder (beside the program unless set otherwise).
QString resourcesFolder();
// Points the dictionaries somewhere else (the tests use a folder of their own); an empty
// text goes back to the folder beside the program.
void setResourcesFolder(const QString& folder);
// Full path of a file in the resources folder.
QString resourcePath(const QString& fileName);

// The language code of the built-in dictionary loaded last (empty when none is, or when a
// custom dictionary replaced it).
QString loadedCode();
void setLoadedCode(const QString& code);

// Title and text of the one-time notice for an upper-cased code; Chinese in the script of the
// system's locale (ChineseScript::current).
struct Notice {
    QString title;
    QString text;
};
Notice noticeFor(const QString& upperCode);

// The missing-database message's explanation, naming the file that is missing.
QString missingFileText(const QString& fileName);

// Opens the database at `path` with the dictionary key into Globals::mDBSQLite and reads its
// rows (SQLExtractData). A connection failure shows "Error connecting to the database" and
// leaves Globals::tempwc empty and nothing for the next store.
void SQLRead(const QString& path);
// Empties Globals::tempwc and reads the words and row ids of Globals::mDBSQLite's table for
// the next store (DictDb::leaveRows), which reads each definition when it is used. A table
// that cannot be read by row id gives its rows as whole lines in Globals::tempwc instead.
void SQLExtractData();

} // namespace DictLanguages
