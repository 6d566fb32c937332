// The menu bar's items (names, captions, shortcuts, enabling), the dispatch of each chosen
// item to its handler, and the toolbar's items and commands.
#include "common/testing.h"
#include "dialogs/grideditors_fixture.h"

#include "dialogs/manualwnd.h"
#include "dialogs/setsizewnd.h"
#include "dialogs/shapewnd.h"
#include "dictionary/autownd.h"
#include "dictdata/dictlanguages.h"
#include "dictionary/dictextrawordswnd.h"
#include "dialogs/clueentrywnd.h"
#include "dialogs/createwnd.h"
#include "platform/controls.h"

#include <QLineEdit>
#include <QPushButton>
#include "gallery/bevelbuttonreplacement.h"
#include "gallery/menuwnd.h"
#include "mainwindow/mainwindow1.h"
#include "mainwindow/menu_bar.h"
#include "mainwindow/menu_links.h"
#include "mainwindow/mw_links.h"
#include "model/globals.h"
#include "model/placement.h"
#include "prefs/preferencewnd.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <QUrl>

using namespace Globals;
using platform::DialogAnswer;
using platform::Dialogs;

namespace {

// The size, manual placement and shape windows that a command opened, closed again so that
// none stays over the main window for the next case.

struct ItemRow {
    const char* name;
    // A caption of "-" marks a separator; its text is then not compared, just its being one.
    const char* caption;
    // An empty string and nullptr are different claims: "" asks for an item whose shortcut text is
    // empty, nullptr for one on which the ShortcutText property does not exist.
    const char* shortcut; // nullptr: never set (separators and submenu parents)
    // Compared with the item's AutoEnable property. False does not mean disabled: FileNew has
    // false here and is still enabled after Update.
    bool autoEnable;
    const char* parent;   // "" for a menu title
    const char* kind = "MenuItem";
    // False for one row, AppkFileOpenV4Crosswords, which is in the bar without being shown.
    bool visible = true;
};

// The rows are in the order that allItems returns, and that order is itself tested: a title first,
// then its items, with a submenu's entries straight after the item that opens it. EditRegenerate,
// for example, is followed by RegeneratePuzzleRandomOrder, then RegeneratePuzzleAlphabeticalOrder
// and its two entries A-Z and Z-A, before RegeneratePuzzleWordLengthOrder. Names serve as lookup
// keys, for the item as for its parent, so each has to be unique over the whole bar, separators
// included.
const ItemRow kItems[] = {
    {"File", "File", "", false, ""},
    {"FileNew", "New", "Ctrl+N", false, "File"},
    {"FileOpen", "Open...", "Ctrl+O", false, "File"},
    {"AppkFileOpenV4Crosswords", "Open V3-V4 Crosswords", "", true, "File", "MenuItem", false},
    {"FileSave", "Save", "Ctrl+S", false, "File"},
    {"FileSaveAs", "Save As...", "Ctrl+Shift+S", false, "File"},
    {"FileSaveAsPlayerFile", "Save As Player File...", "", true, "File"},
    {"UntitledMenu17", "-", nullptr, false, "File"},
    {"FileImportWordClue", "Import Word/Clue List", "Ctrl+I", false, "File"},
    {"FileImportWordListFromClipboard", "Import List From Clipboard", "Ctrl+Shift+I", true, "File"},
    {"UntitledMenu16", "-", nullptr, false, "File"},
    {"FileExportHTML", "Export As HTML", nullptr, false, "File"},
    {"ExportAsHTMLStaticWebPage", "Static Web Page...", "", false, "FileExportHTML"},
    {"FileExport", "Export Word/Clue List", nullptr, false, "File"},
    {"ExportWordClueListTabSeparated", "Tab Separated...", "", true, "FileExport"},
    {"ExportWordClueListColonSeparated", "Colon Separated...", "", true, "FileExport"},
    {"FileExport2", "Export", nullptr, true, "File"},
    {"ExportWordListOnly", "Word List Only...", "", true, "FileExport2"},
    {"ExportFormattedClues", "Formatted Clues...", "", true, "FileExport2"},
    {"UntitledMenu18", "-", nullptr, false, "File"},
    {"FilePrint", "Print...", "Ctrl+P", false, "File"},
    {"UntitledMenu15", "-", nullptr, false, "File"},
    {"FileQuit", "Exit", "Ctrl+Q", true, "File", "QuitMenuItem"},
    {"Edit", "Edit", "", false, ""},
    {"EditCut", "Cut", "Ctrl+X", false, "Edit"},
    {"EditCopy", "Copy", "Ctrl+C", false, "Edit"},
    {"EditPaste", "Paste", "Ctrl+V", false, "Edit"},
    {"EditSelectAll", "Select All", "Ctrl+A", false, "Edit"},
    {"UntitledMenu14", "-", nullptr, false, "Edit"},
    {"EditCopyCrossword", "Copy Crossword", "Ctrl+Shift+C", true, "Edit"},
    {"EditCopySolution", "Copy Solution", "Ctrl+Shift+V", false, "Edit"},
    {"EditCopyClues", "Copy Clues", "Ctrl+Shift+T", true, "Edit"},
    {"UntitledMenu13", "-", nullptr, false, "Edit"},
    {"EditSize", "Puzzle Size...", "Ctrl+Z", false, "Edit"},
    {"UntitledMenu12", "-", nullptr, false, "Edit"},
    {"EditRegenerate", "Regenerate Puzzle", nullptr, false, "Edit"},
    {"RegeneratePuzzleRandomOrder", "Random Order", "Ctrl+Shift+R", true, "EditRegenerate"},
    {"RegeneratePuzzleAlphabeticalOrder", "Alphabetical Order", nullptr, true, "EditRegenerate"},
    {"AlphabeticalOrderAZ", "A-Z", "Ctrl+Shift+A", true, "RegeneratePuzzleAlphabeticalOrder"},
    {"AlphabeticalOrderZA", "Z-A", "Ctrl+Shift+Z", true, "RegeneratePuzzleAlphabeticalOrder"},
    {"RegeneratePuzzleWordLengthOrder", "Word Length Order", nullptr, true, "EditRegenerate"},
    {"WordLengthOrderBS", "Big-Small", "Ctrl+Shift+B", true, "RegeneratePuzzleWordLengthOrder"},
    {"WordLengthOrderSB", "Small-Big", "Ctrl+Shift+L", true, "RegeneratePuzzleWordLengthOrder"},
    {"UntitledMenu11", "-", nullptr, false, "Edit"},
    {"EditRemoveWord", "Remove Last Word", "Ctrl+L", false, "Edit"},
    {"EditRelocateWord", "Relocate Last Word", "Ctrl+D", false, "Edit"},
    {"UntitledMenu10", "-", nullptr, false, "Edit"},
    {"EditManualMode", "Manual Mode...", "Ctrl+M", false, "Edit"},
    {"UntitledMenu9", "-", nullptr, false, "Edit"},
    {"Preferences", "Preferences...", "Ctrl+,", false, "Edit", "PrefsMenuItem"},
    {"Options", "Options", "", false, ""},
    {"OptionsAutoCreate", "Auto Create...", "Ctrl+U", false, "Options"},
    {"UntitledMenu8", "-", nullptr, false, "Options"},
    {"OptionsCreateWordlist", "Create Wordlist", "Ctrl+B", false, "Options"},
    {"OptionsEditWordlist", "Edit Wordlist", "Ctrl+E", false, "Options"},
    {"OptionsClearUnusedlist", "Clear Unused Words", "", true, "Options"},
    {"UntitledMenu7", "-", nullptr, false, "Options"},
    {"OptionsAddGraphics", "Add Graphic", "Ctrl+G", false, "Options"},
    {"OptionsRemoveGraphic", "Remove Graphic", "Ctrl+Y", false, "Options"},
    {"UntitledSeparator", "-", nullptr, true, "Options"},
    {"OptionsAddShape", "Add Shape", "", true, "Options"},
    {"OptionsRemoveShape", "Remove Shape", "Ctrl+Shift+W", true, "Options"},
    {"UntitledMenu6", "-", nullptr, false, "Options"},
    {"OptionsEnterClues", "Edit Clues...", "Ctrl+Shift+E", false, "Options"},
    {"Puzzles", "Extra Puzzles", "", false, ""},
    {"AppkExtraPuzzlesCommunicativeCrossword", "Communicative Crossword", "Ctrl+1", true, "Puzzles"},
    {"PuzzlesClueless", "Clueless Crossword", "Ctrl+2", false, "Puzzles"},
    {"ExtraPuzzlesNoPeekyCrossword", "No Peeky Crossword", "Ctrl+3", true, "Puzzles"},
    {"UntitledSeparator0", "-", nullptr, true, "Puzzles"},
    {"PuzzlesStandard", "Standard Find-A-Word", "Ctrl+4", false, "Puzzles"},
    {"PuzzlesClue", "Clue Find-A-Word", "Ctrl+5", false, "Puzzles"},
    {"PuzzlesCircle", "Circle Find-A-Word", "Ctrl+6", true, "Puzzles"},
    {"UntitledSeparator1", "-", nullptr, true, "Puzzles"},
    {"PuzzlesJumblewords", "Word Jumble", "Ctrl+7", false, "Puzzles"},
    {"PuzzlesJumbleClues", "Clue Jumble", "Ctrl+8", false, "Puzzles"},
    {"PuzzlesCartoonJumble", "Cartoon Jumble", "Ctrl+9", false, "Puzzles"},
    {"UntitledSeparator2", "-", nullptr, true, "Puzzles"},
    {"PuzzlesWordmatch", "Word Match", "Ctrl+Shift+1", false, "Puzzles"},
    {"PuzzlesCodeWords", "Code Words", "Ctrl+Shift+2", false, "Puzzles"},
    {"PuzzlesWordDefinitions", "Word Definitions", "Ctrl+Shift+7", false, "Puzzles"},
    {"HelpMenu", "Help", "", false, ""},
    {"HelpCrossword", "Vorpalix Help", nullptr, true, "HelpMenu"},
    {"VorpalixHelpEnglish", "English", "", true, "HelpCrossword"},
    {"VorpalixHelpFrench", "French", "", true, "HelpCrossword"},
    {"VorpalixHelpGerman", "German", "", true, "HelpCrossword"},
    {"VorpalixHelpSpanish", "Spanish", "", true, "HelpCrossword"},
    {"VorpalixHelpItalian", "Italian", "", true, "HelpCrossword"},
    {"VorpalixHelpDutch", "Dutch", "", true, "HelpCrossword"},
    {"VorpalixHelpSwedish", "Swedish", "", true, "HelpCrossword"},
    {"VorpalixHelpPortuguese", "Portuguese", "", true, "HelpCrossword"},
    {"VorpalixHelpTurkish", "Turkish", "", true, "HelpCrossword"},
    {"VorpalixHelpPolish", "Polish", "", true, "HelpCrossword"},
    {"VorpalixHelpChinese", "Chinese", "", true, "HelpCrossword"},
    {"HelpSamples", "Crossword Samples", "", true, "HelpMenu"},
    {"HelpWebSupport", "Web Support...", "Ctrl+?", true, "HelpMenu"},
    {"UntitledSeparator3", "-", nullptr, true, "HelpMenu"},
    {"UntitledMenu1", "-", nullptr, true, "HelpMenu"},
    {"AppleAbout", "About Vorpalix", "", false, "HelpMenu", "ApplicationMenuItem"},
};

// Fixture for the menu and toolbar tests. It empties the two call logs, in which commands leave
// entries such as "ManualWnd.show", and puts a recorder in place of the URL opener, so a test can
// read off what a command did without a viewer starting.
class MenuTest : public vpxtest::ProgramTest {
protected:
    void SetUp() override
    {
        // The base class goes first, so that anything its start-up logs is wiped by the lines
        // after it.
        vpxtest::ProgramTest::SetUp();
        MenuLinks::calls().clear();
        MainWindowLinks::calls().clear();
        opened.clear();
        // Takes the place of the opener for the manual commands. Returning true reports the
        // document as opened, and the second argument, a callback, is ignored. The lambda holds
        // this fixture's address, so each test's SetUp has to install its own.
        Menu::urlOpener() = [this](const QUrl& u, const std::function<void()>&) {
            opened.push_back(u.toString());
            return true;
        };
    }
    static QAction* item(const char* name) { return Menu::instance().item(QLatin1String(name)); }
    static bool linked(const QString& call) { return MenuLinks::calls().contains(call); }
    QStringList opened;
};

TEST_F(MenuTest, EveryItemInMenuOrderWithItsFields)
{
    Menu& bar = Menu::instance();
    EXPECT_EQ(&bar, &Menu::instance());
    EXPECT_EQ(MainWindow1::instance().menuBar(), &bar);

    QStringList titles;
    for (QAction* a : bar.actions())
        titles << a->objectName();
    EXPECT_EQ(titles, (QStringList{"File", "Edit", "Options", "Puzzles", "HelpMenu"}));

    QStringList built, wanted;
    for (QAction* a : bar.allItems())
        built << a->objectName();
    for (const ItemRow& row : kItems)
        wanted << row.name;
    // Comparing whole lists catches a missing, extra or misplaced item at once; the loop after it
    // then looks at each item by name.
    EXPECT_EQ(built, wanted);

    for (const ItemRow& row : kItems) {
        SCOPED_TRACE(row.name);
        QAction* a = item(row.name);
        ASSERT_NE(a, nullptr);
        const bool separator = QLatin1String(row.caption) == QLatin1String("-");
        // The text as shown: the mark of the entry's keyboard letter is no part of it.
        const QString text = a->text();
        // Takes the marks out in one pass: at an ampersand the index moves on, and the character
        // after it is the one added. "E&xit" gives E, then skips to x, then i and t, so "Exit". An
        // ampersand at the very end has nothing after it and is kept as it is.
        QString shown;
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (text[i] == QLatin1Char('&') && i + 1 < text.size())
                ++i; // "&x" shows x, "&&" shows one ampersand
            shown += text[i];
        }
        EXPECT_EQ(separator ? QStringLiteral("-") : shown, QString::fromUtf8(row.caption));
        EXPECT_EQ(a->isSeparator(), separator);
        EXPECT_EQ(a->property("AutoEnable").toBool(), row.autoEnable);
        EXPECT_EQ(a->property("ItemKind").toString(), row.kind);
        EXPECT_EQ(a->isVisible(), row.visible);
        if (row.shortcut) {
            EXPECT_EQ(a->property("ShortcutText").toString(), row.shortcut);
            // PortableText reads "Ctrl+N" the same way on each platform and in each language; the
            // native format would not.
            EXPECT_EQ(a->shortcut(), QKeySequence::fromString(row.shortcut, QKeySequence::PortableText));
        } else {
            EXPECT_FALSE(a->property("ShortcutText").isValid());
            EXPECT_TRUE(a->shortcut().isEmpty());
        }
        // The parent is found by name, the title on the bar itself.
        if (*row.parent == 0) {
            EXPECT_EQ(bar.Child(nullptr, row.name), a);
        } else {
            // Checks the nesting, which the flat order cannot show: ExportWordListOnly inside
            // FileExport2's submenu, or straight after FileExport2 in the File menu, gives the
            // same sequence.
            EXPECT_EQ(bar.Child(item(row.parent), row.name), a);
        }
        // menuItem must give the very same action, or a state set through the window would land on
        // an object that is not in the bar.
        EXPECT_EQ(MainWindow1::instance().menuItem(row.name), a) << "registered by name";
    }
    // An action in a submenu is a child of the QMenu, not of the action that opens it.
    EXPECT_EQ(item("ExportWordListOnly")->parent(), item("FileExport2")->menu());
    EXPECT_TRUE(item("RegeneratePuzzleRandomOrder")->isChecked());
    EXPECT_FALSE(item("RegeneratePuzzleAlphabeticalOrder")->isChecked());

