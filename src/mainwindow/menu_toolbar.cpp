/*
 * Builds the main window's toolbar and runs the command behind each button. The Toolbar12
 * constructor lays out buttons and spaces in a fixed order and gives each action an object name,
 * and that name is the only link between a button and its command. A click arrives in
 * MainWindow1::Toolbar12_Action, which compares the name and hands the work to MenuCommands, to a
 * window or to a method of the main window. Commands that would replace the current puzzle ask
 * savePrompt first and stop when it returns false. Several branches also read or set the shared
 * state in Globals, such as totalwords and savecancel.
 */
#include "mainwindow/menu_bar.h"

#include "dialogs/clueentrywnd.h"
#include "dialogs/setsizewnd.h"
#include "dialogs/shapewnd.h"
#include "dictionary/autownd.h"
#include "dictionary/savechanges.h"
#include "gallery/apppictures.h"
#include "gallery/menuwnd.h"
#include "mainwindow/mainwindow1.h"
#include "mainwindow/menu_commands.h"
#include "mainwindow/menu_links.h"
#include "mainwindow/mw_links.h"
#include "model/fill.h"
#include "model/globals.h"
#include "model/messages.h"
#include "platform/random.h"
#include "platform/system.h"
#include "text/app.h"
#include "prefs/preferencewnd.h"

#include <QEvent>
#include <QIcon>
#include <QWidget>

// The toolbar: its items, and the command behind each item, picked by the item's name.

namespace {

// A name without a picture gives an empty icon rather than an error, so the button still appears
// with its caption.
QIcon appIcon(const QString& name)
{
    const platform::PicturePtr pic = AppPictures::byName(name);
    return pic ? pic->icon() : QIcon();
}

// A button whose item has no tooltip of its own shows none: Qt would fall back to the
// caption, so the tooltip event is swallowed before the button sees it.
class NoToolTip : public QObject {
public:
    using QObject::QObject;
    // Returning true ends the event here; every other event type gets false and goes on to the
    // button as usual.
    bool eventFilter(QObject*, QEvent* e) override { return e->type() == QEvent::ToolTip; }
};

} // namespace

// The calls at the end of the constructor fix the left-to-right order of the items. Captions stand
// under the icons, and the bar cannot be dragged elsewhere.
Toolbar12::Toolbar12(QWidget* parent) : QToolBar(parent)
{
    setObjectName(QStringLiteral("Toolbar12"));
    setMovable(false);
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    // Adds one button and returns its action, so that a caller can adjust it further, as is done
    // for the help item.
    const auto button = [this](const char* name, const QString& caption, const QString& tip, const char* icon) {
        QAction* a = addAction(appIcon(QLatin1String(icon)), caption);
        // Toolbar12_Action and item() both find the action by this name, so renaming a button here
        // means changing its branch there too.
        a->setObjectName(QLatin1String(name));
        a->setToolTip(tip);
        // The button widget exists only once addAction has run, so the filter is installed
        // afterwards. It is a child of the button and is deleted with it.
        if (tip.isEmpty())
            if (QWidget* w = widgetForAction(a))
                w->installEventFilter(new NoToolTip(w));
        a->setProperty("ToolKind", QStringLiteral("button"));
        return a;
    };
    const auto space = [this](const char* name, bool flexible) {
        QAction* a = nullptr;
        if (flexible) {
            // The expanding widget takes up all the spare width and so pushes the items added
            // after it to the far end of the bar; a fixed space is a plain separator.
            auto* w = new QWidget(this);
            w->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
            a = addWidget(w);
        } else {
            a = addSeparator();
        }
        a->setObjectName(QLatin1String(name));
        a->setText(QStringLiteral("Untitled"));
        a->setProperty("ToolKind", flexible ? QStringLiteral("flexible space") : QStringLiteral("separator"));
        return a;
    };
    // Spaces count as items in RemoveItem's index: Newtool is 0, printtool 3, the separator
    // ToolItem6 4 and autotool 5. Inserting an item here shifts every index after it.
    button("Newtool", App::kFileNew(), App::kFileNew(), "Newicon");
    button("opentool", App::kFileOpenTool(), App::kFileOpen(), "OpenIcon");
    button("savetool", App::kFileSave(), App::kFileSave(), "SaveIcon");
    button("printtool", App::kFilePrintTool(), App::kFilePrint(), "Printicon");
    space("ToolItem6", false);
    button("autotool", App::kOptionsAutoCreateToolbar(), App::kOptionsAutoCreate(), "AutoIcon");
    button("edittool", App::kOptionsEditWordlistToolbar(), App::kOptionsEditWordlist(), "Editicon");
    button("sizetool", App::kEditPuzzleSizeToolbar(), App::kEditPuzzleSize(), "Sizeicon");
    button("regeneratetool", App::kEditRegeneratePuzzleToolbar(), App::kEditRegeneratePuzzle(), "RegenIcon");
    button("cluetool", App::kOptionsEditCluesToolbar(), App::kOptionsEditClues(), "ClueIcon");
    space("ToolItem1", false);
    button("graphictool", App::kOptionsAddGraphicToolbar(), App::kOptionsAddGraphic(), "Graphicicon");
    button("nographictool", App::kOptionsRemoveGraphicToolbar(), App::kOptionsRemoveGraphic(), "NoGraphicicon");
    button("iPhoto", App::kLoadGraphic1(), App::kLoadGraphic3(), "Photos");
    button("shapetool", App::kOptionsAddShapeToolbar(), App::kOptionsAddShape(), "Shapeicon");
    space("ToolItem4", false);
    button("relocatetool", App::kEditRelocateWordToolbar(), App::kEditRelocateWord(), "Relocateicon");
    button("removewtool", App::kEditRemoveWordToolbar(), App::kEditRemoveWord(), "Removeicon");
    button("manualtool", App::kEditManualModeToolbar(), App::kEditManualMode(), "Manualicon");
    button("extrawords", App::kAddExtraWordsToolbar(), App::kAddExtraWordsTool(), "AddExtraWords_64x64");
    space("ToolItem3", false);
    button("ExtraPuzzlesTool", App::kExtraPuzzles2(), App::kExtraPuzzles(), "Puzzlesicon");
    space("ToolItem2", true);
    button("PrefsTool", QStringLiteral("Prefs"), QString(), "settings32");
    QAction* help = button("helptool", App::kHelp(), App::kHelp(), "Vorpalixicon");
    // Of separator kind and disabled: it shows, but never raises a click.
    help->setProperty("ToolKind", QStringLiteral("separator"));
    help->setEnabled(false);
}

