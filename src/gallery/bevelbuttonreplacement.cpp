/*
 * Draws a button by hand and turns mouse, key and show events into the owner's callbacks. Property
 * setters store a value, and the paint reads the stored state in four steps, with the background
 * first because it clears the area. A mouse press goes through press, which either opens the menu
 * at once or marks the button down and leaves the outcome to the release. Push clicks, the space
 * key and menus all end in DoAction, which calls Action or shows a pop-up made from the rows or
 * given through SetMenu.
 */
#include "gallery/bevelbuttonreplacement.h"

#include <QApplication>
#include <QEnterEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace SemanticColors {
QColor unemphasizedSelectedContentBackgroundColor() { return QColor(0, 0, 0); }
QColor gridColor() { return QColor(0, 0, 0); }
QColor selectedMenuItemTextColor() { return QColor(0, 0, 0); }
QColor textColor() { return QColor(0, 0, 0); }
} // namespace SemanticColors

namespace {

const QColor kValueOn(140, 186, 255);
const QColor kValueOff(255, 254, 254);
const QColor kHover(178, 224, 249);
const QColor kGradientTop(233, 233, 233);
const QColor kGradientBottom(247, 247, 247);
const QColor kHoverTop(225, 243, 252);
const QColor kHoverBottom(178, 224, 249);

// The system's colour for the shadowed edge of a raised control.
QColor darkBevelColor() { return QApplication::palette().color(QPalette::Dark); }

// Works in HSV so that just the brightness moves. The result is clamped: a value of 0.9 raised by
// 0.2 gives 1.0, so a pale colour may change by less than asked.
QColor shade(const QColor& c, double delta)
{
    float h = 0, s = 0, v = 0, a = 0;
    c.getHsvF(&h, &s, &v, &a);
    const float value = std::clamp(v + static_cast<float>(delta), 0.0f, 1.0f);
    // Qt reports hue -1 for greys. Zero stands in for it, and with saturation 0 the hue makes no
    // difference.
    QColor out = QColor::fromHsvF(h < 0 ? 0 : h, s, value, a);
    return out.toRgb();
}

// The circle of bevel codes 5 and 6: 19 across, its corner half the size less 9.5, cut.
int circleCorner(double size) { return static_cast<int>(std::trunc(std::trunc(size / 2) - 9.5)); }

// Keeps the context's anti-aliasing as it found it.
struct AntiAliasOn {
    // The old setting is read in the initialiser list, before the body switches smoothing on. The
    // destructor puts it back on early returns as well.
    explicit AntiAliasOn(platform::Graphics& g) : g(g), was(g.AntiAlias()) { g.SetAntiAlias(true); }
    ~AntiAliasOn() { g.SetAntiAlias(was); }
    platform::Graphics& g;
    bool was;
};

} // namespace

#define VPX_BEVEL_SETTER(type, name)                                                                                  \
    void bevelButtonReplacement::Set##name(const type& v)                                                             \
    {                                                                                                                 \
        m##name = v;                                                                                                  \
        requestRepaint();                                                                                             \
    }
// These setters ask for a repaint even when the value is unchanged. None calls Action, so an owner
// may set Value from inside its Action handler without starting a loop.
VPX_BEVEL_SETTER(QColor, BackColor)
VPX_BEVEL_SETTER(int, Bevel)
VPX_BEVEL_SETTER(bool, Bold)
VPX_BEVEL_SETTER(int, ButtonType)
VPX_BEVEL_SETTER(QString, Caption)
VPX_BEVEL_SETTER(int, CaptionAlign)
VPX_BEVEL_SETTER(int, CaptionDelta)
VPX_BEVEL_SETTER(bool, HasBackColor)
VPX_BEVEL_SETTER(int, HasMenu)
VPX_BEVEL_SETTER(platform::PicturePtr, Icon)
VPX_BEVEL_SETTER(int, IconAlign)
VPX_BEVEL_SETTER(bool, Italic)
VPX_BEVEL_SETTER(int, MenuValue)
VPX_BEVEL_SETTER(QColor, TextColor)
VPX_BEVEL_SETTER(QString, TextFont)
VPX_BEVEL_SETTER(int, TextSize)
VPX_BEVEL_SETTER(int, TextUnit)
VPX_BEVEL_SETTER(bool, Underline)
VPX_BEVEL_SETTER(bool, Value)
#undef VPX_BEVEL_SETTER

