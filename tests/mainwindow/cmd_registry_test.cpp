// Every bound command name: registered once, enabled as the document's state says, and each
// reaching its own handler with the result the command reports.
#include "common/testing.h"
#include "dialogs/grideditors_fixture.h"

#include "dialogs/manualwnd.h"
#include "dialogs/setsizewnd.h"
#include "dialogs/shapewnd.h"
#include "dictionary/autownd.h"
#include "mainwindow/aboutwnd.h"
#include "dialogs/createwnd.h"
#include "mainwindow/mainwindow1.h"
#include "mainwindow/menu_bar.h"
#include "mainwindow/menu_commands.h"
#include "gallery/bevelbuttonreplacement.h"
#include "gallery/menuwnd.h"
#include "mainwindow/menu_links.h"
#include "mainwindow/mw_links.h"
#include "model/globals.h"
#include "model/placement.h"
#include "platform/clipboard.h"
#include "platform/random.h"
#include "prefs/preferencewnd.h"
#include "web/printhtmlwnd.h"

#include <QAction>
#include <QCoreApplication>
#include <QSet>
#include <QUrl>
#include <QTabWidget>
#include <QLineEdit>
#include <QPushButton>
#include <QLabel>
#include <QUrlQuery>

#include <functional>

using namespace Globals;
using platform::DialogAnswer;
using platform::DialogRequest;
using platform::Dialogs;

