/*
 * Builds the menu bar from rows of names, captions and shortcuts and carries a chosen entry to the
 * code that performs it. Menu::instance() runs the constructor, whose Untitled methods call
 * build() once for each row, parents before their children. A click or shortcut triggers an entry,
 * chosen() passes its object name to MainWindow1::MenuCommand, and that uses the focused text
 * field or a table of handlers. Update() sets the enabled states anew when a menu opens and before
 * a Ctrl shortcut is matched. MainWindow1::buildMenus joins bar, toolbar and window, and enters
 * the items of both bars in menuItems by name.
 */
#include "mainwindow/menu_bar.h"

#include "mainwindow/mainwindow1.h"
#include "platform/system.h"
#include "text/app.h"

#include <QApplication>
#include <QClipboard>
#include <QHash>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QSet>
#include <QShortcut>
#include <QUrl>

#include <utility>

// The menu bar: five menus built from fixed tables, every entry found by its item name; the
// menu update that settles the enabled states; and the dispatch of a chosen item to the main
// window's handler of the same name.

namespace {
// Null until instance() has built the whole bar; exists() tests it without causing a build.
Menu* g_menu = nullptr;

// Shortcuts are matched right after the shortcut-override event: the menu update runs first,
// so a shortcut follows the enabled states of the moment.
class ShortcutUpdate : public QObject {
public:
    explicit ShortcutUpdate(Menu* bar) : QObject(bar), bar_(bar) {}
    // Installed on the application, so it sees the events of every object, whichever widget has
    // the focus. It returns false in all cases, because it only refreshes the states and must not
    // consume the key.
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::ShortcutOverride && (static_cast<QKeyEvent*>(e)->modifiers() & Qt::ControlModifier))
            bar_->Update();
        return false;
    }

private:
    Menu* bar_;
};

// The letter a menu entry is chosen by from the keyboard (Alt and the letter for a title, the
// letter alone in an open menu): the one desktop programs give it, where the entry is one of
// theirs, else the first letter of a word of its caption that its menu has not given away,
// else any such letter. Only the caption's display carries the mark; the text stays the
// program's own.
QChar conventionalMnemonic(const char* name)
{
    // Built once, on the first call. The letters are upper case because withMnemonic compares them
    // with upper-cased caption characters.
    static const QHash<QString, QChar> letters = [] {
        QHash<QString, QChar> h;
        const std::pair<const char*, char> rows[] = {
            {"File", 'F'},          {"Edit", 'E'},          {"Options", 'O'},        {"Puzzles", 'P'},
            {"HelpMenu", 'H'},      {"FileNew", 'N'},       {"FileOpen", 'O'},       {"FileSave", 'S'},
            {"FileSaveAs", 'A'},    {"FilePrint", 'P'},     {"FileQuit", 'X'},       {"FileExportHTML", 'H'},
            {"FileImportWordClue", 'I'}, {"FileImportWordListFromClipboard", 'C'}, {"FileSaveAsPlayerFile", 'L'},
            {"FileExport", 'W'},    {"FileExport2", 'E'},   {"EditCut", 'T'},  {"EditCopy", 'C'},       {"EditPaste", 'P'},
            {"EditSelectAll", 'A'}, {"Preferences", 'E'},   {"HelpCrossword", 'H'},  {"AppleAbout", 'A'},
        };
        for (const auto& [item, letter] : rows)
            h.insert(QLatin1String(item), QLatin1Char(letter));
        return h;
    }();
    // A name outside the table gives a null QChar, which withMnemonic takes as having no
    // preference.
    return letters.value(QLatin1String(name));
}

