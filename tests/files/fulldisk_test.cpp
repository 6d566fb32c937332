// Every writer of a file on a disk that fills part-way, over a file that is there already:
// the user is told (the writer's own message, or "File Saving Error" naming the file), the old
// file stays byte for byte, nothing is left beside it, and the puzzle still counts as unsaved.
// Each writer runs in a process of its own (this program again) under a file-size limit of half
// what it writes; before that, in the same process, the same command writes the file whole.
#include "common/fulldisk.h"
#include "files_helpers.h"
#include "print/crossword_fixture.h"

#include "dialogs/createwnd.h"
#include "dialogs/shapewnd.h"
#include "dictdata/adictionary.h"
#include "dictdata/dicttextwriter.h"
#include "dictionary/dictwnd.h"
#include "files/puzzlefile.h"
#include "mainwindow/mw_geometry.h"
#include "mainwindow/mw_links.h"
#include "model/messages.h"
#include "platform/controls.h"
#include "platform/credentialstore.h"
#include "platform/errors.h"
#include "platform/picture.h"
#include "prefs/prefsfile.h"
#include "prefs/prefsfolder.h"
#include "web/exportpicture.h"

#include <QDir>
#include <QImage>
#include <QRadioButton>
#include <QTemporaryDir>

#include <functional>

using namespace filestest;
using platform::DialogAnswer;
using platform::Dialogs;

