#include "mainwindow/mainwindow1.h"

#include "dictionary/savechanges.h"
#include "mainwindow/menu_bar.h"
#include "mainwindow/menu_commands.h"
#include "mainwindow/menu_links.h"
#include "mainwindow/mw_links.h"
#include "model/fill.h"
#include "model/globals.h"
#include "model/messages.h"
#include "platform/cursor.h"
#include "platform/random.h"
#include "text/app.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSettings>
#include <QUrl>

// The command behind each menu item, and the steps shared with the toolbar.

// Runs a main-window operation of another part of the program when that part provides it;
// true when it ran.
#define VPX_RUN_IF_PRESENT(window, call)                  \
    [&](auto& w_) {                                      \
        if constexpr (requires { w_.call; }) {           \
            w_.call;                                     \
            return true;                                 \
        } else {                                         \
            return false;                                \
        }                                                \
    }(window)

namespace {

using Globals::Integer;

QString resourcesFolder() { return QCoreApplication::applicationDirPath() + QStringLiteral("/resources/"); }

// Opens a file of the resources folder with the system's viewer; false when it is missing.
bool openResource(const QString& file)
{
    const QString path = resourcesFolder() + file;
    if (!QFileInfo::exists(path))
        return false;
    Menu::urlOpener()(QUrl::fromLocalFile(path));
    return true;
}

bool openManual(const QString& file)
{
    Globals::FindLocale();
    if (!openResource(file))
        Globals::MessageOkCancel(App::kHelpMsg(), App::kHelpMsg1(), QString());
    return true;
}

// The three order items carry one check mark between them.
void checkOrder(const char* checked)
{
    MainWindow1& w = MainWindow1::instance();
    for (const char* name : {"RegeneratePuzzleRandomOrder", "RegeneratePuzzleAlphabeticalOrder",
                             "RegeneratePuzzleWordLengthOrder"})
        if (QAction* a = w.menuItem(QLatin1String(name)))
            a->setChecked(qstrcmp(name, checked) == 0);
}

// The word orders (kind 0 by length, 1 alphabetical, 2 random) rebuild the crossword.
void regenerate(int kind, int order)
{
    MainWindow1& w = MainWindow1::instance();
    bool ran = false;
    if (kind == 0)
        ran = VPX_RUN_IF_PRESENT(w, wordlength(order));
    else if (kind == 1)
        ran = VPX_RUN_IF_PRESENT(w, wordalpha(order));
    else
        ran = VPX_RUN_IF_PRESENT(w, wordrandom());
    if (!ran) {
        // Until the word orders are there, the crossword is rebuilt in its present order.
        Globals::regen = 1;
        Globals::resetwords();
    }
}

bool puzzleType(Integer code)
{
    Globals::Pworksheet = code;
    Globals::Puzzleshape = 0;
    MenuLinks::open(QStringLiteral("MenuWnd.show")); // the puzzle gallery comes later
    return true;
}

} // namespace