// `caption` with its ampersands doubled (shown as they are) and, with `mark`, the mark before
// the letter chosen, when one is free; that letter, upper-cased, joins `used`.
QString withMnemonic(const QString& caption, QChar preferred, QSet<QChar>& used, bool mark = true)
{
    // False for every position when `mark` is off, so both fallback loops find nothing and `used`
    // stays untouched.
    const auto free = [&](qsizetype i) {
        return mark && caption[i].isLetterOrNumber() && !used.contains(caption[i].toUpper());
    };
    qsizetype at = -1;
    // The conventional letter, at the start of a word if it stands there, else anywhere.
    if (mark && !preferred.isNull() && !used.contains(preferred)) {
        for (qsizetype i = 0; i < caption.size() && at < 0; ++i)
            if (caption[i].toUpper() == preferred && (i == 0 || !caption[i - 1].isLetterOrNumber()))
                at = i;
        // Reached with `at` still -1 only if no word starts with the preferred letter. If the
        // caption lacks the letter altogether, the fallback loops below choose another.
        for (qsizetype i = 0; i < caption.size() && at < 0; ++i)
            if (caption[i].toUpper() == preferred)
                at = i;
    }
    for (qsizetype i = 0; i < caption.size() && at < 0; ++i)
        if (free(i) && (i == 0 || !caption[i - 1].isLetterOrNumber()))
            at = i;
    for (qsizetype i = 0; i < caption.size() && at < 0; ++i)
        if (free(i))
            at = i;
    // Recorded in upper case, so 'a' and 'A' count as the same letter for the entries that follow.
    if (at >= 0)
        used.insert(caption[at].toUpper());
    // Without an ampersand in the caption, at most one mark has to be inserted and no doubling is
    // needed.
    if (!caption.contains(QLatin1Char('&')))
        return at < 0 ? caption : caption.left(at) + QLatin1Char('&') + caption.mid(at);
    QString out;
    // The mark is written before its letter and each ampersand of the caption is written twice.
    // "Cut & Paste" with 'P' chosen at index 6 becomes "Cut && &Paste", which is displayed with
    // one ampersand and an underlined P.
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (i == at)
            out += QLatin1Char('&');
        out += caption[i];
        if (caption[i] == QLatin1Char('&'))
            out += QLatin1Char('&');
    }
    return out;
}

// The number is a row's Kind cast to int, so a change in the order of that enum must be matched
// here. The names matter: chosen() recognises the quit entry by "QuitMenuItem".
const char* kindName(int kind)
{
    switch (kind) {
    case 1: return "QuitMenuItem";
    case 2: return "PrefsMenuItem";
    case 3: return "ApplicationMenuItem";
    default: return "MenuItem";
    }
}
} // namespace

// Creates the bar on the first call and returns the same one afterwards.
Menu& Menu::instance()
{
    if (!g_menu) {
        // Kept only once every builder has run: a failed build leaves no half-built bar.
        auto* bar = new Menu();
        g_menu = bar;
    }
    return *g_menu;
}

bool Menu::exists() { return g_menu != nullptr; }

// Returns a reference to the stored function, so assigning to it replaces the opener for all later
// calls.
Menu::UrlOpener& Menu::urlOpener()
{
    static UrlOpener opener = [](const QUrl& url, const std::function<void()>& lateRefusal) {
        return platform::openExternally(url, 2000, lateRefusal);
    };
    return opener;
}

// The five builders run in the order in which the titles stand on the bar. Update() comes last
// because it looks up entries by name and needs them all in place.
Menu::Menu()
{
    setObjectName(QStringLiteral("Menu"));
    Untitled0();
    Untitled1();
    Untitled2();
    Untitled3();
    Untitled4();
    qApp->installEventFilter(new ShortcutUpdate(this));
    Update();
}

// Looks only at direct children. A null parent means the bar itself, so its titles are searched; a
// parent without a menu has no children and gives nullptr.
QAction* Menu::Child(QAction* parent, const QString& name) const
{
    const QList<QAction*> children = parent ? (parent->menu() ? parent->menu()->actions() : QList<QAction*>())
                                            : actions();
    for (QAction* a : children)
        if (a->objectName() == name)
            return a;
    return nullptr;
}

// Lists the whole tree depth first, each parent just before its children, with separators and
// hidden entries included.
QList<QAction*> Menu::allItems() const
{
    QList<QAction*> out;
    // A std::function, because the lambda has to call itself by name for submenus.
    std::function<void(const QList<QAction*>&)> walk = [&](const QList<QAction*>& list) {
        for (QAction* a : list) {
            out.push_back(a);
            if (a->menu())
                walk(a->menu()->actions());
        }
    };
    walk(actions());
    return out;
}

// Returns the first match in the order of allItems(), or nullptr. Names therefore have to be
// unique across the entire bar, separators included, which is why those are numbered.
QAction* Menu::item(const QString& name) const
{
    for (QAction* a : allItems())
        if (a->objectName() == name)
            return a;
    return nullptr;
}

