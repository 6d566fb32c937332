// The drawn button: clicks inside and at the edges, toggle and sticky buttons, keys, a press
// the owner takes, the pop-up menu and its rows, the shades, the fitted caption and the
// fills it paints, read from the recorded drawing and from its pixels.
#include "common/testing.h"

#include "gallery/bevelbuttonreplacement.h"
#include "platform/graphics.h"

#include <QApplication>
#include <QMenu>
#include <QPalette>
#include <QTest>

#include <stdexcept>

namespace {

using Op = platform::GraphicsOp;

// The drawing steps, callable one at a time on a recording context.
class Button : public bevelButtonReplacement {
public:
    using bevelButtonReplacement::bevelButtonReplacement;
    using bevelButtonReplacement::DrawBackAndBevel;
    using bevelButtonReplacement::DrawCaption;
    using bevelButtonReplacement::DrawIcon;
    using bevelButtonReplacement::DrawMenuIndicator;
};

// Tallies filled by the handlers that count() installs. They write through a reference, so
// assigning c = {} between cases clears the numbers without installing anything again.
struct Counts {
    int actions = 0, menuActions = 0;
    QString lastMenuItem;
};

// Both handlers keep a reference to c rather than a copy, so c has to stay alive for as long as
// events are still sent to the button.
void count(bevelButtonReplacement& b, Counts& c)
{
    b.Action = [&c] { ++c.actions; };
    b.MenuAction = [&c](QAction* a) {
        ++c.menuActions;
        c.lastMenuItem = a->text();
    };
}

// The release point comes first because it is what usually varies; the press defaults to (5, 5),
// inside every button used here. Pass a third argument when the place of the press matters, as the
// MouseDown test does.
void click(QWidget& w, QPoint release, QPoint press = QPoint(5, 5))
{
    QTest::mousePress(&w, Qt::LeftButton, {}, press);
    QTest::mouseRelease(&w, Qt::LeftButton, {}, release);
}

// Dark appearance while alive: the application's window colour is dark.
struct DarkWindowColour {
    // The palette is saved before it is replaced. The palette belongs to the whole application, so
    // the destructor has to put it back or later tests would run in the dark appearance.
    DarkWindowColour() : saved(QApplication::palette())
    {
        // Starting from a copy of the current palette changes the Window role alone; the other
        // roles keep their colours.
        QPalette dark = saved;
        dark.setColor(QPalette::Window, QColor(40, 40, 40));
        QApplication::setPalette(dark);
    }
    ~DarkWindowColour() { QApplication::setPalette(saved); }
    QPalette saved;
};

TEST(BevelButton, PushButtonActsOnAReleaseInsideItsEdgesOnly)
{
    Button b;
    b.resize(54, 63);
    Counts c;
    count(b, c);
    // In a widget of 54 x 63 the last pixel is (53, 62), so a release at x = 54 or y = 63 is
    // already one past it and still acts. One unit further, at 55 or 64, does not, and neither
    // does -1.
    const std::pair<QPoint, int> releases[] = {
        {{27, 30}, 1}, {{54, 30}, 1}, {{27, 63}, 1}, {{0, 0}, 1}, // both edges count as inside
        {{-1, 30}, 0}, {{27, -1}, 0}, {{55, 30}, 0}, {{27, 64}, 0},
    };
    for (const auto& [at, actions] : releases) {
        SCOPED_TRACE(QStringLiteral("%1,%2").arg(at.x()).arg(at.y()).toStdString());
        c = {};
        // Press and release are sent separately instead of through click(), so that MouseIsDown
        // can be read between the two.
        QTest::mousePress(&b, Qt::LeftButton, {}, QPoint(5, 5));
        EXPECT_TRUE(b.MouseIsDown());
        QTest::mouseRelease(&b, Qt::LeftButton, {}, at);
        EXPECT_EQ(c.actions, actions);
        EXPECT_FALSE(b.MouseIsDown());
        EXPECT_FALSE(b.Value()) << "a push button keeps its Value";
    }
}

TEST(BevelButton, ToggleFlipsAndStickyStaysOnWithoutAction)
{
    Button toggle, sticky;
    for (Button* b : {&toggle, &sticky})
        b->resize(40, 40);
    // Type 1 flips Value on each click, giving true, false, true over the three rounds; type 2
    // turns it on at the first click and later clicks leave it on.
    toggle.SetButtonType(1);
    sticky.SetButtonType(2);
    Counts ct, cs;
    count(toggle, ct);
    count(sticky, cs);
    const bool toggleValues[] = {true, false, true};
    for (bool expected : toggleValues) {
        click(toggle, {10, 10});
        click(sticky, {10, 10});
        EXPECT_EQ(toggle.Value(), expected);
        EXPECT_TRUE(sticky.Value());
    }
    // Neither tally can be negative, so a sum of 0 proves that both buttons stayed silent.
    EXPECT_EQ(ct.actions + cs.actions, 0);

    // Space acts on any button without a menu and leaves Value alone.
    QTest::keyClick(&toggle, Qt::Key_Space);
    EXPECT_EQ(ct.actions, 1);
    // Three clicks left Value true. Had Space gone the way of a click, it would be false now.
    EXPECT_TRUE(toggle.Value());
}

TEST(BevelButton, EveryKeyStaysWithTheButtonAndOnlySpaceActs)
{
    Button b;
    Counts c;
    count(b, c);
    QStringList heard;
    // Returning true tells the button that the owner has dealt with the key. Only "x" does so
    // here, so "a" covers a key nobody handles and Space one that is left to the button.
    b.KeyDown = [&heard](const QString& key) {
        heard << key;
        return key == QStringLiteral("x");
    };
    for (const auto& [key, text] : {std::pair{Qt::Key_A, "a"}, std::pair{Qt::Key_X, "x"}, std::pair{Qt::Key_Space, " "}}) {
        QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier, QLatin1String(text));
        // A new key event starts out accepted. Clearing the flag first means the check below can
        // pass only if the button accepted the event itself.
        e.ignore();
        QApplication::sendEvent(&b, &e);
        EXPECT_TRUE(e.isAccepted()) << text;
    }
    EXPECT_EQ(heard, (QStringList{"a", "x", " "}));
    EXPECT_EQ(c.actions, 1);

