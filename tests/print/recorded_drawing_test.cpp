// Every type's pages, drawn over a table of the options that change a page, are the calls the
// data under tests/data/print/drawing/ holds: a hash of each sheet's calls and of each run of 32
// calls, so that a sheet that differs names the calls that do. The pages are drawn as the
// windowless printer prints them (the print described, prepared, then run), on Letter and A4,
// and the two clipboard pictures as the copy window draws them.
//
// The calls' places come from the faces' metrics: the data names the faces it was recorded in,
// and a run whose faces differ (scripts/test-fonts) skips it.
//
//   VPX_RECORD_DRAWING=1  writes the data anew from the pages as they draw now
//   VPX_DUMP_DRAWING=dir  writes every combination's calls, one a line, into dir (two dumps
//                         diff call by call)
#include "common/everytype.h"
#include "print/print_fixture.h"

#include "model/globals.h"
#include "platform/dialogs.h"
#include "platform/graphics.h"
#include "platform/picture.h"
#include "platform/printer.h"
#include "print/pagewindow.h"
#include "print/printer.h"
#include "print/printrequest.h"
#include "print/puzzlepages.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QTextStream>

#include <functional>
#include <map>
#include <memory>
#include <vector>

// A namespace of its own: every name here stays apart from the other files of a one-batch build.
namespace recordeddrawing {

using platform::GraphicsOp;
using Calls = std::vector<GraphicsOp>;

// The run length is part of the recorded data: the block hashes were made over runs of 32 calls.
// Another length leaves the verdict on a sheet alone, as that rests on its count and full hash,
// but a failing sheet would then point at the wrong calls until the data is recorded anew.
constexpr size_t kBlock = 32;
const QString kDataDir = QStringLiteral(VPX_TEST_DATA "/print/drawing/");
const QString kWeatherList = QStringLiteral(VPX_TEST_DATA "/everytype/weather.txt");
const QString kPicture = QStringLiteral(VPX_SOURCE_DIR "/resources/Hat1024.png");

// ---- one call as a line of text: everything that changes what it draws ----

QString num(double v) { return QString::number(v, 'g', 17); }

// The name carries the alpha as well (#AARRGGBB), so a change of transparency alone changes the
// call's line. An invalid colour has no such name and gets a word that no valid colour can give.
QString colour(const QColor& c) { return c.isValid() ? c.name(QColor::HexArgb) : QStringLiteral("none"); }

QString imageHash(const QImage& image)
{
    if (image.isNull())
        return QStringLiteral("-");
    // Converting to one format first makes the hash follow the pixels, not the way the image
    // happens to be stored.
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    QCryptographicHash h(QCryptographicHash::Sha1);
    // The size goes in ahead of the pixels, since a 2x8 and a 4x4 image can hold the same bytes in
    // the same order.
    h.addData(QByteArray::number(argb.width()) + 'x' + QByteArray::number(argb.height()));
    for (int y = 0; y < argb.height(); ++y)
        h.addData(QByteArrayView(reinterpret_cast<const char*>(argb.constScanLine(y)), argb.width() * 4));
    return QString::fromLatin1(h.result().toHex().left(16));
}

// The line's format is what gets hashed, so a field added, dropped, moved or printed otherwise
// changes the hashes and needs the data recorded anew. Numbers go through num() with 17
// significant digits, enough to tell any two doubles apart: a place that moves by the last bit is
// already a difference.
QString callLine(const GraphicsOp& op)
{
    // Indexed by op.kind, so the names must stand in the order of GraphicsOp's kinds, and a kind
    // added there needs its name here.
    static const char* const kKinds[] = {"Text", "Line", "Rect", "FillRect", "Oval", "FillOval",
                                         "Picture", "Clear", "RoundRect", "FillRoundRect", "Figure"};
    QStringList f;
    f << QLatin1String(kKinds[op.kind]) << num(op.x) << num(op.y) << num(op.w) << num(op.h);
    QString text = op.text;
    // Backslashes are doubled before the line breaks are escaped. The other way round, the
    // backslash of a fresh \n would be doubled too, and a real line break would read the same as a
    // typed backslash and n. With the breaks escaped a call stays on one line, which the
    // line-by-line dump depends on.
    text.replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QLatin1Char('\n'), QLatin1String("\\n"));
    text.replace(QLatin1Char('\r'), QLatin1String("\\r"));
    f << QLatin1Char('"') + text + QLatin1Char('"') << op.font << num(op.size)
      << QString::fromLatin1("%1%2%3").arg(op.bold ? 'B' : '-').arg(op.italic ? 'I' : '-').arg(op.underline ? 'U' : '-')
      << colour(op.color) << num(op.penWidth) << num(op.penHeight) << num(op.wrap) << (op.condense ? "c" : "-")
      << num(op.arcW) << num(op.arcH);
    QStringList points;
    for (const QPointF& p : op.points)
        points << num(p.x()) + QLatin1Char(',') + num(p.y());
    f << QLatin1Char('[') + points.join(QLatin1Char(' ')) + QLatin1Char(']') << colour(op.fillColor)
      << num(op.fillOpacity) << num(op.borderWidth);
    // Only pictures carry these fields. A picture that was itself painted is hashed from its
    // painted image, otherwise from the call's own image, followed by the four source values.
    if (op.kind == GraphicsOp::Picture)
        f << imageHash(op.painted ? op.painted->image() : op.image()) << num(op.sx) << num(op.sy) << num(op.sw)
          << num(op.sh);
    f << num(op.transparency) << (op.antiAlias ? "aa" : "-");
    return f.join(QLatin1Char(' '));
}

