// The Help menu's documents as the build writes them into the resources folder: the English
// manual and the sample printouts, read back with poppler, made again byte for byte, and
// handed to the system's viewer by the Help menu's items.
#include "common/testing.h"
#include "common/weatherlist.h"
#include "tools/common/pdfoutput.h"
#include "tools/pdftools.h"

#include "mainwindow/mainwindow1.h"
#include "mainwindow/menu_bar.h"
#include "mainwindow/menu_commands.h"
#include "platform/dialogs.h"
#include "platform/system.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUrl>

#include <algorithm>
#include <map>

namespace {

using vpxtest::kResources;

// Every puzzle type a teacher can make from the menus, by the name the program gives it.
const QStringList kTypes{
    QStringLiteral("Crossword"),          QStringLiteral("Communicative Crossword"),
    QStringLiteral("Clueless Crossword"), QStringLiteral("No Peeky Crossword"),
    QStringLiteral("Find-A-Word"),        QStringLiteral("Clue Find-A-Word"),
    QStringLiteral("Circle Find-A-Word"), QStringLiteral("Word Jumble"),
    QStringLiteral("Clue Jumble"),        QStringLiteral("Cartoon Jumble"),
    QStringLiteral("Word Match"),         QStringLiteral("Code Words"),
    QStringLiteral("Word Definitions"),
};

using testing_weather::kWeather;

using vpxtest::contents;

// The tool's exit code (-1 when it did not end by itself); what it wrote on its standard error
// into `errors` when asked.
int runTool(const QString& tool, const QStringList& args, QString* errors = nullptr)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(VPX_BINARY_DIR "/") + tool, args);
    if (!p.waitForFinished(240000))
        return -1;
    if (errors)
        *errors = QString::fromUtf8(p.readAllStandardError());
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

TEST(HelpFiles, TheManualCoversEveryPuzzleTypeAndItsChapters)
{
    const QString manual = kResources + QStringLiteral("Divevude.pdf");
    ASSERT_TRUE(QFile::exists(manual));
    const int pages = pdftools::pageCount(manual);
    EXPECT_GE(pages, 12) << "a manual of a dozen pages or more";
    EXPECT_LE(pages, 60);
    // Every type a teacher can make is described (the chapters and sections are checked
    // against the Markdown's headings by the outline's test).
    const QString text = pdftools::pages(manual, pages).join(QLatin1Char('\n')).simplified();
    for (const QString& type : kTypes)
        EXPECT_TRUE(text.contains(type, Qt::CaseInsensitive)) << type.toStdString();
    // The pictures are in it: the first page carries the program's hat.
    EXPECT_TRUE(pdftools::run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), manual})
                    .contains(QStringLiteral("image")));
    pdftools::writeDocsPicture(manual, 1, QStringLiteral("manual-page1"), 80);
    pdftools::writeDocsPicture(manual, 2, QStringLiteral("manual-page2"), 80);
}

// A solution page carries "Solution" under its title; each type's first puzzle page the
// sample's footer.
bool solutionPage(const QString& page)
{
    QStringList lines;
    for (const QString& l : page.split(QLatin1Char('\n')))
        if (!l.trimmed().isEmpty())
            lines << l.trimmed();
    return lines.size() >= 2 && lines[1] == QLatin1String("Solution");
}

QString footerType(const QString& page)
{
    static const QRegularExpression footer(QStringLiteral("Vorpalix sample: ([^\n]*?)\\s*$"),
                                           QRegularExpression::MultilineOption);
    const auto m = footer.match(page);
    return m.hasMatch() ? m.captured(1).trimmed() : QString();
}

// The line after `heading` on the page, or an empty text.
QString lineAfter(const QString& page, const QString& heading)
{
    QStringList lines;
    for (const QString& l : page.split(QLatin1Char('\n')))
        if (!l.trimmed().isEmpty())
            lines << l.simplified();
    const qsizetype at = lines.indexOf(heading);
    return at >= 0 && at + 1 < lines.size() ? lines[at + 1] : QString();
}

bool isSampleClue(const QString& text)
{
    return std::any_of(std::begin(kWeather), std::end(kWeather),
                       [&](const auto& e) { return text == QLatin1String(e.second); });
}