// The one setter that only stores: the change shows at the next repaint something else causes.
void bevelButtonReplacement::SetUseBevelButtonTextColor(const bool& v) { mUseBevelButtonTextColor = v; }

bevelButtonReplacement::bevelButtonReplacement(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_Hover);
    setMouseTracking(false);
}

bevelButtonReplacement::~bevelButtonReplacement() = default;

void bevelButtonReplacement::requestRepaint()
{
    // Counts requests, not paints: Qt may merge several update calls into one paint event.
    ++repaints_;
    update();
}

std::function<QAction*(QMenu&, QPoint)>& bevelButtonReplacement::popupHook()
{
    // One hook serves all buttons. While it is empty, DoAction runs the real menu.
    static std::function<QAction*(QMenu&, QPoint)> hook;
    return hook;
}

// ---- rows ----

void bevelButtonReplacement::RaiseMenuError()
{
    throw std::logic_error("You may use SetMenu or the menu functions, but not both");
}

void bevelButtonReplacement::AddRow(const QString& text)
{
    if (mMenu)
        RaiseMenuError();
    mMenuTextRows.append(text);
}

// A separator is stored as a row with the text "-", so it takes up an index, and a row added with
// that text by other means becomes a separator too.
void bevelButtonReplacement::AddSeparator() { AddRow(QStringLiteral("-")); }

void bevelButtonReplacement::RemoveRow(int index)
{
    if (mMenu)
        RaiseMenuError();
    if (index < 0 || index >= mMenuTextRows.size())
        throw std::out_of_range("row index");
    mMenuTextRows.removeAt(index);
}

// Unlike AddRow and RemoveRow this does not fail while a menu is set; there are no rows then, so
// nothing changes. Emptying the rows is what lets SetMenu succeed again.
void bevelButtonReplacement::DeleteAllRows() { mMenuTextRows.clear(); }

QString bevelButtonReplacement::List(int index) const
{
    if (index < 0 || index >= mMenuTextRows.size())
        throw std::out_of_range("row index");
    return mMenuTextRows.at(index);
}

void bevelButtonReplacement::SetMenu(QMenu* menu)
{
    if (!mMenuTextRows.isEmpty())
        RaiseMenuError();
    // The button does not take ownership. The QPointer turns null if the menu is deleted
    // elsewhere, after which rows may be added again; passing null drops the menu.
    mMenu = menu;
}

// ---- colours ----

QColor bevelButtonReplacement::darken(const QColor& c) { return shade(c, -0.2); }
QColor bevelButtonReplacement::lighten(const QColor& c) { return shade(c, 0.2); }

// ---- input ----

void bevelButtonReplacement::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    if (!opened_) {
        // Set before the callback, so that showing the button again, even from within Open, does
        // not raise Open a second time.
        opened_ = true;
        if (Open)
            Open();
    }
}

void bevelButtonReplacement::enterEvent(QEnterEvent*)
{
    mMouseInside = true;
    requestRepaint();
    if (MouseEnter)
        MouseEnter();
}

void bevelButtonReplacement::leaveEvent(QEvent*)
{
    mMouseInside = false;
    requestRepaint();
    if (MouseExit)
        MouseExit();
}

// Returns whether the matching release is to be handled. Without a menu that is always so, and the
// button counts as down. With HasMenu 1 or 2 it is so only when MouseDown claimed the press: an
// unclaimed one has already run DoAction, and its release must do nothing more.
bool bevelButtonReplacement::press(int x, int y)
{
    requestRepaint();
    mRaiseActionEvent = true;
    const bool claimed = MouseDown && MouseDown(x, y);
    // The release of a claimed press is still received, but it then neither runs DoAction nor
    // changes Value.
    if (claimed)
        mRaiseActionEvent = false;
    if (mHasMenu == 1 || mHasMenu == 2) {
        // A menu opens on the press, not on the release.
        if (!claimed)
            DoAction();
        return claimed;
    }
    mMouseIsDown = true;
    return true;
}

void bevelButtonReplacement::mousePressEvent(QMouseEvent* e)
{
    const QPoint p = e->position().toPoint();
    releaseComes_ = press(p.x(), p.y());
    e->accept();
}

// The second press of a double click arrives as this event: it is a press like the first,
// and the double click itself does nothing more.
void bevelButtonReplacement::mouseDoubleClickEvent(QMouseEvent* e) { mousePressEvent(e); }

void bevelButtonReplacement::mouseMoveEvent(QMouseEvent* e) { e->accept(); }