    // No shortcut is used twice over the bar.
    QStringList keys;
    for (QAction* a : bar.allItems())
        if (!a->shortcut().isEmpty())
            keys << a->shortcut().toString();
    // Items without a shortcut are left out above, as many share the empty one. The set drops
    // duplicates, so if two items had Ctrl+N it would be one shorter than the list.
    EXPECT_EQ(keys.size(), QSet<QString>(keys.begin(), keys.end()).size());
}

TEST_F(MenuTest, MenuUpdateFollowsAutoEnableAndTheWindowsFlags)
{
    MainWindow1& w = MainWindow1::instance();
    // Both flags are set by hand, so the result does not hang on what ran before. They are
    // switched together further down, and then Remove Graphic and Save change from off to on.
    w.nographicselected = false;
    srego = false;
    Menu::instance().Update();
    for (const char* title : {"File", "Edit", "Options", "Puzzles", "HelpMenu"})
        EXPECT_TRUE(item(title)->isEnabled()) << title;
    // The items in this list have AutoEnable set in the table above.
    for (const char* on : {"EditCopyClues", "AlphabeticalOrderAZ", "WordLengthOrderSB", "FileQuit", "OptionsAddShape",
                           "PuzzlesCircle", "HelpWebSupport"})
        EXPECT_TRUE(item(on)->isEnabled()) << on;
    // These have AutoEnable off in the table and still come out enabled, so the property alone
    // does not decide the state; EditCut, also off there, ends up disabled.
    for (const char* always : {"AppleAbout", "FileNew", "OptionsAddGraphics", "PuzzlesCodeWords", "Preferences"})
        EXPECT_TRUE(item(always)->isEnabled()) << always;
    EXPECT_FALSE(item("OptionsRemoveGraphic")->isEnabled());
    EXPECT_FALSE(item("FileSave")->isEnabled());
    EXPECT_FALSE(item("EditCut")->isEnabled());

    w.nographicselected = true;
    srego = true;
    Menu::instance().Update();
    EXPECT_TRUE(item("OptionsRemoveGraphic")->isEnabled());
    EXPECT_TRUE(item("FileSave")->isEnabled());
}