// Unlike Toolbar12_Action, this compares names with regard to case: "Newtool" is found, "newtool"
// gives nullptr.
QAction* Toolbar12::item(const QString& name) const
{
    for (QAction* a : actions())
        if (a->objectName() == name)
            return a;
    return nullptr;
}

// An index out of range is ignored. Later items move down by one after a removal, so several
// removals should go from the highest index to the lowest. The action is taken off the bar but not
// deleted, so pointers to it stay valid.
void Toolbar12::RemoveItem(int index)
{
    const QList<QAction*> list = actions();
    if (index >= 0 && index < list.size())
        removeAction(list.at(index));
}

// Runs the first branch whose name matches the clicked item. A null item or a name without a
// branch does nothing.
void MainWindow1::Toolbar12_Action(QAction* item)
{
    using namespace Globals;
    if (!item)
        return;
    // Names are compared without regard to letter case ("Newtool" runs "newtool").
    const QString name = item->objectName();
    const auto is = [&name](const char* command) {
        return name.compare(QLatin1String(command), Qt::CaseInsensitive) == 0;
    };

    if (is("newtool")) {
        // The prompt must come before newDocument, while the puzzle can still be saved; a false
        // answer leaves everything as it is.
        if (!MenuCommands::savePrompt(false))
            return;
        MenuCommands::newDocument();
        SaveChanges::instance().hide();
    } else if (is("opentool")) {
        if (!MenuCommands::savePrompt(false))
            return;
        LoadFW();
    } else if (is("savetool")) {
        if (totalwords > 0 && gsavecrossword) {
            // Cleared first, so that a cancel left over from an earlier save is not taken for one
            // in this save. The notice appears only when SaveFW reports success and nothing set
            // the flag meanwhile.
            savecancel = false;
            const bool written = SaveFW();
            if (savecancel || !written) {
                savecancel = false;
                return;
            }
            MainWindowLinks::showSaveNotice();
        } else if (totalwords == 0) {
            MessageOkCancel(App::kSaveMsg(), App::kSaveMsg1(), QString());
        }
    } else if (is("printtool")) {
        MenuCommands::print();
    } else if (is("autotool")) {
        if (!MenuCommands::savePrompt(false))
            return;
        AutoWnd::instance().Show();
    } else if (is("edittool")) {
        // Set before the editor opens, so the flag already holds while the opening code runs.
        editlistbox = true;
        MainWindowLinks::openWordListEditor();
    } else if (is("sizetool")) {
        // The size window opens only for worksheet values 1 and 14; any other value, such as 2,
        // gets the error message instead.
        if (worksheet == 1 || worksheet == 14)
            SetSizeWnd::Show();
        else
            MessageOk(App::kErrorAlert(), App::kSetsizeMsg(), QString());
    } else if (is("regeneratetool")) {
        MenuCommands::regenerateAtRandom();
    } else if (is("cluetool")) {
        ClueEntryWnd::Open();
    } else if (is("graphictool")) {
        Loadgraphic();
    } else if (is("nographictool")) {
        removegraphic();
    } else if (is("shapetool")) {
        if (applyshape == 0)
            MessageOkCancel(App::kAddShapeMsg(), App::kAddShapeMsg1(), QString());
        ShapeWnd::Show();
    } else if (is("relocatetool")) {
        if (MenuCommands::relocate(true))
            platform::beep();
    } else if (is("removewtool")) {
        MenuCommands::removeLastWord();
    } else if (is("manualtool")) {
        MenuCommands::manualMode();
    } else if (is("extrawords")) {
        // Only answer 1 opens the window; Cancel or any other answer changes nothing.
        const Integer answer = MessageSelect(App::kDictionary(), App::kDictionaryPrompt3(), QString(), App::kContinue(),
                                             QString(), App::kCancel());
        if (answer == 1)
            MainWindowLinks::showExtraWordsWindow();
    } else if (is("ExtraPuzzlesTool")) {
        MenuWnd::instance().Show();
    } else if (is("PrefsTool")) {
        PreferenceWnd::instance().ShowWindow();
    } else if (is("helptool")) {
        // The manual of the system's language (the item itself is disabled).
        MenuCommands::openManual(MenuCommands::manualForLanguage(FindLocale()));
    }
}