void bevelButtonReplacement::mouseReleaseEvent(QMouseEvent* e)
{
    e->accept();
    if (!releaseComes_)
        return;
    releaseComes_ = false;
    const QPoint p = e->position().toPoint();
    // Both edges count as inside.
    const bool inside = p.x() >= 0 && p.x() <= width() && p.y() >= 0 && p.y() <= height();
    // Toggle (1) and sticky (2) buttons change Value here without calling Action; a push button
    // runs DoAction. A press that is dragged off and let go outside just ends the pressed state.
    if (mRaiseActionEvent && inside) {
        if (mButtonType == 1 && mHasMenu == 0)
            SetValue(!mValue);
        else if (mButtonType == 2 && mHasMenu == 0)
            SetValue(true);
        else
            DoAction();
    }
    mMouseIsDown = false;
    requestRepaint();
}

void bevelButtonReplacement::keyPressEvent(QKeyEvent* e)
{
    // KeyDown sees the key first and can keep it by returning true. Space otherwise goes straight
    // to DoAction, which does not look at the button type or change Value itself.
    const QString key = e->text();
    const bool handled = KeyDown && KeyDown(key);
    if (!handled && key == QStringLiteral(" "))
        DoAction();
    // Every key that reaches the button stays with it.
    e->accept();
}

void bevelButtonReplacement::DoAction()
{
    if (mHasMenu != 1 && mHasMenu != 2) {
        if (Action)
            Action();
        return;
    }
    // The flag stays set for 250 ms after a menu closes, so a press that dismissed the menu does
    // not open it again at once.
    if (mIsMenuShowing)
        return;
    // Built afresh from the rows for this one showing. Its items die when DoAction returns, so a
    // MenuAction handler must not keep the pointer it is given.
    QMenu built;
    QMenu* menu = mMenu.data();
    if (!menu) {
        if (mMenuTextRows.isEmpty())
            return;
        for (int i = 0; i < mMenuTextRows.size(); ++i) {
            const QString& row = mMenuTextRows.at(i);
            if (row == QStringLiteral("-")) {
                built.addSeparator();
                continue;
            }
            QAction* a = built.addAction(row);
            // MenuValue is a row index that counts separators: with the rows A, -, B a value of 2
            // ticks B. A negative value ticks nothing, while the default of 0 ticks the first row.
            if (mMenuValue >= 0 && mMenuValue == i) {
                a->setCheckable(true);
                a->setChecked(true);
            }
        }
        menu = &built;
    }
    qint64 x = 0, y = 0;
    FigureMenuPopupLocation(x, y);
    mIsMenuShowing = true;
    const QPoint at(static_cast<int>(x), static_cast<int>(y));
    // The pop-up runs its own event loop, in which the button may be deleted. If that happened, no
    // member may be touched afterwards.
    QPointer<bevelButtonReplacement> self(this);
    QAction* chosen = popupHook() ? popupHook()(*menu, at) : menu->exec(at);
    if (!self)
        return;
    // Passing this as the context drops the timer if the button is destroyed before it fires.
    QTimer::singleShot(250, this, [this] { ClearIsMenuShowing(); });
    if (chosen && MenuAction)
        MenuAction(chosen);
}

// Adds up positions along the parent chain, because pos() is relative to the parent. With HasMenu
// 1, a 54 by 63 button at 10, 20 starts from 10, 83, and each parent below the window adds its own
// place. For the window geometry() is used, since pos() gives the corner of the outer frame and
// would put the menu too high by the title bar.
void bevelButtonReplacement::FigureMenuPopupLocation(qint64& x, qint64& y) const
{
    if (mHasMenu == 1) {
        x = pos().x();
        y = pos().y() + height();
    } else {
        x = pos().x() + width();
        y = pos().y();
    }
    const QWidget* p = parentWidget();
    while (p && !p->isWindow()) {
        x += p->pos().x();
        y += p->pos().y();
        p = p->parentWidget();
    }
    if (p) {
        // The window's content area on the screen.
        x += p->geometry().x();
        y += p->geometry().y();
    }
}

// ---- drawing ----

void bevelButtonReplacement::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    platform::Graphics g(&painter, width(), height());
    DrawBackAndBevel(g);
    DrawIcon(g);
    DrawMenuIndicator(g);
    DrawCaption(g);
}

