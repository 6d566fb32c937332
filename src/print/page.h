#pragma once
// The page being printed: the job's graphics context, the geometry of the sheet in printer
// dots (margins in inches, a header band, the body and a footer band), the line cursor that
// breaks to a new sheet when the body is full, the framing of every sheet, instruction text,
// text columns with the cursors of the clue lists, and a few drawings nothing calls.
//
// Sheets and the page range: every sheet is recorded and sent to the printer only when it lies
// in the range the user asked for; sheets before it are laid out and erased. Every new sheet
// goes through this class: the page break of NextLine, or NewSheet for a routine that starts a
// sheet itself (a bare graphics context's NextPage() lands there too). After the last sheet
// asked for, or once the job has ended or been cancelled, the page lets go of the job: g()
// still draws and measures (it is one context for the page's whole life), but nothing more
// reaches the printer and Finished() is true. A sheet that got nothing after its frame and
// footer is never sent: the next sheet, or the end of the job, takes its place.
#include "platform/graphics.h"
#include "print/printrequest.h"

#include <QString>

#include <memory>
#include <optional>
#include <vector>

class Printer;
namespace platform {
class PrintJob;
}

// A header or footer band.
class HeaderFooter {
public:
    QString TextCenter;
    QString TextRight;
    QString TextLeft;
    int FontSize = 0;   // points
    double Height = 0;  // inches; 0 takes no space
    QString FontName;
    bool FontBold = false;
    bool FontUnderline = false;
    bool FontItalic = false;
};

// A text column of the page, numbered from 1.
class Column {
public:
    Column() = default;
    Column(const QString& name, int width, int pad) : Name(name), Width(width), Pad(pad) {}
    QString Name;
    int Width = 0;     // dots
    int Pad = 0;       // dots kept free on both sides
    int Alignment = 0; // 0 left, 1 centred, 2 right
};

class Page {
public:
    Page(std::unique_ptr<platform::PrintJob> job, int height, int width, Printer* printer);
    ~Page();
    Page(const Page&) = delete;
    Page& operator=(const Page&) = delete;

    // The graphics context of the sheet in hand; it records the sheet until it is sent.
    platform::Graphics& g() { return *g_; }
    const platform::Graphics& g() const { return *g_; }
    // False once the page has let go of the job.
    bool hasG() const { return job_ != nullptr; }
    // True when nothing more can reach the printer: list loops stop there.
    bool Finished();

    // ---- geometry (dots, computed afresh on each read) ----
    int PrintAreaLeft() const;
    int PrintAreaTop() const;
    int PrintAreaWidth() const;
    int PrintAreaHeight() const;
    int PrintAreaRight() const { return PrintAreaLeft() + PrintAreaWidth(); }
    int PrintAreaBottom() const { return PrintAreaTop() + PrintAreaHeight(); }
    int HeaderTop() const { return PrintAreaTop(); }
    int HeaderBottom() const;
    int BodyTop() const { return HeaderBottom() + 1; }
    int BodyBottom() const;
    int FooterTop() const { return BodyBottom() + 1; }
    int FooterBottom() const { return PrintAreaTop() + PrintAreaHeight() - 1; }
    int LineHeight() const;
    int BodyFirstLine() const { return BodyTop() + LineHeight(); }
    int BodyLastLine() const { return BodyBottom() - 3; }
    int Number() const { return mPageNum; }
    // The number the footer of the sheet in hand shows (a handout of its own starts at 1 again).
    void NumberAs(int number) { mPageNum = number; }
    // The sheet in hand counted from 1 over the whole job, sheets that routines started
    // themselves included; the page range is matched against it.
    int SheetNumber() const { return sheet_; }

    // ---- line cursor and sheets ----
    // Moves CurrentLine by LineHeight x factor, or breaks to a new sheet past BodyLastLine.
    void NextLine(double factor);
    // Erases the sheet, counts the page, frames it and puts the cursors at the top.
    void NextPage();
    // Ends the sheet: within the range frames it and sends it; past the range lets go.
    void Print();
    void Erase();
    // A sheet started by a routine itself: the page number and cursors stay as they are.
    void NewSheet();