TEST_F(MenuTest, ManualsOpenTheirOwnFiles)
{
    // A folder of the test's own holding every manual: other tests running at the same time
    // expect the build's folder to hold only the English manual and the samples.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    DictLanguages::setResourcesFolder(dir.path());
    // A destructor does the reset because a failed ASSERT returns from the middle of the test.
    // Declared after dir, restore is destroyed first, so the program lets go of the folder's path
    // before the folder itself is deleted.
    struct Restore {
        ~Restore() { DictLanguages::setResourcesFolder(QString()); }
    } restore;
    const std::pair<const char*, const char*> manuals[] = {
        {"VorpalixHelpEnglish", "Divevude.pdf"},           {"VorpalixHelpFrench", "Divevude_French.pdf"},
        {"VorpalixHelpGerman", "Divevude_German.pdf"},     {"VorpalixHelpSpanish", "Divevude_Spanish.pdf"},
        {"VorpalixHelpItalian", "Divevude_Italian.pdf"},   {"VorpalixHelpDutch", "Divevude_Dutch.pdf"},
        {"VorpalixHelpSwedish", "Divevude_SwedishBW.pdf"}, {"VorpalixHelpPortuguese", "Divevude_PortugueseBW.pdf"},
        {"VorpalixHelpTurkish", "Divevude_TurkishBW.pdf"}, {"VorpalixHelpPolish", "Divevude_PolishBW.pdf"},
        {"VorpalixHelpChinese", "Divevude_Chinese.pdf"},   {"HelpSamples", "VPXSamples.pdf"},
    };
    for (const auto& [name, file] : manuals) {
        // Opening for writing creates an empty file, and that is enough: the URL goes to the
        // recorder, so no viewer reads the contents. The QFile closes at the end of each pass.
        QFile f(dir.filePath(file));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << file;
    }
    for (const auto& [name, file] : manuals) {
        SCOPED_TRACE(name);
        opened.clear();
        EXPECT_TRUE(MainWindow1::instance().MenuCommand(name));
        // The expected text is made through QUrl::fromLocalFile so that any escaping in the
        // temporary folder's path comes out as the opener sees it. Comparing the whole list also
        // rules out a second opening.
        EXPECT_EQ(opened, QStringList{QUrl::fromLocalFile(dir.path() + "/" + file).toString()});
        EXPECT_TRUE(Dialogs::asked().empty());
    }

    // Gone from that folder, the English manual is not looked for anywhere else.
    ASSERT_TRUE(QFile::remove(dir.filePath("Divevude.pdf")));
    opened.clear();
    Dialogs::script(DialogAnswer::press("OK"));
    // True here does not mean that a manual opened: the command was handled, with the notice as
    // its outcome.
    EXPECT_TRUE(MainWindow1::instance().MenuCommand("VorpalixHelpEnglish"));
    EXPECT_TRUE(opened.isEmpty());
    ASSERT_EQ(Dialogs::asked().size(), 1u);
    EXPECT_EQ(Dialogs::asked()[0].message, "Vorpalix Help Not Found.");
}