TEST(HelpFiles, TheSamplesHoldAPuzzleAndASolutionPageOfEveryTypeATeacherCanMake)
{
    const QString samples = kResources + QStringLiteral("VPXSamples.pdf");
    ASSERT_TRUE(QFile::exists(samples));
    // Two pages a type; the communicative crossword has a second answer sheet.
    const int count = pdftools::pageCount(samples);
    ASSERT_EQ(count, 2 * 13 + 1);
    const QStringList pages = pdftools::pages(samples, count);
    // What each type's puzzle page shows.
    const std::pair<QString, const char*> shows[] = {
        {QStringLiteral("Crossword"), "Across Clues"},
        {QStringLiteral("Communicative Crossword"), "You either have all the DOWN words or all the ACROSS words"},
        {QStringLiteral("Clueless Crossword"), "Code Cracker Table"},
        {QStringLiteral("No Peeky Crossword"), "Down Clues"},
        {QStringLiteral("Find-A-Word"), "WORDLIST"},
        {QStringLiteral("Clue Find-A-Word"), "Puzzle Clues"},
        {QStringLiteral("Circle Find-A-Word"), "WORDLIST"},
        {QStringLiteral("Word Jumble"), "Jumble Words"},
        {QStringLiteral("Clue Jumble"), "Jumble Clues"},
        {QStringLiteral("Cartoon Jumble"), "Jumble Words"},
        {QStringLiteral("Word Match"), "Column B"},
        {QStringLiteral("Code Words"), "Code Word Clues"},
        {QStringLiteral("Word Definitions"), "Column A"},
    };
    // The pages in runs, one per type: a puzzle page with the type's footer first, its
    // solution page last, no other solution page between. A further puzzle sheet carries the
    // footer too (the communicative crossword's second answer sheet); the key has none.
    QStringList order;
    std::map<QString, std::pair<int, int>> runs;
    for (int i = 0; i < pages.size(); ++i) {
        const QString type = footerType(pages[i]);
        if (type.isEmpty() || (!order.isEmpty() && order.back() == type))
            continue;
        SCOPED_TRACE(type.toStdString());
        order << type;
        EXPECT_FALSE(solutionPage(pages[i]));
        int end = i + 1;
        while (end < pages.size() && (footerType(pages[end]).isEmpty() || footerType(pages[end]) == type))
            ++end;
        runs[type] = {i, end};
        ASSERT_LT(i + 1, end) << "a solution page follows";
        EXPECT_TRUE(solutionPage(pages[end - 1]));
        for (int k = i + 1; k < end - 1; ++k)
            EXPECT_FALSE(solutionPage(pages[k])) << "page " << k + 1;
        for (const auto& [name, text] : shows) {
            if (name == type) {
                EXPECT_TRUE(pages[i].contains(QLatin1String(text))) << text;
            }
        }
    }
    EXPECT_EQ(order, kTypes) << "the word scramble, on no menu, is not among them";
    // The clue find-a-word's clues fit its one puzzle page.
    EXPECT_EQ(runs[QStringLiteral("Clue Find-A-Word")].second - runs[QStringLiteral("Clue Find-A-Word")].first, 2);
    // The jumbles and code words give the secret word's clue on the puzzle page, under its heading.
    for (const auto& [type, heading] : {std::pair{"Word Jumble", "Secret Jumble Clue"}, {"Clue Jumble", "Secret Jumble Clue"},
                                        {"Cartoon Jumble", "Secret Jumble Clue"}, {"Code Words", "Secret Code Clue"}}) {
        SCOPED_TRACE(type);
        const QString page = pages[runs[QLatin1String(type)].first];
        EXPECT_TRUE(isSampleClue(lineAfter(page, QLatin1String(heading)))) << lineAfter(page, QLatin1String(heading)).toStdString();
    }
    // The cartoon jumble's puzzle page carries its cartoon, more than an inch wide and high;
    // no other page has a picture.
    const int cartoonPage = runs[QStringLiteral("Cartoon Jumble")].first + 1;
    const auto drawn = pdftools::pictures(samples);
    ASSERT_EQ(drawn.size(), 1u) << "pictures in the samples";
    EXPECT_EQ(drawn[0].page, cartoonPage);
    EXPECT_GT(drawn[0].width, 72);
    EXPECT_GT(drawn[0].height, 72);
    // All from one word list: the circle's solution page lists every word of it.
    const QString circle = pages[runs[QStringLiteral("Circle Find-A-Word")].second - 1];
    for (const auto& [word, clue] : kWeather)
        EXPECT_TRUE(circle.contains(QRegularExpression(QStringLiteral("\\b%1\\b").arg(QLatin1String(word))))) << word;
    pdftools::writeDocsPicture(samples, 1, QStringLiteral("samples-page1"));
    pdftools::writeDocsPicture(samples, runs[QStringLiteral("Find-A-Word")].first + 1, QStringLiteral("samples-findaword"));
    // The manual's pictures of the worksheets and of the main window, made from the samples.
    if (qEnvironmentVariableIntValue("VPX_WRITE_DOCS") == 1) {
        QTemporaryDir dir;
        EXPECT_EQ(runTool(QStringLiteral("vorpalix-samplegen"),
                          {dir.filePath(QStringLiteral("s.pdf")), QStringLiteral(VPX_SOURCE_DIR "/resources/Hat1024.png"),
                           QStringLiteral("--pictures"), QStringLiteral(VPX_SOURCE_DIR "/docs")}),
                  0);
    }
}