namespace fulldisktest {

const QString kSavingError = QStringLiteral("File Saving Error");
const QString kProblemSaving =
    QStringLiteral("Problem saving crossword. The crossword may be corrupt or permissions may be incorrect.");
const QByteArray kOldFile = QByteArray("The teacher's file of last week, to be kept as it is.\r\n").repeated(3);

MainWindow1& window() { return MainWindow1::instance(); }

// The crossword the page and list writers write: 5 x 5, CAT across, CUP and TOP down.
void tinyCrossword()
{
    printtest::layWords(5, 5, {{"CAT", 1, 1, 2, "Feline pet"}, {"CUP", 1, 1, 1, "Tea vessel"},
                               {"TOP", 3, 1, 1, "Spinning toy"}});
    Globals::worksheet = 1;
    Globals::wordlisttype = 1;
    Globals::Puzzletitle = QStringLiteral("Tiny");
    Globals::instructions = QStringLiteral("Fill in the grid.");
    Globals::printhtmlsol = false;
}

// The save dialog answered with `target`, then the failure's message when the write fails.
void answerWith(const QString& target, bool failing)
{
    Dialogs::script(DialogAnswer::file(target));
    if (failing)
        Dialogs::script(DialogAnswer::press(QStringLiteral("OK")));
}

void answerFailure(bool failing)
{
    if (failing)
        Dialogs::script(DialogAnswer::press(QStringLiteral("OK")));
}

struct Writer {
    const char* name;
    // Sets up what the command writes; the file it writes (in `dir`, or where the program keeps it).
    std::function<QString(const QDir& dir)> prepare;
    // Runs the command over `target`, answering its dialogs; what it told outside the dialogs.
    std::function<QString(const QString& target, bool failing)> run;
    // What the user is told when the write fails; an empty explanation stands for the reason the
    // save file gives, naming the file.
    QString message = kSavingError;
    QString explanation;
    // The puzzle itself is written: saved when written, still unsaved when not.
    bool document = false;
    // The failure's message over the main window goes to docs/ under this name.
    const char* picture = nullptr;
};

QString none() { return QString(); }

// The rows of the dictionary search's found list, words only.
void foundWords()
{
    DictWnd& w = DictWnd::instance();
    w.WRadioBtn->setChecked(true);
    for (const char* word : {"APPLE", "BANANA", "CHERRY", "DAMSON", "ELDER", "FIG", "GRAPE", "HAZEL"})
        w.FoundList->AddRow(QString::fromLatin1(word));
}

// The word list editor open on eight words.
void editorWords()
{
    Globals::wcnt = 0;
    for (const char* word : {"RAIN", "SNOW", "HAIL", "SLEET", "FOG", "MIST", "WIND", "STORM"})
        Globals::words(++Globals::wcnt) = QString::fromLatin1(word);
    window().MenuCommand("OptionsEditWordlist");
}

// The main window's word list.
void listedWords()
{
    for (const char* word : {"ZEBRA", "HORSE", "X-RAY", "APE", "LLAMA", "OKAPI"})
        window().ListBox1->AddRow(QString::fromLatin1(word));
}

void colonSeparatedCrossword()
{
    tinyCrossword();
    Globals::sseparator = 1;
}

// A command that asks for its file in a save dialog and tells a failure with the save file's
// reason: `setUp` makes what it writes, `command` runs it.
Writer dialogRow(const char* name, const char* file, void (*setUp)(), void (*command)(),
                 const char* picture = nullptr)
{
    return {name,
            [setUp, file](const QDir& d) {
                setUp();
                return d.filePath(QString::fromLatin1(file));
            },
            [command](const QString& target, bool failing) {
                answerWith(target, failing);
                command();
                return none();
            },
            kSavingError,
            QString(),
            false,
            picture};
}

const std::vector<Writer>& writers()
{
    static const std::vector<Writer> table = {
        {"PuzzleSave",
         [](const QDir& d) {
             makeSmallPuzzle();
             return Globals::savevolfile = d.filePath("Farm.vpxtext");
         },
         [](const QString&, bool failing) {
             answerFailure(failing);
             window().SaveFW();
             return none();
         },
         kSavingError, kProblemSaving, true, "save-failed-puzzle.png"},
        {"PuzzleSaveAs",
         [](const QDir& d) {
             makeSmallPuzzle();
             return d.filePath("Other.vpxtext");
         },
         [](const QString& target, bool failing) {
             answerWith(target, failing);
             window().SaveFWAs();
             return none();
         },
         kSavingError, kProblemSaving, true},
        {"PlayerFile",
         [](const QDir& d) {
             makeSmallPuzzle();
             return d.filePath("Farm.vpptext");
         },
         [](const QString& target, bool failing) {
             Globals::savevolfile.clear();
             MainWindowLinks::calls().clear();
             answerWith(target, failing);
             const bool written = Globals::SavePVP2();
             EXPECT_EQ(MainWindowLinks::calls().contains("SaveprogressWnd.show:"), written) << "the save notice";
             return none();
         },
         kSavingError, kProblemSaving, true},
        dialogRow("DictionarySearchSave", "found.txt", foundWords, [] { DictWnd::instance().SaveDictList(); }),
        dialogRow("WordListEditorSave", "weather.txt", editorWords, [] { CreateWnd::instance().SaveBtn_Action(); }),
        dialogRow("WordListExport", "list.txt", listedWords, [] { window().ExportList(); }, "save-failed-word-list.png"),
        dialogRow("WordClueListExport", "clues.txt", colonSeparatedCrossword, [] { window().ExportWordClueList(); }),
        dialogRow("NumberedCluesExport", "numbered.txt", tinyCrossword, [] { window().ExportFormattedClues(); }),
        dialogRow("StaticWebPage", "WebPage.html", tinyCrossword, [] { window().ExportHTML(); }),
        dialogRow("InteractiveWebPage", "Interactive.html", tinyCrossword, [] { window().ExportHTMLP4(); }),
        {"InteractivePageBackground",
         [](const QDir& d) {
             tinyCrossword();
             Globals::Clipart = std::make_shared<platform::Picture>(testPicture().scaled(160, 120));
             return d.filePath("Clipart.jpg");
         },
         [](const QString& target, bool failing) {
             Dialogs::script({DialogAnswer::file(QFileInfo(target).dir().filePath("Page.html")),
                              DialogAnswer::press(QStringLiteral("OK")), DialogAnswer::file(target)});
             answerFailure(failing);
             window().ExportHTMLP4();
             return none();
         }},
        dialogRow("InteractiveSolutionPage", "InteractiveSol.html", tinyCrossword, [] { window().ExportHTMLP2Solution(); }),
        {"PlayableFramePages",
         [](const QDir& d) {
             tinyCrossword();
             return d.filePath("tinymain.htm"); // the first of the set
         },
         [](const QString& target, bool failing) {
             Dialogs::script({DialogAnswer::file(QFileInfo(target).dir().filePath("tiny.htm")),
                              DialogAnswer::press(QStringLiteral("Replace"))});
             Dialogs::script(failing ? DialogAnswer::press(QStringLiteral("OK")) : DialogAnswer::cancel());
             window().ExportHTMLPlayable();
             return none();
         }},
        dialogRow("ExercisePage", "Exercise.html", tinyCrossword, [] { window().ExportHTMLP2(); }),
        dialogRow("PlayableExercisePage", "Playable.html", tinyCrossword, [] { window().ExportHTMLP5(); }),
        {"PictureExport",
         [](const QDir& d) {
             EXPECT_TRUE(testPicture().scaled(160, 120).save(d.filePath("IconView"), "PNG"));
             return d.filePath("copy.png");
         },
         [](const QString& target, bool) {
             Dialogs::script({DialogAnswer::file(target), DialogAnswer::press(QStringLiteral("OK"))});
             WebPages::exportPictureFrom(QFileInfo(target).absolutePath());
             return none();
         },
         QStringLiteral("Error Alert"), QStringLiteral("Your picture was not saved.")},
        dialogRow("Shape", "shape.svptext", ShapeWnd::Show, [] { ShapeWnd::instance().SaveBtn_Action(); }),
        {"Preferences",
         [](const QDir&) {
             platform::CredentialStore::install(std::make_unique<platform::MemoryCredentialStore>());
             return MainWindowFiles::prefsFile();
         },
         [](const QString&, bool failing) {
             answerFailure(failing);
             Globals::Saveprefs();
             return none();
         }},
        {"WindowFile", [](const QDir&) { return MainWindowFiles::windowFile(); },
         [](const QString&, bool failing) {
             answerFailure(failing);
             Globals::SaveWin();
             return none();
         }},
        {"DictionaryTextFile",
         [](const QDir& d) {
             for (const char* entry : {"cat : a small animal", "dog : a loyal friend", "owl : a bird of the night",
                                       "ant : a busy insect", "bee : makes honey", "elk : a large deer"})
                 Globals::tempwc.append(QString::fromLatin1(entry));
             return d.filePath("dictionary.txt");
         },
         [](const QString& target, bool failing) {
             answerWith(target, failing);
             DictTextWriter::SaveDict();
             return none();
         },
         kSavingError, kProblemSaving},
        {"CustomDictionary", [](const QDir& d) { return d.filePath("custom.txt"); },
         [](const QString& target, bool) {
             ADictionary d;
             for (const char* word : {"cat", "dog", "owl", "ant", "bee", "elk", "gnu", "yak"})
                 d.AddToDictionary(QString::fromLatin1(word), QStringLiteral("a creature of the farm or the wild"));
             try {
                 d.SaveCustomDictionary(target);
             } catch (const platform::RuntimeException& e) {
                 EXPECT_TRUE(d.DictionaryChanged) << "the changes are still to be saved";
                 return e.message();
             }
             EXPECT_FALSE(d.DictionaryChanged);
             return none();
         },
         QString()},
    };
    return table;
}

const Writer* writerNamed(const QString& name)
{
    for (const Writer& w : writers())
        if (name == QLatin1String(w.name))
            return &w;
    return nullptr;
}

QStringList namesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// How often the message was shown.
int timesTold(const QString& message, const QString& explanation)
{
    int n = 0;
    for (const auto& r : Dialogs::asked())
        n += r.kind == QLatin1String("message") && r.message == message && r.explanation == explanation;
    return n;
}

QStringList askedKinds()
{
    QStringList kinds;
    for (const auto& r : Dialogs::asked())
        kinds << (r.kind == QLatin1String("window") ? r.name : r.kind);
    return kinds;
}

class FullDiskChild : public vpxtest::ProgramTest {};

// Run by FullDisk below, in a process of its own: the writer named in the environment writes
// its file whole, then again, over the old file put back, under a limit of half that size.
TEST_F(FullDiskChild, WriterOverAnOldFile)
{
    const Writer* w = writerNamed(qEnvironmentVariable("VPX_FULLDISK_WRITER"));
    if (!w)
        GTEST_SKIP() << "run by FullDisk.* in a process of its own";
    QTemporaryDir tmp;
    const QDir dir(tmp.path());
    const QString target = w->prepare(dir);
    const QString folder = QFileInfo(target).absolutePath();
    const QString told = w->explanation.isEmpty()
        ? QStringLiteral("The file %1 could not be written: File too large.").arg(target)
        : w->explanation;
    auto putOldFile = [&] {
        QFile::remove(target);
        writeAll(target, kOldFile);
    };

    // The guard: with no limit the same command writes the whole file and tells no failure.
    putOldFile();
    Globals::gsavecrossword = true;
    QString outside = w->run(target, false);
    EXPECT_EQ(timesTold(w->message, told), 0) << "written: " << outside;
    EXPECT_TRUE(outside.isEmpty()) << outside;
    const QByteArray whole = readAll(target);
    ASSERT_NE(whole, kOldFile) << "the guard wrote the file";
    ASSERT_GT(whole.size(), 1);
    if (w->document) {
        EXPECT_FALSE(Globals::gsavecrossword);
    }
    const QStringList before = namesIn(folder);
    Dialogs::clear();

    // The disk fills at half the new file.
    putOldFile();
    Globals::gsavecrossword = true;
    Globals::srego = true;
    ASSERT_TRUE(vpxtest::limitFileSize(whole.size() / 2));
    outside = w->run(target, true);
    if (w->message.isEmpty()) {
        EXPECT_EQ(outside, told);
    } else {
        EXPECT_EQ(timesTold(w->message, told), 1) << "told once, with the file named";
    }
    EXPECT_TRUE(readAll(target) == kOldFile) << "the old file byte for byte";
    EXPECT_EQ(namesIn(folder), before) << "nothing left beside it";
    EXPECT_TRUE(Globals::gsavecrossword) << "the puzzle still counts as unsaved";
    std::vector<platform::DialogRequest> shown;
    for (const auto& r : Dialogs::asked())
        if (r.message == w->message && r.explanation == told)
            shown.push_back(r);
    if (w->document) {
        EXPECT_TRUE(Globals::srego);
        // Closing or replacing the puzzle asks again, and a save that fails again keeps it open.
        Dialogs::clear();
        Dialogs::script({DialogAnswer::press(QStringLiteral("Save")), DialogAnswer::press(QStringLiteral("OK"))});
        EXPECT_FALSE(Globals::SaveCheck());
        EXPECT_EQ(timesTold(w->message, told), 1);
        Dialogs::clear();
        Dialogs::script(DialogAnswer::press(QStringLiteral("Cancel")));
        window().MenuCommand("FileNew");
        EXPECT_EQ(askedKinds(), QStringList{"SaveChanges"});
        EXPECT_EQ(Globals::totalwords, 2) << "the puzzle is still there";
        EXPECT_TRUE(readAll(target) == kOldFile);
    }
    // The message as it shows over the main window, for the docs.
    if (w->picture && qEnvironmentVariableIsSet("VPX_WRITE_DOCS")) {
        ASSERT_TRUE(vpxtest::liftFileSizeLimit());
        ASSERT_EQ(shown.size(), 1u);
        if (w->document) { // the lists and size of the puzzle set up above
            PuzzleFiles::refillWordLists();
            PuzzleFiles::showGridSize();
        }
        window().show();
        vpxtest::writeDoc(vpxtest::messageOver(window(), shown[0]), QString::fromLatin1(w->picture));
    }
}

class FullDisk : public ::testing::TestWithParam<std::string> {};

TEST_P(FullDisk, ToldAndTheOldFileKept)
{
    QTemporaryDir config; // the preferences and window files of the child, none of the others'
    vpxtest::passInChild(QStringLiteral("FullDiskChild.WriterOverAnOldFile"),
                         {{"VPX_FULLDISK_WRITER", QString::fromStdString(GetParam())},
                          {"XDG_CONFIG_HOME", config.path()}});
}

std::vector<std::string> writerNames()
{
    std::vector<std::string> names;
    for (const Writer& w : writers())
        names.emplace_back(w.name);
    return names;
}

INSTANTIATE_TEST_SUITE_P(EveryWriter, FullDisk, ::testing::ValuesIn(writerNames()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

} // namespace fulldisktest