namespace MenuCommands {

bool savePrompt(bool withinMainWindow, bool needWords)
{
    using namespace Globals;
    if (!(gsavecrossword && (!needWords || totalwords > 0)))
        return true;
    MainWindow1& w = MainWindow1::instance();
    saveaction = 2;
    SaveChanges& prompt = SaveChanges::instance();
    prompt.ShowModalWithin(withinMainWindow ? &w : nullptr);
    bool goOn = false;
    if (ButtonPressed == QLatin1String("DontSave"))
        goOn = true;
    else if (ButtonPressed == QLatin1String("Save"))
        // The puzzle is replaced only when it was written (a cancelled or failed save keeps it).
        goOn = totalwords > 0 ? w.SaveFW() : true;
    prompt.hide();
    return goOn;
}

void newDocument()
{
    MainWindow1& w = MainWindow1::instance();
    w.newfw();
    Globals::currentfile = App::kUntitled() + QStringLiteral(".vpxtext");
    w.setWindowTitle(QStringLiteral("Vorpalix V6 - ") + Globals::currentfile);
}

void print()
{
    using namespace Globals;
    if (totalwords <= 0) {
        MessageOkCancel(App::kPrintErrorMsg(), App::kPrintErrorMsg1(), QString());
        return;
    }
    worksheet = 1;
    if (loadpuzzle == 0)
        MainWindow1::instance().Instruct();
    MenuLinks::open(QStringLiteral("PrintWnd.ShowModal")); // the print dialog comes later
}

void regenerateAtRandom()
{
    // The direction first, then the kind, from the program's generator.
    const int direction = static_cast<int>(platform::random().InRange(1, 2));
    const int kind = static_cast<int>(platform::random().InRange(0, 2));
    regenerate(kind, direction);
    Globals::gsavecrossword = true;
    MainWindow1& w = MainWindow1::instance();
    w.ListBox2->viewport()->update();
    w.ListBox1->viewport()->update();
    w.TabPanel1->update();
}

bool relocate(bool fromToolbar)
{
    using namespace Globals;
    MainWindow1& w = MainWindow1::instance();
    if (totalwords <= 1) {
        MessageOk(App::kRelocateError(), App::kRelocateError1(), QString());
        return false;
    }
    currword = list(totalwords);
    if (fromToolbar)
        search = 1;
    w.removeold(totalwords);
    if (fromToolbar)
        search = 0;
    relosearch2();
    w.ListBox1->SetListIndex(w.ListBox1->ListCount() - 1);
    w.EFHelp->SetFocus();
    return true;
}

void removeLastWord()
{
    using namespace Globals;
    MainWindow1& w = MainWindow1::instance();
    moveold(totalwords);
    pick = totalwords;
    w.CurrentClueEF->SetText(clist(pick));
    regen = 1;
    w.ListBox1->SetListIndex(w.ListBox1->ListCount() - 1);
    w.Canvas1->Invalidate(true);
    w.ListBox1->viewport()->update();
    w.EFHelp->SetFocus();
}

void manualMode()
{
    if (Globals::totalwords == 0)
        Globals::MessageOkCancel(App::kDesignSuggestion(), App::kDesignSuggestion1(), QString());
    MainWindowLinks::showManualWindow();
}

} // namespace MenuCommands

// ---- File ----

bool MainWindow1::_FileNew_Action()
{
    if (MenuCommands::savePrompt(true))
        MenuCommands::newDocument();
    return true;
}

bool MainWindow1::_FileOpen_Action()
{
    if (MenuCommands::savePrompt(true))
        LoadFW();
    return true;
}

bool MainWindow1::_FileSave_Action()
{
    using namespace Globals;
    if (totalwords == 0 || !gsavecrossword)
        return true;
    const bool written = SaveFW();
    savecancel = false;
    if (written && !gsavecrossword)
        MainWindowLinks::showSaveNotice();
    return true;
}

bool MainWindow1::_FileSaveAs_Action()
{
    if (Globals::totalwords > 0)
        SaveFWAs();
    return true;
}

bool MainWindow1::_FileSaveAsPlayerFile_Action()
{
    if (Globals::totalwords > 0 && !VPX_RUN_IF_PRESENT(*this, SavePVP2()))
        MenuLinks::open(QStringLiteral("SavePVP2")); // the player file writer comes later
    return true;
}

bool MainWindow1::_FileImportWordClue_Action()
{
    if (!MenuCommands::savePrompt(true, false))
        return true;
    MenuLinks::open(QStringLiteral("ImportWordClueList")); // the word/clue list import comes later
    return false;
}

bool MainWindow1::_FileImportWordListFromClipboard_Action()
{
    MenuLinks::open(QStringLiteral("ClipboardImport")); // the clipboard import comes later
    return false;
}

bool MainWindow1::_FileExportHTML_Action() { return false; }

bool MainWindow1::_ExportAsHTMLStaticWebPage_Action()
{
    MenuLinks::open(QStringLiteral("PrintHTMLWnd.show")); // the web page options window comes later
    return true;
}

bool MainWindow1::_ExportWordClueListTabSeparated_Action()
{
    MenuLinks::open(QStringLiteral("ExportWordClueList:tab")); // the list exports come later
    return true;
}

bool MainWindow1::_ExportWordClueListColonSeparated_Action()
{
    MenuLinks::open(QStringLiteral("ExportWordClueList:colon")); // the list exports come later
    return true;
}

bool MainWindow1::_ExportWordListOnly_Action()
{
    MenuLinks::open(QStringLiteral("ExportWordList")); // the list exports come later
    return true;
}

bool MainWindow1::_ExportFormattedClues_Action()
{
    MenuLinks::open(QStringLiteral("ExportFormattedClues")); // the list exports come later
    return true;
}

