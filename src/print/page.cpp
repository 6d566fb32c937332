#include "print/page.h"

#include "model/globals.h"
#include "platform/printer.h"
#include "print/itrunc.h"
#include "print/printer.h"
#include "print/sheetflow.h"

#include <algorithm>
#include <cmath>

namespace {
// Colour of borders and later footers: the border colour in colour printing, else black.
QColor borderColour(const PrintRequest::PrintOptions& o) { return o.colour ? Globals::BorderColour : QColor(0, 0, 0); }
} // namespace

Page::Page(std::unique_ptr<platform::PrintJob> job, int height, int width, Printer* printer)
    : job_(std::move(job)), g_(std::make_unique<platform::Graphics>(width, height, 72)), mPrinter(printer),
      mHeight(height), mWidth(width)
{
    g_->setSheetHandler([this] { NewSheet(); });
    padpuzzle = mPrinter ? mPrinter->HorizontalResolution() : 72;
}

Page::~Page()
{
    // Releasing the page completes the job: the sheet in hand goes out when it is wanted.
    letGo();
    platform::PrintProgress::end();
}

bool Page::Finished() { return !hasG() || !mPrinter || !mPrinter->isPrinting(); }

// ---- geometry ----

int Page::PrintAreaLeft() const
{
    return itrunc(mPrinter->HorizontalResolution() * LeftMargin - mPrinter->LeftOffset());
}

int Page::PrintAreaTop() const { return itrunc(mPrinter->VerticalResolution() * TopMargin - mPrinter->TopOffset()); }

int Page::PrintAreaWidth() const
{
    const double hr = mPrinter->HorizontalResolution();
    return itrunc(mWidth - hr * LeftMargin - hr * RightMargin);
}

int Page::PrintAreaHeight() const
{
    const double vr = mPrinter->VerticalResolution();
    return itrunc(mHeight - vr * TopMargin - vr * BottomMargin);
}

int Page::HeaderBottom() const { return itrunc(mPrinter->VerticalResolution() * Header.Height + PrintAreaTop()); }

int Page::BodyBottom() const
{
    const int bottom = PrintAreaTop() + PrintAreaHeight();
    return itrunc(bottom - mPrinter->VerticalResolution() * Footer.Height - 1.0);
}

int Page::LineHeight() const { return static_cast<int>(std::lround((g_->TextAscent() + 3.0) * Spacing)); }

// ---- line cursor and sheets ----

void Page::topCursors()
{
    const int top = BodyFirstLine() + 20;
    CurrentLine = top;
    CurrentLineAcross = top;
    CurrentLineDown = top;
}

void Page::NextLine(double factor)
{
    const int n = itrunc(CurrentLine + LineHeight() * factor);
    if (n <= BodyLastLine()) {
        CurrentLine = n;
        return;
    }
    Print();
    NextPage();
}

void Page::NextPage()
{
    if (!hasG() || !mPrinter->isPrinting())
        return;
    // A sheet that got nothing since it was started is laid out again instead of being
    // followed by another: a break is only taken when something is drawn after it.
    const bool again = blankSheet();
    Erase();
    if (!again)
        ++sheet_;
    if (!(again && startCounted_))
        ++mPageNum;
    startCounted_ = true;
    DrawHeaderAndFooter();
    startOps_ = g_->ops().size();
    topCursors();
}

bool Page::blankSheet() const { return hasG() && startOps_ && g_->ops().size() <= *startOps_; }

void Page::Print()
{
    if (!hasG())
        return;
    if (!mPrinter->isPrinting()) {
        // Ended or cancelled: the sheet in hand is the last one.
        letGo();
        return;
    }
    if (blankSheet())
        return; // nothing to send: the NextPage that follows lays this sheet out again
    if (job_->lastPage() <= sheet_) {
        letGo();
        return;
    }
    if (job_->firstPage() <= sheet_) {
        // The sheet was framed when it was started; the border is drawn over it once more as
        // it always was, a footer alone is not printed over itself.
        if (print_.border)
            DrawHeaderAndFooter();
        sendSheet();
        topCursors();
    }
    // Before the range the sheet is not sent; NextPage erases it and lays the next one over it.
}

void Page::Erase()
{
    if (hasG())
        g_->clearOps();
}

void Page::sendSheet()
{
    job_->emitSheet(g_->takeOps());
    startOps_.reset(); // what follows is drawn on a sheet still to be started
}