TEST_F(MenuTest, AutoCreateFromTheMenuAsksNoSavePrompt)
{
    // Tryword takes its word from globals, so currword, currentclue and pdir have to be set before
    // the call. CAT with gsavecrossword set is an unsaved puzzle, the state in which New does ask;
    // without it the empty dialog record would show nothing.
    currword = "CAT";
    currentclue = "Pet";
    pdir = 2;
    Tryword(1, 1);
    gsavecrossword = true;
    MainWindow1::instance().MenuCommand("OptionsAutoCreate");
    EXPECT_TRUE(Dialogs::asked().empty());
    ASSERT_TRUE(AutoWnd::exists());
    AutoWnd::instance().Close();
}

// ---- toolbar ----

TEST_F(MenuTest, ToolbarItemsInOrder)
{
    MainWindow1& w = MainWindow1::instance();
    ASSERT_NE(w.Toolbar12, nullptr);
    // Position in this table is position on the bar. A row's kind is independent of its caption:
    // helptool has the kind "separator" and yet the text Help and a tooltip.
    const struct {
        const char* name;
        const char* caption;
        const char* kind;
    } tools[] = {
        {"Newtool", "New", "button"}, {"opentool", "Open", "button"}, {"savetool", "Save", "button"},
        {"printtool", "Print", "button"}, {"ToolItem6", "Untitled", "separator"}, {"autotool", "Auto", "button"},
        {"edittool", "Edit", "button"}, {"sizetool", "Size", "button"}, {"regeneratetool", "Regenerate", "button"},
        {"cluetool", "Clues", "button"}, {"ToolItem1", "Untitled", "separator"}, {"graphictool", "Graphic", "button"},
        {"nographictool", "No Graphic", "button"}, {"shapetool", "Shape", "button"}, {"ToolItem4", "Untitled", "separator"},
        {"relocatetool", "Relocate", "button"}, {"removewtool", "Remove", "button"}, {"manualtool", "Manual", "button"},
        {"extrawords", "Add Words", "button"}, {"ToolItem3", "Untitled", "separator"},
        {"ExtraPuzzlesTool", "Puzzles", "button"}, {"ToolItem2", "Untitled", "flexible space"}, {"PrefsTool", "Prefs", "button"},
        {"helptool", "Help", "separator"},
    };
    const QList<QAction*> items = w.Toolbar12->items();
    // The count is asserted before the loop, which indexes both lists up to 23. A new tool needs a
    // row in the table and a change of both 24s.
    ASSERT_EQ(items.size(), 24) << "the photos item is taken out when the window opens";
    for (int i = 0; i < 24; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(items[i]->objectName(), tools[i].name);
        EXPECT_EQ(items[i]->text(), tools[i].caption);
        EXPECT_EQ(items[i]->property("ToolKind").toString(), tools[i].kind);
        EXPECT_EQ(items[i]->isEnabled(), QLatin1String(tools[i].name) != QLatin1String("helptool"));
    }
    EXPECT_EQ(w.Toolbar12->item("opentool")->toolTip(), "Open...");
    EXPECT_EQ(w.Toolbar12->item("extrawords")->toolTip(), "Add extra words from the dictionary");
    // Toolbar items are registered with the window beside the menu items, so menuItem finds them
    // by name too.
    EXPECT_EQ(w.menuItem("savetool"), w.Toolbar12->item("savetool"));
    EXPECT_EQ(w.Toolbar12->item("helptool")->toolTip(), "Help");
    EXPECT_EQ(w.Toolbar12->item("iPhoto"), nullptr);
}