namespace {

// The size, manual placement and shape windows that a command opened, closed again so that
// none stays over the main window for the next case.

const QStringList kBound = {
#define VPX_MENU_HANDLER(name) QStringLiteral(#name),
#include "mainwindow/menu_handlers.inc"
#undef VPX_MENU_HANDLER
};

// Which document flag an item's enabled state follows at a menu update.
enum class Enable { Always, Save, SaveAs, Print, Web, Export, Graphic, Focus, NoItem };

using Requests = std::vector<DialogRequest>;

// One command's case. EachNameReachesItsHandler runs setup on a fresh program, scripts the answers
// in the order the dialogs will take them, runs the command and hands the requests that were asked
// to check. The result is what MenuCommand returns for the name, and is compared when the command
// is called by name, since a menu item's trigger returns nothing.
struct Row {
    const char* name;
    bool result;
    Enable enable;
    std::function<void()> setup;
    std::vector<DialogAnswer> answers;
    std::function<void(const Requests&)> check;
};

// Fills two separate parts of the model: Tryword puts CAT into the grid from currword, currentclue
// and pdir, while words, clues and wcnt are the list a regenerate builds from. Setting just one of
// them would leave a puzzle that a rebuild loses, or a list with nothing placed.
void placeCat()
{
    currword = "CAT";
    currentclue = "Pet";
    pdir = 2;
    Tryword(1, 1);
    words(1) = "CAT";
    clues(1) = "Pet";
    wcnt = 1;
}

// TOE starts at (3, 1) in the other direction, on the T that is the third letter of CAT, so the
// two words cross. wcnt then goes from placeCat's 1 to 2 to cover both list entries.
void placeTwo()
{
    placeCat();
    currword = "TOE";
    currentclue = "Foot part";
    pdir = 1;
    Tryword(3, 1);
    words(2) = "TOE";
    clues(2) = "Foot part";
    wcnt = 2;
}


// The fixture carries what the checks in the table look at: the addresses a command tried to open.
// It also remembers whether the main window was visible, so that TearDown can hide it again if a
// command showed it.
class RegistryTest : public vpxtest::ProgramTest {
protected:
    void SetUp() override
    {
        vpxtest::ProgramTest::SetUp();
        // Read before any command runs, as some of them show the main window.
        wasVisible = MainWindow1::instance().isVisible();
        fresh();
        // Records the address instead of starting a browser or a PDF viewer, and returns true so
        // that the caller takes it as opened. The callback argument is left uncalled.
        Menu::urlOpener() = [this](const QUrl& u, const std::function<void()>&) {
            opened.push_back(u.toString());
            return true;
        };
    }
    void TearDown() override
    {
        // exists() is asked first because instance() makes the window when there is none.
        if (About::exists())
            About::instance().close();
        vpxtest::closeGridEditors();
        // Some exports bring the main window up; the other suites expect it as they left it.
        if (!wasVisible)
            MainWindow1::instance().hide();
        vpxtest::ProgramTest::TearDown();
    }
    // Brings the program back to an empty puzzle and empties every record the checks read. It runs
    // before each pass of each row, so a check sees what its own command did: the clipboard text
    // of EditCopyClues, for example, cannot be left from the pass before, and a single entry in
    // opened means a single opening.
    void fresh()
    {
        vpxtest::closeGridEditors();
        vpxtest::resetProgram();
        MenuLinks::calls().clear();
        MainWindowLinks::calls().clear();
        platform::clearClipboard();
        opened.clear();
    }
    // A member rather than a constant table, because some checks read opened through this.
    std::vector<Row> rows();
    QStringList opened;
    bool wasVisible = false;
};

// Builds the table anew at each call. The small factories at the top return checks that hold their
// arguments by value, so the checks stay usable after this function has returned.
std::vector<Row> RegistryTest::rows()
{
    // A reference to the one main window. The [&w] captures below refer to that window itself and
    // stay valid once rows() has returned.
    MainWindow1& w = MainWindow1::instance();
    const auto none = [] {};
    // Looks at the first request alone. Without an explanation the message is all that is
    // compared, as for EditRemoveWord.
    const auto asked = [](const char* message, const char* explanation = nullptr) {
        return [message, explanation](const Requests& r) {
            // A failed ASSERT returns from this lambda, so r[0] is not read from an empty list. It
            // does not stop the test that called the check.
            ASSERT_FALSE(r.empty());
            EXPECT_EQ(r[0].message, message);
            if (explanation) {
                EXPECT_EQ(r[0].explanation, explanation);
            }
        };
    };
    // For commands that have nothing to do: neither a dialog nor a recorded menu link call may
    // result.
    const auto nothing = [](const Requests& r) {
        EXPECT_TRUE(r.empty());
        EXPECT_TRUE(MenuLinks::calls().isEmpty());
    };
    const auto dialog = [](const char* kind) {
        return [kind](const Requests& r) {
            ASSERT_FALSE(r.empty());
            EXPECT_EQ(r[0].kind, kind);
        };
    };
    // Checks the placement code together with the menu marks: of the three order items the named
    // one must be ticked and the other two must not, so a mark left from an earlier order fails as
    // well.
    const auto order = [](Integer placement, const char* checked) {
        return [placement, checked](const Requests&) {
            EXPECT_EQ(wordplacement, placement);
            for (const char* item : {"RegeneratePuzzleRandomOrder", "RegeneratePuzzleAlphabeticalOrder",
                                     "RegeneratePuzzleWordLengthOrder"})
                EXPECT_EQ(Menu::instance().item(item)->isChecked(), qstrcmp(item, checked) == 0) << item;
        };
    };
    // Checks that a puzzle command opens the gallery on its type. The type goes into Pworksheet,
    // while worksheet must still be 1. The gallery is closed at the end, so that the next pass has
    // to open it again and cannot pass on a window left behind.
    const auto puzzle = [](Integer code) {
        return [code](const Requests& r) {
            EXPECT_TRUE(r.empty()) << "no save prompt";
            EXPECT_EQ(Pworksheet, code);
            EXPECT_EQ(Puzzleshape, 0);
            EXPECT_EQ(worksheet, 1) << "the gallery sets the type itself";
            ASSERT_TRUE(MenuWnd::exists());
            MenuWnd& gallery = MenuWnd::instance();
            EXPECT_TRUE(gallery.isVisible());
            // The gallery opened on the type: its button alone pressed (none for a type
            // without a button) and its title shown.
            for (Integer type = 2; type <= 13; ++type)
                EXPECT_EQ(gallery.buttonFor(type)->Value(), type == code) << type;
            // Types 2 to 13 have a button and a title. For code 5 the button of type 5 alone is
            // pressed and the title is filled; for 1 and 15 no button is pressed and the title is
            // empty.
            EXPECT_EQ(gallery.TitleEF->text().isEmpty(), code < 2 || code > 13);
            gallery.close();
            EXPECT_FALSE(MenuWnd::exists());
        };
    };
    // The build writes every manual and the samples into the resources folder.
    const auto builtFile = [this](const char* file) {
        return [this, file](const Requests& r) {
            EXPECT_TRUE(r.empty());
            EXPECT_EQ(opened, QStringList{QUrl::fromLocalFile(QCoreApplication::applicationDirPath()
                                                              + QStringLiteral("/resources/") + QLatin1String(file))
                                              .toString()});
        };
    };
    // A placed word together with the unsaved flag. Rows that expect no save prompt use it too, so
    // that there is something a prompt could have been about.
    const auto unsaved = [] {
        placeCat();
        gsavecrossword = true;
    };
    const auto OK = DialogAnswer::press("OK");
    const auto cancel = DialogAnswer::cancel();
    // The rows stand in the order of menu_handlers.inc, which
    // SeventyFourNamesEachOnceAndEachInTheTable compares name by name. A new command needs its row
    // at the same position here, and the count in that test raised. Setups mostly put a value
    // opposite to the expected one, so that a command that does nothing cannot pass.
    return {
        {"FileNew", true, Enable::Always, [] { xzone = 10; }, {}, [&w](const Requests& r) {
             EXPECT_TRUE(r.empty());
             // The setup made the grid 10 wide; 25 is the width a new puzzle starts with.
             EXPECT_EQ(xzone, 25);
             EXPECT_EQ(w.windowTitle(), "Vorpalix V6 - Untitled.vpxtext");
         }},
        {"FileOpen", true, Enable::Always, none, {cancel}, dialog("openFile")},
        {"FileSave", true, Enable::Save, unsaved, {cancel}, [&w](const Requests& r) {
             // With no file name known, Save has to ask for one. The cancelled dialog must leave
             // the puzzle unsaved and savecancel clear.
             ASSERT_EQ(r.size(), 1u);
             EXPECT_EQ(r[0].kind, "saveFile");
             EXPECT_FALSE(w.savecancel);
             EXPECT_TRUE(gsavecrossword);
             EXPECT_FALSE(MainWindowLinks::calls().join(",").contains("SaveprogressWnd")) << "no notice";
         }},
        {"FileSaveAs", true, Enable::SaveAs, placeCat, {cancel}, dialog("saveFile")},
        {"FileSaveAsPlayerFile", true, Enable::SaveAs, [] { placeCat(); savevolfile = "/tmp/kept.vpxtext"; },
         {DialogAnswer::press("Cancel")}, [](const Requests& r) {
             ASSERT_EQ(r.size(), 1u) << "the advice for a 25-column grid, then nothing";
             EXPECT_EQ(r[0].message, "Player File Message");
             EXPECT_EQ(r[0].explanation, "If you are saving for a Mobile device dimensions of 18x18 or less view best.");
             EXPECT_EQ(r[0].captions(), (QStringList{"OK", "Cancel"}));
             EXPECT_EQ(savevolfile, "/tmp/kept.vpxtext");
         }},
        {"FileImportWordClue", false, Enable::Always, [&w] { xzone = 12; w.setWindowTitle("Vorpalix V6 - Mine.vpxtext"); },
         {cancel}, [&w](const Requests& r) {
             ASSERT_EQ(r.size(), 1u);
             EXPECT_EQ(r[0].kind, "openFile");
             EXPECT_EQ(xzone, 25) << "reset before the file dialog";
             EXPECT_EQ(w.windowTitle(), "Vorpalix V6 - Untitled.vpxtext");
         }},
        {"FileImportWordListFromClipboard", false, Enable::Always,
         [] { platform::setClipboardText("APPLE\nPEAR\nPLUM"); }, {}, [](const Requests& r) {
             // Three clipboard lines become three list words. How many of them find a place
             // depends on the build, so at least one is asked for, not three.
             EXPECT_TRUE(r.empty());
             EXPECT_EQ(wcnt, 3);
             EXPECT_GT(totalwords, 0);
         }},
        {"FileExportHTML", false, Enable::Web, none, {}, nothing},
        {"ExportAsHTMLStaticWebPage", true, Enable::Web, [] { placeCat(); htmltype = 2; }, {}, [](const Requests& r) {
             EXPECT_TRUE(r.empty());
             // The setup left 2, the value of the graphic page, so 0 shows that this command chose
             // its own type.
             EXPECT_EQ(htmltype, 0);
             ASSERT_TRUE(PrintHTMLWnd::exists());
             PrintHTMLWnd::instance().CancelBtn_Action();
         }},
        {"ExportWordClueListTabSeparated", true, Enable::Export, [] { placeCat(); sseparator = 1; }, {cancel},
         [](const Requests& r) {
             ASSERT_EQ(r.size(), 1u);
             EXPECT_EQ(r[0].kind, "saveFile");
             // 0 stands for tabs and 1 for colons in this and the next row; each setup starts from
             // the other value.
             EXPECT_EQ(sseparator, 0);
         }},
        {"ExportWordClueListColonSeparated", true, Enable::Export, [] { placeCat(); sseparator = 0; }, {cancel},
         [](const Requests& r) {
             ASSERT_EQ(r.size(), 1u);
             EXPECT_EQ(r[0].kind, "saveFile");
             EXPECT_EQ(sseparator, 1);
         }},
        {"ExportWordListOnly", true, Enable::Export, none, {cancel}, dialog("saveFile")},
        {"ExportFormattedClues", true, Enable::Export, placeCat, {cancel}, dialog("saveFile")},
        {"FilePrint", true, Enable::Print, none, {OK}, asked("Printing Error", "There is no puzzle to print yet.")},
        {"FileQuit", false, Enable::Always, unsaved, {DialogAnswer::press("Cancel")}, [](const Requests& r) {
             // Runs for the menu pass alone. Choosing the item goes through the close check, which
             // asks about the unsaved word, and Cancel must keep that word in place.
             ASSERT_FALSE(r.empty());
             EXPECT_EQ(r[0].name, "SaveChanges");
             EXPECT_EQ(totalwords, 1);
         }},
        {"EditSelectAll", false, Enable::Focus, [&w] { w.ListBox1->setFocus(); }, {}, nothing},
        {"EditCopyCrossword", false, Enable::Always, [] { numbersize = 6; solution = 1; }, {DialogAnswer::press("Cancel")}, [](const Requests& r) {
             ASSERT_EQ(r.size(), 1u);
             EXPECT_EQ(r[0].name, "PrintClipWnd");
             // The setup had 1, so the copy must put the earlier solution flag back even when its
             // window is cancelled. The next row starts from 0 to prove the same the other way
             // round.
             EXPECT_EQ(solution, 1) << "put back after the copy";
             EXPECT_EQ(numbersize, 6) << "size 10 only while the window is open";
         }},
        {"EditCopySolution", false, Enable::Always, [] { numbersize = 8; solution = 0; }, {DialogAnswer::press("Cancel")}, [](const Requests& r) {
             ASSERT_EQ(r.size(), 1u);
             EXPECT_EQ(r[0].name, "PrintClipWnd");
             EXPECT_EQ(solution, 0) << "put back after the copy";
             EXPECT_EQ(numbersize, 8);
         }},
        {"EditCopyClues", false, Enable::Always, placeCat, {}, [](const Requests&) {
             EXPECT_TRUE(platform::clipboardText().contains("Pet")) << platform::clipboardText();
         }},
        {"EditSize", false, Enable::Always, [] { worksheet = 5; }, {},
         [](const Requests&) { EXPECT_TRUE(SetSizeWnd::exists()); }},
        // A random regenerate may start CAT where TOE cannot cross it; a fixed draw keeps the row about
        // the command, not about the dice.
        {"EditRegenerate", false, Enable::Always, [] { placeTwo(); wordplacement = 2; platform::random().seed(7); },
         {}, [](const Requests&) {
             EXPECT_EQ(wordplacement, 2);
             // Random order is still ticked although the setup wrote wordplacement = 2 directly:
             // the marks change when an order command runs, not with the variable.
             EXPECT_TRUE(Menu::instance().item("RegeneratePuzzleRandomOrder")->isChecked()) << "marks untouched";
             EXPECT_EQ(totalwords, 2);
             EXPECT_TRUE(list(1) == "CAT" || list(1) == "TOE");
         }},
        {"RegeneratePuzzleRandomOrder", false, Enable::Always, [] { wordplacement = 2; }, {},
         order(0, "RegeneratePuzzleRandomOrder")},
        {"RegeneratePuzzleAlphabeticalOrder", false, Enable::Always, placeTwo, {}, [order](const Requests& r) {
             // A to Z and Z to A both give placement 2 and tick the same item, so the first placed
             // word is what tells them apart: CAT for one, TOE for the other. The factory is
             // captured by value because it is local to rows().
             order(2, "RegeneratePuzzleAlphabeticalOrder")(r);
             EXPECT_EQ(list(1), "CAT") << "A to Z";
         }},
        {"AlphabeticalOrderAZ", false, Enable::Always, placeTwo, {}, [order](const Requests& r) {
             order(2, "RegeneratePuzzleAlphabeticalOrder")(r);
             EXPECT_EQ(list(1), "CAT");
         }},
        {"AlphabeticalOrderZA", false, Enable::Always, placeTwo, {}, [order](const Requests& r) {
             order(2, "RegeneratePuzzleAlphabeticalOrder")(r);
             EXPECT_EQ(list(1), "TOE");
         }},
        {"RegeneratePuzzleWordLengthOrder", false, Enable::Always, none, {}, order(0, "RegeneratePuzzleWordLengthOrder")},
        {"WordLengthOrderBS", false, Enable::Always, none, {}, order(1, "RegeneratePuzzleWordLengthOrder")},
        {"WordLengthOrderSB", false, Enable::Always, none, {}, order(1, "RegeneratePuzzleWordLengthOrder")},
        {"EditRemoveWord", false, Enable::Always, none, {OK}, asked("Deletion Error")},
        {"EditRelocateWord", false, Enable::Always, placeCat, {OK},
         asked("Relocation Error", "There has been a Relocation Error")},
        {"EditManualMode", false, Enable::Always, none, {OK}, [](const Requests& r) {
             ASSERT_EQ(r.size(), 1u);
             EXPECT_EQ(r[0].message, "Design Suggestion");
             EXPECT_TRUE(MainWindowLinks::calls().join(",").contains("ManualWnd.show"));
         }},
        {"Preferences", false, Enable::Always, none, {}, [](const Requests&) {
             ASSERT_TRUE(PreferenceWnd::exists());
             EXPECT_TRUE(PreferenceWnd::instance().isVisible());
             // Closed here so that the second pass opens the window itself.
             PreferenceWnd::instance().close();
         }},
        {"OptionsAutoCreate", false, Enable::Always, unsaved, {}, [](const Requests& r) {
             EXPECT_TRUE(r.empty()) << "no save prompt from the menu";
             ASSERT_TRUE(AutoWnd::exists());
             AutoWnd::instance().Close();
         }},
        {"OptionsCreateWordlist", false, Enable::Always, none, {}, [](const Requests&) {
             ASSERT_TRUE(CreateWnd::exists());
             CreateWnd::instance().close();
         }},
        {"OptionsEditWordlist", false, Enable::Always, unsaved, {}, [](const Requests& r) {
             EXPECT_TRUE(r.empty());
             EXPECT_FALSE(editlistbox) << "create mode from the menu";
             ASSERT_TRUE(CreateWnd::exists());
             EXPECT_EQ(CreateWnd::instance().AppendBtn->text(), "Open...");
             CreateWnd::instance().close();
         }},
        {"OptionsClearUnusedlist", false, Enable::Always, [&w] {
             // The unused words live in the model and in the list box, so the setup fills both;
             // clearing one and not the other fails the check.
             ucnt = 1;
             ulist(1) = "ZEBRA";
             w.ListBox2->AddRow("ZEBRA");
         }, {}, [&w](const Requests&) {
             EXPECT_EQ(ucnt, 0);
             EXPECT_EQ(w.ListBox2->ListCount(), 0);
         }},
        {"OptionsAddGraphics", true, Enable::Always, none, {cancel}, [](const Requests& r) {
             ASSERT_FALSE(r.empty());
             EXPECT_EQ(r[0].title, "Add Graphic");
         }},
        {"OptionsRemoveGraphic", false, Enable::Graphic, none, {OK},
         asked("Error Alert", "There is no graphic to remove.")},
        {"OptionsAddShape", false, Enable::Always, none, {OK}, [](const Requests& r) {
             ASSERT_EQ(r.size(), 1u);
             EXPECT_EQ(r[0].message, "Adding A Shape");
             EXPECT_EQ(r[0].captions(), QStringList{"OK"});
             EXPECT_TRUE(ShapeWnd::exists());
         }},
        {"OptionsRemoveShape", false, Enable::Always, [] {
             // The word is in the list but not placed, so totalwords can reach 1 only if the
             // command rebuilds the puzzle after taking the shape away. The marks at (3, 3) stand
             // for the shape and must be gone from both grids.
             words(1) = "CAT";
             wcnt = 1;
             applyshape = 1;
             grid(3, 3) = 1;
             shapegrid(3, 3) = 2;
         }, {}, [](const Requests&) {
             EXPECT_EQ(applyshape, 0);
             EXPECT_EQ(grid(3, 3), 0);
             EXPECT_EQ(shapegrid(3, 3), 0);
             EXPECT_EQ(totalwords, 1) << "rebuilt";
             EXPECT_EQ(pick, 1);
             EXPECT_TRUE(gsavecrossword) << "a changed puzzle";
         }},
        {"OptionsEnterClues", false, Enable::Always, none, {OK},
         asked("Error Alert", "You haven't entered any clues yet!\n")},
        {"AppkExtraPuzzlesCommunicativeCrossword", true, Enable::Always, none, {}, puzzle(2)},
        {"PuzzlesClueless", true, Enable::Always, [] { Puzzleshape = 1; }, {}, puzzle(3)},
        {"ExtraPuzzlesNoPeekyCrossword", true, Enable::Always, none, {}, puzzle(4)},
        {"PuzzlesStandard", true, Enable::Always, none, {}, puzzle(5)},
        {"PuzzlesClue", true, Enable::Always, none, {}, puzzle(6)},
        {"PuzzlesCircle", true, Enable::Always, none, {}, puzzle(7)},
        {"PuzzlesJumblewords", true, Enable::Always, none, {}, puzzle(8)},
        {"PuzzlesJumbleClues", true, Enable::Always, none, {}, puzzle(9)},
        {"PuzzlesCartoonJumble", true, Enable::Always, none, {}, puzzle(10)},
        {"PuzzlesWordmatch", true, Enable::Always, none, {}, puzzle(11)},
        {"PuzzlesCodeWords", true, Enable::Always, none, {}, puzzle(12)},
        {"PuzzlesWordDefinitions", true, Enable::Always, none, {}, puzzle(13)},
        {"VorpalixHelpEnglish", true, Enable::Always, none, {}, builtFile("Divevude.pdf")},
        {"VorpalixHelpFrench", true, Enable::Always, none, {}, builtFile("Divevude_French.pdf")},
        {"VorpalixHelpGerman", true, Enable::Always, none, {}, builtFile("Divevude_German.pdf")},
        {"VorpalixHelpSpanish", true, Enable::Always, none, {}, builtFile("Divevude_Spanish.pdf")},
        {"VorpalixHelpItalian", true, Enable::Always, none, {}, builtFile("Divevude_Italian.pdf")},
        {"VorpalixHelpDutch", true, Enable::Always, none, {}, builtFile("Divevude_Dutch.pdf")},
        {"VorpalixHelpSwedish", true, Enable::Always, none, {}, builtFile("Divevude_SwedishBW.pdf")},
        {"VorpalixHelpPortuguese", true, Enable::Always, none, {}, builtFile("Divevude_PortugueseBW.pdf")},
        {"VorpalixHelpTurkish", true, Enable::Always, none, {}, builtFile("Divevude_TurkishBW.pdf")},
        {"VorpalixHelpPolish", true, Enable::Always, none, {}, builtFile("Divevude_PolishBW.pdf")},
        {"VorpalixHelpChinese", true, Enable::Always, none, {}, builtFile("Divevude_Chinese.pdf")},
        {"HelpSamples", true, Enable::Always, unsaved, {}, [this](const Requests& r) {
             EXPECT_TRUE(r.empty());
             EXPECT_EQ(opened, QStringList{QUrl::fromLocalFile(QCoreApplication::applicationDirPath()
                                                               + QStringLiteral("/resources/VPXSamples.pdf"))
                                               .toString()});
             EXPECT_TRUE(gsavecrossword) << "help leaves the puzzle alone";
         }},
        {"HelpWebSupport", false, Enable::Always, none, {}, [this](const Requests&) {
             EXPECT_EQ(opened, QStringList{About::webAddress()});
         }},
        {"AppleAbout", false, Enable::Always, none, {}, [](const Requests& r) {
             EXPECT_TRUE(r.empty());
             ASSERT_TRUE(About::exists());
             EXPECT_TRUE(About::instance().isVisible());
             EXPECT_FALSE(About::instance().isModal());
         }},
        {"EditCopytoClipboard", false, Enable::NoItem, [] { solution = 1; }, {}, [](const Requests& r) {
             // The command has no menu item and is reached by name. It puts solution from 1 to 0
             // and asks nothing.
             EXPECT_TRUE(r.empty());
             EXPECT_EQ(solution, 0);
             EXPECT_TRUE(MenuLinks::calls().isEmpty());
         }},
        {"Puzzleswordscramble", true, Enable::NoItem, none, {}, puzzle(15)},
        {"PuzzlesStandardCrossword", true, Enable::NoItem, [] { wordlisttype = 3; }, {}, [puzzle](const Requests& r) {
             // Runs the common gallery check for code 1, then the one thing particular to this
             // command: the list type goes from 3 back to 1.
             puzzle(1)(r);
             EXPECT_EQ(wordlisttype, 1);
         }},
        {"ImportWordClueListTabSeparated", false, Enable::NoItem, [] { sseparator = 1; }, {cancel},
         [](const Requests& r) {
             ASSERT_EQ(r.size(), 1u);
             EXPECT_EQ(r[0].kind, "openFile");
             EXPECT_EQ(sseparator, 0);
         }},
        {"ImportWordClueListColonSeparated", false, Enable::NoItem, [] { sseparator = 0; }, {cancel},
         [](const Requests& r) {
             ASSERT_EQ(r.size(), 1u);
             EXPECT_EQ(r[0].kind, "openFile");
             EXPECT_EQ(sseparator, 1);
         }},
        {"HelpVersionCheck", false, Enable::NoItem, none, {}, nothing},
        {"ExportAsHTMLStaticGraphicWebPage", true, Enable::NoItem, placeCat, {}, [](const Requests& r) {
             EXPECT_TRUE(r.empty());
             EXPECT_EQ(htmltype, 2);
             ASSERT_TRUE(PrintHTMLWnd::exists());
             PrintHTMLWnd::instance().CancelBtn_Action();
         }},
    };
}

TEST_F(RegistryTest, SeventyFourNamesEachOnceAndEachInTheTable)
{
    EXPECT_EQ(kBound.size(), 74);
    // A set drops repeats, so a name registered twice would make it smaller than the list.
    EXPECT_EQ(QSet<QString>(kBound.begin(), kBound.end()).size(), 74);
    QStringList tabled;
    for (const Row& row : rows())
        tabled << row.name;
    // Comparing the two lists whole finds a missing row, a surplus row and a row out of place
    // alike.
    EXPECT_EQ(tabled, kBound) << "the table follows the registry's order";
    // Submenu parents with and without a binding; items that are never bound.
    for (const char* bound : {"FileExportHTML", "EditRegenerate", "RegeneratePuzzleAlphabeticalOrder",
                              "RegeneratePuzzleWordLengthOrder"})
        EXPECT_TRUE(kBound.contains(bound)) << bound;
    for (const char* unbound : {"FileExport", "FileExport2", "HelpCrossword", "EditCut", "EditCopy", "EditPaste",
                                "AppkFileOpenV4Crosswords", "File", "HelpMenu", "UntitledMenu6"}) {
        EXPECT_FALSE(kBound.contains(unbound)) << unbound;
        // False alone does not mark a name as unknown, since many bound commands return it too;
        // the check against kBound above settles that.
        EXPECT_FALSE(MainWindow1::instance().MenuCommand(unbound)) << unbound;
    }
}

// Runs each command along both of its routes: pass 0 triggers the menu item, pass 1 calls
// MenuCommand with the name. Both have to lead to the same effects, so the same check is used
// after each, apart from FileQuit.
TEST_F(RegistryTest, EachNameReachesItsHandler)
{
    MainWindow1& w = MainWindow1::instance();
    for (Row& row : rows()) {
        SCOPED_TRACE(row.name);
        QAction* a = Menu::instance().item(row.name);
        // An item must be there for all rows but those marked NoItem, and must be absent for
        // those.
        EXPECT_EQ(a == nullptr, row.enable == Enable::NoItem);
        for (int pass = 0; pass < 2; ++pass) {
            // Submenu parents and unlisted names are reached by name only.
            if (pass == 0 && (!a || a->menu()))
                continue;
            // The order matters: fresh() would wipe what setup() prepares, and the answers have to
            // be waiting before the command opens its first dialog.
            fresh();
            row.setup();
            // Choosing the quit item also closes through the close check; by name it does not.
            if (pass == 0 || QLatin1String(row.name) != QLatin1String("FileQuit"))
                for (const DialogAnswer& answer : row.answers)
                    Dialogs::script(answer);
            if (pass == 0) {
                // A disabled QAction ignores trigger(). Items such as Save are disabled on a fresh
                // puzzle, and this test is about the handler; the enabled states have a test of
                // their own.
                a->setEnabled(true);
                a->trigger();
                row.check(Dialogs::asked());
            } else {
                // This is the one place where the row's result is compared, as trigger() reports
                // none.
                EXPECT_EQ(w.MenuCommand(row.name), row.result);
                if (QLatin1String(row.name) != QLatin1String("FileQuit"))
                    row.check(Dialogs::asked());
            }
            // An answer left over means that a dialog the row expects did not open, even where the
            // check did not look at it.
            EXPECT_EQ(Dialogs::pending(), 0);
            Dialogs::clear();
            if (About::exists())
                About::instance().close();
        }
    }
}

// Sets the document's flags directly instead of building and saving puzzles, runs the update that
// a menu does on opening, and compares the items with the flag their row names.
TEST_F(RegistryTest, EnabledStatesFollowTheDocument)
{
    MainWindow1& w = MainWindow1::instance();
    struct State {
        const char* what;
        // The last three go into nohtmlselected, noexportselected and nographicselected. In spite
        // of the "no" in those names, true there means that the item is enabled.
        bool srego, sarego, prego, web, exports, graphic;
    };
    const State states[] = {
        {"new puzzle", false, false, false, false, false, false},
        {"words placed, unsaved", true, true, true, true, true, false},
        {"saved, with a picture", false, true, true, true, true, true},
    };
    const auto rowsNow = rows();
    for (const State& s : states) {
        SCOPED_TRACE(s.what);
        // Has to come before the flags are set, since it resets the program.
        fresh();
        srego = s.srego;
        sarego = s.sarego;
        prego = s.prego;
        w.nohtmlselected = s.web;
        w.noexportselected = s.exports;
        w.nographicselected = s.graphic;
        w.ListBox1->setFocus();
        Menu::instance().Update();
        for (const Row& row : rowsNow) {
            // NoItem rows have no action to ask, and would be a null pointer below. Focus rows
            // depend on the control that has the focus, not on the document.
            if (row.enable == Enable::NoItem || row.enable == Enable::Focus)
                continue;
            // Stays true for rows marked Always, in all three states. In "saved, with a picture",
            // for example, Save is expected disabled, while Save As and the graphic items are
            // enabled.
            bool expected = true;
            switch (row.enable) {
            case Enable::Save: expected = s.srego; break;
            case Enable::SaveAs: expected = s.sarego; break;
            case Enable::Print: expected = s.prego; break;
            case Enable::Web: expected = s.web; break;
            case Enable::Export: expected = s.exports; break;
            case Enable::Graphic: expected = s.graphic; break;
            default: break;
            }
            EXPECT_EQ(Menu::instance().item(row.name)->isEnabled(), expected) << row.name;
        }
    }
}

// ---- help and About ----

TEST_F(RegistryTest, ToolbarHelpPicksTheManualByLanguage)
{
    // The code is matched in either case, as "fr" and "PL" show, and a language without a manual,
    // such as "ja", gets the English one.
    EXPECT_EQ(MenuCommands::manualForLanguage("fr"), "Divevude_French.pdf");
    EXPECT_EQ(MenuCommands::manualForLanguage("PL"), "Divevude_PolishBW.pdf");
    EXPECT_EQ(MenuCommands::manualForLanguage("CN"), "Divevude_Chinese.pdf");
    EXPECT_EQ(MenuCommands::manualForLanguage("en"), "Divevude.pdf");
    EXPECT_EQ(MenuCommands::manualForLanguage("ja"), "Divevude.pdf");
}

TEST_F(RegistryTest, AboutIsOneModelessWindowPlacedOverTheMainWindow)
{
    MainWindow1::instance().MenuCommand("AppleAbout");
    // The address is kept to compare windows: a second About command must come back to this very
    // object.
    About* first = &About::instance();
    MainWindow1::instance().MenuCommand("AppleAbout");
    EXPECT_EQ(&About::instance(), first) << "never two About windows";
    EXPECT_EQ(first->windowTitle(), "About Vorpalix");
    EXPECT_EQ(first->size(), QSize(320, 405));
    EXPECT_EQ(first->StaticText2->text(), "V6.6.8");
    EXPECT_EQ(first->TabPanel1->currentIndex(), 0);
    EXPECT_EQ(first->TabPanel1->tabText(2), "Disclaimer");

    // A deactivation closes it; the next About is a fresh window on its first tab.
    first->TabPanel1->setCurrentIndex(1);
    // Calls the handler directly, so the test does not depend on the desktop moving the focus. The
    // second tab was chosen before, so the 0 below can come only from a newly made window.
    first->Event_Deactivate();
    EXPECT_FALSE(About::exists());
    MainWindow1::instance().MenuCommand("AppleAbout");
    ASSERT_TRUE(About::exists());
    EXPECT_EQ(About::instance().TabPanel1->currentIndex(), 0);

    // The window is centred across the main window: 100 + (900 - 320) / 2 = 390. Its top lies 50
    // below the main window's, 80 + 50 = 130.
    EXPECT_EQ(About::placement(QRect(100, 80, 900, 600)), QRectF(390, 130, 320, 425));
    // 100 + (301 - 320) / 2 = 90.5. Integer division would lose the half, and a narrower main
    // window is allowed to push the result past its left edge.
    EXPECT_EQ(About::placement(QRect(100, 80, 301, 600)).left(), 90.5) << "fractional, left of a narrow window";
    EXPECT_EQ(About::versionText(7, 0, 0), "7.0.0");
}

TEST_F(RegistryTest, AboutLinksOpenTheSettingsAddresses)
{
    About& about = About::instance();
    about.TalvaneButton->click();
    about.EmailButton->click();
    EXPECT_FALSE(about.Canvas4_MouseDown(3, 4)) << "the press is left to the framework";
    // ASSERT, because the lines below index all three entries. They stand in the order of the
    // clicks above.
    ASSERT_EQ(opened.size(), 3);
    EXPECT_EQ(opened[0], About::webAddress());
    const QUrl mail(opened[1]);
    EXPECT_EQ(mail.scheme(), "mailto");
    EXPECT_EQ(mail.path(), About::bugReportAddress());
    const QUrlQuery q(mail);
    // The subject and body hold spaces and semicolons that may be encoded in the address, so they
    // are compared fully decoded.
    EXPECT_EQ(q.queryItemValue("subject", QUrl::FullyDecoded), "Bug Report V6.6.8");
    EXPECT_EQ(q.queryItemValue("body", QUrl::FullyDecoded), "State:- Problem; OS Type; Machine Specs; Printer");
    EXPECT_EQ(opened[2], About::awardAddress());
    // An address with "&" stays one address: the query is built, not pasted together.
    const QUrl odd = About::bugReportMail("6.6.8&cc=x@y");
    // The whole text after the version must come back as the subject. Were the "&" left unencoded,
    // the subject would end there and a separate cc entry would appear.
    EXPECT_EQ(QUrlQuery(odd).queryItemValue("subject", QUrl::FullyDecoded), "Bug Report V6.6.8&cc=x@y");
    EXPECT_FALSE(QUrlQuery(odd).hasQueryItem("cc"));
}

} // namespace

