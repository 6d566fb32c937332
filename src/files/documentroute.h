#pragma once
// Where a document handed to the program goes, by its name's ending: puzzle and player files
// to the puzzle file reader, shape files to the shape editor, text files to the word lists.
#include <QString>

// The route of a document by its name's ending (upper-cased, last 8 or 4 characters).
enum class DocumentRoute { PuzzleFile, ShapeFile, WordList, Unknown };
DocumentRoute RouteOfDocument(const QString& fileName);
