#pragma once
// Text from other programs' files: UTF-8 with or without its byte-order mark, UTF-16 by its
// mark, and the Windows code pages that Notepad and Word save in ("ANSI"). The pages a teacher's
// list is saved in (1250 Central European, 1252 Western, 1254 Turkish) are decoded by tables of
// their own, so that they read alike whatever converters the Qt build carries.
#include <QByteArrayView>
#include <QString>

namespace platform {

// Bytes in a Windows code page. 1250, 1252 and 1254 by the tables here (a byte the page
// leaves unassigned gives U+FFFD); any other page through the system's converter when it
// has one, else as 1252.
QString decodeCodePage(QByteArrayView bytes, int codePage);

// The text of a file another program wrote: UTF-16 (little- or big-endian) when it starts with
// that byte-order mark; UTF-8 when it starts with the UTF-8 mark or is valid UTF-8 throughout;
// otherwise the bytes in `codePage`. The byte-order mark is no part of the text.
QString decodeTextFile(QByteArrayView bytes, int codePage);

} // namespace platform