    // An owner that handles Space itself takes the action away.
    b.KeyDown = [](const QString&) { return true; };
    QTest::keyClick(&b, Qt::Key_Space);
    EXPECT_EQ(c.actions, 1);
}

TEST(BevelButton, APressTheOwnerTakesDoesNotAct)
{
    Button b;
    b.resize(40, 40);
    Counts c;
    count(b, c);
    // True means the owner takes the press. The split at x = 20 lets one handler serve both halves
    // of the test: (5, 5) is taken, (30, 30) is left to the button.
    b.MouseDown = [](int x, int y) { return x < 20; };
    QTest::mousePress(&b, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(b.MouseIsDown()) << "still tracked until the release";
    QTest::mouseRelease(&b, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_FALSE(b.MouseIsDown());
    EXPECT_EQ(c.actions, 0);
    click(b, {30, 30}, {30, 30});
    EXPECT_EQ(c.actions, 1);
}

TEST(BevelButton, MenuOpensOnThePressWithItsRowsAndStaysShutFor250ms)
{
    QWidget window;
    // The window and the button both sit away from the origin, with different x and y offsets, so
    // a menu position that left out one of them or swapped the axes would not match.
    window.setGeometry(100, 200, 300, 200);
    Button b(&window);
    b.setGeometry(10, 20, 30, 40);
    b.SetHasMenu(1);
    Counts c;
    count(b, c);
    struct Seen {
        QStringList rows;
        QStringList checked;
        QPoint at;
        int pops = 0;
    } seen;
    QString choose;
    // The hook stands in for the real pop-up, which would wait for a user. It records what the
    // menu would show and returns the row to choose, or null for a menu closed without a choice.
    // It is shared by all buttons and captures locals of this test by reference, so it must be
    // cleared before the test ends.
    bevelButtonReplacement::popupHook() = [&](QMenu& menu, QPoint at) -> QAction* {
        ++seen.pops;
        seen.rows.clear();
        seen.checked.clear();
        seen.at = at;
        QAction* chosen = nullptr;
        for (QAction* a : menu.actions()) {
            seen.rows << (a->isSeparator() ? QStringLiteral("-") : a->text());
            if (a->isChecked())
                seen.checked << a->text();
            // choose is emptied later to mean no choice; the separator test keeps that empty text
            // from matching a separator.
            if (!a->isSeparator() && a->text() == choose)
                chosen = a;
        }
        return chosen;
    };

    // No rows and no menu: nothing opens.
    QTest::mousePress(&b, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(seen.pops, 0);
    EXPECT_FALSE(b.IsMenuShowing());

    b.AddRow(QStringLiteral("One"));
    b.AddSeparator();
    b.AddRow(QStringLiteral("Three"));
    choose = QStringLiteral("Three");
    // No release follows: the menu opens, and its choice is reported, during the press itself.
    QTest::mousePress(&b, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(seen.pops, 1);
    EXPECT_EQ(seen.rows, (QStringList{"One", "-", "Three"}));
    EXPECT_EQ(seen.checked, QStringList{"One"}) << "MenuValue starts at 0";
    qint64 x = 0, y = 0;
    b.FigureMenuPopupLocation(x, y);
    // The menu hangs from the button's bottom left corner: 60 is its top, 20, plus its height, 40.
    // With the window at (100, 200) that is (110, 260).
    EXPECT_EQ(QPoint(x, y), QPoint(window.geometry().x() + 10, window.geometry().y() + 60));
    EXPECT_EQ(seen.at, QPoint(x, y));
    // A choice from the menu goes to MenuAction alone; Action stays at 0 even though the button
    // was pressed.
    EXPECT_EQ(c.menuActions, 1);
    EXPECT_EQ(c.lastMenuItem, "Three");
    EXPECT_EQ(c.actions, 0);
    EXPECT_EQ(b.MenuValue(), 0) << "the button never moves the check mark";

    // Within 250 ms of closing, a press opens nothing; afterwards it opens again.
    EXPECT_TRUE(b.IsMenuShowing());
    choose.clear();
    QTest::mousePress(&b, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(seen.pops, 1);
    // 300 ms leaves some margin over the 250 ms during which IsMenuShowing still reads true after
    // the hook has returned.
    QTest::qWait(300);
    EXPECT_FALSE(b.IsMenuShowing());
    // MenuValue counts separators as rows: One is 0, the separator 1 and Three 2.
    b.SetMenuValue(2);
    QTest::mousePress(&b, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(seen.pops, 2);
    EXPECT_EQ(seen.checked, QStringList{"Three"});
    EXPECT_EQ(c.menuActions, 1) << "closed without a choice";

    // HasMenu 2 opens at the top right corner.
    b.SetHasMenu(2);
    b.FigureMenuPopupLocation(x, y);
    // The right edge is the button's left, 10, plus its width, 30; the top stays at 20.
    EXPECT_EQ(QPoint(x, y), QPoint(window.geometry().x() + 40, window.geometry().y() + 20));
    bevelButtonReplacement::popupHook() = nullptr;
}

TEST(BevelButton, RowsAndAWholeMenuExcludeEachOther)
{
    Button b;
    QMenu menu;
    // Runs a call and returns the text of the logic_error it throws, or an empty string if it
    // throws none. std::out_of_range is a logic_error too and is caught here as well, so the
    // callers compare the message to tell the two apart.
    const auto menuError = [](const std::function<void()>& f) {
        try {
            f();
        } catch (const std::logic_error& e) {
            return QString::fromUtf8(e.what());
        }
        return QString();
    };
    const QString kError = QStringLiteral("You may use SetMenu or the menu functions, but not both");
    EXPECT_THROW(b.RemoveRow(0), std::out_of_range);
    b.AddRow(QStringLiteral("a"));
    EXPECT_THROW(b.List(1), std::out_of_range);
    // Even a null menu is refused while a row exists; the rows have to be deleted before SetMenu
    // can be called.
    EXPECT_EQ(menuError([&] { b.SetMenu(nullptr); }), kError);
    EXPECT_EQ(b.RowCount(), 1);
    b.DeleteAllRows();
    b.SetMenu(&menu);
    EXPECT_EQ(menuError([&] { b.AddRow(QStringLiteral("b")); }), kError);
    EXPECT_EQ(menuError([&] { b.AddSeparator(); }), kError);
    // With no rows, index 0 is out of range as well, so the message shows which of the two checks
    // ran first.
    EXPECT_EQ(menuError([&] { b.RemoveRow(0); }), kError) << "the menu error is checked first";
    EXPECT_EQ(b.RowCount(), 0);
    b.DeleteAllRows();
    // Taking the menu away gives the button back to the row functions, so AddRow works again.
    b.SetMenu(nullptr);
    b.AddRow(QStringLiteral("c"));
    EXPECT_EQ(b.List(0), "c");
}

TEST(BevelButton, ShadesMoveTheValueByATenthTwiceAndKeepTheRest)
{
    struct Case {
        QColor in, darker, lighter;
    };
    // Two tenths each way: a value of 0.5 becomes 0.3 or 0.7. At the ends it is held in range, so
    // black cannot get darker nor white lighter. The alpha values of 0.8 and 10 show that
    // transparency passes through.
    const Case cases[] = {
        {QColor::fromHsvF(0.5, 0.4, 0.5, 0.8), QColor::fromHsvF(0.5, 0.4, 0.3, 0.8), QColor::fromHsvF(0.5, 0.4, 0.7, 0.8)},
        {QColor(0, 0, 0, 10), QColor(0, 0, 0, 10), QColor::fromHsvF(0, 0, 0.2, 10 / 255.0)},
        {QColor(255, 255, 255), QColor::fromHsvF(0, 0, 0.8), QColor(255, 255, 255)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in.name(QColor::HexArgb).toStdString());
        const QColor d = bevelButtonReplacement::darken(c.in), l = bevelButtonReplacement::lighten(c.in);
        EXPECT_NEAR(d.valueF(), c.darker.valueF(), 0.005);
        EXPECT_NEAR(l.valueF(), c.lighter.valueF(), 0.005);
        EXPECT_EQ(d.alpha(), c.in.alpha());
        EXPECT_EQ(l.alpha(), c.in.alpha());
        // Black and white have no hue to compare, so hue and saturation are checked only for the
        // coloured case.
        if (c.in.hsvSaturationF() > 0) {
            EXPECT_NEAR(d.hsvHueF(), c.in.hsvHueF(), 0.01);
            EXPECT_NEAR(d.hsvSaturationF(), c.in.hsvSaturationF(), 0.01);
        }
    }
}

TEST(BevelButton, SettersRepaintExceptTheTextColourSwitch)
{
    Button b;
    // Counted from here, because building the button may already have asked for repaints.
    int before = b.RepaintRequests();
    b.SetUseBevelButtonTextColor(true);
    EXPECT_EQ(b.RepaintRequests(), before);
    EXPECT_TRUE(b.UseBevelButtonTextColor());
    b.SetValue(true);
    b.SetCaption(QStringLiteral("x"));
    b.SetBevel(3);
    EXPECT_EQ(b.RepaintRequests(), before + 3);
}

// The caption as the gallery's buttons set it, fitted on a recording context of width W.
class CaptionFit : public ::testing::Test {
protected:
    // Returns the caption as DrawCaption left it: the drawing step writes the fitted text back
    // into the button. The recorded operations are copied to last because the context ends with
    // this call.
    QString fit(const QString& caption, double W)
    {
        b.SetCaption(caption);
        platform::Graphics g(W, 63, 72);
        b.DrawCaption(g);
        last = g.ops();
        return b.Caption();
    }
    double widthOf(const QString& text)
    {
        platform::Graphics g(100, 63, 72);
        g.TextFont = QStringLiteral("Arial");
        // The size is scaled by the button's own resolution, 9 becoming 6.75 at 96 dpi, so that
        // widths measured here agree with those DrawCaption fits against.
        g.TextSize = 9 * 72.0 / b.logicalDpiY();
        return g.StringWidth(text);
    }
    void SetUp() override
    {
        b.resize(54, 63);
        b.SetTextFont(QStringLiteral("Arial"));
        b.SetTextSize(9);
        b.SetTextUnit(2);
        b.SetCaptionAlign(3);
    }
    Button b;
    std::vector<Op> last;
};

// Each step of the fitting, with every character 5 wide: the step shown is the first whose
// width plus 2 on each side is at most W.
TEST(CaptionSteps, OneLetterGoesFromEachSideOfTheMiddleUntilNothingIsLeft)
{
    const auto fiveEach = [](const QString& s) { return 5.0 * s.size(); };
    const QString word = QStringLiteral("Find-A-Word");
    // Each width after the first is one less than the step before it needs. The whole word takes
    // 11 * 5 + 4 = 59, so 58 forces "Find…-Word", which takes 10 * 5 + 4 = 54, so 53 forces the
    // next. The mark alone takes 9 and is still returned at 8, as nothing shorter follows.
    const std::pair<double, const char*> cases[] = {
        {59, "Find-A-Word"}, {58, "Find…-Word"}, {53, "Fin…Word"}, {43, "Fi…ord"},
        {33, "F…rd"},        {23, "…d"},          {13, "…"},        {8, "…"}, // ends with both halves empty
    };
    for (const auto& [W, shown] : cases)
        EXPECT_EQ(bevelButtonReplacement::FitCaption(word, W, fiveEach), QString::fromUtf8(shown)) << W;
    // One letter also needs 9, so it gives way to the mark. An empty caption stays empty however
    // narrow the space, without gaining a mark.
    EXPECT_EQ(bevelButtonReplacement::FitCaption(QStringLiteral("W"), 4, fiveEach), QStringLiteral("…"));
    EXPECT_EQ(bevelButtonReplacement::FitCaption(QString(), 1, fiveEach), QString());
}

TEST_F(CaptionFit, TheButtonsFontDecidesWhatFits)
{
    const QString word = QStringLiteral("Find-A-Word");
    EXPECT_EQ(fit(word, std::ceil(4 + widthOf(word))), word) << "a caption that fits is kept";
    // Below what the whole word needs by at least 1, so at least one step of shortening must
    // happen whatever the font's real widths are.
    const double narrow = std::floor(4 + widthOf(word)) - 1;
    const QString shorter = fit(word, narrow);
    EXPECT_LT(shorter.size(), word.size());
    EXPECT_TRUE(shorter.contains(QChar(0x2026)));
    EXPECT_LE(4 + widthOf(shorter), narrow);
    // A caption already shortened is fitted again like any other text.
    EXPECT_EQ(fit(shorter, 200), shorter);
    // Narrower than the mark alone: the fitting ends with both halves empty.
    EXPECT_EQ(fit(word, 2), QStringLiteral("…"));
    EXPECT_EQ(fit(QStringLiteral("W"), 2), QStringLiteral("…"));
    EXPECT_EQ(fit(QString(), 2), QString());
}

TEST_F(CaptionFit, TheFittedCaptionIsStoredWithoutAskingForAPaintAndDrawnCentredOnItsBaseline)
{
    const double W = std::ceil(4 + widthOf(QStringLiteral("Fin…Word")));
    b.SetCaption(QStringLiteral("Find-A-Word"));
    // Read after SetCaption, which asks for a repaint of its own; only requests made by
    // DrawCaption could change the number from here.
    const int before = b.RepaintRequests();
    platform::Graphics g(W, 63, 72);
    b.DrawCaption(g);
    last = g.ops();
    const QString shown = b.Caption();
    EXPECT_EQ(shown, QStringLiteral("Fin…Word"));
    EXPECT_EQ(b.RepaintRequests(), before) << "the paint must not ask for the next one";
    const auto text = std::find_if(last.begin(), last.end(), [](const Op& o) { return o.kind == Op::Text; });
    ASSERT_NE(text, last.end());
    EXPECT_EQ(text->text, shown);
    EXPECT_EQ(text->color, QColor(0, 0, 0));
    // The left edge is cut to a whole number: a width of 50 with a text of 45.5 would give 2.25
    // and be drawn at 2.
    EXPECT_EQ(text->x, std::trunc(W / 2 - widthOf(shown) / 2));
    EXPECT_LT(text->y, 63);
    EXPECT_GT(text->y, 40);
}

// The fills of a gallery button (54 x 63, Bevel 0, no back colour) read from the recording.
class Fills : public ::testing::Test {
protected:
    // A fresh context for each call, so the operations returned belong to one drawing of the
    // button in its present state.
    std::vector<Op> draw()
    {
        platform::Graphics g(54, 63, 72);
        b.DrawBackAndBevel(g);
        return g.ops();
    }
    // For a line, h holds the y of its far end, so y == h == the row asked for picks a horizontal
    // line. A row without one gives an invalid colour, which equals none of the expected ones.
    static QColor lineAt(const std::vector<Op>& ops, double y)
    {
        for (const Op& o : ops)
            if (o.kind == Op::Line && o.y == y && o.h == y)
                return o.color;
        return QColor();
    }
    void SetUp() override { b.resize(54, 63); }
    Button b;
};

TEST_F(Fills, LightGradientNormalAndHovered)
{
    const auto normal = draw();
    EXPECT_EQ(lineAt(normal, 0), QColor(233, 233, 233));
    // The colour runs evenly from 233 at row 0 to 247 at row 63, so row 32 gets 233 + 14 * 32 /
    // 63, about 240.
    EXPECT_EQ(lineAt(normal, 32), QColor(240, 240, 240));
    EXPECT_EQ(lineAt(normal, 63), QColor(247, 247, 247));
    const auto lines = std::count_if(normal.begin(), normal.end(), [](const Op& o) { return o.kind == Op::Line; });
    EXPECT_EQ(lines, 64) << "rows 0 to 63 inclusive";
    const Op& first = *std::find_if(normal.begin(), normal.end(), [](const Op& o) { return o.kind == Op::Line; });
    // Like h, w is an end point here and not a length: the line runs from -1 to 55, past both
    // sides of the 54 wide button.
    EXPECT_EQ(first.x, -1);
    EXPECT_EQ(first.w, 55);
    EXPECT_EQ(normal.back().kind, Op::Rect) << "the outline last";
    EXPECT_EQ(normal.back().color, QApplication::palette().color(QPalette::Dark));

    // The enter event is sent by hand because no real pointer is over the button; it is what sets
    // MouseInside and with it the hover colours.
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(&b, &enter);
    ASSERT_TRUE(b.MouseInside());
    const auto hovered = draw();
    EXPECT_EQ(lineAt(hovered, 0), QColor(225, 243, 252));
    EXPECT_EQ(lineAt(hovered, 63), QColor(178, 224, 249));
}

TEST_F(Fills, FlatFillsForValueDarkModeAndAPressOutside)
{
    // Finds the first plain rectangle covering the whole button and returns its colour. If there
    // is none, as with a gradient made of lines, the invalid colour makes the comparison fail.
    const auto flat = [this] {
        const auto ops = draw();
        for (const Op& o : ops)
            if (o.kind == Op::FillRect && o.w == 54 && o.h == 63)
                return o.color;
        return QColor();
    };
    b.SetValue(true);
    EXPECT_EQ(flat(), QColor(140, 186, 255));
    {
        DarkWindowColour dark;
        b.SetValue(false);
        EXPECT_EQ(flat(), QColor(255, 254, 254));
        // Pressed with the pointer outside: the semantic colour.
        QTest::mousePress(&b, Qt::LeftButton, {}, QPoint(5, 5));
        // No enter event has reached this button, so it counts the pointer as outside although the
        // press itself was at (5, 5).
        EXPECT_EQ(flat(), QColor(0, 0, 0));
        QTest::mouseRelease(&b, Qt::LeftButton, {}, QPoint(-1, -1));
    }
    // The pixels of a shown button with Value on.
    b.SetValue(true);
    // grab() goes through the widget's real painting, so this checks the fill on actual pixels
    // after the recorded operations.
    const QImage shot = b.grab().toImage();
    EXPECT_EQ(shot.pixelColor(27, 31), QColor(140, 186, 255));
}

TEST_F(Fills, ShapesOfTheOtherBevelCodes)
{
    struct Case {
        int bevel;
        Op::Kind fill, outline;
        double x, y, w, h;
    };
    // Fill and outline must share one rectangle. For code 7 the y of 21.5 is (63 - 20) / 2 with
    // its fraction kept, while code 5 starts at whole coordinates.
    const Case cases[] = {
        {3, Op::FillRoundRect, Op::RoundRect, 0, 0, 54, 63},
        {5, Op::FillOval, Op::Oval, 17, 21, 19, 19},
        {7, Op::FillRoundRect, Op::RoundRect, 0, 21.5, 20, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bevel);
        b.SetBevel(c.bevel);
        const auto ops = draw();
        const auto has = [&](Op::Kind k) {
            return std::any_of(ops.begin(), ops.end(), [&](const Op& o) {
                return o.kind == k && o.x == c.x && o.y == c.y && o.w == c.w && o.h == c.h;
            });
        };
        EXPECT_TRUE(has(c.fill));
        EXPECT_TRUE(has(c.outline));
    }
    b.SetBevel(4);
    auto ops = draw();
    EXPECT_EQ(ops.size(), 1u) << "clears only";
    b.SetBevel(8);
    ops = draw();
    EXPECT_NE(ops.back().kind, Op::Rect) << "an unknown code has no outline";
    // Bevel 7 shows no caption.
    b.SetBevel(7);
    b.SetCaption(QStringLiteral("Hidden"));
    platform::Graphics g(54, 63, 72);
    b.DrawCaption(g);
    EXPECT_TRUE(g.texts().empty());
}

TEST_F(Fills, IconPlacesAndMenuTriangles)
{
    b.SetIcon(std::make_shared<platform::Picture>(10, 6));
    // The picture is 10 x 6 and the margin 2. Centred x is (54 - 10) / 2 = 22, right is 54 - 10 -
    // 2 = 42, bottom is 63 - 6 - 2 = 55, and the middle, 28.5, is cut to 28. Code 10 places it at
    // the corner without a margin.
    const std::pair<int, QPointF> aligns[] = {{4, {22, 2}}, {6, {2, 2}}, {9, {42, 55}}, {1, {22, 28}}, {10, {0, 0}}};
    for (const auto& [align, at] : aligns) {
        b.SetIconAlign(align);
        platform::Graphics g(54, 63, 72);
        b.DrawIcon(g);
        ASSERT_EQ(g.ops().size(), 1u);
        EXPECT_EQ(QPointF(g.ops()[0].x, g.ops()[0].y), at) << align;
        EXPECT_EQ(g.ops()[0].w, 10);
    }
    for (const auto& [menu, points, fill] :
         {std::tuple{1, std::vector<QPointF>{{-3, 0}, {0, 3}, {3, 0}}, 0.0},
          std::tuple{2, std::vector<QPointF>{{0, -3}, {0, 3}, {3, 0}}, 100.0}}) {
        b.SetHasMenu(menu);
        platform::Graphics g(54, 63, 72);
        b.DrawMenuIndicator(g);
        ASSERT_EQ(g.ops().size(), 1u);
        EXPECT_EQ(g.ops()[0].points, points);
        // The triangle's points are relative to this position, 10 in from the right edge and at
        // half the height: 54 - 10 = 44 and 63 / 2 = 31.5. Code 1 points down and is only
        // outlined; code 2 points right and is filled.
        EXPECT_EQ(QPointF(g.ops()[0].x, g.ops()[0].y), QPointF(44, 31.5));
        EXPECT_EQ(g.ops()[0].fillOpacity, fill);
    }
    // Only codes 1 and 2 of those tried have a triangle; 3 leaves the recording empty.
    b.SetHasMenu(3);
    platform::Graphics g(54, 63, 72);
    b.DrawMenuIndicator(g);
    EXPECT_TRUE(g.ops().empty());
}

} // namespace
