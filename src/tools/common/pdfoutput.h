#pragma once
// What the build-time PDF writers share: a PDF written by Qt carries the time it was made
// and random document ids; the files the build ships must come out byte for byte the same
// at every build, so those fields are set to fixed values before the file is stored.
#include <QByteArray>
#include <QString>

namespace PdfOutput {

// The XMP metadata block to give a QPdfWriter instead of the one it would make (which holds
// the time and a random id).
QByteArray fixedXmp(const QString& title);
// `pdf` with its creation and modification dates, document ids and XMP dates replaced by
// fixed values of the same length, so that every offset in the file stays right.
QByteArray withFixedStamps(QByteArray pdf);
// Stores `pdf` (after withFixedStamps) in `path` through a temporary file; false with a
// message on stderr when it cannot.
bool store(const QByteArray& pdf, const QString& path);

} // namespace PdfOutput
