// vorpalix-dicttool: makes and reads the program's encrypted dictionary databases.
//
//   vorpalix-dicttool wordnet  <wordnet-folder> <out.sqlite> [--limit N]
//   vorpalix-dicttool freedict <file.index> <file.dict[.dz]> <out.sqlite> [--limit N]
//   vorpalix-dicttool cedict   <all.js> <out.sqlite> [--limit N]
//   vorpalix-dicttool build    <lines.txt> <out.sqlite>     lines "word : meaning"
//   vorpalix-dicttool dump     <db.sqlite>                  the rows as "word : meaning"
//   vorpalix-dicttool text     <lines.txt> <out.txt>        the dictionary text file
//
// With --text, wordnet, freedict and cedict write the entries as lines "WORD : meaning" (UTF-8)
// instead of a database: the clue entry window's default dictionaries.
//
// Databases are written with the dictionary key setting; the key is never printed.
#include "dictdata/dictdatabase.h"
#include "dictdata/dicttextwriter.h"
#include "platform/savefile.h"
#include "tools/dicttool/sources.h"
#include "wordlists/listrules.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

#include <algorithm>
#include <cstdio>

namespace {

// Turns a source dictionary or a line file into an output file, or prints a database, as the first
// argument says. `main` has a reader fill a list of entries in full, then `WriteEntries` stores it
// as an encrypted database or as text lines. The output path is first opened for writing after
// reading has succeeded. Each command's result is the exit code: 0 for done, 1 for a failure told
// on stderr, 2 for arguments that fit no command.
int usage()
{
    std::fprintf(stderr,
                 "usage: vorpalix-dicttool wordnet <folder> <out.sqlite> [--limit N] [--text]\n"
                 "       vorpalix-dicttool freedict <index> <dict[.dz]> <out.sqlite> [--limit N] [--text]\n"
                 "       vorpalix-dicttool cedict <all.js> <out.sqlite> [--limit N] [--text]\n"
                 "       vorpalix-dicttool build <lines.txt> <out.sqlite>\n"
                 "       vorpalix-dicttool dump <db.sqlite>\n"
                 "       vorpalix-dicttool text <lines.txt> <out.txt>\n");
    return 2;
}

// The text goes through %s, so a percent sign in a path is printed and not read as a format.
void err(const QString& text) { std::fprintf(stderr, "vorpalix-dicttool: %s\n", qPrintable(text)); }

bool ReadLines(const QString& path, QStringList& lines)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        err(QStringLiteral("cannot read %1: %2").arg(path, f.errorString()));
        return false;
    }
    QString text = QString::fromUtf8(f.readAll());
    // CR LF must go first: with lone CRs replaced before it, each CR LF would become two line ends
    // and add an empty line.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    lines = text.split(QLatin1Char('\n'));
    // The newline that ends a file leaves an empty last piece: "a\nb\n" splits into a, b and "".
    // Only that one goes, so blank lines before it stay, and an empty file gives no lines.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return true;
}

int WriteEntryLines(const std::vector<DictSources::Entry>& entries, const QString& out)
{
    // One entry a line, whatever breaks a meaning held.
    QByteArray text;
    for (const auto& e : entries)
        text += (e.word + QStringLiteral(" : ") + WordLists::oneLine(e.meaning) + QLatin1Char('\n')).toUtf8();
    QString error;
    if (!platform::SaveFile::writeAll(out, text, error)) {
        err(error);
        return 1;
    }
    std::printf("%s: %zu entries\n", qPrintable(out), entries.size());
    return 0;
}

// Builds the database in memory and names `out` only at the export, so a failure before that
// leaves an existing file alone. The emptiness check comes before the choice of format and so
// covers text output too.
int WriteEntries(const std::vector<DictSources::Entry>& entries, const QString& out, bool asText = false)
{
    // An empty dictionary is no dictionary: the one already there stays.
    if (entries.empty()) {
        err(QStringLiteral("no entry to write: %1 is left as it was").arg(out));
        return 1;
    }
    if (asText)
        return WriteEntryLines(entries, out);
    DictDatabase db;
    // The order matters: the table needs the open database, and the inserts below share one
    // transaction. The chain stops at the first failure, which is the one `errorString` then
    // reports.
    if (!db.openMemory() || !db.createDictTable() || !db.beginTransaction()) {
        err(db.errorString());
        return 1;
    }
    for (const auto& e : entries)
        if (!db.insertEntry(e.word, e.meaning)) {
            err(db.errorString());
            return 1;
        }
    // The words of one script only, for a search that draws the words of one script.
    const bool scripts = std::any_of(entries.begin(), entries.end(),
                                     [](const auto& e) { return e.script != DictSources::Script::Both; });
    if (scripts) {
        if (!db.createScriptTable()) {
            err(db.errorString());
            return 1;
        }
        // Only words of a single script get a row. From an entry 記錄|记录, 记录 is marked simplified
        // and 記錄 traditional; a word that serves as both forms gets none.
        for (const auto& e : entries)
            if (e.script != DictSources::Script::Both
                && !db.insertScript(e.word, e.script == DictSources::Script::SimplifiedOnly
                                                ? DictDatabase::WordScript::SimplifiedOnly
                                                : DictDatabase::WordScript::TraditionalOnly)) {
                err(db.errorString());
                return 1;
            }
    }
    // The commit comes before the export, so that the file is made from finished data; if it
    // fails, no export is tried.
    if (!db.commitTransaction() || !db.exportEncrypted(out, DictKey::passphrase())) {
        err(db.errorString());
        return 1;
    }
    std::printf("%s: %zu entries\n", qPrintable(out), entries.size());
    return 0;
}

