// The dictionary tool's outputs on a disk that fills part-way: the tool runs under a file-size
// limit of half what it writes (SIGXFSZ ignored), over an output that is there already. It
// fails, says why, reports no success, and leaves the old output byte for byte with nothing
// beside it; the same run without the limit writes the whole output.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

namespace dicttooldisktest {

QByteArray bytesAt(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void put(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

QStringList namesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

struct ToolRun {
    int exitCode = -1;
    QString out, err;
};

// The tool with `args`; no file it writes grows past `limit` bytes (0: no limit).
ToolRun runTool(const QStringList& args, qint64 limit)
{
    QProcess p;
    if (limit > 0)
        p.setChildProcessModifier([limit] {
            std::signal(SIGXFSZ, SIG_IGN);
            struct rlimit r {};
            getrlimit(RLIMIT_FSIZE, &r);
            r.rlim_cur = static_cast<rlim_t>(limit);
            setrlimit(RLIMIT_FSIZE, &r);
        });
    p.start(QStringLiteral(VPX_BINARY_DIR "/vorpalix-dicttool"), args);
    EXPECT_TRUE(p.waitForFinished(60000));
    ToolRun run;
    run.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    run.out = QString::fromUtf8(p.readAllStandardOutput());
    run.err = QString::fromUtf8(p.readAllStandardError());
    return run;
}

// Lines "word : meaning" of sixty words made of letters only.
QByteArray entryLines()
{
    QByteArray lines;
    for (int i = 0; i < 60; ++i)
        lines += QByteArray("ka") + char('a' + i % 26) + char('a' + i / 26) + "lo : the meaning of word number "
                 + QByteArray::number(i) + "\n";
    return lines;
}

QByteArray cedictData()
{
    QByteArray data = "export default {\"all\":[";
    for (int i = 0; i < 60; ++i)
        data += QByteArray(i ? "," : "") + "[\"\xE4\xB8\xAD" + QString(QChar(0x4E00 + i)).toUtf8() + "\",\"\xE4\xB8\xAD"
                + QString(QChar(0x4E00 + i)).toUtf8() + "\",\"zhong1 yi1\",\"the meaning of entry "
                + QByteArray::number(i) + "\",[],[]]";
    return data + "],\"variantLookup\":[],\"classifierLookup\":[]}\n";
}

TEST(DictToolOnAFullDisk, EachOutputIsToldAndTheOldOneKept)
{
    struct Case {
        const char* name;
        const char* output;
        // The arguments before the output, and after it.
        QStringList before, after;
        bool reasonNamesTheFile; // the save file's own reason (a database says the engine's)
    };
    QTemporaryDir tmp;
    const QDir dir(tmp.path());
    const QString lines = dir.filePath("lines.txt"), js = dir.filePath("all.js");
    put(lines, entryLines());
    put(js, cedictData());
    const Case cases[] = {
        {"a database", "out/dict.sqlite", {"build", lines}, {}, false},
        {"the entries as text", "out/dict.txt", {"cedict", js}, {"--text"}, true},
        {"a dictionary text file", "out/dict.txt", {"text", lines}, {}, true},
    };
    const QByteArray old = QByteArray("the dictionary the build wrote last time\n").repeated(4);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir outDir;
        const QString output = QDir(outDir.path()).filePath(QFileInfo(c.output).fileName());
        put(output, old);
        const QStringList args = c.before + QStringList{output} + c.after;

        const ToolRun whole = runTool(args, 0);
        ASSERT_EQ(whole.exitCode, 0) << whole.err.toStdString();
        const qint64 size = QFileInfo(output).size();
        ASSERT_NE(bytesAt(output), old);
        ASSERT_GT(size, 2 * old.size()) << "the limit falls past the old file's end";

        put(output, old);
        const ToolRun cut = runTool(args, size / 2);
        EXPECT_EQ(cut.exitCode, 1) << cut.err.toStdString();
        EXPECT_FALSE(cut.out.contains(QStringLiteral("entries\n"))) << "no success is reported: " << cut.out.toStdString();
        if (c.reasonNamesTheFile) {
            EXPECT_TRUE(cut.err.contains(QStringLiteral("The file %1 could not be written: File too large.").arg(output)))
                << cut.err.toStdString();
        } else {
            EXPECT_FALSE(cut.err.trimmed().isEmpty());
        }
        EXPECT_TRUE(bytesAt(output) == old) << "the old output byte for byte";
        EXPECT_EQ(namesIn(outDir.path()), QStringList{QFileInfo(output).fileName()}) << "nothing beside it";
    }
}

} // namespace dicttooldisktest
