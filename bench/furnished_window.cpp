// The furnished floor of the start-up count: a plain Qt main window with the main window's
// furniture and nothing of the program. The same menus (5 on the bar, 7 below them, their
// items, separators and shortcuts), a toolbar of 20 buttons with icons drawn here at 32 x 32
// (one at 64 x 64), 4 separators and a spring, and below it a frame holding a tab widget of
// two lists, three captions over three line edits, a hidden text edit and two hidden
// buttons, at the main window's first size. Ended as the program is (bench/count-startup.sh).
#include "app/startupprobe.h"
#include "floorwindow.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolBar>

#include <algorithm>
#include <cstring>

namespace {

// One menu row: depth 0 is a menu of the bar, deeper rows go into the last menu one level
// up. "-" is a separator; `sub` opens a menu of its own.
struct Row {
    int depth;
    const char* caption;
    const char* shortcut;
    bool sub;
    bool visible;
};

constexpr Row kMenus[] = {
    {0, "File", "", true, true},
    {1, "New", "Ctrl+N", false, true},
    {1, "Open...", "Ctrl+O", false, true},
    {1, "Open V3-V4 Crosswords", "", false, false},
    {1, "Save", "Ctrl+S", false, true},
    {1, "Save As...", "Ctrl+Shift+S", false, true},
    {1, "Save As Player File...", "", false, true},
    {1, "-", "", false, true},
    {1, "Import Word/Clue List", "Ctrl+I", false, true},
    {1, "Import List From Clipboard", "Ctrl+Shift+I", false, true},
    {1, "-", "", false, true},
    {1, "Export As HTML", "", true, true},
    {2, "Static Web Page...", "", false, true},
    {1, "Export Word/Clue List", "", true, true},
    {2, "Tab Separated...", "", false, true},
    {2, "Colon Separated...", "", false, true},
    {1, "Export", "", true, true},
    {2, "Word List Only...", "", false, true},
    {2, "Formatted Clues...", "", false, true},
    {1, "-", "", false, true},
    {1, "Print...", "Ctrl+P", false, true},
    {1, "-", "", false, true},
    {1, "Exit", "Ctrl+Q", false, true},
    {0, "Edit", "", true, true},
    {1, "Cut", "Ctrl+X", false, true},
    {1, "Copy", "Ctrl+C", false, true},
    {1, "Paste", "Ctrl+V", false, true},
    {1, "Select All", "Ctrl+A", false, true},
    {1, "-", "", false, true},
    {1, "Copy Crossword", "Ctrl+Shift+C", false, true},
    {1, "Copy Solution", "Ctrl+Shift+V", false, true},
    {1, "Copy Clues", "Ctrl+Shift+T", false, true},
    {1, "-", "", false, true},
    {1, "Puzzle Size...", "Ctrl+Z", false, true},
    {1, "-", "", false, true},
    {1, "Regenerate Puzzle", "", true, true},
    {2, "Random Order", "Ctrl+Shift+R", false, true},
    {2, "Alphabetical Order", "", true, true},
    {3, "A-Z", "Ctrl+Shift+A", false, true},
    {3, "Z-A", "Ctrl+Shift+Z", false, true},
    {2, "Word Length Order", "", true, true},
    {3, "Big-Small", "Ctrl+Shift+B", false, true},
    {3, "Small-Big", "Ctrl+Shift+L", false, true},
    {1, "-", "", false, true},
    {1, "Remove Last Word", "Ctrl+L", false, true},
    {1, "Relocate Last Word", "Ctrl+D", false, true},
    {1, "-", "", false, true},
    {1, "Manual Mode...", "Ctrl+M", false, true},
    {1, "-", "", false, true},
    {1, "Preferences...", "Ctrl+,", false, true},
    {0, "Options", "", true, true},
    {1, "Auto Create...", "Ctrl+U", false, true},
    {1, "-", "", false, true},
    {1, "Create Wordlist", "Ctrl+B", false, true},
    {1, "Edit Wordlist", "Ctrl+E", false, true},
    {1, "Clear Unused Words", "", false, true},
    {1, "-", "", false, true},
    {1, "Add Graphic", "Ctrl+G", false, true},
    {1, "Remove Graphic", "Ctrl+Y", false, true},
    {1, "-", "", false, true},
    {1, "Add Shape", "", false, true},
    {1, "Remove Shape", "Ctrl+Shift+W", false, true},
    {1, "-", "", false, true},
    {1, "Edit Clues...", "Ctrl+Shift+E", false, true},
    {0, "Extra Puzzles", "", true, true},
    {1, "Communicative Crossword", "Ctrl+1", false, true},
    {1, "Clueless Crossword", "Ctrl+2", false, true},
    {1, "No Peeky Crossword", "Ctrl+3", false, true},
    {1, "-", "", false, true},
    {1, "Standard Find-A-Word", "Ctrl+4", false, true},
    {1, "Clue Find-A-Word", "Ctrl+5", false, true},
    {1, "Circle Find-A-Word", "Ctrl+6", false, true},
    {1, "-", "", false, true},
    {1, "Word Jumble", "Ctrl+7", false, true},
    {1, "Clue Jumble", "Ctrl+8", false, true},
    {1, "Cartoon Jumble", "Ctrl+9", false, true},
    {1, "-", "", false, true},
    {1, "Word Match", "Ctrl+Shift+1", false, true},
    {1, "Code Words", "Ctrl+Shift+2", false, true},
    {1, "Word Definitions", "Ctrl+Shift+7", false, true},
    {0, "Help", "", true, true},
    {1, "Vorpalix Help", "", true, true},
    {2, "English", "", false, true},
    {2, "French", "", false, true},
    {2, "German", "", false, true},
    {2, "Spanish", "", false, true},
    {2, "Italian", "", false, true},
    {2, "Dutch", "", false, true},
    {2, "Swedish", "", false, true},
    {2, "Portuguese", "", false, true},
    {2, "Turkish", "", false, true},
    {2, "Polish", "", false, true},
    {2, "Chinese", "", false, true},
    {1, "Crossword Samples", "", false, true},
    {1, "Web Support...", "Ctrl+?", false, true},
    {1, "-", "", false, true},
    {1, "-", "", false, true},
    {1, "About Vorpalix", "", false, true},
};

void buildMenus(QMenuBar* bar)
{
    QMenu* open[4] = {};
    for (const Row& row : kMenus) {
        QAction* a = nullptr;
        if (row.sub) {
            QWidget* parent = row.depth == 0 ? static_cast<QWidget*>(bar) : open[row.depth - 1];
            auto* m = new QMenu(QString::fromUtf8(row.caption), parent);
            open[row.depth] = m;
            a = m->menuAction();
        } else if (std::strcmp(row.caption, "-") == 0) {
            a = new QAction(open[row.depth - 1]);
            a->setSeparator(true);
        } else {
            a = new QAction(QString::fromUtf8(row.caption), open[row.depth - 1]);
        }
        if (*row.shortcut)
            a->setShortcut(QKeySequence::fromString(QLatin1String(row.shortcut), QKeySequence::PortableText));
        a->setVisible(row.visible);
        if (row.depth == 0)
            bar->addAction(a);
        else
            open[row.depth - 1]->addAction(a);
    }
}

// A tool icon drawn at one and two pixels per point, as the program keeps its own: plain
// fills, since the program's icons are stored ready to draw and cost it no drawing.
QIcon drawnIcon(int index, int side)
{
    QIcon icon;
    for (int scale : {1, 2}) {
        QPixmap pm(side * scale, side * scale);
        pm.setDevicePixelRatio(scale);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        p.fillRect(QRect(3, 5, side - 6, side - 10), QColor::fromHsv((index * 37) % 360, 160, 230));
        p.fillRect(QRect(side / 3, side / 3, side / 3, side / 3), Qt::white);
        icon.addPixmap(pm);
    }
    return icon;
}

const char* const kTools[] = {"New", "Open", "Save", "Print", "|", "Auto", "Edit", "Size", "Regenerate",
                              "Clues", "|", "Graphic", "No Graphic", "Picture", "Shape", "|", "Relocate",
                              "Remove", "Manual", "Extra", "|", "Puzzles", "~", "Prefs", "Help"};

void buildToolbar(QMainWindow& window)
{
    auto* bar = new QToolBar(&window);
    bar->setMovable(false);
    bar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    int index = 0;
    for (const char* tool : kTools) {
        if (std::strcmp(tool, "|") == 0) {
            bar->addSeparator();
        } else if (std::strcmp(tool, "~") == 0) {
            auto* spring = new QWidget(bar);
            spring->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
            bar->addWidget(spring);
        } else {
            const int side = std::strcmp(tool, "Extra") == 0 ? 64 : 32;
            QAction* a = bar->addAction(drawnIcon(index++, side), QString::fromLatin1(tool));
            a->setToolTip(QString::fromLatin1(tool));
        }
    }
    window.addToolBar(Qt::TopToolBarArea, bar);
}

void buildControls(QMainWindow& window)
{
    auto* content = new QWidget(&window);
    content->setMinimumSize(800, 611);
    content->setAutoFillBackground(true);
    QPalette pal = content->palette();
    pal.setColor(QPalette::Window, QColor(225, 225, 225));
    content->setPalette(pal);
    window.setCentralWidget(content);

    auto* frame = new QFrame(content);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setAutoFillBackground(true);
    frame->setGeometry(20, 60, 760, 531);
    auto* tabs = new QTabWidget(frame);
    tabs->setGeometry(554, 20, 193, 487);
    tabs->addTab(new QListWidget(tabs), QStringLiteral("Word List (0)"));
    tabs->addTab(new QListWidget(tabs), QStringLiteral("Unused (0)"));

    const struct {
        const char* caption;
        int left, width, editWidth;
        bool readOnly;
    } fields[] = {
        {"Current Clue", 44, 245, 436, true},
        {"Size", 492, 78, 80, true},
        {"Word Entry", 584, 156, 160, false},
    };
    for (const auto& f : fields) {
        auto* label = new QLabel(QString::fromLatin1(f.caption), content);
        label->setGeometry(f.left, 9, f.width, 18);
        auto* edit = new QLineEdit(content);
        edit->setGeometry(f.left, 27, f.editWidth, 24);
        edit->setReadOnly(f.readOnly);
    }
    auto* text = new QTextEdit(content);
    text->setGeometry(812, 268, 100, 100);
    text->hide();
    for (const char* caption : {"Break", "Extra"}) {
        auto* button = new QPushButton(QString::fromLatin1(caption), content);
        button->setGeometry(608, 588, 80, 20);
        button->hide();
    }
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Furnished floor"));
    buildMenus(window.menuBar());
    buildToolbar(window);
    buildControls(window);
    window.resize(firstWindowSize());
    window.show();
    StartupProbe::quitWhenIdle(&window);
    return app.exec();
}