void Page::NewSheet()
{
    if (!hasG())
        return;
    if (blankSheet()) {
        // The sheet in hand got nothing after its frame: the routine's sheet takes its place
        // and its number.
        g_->clearOps();
        startOps_ = 0;
        return;
    }
    if (!mPrinter->isPrinting() || job_->lastPage() <= sheet_) {
        letGo();
        return;
    }
    if (job_->firstPage() <= sheet_)
        sendSheet();
    else
        g_->clearOps();
    // Every sheet carries its own number, whoever starts it.
    ++sheet_;
    ++mPageNum;
    startCounted_ = true;
    startOps_ = 0;
}

void Page::letGo()
{
    if (!job_)
        return;
    if (!blankSheet() && job_->firstPage() <= sheet_ && sheet_ <= job_->lastPage())
        sendSheet();
    // The context goes on drawing and measuring for the rest of the run, into nothing.
    g_->setRecording(false);
    g_->clearOps();
    g_->setSheetHandler(nullptr);
    job_.reset();
}

// ---- font ----

QString Page::FontName() const { return g_->TextFont; }
void Page::FontName(const QString& name) { g_->TextFont = name; }
int Page::FontSize() const { return static_cast<int>(g_->TextSize); }
void Page::FontSize(int size) { g_->TextSize = size; }
bool Page::FontBold() const { return g_->Bold; }
void Page::FontBold(bool on) { g_->Bold = on; }
bool Page::FontItalic() const { return g_->Italic; }
void Page::FontItalic(bool on) { g_->Italic = on; }
bool Page::FontUnderline() const { return g_->Underline; }
void Page::FontUnderline(bool on) { g_->Underline = on; }

// ---- single lines ----

void Page::Draw(const QString& text, int x, int width, bool condense)
{
    if (!hasG())
        return;
    if (CurrentLine == 0)
        CurrentLine = BodyFirstLine();
    g_->DrawString(text, x, CurrentLine, width, condense);
}

void Page::DrawLeft(const QString& text) { Draw(text, PrintAreaLeft(), PrintAreaWidth(), true); }

void Page::DrawCenter(const QString& text)
{
    const double w = g_->StringWidth(text);
    if (w > PrintAreaWidth()) {
        // Wider than the print area: shortened to fit it on one line by drawing it smaller,
        // so that none of it is lost off the sides.
        if (hasG() && CurrentLine == 0)
            CurrentLine = BodyFirstLine(); // the line a title that fits would stand on
        const double size = g_->TextSize;
        g_->TextSize = size * PrintAreaWidth() / w;
        for (int tries = 0; tries < 20 && g_->StringWidth(text) > PrintAreaWidth() * 0.99; ++tries)
            g_->TextSize *= 0.98;
        Draw(text, PrintAreaLeft(), PrintAreaWidth(), true);
        g_->TextSize = size;
        return;
    }
    const int x = itrunc(PrintAreaWidth() / 2.0 + PrintAreaLeft() - w / 2.0);
    Draw(text, x, PrintAreaRight() - x, true);
}

void Page::DrawRight(const QString& text)
{
    const double w = g_->StringWidth(text);
    const int x = itrunc(PrintAreaRight() - w - 2.0);
    Draw(text, x, PrintAreaRight() - x, true);
}

// ---- framing ----

void Page::DrawHeaderAndFooter()
{
    // A footer the user asked for is on every sheet, with or without the border round it.
    if (!hasG() || (!print_.border && !print_.footer))
        return;
    const int line = CurrentLine;
    const QString face = g_->TextFont;
    const int size = static_cast<int>(g_->TextSize);
    const bool bold = g_->Bold, italic = g_->Italic, underline = g_->Underline;
    DrawBorder(2);
    g_->TextFont = Footer.FontName;
    g_->TextSize = Footer.FontSize;
    g_->Bold = Footer.FontBold;
    g_->Italic = Footer.FontItalic;
    g_->Underline = Footer.FontUnderline;
    CurrentLine = FooterBottom() - 9;
    DrawLeft(ReplaceConstants(Footer.TextLeft));
    DrawCenter(ReplaceConstants(Footer.TextCenter));
    DrawRight(ReplaceConstants(Footer.TextRight));
    CurrentLine = line;
    g_->TextFont = face;
    g_->TextSize = size;
    g_->Bold = bold;
    g_->Italic = italic;
    g_->Underline = underline;
}

QString Page::ReplaceConstants(const QString& text) const
{
    QString out = text;
    return out.replace(QStringLiteral("*PageNumber*"), QString::number(mPageNum));
}

