/*
 * Takes a word list through a whole print run for one puzzle type at a time and turns the result
 * into PDF pages. prepare() sets the shared Globals state and builds the print description,
 * record() runs the page routines on it and collects their drawing operations, and writePdf()
 * replays those onto paper. The puzzle itself travels through Globals and not through the
 * arguments, so a type's record() belongs straight after its prepare(), before another type's
 * setup replaces that state.
 */
#include "common/everytype.h"

#include "model/fill.h"
#include "model/globals.h"
#include "platform/dialogs.h"
#include "platform/printer.h"
#include "platform/random.h"
#include "print/printrequest.h"
#include "print/puzzlepages.h"
#include "puzzles/jumblechoice.h"

#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace EveryType {

const std::vector<Type>& types()
{
    // Codes are not positions: 14 is absent, so Word Scramble, code 15, sits at index 13.
    static const std::vector<Type> all{
        {1, "Crossword"},          {2, "Communicative Crossword"}, {3, "Clueless Crossword"},
        {4, "No Peeky Crossword"}, {5, "Find-A-Word"},             {6, "Clue Find-A-Word"},
        {7, "Circle Find-A-Word"}, {8, "Word Jumble"},             {9, "Clue Jumble"},
        {10, "Cartoon Jumble"},    {11, "Word Match"},             {12, "Code Words"},
        {13, "Word Definitions"},  {15, "Word Scramble"},
    };
    return all;
}

QList<Entry> readList(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QList<Entry> out;
    const QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        if (line.trimmed().isEmpty())
            continue;
        // The first separator splits the line, so "RAIN : wet : cold" gives the word "RAIN" and
        // the clue "wet : cold".
        const qsizetype at = line.indexOf(QStringLiteral(" : "));
        if (at < 0)
            out.append({line.trimmed(), QString()});
        else
            out.append({line.left(at).trimmed(), line.mid(at + 3).trimmed()});
    }
    return out;
}

void setUp(PuzzlePages& pages, const Type& type, const QList<Entry>& entries)
{
    using namespace Globals;
    // Seeded before the steps that may draw random numbers, so a type repeats from run to run;
    // Word Jumble, code 8, gets seed 28.
    platform::Random::instance().seed(static_cast<quint32>(20 + type.code));
    // What the window's start-up and a new puzzle leave on the reset state.
    xzone = 25;
    yzone = 20;
    wordir(0) = 2;
    wordir(1) = 4;
    wordir(2) = 8;
    Lines = 2;
    level = 1;
    lettercase = 1;
    pad = QStringLiteral("     ");
    newbmp = 2;
    wordplacement = 0;
    srego = false;
    sarego = false;
    pages.fillletters();
    wcnt = 0;
    for (const Entry& e : entries) {
        // Entries past the upper bound of words are dropped; wcnt is both the count and the last
        // index filled, from 1.
        if (wcnt >= words.ubound())
            break;
        ++wcnt;
        words(wcnt) = e.word;
        clues(wcnt) = e.clue;
    }
    startpos = 1;
    regen = 1;
    resetwords2();
    worksheet = type.code;
    Pworksheet = type.code;
}

PrintRequest::PrintOptions options(const Type& type, const platform::PicturePtr& cartoon)
{
    // secretWord stays unset here because it depends on the prepared lists; prepare() fills it in.
    PrintRequest::PrintOptions o;
    o.title = QLatin1String(type.title);
    o.instructions = QStringLiteral("Solve the puzzle with the words about the weather.");
    o.solution = false;
    o.border = false;
    o.date = false;
    o.footer = true;
    o.footerText = QStringLiteral("Every type: %1").arg(QLatin1String(type.title));
    o.titleSize = 20;
    o.acrossTitle = QStringLiteral("Across");
    o.downTitle = QStringLiteral("Down");
    o.solutionType = 0;
    o.cartoon = cartoon;
    return o;
}

namespace {

bool jumbleFamily(int code) { return code == 8 || code == 9 || code == 10 || code == 12; }

// The first placed word whose letters the other words can spell, as the jumbles ask.
QString acceptedSecretWord()
{
    using namespace Globals;
    for (Integer k = 1; k <= ftotalwords; ++k) {
        // accepted() takes no argument, so each candidate is handed to it through Jumbleword,
        // which the caller must restore.
        Jumbleword = flist(k);
        if (JumbleChoice::accepted())
            return flist(k);
    }
    return QString();
}

} // namespace

QString secretWord(const Type& type)
{
    if (!jumbleFamily(type.code))
        return QString();
    const QString kept = Globals::Jumbleword;
    const QString word = acceptedSecretWord();
    Globals::Jumbleword = kept;
    return word;
}

PrintRequest::PrintDescription prepare(PuzzlePages& pages, const Type& type, const QList<Entry>& entries,
                                       const platform::PicturePtr& cartoon)
{
    setUp(pages, type, entries);
    PrintRequest::PrintOptions o = options(type, cartoon);
    PrintRequest::PrintDescription d =
        PrintRequest::preparePrint(type.code, PrintRequest::PrintLists::ofCrossword(type.code), o);
    // The search for a secret word reads flist and ftotalwords, so it follows the first
    // preparation; the second one then carries the word into the description.
    if (jumbleFamily(type.code)) {
        o.secretWord = secretWord(type);
        d = PrintRequest::preparePrint(type.code, PrintRequest::PrintLists::handedOver(), o);
    }
    return d;
}

Sheets record(PuzzlePages& pages, const PrintRequest::PrintDescription& print)
{
    // The answer is scripted before PrintGPage() runs, and cleared afterwards so that it cannot
    // serve a later print.
    platform::Dialogs::script(platform::DialogAnswer::print(QString()));
    pages.PrintGPage(print);
    platform::Dialogs::clear();
    return platform::PrintJob::recordedSheets();
}

bool writePdf(const Sheets& sheets, const QString& path)
{
    QPdfWriter writer(path);
    // At 72 dots per inch a pixel is a point, so Letter, 8.5 by 11 inches, matches the 612 by 792
    // surface below.
    writer.setResolution(72);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF(), QPageLayout::Point));
    writer.setCreator(QStringLiteral("Vorpalix"));
    QPainter p;
    bool first = true;
    for (const auto& sheet : sheets) {
        // Beginning the painter already opens the first page, so newPage() is only for later
        // sheets: three sheets need two calls. With no sheets the painter never begins and the
        // result is false.
        if (first) {
            if (!p.begin(&writer))
                return false;
            p.setRenderHint(QPainter::TextAntialiasing, true);
            first = false;
        } else {
            writer.newPage();
        }
        platform::Graphics g(&p, 612, 792);
        g.setRecording(false);
        g.replay(sheet);
    }
    if (p.isActive())
        p.end();
    return !first;
}

} // namespace EveryType
