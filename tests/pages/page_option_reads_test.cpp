// The page and sheet routines read a print's settings from its description, never from the
// shared settings the print dialogs write: a read of one of those globals in a file of print/ or
// puzzles/ is refused, naming the file, the line and the setting. The print request (which turns
// the dialog's settings into the description and writes them back) and the default texts the
// dialogs show (which read and write what the dialogs show) are the files that may.
//
// The sources are read as text: comments and literals are left out, a name reached as a member
// (o.footer, page->level) or in another scope (Page::Footer) is not the global, one written
// (hints = 0) is not read. VPX_COUNT_OPTION_READS=1 prints the reads by file, of the tree at
// VPX_OPTION_READS_ROOT when that is set (a checkout of another commit) instead of this one.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <cstdio>
#include <map>
#include <set>
#include <vector>

namespace pageoptionreads {

// The shared settings a print dialog (or the print request for it) writes and a printed page
// would read.
const std::set<QString>& optionGlobals()
{
    static const std::set<QString> names = {
        QStringLiteral("Puzzletitle"), QStringLiteral("instructions"), QStringLiteral("printpuzzle"),
        QStringLiteral("printclues"), QStringLiteral("printsolution"), QStringLiteral("solution"),
        QStringLiteral("printwordlist"), QStringLiteral("printborder"), QStringLiteral("printfooter"),
        QStringLiteral("PrintDate"), QStringLiteral("printpuzzcolour"), QStringLiteral("printcolour"),
        QStringLiteral("answerlength"), QStringLiteral("printjumblesolclue"), QStringLiteral("wordlisttype"),
        QStringLiteral("hints"), QStringLiteral("cluecolumns"), QStringLiteral("blackouts"),
        QStringLiteral("lettercase"), QStringLiteral("flettercase"), QStringLiteral("direction"),
        QStringLiteral("level"), QStringLiteral("cmess"), QStringLiteral("message"), QStringLiteral("Wordlistlines"),
        QStringLiteral("Communicative"), QStringLiteral("JumbleClue"), QStringLiteral("Caption"),
        QStringLiteral("Jumbleart"), QStringLiteral("Lines"), QStringLiteral("PrintLanguage"), QStringLiteral("footer"),
        QStringLiteral("titlefont"), QStringLiteral("cluefont"), QStringLiteral("puzzlefont"),
        QStringLiteral("titlesize"), QStringLiteral("cluesize"), QStringLiteral("numbersize"),
        QStringLiteral("acrosstitle"), QStringLiteral("downtitle"), QStringLiteral("solutiontype"),
    };
    return names;
}

// The files of the page folders that may read them.
bool mayRead(const QString& relative)
{
    static const QStringList allowed = {QStringLiteral("src/print/printrequest.cpp"),
                                        QStringLiteral("src/print/printrequest.h"),
                                        QStringLiteral("src/print/instruct.cpp")};
    return allowed.contains(relative);
}

struct Read {
    QString file;
    int line;
    QString name;
};

struct Token {
    QString text;
    int line;
};

// The source's tokens: identifiers, "::", "->" and single characters; comments, string and
// character literals left out.
std::vector<Token> tokens(const QString& src)
{
    std::vector<Token> out;
    int line = 1;
    const qsizetype n = src.size();
    for (qsizetype i = 0; i < n;) {
        const QChar c = src[i];
        if (c == QLatin1Char('\n')) {
            ++line;
            ++i;
        } else if (c.isSpace()) {
            ++i;
        } else if (src.mid(i, 2) == QLatin1String("//")) {
            while (i < n && src[i] != QLatin1Char('\n'))
                ++i;
        } else if (src.mid(i, 2) == QLatin1String("/*")) {
            const qsizetype end = src.indexOf(QLatin1String("*/"), i + 2);
            const qsizetype stop = end < 0 ? n : end + 2;
            line += static_cast<int>(src.mid(i, stop - i).count(QLatin1Char('\n')));
            i = stop;
        } else if (c == QLatin1Char('R') && src.mid(i, 2) == QLatin1String("R\"")) {
            const qsizetype open = src.indexOf(QLatin1Char('('), i);
            const QString close = QLatin1Char(')') + src.mid(i + 2, open - i - 2) + QLatin1Char('"');
            const qsizetype end = src.indexOf(close, open);
            const qsizetype stop = end < 0 ? n : end + close.size();
            line += static_cast<int>(src.mid(i, stop - i).count(QLatin1Char('\n')));
            i = stop;
        } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            qsizetype j = i + 1;
            while (j < n && src[j] != c && src[j] != QLatin1Char('\n'))
                j += src[j] == QLatin1Char('\\') ? 2 : 1;
            i = j + 1;
        } else if (c.isLetter() || c == QLatin1Char('_')) {
            qsizetype j = i;
            while (j < n && (src[j].isLetterOrNumber() || src[j] == QLatin1Char('_')))
                ++j;
            out.push_back({src.mid(i, j - i), line});
            i = j;
        } else if (c.isDigit()) {
            // A number, its suffixes and digit separators with it (0x1Fu, 1'000).
            qsizetype j = i;
            while (j < n && (src[j].isLetterOrNumber() || src[j] == QLatin1Char('.') || src[j] == QLatin1Char('\'')))
                ++j;
            i = j;
        } else if (src.mid(i, 2) == QLatin1String("::") || src.mid(i, 2) == QLatin1String("->")) {
            out.push_back({src.mid(i, 2), line});
            i += 2;
        } else {
            out.push_back({QString(c), line});
            ++i;
        }
    }
    return out;
}