QString hashOf(const QStringList& lines, int chars)
{
    QCryptographicHash h(QCryptographicHash::Sha1);
    for (const QString& l : lines) {
        h.addData(l.toUtf8());
        // The line break after each line keeps the boundaries in the hash: without it the lines
        // "ab", "c" and "a", "bc" would hash alike.
        h.addData("\n");
    }
    // Each hex digit kept is 4 bits: the 16 asked for a whole sheet make 64 bits, the 8 for a run
    // make 32. The shorter hash is enough for runs, as they only locate a difference that the
    // sheet's hash has already found.
    return QString::fromLatin1(h.result().toHex().left(chars));
}

// What the data keeps of a sheet: its count of calls, their hash, and a hash of each run.
struct SheetRecord {
    qsizetype calls = 0;
    QString hash;
    QStringList blocks;
};

SheetRecord recordOf(const QStringList& lines)
{
    SheetRecord r{lines.size(), hashOf(lines, 16), {}};
    // mid() stops at the end of the list, so the last run may be short: 70 calls give runs of 32,
    // 32 and 6. A sheet without calls gets no runs at all.
    for (qsizetype at = 0; at < lines.size(); at += kBlock)
        r.blocks << hashOf(lines.mid(at, kBlock), 8);
    return r;
}

// ---- the option table ----

// A printer of the page's paper that only records.
class PaperWindow : public PageWindow {
public:
    explicit PaperWindow(QString paper) : paper_(std::move(paper)) {}
    void showClipboardPicture() override {}
    std::unique_ptr<Printer> printTarget() override
    {
        // The paper travels in the printer's setup string, "paper=A4" for the one window made
        // here. RecordOnly() is set before the printer is handed over, so that it is in force from
        // the first call.
        auto printer = std::make_unique<Printer>(QStringLiteral("paper=") + paper_);
        printer->RecordOnly();
        return printer;
    }
    void printProblem(const QString& title, const QString& text) override
    {
        // Trouble that would be told to the user in a window becomes a test failure instead. It
        // does not stop the test, so the remaining variants are still drawn.
        ADD_FAILURE() << "print problem: " << title << ": " << text;
    }

private:
    QString paper_;
};

// One row of the option table. The name is used as a key in the data file, as a word on its line
// and as part of a dump's file name, so it must be unique within the type and hold no space or
// slash. The function in options is called unconditionally and must be set; state may stay empty.
struct Variant {
    QString name;
    std::function<void(PrintRequest::PrintOptions&)> options;
    // Set on the puzzle state before the print is prepared (the crossword's own letter case).
    std::function<void()> state = {};
    // False hands the pages no window at all, true hands them a PaperWindow for A4.
    bool a4 = false;
    // The clueless crossword on a second grid of its own, not on the crossword.
    bool ownGrid = false;
};

bool crosswordType(int t) { return t >= 1 && t <= 4; }

