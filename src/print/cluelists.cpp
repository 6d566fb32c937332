// The numbered clue lists under the printed crossword: two columns side by side (Across left,
// Down right) or one column (Across, then the Down heading, then Down), continued over further
// sheets.
//
// Each entry is measured once, however many passes it waits for the next sheet. An entry that
// does not fit waits for the next sheet whole, unless it is taller than a whole body: then it
// goes on line by line over as many sheets as it needs. A word wider than its column is cut
// across lines. Once the page can no longer send sheets (past the range asked for, or the
// job ended or cancelled) the list stops.
#include "print/puzzlepages.h"
#include "model/globals.h"
#include "platform/eventloop.h"
#include "print/cluetexts.h"
#include "print/inks.h"
#include "print/page.h"
#include "print/sheetflow.h"
#include "print/solutions.h"

namespace {

using Globals::Integer;
using PrintRequest::PrintOptions;
using Entries = platform::Array1<Integer, 200>;

QColor numberColour(const PrintOptions& o) { return o.colour ? Globals::WordlistHeadingColour : kBlack; }

// A column cursor standing at the top of a sheet's body: nothing more room can be had.
bool atSheetTop(Page& page, int cursor) { return cursor == page.BodyFirstLine() + 20; }

// The entry a list is placing: what is still to be drawn of it, its height, and whether its
// number is already on paper (the rest of an entry taller than a body has none).
struct Entry {
    Integer n = 0; // which entry of its direction; 0 none yet
    QString text;
    int height = 0;
    bool continued = false;
};

// One side of a list: its number column (the text column is the next), its cursor, and what
// the fit test allows below the body (nothing in one column, 10 units in two).
struct Side {
    int numberColumn;
    int& cursor;
    int allowance;
};

// The tallest entry that passes the fit test at `cursor`.
int roomAt(Page& page, const Side& side, int cursor) { return page.BodyBottom() + side.allowance - 1 - cursor; }

// Entry n of a direction in the list's font and column, its too-wide words cut.
Entry measureEntry(Page& page, const PrintOptions& o, Integer n, const Entries& words, const std::vector<QString>& texts)
{
    const Integer k = words(n);
    Entry e;
    e.n = n;
    e.text = PrintPages::breakWideWords(page.g(), PrintLists::entryText(o, Globals::list(k), texts.at(static_cast<size_t>(k))),
                                        page.ColumnWidthPixels);
    e.height = page.GetCluePosition(e.text);
    return e;
}

void drawEntry(Page& page, const PrintOptions& o, int numberColumn, const QString& number, const QString& text)
{
    if (!number.isEmpty()) {
        page.g().ForeColor = numberColour(o);
        page.DrawColumn(numberColumn, number);
    }
    page.g().ForeColor = inColour(o, Globals::WordlistColour);
    page.DrawColumn(numberColumn + 1, text);
}

// Draws what fits of `e` at the side's cursor: all of it (true); or, of an entry taller than
// any sheet's body, the lines that fit here, at least one at the top of a sheet (false, the
// rest stays in `e`); or nothing (false), and the entry waits for the next sheet.
bool placeEntry(Page& page, const PrintOptions& o, const Side& side, Integer number, Entry& e)
{
    const QString label = e.continued ? QString() : QString::number(number) + QLatin1Char(')');
    const int room = roomAt(page, side, side.cursor);
    if (e.height <= room) {
        drawEntry(page, o, side.numberColumn, label, e.text);
        side.cursor += e.height;
        return true;
    }
    if (e.height <= roomAt(page, side, page.BodyFirstLine() + 20))
        return false;
    const QStringList lines = PrintPages::wrapLines(page.g(), e.text, page.ColumnWidthPixels);
    qsizetype count = PrintPages::linesThatFit(lines, 0, room, [&page](const QString& t) { return page.GetCluePosition(t); });
    if (count == 0 && atSheetTop(page, side.cursor))
        count = 1; // a line taller than the body goes out once rather than wait for ever
    if (count == 0)
        return false;
    const QString part = lines.mid(0, count).join(QChar(13));
    drawEntry(page, o, side.numberColumn, label, part);
    side.cursor += page.GetCluePosition(part);
    if (count >= lines.size())
        return true;
    e.text = lines.mid(count).join(QChar(13));
    e.height = page.GetCluePosition(e.text);
    e.continued = true;
    return false;
}

// One side of the two-column list takes its next entry if it can; returns true when it did.
bool twoColumnStep(Page& page, const PrintOptions& o, Integer& i, Integer count, const Entries& numbers,
                   const Entries& words, const std::vector<QString>& texts, bool across, Entry& entry)
{
    bool& complete = across ? page.acrosscomplete : page.downcomplete;
    bool& mayPrint = across ? page.PrintAcross : page.PrintDown;
    if (!(i <= count && !complete)) {
        complete = true;
        mayPrint = false;
        (across ? page.PrintDown : page.PrintAcross) = true;
        return false;
    }
    if (!mayPrint)
        return false;
    if (entry.n != i)
        entry = measureEntry(page, o, i, words, texts);
    if (placeEntry(page, o, {across ? 1 : 3, across ? page.CurrentLineAcross : page.CurrentLineDown, 10}, numbers(i),
                   entry)) {
        ++i;
        return true;
    }
    if (across)
        page.NextLineAColumn(entry.text);
    else
        page.NextLineDColumn(entry.text);
    return false;
}

// One direction of the one-column list; false when the page can send no more sheets.
bool oneColumnList(Page& page, const PrintOptions& o, Integer count, const Entries& numbers, const Entries& words,
                   const std::vector<QString>& texts)
{
    Entry entry;
    for (Integer n = 1; n <= count;) {
        if (entry.n != n)
            entry = measureEntry(page, o, n, words, texts);
        if (placeEntry(page, o, {1, page.CurrentLineAcross, 0}, numbers(n), entry))
            ++n;
        else
            page.NextLineAColumn(entry.text);
        platform::yieldToEventLoop();
        if (page.Finished())
            return false;
    }
    return true;
}

void headingFont(Page& page, const PrintOptions& o, bool on)
{
    page.FontSize(static_cast<int>(o.clueSize + (on ? 2 : 0)));
    page.FontBold(on);
    page.FontUnderline(on);
}
} // namespace