bool MainWindow1::_FilePrint_Action()
{
    MenuCommands::print();
    return true;
}

// Quitting is the quit item's own action, which runs when no handler took the command.
bool MainWindow1::_FileQuit_Action() { return false; }

// ---- Edit ----

// Select All is carried out by the word-entry field itself.
bool MainWindow1::_EditSelectAll_Action() { return _FileExportHTML_Action(); }

bool MainWindow1::_EditCopyCrossword_Action()
{
    MenuLinks::open(QStringLiteral("CopyClipWnd.crossword")); // the clipboard picture window comes later
    return false;
}

bool MainWindow1::_EditCopySolution_Action()
{
    MenuLinks::open(QStringLiteral("CopyClipWnd.solution")); // the clipboard picture window comes later
    return false;
}

bool MainWindow1::_EditCopyClues_Action()
{
    MenuLinks::open(QStringLiteral("CopyClues")); // the numbered clue list comes later
    return false;
}

bool MainWindow1::_EditSize_Action()
{
    MenuLinks::open(QStringLiteral("SetSizeWnd.show")); // the size dialog comes later
    return false;
}

// A submenu parent: choosing it only opens its submenu.
bool MainWindow1::_EditRegenerate_Action() { return false; }

bool MainWindow1::_RegeneratePuzzleRandomOrder_Action()
{
    checkOrder("RegeneratePuzzleRandomOrder");
    Globals::wordplacement = 0;
    regenerate(2, 0);
    return false;
}

bool MainWindow1::_RegeneratePuzzleAlphabeticalOrder_Action()
{
    checkOrder("RegeneratePuzzleAlphabeticalOrder");
    Globals::wordplacement = 2;
    regenerate(1, 1);
    return false;
}

bool MainWindow1::_AlphabeticalOrderAZ_Action() { return _RegeneratePuzzleAlphabeticalOrder_Action(); }

bool MainWindow1::_AlphabeticalOrderZA_Action()
{
    checkOrder("RegeneratePuzzleAlphabeticalOrder");
    Globals::wordplacement = 2;
    regenerate(1, 2);
    return false;
}

// A submenu parent: choosing it only opens its submenu.
bool MainWindow1::_RegeneratePuzzleWordLengthOrder_Action() { return false; }

bool MainWindow1::_WordLengthOrderBS_Action()
{
    checkOrder("RegeneratePuzzleWordLengthOrder");
    Globals::wordplacement = 1;
    regenerate(0, 1);
    return false;
}

bool MainWindow1::_WordLengthOrderSB_Action()
{
    checkOrder("RegeneratePuzzleWordLengthOrder");
    Globals::wordplacement = 1;
    regenerate(0, 2);
    return false;
}

bool MainWindow1::_EditRemoveWord_Action()
{
    MenuCommands::removeLastWord();
    return false;
}

bool MainWindow1::_EditRelocateWord_Action()
{
    MenuCommands::relocate(false);
    return false;
}

bool MainWindow1::_EditManualMode_Action()
{
    MenuCommands::manualMode();
    return false;
}

bool MainWindow1::_Preferences_Action()
{
    MenuLinks::open(QStringLiteral("PreferenceWnd.show")); // the preferences window comes later
    return false;
}

// ---- Options ----

bool MainWindow1::_OptionsAutoCreate_Action()
{
    // Auto Create replaces the puzzle: the save prompt first.
    if (MenuCommands::savePrompt(true))
        MenuLinks::open(QStringLiteral("AutoWnd.show")); // the auto-create window comes later
    return false;
}

bool MainWindow1::_OptionsCreateWordlist_Action()
{
    if (MenuCommands::savePrompt(true, false))
        MainWindowLinks::openWordListEditor();
    return false;
}

bool MainWindow1::_OptionsEditWordlist_Action()
{
    MainWindowLinks::openWordListEditor();
    return false;
}

bool MainWindow1::_OptionsClearUnusedlist_Action()
{
    deleteunused();
    return false;
}

bool MainWindow1::_OptionsAddGraphics_Action()
{
    Loadgraphic();
    return true;
}

bool MainWindow1::_OptionsRemoveGraphic_Action()
{
    removegraphic();
    return false;
}

bool MainWindow1::_OptionsAddShape_Action()
{
    Globals::MessageOkCancel(App::kAddShapeMsg(), App::kAddShapeMsg1(), QString());
    MenuLinks::open(QStringLiteral("ShapeWnd.show")); // the shape editor comes later
    return false;
}

