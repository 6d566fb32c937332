#include "mainwindow/mainwindow1.h"

#include "dialogs/clueentrywnd.h"
#include "dialogs/printwnd.h"
#include "dialogs/setsizewnd.h"
#include "dialogs/shapewnd.h"
#include "dictionary/autownd.h"
#include "dictdata/dictlanguages.h"
#include "dictionary/savechanges.h"
#include "gallery/menuwnd.h"
#include "files/puzzlefile.h"
#include "mainwindow/aboutwnd.h"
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
#include "prefs/preferencewnd.h"
#include "web/printhtmlwnd.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

// The command behind each menu item, and the steps shared with the toolbar.

namespace {

using Globals::Integer;

// Opens a file of the resources folder with the system's viewer; false when it is missing.
// The folder is the program's one resources folder, the dictionaries' too, so a test can
// point it at a folder of its own. A file the system found no program for is said, with the
// folder it is in, so that it can be opened another way, whether the system says so at once
// or only after it has tried every program it knows.
bool openResource(const QString& file)
{
    const QString path = DictLanguages::resourcePath(file);
    if (!QFileInfo::exists(path))
        return false;
    const auto sayNotOpened = [path] {
        const QFileInfo info(path);
        Globals::MessageOk(App::kOpenFileError(),
                           App::kOpenFileError1() + info.fileName() + QStringLiteral(".\n\n") + App::kOpenFileError2() +
                               QStringLiteral("\n") + QDir::toNativeSeparators(info.absolutePath()) +
                               QStringLiteral("\n\n") + App::kOpenFileError3());
    };
    if (!Menu::urlOpener()(QUrl::fromLocalFile(path), sayNotOpened))
        sayNotOpened();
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
    if (kind == 0)
        w.wordlength(order);
    else if (kind == 1)
        w.wordalpha(order);
    else
        w.wordrandom();
}

// Regenerate in the order last chosen, in a direction drawn at random.
void regenerateStoredOrder()
{
    const int direction = static_cast<int>(platform::random().InRange(1, 2));
    switch (Globals::wordplacement) {
    case 0: regenerate(2, 0); break;
    case 1: regenerate(0, direction); break;
    case 2: regenerate(1, direction); break;
    default: break;
    }
}

// Import Word/Clue List and its two unlisted twins; `separator` is set just before the
// reader runs (-2: left alone). True when the save prompt stopped the command.
bool importWordClue(Integer separator)
{
    MainWindow1& w = MainWindow1::instance();
    const MenuCommands::Guard answer = MenuCommands::saveGuard(true, false);
    if (answer == MenuCommands::Guard::Stop)
        return true;
    // With no placed words, "Save" wrote nothing and the list is read at once.
    if (answer != MenuCommands::Guard::NothingSaved)
        MenuCommands::newDocument();
    if (separator != -2)
        Globals::sseparator = separator;
    w.LoadWordClue();
    return false;
}

// The web page options window (modal over the main window) for the static page (0) or the interactive one (2).
void exportWebPage(Integer kind)
{
    if (Globals::totalwords == 0) {
        Globals::MessageOkCancel(App::kHTMLExportErrorMsg(), App::kHTMLExportErrorMsg1(), QString());
        return;
    }
    Globals::htmltype = kind;
    PrintHTMLWnd::instance().Show();
}

// The clipboard picture of the crossword (0) or its solution (1), numbered at size 10.
void copyPicture(Integer solution)
{
    // Put back on every path, a failure in the window included.
    struct Keep {
        Integer numbersize = Globals::numbersize, solution = Globals::solution;
        ~Keep() { Globals::numbersize = numbersize; Globals::solution = solution; }
    } keep;
    Globals::numbersize = 10;
    Globals::solution = solution;
    MainWindow1::instance().PrintClipboardCrossword();
}

bool manual(const QString& file)
{
    MenuCommands::openManual(file);
    return true;
}

bool puzzleType(Integer code)
{
    Globals::Pworksheet = code;
    Globals::Puzzleshape = 0;
    MenuWnd::instance().Show();
    return true;
}

} // namespace