// The variants of type t: every option that changes some page, one at a time, and the pairs
// that take a path of their own.
std::vector<Variant> variants(int t)
{
    auto with = [](auto f) { return std::function<void(PrintRequest::PrintOptions&)>(f); };
    // These rows are drawn for every type. Each function changes options made afresh by
    // EveryType::options, so a row states just its differences and nothing carries over to the
    // next row. Adding, renaming or removing a row calls for new data: check() fails on a name
    // without a record, and finish() fails on a record that was not drawn.
    std::vector<Variant> v = {
        {QStringLiteral("base"), with([](PrintRequest::PrintOptions&) {})},
        {QStringLiteral("a4"), with([](PrintRequest::PrintOptions&) {}), {}, true},
        {QStringLiteral("solution"), with([](PrintRequest::PrintOptions& o) { o.solution = true; })},
        {QStringLiteral("solution-a4"), with([](PrintRequest::PrintOptions& o) { o.solution = true; }), {}, true},
        {QStringLiteral("border"), with([](PrintRequest::PrintOptions& o) { o.border = true; })},
        {QStringLiteral("border-nofooter"), with([](PrintRequest::PrintOptions& o) { o.border = true; o.footer = false; })},
        {QStringLiteral("border-solution"), with([](PrintRequest::PrintOptions& o) { o.border = true; o.solution = true; })},
        {QStringLiteral("nofooter"), with([](PrintRequest::PrintOptions& o) { o.footer = false; })},
        {QStringLiteral("colour"), with([](PrintRequest::PrintOptions& o) { o.colour = true; })},
        {QStringLiteral("colour-border-solution"),
         with([](PrintRequest::PrintOptions& o) { o.colour = o.border = o.solution = true; })},
        {QStringLiteral("language"), with([](PrintRequest::PrintOptions& o) { o.language = QStringLiteral("fr"); o.solution = true; })},
        {QStringLiteral("large-sizes"), with([](PrintRequest::PrintOptions& o) {
             o.titleSize = 32;
             o.clueSize = 14;
             o.numberSize = 10;
             o.solution = true;
         })},
        {QStringLiteral("small-sizes"), with([](PrintRequest::PrintOptions& o) {
             o.titleSize = 16;
             o.clueSize = 10;
             o.numberSize = 6;
         })},
        {QStringLiteral("fonts"), with([](PrintRequest::PrintOptions& o) {
             // The font names used here also stand in the list in faces(). A variant with another
             // font should add it there too, or a machine that substitutes that font would fail
             // the comparison instead of skipping it.
             o.titleFont = QStringLiteral("Times");
             o.clueFont = QStringLiteral("Times");
             o.puzzleFont = QStringLiteral("Liberation Serif");
             o.solution = true;
         })},
        {QStringLiteral("titles"), with([](PrintRequest::PrintOptions& o) {
             o.acrossTitle = QStringLiteral("Horizontal words");
             o.downTitle = QStringLiteral("Vertical words");
             o.footerText = QStringLiteral("Class 4B, page *PageNumber*");
         })},
        {QStringLiteral("noinstructions"), with([](PrintRequest::PrintOptions& o) { o.instructions = QStringLiteral(""); })},
        {QStringLiteral("defaulttexts"), with([](PrintRequest::PrintOptions& o) {
             o.title = QString();
             o.instructions = QString();
         })},
        {QStringLiteral("noclues"), with([](PrintRequest::PrintOptions& o) { o.clues = false; })},
        {QStringLiteral("wordlist"), with([](PrintRequest::PrintOptions& o) { o.wordList = true; })},
        {QStringLiteral("wordlist-noclues"), with([](PrintRequest::PrintOptions& o) { o.wordList = true; o.clues = false; })},
        {QStringLiteral("style2"), with([](PrintRequest::PrintOptions& o) { o.clueStyle = 2; })},
        {QStringLiteral("style3"), with([](PrintRequest::PrintOptions& o) { o.clueStyle = 3; })},
        {QStringLiteral("style4"), with([](PrintRequest::PrintOptions& o) { o.clueStyle = 4; })},
        {QStringLiteral("style3-solution"), with([](PrintRequest::PrintOptions& o) { o.clueStyle = 3; o.solution = true; })},
        {QStringLiteral("hints1"), with([](PrintRequest::PrintOptions& o) { o.hints = 1; })},
        {QStringLiteral("hints2"), with([](PrintRequest::PrintOptions& o) { o.hints = 2; })},
        {QStringLiteral("hints3"), with([](PrintRequest::PrintOptions& o) { o.hints = 3; })},
        {QStringLiteral("columns1"), with([](PrintRequest::PrintOptions& o) { o.columns = 1; })},
        {QStringLiteral("columns1-wordlist"), with([](PrintRequest::PrintOptions& o) { o.columns = 1; o.wordList = true; })},
        {QStringLiteral("grid1"), with([](PrintRequest::PrintOptions& o) { o.gridStyle = 1; })},
        {QStringLiteral("grid2"), with([](PrintRequest::PrintOptions& o) { o.gridStyle = 2; })},
        {QStringLiteral("grid3"), with([](PrintRequest::PrintOptions& o) { o.gridStyle = 3; })},
        {QStringLiteral("grid1-colour"), with([](PrintRequest::PrintOptions& o) { o.gridStyle = 1; o.colour = true; })},
        {QStringLiteral("nolengths"), with([](PrintRequest::PrintOptions& o) { o.answerLengths = false; })},
        {QStringLiteral("lower"), with([](PrintRequest::PrintOptions& o) { o.letterCase = 0; o.solution = true; })},
        {QStringLiteral("upper"), with([](PrintRequest::PrintOptions& o) { o.letterCase = 1; o.solution = true; })},
        {QStringLiteral("direction2"), with([](PrintRequest::PrintOptions& o) { o.direction = 1; o.solution = true; })},
        {QStringLiteral("direction3"), with([](PrintRequest::PrintOptions& o) { o.direction = 2; })},
        {QStringLiteral("solutionclue"), with([](PrintRequest::PrintOptions& o) { o.solutionClue = true; })},
    };
    if (crosswordType(t)) {
        // The crossword family prints in the crossword's own letter case.
        v.push_back({QStringLiteral("crossword-lower"), with([](PrintRequest::PrintOptions& o) { o.solution = true; }),
                     [] { Globals::lettercase = 0; }});
        v.push_back({QStringLiteral("solutiontype0"), with([](PrintRequest::PrintOptions& o) { o.solution = true; o.solutionType = 0; })});
        v.push_back({QStringLiteral("solutiontype1"), with([](PrintRequest::PrintOptions& o) { o.solution = true; o.solutionType = 1; })});
        v.push_back({QStringLiteral("solutiontype2"), with([](PrintRequest::PrintOptions& o) { o.solution = true; o.solutionType = 2; })});
        v.push_back({QStringLiteral("solutiontype2-style2"),
                     with([](PrintRequest::PrintOptions& o) { o.solution = true; o.solutionType = 2; o.clueStyle = 2; })});
        v.push_back({QStringLiteral("style2-hints1"), with([](PrintRequest::PrintOptions& o) { o.clueStyle = 2; o.hints = 1; })});
        v.push_back({QStringLiteral("columns1-style3"), with([](PrintRequest::PrintOptions& o) { o.columns = 1; o.clueStyle = 3; })});
    }
    // Type 2 draws the date only together with a border and sheets = 1; the other types draw it
    // alone and with a border.
    if (t == 2) {
        v.push_back({QStringLiteral("sheets1"), with([](PrintRequest::PrintOptions& o) { o.sheets = 1; })});
        v.push_back({QStringLiteral("sheets2"), with([](PrintRequest::PrintOptions& o) { o.sheets = 2; })});
        v.push_back({QStringLiteral("sheets1-date-border"), with([](PrintRequest::PrintOptions& o) { o.sheets = 1; o.date = o.border = true; })});
    } else {
        v.push_back({QStringLiteral("date"), with([](PrintRequest::PrintOptions& o) { o.date = true; })});
        v.push_back({QStringLiteral("date-border"), with([](PrintRequest::PrintOptions& o) { o.date = o.border = true; })});
    }
    if (t == 3) {
        // The level is captured by value because the function is called long after the loop has
        // ended; a reference would point at a variable that is gone. The loop adds level2, level3
        // and level4.
        for (int level = 2; level <= 4; ++level)
            v.push_back({QStringLiteral("level%1").arg(level), [level](PrintRequest::PrintOptions& o) { o.level = level; o.solution = true; }});
        v.push_back({QStringLiteral("message"), with([](PrintRequest::PrintOptions& o) { o.secretMessage = QStringLiteral("RAIN"); })});
        v.push_back({QStringLiteral("message-solution"),
                     with([](PrintRequest::PrintOptions& o) { o.secretMessage = QStringLiteral("RAIN"); o.solution = true; })});
        // The trailing values are positional: an empty state, a4 false, ownGrid true. A member
        // added to Variant ahead of these would shift them.
        v.push_back({QStringLiteral("owngrid"), with([](PrintRequest::PrintOptions&) {}), {}, false, true});
        v.push_back({QStringLiteral("owngrid-solution"), with([](PrintRequest::PrintOptions& o) { o.solution = true; }), {}, false, true});
        v.push_back({QStringLiteral("owngrid-level3-hints2"),
                     with([](PrintRequest::PrintOptions& o) { o.level = 3; o.hints = 2; o.solution = true; }), {}, false, true});
        v.push_back({QStringLiteral("owngrid-message-colour"), with([](PrintRequest::PrintOptions& o) {
                         o.secretMessage = QStringLiteral("FOG");
                         o.colour = true;
                         o.gridStyle = 1;
                     }), {}, false, true});
        v.push_back({QStringLiteral("owngrid-noclues"), with([](PrintRequest::PrintOptions& o) { o.clues = false; }), {}, false, true});
    }
    if (t == 5) {
        // Unequal sides, 15 across and 12 down, so that a width and height swapped on the way to
        // the page change the drawing.
        v.push_back({QStringLiteral("square15x12"), with([](PrintRequest::PrintOptions& o) {
                         o.gridWidth = 15;
                         o.gridHeight = 12;
                         o.solution = true;
                     })});
        v.push_back({QStringLiteral("style2-solution"), with([](PrintRequest::PrintOptions& o) { o.clueStyle = 2; o.solution = true; })});
    }
    // From 8 to 15 this lets through 8, 9, 10, 12 and 14. It is not the same set as
    // jumbleFamily(), which leaves 14 out.
    if (t >= 8 && t != 11 && t != 13 && t != 15) {
        v.push_back({QStringLiteral("secretclue"), with([](PrintRequest::PrintOptions& o) {
                         o.secretClue = QStringLiteral("What falls from the sky in winter?");
                         o.solutionClue = true;
                         o.solution = true;
                     })});
    }
    if (t == 10)
        v.push_back({QStringLiteral("caption"), with([](PrintRequest::PrintOptions& o) {
                         o.caption = QStringLiteral("The hat the wind took");
                         o.solution = true;
                     })});
    // The step of 3 gives just two variants, lines1 and lines4.
    if (t == 13)
        for (int lines = 1; lines <= 4; lines += 3)
            v.push_back({QStringLiteral("lines%1").arg(lines), [lines](PrintRequest::PrintOptions& o) { o.answerLines = lines; }});
    return v;
}

