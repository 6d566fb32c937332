#pragma once
// The system clipboard's text. Works under the offscreen platform too, where the clipboard
// lives in the process, so tests can put text there and read back what was copied.
#include <QString>

namespace platform {

// True when the clipboard holds text (a picture or nothing gives false).
bool clipboardHasText();
// The clipboard's text as it stands; empty when it holds none.
QString clipboardText();
// Replaces the clipboard's contents by plain text; its line ends (CR LF, CR) become LF.
void setClipboardText(const QString& text);
// Empties the clipboard.
void clearClipboard();

} // namespace platform