// Every sample shows the whole list, with nothing on its page to say a word is missing: the
// crossword's solution and the find-a-word puzzles name every word; a sample that leaves a
// word out stops the tool, naming the word.
TEST(HelpFiles, NoSampleLeavesAWordOfTheListOut)
{
    const QString samples = kResources + QStringLiteral("VPXSamples.pdf");
    const int count = pdftools::pageCount(samples);
    ASSERT_GT(count, 0);
    const QStringList pages = pdftools::pages(samples, count);
    auto runOf = [&](const QString& type) {
        int first = -1, end = -1;
        for (int i = 0; i < pages.size(); ++i) {
            const QString t = footerType(pages[i]);
            if (first >= 0 && end < 0 && !t.isEmpty())
                end = i;
            if (t == type)
                first = i;
        }
        return std::pair{first, end < 0 ? static_cast<int>(pages.size()) : end};
    };
    const auto crossword = runOf(QStringLiteral("Crossword"));
    ASSERT_GE(crossword.first, 0);
    const QString key = pages[crossword.second - 1];
    for (const QString& type : {QStringLiteral("Find-A-Word"), QStringLiteral("Circle Find-A-Word")}) {
        SCOPED_TRACE(type.toStdString());
        const auto run = runOf(type);
        ASSERT_GE(run.first, 0);
        for (const auto& [word, clue] : kWeather)
            EXPECT_TRUE(pages[run.first].contains(QRegularExpression(QStringLiteral("\\b%1\\b").arg(QLatin1String(word)),
                                                                     QRegularExpression::CaseInsensitiveOption)))
                << word;
    }
    for (const auto& [word, clue] : kWeather)
        EXPECT_TRUE(key.contains(QRegularExpression(QStringLiteral("\\b%1\\b").arg(QLatin1String(word))))) << word;
    const auto clueFind = runOf(QStringLiteral("Clue Find-A-Word"));
    ASSERT_GE(clueFind.first, 0);
    const QString cluePage = QString(pages[clueFind.first]).replace(QLatin1Char('\n'), QLatin1Char(' ')).simplified();
    for (const auto& [word, clue] : kWeather)
        EXPECT_TRUE(cluePage.contains(QLatin1String(clue))) << clue;

    // A word no grid or square holds, added to the list: the tool refuses the samples.
    QTemporaryDir dir;
    ASSERT_TRUE(QFile::copy(QStringLiteral(VPX_SOURCE_DIR "/resources/Hat1024.png"), dir.filePath(QStringLiteral("Hat1024.png"))));
    QByteArray list = contents(QStringLiteral(VPX_SOURCE_DIR "/resources/weather.txt"));
    // 26 letters: one more than the crossword's 25 columns, which a word of 25 may take Across.
    list += "THUNDERSTORMSANDLIGHTNINGS : A word longer than any grid\n";
    QFile f(dir.filePath(QStringLiteral("weather.txt")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(list);
    f.close();
    QProcess tool;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    tool.setProcessEnvironment(env);
    tool.start(QStringLiteral(VPX_BINARY_DIR "/vorpalix-samplegen"),
               {dir.filePath(QStringLiteral("s.pdf")), dir.filePath(QStringLiteral("Hat1024.png"))});
    ASSERT_TRUE(tool.waitForFinished(240000));
    EXPECT_NE(tool.exitCode(), 0);
    EXPECT_TRUE(QString::fromUtf8(tool.readAllStandardError()).contains(QLatin1String("Crossword leaves out THUNDERSTORMSANDLIGHTNINGS")));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("s.pdf"))));
}

