#pragma once
// What the build-time PDF writers share: a PDF written by Qt carries the time it was made
// and random document ids; the files the build ships must come out byte for byte the same
// at every build, so those fields are set to fixed values before the file is stored.
#include <QByteArray>
#include <QString>

namespace PdfOutput {

// The date the files carry, yyyyMMddHHmmss in UTC: SOURCE_DATE_EPOCH's when it is set to a
// number of seconds, 2026-01-01 00:00:00 otherwise.
QByteArray buildStamp();

// The XMP metadata block to give a QPdfWriter instead of the one it would make (which holds
// the time and a random id).
QByteArray fixedXmp(const QString& title);
// `pdf` with its creation and modification dates and XMP dates set to buildStamp(), and its
// document ids to a hash of the rest, each of the same length, so that every offset in the file stays right.
QByteArray withFixedStamps(QByteArray pdf);
// Stores `pdf` (after withFixedStamps) in `path` through a temporary file; false with a
// message on stderr when it cannot.
bool store(const QByteArray& pdf, const QString& path);

} // namespace PdfOutput