void bevelButtonReplacement::DrawBackAndBevel(platform::Graphics& g)
{
    AntiAliasOn aa(g);
    const double W = g.Width(), H = g.Height();
    const bool dark = platform::isDarkMode();
    g.ClearRect(0, 0, W, H);

    // Pressed or switched on means lighter in dark mode and darker in light mode.
    const auto pressedShade = [&] { return dark ? lighten(mBackColor) : darken(mBackColor); };
    if (mButtonType == 1) {
        g.ForeColor = mValue ? pressedShade() : mBackColor;
    } else if (mButtonType == 2) {
        // With Value off no colour is set here, so the one the new context began with stays.
        if (mValue)
            g.ForeColor = pressedShade();
    } else if (mHasBackColor && mMouseIsDown && mHasMenu == 0) {
        g.ForeColor = pressedShade();
    } else if (mMouseIsDown && mHasMenu == 0) {
        g.ForeColor = SemanticColors::unemphasizedSelectedContentBackgroundColor();
    } else if (mHasBackColor) {
        g.ForeColor = mBackColor;
    } else {
        g.ForeColor = mValue ? kValueOn : kValueOff;
    }
    // Hover replaces whichever colour was chosen above, the pressed shade included.
    if (mMouseInside)
        g.ForeColor = kHover;

    // For a size of 54 the corner is 27 less 9.5, cut from 17.5 to 17. A size of 55 also gives 17,
    // because the half is cut first.
    const int cx = circleCorner(W), cy = circleCorner(H);
    switch (mBevel) {
    case 3: g.FillRoundRect(0, 0, W, H, 9, 9); break;
    case 7: g.FillRoundRect(0, H / 2 - 10, 20, 20, 9, 9); break;
    case 5:
    case 6: g.FillOval(cx, cy, 19, 19); break;
    case 4: break;
    default:
        // The colour chosen above fills the plate in dark mode or with Value on. Otherwise a
        // gradient is drawn, and that colour is replaced row by row.
        if (dark || mValue) {
            g.FillRect(0, 0, W, H);
        } else {
            const QColor top = mMouseInside ? kHoverTop : kGradientTop;
            const QColor bottom = mMouseInside ? kHoverBottom : kGradientBottom;
            // One line per pixel row; the rows are whole pixels, so these lines are drawn
            // without smoothing.
            g.SetAntiAlias(false);
            const int Hc = height();
            for (int i = 0; i <= Hc; ++i) {
                // H is a double, so this is a real division, and the test avoids dividing by zero.
                // At row 31 of 63, t is about 0.49, which takes 233 to 247 to 239.
                const double t = H > 0 ? i / H : 0;
                const auto mix = [t](int a, int b) { return static_cast<int>(a * (1 - t) + b * t); };
                g.ForeColor = QColor(mix(top.red(), bottom.red()), mix(top.green(), bottom.green()),
                                     mix(top.blue(), bottom.blue()));
                g.DrawLine(-1, i, W + 1, i);
            }
            // The frame below is drawn smoothed, and aa restores the caller's setting only when
            // the method ends.
            g.SetAntiAlias(true);
        }
        break;
    }

    g.ForeColor = darkBevelColor();
    // Bevel 4 has neither fill nor frame. Codes outside 0 to 7 get the default fill above but no
    // frame.
    switch (mBevel) {
    case 0:
    case 1:
    case 2: g.DrawRect(0, 0, W, H); break;
    case 3: g.DrawRoundRect(0, 0, W, H, 9, 9); break;
    case 5:
    case 6: g.DrawOval(cx, cy, 19, 19); break;
    case 7: g.DrawRoundRect(0, H / 2 - 10, 20, 20, 9, 9); break;
    default: break;
    }
}

void bevelButtonReplacement::DrawIcon(platform::Graphics& g)
{
    // This step leaves anti-aliasing on.
    g.SetAntiAlias(true);
    if (!mIcon)
        return;
    const int Wc = width(), Hc = height();
    const int pW = mIcon->Width(), pH = mIcon->Height();
    // An icon 40 wide on a button 54 wide starts at 7. One wider than the button gets a negative
    // start and overhangs on both sides.
    const int midX = static_cast<int>(Wc / 2.0 - pW / 2.0);
    const int midY = static_cast<int>(Hc / 2.0 - pH / 2.0);
    int x = 0, y = 0;
    // Codes 0 and 2 both mean left. Edges and corners keep a margin of 2, and a code outside 0 to
    // 9 leaves the icon at 0, 0.
    switch (mIconAlign) {
    case 0:
    case 2: x = 2; y = midY; break;
    case 1: x = midX; y = midY; break;
    case 3: x = Wc - 2 - pW; y = midY; break;
    case 4: x = midX; y = 2; break;
    case 5: x = midX; y = Hc - pH - 2; break;
    case 6: x = 2; y = 2; break;
    case 7: x = 2; y = Hc - pH - 2; break;
    case 8: x = Wc - 2 - pW; y = 2; break;
    case 9: x = Wc - 2 - pW; y = Hc - pH - 2; break;
    default: break;
    }
    g.DrawPicture(*mIcon, x, y);
}