void PuzzlePages::printcrossclues21(Page& page, Printer&, const PrintRequest::PrintDescription& d)
{
    using namespace Globals;
    const std::vector<QString> texts = PrintLists::clueTexts(d.clueStyle);
    page.FontName(d.clueFont);
    page.FontSize(static_cast<int>(d.clueSize));
    if (d.clueStyle < 1 || d.clueStyle > 3)
        return;
    Integer i = 1, j = 1;
    Entry across, down;
    while (!(page.acrosscomplete && page.downcomplete)) {
        twoColumnStep(page, d, i, ac, aq, acl, texts, true, across);
        twoColumnStep(page, d, j, dc, dq, dcl, texts, false, down);
        platform::yieldToEventLoop();
        if (page.Finished())
            return;
    }
}

void PuzzlePages::printcrossclues1(Page& page, Printer&, const PrintRequest::PrintDescription& d)
{
    using namespace Globals;
    const std::vector<QString> texts = PrintLists::clueTexts(d.clueStyle);
    if (!oneColumnList(page, d, ac, aq, acl, texts))
        return;
    page.NextLineColumn(QStringLiteral("Across"), QStringLiteral("Test"));
    page.NextLineColumn(QStringLiteral("Across"), QStringLiteral("Test"));

    // The heading stands on the body with the first Down entry under it (the first line of one
    // taller than a body), or it starts the next sheet with the entries after it.
    headingFont(page, d, true);
    const QString title = PrintPages::breakWideWords(page.g(), d.downTitle, page.ColumnWidthPixels);
    const int heading = page.GetCluePosition(title);
    const int taller = std::max(0, heading - page.GetCluePosition(QStringLiteral("X")));
    headingFont(page, d, false);
    const int line = page.GetCluePosition(QStringLiteral("Test"));
    int need = heading;
    if (dc >= 1) {
        const Side side{1, page.CurrentLineAcross, 0};
        const int first = measureEntry(page, d, 1, dcl, texts).height;
        need = std::max(need, line + taller + (first <= roomAt(page, side, page.BodyFirstLine() + 20) ? first : line));
    }
    if (need > roomAt(page, {1, page.CurrentLineAcross, 0}, page.CurrentLineAcross) && !atSheetTop(page, page.CurrentLineAcross)) {
        const int sheet = page.SheetNumber();
        while (page.SheetNumber() == sheet && !atSheetTop(page, page.CurrentLineAcross)) {
            page.NextLineAColumn(title);
            platform::yieldToEventLoop();
            if (page.Finished())
                return;
        }
    }
    headingFont(page, d, true);
    page.g().ForeColor = numberColour(d);
    page.DrawColumnHeading(2, d.downTitle);
    headingFont(page, d, false);
    page.NextLineColumn(QStringLiteral("Across"), QStringLiteral("Test"));
    page.CurrentLineAcross += taller;
    oneColumnList(page, d, dc, dq, dcl, texts);
}