// The words the clueless crossword lays on a grid of its own: the crossword's input list.
PrintRequest::PrintLists ownGridLists()
{
    // Reads the crossword's words from the shared state, so it must run after EveryType::setUp has
    // filled them. The words count from 1 and the last is number wcnt, hence the <= in the loop.
    PrintRequest::PrintLists l;
    for (Globals::Integer n = 1; n <= Globals::wcnt; ++n)
        l.words << Globals::words(n);
    return l;
}

// The types that printed() prepares twice, the second time with a secret word.
bool jumbleFamily(int t) { return t == 8 || t == 9 || t == 10 || t == 12; }

// The sheets of type t printed with the variant, recorded.
std::vector<Calls> printed(const EveryType::Type& t, const Variant& v, const QList<EveryType::Entry>& entries,
                           const platform::PicturePtr& cartoon)
{
    // Each variant starts from a reset program, because the options and the puzzle live in shared
    // state and the variant before would otherwise show in this one's pages.
    vpxtest::resetProgram();
    // Declared ahead of the pages, which are given its address: locals are destroyed in reverse
    // order, so the window outlives them.
    PaperWindow a4(QStringLiteral("A4"));
    PuzzlePages pages(v.a4 ? &a4 : nullptr);
    EveryType::setUp(pages, t, entries);
    // Comes after the reset and the set-up, so that neither can undo the variant's change, and
    // before the options and lists are made.
    if (v.state)
        v.state();
    PrintRequest::PrintOptions o = EveryType::options(t, cartoon);
    v.options(o);
    const PrintRequest::PrintLists lists = v.ownGrid ? ownGridLists() : PrintRequest::PrintLists::ofCrossword(t.code);
    PrintRequest::PrintDescription print = PrintRequest::preparePrint(t.code, lists, o);
    // The secret word is asked for only once a first preparation has run. It then goes into the
    // options and the print is prepared again, from the handed-over lists and not the crossword's.
    // The first description is dropped, so the order of these steps must stay.
    if (jumbleFamily(t.code)) {
        o.secretWord = EveryType::secretWord(t);
        print = PrintRequest::preparePrint(t.code, PrintRequest::PrintLists::handedOver(), o);
    }
    return EveryType::record(pages, print);
}