// Adds one entry under the parent that `path` leads to, from the title downwards; an empty path
// makes a title on the bar. With {"Edit", "EditRegenerate"} the entry goes into the regenerate
// submenu of Edit. Each step must have been built before as a title or with `submenu` set,
// otherwise the build throws and names the step.
void Menu::build(const Row& row, std::initializer_list<const char*> path)
{
    QAction* parent = nullptr;
    for (const char* step : path) {
        parent = Child(parent, QLatin1String(step));
        if (!parent || !parent->menu())
            throw std::runtime_error(std::string("menu parent not found: ") + step);
    }
    const bool title = path.size() == 0;
    // A separator has no letter, nor has an entry never shown; every other entry gets one its
    // menu has not given away.
    const bool separator = row.caption == QLatin1String("-");
    // Letters are counted for each menu separately, with the bar as the menu of the titles, so
    // File and Edit can both use the same letter. Within one menu, earlier rows choose first.
    const QObject* menu = title ? static_cast<const QObject*>(this) : parent->menu();
    const QString caption = separator ? QString()
                                      : withMnemonic(row.caption, conventionalMnemonic(row.name), mnemonicsUsed_[menu],
                                                     row.visible);
    QAction* a = nullptr;
    if (title || row.submenu) {
        // The enclosing menu, or the bar for a title, becomes the Qt parent and so owns the new
        // menu.
        auto* m = new QMenu(caption, parent ? static_cast<QWidget*>(parent->menu()) : this);
        a = m->menuAction();
        // The states are refreshed just before the menu appears, so it opens with those of the
        // moment.
        connect(m, &QMenu::aboutToShow, this, [this] { Update(); });
    } else {
        // A "-" row is a separator line: it carries no text, or the style would draw the
        // dash beside the line.
        a = new MenuItem(caption, parent->menu(), row.autoEnable, kindName(static_cast<int>(row.kind)), row.shortcut);
        if (separator)
            a->setSeparator(true);
        else
            connect(a, &QAction::triggered, this, [this, a] { chosen(a); });
    }
    a->setObjectName(QLatin1String(row.name));
    // A title or submenu parent is the menu's own action, which carries the flags as dynamic
    // properties, each set only where it holds: an item without one reads it as false.
    if (title || row.submenu) {
        if (row.autoEnable)
            a->setProperty("AutoEnable", true);
        a->setProperty("ItemKind", QLatin1String(kindName(static_cast<int>(row.kind))));
        if (title)
            a->setProperty("MenuTitle", true);
    }
    // A hidden entry stays in its menu and can still be found by name.
    a->setVisible(row.visible);
    if (row.shortcut) {
        // A MenuItem was given its shortcut text in the constructor; a menu's own action is a
        // plain QAction and keeps it as a property.
        if (!qobject_cast<MenuItem*>(a))
            a->setProperty("ShortcutText", QLatin1String(row.shortcut));
        // Portable text is read the same way in every language of the system, and Qt takes its
        // "Ctrl" as the Command key on macOS.
        a->setShortcut(QKeySequence::fromString(QLatin1String(row.shortcut), QKeySequence::PortableText));
    }
    // On macOS, Qt moves entries with these roles into the application menu. The others get NoRole
    // explicitly, because Qt's default role guesses from the caption and could move an ordinary
    // entry.
    switch (row.kind) {
    case Kind::Quit: a->setMenuRole(QAction::QuitRole); break;
    case Kind::Prefs: a->setMenuRole(QAction::PreferencesRole); break;
    case Kind::Application: a->setMenuRole(QAction::AboutRole); break;
    default: a->setMenuRole(QAction::NoRole); break;
    }
    if (title)
        addAction(a);
    else
        parent->menu()->addAction(a);
}

