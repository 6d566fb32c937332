#pragma once
// The shape file: the 500 cells of a shape mask, one number a line after a header of the
// grid's width and height ("25", "20"), rows 1..20 outer and columns 1..25 inner, CR LF
// after every line. Read into a plain mask first and only then put into Globals, so that
// nothing read from outside reaches the shared tables unchecked; written through the save file.
#include <QByteArray>
#include <QString>

#include <array>

class QIODevice;

namespace ShapeFiles {

constexpr int kRows = 20;
constexpr int kColumns = 25;

// One mask, cell (row, column) at cells[row - 1][column - 1]. Every value is 0, 1 or 2.
struct ShapeMask {
    std::array<std::array<int, kColumns>, kRows> cells{};
    int& at(int row, int column) { return cells[row - 1][column - 1]; }
    int at(int row, int column) const { return cells[row - 1][column - 1]; }
};

// The number a line starts with, as the file's values are read: blanks skipped, an optional
// sign, the digits and a fraction, truncated toward zero; 0 when the line holds no number.
long long leadingNumber(const QString& line);

// Reads one header and one block of 500 cells; whatever follows is ignored. Lines may end in
// CR LF, LF or CR. A short file fills what it holds: the cells after its last line are 0
// (free), and an empty file leaves every cell 1. A value other than 0, 1 or 2 is taken as 1,
// not coloured, as it shows and saves.
ShapeMask read(QIODevice& in);
// The same from a file; false (and the mask untouched) when it cannot be opened.
bool read(const QString& fileName, ShapeMask& mask, QString* error = nullptr);

// The 1,508 bytes of the file for the mask in Globals::shapegrid: "2" for a coloured
// cell, "1" for every other.
QByteArray bytes();
// Writes bytes() to the file atomically: the old file stays when the write fails. False with
// the reason in `error` on failure.
bool write(const QString& fileName, QString* error = nullptr);

// Puts a read mask into the editor's mask: Globals::shapegrid takes every value, and
// Globals::GridSelected is true exactly where the value is 2.
void adopt(const ShapeMask& mask);

} // namespace ShapeFiles