// The clipboard pictures of the crossword: its scales, hints, grid styles and colour, and the
// solution's small grid.
struct ClipVariant {
    // The rows below fill these members by position: {"grid2-colour", 3, 1, 2, true, false, false}
    // is scale 3, hints 1, grid style 2, in colour, not the solution, letter case left alone.
    QString name;
    Globals::Integer scale, hints, gridStyle;
    bool colour, solution, lower;
};

const std::vector<ClipVariant>& clipVariants()
{
    static const std::vector<ClipVariant> all = {
        {QStringLiteral("scale1"), 1, 0, 0, false, false, false},
        {QStringLiteral("scale2"), 2, 0, 0, false, false, false},
        {QStringLiteral("scale3"), 3, 0, 0, false, false, false},
        {QStringLiteral("hints1"), 3, 1, 0, false, false, false},
        {QStringLiteral("hints2-lower"), 3, 2, 0, false, false, true},
        {QStringLiteral("hints3"), 2, 3, 0, false, false, false},
        {QStringLiteral("grid1"), 3, 0, 1, false, false, false},
        {QStringLiteral("grid2-colour"), 3, 1, 2, true, false, false},
        {QStringLiteral("grid3"), 3, 0, 3, false, false, false},
        {QStringLiteral("grid1-colour"), 1, 2, 1, true, false, false},
        {QStringLiteral("solution2"), 2, 0, 0, false, true, false},
        {QStringLiteral("solution4-lower"), 4, 0, 0, false, true, true},
    };
    return all;
}

