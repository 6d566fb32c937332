#pragma once
// The rich-text reader: turns a rich-text document into the plain text a reader of word lists
// can split into lines. Only the visible body text is kept: font, colour and style tables,
// document information, pictures, field instructions and every other destination are
// skipped. Paragraph and line breaks become LF, tabs TAB; \'hh bytes (in the document's ANSI
// code page) and \uN characters are decoded.
#include <QByteArray>
#include <QString>

namespace platform {

// Plain text of a rich-text document. Text that is not rich text at all (no "{\rtf" at its
// start) gives the empty text, as a document with no visible text does.
QString rtfToPlainText(const QString& rtf);
QString rtfToPlainText(const QByteArray& rtf);

} // namespace platform