// ---- File ----
void Menu::Untitled0()
{
    const char* none = "";
    build({"File", App::kFile(), none, false}, {});
    build({"FileNew", App::kFileNew(), "Ctrl+N", false}, {"File"});
    build({"FileOpen", App::kFileOpen(), "Ctrl+O", false}, {"File"});
    // The second flag hides this row, so it also takes no letter from the visible entries.
    build({"AppkFileOpenV4Crosswords", QStringLiteral("Open V3-V4 Crosswords"), none, true, false}, {"File"});
    build({"FileSave", App::kFileSave(), "Ctrl+S", false}, {"File"});
    build({"FileSaveAs", App::kFileSaveAs(), "Ctrl+Shift+S", false}, {"File"});
    build({"FileSaveAsPlayerFile", App::kFileSaveAsPlayer(), none, true}, {"File"});
    build({"UntitledMenu17", QStringLiteral("-"), nullptr, false}, {"File"});
    build({"FileImportWordClue", App::kFileImportWCList(), "Ctrl+I", false}, {"File"});
    build({"FileImportWordListFromClipboard", App::kFileImportListClipboard(), "Ctrl+Shift+I", true}, {"File"});
    build({"UntitledMenu16", QStringLiteral("-"), nullptr, false}, {"File"});
    // With `submenu` set, this row creates a menu of its own, which the next row needs as its
    // parent.
    build({"FileExportHTML", App::kFileExporthtml(), nullptr, false, true, Kind::Plain, true}, {"File"});
    build({"ExportAsHTMLStaticWebPage", App::kFileStaticWebPage(), none, false}, {"File", "FileExportHTML"});
    build({"FileExport", App::kFileExportWordClueList(), nullptr, false, true, Kind::Plain, true}, {"File"});
    build({"ExportWordClueListTabSeparated", App::kFileExportTabSeparated(), none, true}, {"File", "FileExport"});
    build({"ExportWordClueListColonSeparated", App::kFileExportColonSeparated(), none, true}, {"File", "FileExport"});
    build({"FileExport2", App::kFileExport(), nullptr, true, true, Kind::Plain, true}, {"File"});
    build({"ExportWordListOnly", App::kFileExportWordListOnly(), none, true}, {"File", "FileExport2"});
    build({"ExportFormattedClues", App::kFileExportFormatClues(), none, true}, {"File", "FileExport2"});
    build({"UntitledMenu18", QStringLiteral("-"), nullptr, false}, {"File"});
    build({"FilePrint", App::kFilePrint(), "Ctrl+P", false}, {"File"});
    build({"UntitledMenu15", QStringLiteral("-"), nullptr, false}, {"File"});
    build({"FileQuit", App::kFileQuit(), "Ctrl+Q", true, true, Kind::Quit}, {"File"});
}

// ---- Edit ----
void Menu::Untitled1()
{
    const char* none = "";
    build({"Edit", App::kEdit(), none, false}, {});
    build({"EditCut", App::kEditCut(), "Ctrl+X", false}, {"Edit"});
    build({"EditCopy", App::kEditCopy(), "Ctrl+C", false}, {"Edit"});
    build({"EditPaste", App::kEditPaste(), "Ctrl+V", false}, {"Edit"});
    build({"EditSelectAll", App::kEditSelectAll(), "Ctrl+A", false}, {"Edit"});
    build({"UntitledMenu14", QStringLiteral("-"), nullptr, false}, {"Edit"});
    build({"EditCopyCrossword", App::kEditCopyCrossword(), "Ctrl+Shift+C", true}, {"Edit"});
    build({"EditCopySolution", App::kEditCopySolution(), "Ctrl+Shift+V", false}, {"Edit"});
    build({"EditCopyClues", App::kEditCopyClues(), "Ctrl+Shift+T", true}, {"Edit"});
    build({"UntitledMenu13", QStringLiteral("-"), nullptr, false}, {"Edit"});
    build({"EditSize", App::kEditPuzzleSize(), "Ctrl+Z", false}, {"Edit"});
    build({"UntitledMenu12", QStringLiteral("-"), nullptr, false}, {"Edit"});
    build({"EditRegenerate", App::kEditRegeneratePuzzle(), nullptr, false, true, Kind::Plain, true}, {"Edit"});
    build({"RegeneratePuzzleRandomOrder", App::kEditRegenRandomOrder(), "Ctrl+Shift+R", true},
          {"Edit", "EditRegenerate"});
    build({"RegeneratePuzzleAlphabeticalOrder", App::kEditRegenAlphaOrder(), nullptr, true, true, Kind::Plain, true},
          {"Edit", "EditRegenerate"});
    build({"AlphabeticalOrderAZ", App::kEditRegenAlphaOrderAZ(), "Ctrl+Shift+A", true},
          {"Edit", "EditRegenerate", "RegeneratePuzzleAlphabeticalOrder"});
    build({"AlphabeticalOrderZA", App::kEditRegenAlphaOrderZA(), "Ctrl+Shift+Z", true},
          {"Edit", "EditRegenerate", "RegeneratePuzzleAlphabeticalOrder"});
    build({"RegeneratePuzzleWordLengthOrder", App::kEditRegenWordLenOrder(), nullptr, true, true, Kind::Plain, true},
          {"Edit", "EditRegenerate"});
    build({"WordLengthOrderBS", App::kEditRegenWordLen90(), "Ctrl+Shift+B", true},
          {"Edit", "EditRegenerate", "RegeneratePuzzleWordLengthOrder"});
    build({"WordLengthOrderSB", App::kEditRegenWordLen09(), "Ctrl+Shift+L", true},
          {"Edit", "EditRegenerate", "RegeneratePuzzleWordLengthOrder"});
    build({"UntitledMenu11", QStringLiteral("-"), nullptr, false}, {"Edit"});
    build({"EditRemoveWord", App::kEditRemoveWord(), "Ctrl+L", false}, {"Edit"});
    build({"EditRelocateWord", App::kEditRelocateWord(), "Ctrl+D", false}, {"Edit"});
    build({"UntitledMenu10", QStringLiteral("-"), nullptr, false}, {"Edit"});
    build({"EditManualMode", App::kEditManualMode(), "Ctrl+M", false}, {"Edit"});
    build({"UntitledMenu9", QStringLiteral("-"), nullptr, false}, {"Edit"});
    // Its Prefs kind gives this entry the preferences role in build(), so on macOS it appears in
    // the application menu rather than under Edit.
    build({"Preferences", App::kEditPreferences(), "Ctrl+,", false, true, Kind::Prefs}, {"Edit"});
    // The order of the last regeneration carries the check mark.
    for (const char* n : {"RegeneratePuzzleRandomOrder", "RegeneratePuzzleAlphabeticalOrder",
                          "RegeneratePuzzleWordLengthOrder"})
        item(QLatin1String(n))->setCheckable(true);
}