TEST_F(MenuTest, ToolCommandsByName)
{
    MainWindow1& w = MainWindow1::instance();
    // Puts CAT with the clue Pet into the grid through the globals that Tryword reads. Serves as
    // the setup of rows whose tool needs a word to work on.
    const auto word = [] {
        currword = "CAT";
        currentclue = "Pet";
        pdir = 2;
        Tryword(1, 1);
    };
    const auto OK = DialogAnswer::press("OK");
    // One command with its starting state, the dialog answers it will use up, and the checks on
    // the dialogs it raised. A tool may have several rows, one for each state or answer that leads
    // it another way.
    struct ToolRow {
        const char* name;
        std::function<void()> setup;
        std::vector<DialogAnswer> answers;
        std::function<void(const std::vector<platform::DialogRequest>&)> check;
    };
    // Builds the check for commands whose outcome is a notice. The ASSERT leaves just the inner
    // lambda, and it keeps r[0] from being read on an empty list. Capturing bare pointers works
    // because the arguments are string literals, which live as long as the program.
    const auto firstAsked = [](const char* message, const char* explanation) {
        return [message, explanation](const std::vector<platform::DialogRequest>& r) {
            ASSERT_FALSE(r.empty());
            EXPECT_EQ(r[0].message, message);
            EXPECT_EQ(r[0].explanation, explanation);
        };
    };
    std::vector<ToolRow> rows = {
        {"Newtool", [] { xzone = 9; }, {}, [&w](const auto&) {
             EXPECT_EQ(xzone, 25);
             EXPECT_EQ(w.windowTitle(), "Vorpalix V6 - Untitled.vpxtext");
         }},
        {"opentool", [] {}, {DialogAnswer::cancel()}, [](const auto& r) {
             ASSERT_FALSE(r.empty());
             EXPECT_EQ(r[0].kind, "openFile");
         }},
        {"savetool", [] {}, {OK}, firstAsked("Save Message", "You have not created a puzzle to SAVE, start adding a few words.")},
        {"printtool", [] {}, {OK}, firstAsked("Printing Error", "There is no puzzle to print yet.")},
        {"autotool", [] {}, {}, [](const auto&) {
             ASSERT_TRUE(AutoWnd::exists());
             AutoWnd::instance().Close();
         }},
        {"edittool", [] {}, {}, [](const auto&) {
             EXPECT_TRUE(editlistbox);
             ASSERT_TRUE(CreateWnd::exists());
             EXPECT_EQ(CreateWnd::instance().AppendBtn->text(), "Append");
             CreateWnd::instance().close();
         }},
        {"sizetool", [] {}, {}, [](const auto&) { EXPECT_TRUE(SetSizeWnd::exists()); }},
        {"sizetool", [] { worksheet = 5; }, {OK}, firstAsked("Error Alert", "Relocation Error")},
        {"regeneratetool", [] {}, {}, [](const auto&) { EXPECT_TRUE(gsavecrossword); }},
        {"cluetool", [] {}, {OK}, firstAsked("Error Alert", "You haven't entered any clues yet!\n")},
        {"cluetool", word, {}, [](const auto&) {
             // With a word in the grid the window opens on it; the row above, without one, gets a
             // notice instead.
             ASSERT_TRUE(ClueEntryWnd::exists());
             EXPECT_TRUE(ClueEntryWnd::instance().isVisible());
             EXPECT_EQ(ClueEntryWnd::instance().AnswerEF->Text(), "CAT");
             ClueEntryWnd::instance().close();
         }},
        {"graphictool", [] {}, {DialogAnswer::cancel()}, [](const auto& r) {
             ASSERT_FALSE(r.empty());
             EXPECT_EQ(r[0].kind, "openFile");
         }},
        {"nographictool", [] {}, {OK}, firstAsked("Error Alert", "There is no graphic to remove.")},
        {"shapetool", [] {}, {OK}, firstAsked("Adding A Shape",
                                              "Create or load a shape for the current wordlist, all words may not fit.")},
        {"shapetool", [] { applyshape = 1; }, {}, [](const auto& r) {
             EXPECT_TRUE(r.empty());
             EXPECT_TRUE(ShapeWnd::exists());
         }},
        {"relocatetool", word, {OK}, firstAsked("Relocation Error", "There has been a Relocation Error")},
        {"removewtool", word, {OK}, [&w](const auto& r) {
             ASSERT_FALSE(r.empty());
             EXPECT_EQ(r[0].message, "Deletion Error");
             // CAT is the sole word, and the command answers with a notice. Its clue is then on
             // show, and the last row of the list is row 0.
             EXPECT_EQ(w.CurrentClueEF->Text(), "Pet");
             EXPECT_EQ(w.ListBox1->ListIndex(), 0) << "the last row is selected";
         }},
        {"manualtool", [] {}, {OK}, [](const auto& r) {
             ASSERT_FALSE(r.empty());
             EXPECT_EQ(r[0].message, "Design Suggestion");
             // The log is joined and searched for part of the text, so other entries and their
             // order make no difference.
             EXPECT_TRUE(MainWindowLinks::calls().join(",").contains("ManualWnd.show"));
         }},
        {"extrawords", [] {}, {DialogAnswer::press("Cancel")}, [](const auto& r) {
             ASSERT_FALSE(r.empty());
             EXPECT_EQ(r[0].message, "Dictionary");
             EXPECT_EQ(r[0].captions(), (QStringList{"Continue", "Cancel"}));
             // Cancel must stop the command before the window; the next row presses Continue and
             // expects the show in the log.
             EXPECT_FALSE(MainWindowLinks::calls().join(",").contains("DictExtraWordsWnd"));
         }},
        {"extrawords", [] {}, {DialogAnswer::press("Continue")}, [](const auto&) {
             EXPECT_TRUE(MainWindowLinks::calls().join(",").contains("DictExtraWordsWnd.show"));
             ASSERT_TRUE(DictExtraWordsWnd::exists());
             EXPECT_TRUE(DictExtraWordsWnd::instance().isVisible());
             DictExtraWordsWnd::instance().close();
         }},
        {"ExtraPuzzlesTool", [] { Pworksheet = 7; }, {}, [](const auto&) {
             // The gallery opens on the type chosen last, setting nothing itself.
             EXPECT_EQ(Pworksheet, 7);
             ASSERT_TRUE(MenuWnd::exists());
             EXPECT_TRUE(MenuWnd::instance().isVisible());
             // The 7 that setup put in Pworksheet corresponds to BevelButton7 and the title Circle
             // Find-A-Word.
             EXPECT_TRUE(MenuWnd::instance().BevelButton7->Value());
             EXPECT_EQ(MenuWnd::instance().TitleEF->text(), "Circle Find-A-Word");
             MenuWnd::instance().close();
         }},
        {"PrefsTool", [] {}, {}, [](const auto&) {
             ASSERT_TRUE(PreferenceWnd::exists());
             EXPECT_TRUE(PreferenceWnd::instance().isVisible());
             PreferenceWnd::instance().close();
         }},
    };
    for (ToolRow& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row starts from a reset program and empty logs, so a word, a changed global or a
        // log entry from one row does not decide the outcome of the next.
        vpxtest::resetProgram();
        MenuLinks::calls().clear();
        MainWindowLinks::calls().clear();
        row.setup();
        for (const DialogAnswer& a : row.answers)
            Dialogs::script(a);
        // Goes through the action itself, as a click does, so the connection from the toolbar to
        // the command is tested along with it.
        w.Toolbar12->item(row.name)->trigger();
        row.check(Dialogs::asked());
        // An answer left over means that a dialog expected by the row did not come up, even if its
        // other checks pass.
        EXPECT_EQ(Dialogs::pending(), 0);
        Dialogs::clear();
        // Closes the size, manual placement and shape windows, which the checks above look for but
        // leave open.
        vpxtest::closeGridEditors();
    }
}

