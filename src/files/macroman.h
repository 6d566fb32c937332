#pragma once
// Decoding of Mac OS Roman text (one byte per character), the encoding of version 3 and 4
// puzzle files.
#include <QByteArray>
#include <QString>

namespace MacRoman {

// The character a byte stands for.
char16_t toUnicode(unsigned char byte);
// A whole byte string.
QString decode(const QByteArray& bytes);

} // namespace MacRoman
