// The furnished floor of the start-up count: a plain Qt main window with the main window's
// furniture and what it shows at start, and nothing of the program. The same menus (5 on the
// bar, 7 below them, their items, separators and shortcuts), a toolbar of 19 buttons (the
// last greyed) with icons drawn here at 32 x 32 (one at 64 x 64), 4 separators and a spring,
// and below it the controls at their places scaled to the window's content, as the main
// window's resizer places them: a rounded frame holding the grid's rounded backdrop, the grid
// canvas (its background, the logo faded over it, the empty 25 x 20 grid's frames) and a tab
// widget of two lists; three bold captions over three fields showing the size and the
// selected entry text; a hidden text edit and two hidden buttons. Under X its window shows the
// program's pixels but for the icons and the logo, which are plain fills here. Shown at the
// main window's first size and ended as the program is (bench/count-startup.sh).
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
#include <QResizeEvent>
#include <QScreen>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolBar>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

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
                              "Clues", "|", "Graphic", "No Graphic", "Shape", "|", "Relocate", "Remove",
                              "Manual", "Add Words", "|", "Puzzles", "~", "Prefs", "Help"};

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
            const int side = std::strcmp(tool, "Add Words") == 0 ? 64 : 32;
            QAction* a = bar->addAction(drawnIcon(index++, side), QString::fromLatin1(tool));
            a->setToolTip(QString::fromLatin1(tool));
            // The last one shows greyed, never to be clicked.
            a->setEnabled(std::strcmp(tool, "Help") != 0);
        }
    }
    window.addToolBar(Qt::TopToolBarArea, bar);
}

// A rounded panel: the frame round the grid and the lists (white, a black border) and the
// grid's backdrop (the grid's background colour, a grey outline).
class Panel : public QWidget {
public:
    Panel(QColor fill, QColor border, double radius, QWidget* parent)
        : QWidget(parent), fill_(fill), border_(border), radius_(radius)
    {
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(border_, 2));
        p.setBrush(fill_);
        p.drawRoundedRect(QRectF(1, 1, width() - 2, height() - 2), radius_, radius_);
    }

private:
    QColor fill_, border_;
    double radius_;
};

const QColor kGridBackground(209, 234, 255);

// The logo as the program keeps it, 256 x 256 with an alpha channel, ready to draw: plain
// fills, as the icons are.
QImage logo()
{
    QImage image(256, 256, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.fillRect(QRect(80, 20, 96, 170), QColor(60, 60, 60));
    p.fillRect(QRect(20, 190, 216, 46), QColor(60, 60, 60));
    return image;
}

// The empty grid of a new puzzle as the main window shows it: its background, the logo faded
// to a fifth over the middle third, and the 25 x 20 cells' frames, centred, each a 25th of the
// width less a pixel across and a 20th of the height down.
class GridCanvas : public QWidget {
public:
    explicit GridCanvas(QWidget* parent) : QWidget(parent), logo_(logo()) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        const int w = width(), h = height();
        const int cw = w / 25 - 1, ch = h / 20;
        const int left = (w - 25 * cw) / 2, top = (h - 20 * ch) / 2;
        QPainter p(this);
        p.fillRect(rect(), kGridBackground);
        p.setOpacity(0.2);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(QRectF(w / 3.0, h / 4.0, w / 3.0, h / 2.0), logo_);
        p.setOpacity(1);
        // The cells' frames share their edges: the same pixels are the grid's 26 columns and
        // 21 rows of one-pixel lines.
        const QColor frame(90, 90, 90);
        for (int c = 0; c <= 25; ++c)
            p.fillRect(left + c * cw, top, 1, 20 * ch + 1, frame);
        for (int r = 0; r <= 20; ++r)
            p.fillRect(left, top + r * ch, 25 * cw + 1, 1, frame);
    }

private:
    QImage logo_;
};

// The content: every control at its laid-out place in 800 x 611, scaled to the content's
// size, its text by the smaller ratio; the captions at half the fields' height, the fields'
// text at two thirds of it and a pixel more.
class Content : public QWidget {
public:
    using QWidget::QWidget;
    // A control its container places (a list in the tabs) has no laid-out place: only its
    // text is scaled.
    struct Place {
        QWidget* control;
        QRect laidOut;
        enum { Scaled, Caption, Field } text;
    };
    std::vector<Place> places;

protected:
    void resizeEvent(QResizeEvent*) override
    {
        const double rw = width() / 800.0, rh = height() / 611.0;
        const double rf = std::min(rw, rh);
        const double fieldHeight = std::lround(24 * rh);
        for (const Place& p : places) {
            const QRect& r = p.laidOut;
            if (!r.isNull())
                p.control->setGeometry(std::lround(r.x() * rw), std::lround(r.y() * rh), std::lround(r.width() * rw),
                                       std::lround(r.height() * rh));
            QFont f = p.control->font();
            const double px = p.text == Place::Caption ? fieldHeight / 2
                : p.text == Place::Field               ? fieldHeight / 3 * 2 + 1
                                                       : 12 * rf;
            f.setPointSizeF(px * 72.0 / p.control->logicalDpiY());
            p.control->setFont(f);
        }
    }
};

void buildControls(QMainWindow& window)
{
    auto* content = new Content(&window);
    content->setMinimumSize(800, 611);
    content->setAutoFillBackground(true);
    QPalette pal = content->palette();
    pal.setColor(QPalette::Window, QColor(225, 225, 225));
    content->setPalette(pal);
    window.setCentralWidget(content);
    auto& places = content->places;

    auto* frame = new Panel(Qt::white, Qt::black, 8, content);
    places.push_back({frame, QRect(20, 60, 760, 531), Content::Place::Scaled});
    auto* tabs = new QTabWidget(frame);
    places.push_back({tabs, QRect(554, 20, 193, 487), Content::Place::Scaled});
    for (const char* caption : {"Wordlist (0)", "Unused (0)"}) {
        auto* list = new QListWidget(tabs);
        places.push_back({list, QRect(), Content::Place::Scaled});
        tabs->addTab(list, QString::fromLatin1(caption));
    }
    auto* backdrop = new Panel(kGridBackground, QColor(90, 90, 90), 10, frame);
    places.push_back({backdrop, QRect(18, 23, 528, 484), Content::Place::Scaled});
    auto* canvas = new GridCanvas(frame);
    places.push_back({canvas, QRect(28, 33, 508, 464), Content::Place::Scaled});

    QFont bold(QStringLiteral("Liberation Sans"));
    bold.setBold(true);
    const struct {
        const char* caption;
        int left, width, editWidth;
        const char* text;
        bool readOnly;
    } fields[] = {
        {"Current Clue", 44, 245, 436, "", true},
        {"Size", 492, 78, 80, "25 x 20", true},
        {"Word Entry", 584, 156, 160, "Enter Words Here", false},
    };
    for (const auto& f : fields) {
        auto* label = new QLabel(QString::fromLatin1(f.caption), content);
        label->setFont(bold);
        places.push_back({label, QRect(f.left, 9, f.width, 18), Content::Place::Caption});
        auto* edit = new QLineEdit(QString::fromLatin1(f.text), content);
        places.push_back({edit, QRect(f.left, 27, f.editWidth, 24), Content::Place::Field});
        edit->setReadOnly(f.readOnly);
        if (*f.text)
            edit->setAlignment(Qt::AlignCenter);
        if (!f.readOnly) {
            edit->setFocus();
            edit->selectAll();
        }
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
