// A real print job into a PDF file, read back with the poppler tools: texts per page, their
// places, the embedded fonts, and a picture of the first page.
#include "print/print_fixture.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace printtest;

namespace {

QString pdfToolOutput(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    p.waitForFinished(20000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

QString pageText(const QString& pdf, int page)
{
    return pdfToolOutput(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-f"), QString::number(page),
                                             QStringLiteral("-l"), QString::number(page), pdf, QStringLiteral("-")});
}

// Left edge of the first word `word` on the page, from pdftotext's word boxes; -1 if absent.
double wordLeft(const QString& pdf, int page, const QString& word)
{
    const QString xml = pdfToolOutput(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-f"), QString::number(page),
                                                          QStringLiteral("-l"), QString::number(page), pdf, QStringLiteral("-")});
    const QRegularExpression re(QStringLiteral("<word xMin=\"([0-9.]+)\"[^>]*>%1</word>").arg(QRegularExpression::escape(word)));
    const auto m = re.match(xml);
    return m.hasMatch() ? m.captured(1).toDouble() : -1;
}

using PdfTest = PrintTest;

TEST_F(PdfTest, TwoPuzzleSheetsAndASolutionReadBack)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("puzzle.pdf"));
    longList(60);
    Globals::instructions = QStringLiteral("Solve the clues and write the answers in the grid.");
    Globals::printsolution = true;
    Globals::solutiontype = 2; // the answers as text alone fit on the one solution sheet
    const auto sheets = print(platform::DialogAnswer::print(pdf));
    ASSERT_EQ(sheets.size(), 3u);
    ASSERT_TRUE(QFile::exists(pdf));

    const QString info = pdfToolOutput(QStringLiteral("pdfinfo"), {pdf});
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+3")))) << info;
    EXPECT_TRUE(info.contains(QStringLiteral("612 x 792 pts"))) << info;

    const QString one = pageText(pdf, 1);
    for (const char* t : {"Crossword Puzzle", "Solve the clues", "Across", "Down", "Clue 1 that is", "Clue 2 that is", "Page 1"})
        EXPECT_TRUE(one.contains(QLatin1String(t))) << t;
    EXPECT_FALSE(one.contains(QStringLiteral("Page 2")));
    const QString two = pageText(pdf, 2);
    EXPECT_TRUE(two.contains(QStringLiteral("Page 2")));
    EXPECT_TRUE(two.contains(QStringLiteral("Clue 60 that is")));
    EXPECT_FALSE(two.contains(QStringLiteral("Across")));
    const QString three = pageText(pdf, 3);
    EXPECT_TRUE(three.contains(QStringLiteral("Solution")));
    EXPECT_FALSE(three.contains(QStringLiteral("Page ")));

    // Places as laid out, within a unit: the clue columns and the centred footer.
    EXPECT_NEAR(wordLeft(pdf, 1, QStringLiteral("Across")), 64, 1);
    EXPECT_NEAR(wordLeft(pdf, 1, QStringLiteral("Down")), 333, 1);
    const auto footer = findText(sheets[1], QStringLiteral("Page 2"));
    ASSERT_TRUE(footer);
    EXPECT_NEAR(wordLeft(pdf, 2, QStringLiteral("Page")), footer->x, 1);

    const QString fonts = pdfToolOutput(QStringLiteral("pdffonts"), {pdf});
    EXPECT_TRUE(fonts.contains(QStringLiteral("LiberationSans"))) << fonts;
    for (const QString& line : fonts.split(QLatin1Char('\n')).mid(2)) {
        if (!line.trimmed().isEmpty()) {
            EXPECT_TRUE(line.contains(QRegularExpression(QStringLiteral("TrueType\\s+\\S+\\s+yes\\s")))) << "embedded: " << line;
        }
    }

    // A picture of the first page for the documentation, made in the build tree.
    const QString out = QStringLiteral(VPX_BINARY_DIR "/docs-out");
    QDir().mkpath(out);
    pdfToolOutput(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("96"), QStringLiteral("-f"),
                                     QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"), QStringLiteral("-singlefile"),
                                     pdf, out + QStringLiteral("/print-crossword-page1")});
    EXPECT_TRUE(QFile::exists(out + QStringLiteral("/print-crossword-page1.png")));
}

} // namespace