TEST(HelpFiles, FilesCarryNoTimeOrRandomIdAndComeOutTheSameAgain)
{
    // Fixed stamps of the same length: every offset of the file stays right.
    const QByteArray in = "1 0 obj\n<<\n/Producer (Qt)\n/CreationDate (D:20991231235959+01'00')\n>>\n"
                          "<xmp:CreateDate>2099-12-31T23:59:59+01:00</xmp:CreateDate>"
                          "<xmpMM:DocumentID>uuid:0f8fad5b-d9cb-469f-a165-70867728950e</xmpMM:DocumentID>\n"
                          "trailer\n<< /ID [<0123456789ABCDEF> <FEDCBA9876543210>] >>\n";
    const QByteArray out = PdfOutput::withFixedStamps(in);
    EXPECT_EQ(out.size(), in.size());
    EXPECT_TRUE(out.contains("/CreationDate (D:20260101000000+00'00')"));
    EXPECT_TRUE(out.contains("<xmp:CreateDate>2026-01-01T00:00:00+00:00</xmp:CreateDate>"));
    EXPECT_FALSE(out.contains("0f8fad5b"));
    EXPECT_FALSE(out.contains("0123456789ABCDEF"));
    EXPECT_EQ(PdfOutput::withFixedStamps(out), out) << "the ids come from the rest of the file";

    // Made again now, a while after the build made them: the same bytes.
    QTemporaryDir dir;
    const QString manual = dir.filePath(QStringLiteral("manual.pdf"));
    ASSERT_EQ(runTool(QStringLiteral("vorpalix-manualgen"), {QStringLiteral(VPX_SOURCE_DIR "/docs/manual.md"), manual}), 0);
    EXPECT_EQ(contents(manual), contents(kResources + QStringLiteral("Divevude.pdf")));
    const QString samples = dir.filePath(QStringLiteral("samples.pdf"));
    QString asked;
    ASSERT_EQ(runTool(QStringLiteral("vorpalix-samplegen"),
                      {samples, QStringLiteral(VPX_SOURCE_DIR "/resources/Hat1024.png")}, &asked),
              0);
    EXPECT_EQ(contents(samples), contents(kResources + QStringLiteral("VPXSamples.pdf")));
    // The samples are printed from their description: nothing is asked on the way (the tool
    // notes every question the program would ask).
    EXPECT_FALSE(asked.contains(QStringLiteral("note:"))) << asked.toStdString();
}

TEST(HelpFiles, TheManualToolRefusesAMissingPicture)
{
    QTemporaryDir dir;
    const QString md = dir.filePath(QStringLiteral("m.md"));
    QFile f(md);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("# Title\n\n![gone](missing.png)\n");
    f.close();
    const QString pdf = dir.filePath(QStringLiteral("m.pdf"));
    EXPECT_NE(runTool(QStringLiteral("vorpalix-manualgen"), {md, pdf}), 0);
    EXPECT_FALSE(QFile::exists(pdf));
}

// ---- the Help menu's items ----

class HelpMenu : public vpxtest::ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        saved = Menu::urlOpener();
        Menu::urlOpener() = [this](const QUrl& u, const std::function<void()>&) {
            opened << u.toString();
            return true;
        };
    }
    void TearDown() override
    {
        Menu::urlOpener() = saved;
        ProgramTest::TearDown();
    }
    QStringList opened;
    Menu::UrlOpener saved;
};