namespace MenuCommands {

Guard saveGuard(bool withinMainWindow, bool needWords)
{
    using namespace Globals;
    if (!(gsavecrossword && (!needWords || totalwords > 0)))
        return Guard::NoPrompt;
    MainWindow1& w = MainWindow1::instance();
    saveaction = 2;
    SaveChanges& prompt = SaveChanges::instance();
    prompt.ShowModalWithin(withinMainWindow ? &w : nullptr);
    Guard answer = Guard::Stop;
    if (ButtonPressed == QLatin1String("DontSave"))
        answer = Guard::DontSave;
    else if (ButtonPressed == QLatin1String("Save"))
        // The puzzle is replaced only when it was written (a cancelled or failed save keeps it).
        answer = totalwords > 0 ? (w.SaveFW() ? Guard::Saved : Guard::Stop) : Guard::NothingSaved;
    prompt.hide();
    return answer;
}

bool savePrompt(bool withinMainWindow, bool needWords) { return saveGuard(withinMainWindow, needWords) != Guard::Stop; }

void newDocument()
{
    MainWindow1& w = MainWindow1::instance();
    w.newfw();
    Globals::currentfile = App::kUntitled() + QStringLiteral(".vpxtext");
    w.setWindowTitle(PuzzleFiles::titlePrefix() + Globals::currentfile);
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
    PrintWnd::ShowModal();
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

void openManual(const QString& file)
{
    if (!openResource(file))
        Globals::MessageOkCancel(App::kHelpMsg(), App::kHelpMsg1(), QString());
}

QString manualForLanguage(const QString& code)
{
    static const std::pair<const char*, const char*> manuals[] = {
        {"ES", "Divevude_Spanish.pdf"},  {"FR", "Divevude_French.pdf"},       {"DE", "Divevude_German.pdf"},
        {"IT", "Divevude_Italian.pdf"},  {"NL", "Divevude_Dutch.pdf"},        {"CN", "Divevude_Chinese.pdf"},
        {"TR", "Divevude_TurkishBW.pdf"}, {"PT", "Divevude_PortugueseBW.pdf"}, {"SV", "Divevude_SwedishBW.pdf"},
        {"PL", "Divevude_PolishBW.pdf"},
    };
    const QString upper = code.toUpper();
    for (const auto& [language, file] : manuals)
        if (upper == QLatin1String(language))
            return QLatin1String(file);
    return QStringLiteral("Divevude.pdf");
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
    using namespace Globals;
    if (totalwords == 0)
        return true;
    // Wide grids read badly on small screens: the user may stop here.
    if (xzone > 18 &&
        MessageSelect(QStringLiteral("Player File Message"),
                      QStringLiteral("If you are saving for a Mobile device dimensions of 18x18 or less view best."),
                      QString(), QStringLiteral("OK"), QString(), QStringLiteral("Cancel")) != 1)
        return true;
    savevolfileold = savevolfile;
    savevolfile.clear(); // the player file always asks for a name
    if (!SavePVP2() && savevolfile.isEmpty())
        savevolfile = savevolfileold; // a cancelled dialog keeps Save's target
    return true;
}

bool MainWindow1::_FileImportWordClue_Action() { return importWordClue(-2); }

// Not on the menu: the same import, with the separator set before the reader runs.
bool MainWindow1::_ImportWordClueListTabSeparated_Action() { return importWordClue(0); }
bool MainWindow1::_ImportWordClueListColonSeparated_Action() { return importWordClue(1); }

bool MainWindow1::_FileImportWordListFromClipboard_Action()
{
    ClipboardImport();
    return false;
}

// The submenu parent has a handler that does nothing.
bool MainWindow1::_FileExportHTML_Action() { return false; }

bool MainWindow1::_ExportAsHTMLStaticWebPage_Action()
{
    exportWebPage(0);
    return true;
}

// Not on the menu: the interactive page instead of the static one.
bool MainWindow1::_ExportAsHTMLStaticGraphicWebPage_Action()
{
    exportWebPage(2);
    return true;
}

bool MainWindow1::_ExportWordClueListTabSeparated_Action()
{
    if (Globals::totalwords == 0)
        return true;
    Globals::sseparator = 0;
    ExportWordClueList();
    return true;
}

bool MainWindow1::_ExportWordClueListColonSeparated_Action()
{
    if (Globals::totalwords == 0)
        return true;
    Globals::sseparator = 1;
    ExportWordClueList();
    return true;
}

bool MainWindow1::_ExportWordListOnly_Action()
{
    ExportList();
    return true;
}

bool MainWindow1::_ExportFormattedClues_Action()
{
    if (Globals::totalwords > 0)
        ExportFormattedClues();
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
    copyPicture(0);
    return false;
}

bool MainWindow1::_EditCopySolution_Action()
{
    copyPicture(1);
    return false;
}

// Not on the menu: only chooses the crossword rather than its solution.
bool MainWindow1::_EditCopytoClipboard_Action()
{
    Globals::solution = 0;
    return false;
}

bool MainWindow1::_EditCopyClues_Action()
{
    PrintClipboardClues();
    return false;
}

bool MainWindow1::_EditSize_Action()
{
    SetSizeWnd::Show();
    return false;
}

// A submenu parent (the menu opens its submenu instead): the order last chosen again.
bool MainWindow1::_EditRegenerate_Action()
{
    regenerateStoredOrder();
    return false;
}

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

// A submenu parent (the menu opens its submenu instead): the check moves to Word Length
// Order, the order last chosen runs again.
bool MainWindow1::_RegeneratePuzzleWordLengthOrder_Action()
{
    checkOrder("RegeneratePuzzleWordLengthOrder");
    regenerateStoredOrder();
    return false;
}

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
    PreferenceWnd::instance().ShowWindow();
    return false;
}

// ---- Options ----

bool MainWindow1::_OptionsAutoCreate_Action()
{
    // The menu opens the window at once; its sources ask the save prompt themselves.
    AutoWnd::instance().Show();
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
    ShapeWnd::Show();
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
    // The puzzle is a different one now: it must be saved again.
    gsavecrossword = true;
    srego = true;
    Canvas1->Invalidate(true);
    platform::setArrowCursor();
    return false;
}

bool MainWindow1::_OptionsEnterClues_Action()
{
    ClueEntryWnd::Open();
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

// Not on the menu: the word scramble, and the standard crossword with its plain clue list.
bool MainWindow1::_Puzzleswordscramble_Action() { return puzzleType(15); }
bool MainWindow1::_PuzzlesStandardCrossword_Action()
{
    Globals::wordlisttype = 1;
    return puzzleType(1);
}

// ---- Help ----

bool MainWindow1::_AppleAbout_Action()
{
    About& about = About::instance();
    about.show();
    about.raise();
    about.activateWindow();
    return false;
}

bool MainWindow1::_HelpWebSupport_Action()
{
    Menu::urlOpener()(QUrl(About::webAddress()), {});
    return false;
}

// Not on the menu.
bool MainWindow1::_HelpVersionCheck_Action()
{
    Globals::CheckVersion();
    return false;
}

bool MainWindow1::_HelpSamples_Action()
{
    if (!openResource(QStringLiteral("VPXSamples.pdf")))
        Globals::MessageOkCancel(App::kHelpMsg2(), App::kHelpMsg3(), QString());
    return true;
}

bool MainWindow1::_VorpalixHelpEnglish_Action() { return manual(QStringLiteral("Divevude.pdf")); }
bool MainWindow1::_VorpalixHelpFrench_Action() { return manual(QStringLiteral("Divevude_French.pdf")); }
bool MainWindow1::_VorpalixHelpGerman_Action() { return manual(QStringLiteral("Divevude_German.pdf")); }
bool MainWindow1::_VorpalixHelpSpanish_Action() { return manual(QStringLiteral("Divevude_Spanish.pdf")); }
bool MainWindow1::_VorpalixHelpItalian_Action() { return manual(QStringLiteral("Divevude_Italian.pdf")); }
bool MainWindow1::_VorpalixHelpDutch_Action() { return manual(QStringLiteral("Divevude_Dutch.pdf")); }
bool MainWindow1::_VorpalixHelpSwedish_Action() { return manual(QStringLiteral("Divevude_SwedishBW.pdf")); }
bool MainWindow1::_VorpalixHelpPortuguese_Action() { return manual(QStringLiteral("Divevude_PortugueseBW.pdf")); }
bool MainWindow1::_VorpalixHelpTurkish_Action() { return manual(QStringLiteral("Divevude_TurkishBW.pdf")); }
bool MainWindow1::_VorpalixHelpPolish_Action() { return manual(QStringLiteral("Divevude_PolishBW.pdf")); }
bool MainWindow1::_VorpalixHelpChinese_Action() { return manual(QStringLiteral("Divevude_Chinese.pdf")); }