Calls clipboardCalls(const ClipVariant& v, const QList<EveryType::Entry>& entries)
{
    using namespace Globals;
    vpxtest::resetProgram();
    PuzzlePages pages(nullptr);
    // The first entry of types() is taken for the crossword: the calls below pass type code 1
    // along with its options, so that entry has to stay first.
    EveryType::setUp(pages, EveryType::types().front(), entries);
    // The description returned is not kept; the call is made for what it leaves in the shared
    // state. The variant's values are set after it so that it cannot overwrite them, and before
    // describe(), which works from the current options.
    PrintRequest::preparePrint(1, PrintRequest::PrintLists::ofCrossword(1), EveryType::options(EveryType::types().front(), nullptr));
    ScaleCrossClip = v.scale;
    hints = v.hints;
    blackouts = v.gridStyle;
    printpuzzcolour = v.colour;
    solution = v.solution ? 1 : 0;
    if (v.lower)
        lettercase = 0;
    // As the copy window describes its picture: the crossword's print as its controls left it.
    PrintRequest::PrintDescription d = PrintRequest::describe(1, PrintRequest::PrintOptions::current());
    // Set on the description itself, in step with the choice of drawing method below.
    d.solutionSheet = v.solution;
    platform::Graphics g(1200, 1000);
    // Recording has to be on before the first drawing call, as the calls kept are this function's
    // whole result; the painted surface is thrown away.
    g.setRecording(true);
    if (v.solution)
        pages.DrawCrosswordClipSolSmall(g, 0, d);
    else
        pages.DrawCrosswordClip(g, 0, d);
    return g.ops();
}

// ---- the data ----

// The faces the pages' names stand for here, as the recording context draws them.
QString faces()
{
    // QFontInfo tells the family really found for a font, not the one asked for, so a substitute
    // shows up, as in "Arial=Liberation Sans". The whole string is compared with the one in the
    // data: changing the names, their order or the separator makes the existing data skip until it
    // is recorded again.
    platform::Graphics g(100, 100);
    QStringList out;
    for (const char* name : {"Arial", "Times", "Liberation Serif"}) {
        g.TextFont = QLatin1String(name);
        out << QLatin1String(name) + QLatin1Char('=') + QFontInfo(g.currentFont()).family();
    }
    return out.join(QStringLiteral(", "));
}

struct Combination {
    QString name;
    std::vector<SheetRecord> sheets;
};

// The map finds a combination by name; order keeps the sequence of the table, so that data
// recorded again diffs cleanly against the old. Each name in order needs its entry in the map,
// because writeData looks it up with at(), which throws on a missing key.
struct TypeData {
    QString faces;
    std::map<QString, Combination> combinations;
    std::vector<QString> order;
};

QString dataPath(const QString& key) { return kDataDir + key + QStringLiteral(".txt"); }

TypeData readData(const QString& key)
{
    TypeData d;
    QFile f(dataPath(key));
    // A file that cannot be opened gives empty data, which skipReason() turns into a skip and not
    // a failure.
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return d;
    QTextStream in(&f);
    // Points into the map while more combinations are added. That holds because a std::map never
    // moves its elements; a vector in its place could leave the pointer dangling.
    Combination* current = nullptr;
    while (!in.atEnd()) {
        const QString line = in.readLine();
        if (line.startsWith(QLatin1String("# faces: "))) {
            // 9 is the length of the "# faces: " prefix. The other lines that begin with # match
            // no branch and are passed over.
            d.faces = line.mid(9);
        } else if (line.startsWith(QLatin1String("combination "))) {
            // Takes the second word only: "combination base 2" gives "base". The sheet count after
            // it is for the human reader and is not checked here.
            const QString name = line.section(QLatin1Char(' '), 1, 1);
            d.order.push_back(name);
            current = &d.combinations[name];
            current->name = name;
        } else if (line.startsWith(QLatin1String("sheet ")) && current) {
            // The fields are the word sheet, its number, the count of calls, the full hash, then
            // the run hashes. The number is not used, as sheets are kept in the order of the file.
            // On a line cut short value() and mid() give empty results instead of failing, and the
            // sheet then differs from what is drawn.
            const QStringList f = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            SheetRecord r;
            r.calls = f.value(2).toLongLong();
            r.hash = f.value(3);
            r.blocks = f.mid(4);
            current->sheets.push_back(r);
        }
    }
    return d;
}