    // ---- font of g ----
    QString FontName() const;
    void FontName(const QString& name);
    int FontSize() const;
    void FontSize(int size);
    bool FontBold() const;
    void FontBold(bool on);
    bool FontItalic() const;
    void FontItalic(bool on);
    bool FontUnderline() const;
    void FontUnderline(bool on);

    // ---- single lines at CurrentLine ----
    void DrawLeft(const QString& text);
    void DrawCenter(const QString& text);
    void DrawRight(const QString& text);

    // ---- framing ----
    void DrawHeaderAndFooter();
    QString ReplaceConstants(const QString& text) const;
    void DrawBorder(int n);

    // ---- instruction text and columns ----
    void DrawCenterInstruct(const QString& text);
    void AddColumn(const QString& name, double widthIn, double padIn);
    void RemoveColumn(int index);
    bool ColumnExists(int index) const;
    int ColumnLeft(int index) const;
    int ColumnCount() const { return static_cast<int>(Columns.size()) - 1; }
    void DrawColumn(int index, const QString& text);
    // A heading drawn in column `index` in the font in force, a run wider than the column
    // broken across lines; answers how much taller than one line of that font it stands.
    int DrawColumnHeading(int index, const QString& text);
    // How much taller than one line that heading stands, measured only.
    int ColumnHeadingExtra(int index, const QString& text) const;
    void DrawColumnLine(int index, int n, const QString& text);
    int GetCluePosition(const QString& text);
    void NextLineColumn(const QString& name, const QString& text);
    void NextLineAColumn(const QString& text);
    void NextLineDColumn(const QString& text);

    // ---- further drawings ----
    void DrawCenterPic(int cols, int rows);
    void DrawPuzzle(int cols, int rows);
    void DEBUGDrawBodyMarginBorder(int n);
    void DEBUGDrawFooterMarginBorder(int n);
    void DEBUGDrawHeaderMarginBorder(int n);

    // ---- the print ----
    // The print this page prints: every sheet's frame (its border and footer band, in the
    // border colour under colour printing) and the clue columns' rule follow it. The report
    // hands it over at the start of its run; a stretch of sheets framed otherwise (the
    // solution's) puts its own in for its length. A page handed none frames as the defaults of
    // a print's description do.
    void Describe(const PrintRequest::PrintDescription& d) { print_ = d; }
    const PrintRequest::PrintDescription& Description() const { return print_; }

    // ---- stored state ----
    int CurrentLine = 0;
    double Spacing = 1.0;
    HeaderFooter Header;
    HeaderFooter Footer;
    double LeftMargin = 1.0, BottomMargin = 1.0, TopMargin = 1.0, RightMargin = 1.0;
    std::vector<Column> Columns{Column()}; // element 0 stays empty
    int CurrentLineAcross = 0;
    int CurrentLineDown = 0;
    int DClueHeight = 0;
    bool downcomplete = false;
    int ClueHeight = 0;
    int AClueHeight = 0;
    bool acrosscomplete = false;
    bool heading = false;
    bool PrintAcross = false;
    bool PrintDown = false;
    bool PrintNoBorder = false;
    int ColumnWidthPixels = 0;
    int padpuzzle = 0;

private:
    void Draw(const QString& text, int x, int width, bool condense);
    void Draw1(const QString& text, int x, int width, bool condense, int index);
    void letGo();
    void topCursors();
    int wrappedHeight(const QString& text);

    void sendSheet();
    // True while the sheet in hand holds only what was drawn when it was started (its frame
    // and footer, or nothing): such a sheet is never sent, and the next sheet asked for
    // takes its place.
    bool blankSheet() const;
    PrintRequest::PrintDescription print_;
    std::unique_ptr<platform::PrintJob> job_;
    std::unique_ptr<platform::Graphics> g_;
    Printer* mPrinter = nullptr;
    int mPageNum = 1;
    int sheet_ = 1;
    // Operations the sheet in hand held when it was started; none for the first sheet, which
    // the report itself starts.
    std::optional<size_t> startOps_;
    bool startCounted_ = false; // the sheet in hand counted the page number up
    int mHeight = 0;
    int mWidth = 0;
};