TEST_F(HelpMenu, EnglishAndSamplesOpenTheBuiltFiles)
{
    MainWindow1& w = MainWindow1::instance();
    EXPECT_TRUE(w.MenuCommand(QStringLiteral("VorpalixHelpEnglish")));
    EXPECT_TRUE(w.MenuCommand(QStringLiteral("HelpSamples")));
    EXPECT_EQ(opened, (QStringList{QUrl::fromLocalFile(kResources + QStringLiteral("Divevude.pdf")).toString(),
                                   QUrl::fromLocalFile(kResources + QStringLiteral("VPXSamples.pdf")).toString()}));
    EXPECT_TRUE(platform::Dialogs::asked().empty());
}

// The ten translated manuals, each item and each language code of the Help tool on its file.
TEST_F(HelpMenu, EachLanguageItemOpensItsBuiltManual)
{
    const std::pair<const char*, const char*> items[] = {
        {"VorpalixHelpFrench", "Divevude_French.pdf"},       {"VorpalixHelpGerman", "Divevude_German.pdf"},
        {"VorpalixHelpSpanish", "Divevude_Spanish.pdf"},     {"VorpalixHelpItalian", "Divevude_Italian.pdf"},
        {"VorpalixHelpDutch", "Divevude_Dutch.pdf"},         {"VorpalixHelpSwedish", "Divevude_SwedishBW.pdf"},
        {"VorpalixHelpPortuguese", "Divevude_PortugueseBW.pdf"}, {"VorpalixHelpTurkish", "Divevude_TurkishBW.pdf"},
        {"VorpalixHelpPolish", "Divevude_PolishBW.pdf"},     {"VorpalixHelpChinese", "Divevude_Chinese.pdf"},
    };
    for (const auto& [item, file] : items) {
        SCOPED_TRACE(item);
        opened.clear();
        EXPECT_TRUE(MainWindow1::instance().MenuCommand(QLatin1String(item)));
        EXPECT_EQ(opened, QStringList{QUrl::fromLocalFile(kResources + QLatin1String(file)).toString()});
        EXPECT_TRUE(platform::Dialogs::asked().empty()) << "no \"Vorpalix Help Not Found.\"";
    }
}

TEST_F(HelpMenu, TheHelpToolPicksTheBuiltManualOfEachLanguageCode)
{
    const std::pair<const char*, const char*> codes[] = {
        {"ES", "Divevude_Spanish.pdf"}, {"fr", "Divevude_French.pdf"},       {"DE", "Divevude_German.pdf"},
        {"it", "Divevude_Italian.pdf"}, {"NL", "Divevude_Dutch.pdf"},        {"cn", "Divevude_Chinese.pdf"},
        {"TR", "Divevude_TurkishBW.pdf"}, {"pt", "Divevude_PortugueseBW.pdf"}, {"SV", "Divevude_SwedishBW.pdf"},
        {"pl", "Divevude_PolishBW.pdf"},
    };
    for (const auto& [code, file] : codes) {
        SCOPED_TRACE(code);
        const QString picked = MenuCommands::manualForLanguage(QLatin1String(code));
        EXPECT_EQ(picked, QLatin1String(file));
        EXPECT_TRUE(QFile::exists(kResources + picked)) << "the build wrote it";
        opened.clear();
        MenuCommands::openManual(picked);
        EXPECT_EQ(opened, QStringList{QUrl::fromLocalFile(kResources + QLatin1String(file)).toString()});
        EXPECT_TRUE(platform::Dialogs::asked().empty());
    }
}

