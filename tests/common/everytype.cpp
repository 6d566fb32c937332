#include "common/everytype.h"

#include "model/fill.h"
#include "model/globals.h"
#include "platform/dialogs.h"
#include "platform/printer.h"
#include "platform/random.h"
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
        const qsizetype at = line.indexOf(QStringLiteral(" : "));
        if (at < 0)
            out.append({line.trimmed(), QString()});
        else
            out.append({line.left(at).trimmed(), line.mid(at + 3).trimmed()});
    }
    return out;
}

namespace {

// The options a print dialog leaves for a plain printout with a footer.
void printOptions(const Type& type)
{
    using namespace Globals;
    printpuzzle = true;
    printclues = true;
    printsolution = false;
    printfooter = true;
    printborder = false;
    PrintDate = false;
    printpuzzcolour = false;
    footer = QStringLiteral("Every type: %1").arg(QLatin1String(type.title));
    Puzzletitle = QLatin1String(type.title);
    instructions = QStringLiteral("Solve the puzzle with the words about the weather.");
    titlefont = QStringLiteral("Arial");
    titlesize = 20;
    cluefont = QStringLiteral("Arial");
    cluesize = 12;
    cluecolumns = 2;
    wordlisttype = 1;
    answerlength = true;
    acrosstitle = QStringLiteral("Across");
    downtitle = QStringLiteral("Down");
    PrintLanguage = QStringLiteral("Default");
    numbersize = 8;
    puzzlefont = QStringLiteral("Arial");
    lettercase = 1;
    flettercase = 1;
    preview = 0;
    solution = 0;
    solutiontype = 0;
}

// The second grid's words: the placed words (with their clues) or the whole input list.
void secondList(bool placedWords, bool withClues)
{
    using namespace Globals;
    const Integer n = placedWords ? totalwords : wcnt;
    for (Integer i = 0; i <= fwords.ubound(); ++i) {
        fwords(i).clear();
        fclues(i).clear();
        flist(i).clear();
    }
    for (Integer k = 1; k <= n; ++k) {
        fwords(k) = placedWords ? list(k) : words(k);
        if (placedWords || withClues)
            fclues(k) = placedWords ? clist(k) : clues(k);
        if (placedWords)
            flist(k) = list(k);
    }
    fwcnt = n;
    if (placedWords)
        ftotalwords = n;
}

// The first placed word whose letters the other words can spell, as the jumbles ask.
void secretWord()
{
    using namespace Globals;
    for (Integer k = 1; k <= ftotalwords; ++k) {
        Jumbleword = flist(k);
        JumbleClue = fclues(k);
        if (JumbleChoice::accepted())
            return;
    }
}

} // namespace

void prepare(PuzzlePages& pages, const Type& type, const QList<Entry>& entries, const platform::PicturePtr& cartoon)
{
    using namespace Globals;
    platform::Random::instance().seed(static_cast<quint32>(20 + type.code));
    xzone = 25;
    yzone = 20;
    wordir(0) = 2;
    wordir(1) = 4;
    wordir(2) = 8;
    Lines = 2;
    level = 1;
    pad = QStringLiteral("     ");
    newbmp = 2;
    wordplacement = 0;
    srego = false;
    sarego = false;
    pages.fillletters();
    printOptions(type);
    wcnt = 0;
    for (const Entry& e : entries) {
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
    switch (type.code) {
    case 3:
        currentclueless = 1;
        secondList(false, false);
        ftotalwords = totalwords;
        fxzone = xzone;
        fyzone = yzone;
        break;
    case 5:
        secondList(false, false);
        fxzone = fyzone = 15;
        SetFwords();
        break;
    case 6:
        secondList(false, true);
        ftotalwords = totalwords;
        fxzone = fyzone = 18;
        SetFwords();
        break;
    case 7:
        secondList(false, false);
        fxzone = 20;
        fyzone = 8;
        SetFwords();
        break;
    case 8:
    case 9:
    case 10:
    case 12:
        secondList(true, true);
        secretWord();
        Jumbleart = cartoon;
        break;
    case 2:
    case 4:
    case 11:
    case 13:
    case 15: secondList(true, true); break;
    default: break;
    }
}

Sheets record(PuzzlePages& pages)
{
    platform::Dialogs::script(platform::DialogAnswer::print(QString()));
    pages.PrintGPage();
    platform::Dialogs::clear();
    return platform::PrintJob::recordedSheets();
}

bool writePdf(const Sheets& sheets, const QString& path)
{
    QPdfWriter writer(path);
    writer.setResolution(72);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF(), QPageLayout::Point));
    writer.setCreator(QStringLiteral("Vorpalix"));
    QPainter p;
    bool first = true;
    for (const auto& sheet : sheets) {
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