void writeData(const QString& key, const QString& title, const TypeData& d)
{
    QDir().mkpath(kDataDir);
    QFile f(dataPath(key));
    // A fatal assertion leaves only this function, which is why it has to return void; the caller
    // goes on.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Text | QIODevice::Truncate)) << dataPath(key);
    QTextStream out(&f);
    // What is written here is what readData() parses, so the "# faces: " prefix, the leading words
    // and the order of the fields must change in both together.
    out << "# The recorded drawing of the " << title << " (tests/print/recorded_drawing_test.cpp): per sheet\n"
        << "# its number, calls, a hash of them all and one of each run of " << kBlock << " calls.\n"
        << "# faces: " << d.faces << "\n";
    for (const QString& name : d.order) {
        const Combination& c = d.combinations.at(name);
        out << "combination " << name << ' ' << c.sheets.size() << "\n";
        for (size_t i = 0; i < c.sheets.size(); ++i)
            out << "sheet " << (i + 1) << ' ' << c.sheets[i].calls << ' ' << c.sheets[i].hash << ' '
                << c.sheets[i].blocks.join(QLatin1Char(' ')) << "\n";
    }
}

void dumpCalls(const QString& key, const QString& name, const std::vector<Calls>& sheets)
{
    // Unset and empty both mean no dump. Otherwise each combination gets a file of its own, such
    // as type-03-owngrid.txt, with lines like "2:0 Text ...": sheets count from 1 and calls from
    // 0, the same numbering the failure message uses.
    const QString dir = qEnvironmentVariable("VPX_DUMP_DRAWING");
    if (dir.isEmpty())
        return;
    QDir().mkpath(dir);
    QFile f(dir + QLatin1Char('/') + key + QLatin1Char('-') + name + QStringLiteral(".txt"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Text | QIODevice::Truncate));
    QTextStream out(&f);
    for (size_t s = 0; s < sheets.size(); ++s)
        for (size_t i = 0; i < sheets[s].size(); ++i)
            out << (s + 1) << ':' << i << ' ' << callLine(sheets[s][i]) << "\n";
}

// The sheets against their record; a sheet that differs names its first run that does and
// shows the calls drawn there now.
void expectAsRecorded(const Combination& recorded, const std::vector<Calls>& sheets)
{
    // With another number of sheets there is no sure pairing to compare, so this combination ends
    // here. The test itself goes on with the next one.
    ASSERT_EQ(sheets.size(), recorded.sheets.size()) << recorded.name << ": sheets";
    for (size_t s = 0; s < sheets.size(); ++s) {
        QStringList lines;
        for (const GraphicsOp& op : sheets[s])
            lines << callLine(op);
        const SheetRecord now = recordOf(lines);
        const SheetRecord& was = recorded.sheets[s];
        if (now.hash == was.hash && now.calls == was.calls)
            continue;
        // Finds the first run that differs, or the end of the shorter list when one is the
        // beginning of the other. If call 40 changed, run 0 matches and run 1 does not, so calls
        // 32 to 63 are named. If 64 calls are left of a recorded 70, the search stops at run 2,
        // and no calls are printed because none are drawn from 64 on.
        qsizetype block = 0;
        while (block < now.blocks.size() && block < was.blocks.size() && now.blocks[block] == was.blocks[block])
            ++block;
        const qsizetype from = block * static_cast<qsizetype>(kBlock);
        ADD_FAILURE() << recorded.name << ", sheet " << (s + 1) << ": " << now.calls << " calls, recorded "
                      << was.calls << "; the first that differ are among calls " << from << " to "
                      << (from + static_cast<qsizetype>(kBlock) - 1) << ", drawn now as:\n  "
                      << lines.mid(from, kBlock).join(QStringLiteral("\n  "))
                      << "\n(VPX_DUMP_DRAWING=<dir> writes every call)";
    }
}

// Being set is what counts, not the value: VPX_RECORD_DRAWING=0 records as well.
bool recording() { return qEnvironmentVariableIsSet("VPX_RECORD_DRAWING"); }