// ---- Options ----
void Menu::Untitled2()
{
    const char* none = "";
    build({"Options", App::kOptions(), none, false}, {});
    build({"OptionsAutoCreate", App::kOptionsAutoCreate(), "Ctrl+U", false}, {"Options"});
    build({"UntitledMenu8", QStringLiteral("-"), nullptr, false}, {"Options"});
    build({"OptionsCreateWordlist", App::kOptionsCreateWordlist(), "Ctrl+B", false}, {"Options"});
    build({"OptionsEditWordlist", App::kOptionsEditWordlist(), "Ctrl+E", false}, {"Options"});
    build({"OptionsClearUnusedlist", App::kOptionsClearUnusedlist(), none, true}, {"Options"});
    build({"UntitledMenu7", QStringLiteral("-"), nullptr, false}, {"Options"});
    build({"OptionsAddGraphics", App::kOptionsAddGraphic(), "Ctrl+G", false}, {"Options"});
    build({"OptionsRemoveGraphic", App::kOptionsRemoveGraphic(), "Ctrl+Y", false}, {"Options"});
    build({"UntitledSeparator", QStringLiteral("-"), nullptr, true}, {"Options"});
    build({"OptionsAddShape", App::kOptionsAddShape(), none, true}, {"Options"});
    build({"OptionsRemoveShape", App::kOptionsRemoveShape(), "Ctrl+Shift+W", true}, {"Options"});
    build({"UntitledMenu6", QStringLiteral("-"), nullptr, false}, {"Options"});
    build({"OptionsEnterClues", App::kOptionsEditClues(), "Ctrl+Shift+E", false}, {"Options"});
}