void Page::DrawBorder(int)
{
    if (print_.border) {
        g_->PenWidth = 2;
        g_->PenHeight = 2;
        g_->ForeColor = borderColour(print_);
        const int h = PrintAreaHeight() - (print_.footer ? 11 : 4);
        g_->DrawRoundRect(PrintAreaLeft(), HeaderTop(), PrintAreaWidth(), h, 20, 20);
        g_->PenWidth = 1;
        g_->PenHeight = 1;
    }
    if (print_.footer) {
        g_->PenWidth = 1;
        g_->PenHeight = 1;
        g_->ForeColor = QColor(255, 255, 255);
        // The width is the print area's right edge less 200, as the band has always had it.
        g_->FillRect(PrintAreaLeft() + 100, FooterTop() + 15, PrintAreaRight() - 200, 15);
        g_->ForeColor = borderColour(print_);
        g_->DrawRect(PrintAreaLeft() + 100, FooterTop() + 15, PrintAreaRight() - 200, 15);
    }
}

// ---- instruction text ----

int Page::wrappedHeight(const QString& text) { return itrunc(g_->StringHeight(text, ColumnWidthPixels)); }

void Page::DrawCenterInstruct(const QString& text)
{
    const double w = g_->StringWidth(text);
    int width = 0;
    if (w < PrintAreaWidth() - 20) {
        const int x = itrunc(PrintAreaWidth() / 2.0 + PrintAreaLeft() - w / 2.0);
        width = PrintAreaRight() - x;
        Draw(text, x, width, true);
    } else {
        const int x = PrintAreaLeft() + 10;
        width = PrintAreaRight() - x - 20;
        Draw(text, x, width, false);
    }
    const double h = g_->StringHeight(text, width);
    CurrentLine = itrunc(h + CurrentLine + 2.0);
}

// ---- columns ----

void Page::AddColumn(const QString& name, double widthIn, double padIn)
{
    const double hr = mPrinter->HorizontalResolution();
    Columns.emplace_back(name, itrunc(hr * widthIn), itrunc(hr * padIn));
}

void Page::RemoveColumn(int index)
{
    if (ColumnExists(index))
        Columns.erase(Columns.begin() + index);
}

bool Page::ColumnExists(int index) const { return index >= 1 && index <= ColumnCount(); }

int Page::ColumnLeft(int index) const
{
    int x = PrintAreaLeft();
    for (int i = 1; i < index && i <= ColumnCount(); ++i)
        x += Columns[static_cast<size_t>(i)].Width;
    return x;
}

void Page::DrawColumn(int index, const QString& text)
{
    if (!ColumnExists(index))
        return;
    const Column& c = Columns[static_cast<size_t>(index)];
    const int left = ColumnLeft(index) + c.Pad;
    const int right = ColumnLeft(index) + c.Width - c.Pad;
    ColumnWidthPixels = right - left;
    int x = left;
    if (c.Alignment == 1)
        x = left + (right - left) / 2 - itrunc(g_->StringWidth(text)) / 2;
    else if (c.Alignment == 2)
        x = itrunc(right - g_->StringWidth(text) - 2.0);
    Draw1(text, x, right - left, false, index);
}

namespace {
// How much taller than one line a heading already broken to `width` stands.
int headingExtra(const platform::Graphics& g, const QString& heading, int width)
{
    if (heading.isEmpty())
        return 0;
    return std::max(0, itrunc(g.StringHeight(heading, width) - g.StringHeight(QStringLiteral("X"), width)));
}
} // namespace

int Page::DrawColumnHeading(int index, const QString& text)
{
    if (!ColumnExists(index) || !hasG())
        return 0;
    const Column& c = Columns[static_cast<size_t>(index)];
    const int width = c.Width - 2 * c.Pad;
    const QString heading = PrintPages::breakWideWords(*g_, text, width);
    DrawColumn(index, heading);
    return headingExtra(*g_, heading, width);
}

int Page::ColumnHeadingExtra(int index, const QString& text) const
{
    if (!ColumnExists(index))
        return 0;
    const Column& c = Columns[static_cast<size_t>(index)];
    const int width = c.Width - 2 * c.Pad;
    return headingExtra(*g_, PrintPages::breakWideWords(*g_, text, width), width);
}

