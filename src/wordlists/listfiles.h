#pragma once
// What the word-list readers and writers share: reading a text file as UTF-8, writing one
// atomically, the file types their dialogs offer, where those dialogs start, and the reports
// of a file that could not be read or written.
#include <QString>

namespace WordLists {

// Reads a whole text file as other programs save it: UTF-8 with or without its byte-order
// mark, UTF-16 by its mark, and a file that is not UTF-8 in the Windows code page of the print
// language (codePageOf). The mark is no part of the text. False with the reason in `error` when
// it cannot be opened or read.
bool readTextFile(const QString& path, QString& text, QString& error);
// The Windows code page a list in this language is saved in outside UTF-8: 1250 for Polish
// ("pl"), 1254 for Turkish ("tr"), 1252 for every other language code.
int codePageOf(const QString& language);
// Writes the text as UTF-8 without a byte-order mark through a save file: a failed write
// keeps the old file. False with the reason in `error`.
bool writeTextFile(const QString& path, const QString& text, QString& error);

// Dialog filters: the "text/plain" type (txt, text), and that type with "text/rich" (rtf).
QString plainTextFilter();
QString plainAndRichFilter();

// The user's documents folder.
QString documentsFolder();
// Where a dialog that starts from Globals::currentdir opens: the folder of the file it
// names, the folder it names, or the documents folder when it is unset.
QString startFolder();
// The folder that holds a file.
QString folderOf(const QString& file);

// True when the name's last three characters are "rtf" in any letter case.
bool isRichTextName(const QString& file);
// True for the names the plain word-list reader takes as plain text (".txt" or ".text").
bool isPlainTextName(const QString& file);

// "File Saving Error" with the reason of a failed write.
void reportSaveFailure(const QString& reason);
// "File Error" with the reason of a file that could not be read.
void reportReadFailure(const QString& reason);
// True, after saying so with the file named, when the text read from `file` holds nothing but
// white space: an empty file, not one of the wrong format.
bool reportEmptyFile(const QString& text, const QString& file);

// Makes `found` the input word list: words 1..n, no clues touched, `wcnt` = n.
void putWords(const QStringList& found);

} // namespace WordLists