// ---- Puzzles ----
void Menu::Untitled3()
{
    const char* none = "";
    build({"Puzzles", App::kExtraPuzzles(), none, false}, {});
    const auto fixed = [](const char* text) { return QString::fromLatin1(text); };
    // No entry of this menu is in the table of conventional letters, so the order of the rows
    // decides. This caption takes C; "Clueless Crossword" finds both its word starts taken and
    // falls back to L; "Circle Find-A-Word" gets A, since C and F are gone and the hyphen makes A
    // a word start.
    build({"AppkExtraPuzzlesCommunicativeCrossword", fixed("Communicative Crossword"), "Ctrl+1", true}, {"Puzzles"});
    build({"PuzzlesClueless", fixed("Clueless Crossword"), "Ctrl+2", false}, {"Puzzles"});
    build({"ExtraPuzzlesNoPeekyCrossword", fixed("No Peeky Crossword"), "Ctrl+3", true}, {"Puzzles"});
    build({"UntitledSeparator0", QStringLiteral("-"), nullptr, true}, {"Puzzles"});
    build({"PuzzlesStandard", fixed("Standard Find-A-Word"), "Ctrl+4", false}, {"Puzzles"});
    build({"PuzzlesClue", fixed("Clue Find-A-Word"), "Ctrl+5", false}, {"Puzzles"});
    build({"PuzzlesCircle", fixed("Circle Find-A-Word"), "Ctrl+6", true}, {"Puzzles"});
    build({"UntitledSeparator1", QStringLiteral("-"), nullptr, true}, {"Puzzles"});
    build({"PuzzlesJumblewords", fixed("Word Jumble"), "Ctrl+7", false}, {"Puzzles"});
    build({"PuzzlesJumbleClues", fixed("Clue Jumble"), "Ctrl+8", false}, {"Puzzles"});
    build({"PuzzlesCartoonJumble", fixed("Cartoon Jumble"), "Ctrl+9", false}, {"Puzzles"});
    build({"UntitledSeparator2", QStringLiteral("-"), nullptr, true}, {"Puzzles"});
    build({"PuzzlesWordmatch", fixed("Word Match"), "Ctrl+Shift+1", false}, {"Puzzles"});
    build({"PuzzlesCodeWords", fixed("Code Words"), "Ctrl+Shift+2", false}, {"Puzzles"});
    build({"PuzzlesWordDefinitions", fixed("Word Definitions"), "Ctrl+Shift+7", false}, {"Puzzles"});
}

// ---- Help ----
void Menu::Untitled4()
{
    const char* none = "";
    build({"HelpMenu", App::kHelp(), none, false}, {});
    build({"HelpCrossword", QStringLiteral("Vorpalix Help"), nullptr, true, true, Kind::Plain, true}, {"HelpMenu"});
    // Pairs of item name and caption; a language added here becomes an entry of the help submenu,
    // and its name must have a handler for a click to do anything.
    static const char* const languages[][2] = {
        {"VorpalixHelpEnglish", "English"},   {"VorpalixHelpFrench", "French"},
        {"VorpalixHelpGerman", "German"},     {"VorpalixHelpSpanish", "Spanish"},
        {"VorpalixHelpItalian", "Italian"},   {"VorpalixHelpDutch", "Dutch"},
        {"VorpalixHelpSwedish", "Swedish"},   {"VorpalixHelpPortuguese", "Portuguese"},
        {"VorpalixHelpTurkish", "Turkish"},   {"VorpalixHelpPolish", "Polish"},
        {"VorpalixHelpChinese", "Chinese"},
    };
    for (const auto& lang : languages)
        build({lang[0], QString::fromLatin1(lang[1]), none, true}, {"HelpMenu", "HelpCrossword"});
    build({"HelpSamples", QStringLiteral("Crossword Samples"), none, true}, {"HelpMenu"});
    build({"HelpWebSupport", App::kHelpWebSupport(), "Ctrl+?", true}, {"HelpMenu"});
    build({"UntitledSeparator3", QStringLiteral("-"), nullptr, true}, {"HelpMenu"});
    build({"UntitledMenu1", QStringLiteral("-"), nullptr, true}, {"HelpMenu"});
    build({"AppleAbout", App::kHelpAbout(), none, false, true, Kind::Application}, {"HelpMenu"});
}

// Works in three layers, each able to override the one before: the fixed autoEnable values, then
// the focused text field, then the main window's own rules. Starting from the fixed values keeps a
// state from an earlier call from lingering.
void Menu::Update()
{
    for (QAction* a : allItems()) {
        if (const auto* item = qobject_cast<const MenuItem*>(a))
            a->setEnabled(item->autoEnable());
        else if (a->property("MenuTitle").toBool())
            a->setEnabled(true);
        else
            a->setEnabled(a->property("AutoEnable").toBool());
    }
    // The focused text field enables the edit commands it carries out.
    if (auto* field = qobject_cast<QLineEdit*>(QApplication::focusWidget())) {
        // A read-only field still allows copying, but neither cutting nor pasting.
        const bool editable = !field->isReadOnly();
        item(QStringLiteral("EditCut"))->setEnabled(editable && field->hasSelectedText());
        item(QStringLiteral("EditCopy"))->setEnabled(field->hasSelectedText());
        item(QStringLiteral("EditPaste"))->setEnabled(editable && !QApplication::clipboard()->text().isEmpty());
        // Limited to EFHelp because MenuCommand carries out Select All in a field only there.
        if (MainWindow1::exists() && field == MainWindow1::instance().EFHelp)
            item(QStringLiteral("EditSelectAll"))->setEnabled(!field->text().isEmpty());
    }
    if (MainWindow1::exists())
        MainWindow1::instance().Event_EnableMenuItems();
}