// The value after the first --limit at or after `from`, which callers set just past the output
// path. A missing or non-numeric value gives 0, and the readers take 0 or less as no limit.
int LimitArg(const QStringList& args, int from)
{
    for (int i = from; i + 1 < args.size(); ++i)
        if (args[i] == QLatin1String("--limit"))
            return args[i + 1].toInt();
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    // The program name, the command and one operand are the least a command needs (dump), so
    // `args[1]` and `args[2]` exist from here on.
    if (args.size() < 3)
        return usage();
    const QString cmd = args[1];
    const bool asText = args.contains(QStringLiteral("--text"));
    QString error;

    // Each command checks its own operand count; one that falls short matches no branch and ends
    // at the usage text.
    if (cmd == QLatin1String("wordnet") && args.size() >= 4) {
        std::vector<DictSources::Entry> entries;
        if (!DictSources::ReadWordNet(args[2], LimitArg(args, 4), entries, error)) {
            err(QStringLiteral("%1; %2 is left as it was").arg(error, args[3]));
            return 1;
        }
        return WriteEntries(entries, args[3], asText);
    }
    if (cmd == QLatin1String("freedict") && args.size() >= 5) {
        std::vector<DictSources::Entry> entries;
        // The case rule comes from the index file's name: freedict-tur-eng.index gives the Turkish
        // rule, so iki is stored as İKİ. A renamed index falls back to the common rule. The limit
        // picks words before those without a translation are dropped, so fewer than N may come
        // out.
        if (!DictSources::ReadFreeDict(args[2], args[3], LimitArg(args, 5), entries, error,
                                       DictSources::FreeDictCaseRule(args[2]))) {
            err(QStringLiteral("%1; %2 is left as it was").arg(error, args[4]));
            return 1;
        }
        return WriteEntries(entries, args[4], asText);
    }
    if (cmd == QLatin1String("cedict") && args.size() >= 4) {
        std::vector<DictSources::Entry> entries;
        DictSources::CedictCounts n;
        if (!DictSources::ReadCedict(args[2], LimitArg(args, 4), entries, error, &n)) {
            err(QStringLiteral("%1; %2 is left as it was").arg(error, args[3]));
            return 1;
        }
        // These counts cover the whole source, taken before --limit thins the list, so they can
        // exceed the number `WriteEntries` reports.
        std::printf("%d entries: %d words in simplified form, %d more in traditional form; forms left out: %d for "
                    "their characters, %d for their length, %d without a gloss, %d with every gloss left out; "
                    "%d with the meaning their pointers point to; "
                    "glosses left out: %d holding their own word, %d pointers, %d of Chinese characters only; "
                    "%d glosses kept without the part holding their own word; "
                    "%d glosses with their references written in pinyin\n",
                    n.entries, n.simplified, n.traditional, n.outOfShape, n.outOfLength, n.noGloss, n.noGlossLeft,
                    n.targetMeanings, n.ownWordGlosses, n.pointerGlosses, n.emptiedGlosses, n.ownWordCut,
                    n.rewrittenGlosses);
        return WriteEntries(entries, args[3], asText);
    }
    if (cmd == QLatin1String("build") && args.size() >= 4) {
        QStringList lines;
        if (!ReadLines(args[2], lines))
            return 1;
        // `EntriesFromLines` skips a line without a colon and keeps only what stands between the
        // first and second colon: "A : b: c" gives the meaning b.
        return WriteEntries(DictSources::EntriesFromLines(lines), args[3]);
    }
    if (cmd == QLatin1String("dump")) {
        DictDatabase db;
        if (!db.openEncrypted(args[2], DictKey::passphrase())) {
            err(QStringLiteral("Error connecting to the database: %1").arg(db.errorString()));
            return 1;
        }
        // The rows are read in full before any is printed, so a failed read leaves stdout empty.
        const auto lines = db.readLines();
        if (!lines) {
            err(QStringLiteral("Error: %1").arg(db.errorString()));
            return 1;
        }
        QTextStream out(stdout);
        for (const QString& l : *lines)
            out << l << '\n';
        return 0;
    }
    if (cmd == QLatin1String("text") && args.size() >= 4) {
        QStringList lines;
        if (!ReadLines(args[2], lines))
            return 1;
        QByteArray text;
        // Each line gets its line end, the last one too.
        for (const QString& l : DictTextWriter::LinesFor(lines))
            text += (l + QLatin1Char('\n')).toUtf8();
        if (!platform::SaveFile::writeAll(args[3], text, error)) {
            err(error);
            return 1;
        }
        return 0;
    }
    return usage();
}
