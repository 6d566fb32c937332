/*
 * Turns the text lines of the preferences file into the global settings. readLines fetches the
 * lines, and applyLines first puts the defaults in force, then overlays them line by line through
 * the Lines helper. Because the fallback passed for a number, flag or colour is the global's
 * present value, the defaults must be set before the first line is looked at. leadingNumber does
 * the number parsing here and for the preferences window's rules.
 */
#include "prefs/prefsreader.h"

#include "model/globals.h"
#include "prefs/prefsfile.h"
#include "wordlists/listrules.h"

#include <QFile>
#include <QRegularExpression>
#include <QTextStream>

namespace MainWindowPrefs {

namespace {

const QString kPasswordMark = QStringLiteral("b64:");

// The value of line n (1-based) when the file has it.
struct Lines {
    const QStringList& l;
    // Line numbers count from 1 while the list counts from 0. The limit of 50 holds here too, so a
    // longer list handed to applyLines has its extra lines ignored.
    bool has(int n) const { return n >= 1 && n <= l.size() && n <= 50; }
    QString text(int n) const { return has(n) ? l.at(n - 1) : QString(); }
    // A whole number within lo..hi, else the default.
    qint64 number(int n, qint64 lo, qint64 hi, qint64 def) const
    {
        qint64 v = 0;
        // A number out of range is replaced by the default, not moved to the nearest limit: a clue
        // size of 20 against 6..16 gives the default, not 16.
        if (!has(n) || !leadingNumber(l.at(n - 1), v) || v < lo || v > hi)
            return def;
        return v;
    }
    bool flag(int n, bool def) const
    {
        qint64 v = 0;
        if (!has(n) || !leadingNumber(l.at(n - 1), v)) {
            // "0.5" reads as 0, a false flag; only a line with no number at all is damaged.
            return def;
        }
        return v != 0;
    }
    QColor colour(int first, const QColor& def) const
    {
        // The three components fall back separately, so lines "10", "x", "30" give red 10, the
        // default's green and blue 30.
        return QColor(static_cast<int>(number(first, 0, 255, def.red())),
                      static_cast<int>(number(first + 1, 0, 255, def.green())),
                      static_cast<int>(number(first + 2, 0, 255, def.blue())));
    }
};

void setFixedSlots()
{
    using namespace Globals;
    // Slots 0, 9 and 10 hold constants; applyLines fills slots 1 to 8 from the print colours.
    ColourPit(0) = QColor(255, 255, 255);
    ColourPit(9) = QColor(200, 200, 200);
    ColourPit(10) = QColor(0, 0, 0);
}

} // namespace

bool leadingNumber(const QString& line, qint64& value)
{
    // The match is anchored at the start but not at the end: "12.7" gives 12 and " -3pt" gives -3,
    // while ".5" fails for want of a leading digit.
    static const QRegularExpression re(QStringLiteral("^\\s*([+-]?)(\\d+)"));
    const auto m = re.match(line);
    if (!m.hasMatch())
        return false;
    bool ok = false;
    // Digits too large for qint64 count as no number, and `value` is left untouched on failure.
    const qint64 v = m.captured(2).toLongLong(&ok);
    if (!ok)
        return false;
    value = m.captured(1) == QLatin1String("-") ? -v : v;
    return true;
}

QString protectPassword(const QString& password)
{
    if (password.isEmpty())
        return QString();
    // Base64 of the UTF-8 bytes is a single run of ASCII, so the password takes exactly one line
    // whatever characters it holds.
    return kPasswordMark + QString::fromLatin1(password.toUtf8().toBase64());
}

QString unprotectPassword(const QString& stored)
{
    if (!stored.startsWith(kPasswordMark))
        return stored;
    return WordLists::exactUtf8(QByteArray::fromBase64(stored.mid(kPasswordMark.size()).toLatin1()));
}

QStringList readLines(QIODevice& in)
{
    QTextStream ts(&in);
    ts.setEncoding(QStringConverter::Utf8);
    QStringList lines;
    while (lines.size() < 50 && !ts.atEnd())
        lines << ts.readLine();
    return lines;
}

void applyDefaults()
{
    using namespace Globals;
    // The shared defaults go first so that the start position and search time set below have the
    // last word.
    ApplyNoPreferencesDefaults();
    startpos = 0;
    searchtime = 2;
    setFixedSlots();
}

void applyLines(const QStringList& fileLines)
{
    using namespace Globals;
    // The defaults of a run without a file stand for every line the file lacks or garbles;
    // the puzzle type, word-list type and instructions are not the file's to change.
    const Integer keepWorksheet = worksheet;
    // applyDefaults may overwrite these globals, so their values are saved before the call and
    // restored after it. For blackouts and printfooter the saved value then serves as the
    // fallback.
    const Integer keepWordlisttype = wordlisttype;
    const QString keepFooterFlag = printfooter ? QStringLiteral("1") : QString();
    const Integer keepBlackouts = blackouts;
    applyDefaults();
    worksheet = keepWorksheet;
    wordlisttype = keepWordlisttype;
    blackouts = keepBlackouts;
    printfooter = !keepFooterFlag.isEmpty();

    const Lines in{fileLines};
    HeaderColour = in.colour(1, HeaderColour);
    InstructionColour = in.colour(4, InstructionColour);
    PuzzleColour = in.colour(7, PuzzleColour);
    WordlistHeadingColour = in.colour(10, WordlistHeadingColour);
    WordlistColour = in.colour(13, WordlistColour);
    BorderColour = in.colour(16, BorderColour);
    FooterColour = in.colour(19, FooterColour);
    BoxfillColour = in.colour(22, BoxfillColour);
    ColourPit(1) = HeaderColour;
    ColourPit(2) = InstructionColour;
    ColourPit(3) = PuzzleColour;
    ColourPit(4) = WordlistHeadingColour;
    ColourPit(5) = WordlistColour;
    ColourPit(6) = BorderColour;
    ColourPit(7) = FooterColour;
    ColourPit(8) = BoxfillColour;

    printborder = in.flag(25, printborder);
    printpuzzle = in.flag(26, printpuzzle);
    printclues = in.flag(27, printclues);
    printcolour = in.flag(28, printcolour);
    printpuzzcolour = in.flag(29, printpuzzcolour);
    printsolution = in.flag(30, printsolution);
    solution = printsolution ? 1 : 0;

    // A line that is present but empty clears the title; a missing line leaves the default.
    if (in.has(31))
        acrosstitle = in.text(31);
    if (in.has(32))
        downtitle = in.text(32);
    startpos = in.number(33, 0, 2, startpos);
    gposition = in.number(34, 0, 6, gposition);
    hints = in.number(35, 0, 3, hints);
    blackouts = in.number(36, 0, 3, blackouts);
    cluesize = in.number(37, 6, 16, cluesize);
    numbersize = in.number(38, 6, 10, numbersize);
    cluecolumns = in.number(39, 1, 2, cluecolumns);
    solutiontype = in.number(40, 0, 2, solutiontype);
    // A font needs a name.
    if (!in.text(41).trimmed().isEmpty())
        cluefont = in.text(41);
    if (!in.text(42).trimmed().isEmpty())
        titlefont = in.text(42);
    scaletofit = in.number(43, 0, 1, scaletofit);
    borderthickness = in.number(44, 1, 4, borderthickness);
    headingtype = in.number(45, 0, 3, headingtype);
    titlesize = in.number(46, 16, 32, titlesize);
    if (in.has(47)) {
        footer = in.text(47);
        // The footer flag has no line of its own: a footer text switches it on, and an empty one
        // leaves it as it was before the call.
        if (!footer.isEmpty())
            printfooter = true;
    }
    if (in.has(48))
        Playerpassword = unprotectPassword(in.text(48));
    // An unknown or missing word matches no entry and leaves both search-time globals at their
    // defaults. A match keeps the file's spelling, so "quick" stays "quick" with a time of 2.
    const QString word = in.text(49);
    static const struct {
        const char* word;
        Integer time;
    } kTimes[] = {{"Quick", 2}, {"Medium", 20}, {"Long", 100}};
    for (const auto& t : kTimes) {
        if (word.compare(QLatin1String(t.word), Qt::CaseInsensitive) == 0) {
            tempsearchtime = word;
            searchtime = t.time;
        }
    }
    if (in.has(50))
        PrintLanguage = in.text(50);
}

} // namespace MainWindowPrefs
