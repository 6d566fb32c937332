#pragma once
// Text for the pages' script and links: the interactive and the older exercise and
// playable pages write puzzle texts into script string literals and file names into
// addresses, and neither may change what the page's script or markup does.
#include <QString>

namespace WebPages {

// The body of a script string literal (quoted with ' or ") that reads back as `text`:
// \ ' " CR LF U+2028 U+2029 are escaped, every < is written \x3C (so no "</script>" or
// "<!--" can end the script), and control characters other than TAB, CR and LF are
// dropped, as they are from every page. Plain text comes back unchanged.
QString scriptString(const QString& text);

// `name` as one percent-encoded address part: letters, digits, - . _ ~ and / stay, every
// other byte of its UTF-8 form becomes %XX. The result holds no quote, blank or markup
// character, so it is safe inside an attribute or a script string.
QString urlEncoded(const QString& name);

} // namespace WebPages