void bevelButtonReplacement::DrawMenuIndicator(platform::Graphics& g)
{
    AntiAliasOn aa(g);
    // The same test as in DoAction: other codes open no menu, so they show no arrow.
    if (mHasMenu != 1 && mHasMenu != 2)
        return;
    const QColor colour = mUseBevelButtonTextColor ? mTextColor : SemanticColors::textColor();
    const double W = g.Width(), H = g.Height();
    if (mHasMenu == 1)
        // A new figure is drawn unfilled: the downward triangle keeps that.
        g.DrawFigure({{-3, 0}, {0, 3}, {3, 0}}, W - 10, H / 2, colour, 1, colour, 0);
    else
        g.DrawFigure({{0, -3}, {0, 3}, {3, 0}}, W - 10, H / 2, colour, 1, colour, 100);
}

QString bevelButtonReplacement::FitCaption(const QString& caption, double W,
                                           const std::function<double(const QString&)>& width)
{
    // Characters go from the middle outwards: "Clueless" splits into "Clue" and "less", and the
    // first round leaves "Clu" and "ess" around the ellipsis. With an odd length the right half is
    // one longer. A width of 54 leaves 50 for the text.
    const int n = static_cast<int>(caption.size());
    QString left = caption.left(n / 2), right = caption.mid(n / 2), mark;
    while (2 + width(left + mark + right) + 2 > W) {
        // Nothing is left to take away: the mark alone stays (it may still be too wide).
        if (left.isEmpty() && right.isEmpty())
            break;
        // Chopping an empty string does nothing, so the longer right half can still lose its last
        // character.
        left.chop(1);
        right.remove(0, 1);
        if (mark.isEmpty())
            mark = QString(QChar(0x2026));
    }
    return left + mark + right;
}

void bevelButtonReplacement::DrawCaption(platform::Graphics& g)
{
    AntiAliasOn aa(g);
    const QColor colour = mUseBevelButtonTextColor ? mTextColor : SemanticColors::textColor();
    // Bevel 7 gets no caption text; just the colour is set.
    if (mBevel == 7) {
        g.ForeColor = colour;
        return;
    }
    // The font settings must be in place before the caption is fitted, because fitting measures
    // with them. A size of 9 in unit 2 becomes 6.75 at 96 dpi.
    g.TextFont = mTextFont;
    // Unit 2 is points of the window, whose layout is in points: on the screen one is a
    // pixel, while the context takes its sizes in typographic points.
    g.TextSize = mTextUnit == 2 ? mTextSize * 72.0 / std::max(1, logicalDpiY()) : mTextSize;
    g.Bold = mBold;
    g.Italic = mItalic;
    g.Underline = mUnderline;

    // The fitted text replaces the property, so a shortened caption stays short on a wider button
    // until the owner sets it again.
    const double W = g.Width(), H = g.Height();
    // Stored without a repaint request: a paint must not ask for the next one.
    mCaption = FitCaption(mCaption, W, [&g](const QString& s) { return g.StringWidth(s); });

    const double th = std::trunc(g.StringHeight(mCaption, width() + 10));
    const double y = std::trunc(H - th);
    const double tw = g.StringWidth(mCaption);
    double x = 0;
    // These codes are not the icon's: 1 is right here but centre there. For text 30 wide on a
    // width of 54, right starts at 22 and centre at 12.
    switch (mCaptionAlign) {
    case 0:
    case 2: x = 2; break;
    case 1: x = std::trunc(W - 2 - tw); break;
    default: x = std::trunc(W / 2 - tw / 2); break;
    }
    // Added after the alignment, so a positive delta moves the text to the right even when it is
    // right-aligned.
    x += mCaptionDelta;
    g.ForeColor = colour;
    g.DrawString(mCaption, x, y);
}
