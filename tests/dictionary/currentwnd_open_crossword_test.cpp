// Open... of the puzzle-request window for the communicative crossword: a plain list or a
// word-and-clue file becomes the crossword in the main window with the file's clues, the
// lines it does not read are counted in one message, and the crossword already there is
// offered for saving before it is replaced, only when it is.
#include "sourcefixture.h"

#include "common/pdfwords.h"
#include "dialogs/printcommwnd.h"
#include "gallery/menuwnd.h"
#include "platform/printer.h"
#include "text/app.h"

#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QTemporaryDir>

#include <map>

using namespace Globals;
using namespace sourcetest;

namespace {

// The shipped word-and-clue list, by hand: each word with its clue.
const std::map<QString, QString> kWeather{
    {"RAIN", "Water falling from the clouds"},  {"CLOUD", "White or grey shape floating in the sky"},
    {"THUNDER", "The loud noise after lightning"}, {"SNOW", "Cold white flakes"},
    {"WIND", "Moving air"},                     {"STORM", "Strong wind with heavy rain"},
    {"FROST", "Thin ice on the grass on a cold morning"}, {"RAINBOW", "An arch of seven colours"},
    {"SUNSHINE", "Warm light from the sky"},    {"TORNADO", "A spinning column of air"},
    {"SHOWER", "A short fall of rain"},         {"SLEET", "Rain mixed with snow"}};

// The same twelve words longest first, words of one length in alphabetical order.
const QStringList kWeatherOrder{"SUNSHINE", "RAINBOW", "THUNDER", "TORNADO", "SHOWER", "CLOUD",
                                "FROST",    "SLEET",   "STORM",   "RAIN",    "SNOW",   "WIND"};

QString Weather() { return QStringLiteral(VPX_SOURCE_DIR "/resources/weather.txt"); }

class CommunicativeOpenTest : public SourceTest {
protected:
    QString Write(const char* name, const QByteArray& text)
    {
        const QString path = dir.filePath(QLatin1String(name));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
        return path;
    }
    // Every input word with its clue.
    static std::map<QString, QString> InputWithClues()
    {
        std::map<QString, QString> out;
        for (Integer k = 1; k <= wcnt; ++k)
            out[words.at(k)] = clues.at(k);
        return out;
    }
    QTemporaryDir dir;
};

// weather.txt, with an unsaved crossword in the window, for each answer to the save question:
// the question comes after the file was read and before anything is replaced; Cancel and a
// save that writes nothing keep the crossword, Don't Save and a written save replace it.
TEST_F(CommunicativeOpenTest, WeatherFileAnswersTheSaveQuestion)
{
    const QString saved = dir.filePath("mine-saved.vpxtext");
    struct Row {
        const char* answer;
        bool replaced;
    };
    const Row rows[] = {{"Cancel", false}, {"Save, dialog cancelled", false}, {"Save", true}, {"Don't Save", true}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.answer);
        Fresh();
        Dialogs::clear();
        PlaceCat(true);
        CurrentWnd& w = Requested(2);
        const QString a = QString::fromLatin1(r.answer);
        Dialogs::script(DialogAnswer::file(Weather()));
        QStringList expected{"openFile", "SaveChanges"};
        if (a.startsWith("Save")) {
            Dialogs::script({DialogAnswer::press("Save"),
                             a == "Save" ? DialogAnswer::file(saved) : DialogAnswer::cancel()});
            expected << "saveFile";
        } else {
            Dialogs::script(DialogAnswer::press(a));
        }
        Click(w.OpenButton);
        EXPECT_FALSE(CurrentWnd::exists());
        EXPECT_EQ(AskedKinds(), expected) << "one question, and nothing said of lines: every line was read";
        if (!r.replaced) {
            EXPECT_TRUE(CatStillThere());
            EXPECT_TRUE(sourcetest::openedWindows().isEmpty());
            continue;
        }
        if (a == "Save") {
            EXPECT_TRUE(QFileInfo(saved).size() > 0) << "the crossword was written before it was replaced";
        }
        EXPECT_EQ(Entries(words, 1, wcnt), kWeatherOrder);
        EXPECT_EQ(InputWithClues(), kWeather) << "every clue beside its word";
        EXPECT_GE(totalwords, 8);
        for (Integer k = 1; k <= totalwords; ++k)
            EXPECT_EQ(clist.at(k), kWeather.at(list.at(k))) << qPrintable(list.at(k));
        EXPECT_EQ(worksheet, 2);
        EXPECT_EQ(loadpuzzle, 0);
        EXPECT_TRUE(gsavecrossword);
        EXPECT_EQ(Puzzletitle, "Communicative Crossword Puzzle");
        EXPECT_EQ(MainWindow1::instance().windowTitle(), "Vorpalix V6 - Untitled.vpxtext");
        EXPECT_EQ(sourcetest::openedWindows(), QStringList{"PrintCommWnd.show"});
    }
}

