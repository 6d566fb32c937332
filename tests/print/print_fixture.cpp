/*
 * Puts a small crossword and its print settings into the program's globals, runs the main window's
 * print with a scripted dialog answer, and searches the drawing operations recorded for each
 * sheet. Settings and words have to be in place before a print call, since the print reads them
 * from that shared state. The two option functions leave the word list alone, and the crossword
 * builders leave the options alone, so a test can combine them freely. The search helpers work
 * only on the sheets handed to them and compare positions, sizes and texts exactly.
 */
#include "common/statedescription.h"
#include "print/print_fixture.h"

#include "platform/dialogs.h"

namespace printtest {

void printOptions()
{
    using namespace Globals;
    worksheet = 1;
    solution = 0;
    solutiontype = 0;
    printborder = true;
    printfooter = true;
    PrintDate = false;
    printpuzzcolour = false;
    printclues = true;
    printwordlist = false;
    printsolution = false;
    // The starred part comes out as the sheet's own number, so the second puzzle sheet reads "Page
    // 2".
    footer = QStringLiteral("Page *PageNumber*");
    cluecolumns = 2;
    wordlisttype = 1;
    answerlength = true;
    cluefont = QStringLiteral("Arial");
    cluesize = 12;
    titlefont = QStringLiteral("Arial");
    titlesize = 20;
    headingtype = 0;
    Puzzletitle = QStringLiteral("Crossword Puzzle");
    instructions.clear();
    acrosstitle = QStringLiteral("Across");
    downtitle = QStringLiteral("Down");
    PrintLanguage = QStringLiteral("Default");
    newbmp = 0;
    scalecrossx = 1;
    scalecrossy = 1;
    xblankcntop = xblankcntbottom = yblankcntop = yblankcntbottom = 0;
}

void gridOptions()
{
    using namespace Globals;
    numbersize = 8;
    puzzlefont = QStringLiteral("Arial");
    lettercase = 1;
    preview = 0;
    applyshape = 0;
}

void place(Globals::Integer k, const QString& word, Globals::Integer x, Globals::Integer y, Globals::Integer d,
           const QString& clue)
{
    using namespace Globals;
    list(k) = word;
    listx(k) = x;
    listy(k) = y;
    listd(k) = d;
    clist(k) = clue;
    for (int i = 0; i < word.size() && x <= 25 && y <= 20; ++i) {
        // Direction 2 advances x and direction 1 advances y: COW down from (1, 1) fills (1, 1),
        // (1, 2) and (1, 3). A crossing word overwrites the shared cell, so both words must have
        // the same letter there.
        letter(d == 2 ? x + i : x, d == 2 ? y : y + i) = word.mid(i, 1);
    }
    // Taking the maximum lets words be placed in any order, but the count never shrinks here; a
    // builder starting a new list zeroes it first.
    totalwords = std::max(totalwords, k);
}

// The crossings must agree: CAT gives COW its C and TOE its T, while WOE begins on COW's W and
// ends on TOE's E at (3, 3). Letters already elsewhere in the grid are not cleared.
void fiveByFive()
{
    Globals::xzone = 5;
    Globals::yzone = 5;
    Globals::totalwords = 0;
    place(1, QStringLiteral("CAT"), 1, 1, 2, QStringLiteral("Pet"));
    place(2, QStringLiteral("COW"), 1, 1, 1, QStringLiteral("Farm animal"));
    place(3, QStringLiteral("TOE"), 3, 1, 1, QStringLiteral("Foot digit"));
    place(4, QStringLiteral("WOE"), 1, 3, 2, QStringLiteral("Sorrow"));
}

void longList(int n)
{
    Globals::xzone = 25;
    Globals::yzone = 20;
    Globals::totalwords = 0;
    for (int k = 1; k <= n; ++k) {
        // Start cells run along a row, then wrap: word 25 starts at (25, 1), word 26 at (1, 2) and
        // word 60 at (10, 3). The 25 x 20 grid has room for 500 starts.
        const int x = 1 + (k - 1) % 25;
        const int y = 1 + (k - 1) / 25;
        // The list needs only the start cells, each holding the word's first letter (the
        // numbering counts a word only where its first cell has a letter); the rest of each
        // word is not written, so the words may overlap.
        Globals::list(k) = QStringLiteral("WORD%1").arg(k);
        Globals::letter(x, y) = QStringLiteral("W");
        Globals::listx(k) = x;
        Globals::listy(k) = y;
        // Odd words go across and even ones down, so both clue lists fill evenly.
        Globals::listd(k) = k % 2 == 0 ? 1 : 2;
        Globals::clist(k) = QStringLiteral("Clue %1 that is long enough to wrap onto a second line").arg(k);
        Globals::totalwords = k;
    }
}

std::vector<Sheet> print(const platform::DialogAnswer& answer)
{
    // The answer must be waiting before PrintGPage runs, because the print dialog takes it during
    // that call.
    platform::Dialogs::script(answer);
    MainWindow1::instance().PrintGPage(vpxtest::stateDescription());
    return platform::PrintJob::recordedSheets();
}

std::vector<Sheet> print(int from, int to) { return print(platform::DialogAnswer::print(QString(), from, to)); }

std::vector<Sheet> print(const PrintRequest::PrintDescription& described)
{
    platform::Dialogs::script(platform::DialogAnswer::print(QString()));
    MainWindow1::instance().PrintGPage(described);
    return platform::PrintJob::recordedSheets();
}

std::vector<platform::GraphicsOp> ofKind(const Sheet& sheet, platform::GraphicsOp::Kind kind)
{
    std::vector<platform::GraphicsOp> out;
    for (const auto& op : sheet)
        if (op.kind == kind)
            out.push_back(op);
    return out;
}

std::vector<platform::GraphicsOp> texts(const Sheet& sheet) { return ofKind(sheet, platform::GraphicsOp::Text); }

// Matches the whole string, case included, so part of a longer text is not found.
std::optional<platform::GraphicsOp> findText(const Sheet& sheet, const QString& text)
{
    for (const auto& op : sheet)
        if (op.kind == platform::GraphicsOp::Text && op.text == text)
            return op;
    return std::nullopt;
}

QStringList strings(const Sheet& sheet)
{
    QStringList out;
    for (const auto& op : texts(sheet))
        out << op.text;
    return out;
}

QStringList letterTexts(const Sheet& sheet)
{
    QStringList out;
    // The font name is the only test, so a title drawn in Arial would be listed too.
    for (const auto& op : texts(sheet))
        if (op.font != QStringLiteral("Times"))
            out << op.text;
    return out;
}

// The pointer refers into the caller's sheet, so that sheet must outlive it and stay unchanged.
const platform::GraphicsOp* textAt(const Sheet& sheet, double x, double y)
{
    for (const auto& op : sheet)
        if (op.kind == platform::GraphicsOp::Text && op.x == x && op.y == y)
            return &op;
    return nullptr;
}

bool hasOp(const Sheet& sheet, platform::GraphicsOp::Kind kind, double x, double y, double w, double h)
{
    for (const auto& op : sheet)
        if (op.kind == kind && op.x == x && op.y == y && op.w == w && op.h == h)
            return true;
    return false;
}

bool hasOp(const Sheet& sheet, platform::GraphicsOp::Kind kind, double x, double y, double w, double h,
           const QColor& colour)
{
    for (const auto& op : sheet)
        if (op.kind == kind && op.x == x && op.y == y && op.w == w && op.h == h && op.color == colour)
            return true;
    return false;
}

bool hasFill(const Sheet& sheet, double x, double y, const QColor& colour)
{
    // QColor equality includes alpha, so a translucent fill does not match an opaque colour.
    for (const auto& op : sheet)
        if (op.kind == platform::GraphicsOp::FillRect && op.x == x && op.y == y && op.color == colour)
            return true;
    return false;
}

} // namespace printtest