void Page::Draw1(const QString& text, int x, int width, bool condense, int index)
{
    if (!hasG())
        return;
    if (CurrentLine == 0)
        CurrentLine = BodyFirstLine();
    const int y = (index == 1 || index == 2) ? CurrentLineAcross : (index == 3 || index == 4) ? CurrentLineDown : CurrentLine;
    g_->DrawString(text, x, y, width, condense);
    if (print_.columns == 2)
        DrawColumnLine(2, 1, text);
}

void Page::DrawColumnLine(int index, int, const QString&)
{
    if (!print_.clues || index != 2 || !ColumnExists(index))
        return;
    const int x = ColumnLeft(index) + Columns[static_cast<size_t>(index)].Width;
    g_->PenWidth = 1;
    g_->PenHeight = 1;
    const int bottom = std::max(CurrentLineAcross, CurrentLineDown);
    if (mPageNum == 1 && !heading)
        g_->DrawLine(x, CurrentLine - 10, x, bottom - 10);
    else if (mPageNum > 1)
        g_->DrawLine(x, BodyTop() + 20, x, bottom);
}

int Page::GetCluePosition(const QString& text)
{
    ClueHeight = wrappedHeight(text);
    return ClueHeight;
}

void Page::NextLineColumn(const QString& name, const QString& text)
{
    if (print_.columns == 1) {
        AClueHeight = wrappedHeight(text);
        CurrentLineAcross += AClueHeight;
    } else if (print_.columns == 2) {
        if (name == QLatin1String("Across") && PrintAcross) {
            AClueHeight = wrappedHeight(text);
            CurrentLineAcross += AClueHeight;
        }
        if (name == QLatin1String("Down") && PrintDown) {
            DClueHeight = wrappedHeight(text);
            CurrentLineDown += DClueHeight;
        }
    }
}

void Page::NextLineAColumn(const QString&)
{
    if (print_.columns == 1) {
        NextLine(1);
    } else if (print_.columns == 2) {
        PrintAcross = false;
        if (downcomplete || !PrintDown) {
            NextLine(1);
            PrintAcross = true;
            PrintDown = true;
        }
    }
}

void Page::NextLineDColumn(const QString&)
{
    PrintDown = false;
    if (!PrintAcross || acrosscomplete) {
        NextLine(1);
        PrintAcross = true;
        PrintDown = true;
    }
}

// ---- further drawings ----

void Page::DrawCenterPic(int cols, int rows)
{
    if (!hasG() || !Globals::Clipart)
        return;
    const int w = cols * 20, h = rows * 20;
    const int x = itrunc(g_->Width()) / 2 - w / 2;
    g_->DrawPicture(*Globals::Clipart, x, CurrentLine + 10, w, h);
}

void Page::DrawPuzzle(int cols, int rows)
{
    const int left = itrunc((g_->Width() - cols * 20) / 2.0);
    const int top = CurrentLine + 10;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            g_->DrawRect(left + c * 20, top + r * 20, 21, 21);
}

void Page::DEBUGDrawBodyMarginBorder(int)
{
    g_->DrawLine(PrintAreaLeft(), BodyTop(), PrintAreaRight(), BodyTop());
    g_->DrawLine(PrintAreaLeft(), BodyTop(), PrintAreaLeft(), BodyBottom());
    g_->DrawLine(PrintAreaRight(), BodyTop(), PrintAreaRight(), BodyBottom());
    g_->DrawLine(PrintAreaLeft(), BodyBottom(), PrintAreaRight(), BodyBottom());
}

void Page::DEBUGDrawFooterMarginBorder(int)
{
    g_->DrawLine(PrintAreaLeft(), FooterTop(), PrintAreaRight(), FooterTop());
    g_->DrawLine(PrintAreaLeft(), FooterTop(), PrintAreaLeft(), FooterBottom());
    g_->DrawLine(PrintAreaRight(), FooterTop(), PrintAreaRight(), FooterBottom());
    g_->DrawLine(PrintAreaLeft(), FooterBottom(), PrintAreaRight(), FooterBottom());
}

void Page::DEBUGDrawHeaderMarginBorder(int)
{
    g_->DrawLine(PrintAreaLeft(), HeaderTop(), PrintAreaRight(), HeaderTop());
    g_->DrawLine(PrintAreaLeft(), HeaderTop(), PrintAreaLeft(), HeaderBottom());
    g_->DrawLine(PrintAreaRight(), HeaderTop(), PrintAreaRight(), HeaderBottom());
    g_->DrawLine(PrintAreaLeft(), HeaderBottom(), PrintAreaRight(), HeaderBottom());
}