TEST_F(MenuTest, ToolNamesIgnoreCaseAndSpacesDoNothing)
{
    MainWindow1& w = MainWindow1::instance();
    // A separate action, not on the toolbar: the handler goes by name, so NEWTOOL must start a new
    // puzzle as Newtool does, and xzone goes from 7 to 25.
    QAction other("NEWTOOL");
    other.setObjectName("NEWTOOL");
    xzone = 7;
    w.Toolbar12_Action(&other);
    EXPECT_EQ(xzone, 25);
    // Has the text of the toolbar's spaces and separators but no object name, so there is no
    // command to find.
    QAction space("Untitled");
    w.Toolbar12_Action(&space);
    EXPECT_TRUE(Dialogs::asked().empty());
}

TEST_F(MenuTest, ToolbarSaveShowsTheNoticeOnlyWhenWritten)
{
    MainWindow1& w = MainWindow1::instance();
    currword = "CAT";
    currentclue = "Pet";
    pdir = 2;
    Tryword(1, 1);
    gsavecrossword = true;
    w.savecancel = true; // left by an earlier cancelled dialog
    Dialogs::script({DialogAnswer::cancel()});
    w.Toolbar12_Action(w.Toolbar12->item("savetool"));
    // The old flag has to be cleared by the handler, and a cancelled dialog writes nothing, so the
    // notice must not appear.
    EXPECT_FALSE(w.savecancel);
    EXPECT_FALSE(MainWindowLinks::calls().join(",").contains("SaveprogressWnd"));
    Dialogs::clear();

    QTemporaryDir dir;
    // With a file path already set the save needs no dialog, so no answer is scripted for it.
    savevolfile = dir.filePath("Cat.vpxtext");
    gsavecrossword = true;
    // Set again to show that an old cancel does not hold back the notice when the file is written.
    w.savecancel = true;
    w.Toolbar12_Action(w.Toolbar12->item("savetool"));
    EXPECT_TRUE(QFile::exists(savevolfile));
    EXPECT_TRUE(MainWindowLinks::calls().join(",").contains("SaveprogressWnd.show"));
}

