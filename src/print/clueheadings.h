#pragma once
// Where the clue lists' headings go: a heading stands only where the first entry of its list
// stands under it on the same sheet, so that no sheet ends on a heading alone.
#include "print/printrequest.h"

class Page;

namespace PrintLists {

// Whether the clue headings, drawn at the page's line cursor in their style (the clue font two
// points larger, bold and underlined) and followed by the line and a half the lists start
// after, leave room on this sheet for the first entry of each list under them, as the one- or
// two-column list of the print `o` would place it (its first line, for an entry taller than any
// sheet's body). A list without entries needs no room. Measured only; the page's font comes
// back as it was.
bool headingsKeepTheirFirstEntries(Page& page, const PrintRequest::PrintOptions& o);

} // namespace PrintLists