bool MainWindow1::_OptionsRemoveShape_Action()
{
    using namespace Globals;
    if (!(wcnt > 0 && applyshape == 1))
        return false;
    applyshape = 0;
    grid.fill(0);
    shapegrid.fill(0);
    platform::setWaitCursor();
    regen = 1;
    resetwords2();
    relnum = totalwords;
    pick = totalwords;
    Canvas1->Invalidate(true);
    platform::setArrowCursor();
    return false;
}

bool MainWindow1::_OptionsEnterClues_Action()
{
    if (Globals::totalwords > 0)
        MenuLinks::open(QStringLiteral("ClueEntryWnd.show")); // the clue entry window comes later
    else
        Globals::MessageOk(App::kErrorAlert(), App::kClueToolMsg(), QString());
    return false;
}

// ---- Puzzles ----

bool MainWindow1::_AppkExtraPuzzlesCommunicativeCrossword_Action() { return puzzleType(2); }
bool MainWindow1::_PuzzlesClueless_Action() { return puzzleType(3); }
bool MainWindow1::_ExtraPuzzlesNoPeekyCrossword_Action() { return puzzleType(4); }
bool MainWindow1::_PuzzlesStandard_Action() { return puzzleType(5); }
bool MainWindow1::_PuzzlesClue_Action() { return puzzleType(6); }
bool MainWindow1::_PuzzlesCircle_Action() { return puzzleType(7); }
bool MainWindow1::_PuzzlesJumblewords_Action() { return puzzleType(8); }
bool MainWindow1::_PuzzlesJumbleClues_Action() { return puzzleType(9); }
bool MainWindow1::_PuzzlesCartoonJumble_Action() { return puzzleType(10); }
bool MainWindow1::_PuzzlesWordmatch_Action() { return puzzleType(11); }
bool MainWindow1::_PuzzlesCodeWords_Action() { return puzzleType(12); }
bool MainWindow1::_PuzzlesWordDefinitions_Action() { return puzzleType(13); }

// ---- Help ----

bool MainWindow1::_AppleAbout_Action()
{
    MenuLinks::open(QStringLiteral("About.show")); // the About window comes later
    return false;
}

bool MainWindow1::_HelpWebSupport_Action()
{
    // The support address is a setting; this is its value when none is stored.
    const QString address = QSettings()
                                .value(QStringLiteral("Help/WebSupport"), QStringLiteral("https://vorpalix.example.org/support"))
                                .toString();
    Menu::urlOpener()(QUrl(address));
    return false;
}

bool MainWindow1::_HelpSamples_Action()
{
    if (!openResource(QStringLiteral("VPXSamples.pdf")))
        Globals::MessageOkCancel(App::kHelpMsg2(), App::kHelpMsg3(), QString());
    return true;
}

bool MainWindow1::_VorpalixHelpEnglish_Action() { return openManual(QStringLiteral("Divevude.pdf")); }
bool MainWindow1::_VorpalixHelpFrench_Action() { return openManual(QStringLiteral("Divevude_French.pdf")); }
bool MainWindow1::_VorpalixHelpGerman_Action() { return openManual(QStringLiteral("Divevude_German.pdf")); }
bool MainWindow1::_VorpalixHelpSpanish_Action() { return openManual(QStringLiteral("Divevude_Spanish.pdf")); }
bool MainWindow1::_VorpalixHelpItalian_Action() { return openManual(QStringLiteral("Divevude_Italian.pdf")); }
bool MainWindow1::_VorpalixHelpDutch_Action() { return openManual(QStringLiteral("Divevude_Dutch.pdf")); }
bool MainWindow1::_VorpalixHelpSwedish_Action() { return openManual(QStringLiteral("Divevude_SwedishBW.pdf")); }
bool MainWindow1::_VorpalixHelpPortuguese_Action() { return openManual(QStringLiteral("Divevude_PortugueseBW.pdf")); }
bool MainWindow1::_VorpalixHelpTurkish_Action() { return openManual(QStringLiteral("Divevude_TurkishBW.pdf")); }
bool MainWindow1::_VorpalixHelpPolish_Action() { return openManual(QStringLiteral("Divevude_PolishBW.pdf")); }
bool MainWindow1::_VorpalixHelpChinese_Action() { return openManual(QStringLiteral("Divevude_Chinese.pdf")); }
