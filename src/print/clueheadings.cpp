// The clue headings' place, measured before they are drawn: the lists' own fit tests, asked of
// the first entry of each list at the line under the headings.
#include "print/clueheadings.h"

#include "model/globals.h"
#include "print/cluetexts.h"
#include "print/itrunc.h"
#include "print/page.h"
#include "print/sheetflow.h"
#include "print/solutions.h"

namespace {

using Globals::Integer;

// The page's text style, put back when the measuring is done.
class PageFontScope {
public:
    explicit PageFontScope(Page& page)
        : page_(page), name_(page.FontName()), size_(page.FontSize()), bold_(page.FontBold()), underline_(page.FontUnderline())
    {
    }
    ~PageFontScope()
    {
        page_.FontName(name_);
        page_.FontSize(size_);
        page_.FontBold(bold_);
        page_.FontUnderline(underline_);
    }
    PageFontScope(const PageFontScope&) = delete;
    PageFontScope& operator=(const PageFontScope&) = delete;

private:
    Page& page_;
    QString name_;
    int size_;
    bool bold_, underline_;
};

// Whether the first entry of a list (word k of the placed words) stands in text column
// `column` from the baseline `line`, `allowance` below the body allowed.
bool firstEntryFits(Page& page, const PrintRequest::PrintOptions& o, int column, Integer k, int line, int allowance)
{
    using namespace Globals;
    // A hint is drawn anew with each print from the answer's letters: the answer stands in for
    // it, being as wide.
    const QString shown = o.clueStyle == 1 ? clist(k) : o.clueStyle == 2 || o.clueStyle == 3 ? list(k) : QString();
    const Column& c = page.Columns.at(static_cast<size_t>(column));
    const int width = c.Width - 2 * c.Pad;
    platform::Graphics& g = page.g();
    const QString text = PrintPages::breakWideWords(g, PrintLists::entryText(o, list(k), shown), width);
    const int room = page.BodyBottom() + allowance - 1 - line;
    const int height = itrunc(g.StringHeight(text, width));
    if (height <= room)
        return true;
    // An entry taller than any body goes on line by line: its first line must stand here.
    if (height <= page.BodyBottom() + allowance - 1 - (page.BodyFirstLine() + 20))
        return false;
    const QStringList lines = PrintPages::wrapLines(g, text, width);
    return !lines.isEmpty() && itrunc(g.StringHeight(lines.first(), width)) <= room;
}

} // namespace

namespace PrintLists {

bool headingsKeepTheirFirstEntries(Page& page, const PrintRequest::PrintOptions& o)
{
    using namespace Globals;
    const PageFontScope keep(page);
    page.FontName(o.clueFont);
    page.FontSize(static_cast<int>(o.clueSize + 2));
    page.FontBold(true);
    page.FontUnderline(true);
    int taller = 0;
    for (int i = 1; i <= page.ColumnCount(); ++i)
        taller = std::max(taller, page.ColumnHeadingExtra(i, page.Columns[static_cast<size_t>(i)].Name));
    page.FontUnderline(false);
    page.FontSize(static_cast<int>(o.clueSize));
    page.FontBold(false);
    // The line and a half after the headings breaks the sheet itself past its last line.
    const int line = itrunc(page.CurrentLine + taller + page.LineHeight() * 1.5);
    if (line > page.BodyLastLine())
        return false;
    if (o.columns == 2) {
        if (o.clueStyle < 1 || o.clueStyle > 3)
            return true; // nothing is listed under the headings
        return (ac < 1 || firstEntryFits(page, o, 2, acl(1), line, 10))
               && (dc < 1 || firstEntryFits(page, o, 4, dcl(1), line, 10));
    }
    // One column: the Across list under its heading; the Down heading keeps its own entry.
    return ac < 1 || firstEntryFits(page, o, 2, acl(1), line, 0);
}

} // namespace PrintLists