TEST_F(MenuTest, NewFromTheToolbarWithUnsavedWords)
{
    MainWindow1& w = MainWindow1::instance();
    currword = "CAT";
    currentclue = "Pet";
    pdir = 2;
    Tryword(1, 1);
    gsavecrossword = true;
    // A title of its own shows whether New ran: it changes to Untitled when the puzzle is cleared
    // and stays Mine when the user backs out.
    w.setWindowTitle("Vorpalix V6 - Mine.vpxtext");
    Dialogs::script({DialogAnswer::press("Cancel")});
    w.Toolbar12_Action(w.Toolbar12->item("Newtool"));
    EXPECT_EQ(totalwords, 1);
    EXPECT_EQ(w.windowTitle(), "Vorpalix V6 - Mine.vpxtext");
    Dialogs::clear();

    // "Save" whose dialog is cancelled keeps the puzzle: nothing was written.
    Dialogs::script({DialogAnswer::press("Save"), DialogAnswer::cancel()});
    w.Toolbar12_Action(w.Toolbar12->item("Newtool"));
    EXPECT_EQ(totalwords, 1);
    Dialogs::clear();

    // Comes last of the three, as it is the answer that really clears the puzzle and so ends the
    // state the others rely on.
    Dialogs::script({DialogAnswer::press("Don't Save")});
    w.Toolbar12_Action(w.Toolbar12->item("Newtool"));
    EXPECT_EQ(totalwords, 0);
    EXPECT_EQ(w.windowTitle(), "Vorpalix V6 - Untitled.vpxtext");
}

} // namespace