// With no program for PDF files the system's opener refuses the file; the teacher is told
// which file it was and where it is, to open it another way.
TEST_F(HelpMenu, AFileTheSystemCannotOpenIsNamedWithItsFolder)
{
    Menu::urlOpener() = [this](const QUrl& u, const std::function<void()>&) {
        opened << u.toString();
        return false;
    };
    MainWindow1& w = MainWindow1::instance();
    platform::Dialogs::script({platform::DialogAnswer::press(QStringLiteral("OK")),
                               platform::DialogAnswer::press(QStringLiteral("OK"))});
    EXPECT_TRUE(w.MenuCommand(QStringLiteral("VorpalixHelpEnglish")));
    EXPECT_TRUE(w.MenuCommand(QStringLiteral("HelpSamples")));
    EXPECT_EQ(opened.size(), 2);
    const auto& asked = platform::Dialogs::asked();
    ASSERT_EQ(asked.size(), 2u);
    const QString folder = QDir::toNativeSeparators(QDir(kResources).absolutePath());
    EXPECT_EQ(asked[0].message, QStringLiteral("The File Could Not Be Opened"));
    EXPECT_EQ(asked[0].explanation, QStringLiteral("The system found no program to open Divevude.pdf.\n\n"
                                                   "You will find the file in this folder:\n") +
                                        folder + QStringLiteral("\n\nOpen it from there with a program that shows PDF files."));
    EXPECT_EQ(asked[1].message, QStringLiteral("The File Could Not Be Opened"));
    EXPECT_TRUE(asked[1].explanation.contains(QStringLiteral("VPXSamples.pdf")));
    EXPECT_TRUE(asked[1].explanation.contains(folder));
}

// With no program for PDF files, the system's opener may try every browser it knows before it
// gives up, well after the hand-over stopped waiting: the refusal is said when it comes, and
// the window takes input meanwhile. An opener that ends well after the wait says nothing.
TEST_F(HelpMenu, ARefusalThatComesLateIsSaidWhenItComes)
{
    QTemporaryDir bin;
    ASSERT_TRUE(bin.isValid());
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", bin.path().toLocal8Bit() + ":" + path);
    Menu::urlOpener() = saved; // the program's own hand-over
    const auto writeOpener = [&bin](const QByteArray& body) {
        QFile f(bin.filePath(QStringLiteral("xdg-open")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\n" + body + "\n");
        f.close();
        f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
    };
    MainWindow1& w = MainWindow1::instance();
    const QString folder = QDir::toNativeSeparators(QDir(kResources).absolutePath());
    for (const bool refused : {true, false}) {
        SCOPED_TRACE(refused ? "refused late" : "opened late");
        platform::Dialogs::clear();
        // The opener ends only once the test lets it (or after a minute on its own, so that
        // a failed test leaves nothing running): "late" is past the hand-over's return.
        const QString go = bin.filePath(refused ? QStringLiteral("go-refused") : QStringLiteral("go-opened"));
        writeOpener("i=0\nwhile [ ! -e '" + go.toLocal8Bit() + "' ] && [ $i -lt 1200 ]; do sleep 0.05; i=$((i+1)); done\nexit "
                    + (refused ? "3" : "0"));
        if (refused)
            platform::Dialogs::script(platform::DialogAnswer::press(QStringLiteral("OK")));
        const int running = platform::openersRunning();
        EXPECT_TRUE(w.MenuCommand(QStringLiteral("VorpalixHelpEnglish")));
        EXPECT_EQ(platform::openersRunning(), running + 1) << "the menu waited for the opener to end";
        EXPECT_TRUE(platform::Dialogs::asked().empty()) << "said before the opener gave up";
        QFile(go).open(QIODevice::WriteOnly);
        while (platform::openersRunning() > running)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QCoreApplication::processEvents();
        if (!refused) {
            EXPECT_TRUE(platform::Dialogs::asked().empty());
            continue;
        }
        const auto& asked = platform::Dialogs::asked();
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked[0].message, QStringLiteral("The File Could Not Be Opened"));
        EXPECT_EQ(asked[0].explanation, QStringLiteral("The system found no program to open Divevude.pdf.\n\n"
                                                       "You will find the file in this folder:\n") +
                                            folder + QStringLiteral("\n\nOpen it from there with a program that shows PDF files."));
        w.show();
        vpxtest::writeDoc(vpxtest::messageOver(w, asked[0]), QStringLiteral("help-late-refusal-message.png"));
    }
    qputenv("PATH", path);
}

} // namespace