// A crossword with nothing unsaved is replaced without a question; a cancelled file dialog,
// a file that cannot be read and a file that gives no word leave it and ask nothing either.
TEST_F(CommunicativeOpenTest, TheQuestionIsAskedOnlyWhenTheCrosswordIsReplaced)
{
    PlaceCat(false);
    Dialogs::script(DialogAnswer::file(Weather()));
    Click(Requested(2).OpenButton);
    EXPECT_EQ(AskedKinds(), QStringList{"openFile"});
    EXPECT_EQ(wcnt, 12);
    EXPECT_EQ(sourcetest::openedWindows(), QStringList{"PrintCommWnd.show"});

    const QString nothing = Write("nothing.txt", " : no word\nA : too short\n\n");
    const QString empty = Write("empty.txt", "");
    struct Row {
        const char* name;
        QString file; // empty: the dialog is cancelled
        QStringList asked;
        const char* message;
    };
    const Row rows[] = {
        {"cancelled", QString(), {"openFile"}, ""},
        {"missing", dir.filePath("gone.txt"), {"openFile", "message"}, "File Error"},
        {"no word", nothing, {"openFile", "message"}, "Lines Not Read from the Word List"},
        {"empty", empty, {"openFile", "message"}, "No Words in the Word List"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        Fresh();
        Dialogs::clear();
        PlaceCat(true);
        CurrentWnd& w = Requested(2);
        Dialogs::script(r.file.isEmpty() ? DialogAnswer::cancel() : DialogAnswer::file(r.file));
        if (r.message[0])
            Dialogs::script(DialogAnswer::press("OK"));
        Click(w.OpenButton);
        EXPECT_EQ(AskedKinds(), r.asked);
        if (r.message[0]) {
            EXPECT_EQ(Dialogs::asked().back().message, QString::fromLatin1(r.message));
        }
        EXPECT_TRUE(CatStillThere());
        EXPECT_TRUE(gsavecrossword) << "still unsaved, still offered for saving later";
        EXPECT_TRUE(sourcetest::openedWindows().isEmpty());
    }
}

// A plain list: its words, no clues, nothing to say. A mixed file: the plain words and the
// word-and-clue lines both read (the word without the blank before its colon), and one
// message, before the print dialog, counting the lines not read and naming the word with a
// blank.
TEST_F(CommunicativeOpenTest, PlainAndMixedFiles)
{
    const QString plain = Write("plain.txt", "horse\nzebra\nhen\n");
    Dialogs::script(DialogAnswer::file(plain));
    Click(Requested(2).OpenButton);
    EXPECT_EQ(AskedKinds(), QStringList{"openFile"});
    EXPECT_EQ(InputWithClues(), (std::map<QString, QString>{{"HEN", ""}, {"HORSE", ""}, {"ZEBRA", ""}}));
    EXPECT_EQ(Entries(words, 1, wcnt), (QStringList{"HORSE", "ZEBRA", "HEN"}));
    EXPECT_EQ(sourcetest::openedWindows(), QStringList{"PrintCommWnd.show"});

    Fresh();
    Dialogs::clear();
    const QString mixed = Write("mixed.txt",
                                "RAIN : Water falling from the clouds\n"
                                "FOG\n"
                                "ICE CREAM : Frozen and sweet\n"
                                "   : a clue with no word\n"
                                "X : one letter\n"
                                "\n"
                                "Wind\tMoving air\n"
                                "SNOW:Cold white flakes\n");
    Dialogs::script({DialogAnswer::file(mixed), DialogAnswer::press("OK")});
    Click(Requested(2).OpenButton);
    EXPECT_EQ(AskedKinds(), (QStringList{"openFile", "message"}));
    EXPECT_EQ(InputWithClues(), (std::map<QString, QString>{{"FOG", ""},
                                                            {"RAIN", "Water falling from the clouds"},
                                                            {"SNOW", "Cold white flakes"},
                                                            {"WIND", "Moving air"}}));
    EXPECT_EQ(Dialogs::asked()[1].message, QStringLiteral("Lines Not Read from the Word List"));
    EXPECT_EQ(Dialogs::asked()[1].explanation,
              QStringLiteral("3 lines of the word list were not read:\n\n"
                             "Words with a blank in them, which no grid cell can show (1): ICE CREAM.\n\n"
                             "Words of fewer than 2 or more than 25 letters (1): X.\n\n"
                             "Lines with no word before their colon or TAB (1)."));
    EXPECT_EQ(Dialogs::asked()[1].captions(), QStringList{"OK"});
    EXPECT_EQ(worksheet, 2);
    EXPECT_EQ(sourcetest::openedWindows(), QStringList{"PrintCommWnd.show"});
}

// The communicative crossword made from weather.txt, printed: both sheets carry its words,
// sheet A writes the Across answers in.
TEST_F(CommunicativeOpenTest, WeatherPrintsAsACommunicativeCrossword)
{
    printsolution = false;
    printfooter = false;
    printborder = false;
    Dialogs::script(DialogAnswer::file(Weather()));
    Click(Requested(2).OpenButton);
    ASSERT_TRUE(PrintCommWnd::exists() && PrintCommWnd::instance().isVisible());
    PrintCommWnd& d = PrintCommWnd::instance();
    const QString pdf = dir.filePath("weather.pdf");
    Dialogs::script(DialogAnswer::print(pdf));
    Click(d.ctl<QPushButton>("OKBtn"));
    ASSERT_EQ(Dialogs::pending(), 0);
    const auto words = pdfwords::wordsOf(pdf);
    ASSERT_FALSE(words.empty());
    int pages = 0;
    for (const auto& w : words)
        pages = std::max(pages, w.page);
    EXPECT_EQ(pages, 2) << "sheet A and sheet B";
    QString first;
    for (const auto& w : words)
        if (w.page == 1)
            first += w.text + ' ';
    EXPECT_TRUE(first.contains("Communicative")) << qPrintable(first);
    pdfwords::writeDocsPicture(pdf, 1, QStringLiteral("communicative-weather"));
}

// A word-and-clue file of fourteen words, four of which share no letter with any other word
// of the file and so can cross nothing: the crossword holds ten. Those four are named in one
// message when OK is pressed, before anything prints; Go Back leaves the dialog as it was and
// prints nothing, OK prints both sheets without them.
TEST_F(CommunicativeOpenTest, AFileThatLeavesWordsOutNamesThemBeforeThePrint)
{
    printsolution = false;
    printfooter = false;
    printborder = false;
    const QString file = Write("fourteen.txt",
                               "SUNSHINE:Warm light from the sky\nRAINBOW:An arch of seven colours\n"
                               "THUNDER:The loud noise after lightning\nTORNADO:A spinning column of air\n"
                               "SHOWER:A short fall of rain\nCLOUD:White or grey shape floating in the sky\n"
                               "FROST:Thin ice on the grass on a cold morning\nSLEET:Rain mixed with snow\n"
                               "STORM:Strong wind with heavy rain\nRAIN:Water falling from the clouds\n"
                               "PYX:A small box\nGYP:To cheat\nZZZ:Sleep\nKY:Cows\n");
    Dialogs::script(DialogAnswer::file(file));
    Click(Requested(2).OpenButton);
    ASSERT_TRUE(PrintCommWnd::exists() && PrintCommWnd::instance().isVisible());
    EXPECT_EQ(totalwords, 10);
    PrintCommWnd& d = PrintCommWnd::instance();
    d.EditField1()->setText("Weather Talk");
    Dialogs::clear();
    const size_t sheetsBefore = platform::PrintJob::recordedSheets().size();

    // Longest first, words of one length in alphabetical order: they are named as the build
    // left them out.
    const QString named = "4 words could not be placed in the puzzle and are left out: GYP, PYX, ZZZ, KY.\n\n"
                          "Click OK to print the puzzle as it is, or Go Back to change it.";
    Dialogs::script(DialogAnswer::press("Go Back"));
    Click(d.ctl<QPushButton>("OKBtn"));
    QApplication::processEvents();
    ASSERT_EQ(AskedKinds(), QStringList{"message"}) << "one message, and no print";
    const platform::DialogRequest box = Dialogs::asked()[0];
    EXPECT_EQ(box.message, "Words Left Out of the Puzzle");
    EXPECT_EQ(box.explanation, named);
    EXPECT_EQ(box.captions(), (QStringList{"OK", "Go Back"}));
    ASSERT_TRUE(PrintCommWnd::exists()) << "Go Back closed the dialog";
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(d.EditField1()->Text(), "Weather Talk");
    EXPECT_EQ(platform::PrintJob::recordedSheets().size(), sheetsBefore) << "a sheet was printed";
    {
        // The box as it shows over the dialog.
        const std::unique_ptr<QMessageBox> shown = platform::messageBox(box);
        shown->adjustSize();
        EXPECT_LE(shown->sizeHint().height(), 768 - 100);
        vpxtest::writeDoc(vpxtest::messageOver(d, box), QStringLiteral("communicative-words-left-out.png"));
    }

    // OK goes on: the same message, then both sheets, with the ten words and without the four.
    Dialogs::clear();
    const QString pdf = dir.filePath("fourteen.pdf");
    Dialogs::script({DialogAnswer::press("OK"), DialogAnswer::print(pdf)});
    Click(d.ctl<QPushButton>("OKBtn"));
    QApplication::processEvents();
    EXPECT_EQ(AskedKinds(), (QStringList{"message", "print"}));
    ASSERT_EQ(Dialogs::pending(), 0);
    EXPECT_FALSE(PrintCommWnd::exists() && PrintCommWnd::instance().isVisible());
    const auto onPage = pdfwords::wordsOf(pdf);
    int pages = 0;
    QStringList texts;
    for (const auto& w : onPage) {
        pages = std::max(pages, w.page);
        texts << w.text;
    }
    EXPECT_EQ(pages, 2) << "sheet A and sheet B";
    EXPECT_TRUE(texts.contains("Weather")) << qPrintable(texts.join(' '));
    for (const char* out : {"PYX", "GYP", "ZZZ", "KY"})
        EXPECT_FALSE(texts.contains(QLatin1String(out), Qt::CaseInsensitive)) << out;
}

// A file whose every word is placed: OK prints at once, with nothing to name.
TEST_F(CommunicativeOpenTest, AFileWhoseWordsAllFitPrintsWithoutTheMessage)
{
    // CAT Down in the centre, TEA Across from its T.
    const QString file = Write("two.txt", "CAT:A pet\nTEA:A hot drink\n");
    Dialogs::script(DialogAnswer::file(file));
    Click(Requested(2).OpenButton);
    ASSERT_TRUE(PrintCommWnd::exists());
    ASSERT_EQ(ucnt, 0);
    Dialogs::clear();
    Dialogs::script(DialogAnswer::print(dir.filePath("two.pdf")));
    Click(PrintCommWnd::instance().ctl<QPushButton>("OKBtn"));
    QApplication::processEvents();
    EXPECT_EQ(AskedKinds(), QStringList{"print"});
}

// The gallery stays open behind the request window: after Open... has made the file's words
// a new crossword, its current-file line names the new, untitled document as the title
// does, not the file that was replaced.
TEST_F(CommunicativeOpenTest, TheGalleryBehindNamesTheNewDocument)
{
    PlaceCat(false);
    currentdir = dir.path(); // a file dialog was used in this run: the line shows a name
    MenuWnd& gallery = MenuWnd::instance();
    ASSERT_EQ(gallery.StaticText3->text(), "Mine.vpxtext");
    Dialogs::script(DialogAnswer::file(Weather()));
    Click(Requested(2).OpenButton);
    ASSERT_TRUE(MenuWnd::exists());
    EXPECT_EQ(MainWindow1::instance().windowTitle(), "Vorpalix V6 - Untitled.vpxtext");
    EXPECT_EQ(currentfile, "Untitled.vpxtext");
    EXPECT_EQ(gallery.StaticText3->text(), "Untitled.vpxtext");
    gallery.close();
}

// The window offers a source only where its request names it: no-peeky's Open... is off, and
// its request names the current word list and the dictionary alone.
TEST_F(CommunicativeOpenTest, RequestNamesOpenOnlyWhereItIsOffered)
{
    for (Integer type = 1; type <= 15; ++type) {
        SCOPED_TRACE(type);
        Fresh();
        CurrentWnd& w = Requested(type);
        const QString text = w.StaticText1->text();
        if (!text.isEmpty()) {
            EXPECT_EQ(text.contains("Open a New wordlist"), w.OpenButton->isEnabled());
        }
        w.Close();
    }
    EXPECT_EQ(CurrentWnd::InstructionFor(4),
              "Create No Peeky Crossword Puzzle - Use the Current wordlist or create a Dictionary wordlist for this "
              "No Peeky Crossword Puzzle.\n");
}

} // namespace
