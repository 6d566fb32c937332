#pragma once
// The program's table of named file types: its own puzzle, player, shape and dictionary
// files and three common formats. Dialogs name a type as their filter and the main window
// names all of them as the files it accepts when dropped.
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

// One named file type. The program fills it in once; the registry only reads it.
struct FileType {
    QString Name;
    QString Extensions; // ".a;.b", leading dots, no spaces
    QString MacCreator;
    QString MacType;
    QString MIMEType;
    bool Imported = false;
    QString ConformsTo;
    QString UTI;

    bool registered() const { return registered_; }
    // The type used as text: its name. The first use hands it to the registry.
    QString text();
    operator QString() { return text(); }

private:
    bool registered_ = false;
};

namespace FileTypes {

// The seven records, built on first use (start-up calls _Initialize early).
FileType& Crosswords();
FileType& CrosswordPlayerFile();
FileType& Shape();
FileType& Dict();
FileType& HTML();
FileType& Png();
FileType& Jpeg();

// Every record in table order.
const std::vector<FileType*>& pAllFileTypes();

// The seven names in table order, joined by ";".
QString All();

// Builds and registers the table; later calls do nothing.
void _Initialize();

// Two types (or a type and a text) joined: "a;b", with ";;" reduced to ";".
QString join(const QString& a, const QString& b);
QString join(FileType& a, FileType& b);
QString join(FileType& a, const QString& b);

// ---- the platform's registry ----
// Extensions registered under a type name (empty when the name is unknown).
QStringList registeredExtensions(const QString& name);
// How many times a record has been handed to the registry (once per record).
int registrations();
// The file-dialog filter text for one type name or several joined by ";", such as
// "Vorpalix File (*.vpxtext *.vp5 *.vpx *.vp6)". Unknown names are left out.
QString dialogFilter(const QString& names);
// The type name whose extensions include the file name's extension (case ignored), or empty.
QString typeOfFile(const QString& fileName);

} // namespace FileTypes