namespace {

// Walks both sides of the limit: at 18 columns the name dialog comes straight away, at 19 the
// advice comes first. In both cases the cancelled dialog must leave savevolfile alone, so that a
// later Save still writes the puzzle's own file.
TEST_F(RegistryTest, PlayerFileAdviceOnlyAboveEighteenColumnsAndACancelledDialogKeepsSavesFile)
{
    MainWindow1& w = MainWindow1::instance();
    placeCat();
    savevolfile = "/tmp/puzzle.vpxtext";
    xzone = 18;
    Dialogs::script(DialogAnswer::cancel());
    EXPECT_TRUE(w.MenuCommand("FileSaveAsPlayerFile"));
    ASSERT_EQ(Dialogs::asked().size(), 1u);
    EXPECT_EQ(Dialogs::asked()[0].kind, "saveFile") << "no advice, and always a name asked";
    EXPECT_EQ(savevolfile, "/tmp/puzzle.vpxtext");
    Dialogs::clear();

    xzone = 19;
    // Two answers, taken in order: OK goes on past the advice, then the name dialog is cancelled.
    Dialogs::script({DialogAnswer::press("OK"), DialogAnswer::cancel()});
    w.MenuCommand("FileSaveAsPlayerFile");
    ASSERT_EQ(Dialogs::asked().size(), 2u);
    EXPECT_EQ(Dialogs::asked()[0].message, "Player File Message");
    EXPECT_EQ(Dialogs::asked()[1].kind, "saveFile");
    EXPECT_EQ(savevolfile, "/tmp/puzzle.vpxtext");
    Dialogs::clear();

    // Nothing placed: nothing asked.
    fresh();
    // No answers are scripted, because none of these may open a dialog without placed words. They
    // return true all the same.
    EXPECT_TRUE(w.MenuCommand("FileSaveAsPlayerFile"));
    EXPECT_TRUE(w.MenuCommand("ExportWordClueListTabSeparated"));
    EXPECT_TRUE(w.MenuCommand("ExportFormattedClues"));
    EXPECT_TRUE(Dialogs::asked().empty());
}

TEST_F(RegistryTest, WebExportWithoutWordsSaysSoAndOpensNothing)
{
    for (const char* name : {"ExportAsHTMLStaticWebPage", "ExportAsHTMLStaticGraphicWebPage"}) {
        SCOPED_TRACE(name);
        fresh();
        // Neither command uses 1, as they set 0 and 2, so finding 1 afterwards shows that the type
        // was not touched before the refusal.
        htmltype = 1;
        Dialogs::script(DialogAnswer::press("OK"));
        EXPECT_TRUE(MainWindow1::instance().MenuCommand(name));
        ASSERT_EQ(Dialogs::asked().size(), 1u);
        EXPECT_EQ(Dialogs::asked()[0].message, "Vorpalix Error");
        EXPECT_EQ(Dialogs::asked()[0].explanation, "There is no crossword puzzle to export.");
        EXPECT_EQ(Dialogs::asked()[0].captions(), QStringList{"OK"});
        EXPECT_EQ(htmltype, 1);
        EXPECT_TRUE(MenuLinks::calls().isEmpty());
        Dialogs::clear();
    }
}

TEST_F(RegistryTest, RelocateMovesTheLastWordAndKeepsItsClue)
{
    MainWindow1& w = MainWindow1::instance();
    placeTwo();
    ASSERT_EQ(totalwords, 2);
    // False is the normal result of this command; whether it worked is read from the model below.
    EXPECT_FALSE(w.MenuCommand("EditRelocateWord"));
    EXPECT_EQ(totalwords, 2);
    EXPECT_EQ(list(2), "TOE");
    EXPECT_EQ(clist(2), "Foot part");
    // ListIndex counts from 0 and list() from 1, so index 1 is the row of the second word, the one
    // that was moved.
    EXPECT_EQ(w.ListBox1->ListIndex(), 1) << "the last row is selected";
}

} // namespace
