// The numbered clue lists under the printed crossword: two columns side by side (Across left,
// Down right) or one column (Across, then the Down heading, then Down), continued over further
// sheets.
//
// Two rules keep every list finite: an entry that does not fit at the top of a fresh sheet
// (taller than the whole body) is drawn there anyway and the list goes on after it; and once
// the page can no longer send sheets (past the range asked for, or the job ended or cancelled)
// the list stops.
#include "mainwindow/mainwindow1.h"
#include "model/globals.h"
#include "platform/eventloop.h"
#include "print/cluetexts.h"
#include "print/page.h"

namespace {
const QColor kBlack(0, 0, 0);
QColor numberColour() { return Globals::printpuzzcolour ? Globals::WordlistHeadingColour : kBlack; }
QColor textColour() { return Globals::printpuzzcolour ? Globals::WordlistColour : kBlack; }

// A column cursor standing at the top of a sheet's body: nothing more room can be had.
bool atSheetTop(Page& page, int cursor) { return cursor == page.BodyFirstLine() + 20; }

void drawEntry(Page& page, int numberColumn, Globals::Integer number, const QString& text)
{
    page.g().ForeColor = numberColour();
    page.DrawColumn(numberColumn, QString::number(number) + QLatin1Char(')'));
    page.g().ForeColor = textColour();
    page.DrawColumn(numberColumn + 1, text);
}

// One side of the two-column list takes its next entry if it can; returns true when it did.
bool twoColumnStep(Page& page, Globals::Integer& i, Globals::Integer count, const platform::Array1<Globals::Integer, 200>& numbers,
                   const platform::Array1<Globals::Integer, 200>& words, const std::vector<QString>& texts, bool across)
{
    using namespace Globals;
    bool& complete = across ? page.acrosscomplete : page.downcomplete;
    bool& mayPrint = across ? page.PrintAcross : page.PrintDown;
    int& cursor = across ? page.CurrentLineAcross : page.CurrentLineDown;
    if (!(i <= count && !complete)) {
        complete = true;
        mayPrint = false;
        (across ? page.PrintDown : page.PrintAcross) = true;
        return false;
    }
    if (!mayPrint)
        return false;
    const Integer k = words(i);
    const QString entry = PrintLists::entryText(list(k), texts.at(static_cast<size_t>(k)));
    const int h = page.GetCluePosition(entry);
    if (h + cursor < page.BodyBottom() + 10 || atSheetTop(page, cursor)) {
        drawEntry(page, across ? 1 : 3, numbers(i), entry);
        cursor += h;
        ++i;
        return true;
    }
    if (across)
        page.NextLineAColumn(entry);
    else
        page.NextLineDColumn(entry);
    return false;
}

// One direction of the one-column list; false when the page can send no more sheets.
bool oneColumnList(Page& page, Globals::Integer count, const platform::Array1<Globals::Integer, 200>& numbers,
                   const platform::Array1<Globals::Integer, 200>& words, const std::vector<QString>& texts)
{
    using namespace Globals;
    for (Integer n = 1; n <= count;) {
        const Integer k = words(n);
        const QString entry = PrintLists::entryText(list(k), texts.at(static_cast<size_t>(k)));
        const int h = page.GetCluePosition(entry);
        if (h + page.CurrentLineAcross < page.BodyBottom() || atSheetTop(page, page.CurrentLineAcross)) {
            drawEntry(page, 1, numbers(n), entry);
            page.CurrentLineAcross += h;
            ++n;
        } else {
            page.NextLineAColumn(entry);
        }
        platform::yieldToEventLoop();
        if (page.Finished())
            return false;
    }
    return true;
}
} // namespace

void MainWindow1::printcrossclues21(Page& page, Printer&)
{
    using namespace Globals;
    const std::vector<QString> texts = PrintLists::clueTexts();
    page.FontName(cluefont);
    page.FontSize(static_cast<int>(cluesize));
    if (wordlisttype < 1 || wordlisttype > 3)
        return;
    Integer i = 1, j = 1;
    while (!(page.acrosscomplete && page.downcomplete)) {
        twoColumnStep(page, i, ac, aq, acl, texts, true);
        twoColumnStep(page, j, dc, dq, dcl, texts, false);
        platform::yieldToEventLoop();
        if (page.Finished())
            return;
    }
}

void MainWindow1::printcrossclues1(Page& page, Printer&)
{
    using namespace Globals;
    const std::vector<QString> texts = PrintLists::clueTexts();
    if (!oneColumnList(page, ac, aq, acl, texts))
        return;
    page.NextLineColumn(QStringLiteral("Across"), QStringLiteral("Test"));
    page.NextLineColumn(QStringLiteral("Across"), QStringLiteral("Test"));
    page.FontSize(static_cast<int>(cluesize + 2));
    page.FontBold(true);
    page.FontUnderline(true);
    page.g().ForeColor = numberColour();
    page.DrawColumn(2, downtitle);
    page.FontUnderline(false);
    page.FontSize(static_cast<int>(cluesize));
    page.FontBold(false);
    page.NextLineColumn(QStringLiteral("Across"), QStringLiteral("Test"));
    oneColumnList(page, dc, dq, dcl, texts);
}