// The reads of the settings' globals in one source: a name of the set standing alone or
// qualified by Globals:: (or G::), and not written by a plain assignment.
std::vector<Read> readsIn(const QString& file, const QString& src)
{
    std::vector<Read> out;
    const std::vector<Token> t = tokens(src);
    for (size_t i = 0; i < t.size(); ++i) {
        if (!optionGlobals().count(t[i].text))
            continue;
        const QString before = i > 0 ? t[i - 1].text : QString();
        if (before == QLatin1String(".") || before == QLatin1String("->"))
            continue;
        if (before == QLatin1String("::")) {
            const QString scope = i > 1 ? t[i - 2].text : QString();
            if (scope != QLatin1String("Globals") && scope != QLatin1String("G"))
                continue;
        }
        const bool assigned = i + 1 < t.size() && t[i + 1].text == QLatin1String("=")
                              && !(i + 2 < t.size() && t[i + 2].text == QLatin1String("="));
        if (assigned)
            continue;
        out.push_back({file, t[i].line, t[i].text});
    }
    return out;
}

// Every read in the .cpp and .h files of src/print and src/puzzles under `root`, but in the
// files that may.
std::vector<Read> pageReads(const QString& root)
{
    std::vector<Read> out;
    for (const char* folder : {"src/print", "src/puzzles"}) {
        QDirIterator it(root + QLatin1Char('/') + QLatin1String(folder), {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                        QDir::Files, QDirIterator::Subdirectories);
        QStringList files;
        while (it.hasNext())
            files << it.next();
        files.sort();
        for (const QString& path : files) {
            const QString relative = QDir(root).relativeFilePath(path);
            if (mayRead(relative))
                continue;
            QFile f(path);
            if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
                ADD_FAILURE() << "cannot read " << path.toStdString();
                continue;
            }
            const std::vector<Read> reads = readsIn(relative, QString::fromUtf8(f.readAll()));
            out.insert(out.end(), reads.begin(), reads.end());
        }
    }
    return out;
}

std::string listed(const std::vector<Read>& reads)
{
    std::string out;
    for (const Read& r : reads)
        out += "\n  " + r.file.toStdString() + ":" + std::to_string(r.line) + ": Globals::" + r.name.toStdString();
    return out;
}

void printCounts(const std::vector<Read>& reads)
{
    if (!qEnvironmentVariableIsSet("VPX_COUNT_OPTION_READS"))
        return;
    std::map<QString, int> byFile;
    for (const Read& r : reads)
        ++byFile[r.file];
    for (const auto& [file, n] : byFile)
        std::printf("%5d %s\n", n, qPrintable(file));
    std::printf("%5zu reads in %zu files\n", reads.size(), byFile.size());
}

TEST(PageOptionReads, NoPageReadsAPrintSettingFromTheGlobals)
{
    const QString other = qEnvironmentVariable("VPX_OPTION_READS_ROOT");
    const std::vector<Read> reads = pageReads(other.isEmpty() ? QStringLiteral(VPX_SOURCE_DIR) : other);
    printCounts(reads);
    EXPECT_TRUE(reads.empty()) << "a page reads a print setting from the globals, not from its description:"
                               << listed(reads);
}

// The check on a small tree of planted pages: the reads planted there are found, in each form
// (qualified, bare under a using-directive), and nothing else is.
TEST(PageOptionReads, APlantedReadIsRefusedNamingTheFile)
{
    const std::vector<Read> reads = pageReads(QStringLiteral(VPX_TEST_DATA "/pageoptions"));
    std::vector<std::string> found;
    for (const Read& r : reads)
        found.push_back(r.file.toStdString() + ":" + std::to_string(r.line) + ":" + r.name.toStdString());
    const std::vector<std::string> planted = {
        "src/print/planted_clues.cpp:9:cluesize",
        "src/puzzles/planted_bare.cpp:10:printclues",
        "src/puzzles/planted_bare.cpp:11:hints",
    };
    EXPECT_EQ(found, planted) << listed(reads);
}

TEST(PageOptionReads, MembersScopesWritesCommentsAndLiteralsAreNoReads)
{
    const QString src = QStringLiteral(
        "// Globals::cluesize in a comment\n"
        "/* printclues\n hints */\n"
        "int a = o.clueSize + d.hints + page->level + Page::footer + PrintOptions::solution;\n"
        "const char* s = \"cluesize printclues\";\n"
        "Globals::hints = 0;\n"
        "hints = 2;\n"
        "bool same = hints == 1;\n"
        "auto r = R\"(cluesize)\";\n"
        "x = Globals::cluesize;\n");
    const std::vector<Read> reads = readsIn(QStringLiteral("x.cpp"), src);
    ASSERT_EQ(reads.size(), 2u) << listed(reads);
    EXPECT_EQ(reads[0].name, QStringLiteral("hints"));
    EXPECT_EQ(reads[0].line, 8);
    EXPECT_EQ(reads[1].name, QStringLiteral("cluesize"));
    EXPECT_EQ(reads[1].line, 10);
}

} // namespace pageoptionreads