// Checks (or records) the combinations of one data file.
class DrawingData {
public:
    // Members are initialised in the order they are declared, so key_ must stay declared before
    // data_, which is read from it. The parameter of the same purpose has been moved from by then.
    DrawingData(QString key, QString title) : key_(std::move(key)), title_(std::move(title)), data_(readData(key_))
    {
        if (recording()) {
            // Recording starts from nothing, so combinations that have left the table also leave
            // the file.
            data_ = TypeData{};
            data_.faces = faces();
        }
    }
    // Why the recorded data cannot be held here, or nothing.
    QString skipReason() const
    {
        if (recording())
            return QString();
        // Asked before the faces, since data that was not found has no faces either and would give
        // a misleading reason.
        if (data_.order.empty())
            return QStringLiteral("no recorded drawing in ") + dataPath(key_);
        if (data_.faces != faces())
            return QStringLiteral("recorded with the faces ") + data_.faces + QStringLiteral(", drawn here with ") + faces();
        return QString();
    }
    void check(const QString& name, const std::vector<Calls>& sheets)
    {
        // Dumped before anything is compared, so the calls are also written while recording and
        // for a combination that fails or has no record.
        dumpCalls(key_, name, sheets);
        if (recording()) {
            Combination c{name, {}};
            for (const Calls& calls : sheets) {
                QStringList lines;
                for (const GraphicsOp& op : calls)
                    lines << callLine(op);
                c.sheets.push_back(recordOf(lines));
            }
            data_.order.push_back(name);
            data_.combinations[name] = c;
            return;
        }
        const auto it = data_.combinations.find(name);
        if (it == data_.combinations.end()) {
            ADD_FAILURE() << name << " has no record in " << dataPath(key_);
            return;
        }
        // Counts only combinations that have a record; finish() holds this against the number
        // recorded, which brings out records that nothing draws any more.
        ++checked_;
        for (const Calls& calls : sheets)
            calls_ += calls.size();
        expectAsRecorded(it->second, sheets);
    }
    void finish()
    {
        // The file is written only here, after the last combination. A test that stops early on a
        // fatal assertion never gets this far and leaves the old data whole.
        if (recording()) {
            writeData(key_, title_, data_);
            return;
        }
        EXPECT_EQ(checked_, data_.order.size()) << "combinations recorded that the table no longer draws";
        std::printf("[ drawing  ] %s: %zu combinations, %zu calls\n", qPrintable(key_), checked_, calls_);
    }

private:
    QString key_, title_;
    TypeData data_;
    size_t checked_ = 0, calls_ = 0;
};

class RecordedDrawing : public ::testing::TestWithParam<size_t> {
protected:
    void TearDown() override
    {
        // Runs after a skip or a fatal assertion as well, so the shared state and any scripted
        // dialog answers do not reach the next test.
        vpxtest::resetProgram();
        platform::Dialogs::clear();
    }
};

TEST_P(RecordedDrawing, EveryOptionOfTheTypeDrawsAsRecorded)
{
    const EveryType::Type& t = EveryType::types().at(GetParam());
    // The code is padded to two digits, so type 3 reads and writes type-03.txt and the files sort
    // by number.
    DrawingData data(QStringLiteral("type-%1").arg(t.code, 2, 10, QLatin1Char('0')), QLatin1String(t.title));
    // Has to be asked before the first check(). A skip also means no dump, unless the run is
    // recording.
    if (const QString why = data.skipReason(); !why.isEmpty())
        GTEST_SKIP() << why.toStdString();
    const QList<EveryType::Entry> entries = EveryType::readList(kWeatherList);
    // The recorded calls depend on this list, so a changed word file is reported here once and not
    // as a difference in every variant.
    ASSERT_EQ(entries.size(), 14);
    const platform::PicturePtr cartoon = platform::Picture::Open(kPicture);
    ASSERT_TRUE(cartoon);
    for (const Variant& v : variants(t.code)) {
        SCOPED_TRACE(v.name.toStdString());
        const std::vector<Calls> sheets = printed(t, v, entries, cartoon);
        ASSERT_FALSE(sheets.empty());
        data.check(v.name, sheets);
    }
    data.finish();
}

std::string typeName(const ::testing::TestParamInfo<size_t>& info)
{
    std::string name = EveryType::types().at(info.param).title;
    // Google Test allows only letters, digits and underscores in a parameter's name, so a title
    // such as "Word Match" becomes "WordMatch". The names must still differ after this. The cast
    // is needed because isalnum is undefined for negative char values.
    std::erase_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
    return name;
}

INSTANTIATE_TEST_SUITE_P(EveryType, RecordedDrawing, ::testing::Range<size_t>(0, EveryType::types().size()), typeName);

TEST(RecordedClipboardDrawing, EveryChoiceOfTheCopyWindowDrawsAsRecorded)
{
    DrawingData data(QStringLiteral("clipboard"), QStringLiteral("crossword's clipboard pictures"));
    if (const QString why = data.skipReason(); !why.isEmpty())
        GTEST_SKIP() << why.toStdString();
    const QList<EveryType::Entry> entries = EveryType::readList(kWeatherList);
    for (const ClipVariant& v : clipVariants()) {
        SCOPED_TRACE(v.name.toStdString());
        const Calls calls = clipboardCalls(v, entries);
        ASSERT_FALSE(calls.empty());
        // The single picture is passed as a list of one sheet, which lets it share the record
        // format and the comparison with the printed pages.
        data.check(v.name, {calls});
    }
    data.finish();
    // This test has no fixture to clean up after it, so it resets the shared state itself.
    vpxtest::resetProgram();
}

} // namespace recordeddrawing
