#pragma once
// The program's one menu bar and the main window's toolbar.
//
// Every entry of the menu bar (menu titles, submenu parents and separators included) is a
// QAction whose objectName is its unique item name; it carries the item's flags as dynamic
// properties: "AutoEnable" (enabled at every menu update without being named),
// "ShortcutText" (the shortcut as written, "Ctrl+Shift+S"), "ItemKind" ("MenuItem",
// "QuitMenuItem", "PrefsMenuItem" or "ApplicationMenuItem") and "MenuTitle" (a menu title).
// "AutoEnable" and "MenuTitle" are set only where they are true (read with toBool()).
// An item that is neither a title nor a submenu parent is a MenuItem, which holds its
// "AutoEnable", "ItemKind" and "ShortcutText" itself.
#include <QAction>
#include <QHash>
#include <QMenuBar>
#include <QObject>
#include <QSet>
#include <QToolBar>

#include <functional>

class QMenu;
class QUrl;

// An item of a menu: its flags and shortcut read by name as every entry's are, but held in the item
// (a dynamic property costs a name lookup and an event each time it is set, and the bar sets
// them on a hundred items at every start).
class MenuItem : public QAction {
    Q_OBJECT
    Q_PROPERTY(bool AutoEnable READ autoEnable CONSTANT)
    Q_PROPERTY(QString ItemKind READ itemKind CONSTANT)
    // Invalid for an item given no shortcut, as an unset dynamic property reads.
    Q_PROPERTY(QVariant ShortcutText READ shortcutText CONSTANT)

public:
    MenuItem(const QString& caption, QObject* parent, bool autoEnable, const char* kind, const char* shortcut)
        : QAction(caption, parent), autoEnable_(autoEnable), kind_(kind), shortcut_(shortcut)
    {
    }
    bool autoEnable() const { return autoEnable_; }
    QString itemKind() const { return QLatin1String(kind_); }
    QVariant shortcutText() const { return shortcut_ ? QVariant(QString::fromLatin1(shortcut_)) : QVariant(); }

private:
    bool autoEnable_;
    const char* kind_;
    const char* shortcut_;
};

class Menu : public QMenuBar {
public:
    // The single menu bar, built on first use.
    static Menu& instance();
    static bool exists();

    // The five builders, run once by the constructor in this order.
    virtual void Untitled0(); // File
    virtual void Untitled1(); // Edit
    virtual void Untitled2(); // Options
    virtual void Untitled3(); // Puzzles ("Extra Puzzles")
    virtual void Untitled4(); // Help

    // The item with this name anywhere in the bar, nullptr when none bears it.
    QAction* item(const QString& name) const;
    // Every item of the bar, depth first in menu order.
    QList<QAction*> allItems() const;
    // The direct child of `parent` (nullptr: the bar itself) named `name`.
    QAction* Child(QAction* parent, const QString& name) const;

    // The menu update: items with AutoEnable off are disabled (titles stay enabled), items
    // with it on are enabled, the focused control enables what it handles, then the main
    // window's enabling step runs. Runs before a menu opens and before a shortcut is
    // matched.
    void Update();

    // How the Help commands hand a file or a web address to the system (tests replace it):
    // false when it was refused at once; a refusal that comes later calls `lateRefusal`.
    using UrlOpener = std::function<bool(const QUrl& url, const std::function<void()>& lateRefusal)>;
    static UrlOpener& urlOpener();

protected:
    Menu();

private:
    enum class Kind { Plain, Quit, Prefs, Application };
    struct Row {
        const char* name;
        QString caption;
        const char* shortcut; // nullptr: none set (separators, submenu parents)
        bool autoEnable;
        bool visible = true;
        Kind kind = Kind::Plain;
        bool submenu = false;
    };
    // Creates the item of `row` and appends it to the item found by following `path` from
    // the bar (an empty path appends a menu title to the bar).
    void build(const Row& row, std::initializer_list<const char*> path);
    void chosen(QAction* a);

    // The keyboard letters given away so far in each menu (the bar's titles under the bar).
    QHash<const QObject*, QSet<QChar>> mnemonicsUsed_;
};

// The main window's toolbar: 25 items in order, each a QAction named like the item; the
// spaces carry the caption "Untitled" and no name. An item press reaches
// MainWindow1::Toolbar12_Action.
class Toolbar12 : public QToolBar {
public:
    explicit Toolbar12(QWidget* parent = nullptr);
    // The items in toolbar order (spaces included).
    QList<QAction*> items() const { return actions(); }
    QAction* item(const QString& name) const;
    // Removes the item at this index (0-based).
    void RemoveItem(int index);
};