// Does nothing before the main window exists. An entry counts as unhandled if it has no handler or
// its handler returns false; only the quit entry then has an action left to run.
void Menu::chosen(QAction* a)
{
    if (!MainWindow1::exists())
        return;
    MainWindow1& w = MainWindow1::instance();
    const bool handled = w.MenuCommand(a->objectName());
    if (!handled && a->property("ItemKind").toString() == QLatin1String("QuitMenuItem"))
        w.close(); // the quit item's own action: the close check runs, then the program ends
}

// ---- the main window's side ----

void MainWindow1::buildMenus()
{
    // The first call to instance() may build the whole bar here; setMenuBar then makes the window
    // its owner.
    Menu& bar = Menu::instance();
    setMenuBar(&bar);
    // Must come before the lookup of the random-order entry below, which relies on this table.
    for (QAction* a : bar.allItems())
        if (!a->objectName().isEmpty())
            menuItems.insert(a->objectName(), a);
    // Random order carries the check mark at the start.
    menuItem(QStringLiteral("RegeneratePuzzleRandomOrder"))->setChecked(true);
    // F10 opens the bar's first menu, as on the desktops' own programs.
    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), this);
    connect(f10, &QShortcut::activated, this, [&bar] {
        for (QAction* title : bar.actions())
            if (title->menu() && title->isVisible() && title->isEnabled()) {
                // Skips titles that are hidden or disabled and opens the first one left.
                bar.setActiveAction(title);
                return;
            }
    });

    // The member has the same name as the class and hides it inside this method, hence the leading
    // "::".
    Toolbar12 = new ::Toolbar12(this);
    addToolBar(Qt::TopToolBarArea, Toolbar12);
    // Toolbar items share one table with the menu entries, so their names must differ from all
    // menu names.
    for (QAction* a : Toolbar12->items())
        if (!a->objectName().isEmpty())
            menuItems.insert(a->objectName(), a);
    // One connection serves all the buttons; Toolbar12_Action tells them apart by name.
    connect(Toolbar12, &QToolBar::actionTriggered, this, [this](QAction* item) { Toolbar12_Action(item); });
}

// Returns true once the command has been dealt with, by the focused field or by a handler, and
// false if the name is unknown or the handler declines. The field comes first, so Copy acts on its
// text while someone is typing.
bool MainWindow1::MenuCommand(const QString& name)
{
    // The focused text field carries out the edit commands itself.
    if (auto* field = qobject_cast<QLineEdit*>(QApplication::focusWidget())) {
        if (name == QLatin1String("EditCut")) {
            field->cut();
            return true;
        }
        if (name == QLatin1String("EditCopy")) {
            field->copy();
            return true;
        }
        if (name == QLatin1String("EditPaste")) {
            const QString text = QApplication::clipboard()->text();
            // EFHelp refuses clipboard text that contains a carriage return or character 3. The
            // beep counts as handling the command, so true is returned and no handler runs for it.
            if (field == EFHelp && (text.contains(QChar(13)) || text.contains(QChar(3)))) {
                platform::beep();
                return true;
            }
            field->paste();
            return true;
        }
        // With any other field focused, the command goes on to the handler table.
        if (name == QLatin1String("EditSelectAll") && field == EFHelp) {
            field->selectAll();
            return true;
        }
    }
    using Handler = bool (MainWindow1::*)();
    static const QHash<QString, Handler> handlers = [] {
        QHash<QString, Handler> h;
// Each line of the included list becomes one table entry: VPX_MENU_HANDLER(FileNew) would map
// "FileNew" to &MainWindow1::_FileNew_Action. Item names and method names therefore have to agree
// exactly, including letter case.
#define VPX_MENU_HANDLER(name) h.insert(QStringLiteral(#name), &MainWindow1::_##name##_Action);
#include "mainwindow/menu_handlers.inc"
#undef VPX_MENU_HANDLER
        return h;
    }();
    const auto it = handlers.constFind(name);
    if (it == handlers.constEnd())
        return false;
    // The handler's own result is passed on, so one that returns false for the quit entry lets
    // chosen() close the window.
    return (this->*(it.value()))();
}
